// A person saves and opens files through the program's file dialog as through any desktop
// dialog: a recording saved under a typed name with blanks and "#" keeps the whole name and
// gets the ".dlf" of the dialog's filter, by Return as by the Save button, and Logger > Load
// Log from File finds it where it was saved after the program is started again. A name with
// a dot of its own gets the filter's extension too, and one typed in capitals is listed under
// the filter all the same. Entering a folder leaves no folder name in the name field. An
// existing file is replaced only after the person says so; a name in a folder that does not
// exist keeps the dialog open. Typing goes into the name field at once. In a fresh profile
// without a documents folder the first Save Grid lands in the home folder, and each dialog
// starts where the last one ended. In German the dialog's own words are German, after a
// change of language in the menu as after a start.
//
// After any move to another folder (a double click, Save on a folder row, the up button, a
// path typed into the path bar) the name field has the keys, keeps what was typed before and
// after the move, and Return saves under that name only. A name the file system cannot take
// (too long, only blanks or dots) keeps the dialog open with the name and says why; a notice
// or question leaves the folder last used as the next dialog's start. In English and German.
//
// A file saved into a subfolder, its path typed or the subfolder entered first, saved or not
// for a full disk, leaves the next save and open dialogs in that subfolder, named once, in
// this run and the next.

#include "filesizelimit.h"
#include "journeysteps.h"
#include "journeytestcase.h"
#include "layoutsteps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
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
    void aNameWithADotOrCapitalsIsListedUnderTheFilter();
    void enteringAFolderLeavesNoNameInTheField();
    void anExistingFileIsReplacedOnlyWhenConfirmed();
    void typingGoesIntoTheDialogAtOnce();
    void aNameInAMissingFolderKeepsTheDialogOpen();
    void theNameFieldHasTheKeysAfterEveryMove_data() { languages(); }
    void theNameFieldHasTheKeysAfterEveryMove();
    void aNameTheFileSystemCannotTakeKeepsTheDialog_data() { languages(); }
    void aNameTheFileSystemCannotTakeKeepsTheDialog();
    void aNoticeLeavesTheFolderLastUsed_data() { languages(); }
    void aNoticeLeavesTheFolderLastUsed();
    void theNextDialogOpensInTheFolderSavedInto_data();
    void theNextDialogOpensInTheFolderSavedInto();
    void cleanup() { stopJourney(); }

private:
    bool chooseLoggerItem(const QString &action);
    // The file dialog shows that folder (the last part of its path bar) and lists the file.
    bool dialogShows(const QString &folder, const QString &fileName);
    // A toast of that type whose message names the file.
    bool toastNaming(ToastManager::Type type, const QString &fileName);
    bool chooseLanguage(const QString &code);
    // The row of the open file dialog that lists the file or folder.
    QQuickItem *listedRow(const QString &fileName);
    bool waitListed(const QString &fileName);
    // What the open save dialog's name field holds.
    QString typedName();
    // The open file dialog's shown Save or Open button (in the language shown).
    QQuickItem *acceptButton();
    // Logger > Save Log to File, the name typed, Return, until a toast says where it went.
    bool saveLogAs(const QString &typed, const QString &savedName);
    // Grid setup open with one group, its Save Grid button at hand.
    bool openGridSetup(QQuickItem *&setup);
    // The text of the question or notice of that name, while it is open.
    QString noticeText(const QString &name);
    // The rows "English" and "German", with the language's code.
    static void languages();
    // The program started on the prepared profile, connected, its recording paused and
    // its language chosen in the menu.
    bool startRecordedIn(const QString &language);
    // The open dialog shows that folder, not listing a row of its name.
    bool inFolder(const QString &name);
    // Return pressed in the save dialog: a toast names the file, the dialog is gone and
    // the file is there, with no question asked on the way.
    bool savedOnReturn(const QString &file);
    // The folder's files, by name.
    static QStringList filesIn(const QString &folder);
    // The folders the open dialog's path bar names, from the top.
    QStringList pathBarFolders();
    // Until the open dialog's path bar names the folder, each of its parts once.
    bool pathBarReads(const QString &folder);
    // The save or open dialog of the file's kind: of a recording (Logger > Save Log to File,
    // Load Log from File), or of a grid (Save Grid, Import Grid in the open grid setup).
    bool openFileDialog(const QString &file, bool saving, const QQuickItem *setup);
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
    // Taken from the toasts as they came: on a busy machine a toast may have had its
    // seconds on screen before the window lets the step look for it.
    return ui().waitFor(
        [&] { return toastsSeen().take(type, [&](const QString &told) { return told.contains(fileName); }); },
        QStringLiteral("a toast naming %1").arg(fileName));
}

bool FileDialogJourney::chooseLanguage(const QString &code)
{
    return ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("languageMenu"), QStringLiteral("language_") + code})
        && ui().waitPopupClosed(QStringLiteral("fileMenu"));
}

QQuickItem *FileDialogJourney::listedRow(const QString &fileName)
{
    const QQuickItem *dialog = ui().fileDialog();
    return dialog ? ui().find([&](const QQuickItem *row) { return row->property("fileName") == fileName; }, dialog)
                  : nullptr;
}

bool FileDialogJourney::waitListed(const QString &fileName)
{
    return ui().waitFor([&] { return listedRow(fileName) != nullptr; }, fileName + QStringLiteral(" listed"));
}

QString FileDialogJourney::typedName()
{
    return ui().text(QStringLiteral("fileNameTextField"), ui().fileDialog());
}

QQuickItem *FileDialogJourney::acceptButton()
{
    return ui().fileDialogButton(false);
}

bool FileDialogJourney::saveLogAs(const QString &typed, const QString &savedName)
{
    if (!chooseLoggerItem(QStringLiteral("saveLogAction")) || !ui().typeFileName(typed))
        return false;
    ui().pressKey(Qt::Key_Return);
    return ui().waitFor([&] { return ui().fileDialog() == nullptr; }, QStringLiteral("Return saved and closed"))
        && toastNaming(ToastManager::Success, savedName);
}

bool FileDialogJourney::openGridSetup(QQuickItem *&setup)
{
    return ui().waitShown(QStringLiteral("dataGridView"))
        && openSetup(ui(), QStringLiteral("editGridsButton"), QStringLiteral("gridSetupPopup"), setup)
        && ui().click(QStringLiteral("addGroupButton"), setup)
        && ui().waitShown(QStringLiteral("saveGridButton"), setup);
}

QString FileDialogJourney::noticeText(const QString &name)
{
    const QQuickItem *notice = ui().popup(name);
    return notice ? ui().text(QStringLiteral("noticeText"), notice) : QString();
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

// Names a German or a careless hand types: a date with dots, another extension, the
// extension in capitals. Each is saved with the filter's ".dlf" unless it ends in it, in any
// case, and Logger > Load Log from File lists every one of them under its first filter.
void FileDialogJourney::aNameWithADotOrCapitalsIsListedUnderTheFilter()
{
    startJourney();
    JOURNEY_STEP(connectToPeer(ui(), journey()));
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    const QString folder = QFileInfo(journey().filePath(QStringLiteral("any"))).absolutePath();
    const QList<std::pair<QString, QString>> typedAndSaved{
        {QStringLiteral("13.12.2026 Rennen"), QStringLiteral("13.12.2026 Rennen.dlf")},
        {QStringLiteral("run.txt"), QStringLiteral("run.txt.dlf")},
        {QStringLiteral("Final.DLF"), QStringLiteral("Final.DLF")},
    };
    QStringList saved;
    for (const auto &[typed, savedName] : typedAndSaved) {
        JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
        if (saved.isEmpty())
            JOURNEY_STEP(ui().openFolder(folder));
        JOURNEY_STEP(ui().typeFileName(typed));
        ui().pressKey(Qt::Key_Return);
        JOURNEY_STEP(ui().waitFor([&] { return ui().fileDialog() == nullptr; }, QStringLiteral("saved and closed")));
        JOURNEY_STEP(toastNaming(ToastManager::Success, savedName));
        saved.append(savedName);
    }
    saved.sort(Qt::CaseInsensitive);
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase), saved);

    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("loadLogAction")));
    const QQuickItem *dialog = ui().fileDialog();
    QVERIFY2(ui().itemWithText(QStringLiteral("Data Log File (*.dlf)"), dialog), "the first filter is chosen");
    for (const QString &savedName : std::as_const(saved))
        JOURNEY_STEP(dialogShows(folder, savedName));
    ui().screenshot(QStringLiteral("journey-filedialog-listed-under-the-filter"));
    JOURNEY_STEP(ui().cancelFileDialog());
}

// In the save dialog a folder is entered by a double click, or by Save with its row chosen;
// then a click into the name field and the name typed (nothing selected first): the file
// has that name, in that folder. A name typed before a folder is entered stays.
void FileDialogJourney::enteringAFolderLeavesNoNameInTheField()
{
    prepareJourney();
    const QDir folder(QFileInfo(journey().filePath(QStringLiteral("any"))).absolutePath());
    QVERIFY(folder.mkpath(QStringLiteral("race day")) && folder.mkpath(QStringLiteral("practice")));
    startJourney();
    JOURNEY_STEP(connectToPeer(ui(), journey()));
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    // Clicks into the field (the caret at the end of what it holds) and types.
    const auto clickAndType = [this](const QString &name) {
        QQuickItem *field = ui().item(QStringLiteral("fileNameTextField"), ui().fileDialog());
        if (!field || !ui().click(field))
            return false;
        ui().typeText(name);
        return true;
    };
    const auto enteredFolder = [this](const QString &name) {
        return ui().waitFor([&] { return ui().itemWithText(name, ui().fileDialog()) && !listedRow(name); },
                            QStringLiteral("the dialog in %1").arg(name));
    };

    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().openFolder(folder.path()));
    JOURNEY_STEP(waitListed(QStringLiteral("race day")));
    JOURNEY_STEP(ui().doubleClick([this] { return listedRow(QStringLiteral("race day")); }, QStringLiteral("race day")));
    JOURNEY_STEP(enteredFolder(QStringLiteral("race day")));
    QCOMPARE(typedName(), QString());
    JOURNEY_STEP(clickAndType(QStringLiteral("race 3")));
    ui().screenshot(QStringLiteral("journey-filedialog-name-after-entering-a-folder"));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(toastNaming(ToastManager::Success, QStringLiteral("race 3.dlf")));
    QCOMPARE(QDir(folder.filePath(QStringLiteral("race day"))).entryList(QDir::Files), QStringList{"race 3.dlf"});

    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().openFolder(folder.path()));
    JOURNEY_STEP(waitListed(QStringLiteral("practice")));
    JOURNEY_STEP(ui().click(listedRow(QStringLiteral("practice"))));
    JOURNEY_STEP(ui().click(acceptButton()));
    JOURNEY_STEP(enteredFolder(QStringLiteral("practice")));
    QCOMPARE(typedName(), QString());
    JOURNEY_STEP(clickAndType(QStringLiteral("race 4")));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(toastNaming(ToastManager::Success, QStringLiteral("race 4.dlf")));
    QCOMPARE(QDir(folder.filePath(QStringLiteral("practice"))).entryList(QDir::Files), QStringList{"race 4.dlf"});

    // Up from the folder the dialog starts in, by the path bar's button.
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().typeFileName(QStringLiteral("race 5")));
    const QQuickItem *pathBar =
        ui().find([](const QQuickItem *item) { return item->inherits("QQuickFolderBreadcrumbBar"); }, ui().fileDialog());
    QVERIFY(pathBar);
    JOURNEY_STEP(ui().click(pathBar->property("upButton").value<QQuickItem *>()));
    JOURNEY_STEP(waitListed(QStringLiteral("race day")));
    JOURNEY_STEP(ui().doubleClick([this] { return listedRow(QStringLiteral("race day")); }, QStringLiteral("race day")));
    JOURNEY_STEP(enteredFolder(QStringLiteral("race day")));
    QCOMPARE(typedName(), QStringLiteral("race 5"));
    JOURNEY_STEP(ui().click(acceptButton()));
    JOURNEY_STEP(toastNaming(ToastManager::Success, QStringLiteral("race 5.dlf")));
    QCOMPARE(QDir(folder.filePath(QStringLiteral("race day"))).entryList(QDir::Files, QDir::Name),
             (QStringList{"race 3.dlf", "race 5.dlf"}));
    QCOMPARE(folder.entryList(QDir::Files), QStringList{});
}

// The name of an earlier recording typed again: the dialog asks, naming the file, and
// Return, like Escape, keeps the earlier recording and goes back to the dialog with the
// name; only "Replace" writes. Save Grid asks too, in German after a change of language.
void FileDialogJourney::anExistingFileIsReplacedOnlyWhenConfirmed()
{
    prepareJourney();
    const QString folder = QFileInfo(journey().filePath(QStringLiteral("any"))).absolutePath();
    const QString question = QStringLiteral("replaceQuestion");
    const QByteArray earlier("the earlier recording");
    const auto leaveEarlierFile = [&](const QString &name) {
        QFile file(QDir(folder).filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(earlier) == earlier.size();
    };
    const auto contents = [&](const QString &name) {
        QFile file(QDir(folder).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The question is answered and the dialog is back, holding the name.
    const auto backInTheDialog = [&](const QString &name) {
        return ui().waitPopupClosed(question)
            && ui().waitFor([&] { return ui().fileDialog() && typedName() == name; },
                            QStringLiteral("the dialog back with %1").arg(name));
    };
    startJourney();
    JOURNEY_STEP(connectToPeer(ui(), journey()));
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().openFolder(folder));
    JOURNEY_STEP(ui().cancelFileDialog());
    const QString recording = QStringLiteral("race 2 final.dlf");
    QVERIFY(leaveEarlierFile(recording));

    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().typeFileName(QStringLiteral("race 2 final")));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(ui().waitPopup(question));
    QVERIFY2(noticeText(question).contains(recording), qPrintable(noticeText(question)));
    QVERIFY2(ui().fileDialog(), "the file dialog stays under the question");
    ui().screenshot(QStringLiteral("journey-filedialog-replace-question"));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(backInTheDialog(QStringLiteral("race 2 final")));
    QCOMPARE(contents(recording), earlier);

    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(ui().waitPopup(question));
    ui().pressKey(Qt::Key_Escape);
    JOURNEY_STEP(backInTheDialog(QStringLiteral("race 2 final")));
    QCOMPARE(contents(recording), earlier);

    JOURNEY_STEP(ui().click(acceptButton()));
    JOURNEY_STEP(ui().waitPopup(question));
    JOURNEY_STEP(ui().click(QStringLiteral("confirmButton"), ui().popup(question)));
    JOURNEY_STEP(ui().waitFor([&] { return ui().fileDialog() == nullptr; }, QStringLiteral("replaced and closed")));
    JOURNEY_STEP(toastNaming(ToastManager::Success, recording));
    QVERIFY(!contents(recording).isEmpty() && contents(recording) != earlier);

    JOURNEY_STEP(chooseLanguage(QStringLiteral("de")));
    const QString layout = QStringLiteral("layout.datagrid");
    QVERIFY(leaveEarlierFile(layout));
    QQuickItem *setup = nullptr;
    JOURNEY_STEP(openGridSetup(setup));
    JOURNEY_STEP(ui().click(QStringLiteral("saveGridButton"), setup));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().openFolder(folder));
    JOURNEY_STEP(ui().typeFileName(QStringLiteral("layout")));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(ui().waitPopup(question));
    const QString asked = QCoreApplication::translate("VxFileDialog", "“%1” already exists. Do you want to replace it?");
    QVERIFY2(asked != QStringLiteral("“%1” already exists. Do you want to replace it?"), "the question is German");
    QCOMPARE(noticeText(question), asked.arg(layout));
    ui().screenshot(QStringLiteral("journey-filedialog-replace-question-german"));
    ui().pressKey(Qt::Key_Escape);
    JOURNEY_STEP(backInTheDialog(QStringLiteral("layout")));
    JOURNEY_STEP(ui().cancelFileDialog());
    QCOMPARE(contents(layout), earlier);
}

// A save dialog takes what is typed the moment it opens, without a click into its name
// field; an open dialog takes the arrow keys and Return in its list.
void FileDialogJourney::typingGoesIntoTheDialogAtOnce()
{
    const QDir home = QDir::home();
    startJourney();
    JOURNEY_STEP(connectToPeer(ui(), journey()));
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));

    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    ui().typeText(QStringLiteral("quick lap"));
    ui().screenshot(QStringLiteral("journey-filedialog-typed-at-once"));
    QCOMPARE(typedName(), QStringLiteral("quick lap"));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(toastNaming(ToastManager::Success, QStringLiteral("quick lap.dlf")));
    QVERIFY(QFileInfo(home.filePath(QStringLiteral("quick lap.dlf"))).size() > 0);

    QQuickItem *setup = nullptr;
    JOURNEY_STEP(openGridSetup(setup));
    JOURNEY_STEP(ui().click(QStringLiteral("saveGridButton"), setup));
    JOURNEY_STEP(ui().waitFileDialog());
    ui().typeText(QStringLiteral("quick grid"));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(toastNaming(ToastManager::Success, QStringLiteral("quick grid.datagrid")));
    JOURNEY_STEP(closePopup(ui(), QStringLiteral("gridSetupPopup")));

    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("loadLogAction")));
    JOURNEY_STEP(waitListed(QStringLiteral("quick lap.dlf")));
    // The arrow keys walk the list from the row that has the focus.
    const auto focusedRow = [this]() -> QString {
        const QQuickItem *focused = ui().window().activeFocusItem();
        return focused ? focused->property("fileName").toString() : QString();
    };
    for (int row = 0; row < 20 && focusedRow() != QStringLiteral("quick lap.dlf"); ++row)
        ui().pressKey(Qt::Key_Down);
    QCOMPARE(focusedRow(), QStringLiteral("quick lap.dlf"));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(toastNaming(ToastManager::Success, QStringLiteral("quick lap.dlf")));
    JOURNEY_STEP(ui().waitFor([&] { return ui().fileDialog() == nullptr; }, QStringLiteral("the load dialog closed")));
}

// "sub/x" where there is no "sub": the dialog stays with the name, a notice names the
// folder, and once it is read the name can be mended and saved.
void FileDialogJourney::aNameInAMissingFolderKeepsTheDialogOpen()
{
    prepareJourney();
    const QString folder = QFileInfo(journey().filePath(QStringLiteral("any"))).absolutePath();
    const QString notice = QStringLiteral("missingFolderNotice");
    startJourney();
    JOURNEY_STEP(connectToPeer(ui(), journey()));
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().openFolder(folder));
    JOURNEY_STEP(ui().typeFileName(QStringLiteral("sub/x")));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(ui().waitPopup(notice));
    const QString missing = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("sub")));
    QVERIFY2(noticeText(notice).contains(missing), qPrintable(noticeText(notice)));
    QVERIFY2(ui().fileDialog(), "the file dialog stays open under the notice");
    QVERIFY2(!shownToast(ui(), ToastManager::Error), "no error toast");
    ui().screenshot(QStringLiteral("journey-filedialog-missing-folder"));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(ui().waitPopupClosed(notice));
    JOURNEY_STEP(ui().waitFor([&] { return typedName() == QStringLiteral("sub/x"); },
                              QStringLiteral("the name kept in the dialog")));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});

    ui().pressKey(Qt::Key_A, Qt::ControlModifier);
    ui().typeText(QStringLiteral("x"));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(toastNaming(ToastManager::Success, QStringLiteral("x.dlf")));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"x.dlf"});
}

void FileDialogJourney::languages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("German") << QStringLiteral("de");
}

bool FileDialogJourney::startRecordedIn(const QString &language)
{
    startJourney();
    return connectToPeer(ui(), journey()) && ui().click(QStringLiteral("pauseButton"))
        && (language == QLatin1String("en") || chooseLanguage(language));
}

bool FileDialogJourney::inFolder(const QString &name)
{
    return ui().waitFor([&] { return ui().itemWithText(name, ui().fileDialog()) && !listedRow(name); },
                        QStringLiteral("the dialog in %1").arg(name));
}

bool FileDialogJourney::savedOnReturn(const QString &file)
{
    ui().pressKey(Qt::Key_Return);
    const QString name = QFileInfo(file).fileName();
    return toastNaming(ToastManager::Success, name)
        && ui().waitFor([&] { return ui().fileDialog() == nullptr; }, QStringLiteral("the dialog closed"))
        && ui().expect(QFileInfo(file).size() > 0, file + QStringLiteral(" written"))
        && ui().expect(!ui().popup(QStringLiteral("replaceQuestion")), QStringLiteral("no question asked"));
}

QStringList FileDialogJourney::filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Each folder's first row is a recording of earlier, which the dialog highlights on its
// own; a name typed before a move stays, and what is typed after it, without a click,
// goes on in the name field. Return saves under that name and never over the highlighted
// recording. Last the path bar, as the keyboard takes it: Ctrl+L, the folder, Return, a
// click into the name field, the name, Return.
void FileDialogJourney::theNameFieldHasTheKeysAfterEveryMove()
{
    QFETCH(QString, language);
    prepareJourney();
    const QDir folder(QFileInfo(journey().filePath(QStringLiteral("any"))).absolutePath());
    const QString earlier = QStringLiteral("aaa earlier.dlf");
    const QByteArray earlierContents("the earlier recording");
    for (const QString &sub : {QStringLiteral("race day"), QStringLiteral("practice")}) {
        QVERIFY(folder.mkpath(sub));
        QFile file(QDir(folder.filePath(sub)).filePath(earlier));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlierContents) == earlierContents.size());
    }
    const QString raceDay = folder.filePath(QStringLiteral("race day"));
    const QString practice = folder.filePath(QStringLiteral("practice"));
    // What is typed goes on in the name field, and only there.
    const auto typeOn = [this](const QString &more, const QString &whole) {
        ui().typeText(more);
        return ui().waitFor([&] { return typedName() == whole; },
                            QStringLiteral("the name field reading \"%1\" (it reads \"%2\")").arg(whole, typedName()));
    };
    JOURNEY_STEP(startRecordedIn(language));

    // A double click on a folder.
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().openFolder(folder.path()));
    JOURNEY_STEP(ui().typeFileName(QStringLiteral("lap")));
    JOURNEY_STEP(waitListed(QStringLiteral("race day")));
    JOURNEY_STEP(ui().doubleClick([this] { return listedRow(QStringLiteral("race day")); }, QStringLiteral("race day")));
    JOURNEY_STEP(inFolder(QStringLiteral("race day")));
    JOURNEY_STEP(waitListed(earlier));
    JOURNEY_STEP(typeOn(QStringLiteral(" 7"), QStringLiteral("lap 7")));
    ui().screenshot(QStringLiteral("journey-filedialog-typed-after-a-double-click-") + language);
    JOURNEY_STEP(savedOnReturn(QDir(raceDay).filePath(QStringLiteral("lap 7.dlf"))));

    // Save with a folder's row chosen.
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().openFolder(folder.path()));
    JOURNEY_STEP(waitListed(QStringLiteral("practice")));
    JOURNEY_STEP(ui().click(listedRow(QStringLiteral("practice"))));
    JOURNEY_STEP(ui().click(acceptButton()));
    JOURNEY_STEP(inFolder(QStringLiteral("practice")));
    JOURNEY_STEP(waitListed(earlier));
    JOURNEY_STEP(typeOn(QStringLiteral("lap 8"), QStringLiteral("lap 8")));
    JOURNEY_STEP(savedOnReturn(QDir(practice).filePath(QStringLiteral("lap 8.dlf"))));

    // The up button, from the folder the dialog starts in.
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(waitListed(earlier));
    JOURNEY_STEP(typeOn(QStringLiteral("lap"), QStringLiteral("lap")));
    const QQuickItem *pathBar =
        ui().find([](const QQuickItem *item) { return item->inherits("QQuickFolderBreadcrumbBar"); }, ui().fileDialog());
    QVERIFY(pathBar);
    JOURNEY_STEP(ui().click(pathBar->property("upButton").value<QQuickItem *>()));
    JOURNEY_STEP(waitListed(QStringLiteral("practice")));
    JOURNEY_STEP(typeOn(QStringLiteral(" 9"), QStringLiteral("lap 9")));
    ui().screenshot(QStringLiteral("journey-filedialog-typed-after-going-up-") + language);
    JOURNEY_STEP(savedOnReturn(folder.filePath(QStringLiteral("lap 9.dlf"))));

    // The path bar.
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().openFolder(raceDay));
    JOURNEY_STEP(ui().click(ui().item(QStringLiteral("fileNameTextField"), ui().fileDialog())));
    JOURNEY_STEP(typeOn(QStringLiteral("journey-recording.dlf"), QStringLiteral("journey-recording.dlf")));
    JOURNEY_STEP(savedOnReturn(QDir(raceDay).filePath(QStringLiteral("journey-recording.dlf"))));

    QCOMPARE(filesIn(raceDay), (QStringList{earlier, "journey-recording.dlf", "lap 7.dlf"}));
    QCOMPARE(filesIn(practice), (QStringList{earlier, "lap 8.dlf"}));
    QCOMPARE(filesIn(folder.path()), QStringList{"lap 9.dlf"});
    for (const QString &sub : {raceDay, practice}) {
        QFile file(QDir(sub).filePath(earlier));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlierContents);
    }
}

// A name longer than the file system takes, one of blanks only, one of dots only: the
// dialog stays with the name, a notice in the person's language says why, and nothing is
// written. A long name that fits is saved.
void FileDialogJourney::aNameTheFileSystemCannotTakeKeepsTheDialog()
{
    QFETCH(QString, language);
    prepareJourney();
    const QString folder = QFileInfo(journey().filePath(QStringLiteral("any"))).absolutePath();
    const QString notice = QStringLiteral("nameNotice");
    const char *const tooLong = "The name is too long for the file system. Please shorten it.";
    const char *const noName = "Please type a name: a name of only blanks or dots cannot be saved.";
    const QList<std::pair<QString, const char *>> refused{
        {QString(300, u'x'), tooLong},
        {QStringLiteral("   "), noName},
        {QStringLiteral(" ... "), noName},
    };
    JOURNEY_STEP(startRecordedIn(language));
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().openFolder(folder));
    for (const auto &[typed, why] : refused) {
        JOURNEY_STEP(ui().typeFileName(typed));
        ui().pressKey(Qt::Key_Return);
        JOURNEY_STEP(ui().waitPopup(notice));
        const QString said = QCoreApplication::translate("VxFileDialog", why);
        QVERIFY2(language == QLatin1String("en") || said != QLatin1String(why), "the notice is translated");
        QCOMPARE(noticeText(notice), said);
        QVERIFY2(ui().fileDialog(), "the dialog stays under the notice");
        ui().screenshot(QStringLiteral("journey-filedialog-name-refused-%1-%2").arg(typed.size()).arg(language));
        ui().pressKey(Qt::Key_Return);
        JOURNEY_STEP(ui().waitPopupClosed(notice));
        JOURNEY_STEP(ui().waitFor([&] { return ui().fileDialog() && typedName() == typed; },
                                  QStringLiteral("the dialog back with the name")));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }
    const QString fits(240, u'y');
    JOURNEY_STEP(ui().typeFileName(fits));
    JOURNEY_STEP(savedOnReturn(QDir(folder).filePath(fits + QStringLiteral(".dlf"))));
}

// The folder does not exist, or the file does: the notice or question is answered and the
// dialog cancelled. The next save dialog starts in the folder last used, in this run and
// the next.
void FileDialogJourney::aNoticeLeavesTheFolderLastUsed()
{
    QFETCH(QString, language);
    prepareJourney();
    const QString folder = QFileInfo(journey().filePath(QStringLiteral("any"))).absolutePath();
    const QString earlier = QStringLiteral("earlier.dlf");
    QVERIFY(QFile(QDir(folder).filePath(earlier)).open(QIODevice::WriteOnly));
    JOURNEY_STEP(startRecordedIn(language));

    // The folder chosen in one dialog, the next one starting there.
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().openFolder(folder));
    JOURNEY_STEP(ui().cancelFileDialog());
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(dialogShows(folder, earlier));
    // A name in a folder that is not there, and a folder alone that is not there.
    for (const QString &typed : {QStringLiteral("sub/x"), QStringLiteral("new folder/")}) {
        JOURNEY_STEP(ui().typeFileName(typed));
        ui().pressKey(Qt::Key_Return);
        JOURNEY_STEP(ui().waitPopup(QStringLiteral("missingFolderNotice")));
        ui().pressKey(Qt::Key_Return);
        JOURNEY_STEP(ui().waitPopupClosed(QStringLiteral("missingFolderNotice")));
        JOURNEY_STEP(ui().waitFor([&] { return typedName() == typed; }, QStringLiteral("the name kept")));
        JOURNEY_STEP(ui().cancelFileDialog());
        JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
        JOURNEY_STEP(dialogShows(folder, earlier));
    }
    ui().screenshot(QStringLiteral("journey-filedialog-folder-after-a-notice-") + language);

    JOURNEY_STEP(ui().typeFileName(QStringLiteral("earlier")));
    ui().pressKey(Qt::Key_Return);
    JOURNEY_STEP(ui().waitPopup(QStringLiteral("replaceQuestion")));
    ui().pressKey(Qt::Key_Escape);
    JOURNEY_STEP(ui().waitPopupClosed(QStringLiteral("replaceQuestion")));
    JOURNEY_STEP(ui().cancelFileDialog());
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(dialogShows(folder, earlier));
    JOURNEY_STEP(ui().cancelFileDialog());

    restartJourney();
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(dialogShows(folder, earlier));
    QCOMPARE(filesIn(folder), QStringList{earlier});
}

QStringList FileDialogJourney::pathBarFolders()
{
    const QQuickItem *pathBar =
        ui().find([](const QQuickItem *item) { return item->inherits("QQuickFolderBreadcrumbBar"); }, ui().fileDialog());
    if (!pathBar)
        return {};
    QList<const QQuickItem *> crumbs;
    const QList<QQuickItem *> parts = pathBar->findChildren<QQuickItem *>();
    for (const QQuickItem *part : parts) {
        if (part->isVisible() && part->metaObject()->indexOfProperty("folderName") >= 0)
            crumbs.append(part);
    }
    std::sort(crumbs.begin(), crumbs.end(), [](const QQuickItem *left, const QQuickItem *right) {
        return left->property("index").toInt() < right->property("index").toInt();
    });
    QStringList folders;
    for (const QQuickItem *crumb : std::as_const(crumbs))
        folders.append(crumb->property("folderName").toString());
    return folders;
}

bool FileDialogJourney::pathBarReads(const QString &folder)
{
    // The file system's root reads "/", its folders by their names.
    const QStringList expected =
        QStringList{QStringLiteral("/")} + QDir::cleanPath(folder).split(u'/', Qt::SkipEmptyParts);
    const QString separator = QStringLiteral(" > ");
    if (ui().waitFor([&] { return pathBarFolders() == expected; },
                     QStringLiteral("the path bar reading %1").arg(expected.join(separator))))
        return true;
    return ui().expect(false, QStringLiteral("the path bar reads %1, not %2")
                                  .arg(pathBarFolders().join(separator), expected.join(separator)));
}

bool FileDialogJourney::openFileDialog(const QString &file, bool saving, const QQuickItem *setup)
{
    if (file.endsWith(QLatin1String(".dlf")))
        return chooseLoggerItem(saving ? QStringLiteral("saveLogAction") : QStringLiteral("loadLogAction"));
    return ui().click(saving ? QStringLiteral("saveGridButton") : QStringLiteral("importGridButton"), setup)
        && ui().waitFileDialog();
}

void FileDialogJourney::theNextDialogOpensInTheFolderSavedInto_data()
{
    // How the first file goes into the subfolder: its path typed, over an existing file
    // (replaced when asked), the subfolder entered by a double click and a plain name
    // typed, or its path typed on a disk that is full.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<QString>("typed");
    // The first file's name, whose extension tells a recording from a grid.
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("next");

    QTest::newRow("recording, a subfolder typed") << "typed" << "Full" << "Full/ok1" << "ok1.dlf" << "ok2.dlf";
    QTest::newRow("recording, a subfolder typed with a dotted name")
        << "typed" << "Full" << "Full/13.12.2026 Rennen" << "13.12.2026 Rennen.dlf" << "ok2.dlf";
    QTest::newRow("recording, over a file of the subfolder")
        << "replace" << "Full" << "Full/ok1" << "ok1.dlf" << "ok2.dlf";
    QTest::newRow("recording, the subfolder entered by a double click")
        << "double click" << "Full" << "ok1" << "ok1.dlf" << "ok2.dlf";
    QTest::newRow("recording, a subfolder typed, the disk full")
        << "full" << "Full" << "Full/ok1" << "ok1.dlf" << "ok2.dlf";
    QTest::newRow("grid, a subfolder typed") << "typed" << "Races" << "Races/g1" << "g1.datagrid" << "g2.datagrid";
    QTest::newRow("grid, the subfolder entered by a double click")
        << "double click" << "Races" << "g1" << "g1.datagrid" << "g2.datagrid";
}

// A file saved into a subfolder of the folder the dialog shows: the next open and save
// dialogs open in that subfolder, their path bar naming it once, and the next name typed is
// saved there. After a restart the save dialog opens there still.
void FileDialogJourney::theNextDialogOpensInTheFolderSavedInto()
{
    QFETCH(QString, way);
    QFETCH(QString, subfolder);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(QString, next);
    const bool recording = saved.endsWith(QLatin1String(".dlf"));
    prepareJourney();
    // A fresh profile: the first dialog starts in the home folder.
    const QDir home = QDir::home();
    const QString folder = home.filePath(subfolder);
    QVERIFY(QDir(folder).removeRecursively() && home.mkpath(subfolder));
    const QString first = QDir(folder).filePath(saved);
    const QByteArray earlier("the earlier file");
    if (way == QLatin1String("replace")) {
        QFile file(first);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    QQuickItem *setup = nullptr;
    if (recording) {
        JOURNEY_STEP(startRecordedIn(QStringLiteral("en")));
    } else {
        startJourney();
        JOURNEY_STEP(openGridSetup(setup));
    }

    JOURNEY_STEP(openFileDialog(saved, true, setup));
    JOURNEY_STEP(pathBarReads(home.path()));
    if (way == QLatin1String("double click")) {
        JOURNEY_STEP(waitListed(subfolder));
        JOURNEY_STEP(ui().doubleClick([&] { return listedRow(subfolder); }, subfolder));
        JOURNEY_STEP(pathBarReads(folder));
        JOURNEY_STEP(ui().waitFor(
            [&] {
                const QQuickItem *field = ui().item(QStringLiteral("fileNameTextField"), ui().fileDialog());
                return field && field->hasActiveFocus();
            },
            QStringLiteral("the name field with the keys")));
        ui().typeText(typed);
    } else {
        JOURNEY_STEP(ui().typeFileName(typed));
    }
    if (way == QLatin1String("full")) {
        const vardix::testfiles::FileSizeLimit full(0);
        QVERIFY(full.isActive());
        ui().pressKey(Qt::Key_Return);
        JOURNEY_STEP(toastNaming(ToastManager::Error, saved));
        QVERIFY2(!QFileInfo(first).exists() || QFileInfo(first).size() == 0, "nothing saved on a full disk");
    } else if (way == QLatin1String("replace")) {
        ui().pressKey(Qt::Key_Return);
        JOURNEY_STEP(ui().waitPopup(QStringLiteral("replaceQuestion")));
        JOURNEY_STEP(ui().click(QStringLiteral("confirmButton"), ui().popup(QStringLiteral("replaceQuestion"))));
        JOURNEY_STEP(toastNaming(ToastManager::Success, saved));
    } else {
        ui().pressKey(Qt::Key_Return);
        JOURNEY_STEP(toastNaming(ToastManager::Success, saved));
    }
    JOURNEY_STEP(ui().waitFor([&] { return ui().fileDialog() == nullptr; }, QStringLiteral("the dialog closed")));

    JOURNEY_STEP(openFileDialog(saved, false, setup));
    JOURNEY_STEP(pathBarReads(folder));
    JOURNEY_STEP(ui().cancelFileDialog());
    JOURNEY_STEP(openFileDialog(saved, true, setup));
    const bool inTheSubfolder = pathBarReads(folder);
    ui().screenshot(QStringLiteral("journey-filedialog-after-a-save-into-") + subfolder);
    JOURNEY_STEP(inTheSubfolder);
    JOURNEY_STEP(ui().typeFileName(QFileInfo(next).completeBaseName()));
    JOURNEY_STEP(savedOnReturn(QDir(folder).filePath(next)));
    if (way != QLatin1String("full")) {
        QFile file(first);
        QVERIFY2(file.open(QIODevice::ReadOnly) && file.size() > 0 && file.readAll() != earlier, "the first file saved");
    }

    restartJourney();
    if (recording) {
        JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    } else {
        JOURNEY_STEP(openSetup(ui(), QStringLiteral("editGridsButton"), QStringLiteral("gridSetupPopup"), setup));
        JOURNEY_STEP(ui().click(listItems(ui(), QStringLiteral("groupList"), setup).first()));
        JOURNEY_STEP(ui().waitShown(QStringLiteral("saveGridButton"), setup));
    }
    JOURNEY_STEP(openFileDialog(saved, true, setup));
    JOURNEY_STEP(pathBarReads(folder));
    JOURNEY_STEP(dialogShows(folder, next));
    JOURNEY_STEP(ui().cancelFileDialog());
}

QTEST_MAIN(FileDialogJourney)
#include "tst_journey_filedialogs.moc"
