/*
 * Drives a surface plot item in a real window with synthesized mouse and wheel events, and checks
 * its signals, its properties and the table in its shared data. Each test starts from the fresh
 * window, plot and flat 3 x 3 model that init() builds, and several then swap in a model of their
 * own. sharedCell() shows what the plot took from the model and GridModel counts the reads, so
 * together they tell when the plot reads and what it kept. startValueDrag() returns with the left
 * button still pressed, and its callers carry on from there.
 */
#include "gridmodel.h"

#include "presenter/toast/toastmanager.h"
#include "view/surfaceplot/surfaceplotrenderer.h"
#include "view/surfaceplot/surfacerenderstate.h"
#include "view/surfaceplot/tablesurfaceplot.h"
#include "waitceiling.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QWheelEvent>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// On the 400 x 400 plot seen from above, the grid points of a flat 3 x 3 table.
constexpr int nearEdge = 103;
// The grid points lie evenly about the centre: 200 - 97 = 103 and 200 + 97 = 297.
constexpr int middle = 200;
constexpr int farEdge = 297;
// Far from every grid point.
constexpr QPoint offTheTable(40, 40);

// A 3 x 3 table whose centre cell, which lies at the plot's centre at any height from
// above, is the highest: cells 0 .. 600.
GridModel *rangeTable()
{
    // The inner lists are columns. With 0 as the lowest and 600 as the highest cell the range is
    // 600, so in a value drag the first pixel is worth exactly 1.
    return GridModel::fromColumns({{0, 300, 300}, {300, 600, 300}, {300, 300, 300}});
}

} // namespace

// The table surface plot item: its properties, how it follows its model, and what the
// pointer does. Seen from above (elevation 90) on a 400 x 400 window.
class TestTableSurfacePlot : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void properties_data();
    void properties();
    void qmlSetsThePlotsOwnRotation();
    void readsTheModelAtOnceAndCoalescesItsChanges();
    void destroyedModelLeavesNoTable();
    void aTableCutToTheShownSizeIsToldOnce_data();
    void aTableCutToTheShownSizeIsToldOnce();
    void leftDragTurnsAndTilts_data();
    void leftDragTurnsAndTilts();
    void turningWrapsAroundAFullTurn();
    void clicks();
    void clickOnATableOfOneRowReportsRow0();
    void wheelAndRightDragZoom();
    void holdThenDragChangesTheValue();
    void holdIsCancelledByMovingOrMissing_data();
    void holdIsCancelledByMovingOrMissing();
    void modelChangesWaitForTheValueDragToEnd();
    void valueDragAlwaysEnds_data();
    void valueDragAlwaysEnds();
    void shaderPackages_data();
    void shaderPackages();

private:
    // Presses near the centre cell and waits until the hold turns into a value drag. The caller
    // has to release the button.
    void startValueDrag();
    // The cell as the plot last stored it, which can differ from the model's during a value drag.
    float sharedCell(int column, int row) const;

    std::unique_ptr<QQuickWindow> m_window;
    TableSurfacePlot *m_plot = nullptr;
    std::unique_ptr<GridModel> m_model;
};

// Runs before each test and each data row. Mouse events are sent to the window, so it has to be
// exposed before a test begins.
void TestTableSurfacePlot::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(400, 400);
    m_plot = new TableSurfacePlot(m_window->contentItem());
    m_plot->setSize(QSizeF(400, 400));
    // The pixel constants above hold only for this view. It also means the elevation rows start
    // from 90, not from the plot's own default.
    m_plot->setElevation(90);
    m_model.reset(GridModel::fromColumns({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
    m_plot->setModel(m_model.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), vardix::testwait::ceilingMs));
}

void TestTableSurfacePlot::cleanup()
{
    // The window goes first and takes the plot with it, so the plot is gone before its model is
    // deleted.
    m_window.reset();
    m_model.reset();
}

float TestTableSurfacePlot::sharedCell(int column, int row) const
{
    // The lock is held until the value has been copied out for the return. at() asserts on an
    // index outside the table, so the cell must exist.
    const QMutexLocker lock(&m_plot->sharedData()->mutex);
    return m_plot->sharedData()->state.grid.zValues.at(column).at(row);
}

// Each value is set twice: the second time is no change and emits nothing.
void TestTableSurfacePlot::properties_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    // Counts the signals of both calls together: 1 when the first call changed the value, 0 when
    // the result equals what was there before.
    QTest::addColumn<int>("changeSignals");

    // Clamped to 90, which init() has already set, so there is no change to report.
    QTest::newRow("elevation above 90") << QByteArray("elevation") << QVariant(120.0) << QVariant(0.0 + 90) << 0;
    QTest::newRow("elevation below 0") << QByteArray("elevation") << QVariant(-10.0) << QVariant(0.0) << 1;
    // NaN fails every ordered comparison and would slip through a plain range check. It is refused
    // and the old value stays, whereas minus infinity is clamped to 0 like any low number.
    QTest::newRow("elevation NaN refused") << QByteArray("elevation") << QVariant(NaN) << QVariant(90.0) << 0;
    QTest::newRow("elevation minus infinity") << QByteArray("elevation") << QVariant(-Inf) << QVariant(0.0) << 1;
    QTest::newRow("zoom above 3") << QByteArray("zoom") << QVariant(10.0) << QVariant(3.0) << 1;
    QTest::newRow("zoom below 0.5") << QByteArray("zoom") << QVariant(0.1) << QVariant(0.5) << 1;
    QTest::newRow("zoom NaN refused") << QByteArray("zoom") << QVariant(NaN) << QVariant(1.0) << 0;
    QTest::newRow("rotation not clamped") << QByteArray("rotation") << QVariant(720.0) << QVariant(720.0) << 1;
    QTest::newRow("rotation infinite refused") << QByteArray("rotation") << QVariant(Inf) << QVariant(0.0) << 0;
    QTest::newRow("rotation NaN refused") << QByteArray("rotation") << QVariant(NaN) << QVariant(0.0) << 0;
    // 1e-13 counts as equal to the 0 already set, so the stored value stays exactly 0.
    QTest::newRow("rotation within the tolerance") << QByteArray("rotation") << QVariant(1e-13) << QVariant(0.0) << 0;
    // The active point starts out as NaN. NaN differs from itself, so a plain comparison would
    // report a change on each set.
    QTest::newRow("activeX NaN to NaN") << QByteArray("activeX") << QVariant(NaN) << QVariant(NaN) << 0;
    QTest::newRow("activeX NaN to 0") << QByteArray("activeX") << QVariant(0.0) << QVariant(0.0) << 1;
    QTest::newRow("activeY infinite") << QByteArray("activeY") << QVariant(Inf) << QVariant(Inf) << 1;
    QTest::newRow("selX1 unchanged") << QByteArray("selX1") << QVariant(-1) << QVariant(-1) << 0;
    QTest::newRow("selY2") << QByteArray("selY2") << QVariant(4) << QVariant(4) << 1;
    QTest::newRow("captionX") << QByteArray("captionX") << QVariant("RPM") << QVariant("RPM") << 1;
    QTest::newRow("captionY unchanged") << QByteArray("captionY") << QVariant("") << QVariant("") << 0;
}

void TestTableSurfacePlot::properties()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QFETCH(int, changeSignals);
    // The property and its notify signal are looked up by name, so one body serves all rows.
    const QMetaProperty meta = m_plot->metaObject()->property(m_plot->metaObject()->indexOfProperty(property));
    QSignalSpy changes(m_plot, meta.notifySignal());

    // setProperty() returns false for a name the class does not declare, so a misspelt row fails
    // here.
    QVERIFY(m_plot->setProperty(property, value));
    QVERIFY(m_plot->setProperty(property, value));

    const QVariant actual = m_plot->property(property);
    // Two variants holding NaN do not compare equal, so this case needs isnan().
    if (expected.typeId() == QMetaType::Double && std::isnan(expected.toDouble()))
        QVERIFY(std::isnan(actual.toDouble()));
    else
        QCOMPARE(actual, expected);
    QCOMPARE(changes.size(), changeSignals);
    // The change signals carry no arguments.
    QCOMPARE(changes.isEmpty() ? 0 : changes.first().size(), 0);
}

// The plot's rotation is its own: the item's transform stays as it is.
void TestTableSurfacePlot::qmlSetsThePlotsOwnRotation()
{
    // The plot declares a rotation of its own over the one of QQuickItem. QML has to resolve the
    // name to the plot's, or the whole item would be turned on the screen.
    qmlRegisterType<TableSurfacePlot>("SurfacePlotTest", 1, 0, "TableSurfacePlot");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import SurfacePlotTest\nTableSurfacePlot { rotation: 45; elevation: 120; zoom: 2 }", QUrl());
    // The caller owns what create() returns. Being declared after the engine, the object is
    // destroyed before it.
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *plot = qobject_cast<TableSurfacePlot *>(object.get());

    QCOMPARE(plot->rotation(), 45.0);
    // The cast reaches the base class getter, which the plot's own rotation() hides.
    QCOMPARE(static_cast<QQuickItem *>(plot)->rotation(), 0.0);
    // 120 from QML is clamped to 90, just as it is through the setter.
    QCOMPARE(plot->elevation(), 90.0);
    QCOMPARE(plot->zoom(), 2.0);
}

void TestTableSurfacePlot::readsTheModelAtOnceAndCoalescesItsChanges()
{
    QSignalSpy modelChanges(m_plot, &TableSurfacePlot::modelChanged);
    const std::unique_ptr<GridModel> model(rangeTable());

    // Setting a model reads it within the call, without waiting for the timer. Setting the same
    // one again neither emits nor reads.
    m_plot->setModel(model.get());
    m_plot->setModel(model.get());

    QCOMPARE(modelChanges.size(), 1);
    QCOMPARE(model->tableReads(), 1);
    QCOMPARE(sharedCell(1, 1), 600.0f);

    // A burst of changes: one read, 16 ms after the last.
    for (int change = 0; change < 10; ++change)
        model->setCells([change](int, int) { return QVariant(change); });
    // Still 1 straight after the burst: the changes only start the delay, and no event loop has
    // run since.
    QCOMPARE(model->tableReads(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(model->tableReads(), 2, vardix::testwait::ceilingMs);
    // Several times the 16 ms delay, so a second read left over from the burst would show up in
    // the count.
    QTest::qWait(60);
    QCOMPARE(model->tableReads(), 2);
    // The single read took the state after the last change, where each cell is 9.
    QCOMPARE(sharedCell(2, 2), 9.0f);

    // Without a model nothing is shown nor picked.
    m_plot->setModel(nullptr);
    QCOMPARE(modelChanges.size(), 2);
    // A value no pick could return. It shows that a failed pick leaves the caller's variable
    // untouched.
    int col = -7;
    int row = -7;
    QVERIFY(!m_plot->pickCell(middle, middle, col, row, 28));
    QCOMPARE(col, -7);
    QVERIFY(!m_plot->sharedData()->state.grid.valid);
    // The old model is alive but detached, so its changes must not cause another read.
    model->setCells([](int, int) { return QVariant(1); });
    QTest::qWait(60);
    QCOMPARE(model->tableReads(), 2);
}

// Left alone, the plot would go on showing and picking in a table that is gone.
void TestTableSurfacePlot::destroyedModelLeavesNoTable()
{
    QSignalSpy modelChanges(m_plot, &TableSurfacePlot::modelChanged);

    // The model is deleted while still set. The plot has to notice by itself, emit modelChanged
    // once and return to having no model.
    m_model.reset();

    QCOMPARE(modelChanges.size(), 1);
    QCOMPARE(m_plot->model(), nullptr);
    int col = 0;
    int row = 0;
    QVERIFY(!m_plot->pickCell(middle, middle, col, row, 28));
    // Nothing is compared afterwards: the click only has to pass without reaching into the deleted
    // model.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(middle, middle));
}

void TestTableSurfacePlot::aTableCutToTheShownSizeIsToldOnce_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // Whether the cut is reported. The limit is 256 on each axis separately, so one axis beyond it
    // is enough.
    QTest::addColumn<bool>("told");
    QTest::newRow("one column too many") << 257 << 3 << true;
    QTest::newRow("one row too many") << 3 << 257 << true;
    QTest::newRow("both too many") << 1000 << 300 << true;
    QTest::newRow("the largest shown whole") << 256 << 256 << false;
}

// The log names the table and what was left out; edits of the same table, each read
// again, tell nothing more.
void TestTableSurfacePlot::aTableCutToTheShownSizeIsToldOnce()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, told);
    GridModel model(columns, rows, GridModel::sectionNumber, GridModel::sectionNumber,
                    [](int, int) { return QVariant(1.0); });
    model.setProperty("path", QStringLiteral("tables[2]"));
    QSignalSpy toasts(&ToastManager::instance(), &ToastManager::toastRequested);
    if (told) {
        // The test fails if this warning does not come. For 1000 x 300 it has to name 1000 - 256 =
        // 744 columns and 300 - 256 = 44 rows as left out.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(R"(tables\[2\].* %1 x %2 .*%3 columns and %4 rows left out)")
                                                    .arg(columns)
                                                    .arg(rows)
                                                    .arg(columns - std::min(columns, 256))
                                                    .arg(rows - std::min(rows, 256))));
    }

    m_plot->setModel(&model);
    model.setCells([](int, int) { return QVariant(2.0); });
    // Waits for the second read, as a repeated message could only appear once the edited table has
    // been read again.
    QTRY_COMPARE_WITH_TIMEOUT(model.tableReads(), 2, vardix::testwait::ceilingMs);

    QCOMPARE(toasts.size(), told ? 1 : 0);
    if (told) {
        // The toast carries its text as the first argument and its kind as the second.
        QCOMPARE(toasts.first().at(1).toInt(), int(ToastManager::Warning));
        QVERIFY(toasts.first().at(0).toString().contains(QStringLiteral("tables[2]")));
    }
    // The model is a local variable and the plot outlives it until cleanup(), so it is detached
    // here.
    m_plot->setModel(nullptr);
}

// From the centre cell; the release comes at once, before a hold could start.
void TestTableSurfacePlot::leftDragTurnsAndTilts_data()
{
    // A pixel turns or tilts by 0.35 degrees. 3 px right gives -3 x 0.35 = -1.05, and 10 px down
    // gives 90 - 3.5 = 86.5. 500 px down would give 90 - 175 = -85, which is clamped to 0.
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("elevation");
    QTest::addColumn<bool>("clicked");

    QTest::newRow("3 px right: turned, still a click") << QPoint(203, 200) << -1.05 << 90.0 << true;
    QTest::newRow("5 px right: turned, no click") << QPoint(205, 200) << -1.75 << 90.0 << false;
    QTest::newRow("10 px left") << QPoint(190, 200) << 3.5 << 90.0 << false;
    QTest::newRow("10 px down: lower") << QPoint(200, 210) << 0.0 << 86.5 << false;
    QTest::newRow("far down, beyond the window: edge-on") << QPoint(200, 700) << 0.0 << 0.0 << false;
    QTest::newRow("up: from above at most") << QPoint(200, 150) << 0.0 << 90.0 << false;
}

void TestTableSurfacePlot::leftDragTurnsAndTilts()
{
    QFETCH(QPoint, to);
    QFETCH(double, rotation);
    QFETCH(double, elevation);
    QFETCH(bool, clicked);
    QSignalSpy clicks(m_plot, &TableSurfacePlot::cellClicked);
    QSignalSpy rotations(m_plot, &TableSurfacePlot::rotationChanged);
    QSignalSpy elevations(m_plot, &TableSurfacePlot::elevationChanged);

    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, QPoint(middle, middle));
    QTest::mouseMove(m_window.get(), to);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, to);

    QVERIFY(std::abs(m_plot->rotation() - rotation) < 1e-9);
    QVERIFY(std::abs(m_plot->elevation() - elevation) < 1e-9);
    // A drag step emits both signals whether or not the value changed: the downward rows leave the
    // rotation at 0 and still get one rotationChanged. Press and release add none.
    QCOMPARE(rotations.size(), 1);
    QCOMPARE(elevations.size(), 1);
    QCOMPARE(clicks.size(), clicked ? 1 : 0);
    if (clicked)
        QCOMPARE(clicks.first(), (QVariantList{1, 1}));
}

// Also shows that a drag adds its steps to the current rotation and does not count from the press:
// setRotation() between two moves takes effect.
void TestTableSurfacePlot::turningWrapsAroundAFullTurn()
{
    m_plot->setRotation(359.9);
    // With no grid point near, no value drag can start, however long the button stays down.
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, offTheTable);
    QTest::mouseMove(m_window.get(), offTheTable - QPoint(1, 0));
    // One pixel left adds 0.35: 359.9 + 0.35 = 360.25, which wraps to 0.25.
    QVERIFY(std::abs(m_plot->rotation() - 0.25) < 1e-9);

    m_plot->setRotation(-359.9);
    QTest::mouseMove(m_window.get(), offTheTable);
    // Wrapping keeps the sign: -359.9 - 0.35 = -360.25 becomes -0.25, not 359.75.
    QVERIFY(std::abs(m_plot->rotation() + 0.25) < 1e-9);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, offTheTable);
}

// A Shift-click spans a rectangle from the last plain click; before any, it is a
// plain click itself. Clicks reach 18 pixels from a grid point.
void TestTableSurfacePlot::clicks()
{
    QSignalSpy clicks(m_plot, &TableSurfacePlot::cellClicked);
    QSignalSpy ranges(m_plot, &TableSurfacePlot::cellRangeClicked);

    // Upper right on the screen is column 2, row 0: columns run to the right and rows downwards.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(farEdge, nearEdge));
    QCOMPARE(clicks.takeFirst(), (QVariantList{2, 0}));
    // 10 px off in both directions is about 14.1 px away, within the reach of 18. This plain click
    // sets the anchor for the ranges below.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(middle + 10, middle - 10));
    QCOMPARE(clicks.takeFirst(), (QVariantList{1, 1}));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(nearEdge, farEdge));
    // The corners come sorted, lower column and row first: the anchor (1, 1) and the clicked (0,
    // 2) give 0, 1, 1, 2.
    QCOMPARE(ranges.takeFirst(), (QVariantList{0, 1, 1, 2}));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(farEdge, farEdge));
    // Still spanned from (1, 1). Had the previous Shift-click moved the anchor to (0, 2), this
    // would be 0, 2, 2, 2.
    QCOMPARE(ranges.takeFirst(), (QVariantList{1, 1, 2, 2}));
    // 20 px is beyond the reach of a click, though a hold would still find the grid point from
    // here.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(middle + 20, middle));
    QTest::mouseClick(m_window.get(), Qt::RightButton, {}, QPoint(middle, middle));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, offTheTable);
    QVERIFY(clicks.isEmpty());
    QVERIFY(ranges.isEmpty());
}

void TestTableSurfacePlot::clickOnATableOfOneRowReportsRow0()
{
    // Three columns of one row each. The model is deleted at the end of the test while still set,
    // which the plot has to survive.
    const std::unique_ptr<GridModel> model(GridModel::fromColumns({{0}, {0}, {0}}));
    m_plot->setModel(model.get());
    QSignalSpy clicks(m_plot, &TableSurfacePlot::cellClicked);

    // This is where the last row of a 3 x 3 table lies, yet the row reported has to be one the
    // model has.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(farEdge, farEdge));

    QCOMPARE(clicks.takeFirst(), (QVariantList{2, 0}));
}

// A notch is 0.1; every step is reported, also when the bound kept the zoom.
void TestTableSurfacePlot::wheelAndRightDragZoom()
{
    QSignalSpy zooms(m_plot, &TableSurfacePlot::zoomChanged);
    const auto wheel = [this](int angle) {
        // An angle of 120 is one notch. The pixel delta is left empty, as with an ordinary mouse
        // wheel.
        QWheelEvent event(QPointF(middle, middle), QPointF(middle, middle), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_window.get(), &event);
    };
    m_plot->setZoom(2.95);
    // Drops the signal of setZoom() above, so that only wheel steps are counted.
    zooms.clear();

    wheel(120);
    QCOMPARE(m_plot->zoom(), 3.0);
    QCOMPARE(zooms.size(), 1);
    wheel(120);
    QCOMPARE(m_plot->zoom(), 3.0);
    // The zoom stayed at 3 and the signal came all the same, unlike setZoom(), which is silent
    // when nothing changes.
    QCOMPARE(zooms.size(), 2);
    wheel(-60);
    // Half a notch is half a step: 3 - 0.05 = 2.95.
    QVERIFY(std::abs(m_plot->zoom() - 2.95) < 1e-9);

    QTest::mousePress(m_window.get(), Qt::RightButton, {}, QPoint(middle, middle));
    QTest::mouseMove(m_window.get(), QPoint(middle, middle + 100));
    // A pixel is worth 0.004: 100 px down takes 0.4 off 2.95. The next 600 px would give 2.55 -
    // 2.4 = 0.15, which is clamped to 0.5.
    QVERIFY(std::abs(m_plot->zoom() - 2.55) < 1e-9);
    QTest::mouseMove(m_window.get(), QPoint(middle, 900));
    QCOMPARE(m_plot->zoom(), 0.5);
    QTest::mouseRelease(m_window.get(), Qt::RightButton, {}, QPoint(middle, 900));
    QCOMPARE(m_plot->rotation(), 0.0);
}

void TestTableSurfacePlot::startValueDrag()
{
    QSignalSpy started(m_plot, &TableSurfacePlot::cellValueDragStarted);
    // 5 px beside the grid point, so the later moves are measured from the pointer and not from
    // the point.
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, QPoint(middle + 5, middle));
    QVERIFY(started.wait(vardix::testwait::ceilingMs));
    QCOMPARE(started.first(), (QVariantList{1, 1}));
}

// One pixel up raises the value by 1/600 of the table's range, as the range stands
// after the previous step. The release reads the model again: the plot keeps only
// what the QML user wrote.
void TestTableSurfacePlot::holdThenDragChangesTheValue()
{
    m_model.reset(rangeTable());
    m_plot->setModel(m_model.get());
    QSignalSpy dragged(m_plot, &TableSurfacePlot::cellValueDragged);
    QSignalSpy finished(m_plot, &TableSurfacePlot::cellValueDragFinished);
    QSignalSpy rotations(m_plot, &TableSurfacePlot::rotationChanged);

    startValueDrag();
    QCOMPARE(m_plot->cursor().shape(), Qt::SplitVCursor);
    // 10 px up at a range of 600 adds 10 x 600 / 600 = 10. The centre cell is the highest, so the
    // range grows to 610.
    QTest::mouseMove(m_window.get(), QPoint(middle + 5, middle - 10));
    // 6 px further up adds 6 x 610 / 600 = 6.1, and the cell and the range become 616.1.
    QTest::mouseMove(m_window.get(), QPoint(middle + 5, middle - 16));
    // 12 px down takes off 12 x 616.1 / 600 = 12.322, leaving 603.778. The signal carries the
    // step, not the new value.
    QTest::mouseMove(m_window.get(), QPoint(middle + 5, middle - 4));

    QCOMPARE(dragged.size(), 3);
    QCOMPARE(dragged.at(0).mid(0, 2), (QVariantList{1, 1}));
    QVERIFY(std::abs(dragged.at(0).at(2).toDouble() - 10) < 1e-9);
    QVERIFY(std::abs(dragged.at(1).at(2).toDouble() - 6.1) < 1e-9);
    QVERIFY(std::abs(dragged.at(2).at(2).toDouble() + 12.322) < 1e-4);
    QVERIFY(std::abs(sharedCell(1, 1) - 603.778f) < 1e-3f);
    // Once the hold has started, the same movement no longer turns the plot.
    QCOMPARE(rotations.size(), 0);

    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(middle + 5, middle - 4));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first(), (QVariantList{1, 1}));
    QCOMPARE(m_plot->cursor().shape(), Qt::ArrowCursor);
    // Nobody wrote the steps into the model here, so reading it again brings back 600.
    QCOMPARE(sharedCell(1, 1), 600.0f);
}

// A hold needs a grid point within 28 pixels and the pointer within 6 of the press.
void TestTableSurfacePlot::holdIsCancelledByMovingOrMissing_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<bool>("starts");

    // The distance is sqrt(20² + 19²) = 27.6 px, just inside 28. The last row, with 20 and 20, is
    // 28.3 px away and just outside.
    QTest::newRow("held still") << QPoint(middle + 20, middle + 19) << QPoint(middle + 20, middle + 19) << true;
    QTest::newRow("moved 6 px") << QPoint(middle, middle) << QPoint(middle + 6, middle) << true;
    QTest::newRow("moved 7 px") << QPoint(middle, middle) << QPoint(middle + 7, middle) << false;
    QTest::newRow("too far from a grid point") << QPoint(middle + 20, middle + 20) << QPoint(middle + 20, middle + 20)
                                               << false;
}

void TestTableSurfacePlot::holdIsCancelledByMovingOrMissing()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, moveTo);
    QFETCH(bool, starts);
    QSignalSpy started(m_plot, &TableSurfacePlot::cellValueDragStarted);

    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, press);
    QTest::mouseMove(m_window.get(), moveTo);
    if (starts)
        QVERIFY(started.wait(vardix::testwait::ceilingMs));
    else
        QTest::qWait(400); // longer than the hold takes, were it to start

    QCOMPARE(started.size(), starts ? 1 : 0);
    // The cursor changes only when the drag has really started, so a cancelled hold leaves the
    // arrow.
    QCOMPARE(m_plot->cursor().shape(), starts ? Qt::SplitVCursor : Qt::ArrowCursor);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, moveTo);
}

// The QML user writes every step into the model; the plot reads it once, at the end.
void TestTableSurfacePlot::modelChangesWaitForTheValueDragToEnd()
{
    startValueDrag();
    const int reads = m_model->tableReads();

    m_model->setCells([](int, int) { return QVariant(42); });
    // Long enough for the 16 ms delay to run out, so the read is held back by the drag and not
    // merely late.
    QTest::qWait(60);
    QCOMPARE(m_model->tableReads(), reads);

    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(middle + 5, middle));
    // The release reads within the event itself, before it returns.
    QCOMPARE(m_model->tableReads(), reads + 1);
    QCOMPARE(sharedCell(0, 0), 42.0f);
    // The changes made during the drag must not lead to a second, delayed read after the one at
    // the release.
    QTest::qWait(60);
    QCOMPARE(m_model->tableReads(), reads + 1);
}

// Whatever interrupts a value drag, its end is reported (closing the QML user's undo
// step) and the cursor comes back.
void TestTableSurfacePlot::valueDragAlwaysEnds_data()
{
    QTest::addColumn<int>("interruption");
    QTest::newRow("another button pressed") << 0;
    QTest::newRow("grab lost") << 1;
}

void TestTableSurfacePlot::valueDragAlwaysEnds()
{
    QFETCH(int, interruption);
    QSignalSpy finished(m_plot, &TableSurfacePlot::cellValueDragFinished);
    QSignalSpy dragged(m_plot, &TableSurfacePlot::cellValueDragged);
    // The left button stays down through the interruption, so the moves below come from a drag
    // that has already ended.
    startValueDrag();

    if (interruption == 0)
        QTest::mousePress(m_window.get(), Qt::RightButton, {}, QPoint(middle + 5, middle));
    else
        m_plot->ungrabMouse();

    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first(), (QVariantList{1, 1}));
    QCOMPARE(m_plot->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(m_window.get(), QPoint(middle + 5, middle - 20));
    QCOMPARE(dragged.size(), 0);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(middle + 5, middle - 20));
    // The late release must not report the end a second time.
    QCOMPARE(finished.size(), 1);
}

void TestTableSurfacePlot::shaderPackages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valid");
    QTest::newRow("vertex stage") << ":/shaders/surfaceplot.vert.qsb" << true;
    QTest::newRow("fragment stage") << ":/shaders/surfaceplot.frag.qsb" << true;
    QTest::newRow("missing") << ":/shaders/missing.qsb" << false;
    // The file's path lacks the .qsb ending. It has to give the same message and result as a
    // missing one.
    QTest::newRow("not a package") << ":/shaders/surfaceplot.vert" << false;
}

// A shader that cannot be had is reported and comes back invalid.
void TestTableSurfacePlot::shaderPackages()
{
    QFETCH(QString, path);
    QFETCH(bool, valid);
    // Expects the exact message as well as hiding it: the test fails if the error is not logged.
    if (!valid)
        QTest::ignoreMessage(QtCriticalMsg, qPrintable("TableSurfacePlot: failed to load shader " + path));

    const QShader shader = vardix::surface::loadShader(path);

    QCOMPARE(shader.isValid(), valid);
    // A valid package must also contain desktop GLSL 1.20, or a context limited to that version
    // could not use it.
    if (valid)
        QVERIFY(shader.availableShaders().contains({QShader::GlslShader, QShaderVersion(120)}));
}

QTEST_MAIN(TestTableSurfacePlot)

#include "tst_tablesurfaceplot.moc"
