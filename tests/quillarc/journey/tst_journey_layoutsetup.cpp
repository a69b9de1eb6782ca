// A new user lays out data grids and logging pages through their setups, exports a grid
// to a file and imports it again, takes layout edits back and forth with the keys, and is
// told why a file that is no layout was not imported.

#include "journeysteps.h"
#include "journeytestcase.h"
#include "layoutsteps.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

using namespace vardix::journey;

class LayoutSetupJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void firstGroupsShowAtOnce();
    void exportImportUndoAndRedo();
    void cleanup() { stopJourney(); }

private:
    // The setup shows the rows and columns, and the grid behind it has that many cells in
    // each row.
    bool showsLayout(const QQuickItem *setup, const QString &rows, const QString &columns, const QList<int> &grid);
};

bool LayoutSetupJourney::showsLayout(const QQuickItem *setup, const QString &rows, const QString &columns,
                                const QList<int> &grid)
{
    const auto shown = [&](const QString &comboName) {
        const QQuickItem *combo = ui().item(comboName, setup);
        return combo ? combo->property("displayText").toString() : QString();
    };
    const auto describe = [](const QString &shownRows, const QString &shownColumns, const QList<int> &cells) {
        QStringList counts;
        for (int count : cells)
            counts.append(QString::number(count));
        return QStringLiteral("the setup at %1 rows and %2 columns, the grid in rows of %3 cells")
            .arg(shownRows, shownColumns, counts.join(u','));
    };
    const bool agree = ui().waitFor(
        [&] { return shown(QStringLiteral("rowsChoice")) == rows && shown(QStringLiteral("columnsChoice")) == columns
                     && gridRows(ui()) == grid; },
        describe(rows, columns, grid));
    if (!agree)
        qWarning("shown instead: %s",
                 qPrintable(describe(shown(QStringLiteral("rowsChoice")), shown(QStringLiteral("columnsChoice")),
                                     gridRows(ui()))));
    return agree;
}

// On a fresh profile the first group of each view is there before any restart: its tab,
// its grid's cells, its page's plots.
void LayoutSetupJourney::firstGroupsShowAtOnce()
{
    startJourney();
    JOURNEY_STEP(ui().waitShown(QStringLiteral("dataGridView")));
    QVERIFY(gridRows(ui()).isEmpty());

    QQuickItem *setup = nullptr;
    JOURNEY_STEP(openSetup(ui(), QStringLiteral("editGridsButton"), QStringLiteral("gridSetupPopup"), setup));
    JOURNEY_STEP(ui().click(QStringLiteral("addGroupButton"), setup));
    JOURNEY_STEP(ui().waitShown(QStringLiteral("addGridButton"), setup));
    JOURNEY_STEP(ui().click(QStringLiteral("addGridButton"), setup));
    JOURNEY_STEP(closePopup(ui(), QStringLiteral("gridSetupPopup")));

    QCOMPARE(tabTexts(ui(), QStringLiteral("groupTabs")), QStringList{"New Group"});
    QCOMPARE(tabTexts(ui(), QStringLiteral("gridTabs")), (QStringList{"New Grid", "New Grid"}));
    JOURNEY_STEP(ui().waitFor([&] { return gridRows(ui()) == QList<int>{2, 2}; },
                              QStringLiteral("a grid of 2 x 2 cells")));
    for (const QQuickItem *cell : ui().items(QStringLiteral("cell")))
        QVERIFY(JourneyDriver::sceneRect(cell).width() > 20 && JourneyDriver::sceneRect(cell).height() > 20);
    JOURNEY_STEP(ui().click(ui().itemWithText(QStringLiteral("New Grid"), ui().item(QStringLiteral("gridTabs")))));
    JOURNEY_STEP(ui().waitFor([&] { return gridRows(ui()) == QList<int>{2, 2}; }, QStringLiteral("the other grid")));
    ui().screenshot(QStringLiteral("journey-first-grid"));

    JOURNEY_STEP(chooseWindowType(ui(), QStringLiteral("plot+grid"), QStringLiteral("dataLoggingView")));
    JOURNEY_STEP(openSetup(ui(), QStringLiteral("editLoggingButton"), QStringLiteral("loggingSetupPopup"), setup));
    JOURNEY_STEP(ui().click(QStringLiteral("addGroupButton"), setup));
    JOURNEY_STEP(closePopup(ui(), QStringLiteral("loggingSetupPopup")));

    const QQuickItem *logging = ui().item(QStringLiteral("dataLoggingView"));
    QCOMPARE(tabTexts(ui(), QStringLiteral("pageTabs")), QStringList{"New Page"});
    QVERIFY(ui().itemWithText(QStringLiteral("New Group"), logging));
    JOURNEY_STEP(ui().waitFor([&] { return ui().items(QStringLiteral("editPlotSettings"), logging).size() == 3; },
                              QStringLiteral("three time plots on the new page")));
    for (const QQuickItem *plot : ui().items(QStringLiteral("plotItem"), logging))
        QVERIFY(JourneyDriver::sceneRect(plot).height() >= 100);
    ui().screenshot(QStringLiteral("journey-first-page"));
}

// Save Grid to a new file and Import Grid from it give the same layout; an edit of the
// layout, Ctrl+Z and Ctrl+Y keep the setup and the grid in step; Import Grid of a file that
// is no layout says so and changes nothing.
void LayoutSetupJourney::exportImportUndoAndRedo()
{
    // A person's home holds a documents folder, where the file dialogs start.
    const QString documents = QDir::home().filePath(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(documents));
    const QString exported = QDir(documents).filePath(QStringLiteral("layout.datagrid"));
    QFile::remove(exported);
    startJourney();
    JOURNEY_STEP(ui().waitShown(QStringLiteral("dataGridView")));
    QQuickItem *setup = nullptr;
    JOURNEY_STEP(openSetup(ui(), QStringLiteral("editGridsButton"), QStringLiteral("gridSetupPopup"), setup));
    JOURNEY_STEP(ui().click(QStringLiteral("addGroupButton"), setup));
    JOURNEY_STEP(ui().waitShown(QStringLiteral("rowsChoice"), setup));
    JOURNEY_STEP(chooseInComboBox(ui(), QStringLiteral("rowsChoice"), QStringLiteral("3"), setup));
    JOURNEY_STEP(showsLayout(setup, QStringLiteral("3"), QStringLiteral("2"), {2, 2, 2}));

    // Save Grid, a new name typed, the dialog's Save button.
    JOURNEY_STEP(ui().click(QStringLiteral("saveGridButton"), setup));
    JOURNEY_STEP(ui().waitFor([&] { return ui().fileDialog() != nullptr; }, QStringLiteral("the save dialog")));
    const QQuickItem *dialog = ui().fileDialog();
    JOURNEY_STEP(ui().typeInto(QStringLiteral("fileNameTextField"), QStringLiteral("layout"), dialog));

    QQuickItem *save = ui().itemWithText(QStringLiteral("Save"), dialog);
    QVERIFY2(save && save->isEnabled(), "the dialog's Save button is there and ready");
    JOURNEY_STEP(ui().click(save));
    JOURNEY_STEP(ui().waitFor([&] { return ui().fileDialog() == nullptr; }, QStringLiteral("the save dialog closed")));
    QVERIFY2(QFileInfo(exported).size() > 0,
             qPrintable(exported + " is written; the folder holds "
                        + QDir(documents).entryList(QDir::Files).join(u',')));

    // Import Grid, the file chosen in the list, Open: a second grid of the same layout.
    JOURNEY_STEP(ui().click(QStringLiteral("importGridButton"), setup));
    JOURNEY_STEP(ui().waitFor([&] { return ui().fileDialog() != nullptr; }, QStringLiteral("the import dialog")));
    dialog = ui().fileDialog();
    const QString fileName = QFileInfo(exported).fileName();
    JOURNEY_STEP(ui().click([&] { return ui().itemWithText(fileName, dialog); }, QStringLiteral("the saved file")));
    JOURNEY_STEP(ui().click(ui().itemWithText(QStringLiteral("Open"), dialog)));
    JOURNEY_STEP(ui().waitFor([&] { return ui().fileDialog() == nullptr; },
                              QStringLiteral("the import dialog closed")));
    JOURNEY_STEP(ui().waitFor([&] { return listItems(ui(), QStringLiteral("gridList"), setup).size() == 2; },
                              QStringLiteral("two grids in the setup")));
    JOURNEY_STEP(ui().click(listItems(ui(), QStringLiteral("gridList"), setup).last()));
    JOURNEY_STEP(showsLayout(setup, QStringLiteral("3"), QStringLiteral("2"), {2, 2, 2}));
    JOURNEY_STEP(closePopup(ui(), QStringLiteral("gridSetupPopup")));
    QCOMPARE(tabTexts(ui(), QStringLiteral("gridTabs")), (QStringList{"New Grid", "New Grid"}));
    JOURNEY_STEP(ui().click(tabs(ui(), QStringLiteral("gridTabs")).last()));
    JOURNEY_STEP(ui().waitFor([&] { return gridRows(ui()) == QList<int>{2, 2, 2}; },
                              QStringLiteral("the imported grid in three rows of two")));
    ui().screenshot(QStringLiteral("journey-imported-grid"));

    // An edit of the first grid, taken back and done again from the grid's name field.
    JOURNEY_STEP(ui().click(tabs(ui(), QStringLiteral("gridTabs")).first()));
    JOURNEY_STEP(openSetup(ui(), QStringLiteral("editGridsButton"), QStringLiteral("gridSetupPopup"), setup));
    JOURNEY_STEP(ui().click(listItems(ui(), QStringLiteral("groupList"), setup).first()));
    JOURNEY_STEP(ui().waitShown(QStringLiteral("gridList"), setup));
    JOURNEY_STEP(ui().click(listItems(ui(), QStringLiteral("gridList"), setup).first()));
    JOURNEY_STEP(ui().waitShown(QStringLiteral("columnsChoice"), setup));
    JOURNEY_STEP(chooseInComboBox(ui(), QStringLiteral("columnsChoice"), QStringLiteral("1"), setup));
    JOURNEY_STEP(showsLayout(setup, QStringLiteral("3"), QStringLiteral("1"), {1, 1, 1}));
    JOURNEY_STEP(ui().click(QStringLiteral("gridNameField"), setup));
    ui().pressKey(Qt::Key_Z, Qt::ControlModifier);
    JOURNEY_STEP(showsLayout(setup, QStringLiteral("3"), QStringLiteral("2"), {2, 2, 2}));
    ui().pressKey(Qt::Key_Y, Qt::ControlModifier);
    JOURNEY_STEP(showsLayout(setup, QStringLiteral("3"), QStringLiteral("1"), {1, 1, 1}));
    ui().pressKey(Qt::Key_Z, Qt::ControlModifier);
    ui().pressKey(Qt::Key_Z, Qt::ControlModifier);
    JOURNEY_STEP(showsLayout(setup, QStringLiteral("2"), QStringLiteral("2"), {2, 2}));
    ui().screenshot(QStringLiteral("journey-layout-undo"));

    const QString notes = QDir(documents).filePath(QStringLiteral("notes.datagrid"));
    {
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Grid for the wet race: speed, rpm, gear.\n");
    }
    JOURNEY_STEP(ui().click(QStringLiteral("importGridButton"), setup));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().chooseFile(notes));
    const QString told = QStringLiteral("Could not load %1: the file is damaged or is not a layout file").arg(notes);
    const auto toast = [&] { return shownToast(ui(), ToastManager::Error, told); };
    // Taken from the toasts as they came: the toast lives six seconds, which a loaded
    // machine may spend before its fade-in ends, so it is waited for at rest only for
    // the picture.
    const bool toldSeen = ui().waitFor([&] { return toastsSeen().take(ToastManager::Error, told); },
                                       QStringLiteral("the error toast: ") + told);
    if (toldSeen && waitAtRest(ui(), toast, QStringLiteral("the error toast")))
        ui().screenshot(QStringLiteral("journey-layout-import-refused"));
    JOURNEY_STEP(toldSeen);
    QCOMPARE(listItems(ui(), QStringLiteral("gridList"), setup).size(), 2);
    JOURNEY_STEP(showsLayout(setup, QStringLiteral("2"), QStringLiteral("2"), {2, 2}));
}

QTEST_MAIN(LayoutSetupJourney)
#include "tst_journey_layoutsetup.moc"
