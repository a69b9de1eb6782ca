// A new user connects to the local telemetry peer through File > Connection Settings and
// sees live values; the connection settings are there again at the next start.

#include "journeysteps.h"
#include "journeytestcase.h"

#include "view/window/vxquickview.h"

#include <QtCore/QElapsedTimer>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

using vardix::journey::shownLiveValues;

class ConnectionJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void connectingShowsLiveValuesAndTheSettingsLast();
};

void ConnectionJourney::connectingShowsLiveValuesAndTheSettingsLast()
{
    startJourney();
    QVERIFY(shownLiveValues(ui()).isEmpty());
    QCOMPARE(ui().text(QStringLiteral("statusText"), ui().item(QStringLiteral("telemetryStatus"))),
             QStringLiteral("Telemetry Disconnected"));

    JOURNEY_STEP(vardix::journey::fillInConnectionSettings(ui(), journey()));
    const QQuickItem *page = ui().popup(QStringLiteral("connectionPopup"));
    QVERIFY(ui().sceneRect(page).width() >= 600 && ui().sceneRect(page).height() >= 280);
    QElapsedTimer sinceConnect;
    JOURNEY_STEP(ui().click(QStringLiteral("connectButton"), page));
    sinceConnect.start();

    JOURNEY_STEP(ui().waitFor([&] { return shownLiveValues(ui()).size() >= 5; }, "live values in the Live Data panel"));
    qInfo("live values shown %lld ms after Connect", sinceConnect.elapsed());
    QVERIFY(ui().text(QStringLiteral("statusText"), ui().item(QStringLiteral("telemetryStatus")))
                .startsWith(QStringLiteral("Telemetry [demo]")));
    QCOMPARE(ui().text(QStringLiteral("connectButton"), page), QStringLiteral("Disconnect"));
    // The values move, as the vehicle does.
    const QStringList first = shownLiveValues(ui());
    JOURNEY_STEP(ui().waitFor([&] { return shownLiveValues(ui()) != first; }, "the live values changing"));
    ui().screenshot(QStringLiteral("journey-connected"));
    ui().pressKey(Qt::Key_Escape);
    JOURNEY_STEP(ui().waitPopupClosed(QStringLiteral("connectionPopup")));

    restartJourney();
    JOURNEY_STEP(ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("connectionSettingsAction")}));
    JOURNEY_STEP(ui().waitPopup(QStringLiteral("connectionPopup")));
    page = ui().popup(QStringLiteral("connectionPopup"));
    JOURNEY_STEP(ui().waitShown(QStringLiteral("hostField"), page));
    QCOMPARE(ui().text(QStringLiteral("hostField"), page), journey().peerHost());
    QCOMPARE(ui().text(QStringLiteral("vehicleNameField"), page), QStringLiteral("demo"));
}

QTEST_MAIN(ConnectionJourney)
#include "tst_journey_connection.moc"
