// A person saves and opens files through the program's file dialog as through any desktop
// dialog: a recording saved under a typed name with blanks and "#" keeps the whole name and
// gets the ".dlf" of the dialog's filter, by Return as by the Save button, and Logger > Load
// Log from File finds it where it was saved after the program is started again. In a fresh
// profile without a documents folder the first Save Grid lands in the home folder, and each
// dialog starts where the last one ended. In German the dialog's own words are German, after
// a change of language in the menu as after a start.

#include "journeysteps.h"
#include "journeytestcase.h"
#include "layoutsteps.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <algorithm>

using namespace vardix::journey;

class FileDialogJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void recordingKeepsItsTypedNameAndLoadsAfterRestart();
    void firstSaveGridInAFreshProfileAndTheFolderRemembered();
    void theDialogSpeaksTheChosenLanguage();
    void cleanup() { stopJourney(); }

private:
    bool chooseLoggerItem(const QString &action);
    // The file dialog shows that folder (the last part of its path bar) and lists the file.
    bool dialogShows(const QString &folder, const QString &fileName);
    // A toast of that type whose message names the file.
    bool toastNaming(ToastManager::Type type, const QString &fileName);
    bool chooseLanguage(const QString &code);
};

bool FileDialogJourney::chooseLoggerItem(const QString &action)
{
    return ui().chooseMenu({QStringLiteral("loggerMenu"), action}) && ui().waitFileDialog();
}

bool FileDialogJourney::dialogShows(const QString &folder, const QString &fileName)
{
    const QString folderName = QFileInfo(folder).fileName();
    return ui().waitFor(
        [&] {
            const QQuickItem *dialog = ui().fileDialog();
            return dialog && ui().itemWithText(folderName, dialog)
                   && ui().find([&](const QQuickItem *row) { return row->property("fileName") == fileName; }, dialog);
        },
        QStringLiteral("the file dialog in %1 listing %2").arg(folder, fileName));
}

bool FileDialogJourney::toastNaming(ToastManager::Type type, const QString &fileName)
{
    return ui().waitFor(
        [&] {
            return ui().find([&](const QQuickItem *card) {
                return card->objectName() == QLatin1String("toastCard") && card->property("toastType").toInt() == int(type)
                       && card->property("message").toString().contains(fileName);
            }) != nullptr;
        },
        QStringLiteral("a toast naming %1").arg(fileName));
}

bool FileDialogJourney::chooseLanguage(const QString &code)
{
    return ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("languageMenu"), QStringLiteral("language_") + code})
        && ui().waitPopupClosed(QStringLiteral("fileMenu"));
}

// Logger > Save Log to File, a name typed with blanks and "#", Return: the file has the whole
// name and the filter's ".dlf". A second name, the Save button: the same. After a restart on
// the same profile, Logger > Load Log from File opens in that folder, lists the recording
// and loads it.
void FileDialogJourney::recordingKeepsItsTypedNameAndLoadsAfterRestart()
{
    startJourney();
    JOURNEY_STEP(connectToPeer(ui(), journey()));
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    const QString folder = QFileInfo(journey().filePath(QStringLiteral("any"))).absolutePath();

    const QString typed = QStringLiteral("lap run #1 test");
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().openFolder(folder));
    JOURNEY_STEP(ui().typeFileName(typed));
    const QQuickItem *dialog = ui().fileDialog();
    QQuickItem *save = ui().itemWithText(QStringLiteral("Save"), dialog);
    QVERIFY2(save && save->isEnabled(), "the Save button is ready once a name is typed");
    QCOMPARE(ui().text(QStringLiteral("fileNameTextField"), dialog), typed);
    ui().screenshot(QStringLiteral("journey-filedialog-typed-name"));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(ui().waitFor([&] { return ui().fileDialog() == nullptr; }, QStringLiteral("Return saved and closed")));
    const QString first = typed + QStringLiteral(".dlf");
    JOURNEY_STEP(toastNaming(ToastManager::Success, first));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{first});
    QVERIFY(QFileInfo(QDir(folder).filePath(first)).size() > 0);

    // The next dialog starts where the last one saved.
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(dialogShows(folder, first));
    JOURNEY_STEP(ui().typeFileName(QStringLiteral("second lap")));
    JOURNEY_STEP(ui().click(ui().itemWithText(QStringLiteral("Save"), ui().fileDialog())));
    JOURNEY_STEP(ui().waitFor([&] { return ui().fileDialog() == nullptr; }, QStringLiteral("Save saved and closed")));
    const QString second = QStringLiteral("second lap.dlf");
    JOURNEY_STEP(toastNaming(ToastManager::Success, second));
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{first, second}));

    restartJourney();
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("loadLogAction")));
    JOURNEY_STEP(dialogShows(folder, first));
    ui().screenshot(QStringLiteral("journey-filedialog-load-after-restart"));
    JOURNEY_STEP(ui().chooseFile(QDir(folder).filePath(first)));
    JOURNEY_STEP(toastNaming(ToastManager::Success, first));
}

// No documents folder: Save Grid starts in the home folder and saves there. A grid saved
// into another folder: Import Grid starts in that folder, in this run and the next.
void FileDialogJourney::firstSaveGridInAFreshProfileAndTheFolderRemembered()
{
    const QDir home = QDir::home();
    QVERIFY2(!home.exists(QStringLiteral("Documents")), "a fresh profile has no documents folder");
    startJourney();
    JOURNEY_STEP(ui().waitShown(QStringLiteral("dataGridView")));
    QQuickItem *setup = nullptr;
    JOURNEY_STEP(openSetup(ui(), QStringLiteral("editGridsButton"), QStringLiteral("gridSetupPopup"), setup));
    JOURNEY_STEP(ui().click(QStringLiteral("addGroupButton"), setup));
    JOURNEY_STEP(ui().waitShown(QStringLiteral("saveGridButton"), setup));

    JOURNEY_STEP(ui().click(QStringLiteral("saveGridButton"), setup));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().waitFor([&] { return ui().itemWithText(home.dirName(), ui().fileDialog()) != nullptr; },
                              QStringLiteral("the dialog in the home folder")));
    JOURNEY_STEP(ui().typeFileName(QStringLiteral("layout")));
    ui().screenshot(QStringLiteral("journey-filedialog-fresh-profile"));
    JOURNEY_STEP(ui().click(ui().itemWithText(QStringLiteral("Save"), ui().fileDialog())));
    JOURNEY_STEP(ui().waitFor([&] { return ui().fileDialog() == nullptr; }, QStringLiteral("the save dialog closed")));
    JOURNEY_STEP(toastNaming(ToastManager::Success, QStringLiteral("layout.datagrid")));
    QVERIFY(QFileInfo(home.filePath(QStringLiteral("layout.datagrid"))).size() > 0);

    const QString exports = home.filePath(QStringLiteral("exports"));
    QVERIFY(QDir().mkpath(exports));
    JOURNEY_STEP(ui().click(QStringLiteral("saveGridButton"), setup));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().chooseFile(QDir(exports).filePath(QStringLiteral("wet race"))));
    JOURNEY_STEP(toastNaming(ToastManager::Success, QStringLiteral("wet race.datagrid")));

    JOURNEY_STEP(ui().click(QStringLiteral("importGridButton"), setup));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(dialogShows(exports, QStringLiteral("wet race.datagrid")));
    JOURNEY_STEP(ui().cancelFileDialog());
    JOURNEY_STEP(closePopup(ui(), QStringLiteral("gridSetupPopup")));

    restartJourney();
    JOURNEY_STEP(openSetup(ui(), QStringLiteral("editGridsButton"), QStringLiteral("gridSetupPopup"), setup));
    JOURNEY_STEP(ui().click(listItems(ui(), QStringLiteral("groupList"), setup).first()));
    JOURNEY_STEP(ui().waitShown(QStringLiteral("importGridButton"), setup));
    JOURNEY_STEP(ui().click(QStringLiteral("importGridButton"), setup));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(dialogShows(exports, QStringLiteral("wet race.datagrid")));
    ui().screenshot(QStringLiteral("journey-filedialog-remembered-folder"));
    JOURNEY_STEP(ui().chooseFile(QDir(exports).filePath(QStringLiteral("wet race.datagrid"))));
    JOURNEY_STEP(ui().waitFor([&] { return listItems(ui(), QStringLiteral("gridList"), setup).size() == 2; },
                              QStringLiteral("the imported grid beside the first")));
}

// The save dialog in English, then File > Language > Deutsch: the same dialog reads German;
// so it does after a start in German.
void FileDialogJourney::theDialogSpeaksTheChosenLanguage()
{
    const auto shows = [this](const QStringList &words) {
        return ui().waitFor(
            [&] {
                const QQuickItem *dialog = ui().fileDialog();
                return dialog && std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
                           return ui().itemWithText(word, dialog) != nullptr;
                       });
            },
            QStringLiteral("the file dialog showing ") + words.join(QStringLiteral(", ")));
    };
    const QStringList english{QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("File name")};
    const QStringList german{QStringLiteral("Speichern"), QStringLiteral("Abbrechen"), QStringLiteral("Dateiname")};

    startJourney();
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(shows(english));
    JOURNEY_STEP(ui().cancelFileDialog());

    JOURNEY_STEP(chooseLanguage(QStringLiteral("de")));
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    const bool germanSeen = shows(german);
    ui().screenshot(QStringLiteral("journey-filedialog-german"));
    JOURNEY_STEP(germanSeen);
    JOURNEY_STEP(ui().cancelFileDialog());

    restartJourney();
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("loadLogAction")));
    JOURNEY_STEP(shows({QStringLiteral("Öffnen"), QStringLiteral("Abbrechen")}));
    JOURNEY_STEP(ui().cancelFileDialog());
}

QTEST_MAIN(FileDialogJourney)
#include "tst_journey_filedialogs.moc"
