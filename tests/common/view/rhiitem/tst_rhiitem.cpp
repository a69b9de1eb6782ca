/*
 * Checks the item by two kinds of evidence: colours read back from a grabbed window and the
 * counters in the item's RendererLog. init() gives each test a new 200 x 120 window whose item has
 * already rendered once, so the expected counts start from 1. A test then changes the item or the
 * window and polls a counter until the change has arrived, because rendering may happen on another
 * thread. The log outlives single renderers, which is how a test can tell a kept renderer from a
 * replaced one.
 */
#include "corneritem.h"
#include "rhiscenegraph.h"
#include "waitceiling.h"

#include <QtCore/QPropertyAnimation>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

// The item covers (10, 10) .. (110, 70) of the window; its picture has a yellow
// top left quarter, (10, 10) .. (60, 40).
constexpr QRgb windowColour = 0xffffffff;
constexpr QRgb yellow = 0xffffff00;
// Window points. The first lies in the yellow quarter, the next three in one of the other quarters
// each, so a flipped picture would put yellow on a wrong one. The last lies right of the item's
// edge at x 110.
constexpr QPoint corner(20, 20);
constexpr QPoint inside(90, 60);
constexpr QPoint belowCorner(20, 60);
constexpr QPoint besideCorner(90, 20);
constexpr QPoint outside(150, 30);

} // namespace

// The item layer on a real OpenGL scene graph: what reaches the window's pixels,
// and which renderer calls each frame makes.
class TestRhiItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drawsTheRenderersPicture_data();
    void drawsTheRenderersPicture();
    void framesFollowUpdateRequests();
    void framesOfOtherItemsLeaveTheRendererAlone();
    void resizingRemakesTheTarget();
    void zeroSizeHasNoTargetAndNoCalls();
    void hiddenWindowWithoutPersistentSceneGraphRemakesTheRenderer();
    void deletedItemTakesItsRendererAlongOnTheRenderThread();

private:
    QRgb pixel(QPoint at) const;
    void waitForFrame();

    std::unique_ptr<QQuickWindow> m_window;
    // Owned by the window's content item, so it is valid only between init() and cleanup().
    CornerItem *m_item = nullptr;
};

void TestRhiItem::initTestCase()
{
    QUILLARC_VERIFY_RHI_SCENE_GRAPH();
}

void TestRhiItem::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(QColor::fromRgba(windowColour));
    m_window->resize(200, 120);
    m_item = new CornerItem(m_window->contentItem());
    m_item->setPosition(QPointF(10, 10));
    m_item->setSize(QSizeF(100, 60));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), vardix::testwait::ceilingMs));
    // Waiting for the first render fixes the starting point: created, initialized, synchronized
    // and rendered can be compared with exact numbers from here on.
    QTRY_COMPARE_WITH_TIMEOUT(m_item->log()->rendered.load(), 1, vardix::testwait::ceilingMs);
}

void TestRhiItem::cleanup()
{
    m_window.reset();
    m_item = nullptr;
}

QRgb TestRhiItem::pixel(QPoint at) const
{
    const QImage image = m_window->grabWindow();
    // The grabbed image is in device pixels, the point in window coordinates.
    return image.pixel(at * image.devicePixelRatio());
}

void TestRhiItem::waitForFrame()
{
    // The spy exists before the update is requested, so the frame that follows cannot be missed.
    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    m_window->update();
    QVERIFY(frames.wait(vardix::testwait::ceilingMs));
}

void TestRhiItem::drawsTheRenderersPicture_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("alphaBlending");
    QTest::addColumn<QRgb>("expected");

    // An invalid colour stands for not calling setColour() at all, which leaves the item's own
    // default.
    QTest::newRow("default black") << QColor() << false << qRgb(0, 0, 0);
    QTest::newRow("opaque red") << QColor(255, 0, 0) << false << qRgb(255, 0, 0);
    // A transparent picture: drawn as its colour when not blended, not at all when blended.
    QTest::newRow("alpha ignored") << QColor(0, 0, 255, 0) << false << qRgb(0, 0, 255);
    // With alpha 0 the blend keeps all of the window's white, whereas the unblended row above
    // shows the colour in spite of the same alpha.
    QTest::newRow("alpha blended") << QColor(0, 0, 0, 0) << true << windowColour;
}

void TestRhiItem::drawsTheRenderersPicture()
{
    QFETCH(QColor, colour);
    QFETCH(bool, alphaBlending);
    QFETCH(QRgb, expected);

    if (colour.isValid())
        m_item->setColour(colour);
    m_item->setAlphaBlending(alphaBlending);
    waitForFrame();

    // One grab serves all five points. They are used unscaled, which fits a device pixel ratio of
    // 1, as do the target sizes below.
    const QImage image = m_window->grabWindow();
    QCOMPARE(image.pixel(corner), yellow);
    QCOMPARE(image.pixel(inside), expected);
    QCOMPARE(image.pixel(belowCorner), expected);
    QCOMPARE(image.pixel(besideCorner), expected);
    QCOMPARE(image.pixel(outside), windowColour);
    QCOMPARE(m_item->log()->targetWidth.load(), 100);
    QCOMPARE(m_item->log()->targetHeight.load(), 60);
}

void TestRhiItem::framesFollowUpdateRequests()
{
    RendererLog &log = *m_item->log();
    QCOMPARE(log.initialized.load(), 1);
    QCOMPARE(log.synchronized.load(), 1);

    // One change leads to one more synchronize() and render(), both from 1 to 2. The size is
    // unchanged, so initialize() stays at 1.
    m_item->setColour(Qt::green);
    QTRY_COMPARE_WITH_TIMEOUT(log.rendered.load(), 2, vardix::testwait::ceilingMs);
    QCOMPARE(log.synchronized.load(), 2);
    QCOMPARE(log.initialized.load(), 1);
    QCOMPARE(pixel(inside), qRgb(0, 255, 0));
    // Compared after the grab, so it also covers that grabbing did not bring in a new renderer.
    QCOMPARE(log.created.load(), 1);
}

void TestRhiItem::framesOfOtherItemsLeaveTheRendererAlone()
{
    auto *spinner = new QQuickItem(m_window->contentItem());
    QPropertyAnimation animation(spinner, "rotation");
    animation.setStartValue(0.0);
    animation.setEndValue(360.0);
    // At 60 Hz, 400 ms span about 24 frames, well above the 5 awaited below.
    animation.setDuration(400);
    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    animation.start();
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 5, vardix::testwait::ceilingMs);

    QCOMPARE(m_item->log()->rendered.load(), 1);
    QCOMPARE(m_item->log()->synchronized.load(), 1);
    QCOMPARE(pixel(inside), qRgb(0, 0, 0));
}

void TestRhiItem::resizingRemakesTheTarget()
{
    m_item->setColour(Qt::red);
    m_item->setSize(QSizeF(150, 80));
    QTRY_COMPARE_WITH_TIMEOUT(m_item->log()->initialized.load(), 2, vardix::testwait::ceilingMs);
    QCOMPARE(m_item->log()->targetWidth.load(), 150);
    QCOMPARE(m_item->log()->targetHeight.load(), 80);
    QCOMPARE(m_item->log()->created.load(), 1);
    // The item now covers (10, 10) .. (160, 90) and its yellow quarter ends at (85, 50), so (80,
    // 45) is yellow and (80, 55) is red. The first point lay outside the old size and is polled,
    // since initialize() is counted before the new picture is drawn.
    QTRY_COMPARE_WITH_TIMEOUT(pixel(QPoint(150, 80)), qRgb(255, 0, 0), vardix::testwait::ceilingMs);
    QCOMPARE(pixel(QPoint(80, 45)), yellow);
    QCOMPARE(pixel(QPoint(80, 55)), qRgb(255, 0, 0));
}

void TestRhiItem::zeroSizeHasNoTargetAndNoCalls()
{
    RendererLog &log = *m_item->log();
    m_item->setColour(Qt::red);
    m_item->setWidth(0);
    QTRY_COMPARE_WITH_TIMEOUT(log.destroyed.load(), 1, vardix::testwait::ceilingMs);
    // One more frame gives an unwanted render() the chance to be counted before rendered is
    // compared.
    waitForFrame();
    QCOMPARE(log.rendered.load(), 1);
    QCOMPARE(pixel(inside), windowColour);
    QCOMPARE(pixel(corner), windowColour);

    m_item->setWidth(100);
    QTRY_COMPARE_WITH_TIMEOUT(log.rendered.load(), 2, vardix::testwait::ceilingMs);
    // The second renderer counts on in the same log, and it draws red because the colour is kept
    // in the item.
    QCOMPARE(log.created.load(), 2);
    QCOMPARE(log.initialized.load(), 2);
    QCOMPARE(log.targetWidth.load(), 100);
    QCOMPARE(pixel(inside), qRgb(255, 0, 0));
}

void TestRhiItem::hiddenWindowWithoutPersistentSceneGraphRemakesTheRenderer()
{
    RendererLog &log = *m_item->log();
    m_item->setColour(Qt::blue);
    QTRY_COMPARE_WITH_TIMEOUT(log.rendered.load(), 2, vardix::testwait::ceilingMs);
    // Qt keeps the scene graph and its graphics resources of a hidden window by default; both
    // settings are turned off so that hide() releases them.
    m_window->setPersistentSceneGraph(false);
    m_window->setPersistentGraphics(false);
    m_window->hide();
    QTRY_COMPARE_WITH_TIMEOUT(log.destroyed.load(), 1, vardix::testwait::ceilingMs);
    QCOMPARE(log.destroyedOnRenderThread.load(), 1);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), vardix::testwait::ceilingMs));
    QTRY_COMPARE_WITH_TIMEOUT(log.rendered.load(), 3, vardix::testwait::ceilingMs);
    QCOMPARE(log.created.load(), 2);
    QCOMPARE(log.initialized.load(), 2);
    QCOMPARE(pixel(inside), qRgb(0, 0, 255));
}

void TestRhiItem::deletedItemTakesItsRendererAlongOnTheRenderThread()
{
    auto *item = new CornerItem(m_window->contentItem());
    item->setSize(QSizeF(20, 20));
    // A pointer of its own keeps the counters readable after the item is deleted.
    const std::shared_ptr<RendererLog> log = item->log();
    QTRY_COMPARE_WITH_TIMEOUT(log->rendered.load(), 1, vardix::testwait::ceilingMs);

    delete item;
    // Qt Quick releases a deleted item's scene graph node while synchronising a frame, so a frame
    // is requested.
    waitForFrame();
    QTRY_COMPARE_WITH_TIMEOUT(log->destroyed.load(), 1, vardix::testwait::ceilingMs);
    QCOMPARE(log->destroyedOnRenderThread.load(), 1);
}

QTEST_MAIN(TestRhiItem)

#include "tst_rhiitem.moc"
