// A new user connects to the local telemetry peer through File > Connection Settings and
// sees live values; the connection settings are there again at the next start. Return or
// the keypad's Enter in the page's fields connects as its Connect button does.

#include "journeysteps.h"
#include "journeytestcase.h"

#include "view/window/vxquickview.h"

#include <QtCore/QElapsedTimer>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

using vardix::journey::shownLiveValues;

// Drives the program's connection page as a user would and judges the result by what the window
// shows: the live values, the status text and the connect button's label. One test clicks the
// button and then restarts the program to find the settings again; the other runs once per key and
// connects from the keyboard. Each run starts its own program, which the shared cleanup stops.
class ConnectionJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one, so
    // no row inherits a connection from the one before.
    void cleanup() { stopJourney(); }
    void connectingShowsLiveValuesAndTheSettingsLast();
    void returnInTheSettingsConnects_data();
    void returnInTheSettingsConnects();
};

void ConnectionJourney::connectingShowsLiveValuesAndTheSettingsLast()
{
    startJourney();
    // An empty panel at the start is what lets the later wait for five values prove that
    // connecting brought them.
    QVERIFY(shownLiveValues(ui()).isEmpty());
    QCOMPARE(ui().text(QStringLiteral("statusText"), ui().item(QStringLiteral("telemetryStatus"))),
             QStringLiteral("Telemetry Disconnected"));

    JOURNEY_STEP(vardix::journey::fillInConnectionSettings(ui(), journey()));
    const QQuickItem *page = ui().popup(QStringLiteral("connectionPopup"));
    QVERIFY(ui().sceneRect(page).width() >= 600 && ui().sceneRect(page).height() >= 280);
    QElapsedTimer sinceConnect;
    JOURNEY_STEP(ui().click(QStringLiteral("connectButton"), page));
    // Started after the click has returned, so the logged time leaves out the click itself; it is
    // only reported, with no limit checked.
    sinceConnect.start();

    JOURNEY_STEP(ui().waitFor([&] { return shownLiveValues(ui()).size() >= 5; }, "live values in the Live Data panel"));
    qInfo("live values shown %lld ms after Connect", sinceConnect.elapsed());
    QVERIFY(ui().text(QStringLiteral("statusText"), ui().item(QStringLiteral("telemetryStatus")))
                .startsWith(QStringLiteral("Telemetry [demo]")));
    QCOMPARE(ui().text(QStringLiteral("connectButton"), page), QStringLiteral("Disconnect"));
    // The values move, as the vehicle does.
    const QStringList first = shownLiveValues(ui());
    // The lists differ if a single text or their length changes, so one moving value is enough.
    JOURNEY_STEP(ui().waitFor([&] { return shownLiveValues(ui()) != first; }, "the live values changing"));
    ui().screenshot(QStringLiteral("journey-connected"));
    ui().pressKey(Qt::Key_Escape);
    JOURNEY_STEP(ui().waitPopupClosed(QStringLiteral("connectionPopup")));

    restartJourney();
    JOURNEY_STEP(ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("connectionSettingsAction")}));
    JOURNEY_STEP(ui().waitPopup(QStringLiteral("connectionPopup")));
    // Looked up again because the earlier pointer belongs to the window from before the restart.
    page = ui().popup(QStringLiteral("connectionPopup"));
    JOURNEY_STEP(ui().waitShown(QStringLiteral("hostField"), page));
    // Nothing has been typed since the restart, so these texts come from the stored settings.
    QCOMPARE(ui().text(QStringLiteral("hostField"), page), journey().peerHost());
    QCOMPARE(ui().text(QStringLiteral("vehicleNameField"), page), QStringLiteral("demo"));
}

void ConnectionJourney::returnInTheSettingsConnects_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The casts matter: QFETCH needs the column's exact type, and a bare Qt::NoModifier would be
    // streamed as the plain enum instead of the flags type.
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void ConnectionJourney::returnInTheSettingsConnects()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    startJourney();

    // Host, vehicle name and password typed in; the password field keeps the focus.
    JOURNEY_STEP(vardix::journey::fillInConnectionSettings(ui(), journey()));
    const QQuickItem *page = ui().popup(QStringLiteral("connectionPopup"));
    // The button is not clicked in this test, so the key press alone has to connect.
    ui().pressKey(key, modifiers);

    JOURNEY_STEP(ui().waitFor([&] { return shownLiveValues(ui()).size() >= 5; }, "live values in the Live Data panel"));
    QCOMPARE(ui().text(QStringLiteral("connectButton"), page), QStringLiteral("Disconnect"));
    // Return once connected ends nothing: it only finishes the edit.
    ui().pressKey(key, modifiers);
    // Gives a wrongly triggered disconnect a frame to reach the button and status before they are
    // read.
    JOURNEY_STEP(ui().waitFrame());
    QCOMPARE(ui().text(QStringLiteral("connectButton"), page), QStringLiteral("Disconnect"));
    QVERIFY(ui().text(QStringLiteral("statusText"), ui().item(QStringLiteral("telemetryStatus")))
                .startsWith(QStringLiteral("Telemetry [demo]")));
}

QTEST_MAIN(ConnectionJourney)
#include "tst_journey_connection.moc"
