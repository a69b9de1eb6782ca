/*
 * Sends key, wheel and mouse events to a GPU plot in a shown window and compares the presenter
 * behind it with a second one that received the expected calls directly. Each row logs the same
 * data into both, attaches one to the plot, performs the gesture and then compares signal counts,
 * window, cursor and pause state. An item beneath the plot records the keys and wheel turns that
 * the plot lets through. Window and items are made anew for each row, while the catalogue is
 * loaded once.
 */
#include "livebatches.h"
#include "loadedcatalogue.h"
#include "loggedplotdata.h"
#include "view/plots/gputimeplot.h"
#include "view/plots/gpuxyplot.h"
#include "waitceiling.h"

#include <QtGui/QWheelEvent>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace vardix::plottest;

namespace {

// What the plot is expected to ask of its presenter.
struct Call
{
    enum Kind { Zoom, Pan, PanCursor, Cursor };
    Kind kind;
    // A signed amount for the zoom and pan calls, a time in ms for the cursor.
    double argument;
};
using Calls = QList<Call>;

void apply(const Call &call, DataLoggerPresenter &presenter)
{
    switch (call.kind) {
    case Call::Zoom:
        presenter.zoom(call.argument);
        break;
    case Call::Pan:
        presenter.pan(call.argument);
        break;
    case Call::PanCursor:
        presenter.panCursor(call.argument);
        break;
    case Call::Cursor:
        presenter.setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, call.argument);
        break;
    }
}

// What the user does: a key with modifiers, a wheel turn, or a left or right
// button pressed at the first x, moved through the others and released at the last.
struct Gesture
{
    enum Kind { Key, Wheel, Mouse };
    Kind kind;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QPoint angleDelta;
    Qt::MouseButton button = Qt::NoButton;
    // Positions in window pixels. A mouse gesture needs at least one, since the press takes the
    // first and the release the last.
    QList<int> xs;

    static Gesture keyPress(int key, Qt::KeyboardModifiers modifiers = {}) { return {Key, key, modifiers, {}, {}, {}}; }
    static Gesture wheel(QPoint angleDelta) { return {Wheel, 0, {}, angleDelta, {}, {}}; }
    static Gesture mouse(Qt::MouseButton button, QList<int> xs) { return {Mouse, 0, {}, {}, button, std::move(xs)}; }
};

enum class PlotKind { Time, Xy };

// Counts the keys and wheel turns that reach it: those its plot passed on.
class Catcher : public QQuickItem
{
public:
    using QQuickItem::QQuickItem;

    QList<int> keys; // pressed, modifiers among them
    int wheels = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
    void wheelEvent(QWheelEvent *) override { ++wheels; }
};

// The presenter's signals that the input may cause.
struct PresenterSpies
{
    explicit PresenterSpies(DataLoggerPresenter &presenter)
        : windowStart(&presenter, &DataLoggerPresenter::windowStartTimeMsChanged)
        , windowEnd(&presenter, &DataLoggerPresenter::windowEndTimeMsChanged)
        , cursor(&presenter, &PlotDataSource::cursorTimeMsChanged)
        , paused(&presenter, &DataLoggerPresenter::pausedChanged)
        , updated(&presenter, &PlotDataSource::updated)
    {
    }

    // Signal counts in a fixed order, so that two presenters compare as lists. They catch what the
    // final state cannot, such as a call made twice that ends where one would.
    QList<int> counts() const
    {
        return {int(windowStart.count()), int(windowEnd.count()), int(cursor.count()), int(paused.count()),
                int(updated.count())};
    }

    QSignalSpy windowStart;
    QSignalSpy windowEnd;
    QSignalSpy cursor;
    QSignalSpy paused;
    QSignalSpy updated;
};

constexpr int plotWidth = 200;

} // namespace

// Qt Test keeps the columns of its test data as metatypes, so the types used there have to be
// declared as such.
Q_DECLARE_METATYPE(Calls)
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(PlotKind)

// Keys, wheel and mouse on the GPU plots against the real presenter: each input
// has the effect of the presenter call it stands for (made on a twin presenter
// in the same state), or none, and keys and wheel turns always go on to the
// items beneath.
class TestGpuPlotInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void inputActsThroughThePresenter_data();
    void inputActsThroughThePresenter();
    void pressOnAPlotWithoutWidthDoesNothing();
    void presenterThatIsGoneIsNoPresenter();

private:
    // A paused presenter shows 1000 .. 2000 with the cursor at 1500; a live one
    // follows the same second.
    static void prepare(LoggedPlotData &data, bool paused);
    void perform(const Gesture &gesture);

    std::unique_ptr<LoadedCatalogue> m_catalogue;
    std::unique_ptr<QQuickWindow> m_window;
    Catcher *m_catcher = nullptr;
    QQuickItem *m_elsewhere = nullptr;
    GpuPlotItem *m_plot = nullptr;
};

void TestGpuPlotInput::initTestCase()
{
    m_catalogue = std::make_unique<LoadedCatalogue>();
}

void TestGpuPlotInput::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(plotWidth + 100, 200);
    // The plots are made children of this item, because Qt Quick offers a key that the focused
    // item leaves unaccepted to its parent next.
    m_catcher = new Catcher(m_window->contentItem());
    m_catcher->setSize(QSizeF(plotWidth + 100, 200));
    // Lies to the right of the plot, from x = 200, and holds the focus before a mouse gesture, so
    // that a plot taking it is noticed.
    m_elsewhere = new QQuickItem(m_catcher);
    m_elsewhere->setPosition(QPointF(plotWidth, 0));
    m_elsewhere->setSize(QSizeF(100, 100));
    m_elsewhere->setFlag(QQuickItem::ItemIsFocusScope);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), vardix::testwait::ceilingMs));
}

void TestGpuPlotInput::cleanup()
{
    // Deletes the catcher and with it the plot, its child; the pointer is cleared so that it does
    // not dangle. The row's presenters are already gone by then, being local to the test function,
    // so a plot has to outlive its presenter.
    m_window.reset();
    m_plot = nullptr;
}

void TestGpuPlotInput::prepare(LoggedPlotData &data, bool paused)
{
    // With a window of 1000 ms and the last batch logged at 2000, the visible range becomes 1000
    // to 2000.
    data.presenter.set_defaultRealTimeWindowMs(1000);
    for (qulonglong timeMs = 0; timeMs <= 2000; timeMs += 100)
        data.log(timeMs, liveValues({{channelA, double(timeMs)}}));
    if (paused) {
        data.presenter.set_paused(true);
        data.presenter.setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1500);
    }
}

void TestGpuPlotInput::perform(const Gesture &gesture)
{
    switch (gesture.kind) {
    case Gesture::Key:
        QTest::keyClick(m_window.get(), Qt::Key(gesture.key), gesture.modifiers);
        break;
    case Gesture::Wheel: {
        const QPointF at(plotWidth / 2.0, 50);
        // The pixel delta is left empty, so the plot has only the angle to go by. The position is
        // the middle of the plot.
        QWheelEvent wheel(at, m_window->mapToGlobal(at), QPoint(), gesture.angleDelta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_window.get(), &wheel);
        break;
    }
    case Gesture::Mouse:
        QTest::mousePress(m_window.get(), gesture.button, {}, QPoint(gesture.xs.first(), 50));
        // Starts at 1 since the press has used the first position; with a single position there is
        // no move, and press and release meet on the same pixel.
        for (qsizetype i = 1; i < gesture.xs.size(); ++i)
            QTest::mouseMove(m_window.get(), QPoint(gesture.xs.at(i), 50));
        QTest::mouseRelease(m_window.get(), gesture.button, {}, QPoint(gesture.xs.last(), 50));
        break;
    }
}

void TestGpuPlotInput::inputActsThroughThePresenter_data()
{
    QTest::addColumn<PlotKind>("plotKind");
    QTest::addColumn<bool>("withPresenter");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<Calls>("calls");
    QTest::addColumn<bool>("takesFocus");

    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    struct Navigation {
        const char *name;
        Gesture gesture;
        Calls calls;
    };
    // Shift makes a step ten times as large, and Ctrl moves the window where the plain arrow moves
    // the cursor. For the wheel only the vertical direction counts: 120 gives 2 and -15 gives -2,
    // while a sideways turn gives nothing.
    const Navigation navigations[] = {
        {"Up", Gesture::keyPress(Qt::Key_Up), {{Call::Zoom, 1}}},
        {"Shift+Up", Gesture::keyPress(Qt::Key_Up, shift), {{Call::Zoom, 10}}},
        {"Down", Gesture::keyPress(Qt::Key_Down), {{Call::Zoom, -1}}},
        {"Shift+Down", Gesture::keyPress(Qt::Key_Down, shift), {{Call::Zoom, -10}}},
        {"Left", Gesture::keyPress(Qt::Key_Left), {{Call::PanCursor, -1}}},
        {"Shift+Left", Gesture::keyPress(Qt::Key_Left, shift), {{Call::PanCursor, -10}}},
        {"Right", Gesture::keyPress(Qt::Key_Right), {{Call::PanCursor, 1}}},
        {"Ctrl+Left", Gesture::keyPress(Qt::Key_Left, ctrl), {{Call::Pan, -1}}},
        {"Ctrl+Shift+Left", Gesture::keyPress(Qt::Key_Left, ctrl | shift), {{Call::Pan, -10}}},
        {"Ctrl+Right", Gesture::keyPress(Qt::Key_Right, ctrl), {{Call::Pan, 1}}},
        {"Ctrl+Shift+Right", Gesture::keyPress(Qt::Key_Right, ctrl | shift), {{Call::Pan, 10}}},
        {"another key", Gesture::keyPress(Qt::Key_A), {}},
        {"wheel away", Gesture::wheel(QPoint(0, 120)), {{Call::Zoom, 2}}},
        {"wheel a notch's part back", Gesture::wheel(QPoint(0, -15)), {{Call::Zoom, -2}}},
        {"wheel sideways", Gesture::wheel(QPoint(120, 0)), {}},
    };
    // Two plots, 15 inputs and three states of the presenter (paused, live, none) make 90 rows.
    // The expected calls are the same live and paused, because the twin is put in the same state
    // before it receives them.
    for (const PlotKind plot : {PlotKind::Time, PlotKind::Xy}) {
        const char *plotName = plot == PlotKind::Time ? "time" : "xy";
        for (const Navigation &navigation : navigations) {
            for (const bool paused : {true, false}) {
                QTest::addRow("%s, %s, %s", plotName, navigation.name, paused ? "paused" : "live")
                    << plot << true << paused << navigation.gesture << navigation.calls << false;
            }
            QTest::addRow("%s, %s, no presenter", plotName, navigation.name)
                << plot << false << true << navigation.gesture << Calls() << false;
        }
    }

    // 200 pixels across the paused window 1000 .. 2000: 5 ms a pixel.
    QTest::newRow("time, press, paused")
        << PlotKind::Time << true << true << Gesture::mouse(Qt::LeftButton, {50}) << Calls{{Call::Cursor, 1250}} << true;
    // The press and each move set the cursor: 1000 + 20 * 5 = 1100, then 1450 and 1750. The
    // release at 150 adds no fourth call.
    QTest::newRow("time, drag, paused")
        << PlotKind::Time << true << true << Gesture::mouse(Qt::LeftButton, {20, 90, 150})
        << Calls{{Call::Cursor, 1100}, {Call::Cursor, 1450}, {Call::Cursor, 1750}} << true;
    // While the presenter is live, a press neither sets the cursor nor takes the focus.
    QTest::newRow("time, press, live")
        << PlotKind::Time << true << false << Gesture::mouse(Qt::LeftButton, {50}) << Calls() << false;
    QTest::newRow("time, drag, live")
        << PlotKind::Time << true << false << Gesture::mouse(Qt::LeftButton, {20, 150}) << Calls() << false;
    QTest::newRow("time, right press, paused")
        << PlotKind::Time << true << true << Gesture::mouse(Qt::RightButton, {50}) << Calls() << false;
    QTest::newRow("time, press, no presenter")
        << PlotKind::Time << false << true << Gesture::mouse(Qt::LeftButton, {50}) << Calls() << false;
    QTest::newRow("xy, press, paused")
        << PlotKind::Xy << true << true << Gesture::mouse(Qt::LeftButton, {50}) << Calls() << false;
}

void TestGpuPlotInput::inputActsThroughThePresenter()
{
    QFETCH(PlotKind, plotKind);
    QFETCH(bool, withPresenter);
    QFETCH(bool, paused);
    QFETCH(Gesture, gesture);
    QFETCH(Calls, calls);
    QFETCH(bool, takesFocus);

    LoggedPlotData driven(m_catalogue->manager);
    LoggedPlotData twin(m_catalogue->manager);
    prepare(driven, paused);
    prepare(twin, paused);
    // The expected times of the mouse rows hold only for this window, so it is checked before any
    // input.
    QCOMPARE(driven.presenter.windowStartTimeMs(), 1000.0);
    QCOMPARE(driven.presenter.windowEndTimeMs(), 2000.0);

    if (plotKind == PlotKind::Time)
        m_plot = new GpuTimePlot(m_catcher);
    else
        m_plot = new GpuXyPlot(m_catcher);
    m_plot->setSize(QSizeF(plotWidth, 100));
    if (withPresenter)
        m_plot->set_presenter(&driven.presenter);
    // Keys go to the focused item, so for them the plot needs the focus first. Before a mouse
    // gesture it must be elsewhere, or taking it could not be told from having had it.
    if (gesture.kind == Gesture::Mouse)
        m_elsewhere->forceActiveFocus();
    else
        m_plot->forceActiveFocus();

    // Spies count from their construction, so they are made after the data is logged and the
    // presenter attached.
    const PresenterSpies drivenSpies(driven.presenter);
    const PresenterSpies twinSpies(twin.presenter);
    perform(gesture);
    for (const Call &call : calls)
        apply(call, twin.presenter);

    QCOMPARE(drivenSpies.counts(), twinSpies.counts());
    QCOMPARE(driven.presenter.windowStartTimeMs(), twin.presenter.windowStartTimeMs());
    QCOMPARE(driven.presenter.windowEndTimeMs(), twin.presenter.windowEndTimeMs());
    QCOMPARE(driven.presenter.cursorTimeMs(), twin.presenter.cursorTimeMs());
    QCOMPARE(driven.presenter.paused(), twin.presenter.paused());
    if (gesture.kind == Gesture::Mouse) {
        QCOMPARE(m_plot->hasActiveFocus(), takesFocus);
    } else {
        // Asks whether the key is among those caught, since presses of Shift and Ctrl may arrive
        // as keys of their own. For a wheel turn the key is 0 and is expected to be absent.
        QCOMPARE(m_catcher->keys.contains(gesture.key), gesture.kind == Gesture::Key);
        QCOMPARE(m_catcher->wheels, gesture.kind == Gesture::Wheel ? 1 : 0);
    }
}

// A plot laid out without width maps no press to a time.
void TestGpuPlotInput::pressOnAPlotWithoutWidthDoesNothing()
{
    LoggedPlotData data(m_catalogue->manager);
    prepare(data, true);
    // In no window and never sized, so its width is 0 and a position cannot be divided by it; the
    // event has to be sent to it directly.
    GpuTimePlot plot;
    plot.set_presenter(&data.presenter);
    const PresenterSpies spies(data.presenter);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 10), QPointF(0, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&plot, &press);

    QVERIFY(press.isAccepted());
    QCOMPARE(spies.counts(), QList<int>({0, 0, 0, 0, 0}));
}

void TestGpuPlotInput::presenterThatIsGoneIsNoPresenter()
{
    auto data = std::make_unique<LoggedPlotData>(m_catalogue->manager);
    auto *plot = new GpuTimePlot(m_catcher);
    plot->setSize(QSizeF(plotWidth, 100));
    plot->set_presenter(&data->presenter);
    data.reset();

    // Nothing told the plot to let go of its presenter, so it has to notice the destruction by
    // itself.
    QCOMPARE(plot->presenter(), nullptr);
    plot->forceActiveFocus();
    QTest::keyClick(m_window.get(), Qt::Key_Up);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(50, 50));
    // The key still goes on to the item beneath, and the click has no presenter left to act on.
    QCOMPARE(m_catcher->keys, QList<int>{Qt::Key_Up});
}

QTEST_MAIN(TestGpuPlotInput)

#include "tst_gpuplotinput.moc"
