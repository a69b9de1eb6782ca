/*
 * Draws plot scenes through a SceneItem in a real Quick window and checks the pixels that come
 * out. init() gives each test row a fresh shown window and item; the test sizes the item, fills a
 * SceneContent and passes it to render(), which waits for a frame and returns the item's part of
 * the grabbed window. Some tests compare chosen pixels or uploaded bytes with worked-out values.
 * The decimation tests go through compareDecimated(), which wants the same picture with and
 * without decimation, so their samples are laid out to show a wrongly dropped one.
 */
#include "rhiscenegraph.h"
#include "sceneitem.h"
#include "waitceiling.h"

#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>
#include <random>

using vardix::plot::Decimation;

Q_DECLARE_METATYPE(SceneContent)

namespace {

enum class Order { OldestFirst, NewestFirst };

enum class Span { BeyondBothEdges, InsideTheWindow };

// 60000 samples, across the window and a second beyond each edge, or starting and
// ending inside the window. Values run -4 .. 4, spikes go beyond.
std::vector<float> samples(const char *shape, Order order, Span span, float windowMs)
{
    constexpr int count = 60000;
    // Times are milliseconds relative to the window's right edge at 0. For windowMs 10000 they run
    // -11000 .. 1000, or -8000 .. -2000 inside the window, where both ends of the trace are
    // visible.
    const float first = span == Span::BeyondBothEdges ? -windowMs - 1000 : -0.8f * windowMs;
    const float last = span == Span::BeyondBothEdges ? 1000 : -0.2f * windowMs;
    // The fixed seed makes calls with the same arguments return the same samples, so a failing row
    // can be repeated.
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0, 1);
    std::vector<float> pairs;
    pairs.reserve(2 * count);
    for (int i = 0; i < count; ++i) {
        const float time = first + (last - first) * float(i) / (count - 1);
        float value = 0;
        // The spike conditions are tried in order, so i = 0 takes 6.5. In the drawn range -4 .. 4,
        // 6.5 and -5.5 leave the picture while 3.9 stays just inside. A shape that is neither
        // noise nor spikes gives steps of 3000 samples, climbing -2 .. 2 and dropping back.
        if (qstrcmp(shape, "noise") == 0)
            value = noise(random);
        else if (qstrcmp(shape, "spikes") == 0)
            value = i % 997 == 0 ? 6.5f : i % 1499 == 0 ? -5.5f : i % 383 == 0 ? 3.9f : 0.05f * noise(random);
        else
            value = float((i / 3000) % 5) - 2;
        pairs.push_back(time);
        pairs.push_back(value);
    }
    // Whole pairs are reversed, keeping a time in front of its value: t0 v0 t1 v1 becomes t1 v1 t0
    // v0.
    if (order == Order::NewestFirst) {
        std::vector<float> reversed;
        reversed.reserve(pairs.size());
        for (auto pair = pairs.size(); pair > 0; pair -= 2)
            reversed.insert(reversed.end(), {pairs[pair - 2], pairs[pair - 1]});
        pairs.swap(reversed);
    }
    return pairs;
}

} // namespace

class TestTimePlotDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultIsBlack();
    void drawsGridTraceAndCursor();
    void uploadsOnlyWhatChanged();
    void decimationKeepsEveryPixel_data();
    void decimationKeepsEveryPixel();
    void decimationKeepsTheLastColumnsPixels_data();
    void decimationKeepsTheLastColumnsPixels();
    void decimationKeepsEveryTimeGridPixel_data();
    void decimationKeepsEveryTimeGridPixel();

private:
    QImage render(const SceneContent &content);
    void compareDecimated(SceneContent content);

    std::unique_ptr<QQuickWindow> m_window;
    SceneItem *m_item = nullptr;
};

void TestTimePlotDrawing::initTestCase()
{
    QUILLARC_VERIFY_RHI_SCENE_GRAPH();
}

void TestTimePlotDrawing::init()
{
    m_window = std::make_unique<QQuickWindow>();
    // Larger than the biggest item drawn, 1500 x 400, so that the grab in render() holds the whole
    // item.
    m_window->resize(1550, 420);
    m_item = new SceneItem(m_window->contentItem());
    m_item->setPosition(QPointF(0, 0));
    m_window->show();
    // render() waits for swapped frames, which a window that is not exposed does not deliver.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), vardix::testwait::ceilingMs));
}

void TestTimePlotDrawing::cleanup()
{
    m_window.reset();
}

QImage TestTimePlotDrawing::render(const SceneContent &content)
{
    // The spy has to exist before the content changes, or a quick frame could pass unnoticed. A
    // timeout gives a null image.
    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    m_item->setContent(content);
    if (!frames.wait(10000))
        return {};
    // Takes the item's size as image pixels, which relies on the item at (0, 0) and a device pixel
    // ratio of 1.
    return m_window->grabWindow().copy(0, 0, int(m_item->width()), int(m_item->height()));
}

void TestTimePlotDrawing::compareDecimated(SceneContent content)
{
    content.decimation = Decimation::None;
    const QImage whole = render(content);
    content.decimation = Decimation::PerPixelColumn;
    const QImage decimated = render(content);

    // Two frames that did not come would be two equal null images, so the undecimated one is
    // checked first; a missing decimated picture then fails the comparison.
    QVERIFY(!whole.isNull());
    QCOMPARE(decimated, whole);
}

void TestTimePlotDrawing::defaultIsBlack()
{
    m_item->setSize(QSizeF(50, 40));
    SceneContent content;
    content.timePerDivisionMs = 1000;
    const QImage image = render(content);

    QCOMPARE(image.size(), QSize(50, 40));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
}

// 100 x 105 pixels for 10000 ms and the values 0 .. 10: a column is 100 ms, a row
// 0.095 units; rows count from the bottom of the picture.
void TestTimePlotDrawing::drawsGridTraceAndCursor()
{
    // 105 rows give 10.5 a unit, which puts odd values at the centre of a row: 1 at 10.5, 3 at
    // 31.5, 5 at 52.5.
    m_item->setSize(QSizeF(100, 105));
    SceneContent content;
    content.background = QColor(0, 0, 96);
    content.gridColour = 0x808080FF;
    content.windowMs = 10000;
    content.timePerDivisionMs = 2000;
    content.values = {0, 10};
    // A flat trace at mid-height across the window's right half, then the cursor.
    content.traces.push_back({0x00FF00FF, {-5000, 5, 0, 5}});
    content.cursorX = -2550;
    const QImage image = render(content);
    const auto at = [&image](int column, int row) { return image.pixel(column, image.height() - 1 - row); };

    const QRgb background = qRgb(0, 0, 96);
    const QRgb grid = qRgb(128, 128, 128);
    QCOMPARE(at(5, 25), background);
    // Time grid lines at -2000 .. -8000: columns 80, 60, 40, 20.
    for (const int column : {80, 60, 40, 20})
        QCOMPARE(at(column, 25), grid);
    QCOMPARE(at(79, 25), background);
    QCOMPARE(at(81, 25), background);
    // The value line at 1 lies at the centre of row 10; the one at 3 at row 31's.
    QCOMPARE(at(5, 10), grid);
    QCOMPARE(at(5, 31), grid);
    QCOMPARE(at(5, 30), background);
    // The trace at 5 (row 52), over the value grid's line at 5 in the right half.
    QCOMPARE(at(55, 52), qRgb(0, 255, 0));
    QCOMPARE(at(95, 52), qRgb(0, 255, 0));
    // Column 45 lies left of the trace's start at -5000 (column 50), so the value line at 5 shows
    // there.
    QCOMPARE(at(45, 52), grid);
    QCOMPARE(at(55, 51), background);
    // The cursor at -2550: column 74, yellow over everything in it.
    QCOMPARE(at(74, 52), qRgb(255, 255, 0));
    QCOMPARE(at(74, 10), qRgb(255, 255, 0));
    QCOMPARE(at(74, 90), qRgb(255, 255, 0));
    QCOMPARE(at(73, 90), background);
}

void TestTimePlotDrawing::uploadsOnlyWhatChanged()
{
    m_item->setSize(QSizeF(200, 100));
    SceneContent content;
    content.values = {0, 10};
    content.traces.push_back({0x00FF00FF, {-9000, 2, -5000, 8, -1000, 5}});
    QVERIFY(!render(content).isNull());
    // 18 vertices for nine value lines and one transparent copy, then three samples between two
    // transparent copies. No division or cursor is set, so neither adds to the sum.
    const quint32 whole = m_item->lastUploadBytes();
    // Grid, trace with its transparent copies, and the 16 bytes of the uniforms.
    QCOMPARE(whole, quint32((19 + 5) * sizeof(vardix::plot::PlotVertex) + 16));

    // The same content still has to bring a frame, or render() returns a null image; it is the
    // upload that has to be empty.
    QVERIFY(!render(content).isNull());
    QCOMPARE(m_item->lastUploadBytes(), 0u);

    // Grid and trace need as many vertices at 0 .. 20 as at 0 .. 10, so one changed bound costs
    // the same full upload again.
    content.values = {0, 20};
    QVERIFY(!render(content).isNull());
    QCOMPARE(m_item->lastUploadBytes(), whole);
}

void TestTimePlotDrawing::decimationKeepsEveryPixel_data()
{
    QTest::addColumn<QByteArray>("shape");
    QTest::addColumn<Order>("order");
    QTest::addColumn<Span>("span");
    QTest::addColumn<int>("width");

    // Columns are 10 ms wide at width 1000 but broken fractions at 1500, 643 and 97 (about 103
    // ms), so their borders also fall between whole milliseconds.
    for (const char *shape : {"noise", "spikes", "steps"})
        for (const Order order : {Order::OldestFirst, Order::NewestFirst})
            for (const Span span : {Span::BeyondBothEdges, Span::InsideTheWindow})
                for (const int width : {1500, 1000, 643, 97})
                    QTest::addRow("%s, %s, %s, %d", shape, order == Order::OldestFirst ? "oldest first" : "newest first",
                                  span == Span::BeyondBothEdges ? "beyond the edges" : "inside", width)
                        << QByteArray(shape) << order << span << width;
}

void TestTimePlotDrawing::decimationKeepsEveryPixel()
{
    QFETCH(QByteArray, shape);
    QFETCH(Order, order);
    QFETCH(Span, span);
    QFETCH(int, width);

    m_item->setSize(QSizeF(width, 400));
    SceneContent content;
    content.windowMs = 10000;
    content.timePerDivisionMs = 1000;
    content.values = {-4, 4};
    content.gridColour = 0x404040FF;
    content.traces.push_back({0x00FF00FF, samples(shape.constData(), order, span, content.windowMs)});
    content.traces.push_back({0xFF4000FF, samples("noise", Order::OldestFirst, Span::BeyondBothEdges, content.windowMs)});
    content.cursorX = -3333;
    compareDecimated(content);
}

void TestTimePlotDrawing::decimationKeepsTheLastColumnsPixels_data()
{
    QTest::addColumn<QList<float>>("values");

    // The last column of a trace has no stroke out of it: its last row is lit only
    // where the samples leave it and come back.
    QTest::newRow("back to the highest") << QList<float>{10.5f, 90.5f, 50.5f, 90.5f};
    QTest::newRow("back to the lowest") << QList<float>{90.5f, 10.5f, 50.5f, 10.5f};
    QTest::newRow("ends at the highest") << QList<float>{50.5f, 10.5f, 90.5f};
    QTest::newRow("stays in one row") << QList<float>{50.1f, 50.9f, 50.3f, 50.7f};
    QTest::newRow("trails in one row") << QList<float>{10.5f, 60.2f, 30.5f, 60.8f, 60.1f, 60.5f};
}

void TestTimePlotDrawing::decimationKeepsTheLastColumnsPixels()
{
    QFETCH(QList<float>, values);

    // A column is 1 ms and a row one unit, so 50.5 is the centre of row 50.
    m_item->setSize(QSizeF(100, 400));
    SceneContent content;
    content.windowMs = 100;
    content.values = {0, 400};
    // Starts in column 39. The values follow 0.1 ms apart from -50.9; even six of them end at
    // -50.4, still in column 49. The trace stops mid-window, so its last column is visible.
    SceneContent::Trace trace{0xFFFFFFFF, {-60.5f, 30.5f}};
    for (qsizetype i = 0; i < values.size(); ++i)
        trace.pairs.insert(trace.pairs.end(), {-50.9f + 0.1f * float(i), values.at(i)});
    content.traces.push_back(trace);
    compareDecimated(content);
}

void TestTimePlotDrawing::decimationKeepsEveryTimeGridPixel_data()
{
    QTest::addColumn<double>("timePerDivisionMs");
    QTest::addColumn<int>("width");

    // With 1000 columns of 10 ms, division 1 crowds ten lines into a column, 7 puts one or two
    // there and 333 leaves about 33 columns between lines.
    for (const double division : {1.0, 7.0, 333.0})
        for (const int width : {1000, 97})
            QTest::addRow("%g ms, %d", division, width) << division << width;
}

void TestTimePlotDrawing::decimationKeepsEveryTimeGridPixel()
{
    QFETCH(double, timePerDivisionMs);
    QFETCH(int, width);

    m_item->setSize(QSizeF(width, 100));
    SceneContent content;
    content.gridColour = 0xC0C0C0FF;
    content.windowMs = 10000;
    content.timePerDivisionMs = timePerDivisionMs;
    compareDecimated(content);
}

QTEST_MAIN(TestTimePlotDrawing)

#include "tst_timeplotdrawing.moc"
