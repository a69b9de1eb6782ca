// The XY plot in a window: what its frames show, where a click places the
// cursor, the keys that step it, and the crosshair the right button toggles.
// Built twice: under the software scene graph, and on OpenGL under Xvfb at a
// device pixel ratio of 2, where framebuffer pixels are twice the item's.

#include "view/paintedplot/plotgeometry.h"
#include "view/paintedplot/plotxyview.h"
#include "waitceiling.h"

#include "presenter/plotdata/staticplotpresenter.h"
#include "scriptedplotsource.h"

#include <QtCore/QDir>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>

using namespace vardix::xyplot;

namespace {

// Puts a plot item in a real window, sends it mouse and key events, and judges the result by
// grabbed pixels or by the requests a scripted source has recorded. Each test function builds its
// own Scene, and those that need a laid-out plot wait on shown() before asking for positions.
// Events and the view's own rectangle are in item pixels, grabbed frames in framebuffer pixels.
// Scene converts by the window's ratio and works out the expected places with the plot's geometry
// functions.
constexpr VardixId::Raw xChannel = 0x01000011;
constexpr VardixId::Raw yChannel = 0x01000012;
constexpr int fontPixels = 10;

bool isRed(QColor c)
{
    return c.red() > 100 && c.green() < 60 && c.blue() < 60;
}

bool isLight(QColor c)
{
    // Takes the weakest channel, so a saturated pixel such as the red trace or the blue focus
    // frame fails however bright it is.
    return std::min({c.red(), c.green(), c.blue()}) > 100;
}

// A 400 x 300 plot filling its window: x 0..10, one red y series 0..100, no legend.
struct Scene
{
    // The source may be null. One that is given has to outlive the scene, so the tests declare it
    // first.
    explicit Scene(PlotDataSource *source)
        : view(new PlotXYView(window.contentItem()))
    {
        config.getXSeriesConfig(0)->set_seriesId(xChannel);
        config.getXSeriesConfig(0)->set_displayMax(10);
        PlotSeriesConfig &y = *config.getYSeriesConfig(0);
        y.set_seriesId(yChannel);
        y.set_displayMax(100);
        y.set_displayColor(QStringLiteral("#ff0000"));
        QFont font;
        font.setPixelSize(fontPixels);
        view->set_font(font);
        // Red and green are 0, so whatever is drawn in this colour fails isLight and cannot be
        // taken for the crosshair.
        view->set_foregroundColor(QColor(0, 0, 140));
        view->set_showLegend(false);
        view->set_plotConfig(&config);
        view->set_plotData(source);
        view->setSize({400, 300});
        window.resize(400, 300);
        window.show();
    }

    // Waits twice, each time up to the ceiling: for the window to be exposed, then for the view to
    // report a plotting rectangle. A click aimed earlier would be aimed with an empty rectangle.
    bool shown()
    {
        return QTest::qWaitForWindowExposed(&window, vardix::testwait::ceilingMs)
               && QTest::qWaitFor([this] { return !view->plottingSurfaceRect().isEmpty(); }, vardix::testwait::ceilingMs);
    }

    double ratio() const { return window.devicePixelRatio(); }

    // The plotting area in framebuffer pixels, as the frame lays it out.
    QRect devicePlotting() const
    {
        // Font and frame grow with the ratio: at 2 the font is 20 pixels high and the frame 800 x
        // 600. The layout is worked out at that size, not scaled up from item pixels.
        QFont font;
        font.setPixelSize(int(fontPixels * ratio()));
        const QSize frame = (view->size() * ratio()).toSize();
        return layoutXY(QFontMetrics(font).height(), frame, true, true, false).plotting;
    }

    // The ranges repeat the display ranges set in the constructor and have to change with them.
    // The result is dereferenced directly, so x and y must be values that have a pixel.
    QPoint devicePixel(double x, double y) const { return *valueToPixel(devicePlotting(), {0, 10}, {0, 100}, x, y); }

    // The x value a click at `itemPoint` stands for.
    double clickedValue(QPointF itemPoint) const
    {
        // Rounds to a whole framebuffer pixel before mapping back: at a ratio of 2 the click (300,
        // 120) becomes (600, 240). Mapping from item pixels could give a slightly different value
        // and break the exact comparisons.
        return pixelToValue(devicePlotting(), {0, 10}, {0, 100}, roundedPoint(itemPoint * ratio())).x();
    }

    bool nextFrame()
    {
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        // Asks for a frame even where the input before it changed nothing; otherwise the wait
        // could run into its ceiling in the checks that expect no effect.
        view->repaint();
        return swapped.wait(vardix::testwait::ceilingMs);
    }

    // Declared before the window, so it is destroyed after it; the view has been given its
    // address.
    PlotConfig config;
    QQuickWindow window;
    // Created with the window's content item as parent, hence a plain pointer that the scene does
    // not delete.
    PlotXYView *view;
};

} // namespace

class TstPlotXYView : public QObject
{
    Q_OBJECT

private slots:
    void framesShowTheSourcesData();
    void clickPlacesTheCursorOncePerPosition();
    void rightButtonTogglesTheCrosshair();
    void arrowKeysStepTheCursor_data();
    void arrowKeysStepTheCursor();
    void keysWithoutSourceOrSeriesDoNothing();
};

void TstPlotXYView::framesShowTheSourcesData()
{
    StaticPlotPresenter points;
    points.appendToSeries(0, 0);
    points.appendToSeries(10, 100);
    Scene scene(&points);
    QVERIFY(scene.shown());

    const QRect plotting = scene.devicePlotting();
    const double ratio = scene.ratio();
    // The view reports item pixels cut to whole numbers, each part on its own: a device x of 75 at
    // a ratio of 2 becomes 37.
    QCOMPARE(scene.view->plottingSurfaceRect(),
             QRect(int(plotting.x() / ratio), int(plotting.y() / ratio), int(plotting.width() / ratio),
                   int(plotting.height() / ratio)));
    QImage frame = scene.window.grabWindow();
    QCOMPARE(frame.size(), (scene.view->size() * ratio).toSize());
    // The two points span the line y = 10x, so (5, 50) lies on it and (5, 75) does not.
    QVERIFY(isRed(frame.pixelColor(scene.devicePixel(5, 50))));
    QVERIFY(!isRed(frame.pixelColor(scene.devicePixel(5, 75))));

    // The source's own update brings the new point into the next frame.
    points.appendToSeries(0, 50);
    // The new point adds a stretch from (10, 100) back to (0, 50), which passes x = 5 at y = 75.
    // Each try grabs a new frame, since the update need not have arrived at the first.
    QTRY_VERIFY_WITH_TIMEOUT(isRed(scene.window.grabWindow().pixelColor(scene.devicePixel(5, 75))), vardix::testwait::ceilingMs);

#ifdef QUILLARC_SCREENSHOT_DIR
    QVERIFY(QDir().mkpath(QStringLiteral(QUILLARC_SCREENSHOT_DIR)));
    QVERIFY(scene.window.grabWindow().save(QStringLiteral(QUILLARC_SCREENSHOT_DIR "/plot-xy-view.png")));
#endif
}

// The click takes effect at the next frame, mapped through the plotting area;
// the same position again asks for nothing, a drag once per frame it moved in.
void TstPlotXYView::clickPlacesTheCursorOncePerPosition()
{
    using Request = ScriptedPlotSource::CursorRequest;
    constexpr auto reference = PlotDataSource::INDEX_ADDITIONAL_REFERENCE_FIRST;
    ScriptedPlotSource source;
    Scene scene(&source);
    QVERIFY(scene.shown());
    const QPoint first = scene.view->plottingSurfaceRect().center();
    const QPoint second(300, 120);

    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, first);
    QTRY_COMPARE_WITH_TIMEOUT(source.cursorRequests, (QList<Request>{{reference, xChannel, scene.clickedValue(first)}}), vardix::testwait::ceilingMs);
    // The expected value above comes from the same mapping functions, so this ties it to a known
    // number: the middle of 0..10, give or take a hundredth of the range.
    QVERIFY(std::abs(source.cursorRequests.at(0).value - 5.0) < 0.1);
    QVERIFY(scene.view->hasActiveFocus());
    // The focus frame is drawn in framebuffer pixels, two wide from the edge.
    QCOMPARE(scene.window.grabWindow().pixelColor(1, int(150 * scene.ratio())), QColor(Qt::blue));
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, first);
    // A request is made at a frame, so one has to pass before the unchanged count proves anything.
    QVERIFY(scene.nextFrame());
    QCOMPARE(source.cursorRequests.size(), 1);

    QTest::mousePress(&scene.window, Qt::LeftButton, {}, second);
    QVERIFY(scene.nextFrame());
    QTest::mouseMove(&scene.window, second + QPoint(10, 0));
    QVERIFY(scene.nextFrame());
    // The release repeats the position of the move, so it adds no fourth request.
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, second + QPoint(10, 0));
    QVERIFY(scene.nextFrame());
    QCOMPARE(source.cursorRequests,
             (QList<Request>{{reference, xChannel, scene.clickedValue(first)},
                             {reference, xChannel, scene.clickedValue(second)},
                             {reference, xChannel, scene.clickedValue(second + QPoint(10, 0))}}));
}

// The crosshair shows while the pointer hovers with it enabled; a second right
// click hides it at once, and hovering no longer brings it back.
void TstPlotXYView::rightButtonTogglesTheCrosshair()
{
    ScriptedPlotSource source;
    Scene scene(&source);
    QVERIFY(scene.shown());
    const QPoint pointer(250, 180);
    const auto crosshairAt = [&](QPoint itemPoint) {
        const QImage frame = scene.window.grabWindow();
        // Looks 40 item pixels above the pointer, clear of the gap the crosshair leaves there. At
        // a ratio of 2 the pointer (250, 180) gives (500, 280), and columns 498 to 502 are
        // searched.
        const QPoint above = itemPoint * scene.ratio() - QPoint(0, int(40 * scene.ratio()));
        for (int dx = -2; dx <= 2; ++dx) {
            if (isLight(frame.pixelColor(above + QPoint(dx, 0))))
                return true;
        }
        return false;
    };

    QTest::mouseMove(&scene.window, pointer);
    QVERIFY(scene.nextFrame());
    QVERIFY(!crosshairAt(pointer));

    QTest::mouseClick(&scene.window, Qt::RightButton, {}, pointer);
    QTest::mouseMove(&scene.window, pointer + QPoint(20, 0));
    QTRY_VERIFY_WITH_TIMEOUT(crosshairAt(pointer + QPoint(20, 0)), vardix::testwait::ceilingMs);

    QTest::mouseClick(&scene.window, Qt::RightButton, {}, pointer + QPoint(20, 0));
    // Nothing moves between the click and this check, so the click itself has to hide the
    // crosshair.
    QTRY_VERIFY_WITH_TIMEOUT(!crosshairAt(pointer + QPoint(20, 0)), vardix::testwait::ceilingMs);
    QTest::mouseMove(&scene.window, pointer);
    QVERIFY(scene.nextFrame());
    QVERIFY(!crosshairAt(pointer));
    // Neither the right button nor hovering places the cursor.
    QVERIFY(source.cursorRequests.isEmpty());
}

void TstPlotXYView::arrowKeysStepTheCursor_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("offset");

    QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << true << -3;
    QTest::newRow("Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << true << 3;
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << -10;
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << 10;
    // For a key that is not taken no step is expected, so the offset in its row is not compared.
    QTest::newRow("Up travels on") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << false << 0;
    QTest::newRow("a letter travels on") << int(Qt::Key_A) << Qt::KeyboardModifiers() << false << 0;
}

// The step goes to the primary source's first data set at once.
void TstPlotXYView::arrowKeysStepTheCursor()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, taken);
    QFETCH(int, offset);
    ScriptedPlotSource source;
    // Two data sets are on offer, so a step that reaches 2 shows that the first was chosen.
    source.offer({2, 5});
    Scene scene(&source);
    QVERIFY(scene.shown());
    scene.view->forceActiveFocus();

    // A key event starts out accepted, so the rows not taken pass only if the view ignores it.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // Delivered straight to the item before the call returns, which is why the step is checked
    // without waiting for a frame.
    QCoreApplication::sendEvent(scene.view, &press);

    QCOMPARE(press.isAccepted(), taken);
    using Step = ScriptedPlotSource::CursorStep;
    const QList<Step> expected = taken ? QList<Step>{{PlotDataSource::DataIndex(2), xChannel, offset}} : QList<Step>{};
    QCOMPARE(source.cursorSteps, expected);
}

void TstPlotXYView::keysWithoutSourceOrSeriesDoNothing()
{
    ScriptedPlotSource source;
    // Without a source the key is still accepted; there is just nothing to step. The window need
    // not be shown, as the events go directly to the item.
    Scene scene(nullptr);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(scene.view, &right);
    QVERIFY(right.isAccepted());

    scene.view->set_plotData(&source);
    // Now there is a source but no x series whose cursor could be stepped.
    scene.config.set_xSeries(nullptr);
    QCoreApplication::sendEvent(scene.view, &right);
    QVERIFY(source.cursorSteps.isEmpty());
}

int main(int argc, char **argv)
{
#ifdef QUILLARC_SCALE_FACTOR
    // Has to come before the application object, because Qt reads the scale factor while that is
    // being set up.
    qputenv("QT_SCALE_FACTOR", QUILLARC_SCALE_FACTOR);
#endif
    QGuiApplication application(argc, argv);
    TstPlotXYView test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plotxyview.moc"
