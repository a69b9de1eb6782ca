/*
 * The tests draw a plot in a real window and check single pixels of the grabbed picture. Before
 * each test init() shows a window holding one XySceneItem, and cleanup() destroys both. A test
 * fills in samples, traces and cursor, then render() adds the shared ranges and colours, waits for
 * a frame and returns the plot's area as an image. at() turns the plot's upward rows into the
 * image's downward ones.
 */
#include "rhiscenegraph.h"
#include "waitceiling.h"
#include "xysceneitem.h"

#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

// What the XY plot's drawing puts on the screen: 100 x 100 pixels for the
// horizontal values 0 .. 100 and the values 0 .. 100, one unit a pixel; rows count
// from the bottom.
class TestXyPlotDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drawsLinesAndCursor();
    void drawsRoundPoints();

private:
    QRgb at(const QImage &image, int column, int row) const { return image.pixel(column, image.height() - 1 - row); }
    QImage render(XySceneContent content);

    std::unique_ptr<QQuickWindow> m_window;
    // Child of the window's content item, which deletes it, so the pointer is valid only between
    // init() and cleanup().
    XySceneItem *m_item = nullptr;
};

void TestXyPlotDrawing::initTestCase()
{
    QUILLARC_VERIFY_RHI_SCENE_GRAPH();
}

void TestXyPlotDrawing::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(120, 120);
    m_item = new XySceneItem(m_window->contentItem());
    m_item->setSize(QSizeF(100, 100));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), vardix::testwait::ceilingMs));
}

void TestXyPlotDrawing::cleanup()
{
    m_window.reset();
}

// Overwrites background, ranges and grid colour in whatever the caller passes; the pixel checks
// rely on these values. Returns a null image when no frame comes within ten seconds, so callers
// test isNull() first.
QImage TestXyPlotDrawing::render(XySceneContent content)
{
    content.background = QColor(0, 0, 96);
    content.horizontal = {0, 100};
    content.values = {0, 100};
    content.gridColour = 0x808080FF;
    // Created before the content is set, so that no frame swapped afterwards goes uncounted.
    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    m_item->setContent(std::move(content));
    if (!frames.wait(10000))
        return {};
    return m_window->grabWindow().copy(0, 0, 100, 100);
}

void TestXyPlotDrawing::drawsLinesAndCursor()
{
    XySceneContent content;
    content.connectPoints = true;
    // Time and value alternate: the trace runs from column 15 to column 85. Coordinates ending in
    // .5 are pixel centres, so a line at 35.5 fills row 35 and leaves row 34 alone.
    content.horizontalSamples = {0, 15.5f, 1, 85.5f};
    content.slotTraces.push_back({0x00FF00FF, {0, 35.5f, 1, 35.5f}});
    content.cursorX = 75.5f;
    const QImage image = render(content);

    QVERIFY(!image.isNull());
    const QRgb background = qRgb(0, 0, 96);
    const QRgb grid = qRgb(128, 128, 128);
    QCOMPARE(at(image, 5, 25), background);
    // Grid lines at 10, 20 .. 90 lie on pixel edges: one of the two rows (columns) beside.
    QVERIFY(at(image, 5, 49) == grid || at(image, 5, 50) == grid);
    QVERIFY(at(image, 29, 5) == grid || at(image, 30, 5) == grid);
    QCOMPARE(at(image, 50, 35), qRgb(0, 255, 0));
    QCOMPARE(at(image, 50, 34), background);
    QCOMPARE(at(image, 90, 35), background);
    // Where cursor and trace cross, the cursor's yellow must win, so it has to be drawn after the
    // trace.
    QCOMPARE(at(image, 75, 35), qRgb(255, 255, 0));
    QCOMPARE(at(image, 75, 65), qRgb(255, 255, 0));
    QCOMPARE(at(image, 74, 65), background);
}

void TestXyPlotDrawing::drawsRoundPoints()
{
    XySceneContent content;
    content.horizontalSamples = {0, 35, 1, 65};
    content.slotTraces.push_back({0x00FF00FF, {0, 35, 1, 45}});
    const QImage image = render(content);

    QVERIFY(!image.isNull());
    const QRgb background = qRgb(0, 0, 96);
    // A 6-pixel dot around (35, 35): the four pixels at its centre nearly the slot's
    // colour, its corners left out, nothing beyond three pixels.
    for (const QPoint pixel : {QPoint(34, 34), QPoint(35, 35), QPoint(64, 44), QPoint(65, 45)}) {
        const QRgb centre = at(image, pixel.x(), pixel.y());
        // With plain blending over blue 96, green above 180 and blue below 30 both ask for roughly
        // 70 percent coverage or more.
        QVERIFY2(qGreen(centre) > 180 && qRed(centre) == 0 && qBlue(centre) < 30, qPrintable(QString::number(centre, 16)));
    }
    // This pixel's centre, (32.5, 32.5), is 3.5 from the dot's middle, outside a radius of 3; a
    // square point would cover it.
    QCOMPARE(at(image, 32, 32), background);
    QCOMPARE(at(image, 38, 35), background);
    QCOMPARE(at(image, 35, 38), background);
    // Halfway between the two dots, where a connecting line would pass if connectPoints were on.
    QCOMPARE(at(image, 50, 40), background);
}

QTEST_MAIN(TestXyPlotDrawing)

#include "tst_xyplotdrawing.moc"
