// A person chooses their language in the menu: every language the menu offers is named
// in glyphs that draw, and once German is chosen the menus, the setups' file buttons, the
// gauges without a channel and the plot setup read German at once and after a restart;
// a choice of a language whose channel names the catalogue lacks still renames the gauges
// without a channel. Each journey starts the program afresh, so that one that fails leaves
// nothing in the next one's way.

#include "journeysteps.h"
#include "journeytestcase.h"
#include "layoutsteps.h"

#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <algorithm>

using namespace vardix::journey;

namespace {

constexpr int plotsBuiltMs = 30000;

} // namespace

class LanguageJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void init() { startJourney(); }
    void cleanup()
    {
        if (QTest::currentTestFailed())
            ui().screenshot(QStringLiteral("journey-language-failed-%1").arg(QString::fromLatin1(QTest::currentTestFunction())));
        stopJourney();
    }

    void theMenuNamesEveryLanguage();
    void germanShowsEverywhereAtOnce();
    void germanLastsIntoTheNextStart();
    void anotherLanguageRenamesTheGaugesWithoutAChannel();

private:
    // A new group of grids through the grid view's setup: its first grid shows gauges
    // without a channel.
    bool showNewGrid();
    // Every gauge of the grid shown names its channel so.
    bool gaugesRead(const QString &name);
    // The setup's button of that name reads `text`.
    bool buttonReads(const QString &button, const QString &text, const QQuickItem *setup);
};

bool LanguageJourney::showNewGrid()
{
    QQuickItem *setup = nullptr;
    return openSetup(ui(), QStringLiteral("editGridsButton"), QStringLiteral("gridSetupPopup"), setup)
           && ui().click(QStringLiteral("addGroupButton"), setup)
           && ui().waitShown(QStringLiteral("saveGridButton"), setup)
           && closePopup(ui(), QStringLiteral("gridSetupPopup"));
}

bool LanguageJourney::gaugesRead(const QString &name)
{
    return ui().waitFor(
        [&] {
            const QList<QQuickItem *> names = ui().items(QStringLiteral("nameText"));
            return !names.isEmpty() && std::all_of(names.cbegin(), names.cend(), [&](const QQuickItem *shown) {
                return shown->property("text").toString() == name;
            });
        },
        QStringLiteral("the gauges without a channel read ") + name);
}

bool LanguageJourney::buttonReads(const QString &button, const QString &text, const QQuickItem *setup)
{
    return ui().waitFor([&] { return ui().text(button, setup) == text; },
                        button + QStringLiteral(" reads ") + text + QStringLiteral(", not ") + ui().text(button, setup));
}

void LanguageJourney::theMenuNamesEveryLanguage()
{
    JOURNEY_STEP(ui().openMenu(QStringLiteral("fileMenu")));
    JOURNEY_STEP(ui().hover(QStringLiteral("languageMenu"), ui().popup(QStringLiteral("fileMenu"))));
    JOURNEY_STEP(ui().waitPopup(QStringLiteral("languageMenu")));
    const QQuickItem *menu = ui().popup(QStringLiteral("languageMenu"));
    const QStringList names{"English",           "日本語 (Japanese)",      "Español (Spanish)", "中文 (Mandarin)",
                            "Français (French)", "Deutsch (German)",       "(Português) Portuguese",
                            "Italiano (Italian)", "Russian (Русский)",     "Korean (한국어)"};
    for (const QString &name : names)
        QVERIFY2(ui().itemWithText(name, menu), qPrintable(name));
    ui().screenshot(QStringLiteral("journey-language-menu"));
    ui().pressKey(Qt::Key_Escape);
    ui().pressKey(Qt::Key_Escape);
    JOURNEY_STEP(ui().waitPopupClosed(QStringLiteral("fileMenu")));
}

void LanguageJourney::germanShowsEverywhereAtOnce()
{
    JOURNEY_STEP(ui().chooseMenu({"fileMenu", "languageMenu", "language_de"}));
    JOURNEY_STEP(ui().waitText(QStringLiteral("viewMenu"), QStringLiteral("Ansicht")));

    QQuickItem *setup = nullptr;
    JOURNEY_STEP(openSetup(ui(), QStringLiteral("editGridsButton"), QStringLiteral("gridSetupPopup"), setup));
    JOURNEY_STEP(buttonReads(QStringLiteral("importGroupButton"), QStringLiteral("Gruppe importieren"), setup));
    JOURNEY_STEP(ui().click(QStringLiteral("addGroupButton"), setup));
    JOURNEY_STEP(ui().waitShown(QStringLiteral("saveGridButton"), setup));
    JOURNEY_STEP(buttonReads(QStringLiteral("saveGroupButton"), QStringLiteral("Gruppe speichern"), setup));
    JOURNEY_STEP(buttonReads(QStringLiteral("importGridButton"), QStringLiteral("Raster importieren"), setup));
    JOURNEY_STEP(buttonReads(QStringLiteral("saveGridButton"), QStringLiteral("Raster speichern"), setup));
    JOURNEY_STEP(closePopup(ui(), QStringLiteral("gridSetupPopup")));
    JOURNEY_STEP(gaugesRead(QStringLiteral("KEIN KANAL")));
    ui().screenshot(QStringLiteral("journey-language-german-grid"));

    JOURNEY_STEP(chooseWindowType(ui(), QStringLiteral("plot+grid"), QStringLiteral("dataLoggingView")));
    JOURNEY_STEP(openSetup(ui(), QStringLiteral("editLoggingButton"), QStringLiteral("loggingSetupPopup"), setup));
    JOURNEY_STEP(ui().click(QStringLiteral("addGroupButton"), setup));
    // A new page builds its three plots first, slowly on a busy machine.
    JOURNEY_STEP(ui().waitShown(QStringLiteral("savePageButton"), setup, plotsBuiltMs));
    JOURNEY_STEP(buttonReads(QStringLiteral("importPageButton"), QStringLiteral("Seite importieren"), setup));
    JOURNEY_STEP(buttonReads(QStringLiteral("savePageButton"), QStringLiteral("Seite speichern"), setup));
    JOURNEY_STEP(closePopup(ui(), QStringLiteral("loggingSetupPopup")));

    JOURNEY_STEP(ui().waitShown(QStringLiteral("editPlotSettings"), plotsBuiltMs));
    JOURNEY_STEP(ui().click(ui().items(QStringLiteral("editPlotSettings")).value(0)));
    JOURNEY_STEP(ui().waitFor([&] { return popupShowing(ui(), QStringLiteral("autoscale")) != nullptr; },
                              QStringLiteral("the plot setup")));
    JOURNEY_STEP(ui().waitAtRest([&] { return ui().item(QStringLiteral("autoscale")); }, QStringLiteral("the plot setup")));
    const QQuickItem *plotSetup = popupShowing(ui(), QStringLiteral("autoscale"));
    JOURNEY_STEP(ui().waitFor([&] { return ui().itemWithText(QStringLiteral("Optionen"), plotSetup) != nullptr; },
                              QStringLiteral("the plot setup's options headed Optionen")));
    ui().screenshot(QStringLiteral("journey-language-german-plot-setup"));
    JOURNEY_STEP(chooseInComboBox(ui(), QStringLiteral("autoscale"), QStringLiteral("Aus"), plotSetup));
    const QQuickItem *autoscale = ui().item(QStringLiteral("autoscale"), plotSetup);
    JOURNEY_STEP(ui().waitFor([&] { return autoscale->property("displayText").toString() == u"Aus"; },
                              QStringLiteral("autoscale set to Aus")));
    ui().pressKey(Qt::Key_Escape);
    JOURNEY_STEP(ui().waitGone(QStringLiteral("autoscale")));
}

void LanguageJourney::germanLastsIntoTheNextStart()
{
    JOURNEY_STEP(showNewGrid());
    JOURNEY_STEP(ui().chooseMenu({"fileMenu", "languageMenu", "language_de"}));
    JOURNEY_STEP(gaugesRead(QStringLiteral("KEIN KANAL")));

    restartJourney();
    JOURNEY_STEP(ui().waitText(QStringLiteral("viewMenu"), QStringLiteral("Ansicht")));
    JOURNEY_STEP(gaugesRead(QStringLiteral("KEIN KANAL")));
}

// Korean and Italian both read the catalogue's English channel names, as English does:
// going from one to the other loads no channels anew.
void LanguageJourney::anotherLanguageRenamesTheGaugesWithoutAChannel()
{
    JOURNEY_STEP(showNewGrid());
    JOURNEY_STEP(gaugesRead(QStringLiteral("NO CHANNEL")));

    JOURNEY_STEP(ui().chooseMenu({"fileMenu", "languageMenu", "language_ko"}));
    JOURNEY_STEP(ui().waitText(QStringLiteral("viewMenu"), QStringLiteral("보기")));
    JOURNEY_STEP(gaugesRead(QStringLiteral("채널 없음")));
    ui().screenshot(QStringLiteral("journey-language-korean-grid"));

    JOURNEY_STEP(ui().chooseMenu({"fileMenu", "languageMenu", "language_it"}));
    JOURNEY_STEP(ui().waitText(QStringLiteral("viewMenu"), QStringLiteral("Visualizza")));
    JOURNEY_STEP(gaugesRead(QStringLiteral("NESSUN CANALE")));
}

QTEST_MAIN(LanguageJourney)
#include "tst_journey_language.moc"
