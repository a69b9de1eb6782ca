// Every menu of the menu bar, and every sub-menu, closes when a row is chosen and when
// Escape is pressed, as a person expects of a desktop menu; the choice takes effect. A menu
// put away with Escape, or with a row chosen by the keyboard, while the pointer still rests
// on its title leaves the bar as a person expects it: the pointer passing over another
// title opens nothing, and the first click on any title opens its menu.

#include "journeytestcase.h"

#include "view/window/vxquickview.h"

#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

class MenusJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { startJourney(); }
    void cleanupTestCase() { stopJourney(); }
    // A menu or page left open by a failed row would stand in the next row's way.
    void cleanup()
    {
        if (!QTest::currentTestFailed())
            return;
        QString row = QString::fromLatin1(QTest::currentDataTag());
        for (QChar &character : row) {
            if (!character.isLetterOrNumber())
                character = QLatin1Char('-');
        }
        ui().screenshot(QStringLiteral("journey-menus-failed-%1-%2")
                            .arg(QString::fromLatin1(QTest::currentTestFunction()), row));
        for (int level = 0; level < 3; ++level)
            ui().pressKey(Qt::Key_Escape);
    }

    void choosingARowClosesEveryMenu_data();
    void choosingARowClosesEveryMenu();
    void escapeClosesTheInnermostMenu_data();
    void escapeClosesTheInnermostMenu();
    void aTitleOpensItsMenuAtTheFirstClickAfterward_data();
    void aTitleOpensItsMenuAtTheFirstClickAfterward();

private:
    // Nothing of the menus is left on the screen.
    bool noMenuOpen();

};

namespace {

const QStringList topMenus{QStringLiteral("fileMenu"), QStringLiteral("loggerMenu"), QStringLiteral("viewMenu"),
                           QStringLiteral("helpMenu")};
const QStringList subMenus{QStringLiteral("languageMenu"), QStringLiteral("windowCountMenu"),
                           QStringLiteral("windowTypeMenu")};

} // namespace

bool MenusJourney::noMenuOpen()
{
    for (const QString &menu : topMenus + subMenus) {
        if (!ui().waitPopupClosed(menu))
            return false;
    }
    return true;
}

void MenusJourney::choosingARowClosesEveryMenu_data()
{
    QTest::addColumn<QStringList>("path");
    // What the choice shows afterwards: an item of that name (empty: nothing to see).
    QTest::addColumn<QString>("shows");
    // How the person puts it away again (a key), 0 when nothing opened.
    QTest::addColumn<int>("putAway");

    QTest::newRow("File > Connection Settings")
        << QStringList{"fileMenu", "connectionSettingsAction"} << "connectButton" << int(Qt::Key_Escape);
    QTest::newRow("File > Language > English (already chosen)")
        << QStringList{"fileMenu", "languageMenu", "language_en"} << "" << 0;
    QTest::newRow("Logger > Pause Logging") << QStringList{"loggerMenu", "pauseAction"} << "" << 0;
    QTest::newRow("Logger > Resume Logging") << QStringList{"loggerMenu", "pauseAction"} << "" << 0;
    QTest::newRow("View > Type > Plots")
        << QStringList{"viewMenu", "windowTypeMenu", "windowType_plots"} << "dataLoggingView" << 0;
    QTest::newRow("View > Type > Track")
        << QStringList{"viewMenu", "windowTypeMenu", "windowType_track"} << "mapCanvas" << 0;
    QTest::newRow("View > Type > Grid")
        << QStringList{"viewMenu", "windowTypeMenu", "windowType_grid"} << "dataGridView" << 0;
    QTest::newRow("View > Window Count > 2") << QStringList{"viewMenu", "windowCountMenu", "windowCount_2"} << "" << 0;
    QTest::newRow("View > Window Count > 1") << QStringList{"viewMenu", "windowCountMenu", "windowCount_1"} << "" << 0;
    QTest::newRow("View > Show Chat Console") << QStringList{"viewMenu", "showChatAction"} << "" << 0;
    QTest::newRow("Help > Release Notes")
        << QStringList{"helpMenu", "releaseNotesAction"} << "releaseNotesPopup" << int(Qt::Key_Escape);
}

void MenusJourney::choosingARowClosesEveryMenu()
{
    QFETCH(QStringList, path);
    QFETCH(QString, shows);
    QFETCH(int, putAway);

    JOURNEY_STEP(ui().chooseMenu(path));
    JOURNEY_STEP(noMenuOpen());
    if (!shows.isEmpty())
        JOURNEY_STEP(ui().waitFor([&] { return ui().item(shows) || ui().popup(shows); }, shows + " shown"));
    if (path.last().startsWith(QStringLiteral("windowCount_"))) {
        const int count = path.last().back().digitValue();
        JOURNEY_STEP(ui().waitFor([&] { return int(journey().program().windows().size()) == count; },
                                  QStringLiteral("%1 windows open").arg(count)));
    }
    if (putAway != 0) {
        ui().pressKey(putAway);
        JOURNEY_STEP(ui().waitFor([&] { return !ui().item(shows) && !ui().popup(shows); }, shows + " put away"));
    }
    // The window takes the next menu at once.
    JOURNEY_STEP(ui().openMenu(path.first()));
    ui().pressKey(Qt::Key_Escape);
    JOURNEY_STEP(noMenuOpen());
}

void MenusJourney::escapeClosesTheInnermostMenu_data()
{
    QTest::addColumn<QStringList>("menus");

    for (const QString &menu : topMenus)
        QTest::newRow(qPrintable(menu)) << QStringList{menu};
    QTest::newRow("languageMenu") << QStringList{"fileMenu", "languageMenu"};
    QTest::newRow("windowCountMenu") << QStringList{"viewMenu", "windowCountMenu"};
    QTest::newRow("windowTypeMenu") << QStringList{"viewMenu", "windowTypeMenu"};
}

void MenusJourney::escapeClosesTheInnermostMenu()
{
    QFETCH(QStringList, menus);

    JOURNEY_STEP(ui().openMenu(menus.first()));
    for (qsizetype level = 1; level < menus.size(); ++level) {
        JOURNEY_STEP(ui().hover(menus.at(level), ui().popup(menus.at(level - 1))));
        JOURNEY_STEP(ui().waitPopup(menus.at(level)));
    }
    for (qsizetype level = menus.size() - 1; level >= 0; --level) {
        ui().pressKey(Qt::Key_Escape);
        JOURNEY_STEP(ui().waitPopupClosed(menus.at(level)));
        if (level > 0)
            QVERIFY2(ui().popup(menus.at(level - 1)), "Escape closes only the innermost menu");
    }
    JOURNEY_STEP(noMenuOpen());
}

void MenusJourney::aTitleOpensItsMenuAtTheFirstClickAfterward_data()
{
    QTest::addColumn<QString>("first");
    // How the person puts the first menu away, the pointer resting on its title.
    QTest::addColumn<QList<int>>("keys");
    // What the keys open, put away with Escape too (empty: nothing).
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("next");

    const QList<int> escape{Qt::Key_Escape};
    QTest::newRow("Escape, then the same title") << "fileMenu" << escape << "" << "fileMenu";
    QTest::newRow("Escape, then the next title") << "fileMenu" << escape << "" << "loggerMenu";
    QTest::newRow("Escape, then a title further on") << "fileMenu" << escape << "" << "helpMenu";
    QTest::newRow("Escape, then a title before") << "helpMenu" << escape << "" << "viewMenu";
    // Help holds the one row Release Notes.
    QTest::newRow("a row chosen with the keys, then another title")
        << "helpMenu" << QList<int>{Qt::Key_Down, Qt::Key_Return} << "releaseNotesPopup" << "fileMenu";
}

void MenusJourney::aTitleOpensItsMenuAtTheFirstClickAfterward()
{
    QFETCH(QString, first);
    QFETCH(QList<int>, keys);
    QFETCH(QString, opens);
    QFETCH(QString, next);

    // The pointer stays on the title it clicked.
    JOURNEY_STEP(ui().click(first));
    JOURNEY_STEP(ui().waitPopup(first));
    for (const int key : keys)
        ui().pressKey(key);
    JOURNEY_STEP(noMenuOpen());
    if (!opens.isEmpty()) {
        JOURNEY_STEP(ui().waitPopup(opens));
        ui().pressKey(Qt::Key_Escape);
        JOURNEY_STEP(ui().waitPopupClosed(opens));
    }

    JOURNEY_STEP(ui().hover(next));
    JOURNEY_STEP(ui().waitFrame());
    JOURNEY_STEP(noMenuOpen());
    JOURNEY_STEP(ui().click(next));
    JOURNEY_STEP(ui().waitPopup(next));
    // Opened for good, not for a moment.
    JOURNEY_STEP(ui().waitAtRest([&] { return ui().popup(next); }, next));
    QVERIFY2(ui().popup(next), qPrintable(next + QStringLiteral(" stays open")));
    ui().screenshot(QStringLiteral("journey-menus-first-click-%1").arg(next));
    ui().pressKey(Qt::Key_Escape);
    JOURNEY_STEP(noMenuOpen());
}

QTEST_MAIN(MenusJourney)
#include "tst_journey_menus.moc"
