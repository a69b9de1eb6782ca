// The window read in every shipped language: at the smallest and at the usual size the
// tool bar keeps all its items inside the window and none of its texts is cut, and the
// menus are as wide as their longest row. The settings pop-ups and the grid setup keep
// their size where the window has room, and in the smallest window lie inside it with
// every control within reach. Screenshots of the tool bar and the pop-ups stay in the build.

#include "journeytestcase.h"
#include "layoutsteps.h"

#include "view/window/vxquickview.h"

#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

class LayoutJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { startJourney(); }
    void cleanupTestCase() { stopJourney(); }
    // A pop-up left open by a failed row would stand in the next row's way.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            ui().pressKey(Qt::Key_Escape);
    }

    void toolBarLiesInsideTheWindow_data();
    void toolBarLiesInsideTheWindow();
    void menuRowsAreReadWhole_data();
    void menuRowsAreReadWhole();
    void settingsPopupsReachEveryControl_data();
    void settingsPopupsReachEveryControl();
    void gridSetupReachesItsButtons_data();
    void gridSetupReachesItsButtons();

private:
    // Through File > Language, as a person switches.
    bool chooseLanguage(const QString &code);
    bool resizeWindow(QSize size);
    // Waits for the pop-up to stand still, and checks that it and its close button lie
    // inside the window, at `preferred` where the window has room for that.
    bool popupFits(const QString &popupName, QSize preferred);
    // The close button in the pop-up's corner puts it away.
    bool closeByItsButton(const QString &popupName);
};

namespace {

const QStringList shippedLanguages{"en", "de", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh"};
const QSize smallest(960, 540);
const QSize usual(1400, 1000);

const QStringList toolBarItems{"pauseButton", "telemetryStatus", "voiceStatus", "chatStatus", "chatButton"};

const QList<QSize> popupWindows{smallest, usual};

} // namespace

bool LayoutJourney::popupFits(const QString &popupName, QSize preferred)
{
    if (!ui().waitPopup(popupName)
        || !vardix::journey::waitAtRest(ui(), [&] { return ui().popup(popupName); }, popupName))
        return false;
    const QQuickItem *frame = ui().popup(popupName);
    const QRectF window(QPointF(0, 0), QSizeF(ui().window().size()));
    const QRectF place = JourneyDriver::sceneRect(frame);
    const QString where = QStringLiteral("%1 at %2,%3 %4 x %5 in a window of %6 x %7")
                              .arg(popupName).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                              .arg(window.width()).arg(window.height());
    if (!ui().expect(window.contains(place), where + QStringLiteral(" lies inside the window")))
        return false;
    const QQuickItem *close = ui().item(QStringLiteral("popupClose"), frame);
    if (!ui().expect(close && window.contains(JourneyDriver::sceneRect(close)),
                     where + QStringLiteral(" shows its close button whole")))
        return false;
    const bool roomy = window.width() >= preferred.width() + 100 && window.height() >= preferred.height() + 100;
    return !roomy || ui().expect(place.size() == QSizeF(preferred), where + QStringLiteral(" keeps its own size"));
}

bool LayoutJourney::closeByItsButton(const QString &popupName)
{
    const QQuickItem *frame = ui().popup(popupName);
    return frame && ui().click(QStringLiteral("popupClose"), frame) && ui().waitPopupClosed(popupName);
}

bool LayoutJourney::chooseLanguage(const QString &code)
{
    const QString row = QStringLiteral("language_") + code;
    if (!ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("languageMenu"), row}))
        return false;
    // The menu does not stay in the way of the pictures.
    return ui().waitPopupClosed(QStringLiteral("fileMenu"));
}

bool LayoutJourney::resizeWindow(QSize size)
{
    QQuickWindow &window = ui().window();
    window.resize(size);
    return ui().waitFor(
        [&] {
            const QQuickItem *toolBar = ui().item(QStringLiteral("toolBar"));
            return window.size() == size && toolBar && JourneyDriver::sceneRect(toolBar).right() == size.width();
        },
        QStringLiteral("the window at %1 x %2 (it is %3 x %4)")
            .arg(size.width()).arg(size.height()).arg(window.width()).arg(window.height()));
}

void LayoutJourney::toolBarLiesInsideTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");

    for (const QString &language : shippedLanguages) {
        QTest::addRow("%s at %dx%d", qPrintable(language), smallest.width(), smallest.height()) << language << smallest;
        if (language == QLatin1String("en") || language == QLatin1String("de"))
            QTest::addRow("%s at %dx%d", qPrintable(language), usual.width(), usual.height()) << language << usual;
    }
}

void LayoutJourney::toolBarLiesInsideTheWindow()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);

    JOURNEY_STEP(chooseLanguage(language));
    JOURNEY_STEP(resizeWindow(size));
    QTest::qWait(100);

    const QQuickItem *toolBar = ui().item(QStringLiteral("toolBar"));
    QVERIFY(toolBar);
    const QRectF window(QPointF(0, 0), QSizeF(size));
    const QRectF bar = JourneyDriver::sceneRect(toolBar);
    QVERIFY2(window.contains(bar), "the tool bar reaches out of the window");
    qreal leftEdge = bar.left();
    for (const QString &name : toolBarItems) {
        const QQuickItem *item = ui().item(name, toolBar);
        QVERIFY2(item, qPrintable(name + " is not shown"));
        const QRectF place = JourneyDriver::sceneRect(item);
        QVERIFY2(bar.contains(place), qPrintable(name + " lies outside the tool bar"));
        QVERIFY2(place.left() >= leftEdge - 0.5, qPrintable(name + " overlaps the item before it"));
        leftEdge = place.right();
    }
    // Neither the tool bar's texts nor the menu titles beside it are cut.
    const QStringList cut = ui().cutTexts(toolBar) + ui().cutTexts(ui().item(QStringLiteral("mainMenu")));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    ui().screenshot(QStringLiteral("journey-toolbar-%1-%2x%3").arg(language).arg(size.width()).arg(size.height()));
}

void LayoutJourney::menuRowsAreReadWhole_data()
{
    QTest::addColumn<QString>("language");

    for (const QString &language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void LayoutJourney::menuRowsAreReadWhole()
{
    QFETCH(QString, language);

    JOURNEY_STEP(chooseLanguage(language));
    JOURNEY_STEP(resizeWindow(smallest));
    // The logger's rows that need a pause are drawn as they are while it runs.
    const QList<QStringList> menus{
        {"fileMenu"}, {"fileMenu", "languageMenu"}, {"loggerMenu"}, {"viewMenu"},
        {"viewMenu", "windowCountMenu"}, {"viewMenu", "windowTypeMenu"}, {"helpMenu"}};
    for (const QStringList &path : menus) {
        JOURNEY_STEP(ui().openMenu(path.first()));
        if (path.size() > 1) {
            JOURNEY_STEP(ui().hover(path.last(), ui().popup(path.first())));
            JOURNEY_STEP(ui().waitPopup(path.last()));
        }
        const QStringList cut = ui().cutTexts(ui().popup(path.last()));
        if (path == QStringList{"loggerMenu"})
            ui().screenshot(QStringLiteral("journey-loggermenu-%1").arg(language));
        for (qsizetype level = 0; level < path.size(); ++level)
            ui().pressKey(Qt::Key_Escape);
        JOURNEY_STEP(ui().waitPopupClosed(path.first()));
        QVERIFY2(cut.isEmpty(), qPrintable(path.join(QStringLiteral(" > ")) + QStringLiteral(": ")
                                           + cut.join(QStringLiteral(", "))));
    }
}

void LayoutJourney::settingsPopupsReachEveryControl_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("popupName");
    QTest::addColumn<QSize>("preferred");
    // The page's bottom-most item.
    QTest::addColumn<QString>("lastItem");
    QTest::addColumn<QSize>("size");

    for (const QSize size : popupWindows) {
        const auto addRow = [size](const char *action, const char *popupName, QSize preferred, const char *lastItem) {
            QTest::addRow("%s at %dx%d", popupName, size.width(), size.height())
                << action << popupName << preferred << lastItem << size;
        };
        addRow("connectionSettingsAction", "connectionPopup", QSize(600, 280), "connectButton");
        addRow("voiceSettingsAction", "voicePopup", QSize(600, 660), "activityText");
        addRow("textSettingsAction", "textPopup", QSize(600, 760), "connectButton");
        addRow("credentialsAction", "credentialsPopup", QSize(500, 460), "deleteButton");
    }
}

void LayoutJourney::settingsPopupsReachEveryControl()
{
    QFETCH(QString, action);
    QFETCH(QString, popupName);
    QFETCH(QSize, preferred);
    QFETCH(QString, lastItem);
    QFETCH(QSize, size);

    JOURNEY_STEP(chooseLanguage(QStringLiteral("en")));
    JOURNEY_STEP(resizeWindow(size));
    JOURNEY_STEP(ui().chooseMenu({QStringLiteral("fileMenu"), action}));
    JOURNEY_STEP(popupFits(popupName, preferred));
    JOURNEY_STEP(vardix::journey::wheelIntoView(ui(), lastItem, ui().popup(popupName)));
    ui().screenshot(QStringLiteral("journey-%1-%2x%3").arg(popupName).arg(size.width()).arg(size.height()));
    JOURNEY_STEP(closeByItsButton(popupName));
}

void LayoutJourney::gridSetupReachesItsButtons_data()
{
    QTest::addColumn<QSize>("size");

    for (const QSize size : popupWindows)
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

// With a group added, the bottom buttons of the groups column and of the group column.
void LayoutJourney::gridSetupReachesItsButtons()
{
    QFETCH(QSize, size);
    const QString popupName = QStringLiteral("gridSetupPopup");

    JOURNEY_STEP(chooseLanguage(QStringLiteral("en")));
    JOURNEY_STEP(resizeWindow(size));
    JOURNEY_STEP(ui().click(QStringLiteral("editGridsButton")));
    JOURNEY_STEP(popupFits(popupName, QSize(900, 600)));
    const QQuickItem *setup = ui().popup(popupName);
    JOURNEY_STEP(vardix::journey::wheelIntoView(ui(), QStringLiteral("addGroupButton"), setup));
    JOURNEY_STEP(ui().click(QStringLiteral("addGroupButton"), setup));
    for (const QString &button : {QStringLiteral("importGroupButton"), QStringLiteral("importGridButton")})
        JOURNEY_STEP(vardix::journey::wheelIntoView(ui(), button, setup));
    ui().screenshot(QStringLiteral("journey-gridsetup-%1x%2").arg(size.width()).arg(size.height()));
    JOURNEY_STEP(closeByItsButton(popupName));
}

QTEST_MAIN(LayoutJourney)
#include "tst_journey_layout.moc"
