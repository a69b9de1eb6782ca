#include "livebatches.h"
#include "loadedcatalogue.h"
#include "loggedplotdata.h"
#include "messagelog.h"
#include "rhiscenegraph.h"
#include "view/plots/gputimeplot.h"
#include "view/plots/gpuxyplot.h"
#include "view/plots/plotrenderer.h"
#include "waitceiling.h"

#include <QtCore/QPropertyAnimation>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <atomic>
#include <memory>

using namespace vardix::plottest;

namespace {

// What the renderer of a CountingTimePlot did, written on the render thread.
struct FrameLog
{
    std::atomic<int> synchronized = 0;
    std::atomic<int> rendered = 0;
    std::atomic<quint32> lastUploadBytes = 0;
};

class CountingRenderer : public PlotRenderer
{
public:
    explicit CountingRenderer(std::shared_ptr<FrameLog> log)
        : m_log(std::move(log))
    {
    }

    void synchronize(RhiItem *item) override
    {
        PlotRenderer::synchronize(item);
        ++m_log->synchronized;
    }

    void render(QRhiCommandBuffer *commandBuffer) override
    {
        PlotRenderer::render(commandBuffer);
        m_log->lastUploadBytes = lastUploadBytes();
        ++m_log->rendered;
    }

private:
    const std::shared_ptr<FrameLog> m_log;
};

// The time plot, its frames counted.
class CountingTimePlot : public GpuTimePlot
{
public:
    using GpuTimePlot::GpuTimePlot;

    RhiItemRenderer *createRenderer() override { return new CountingRenderer(log); }

    const std::shared_ptr<FrameLog> log = std::make_shared<FrameLog>();
};

constexpr QRgb windowColour = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb background = qRgb(0, 0, 96);
constexpr QRgb grid = qRgb(128, 128, 128);
constexpr QRgb green = qRgb(0, 255, 0);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb yellow = qRgb(255, 255, 0);

} // namespace

// The GPU plots drawn from the real presenter on an OpenGL scene graph. The time
// plot is 100 x 105 pixels: 100 ms a column over a 10 s window, 0.095 units a
// row over 0 .. 10; rows count from the bottom.
class TestGpuPlots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultIsBlack_data();
    void defaultIsBlack();
    void drawsGridTracesAndCursor();
    void flatTraceRunsMidHeight_data();
    void flatTraceRunsMidHeight();
    void uploadsOnlyWhatChanged();
    void animationElsewhereRendersNoPlotFrame();
    void frameBeyondTheFirstBufferGrowsItQuietly();
    void zeroWidthDrawsNothingUntilWidthReturns();
    void hiddenWindowWithoutPersistentSceneGraphDrawsAgain();
    void xyPlotDrawsLinesAndCursor();
    void xyPlotDrawsRoundPoints();

private:
    // Logs channel A at `valueA` and B at 2.5 every 100 ms for 20 s: the presenter
    // follows the window 10000 .. 20000.
    void logTwentySeconds(double valueA);
    // The plot's picture after the next frame; rows count from the bottom.
    QImage nextFrame(const std::function<void()> &change);
    QRgb at(int column, int row) const;
    QImage picture() const;
    void showTimePlot();
    // A plot of the presenter in the window, its slots drawn over min .. max.
    template<typename Plot>
    Plot *addPlot(const IdList &ids, const ColorList &colours, double min, double max)
    {
        auto *plot = new Plot(m_window->contentItem());
        m_plot = plot;
        plot->set_presenter(&m_data->presenter);
        plot->set_plottedIds(ids);
        plot->set_plottedColors(colours);
        plot->set_valueMin(min);
        plot->set_valueMax(max);
        plot->set_autoscaleIndex(-1);
        return plot;
    }
    // A time plot of channel A alone, in green on black, over value - 1 .. value + 1.
    template<typename Plot>
    Plot *addFlatTracePlot(double value)
    {
        return addPlot<Plot>({channelA}, {QColor::fromRgb(green)}, value, value);
    }
    // An XY plot of B (green) against A, both over 0 .. 100, on the dark blue background.
    GpuXyPlot *addXyPlot()
    {
        auto *plot = addPlot<GpuXyPlot>({channelB}, {QColor::fromRgb(green)}, 0, 100);
        plot->set_backgroundColor(QColor::fromRgb(background));
        plot->set_xChannelId(channelA);
        plot->set_xValueMin(0);
        plot->set_xValueMax(100);
        plot->setSize(QSizeF(100, 100));
        return plot;
    }
    // The frame after pausing with the cursor at cursorMs.
    QImage pausedFrame(double cursorMs)
    {
        return nextFrame([this, cursorMs] {
            m_data->presenter.set_paused(true);
            m_data->presenter.setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, cursorMs);
        });
    }

    std::unique_ptr<LoadedCatalogue> m_catalogue;
    std::unique_ptr<LoggedPlotData> m_data;
    std::unique_ptr<QQuickWindow> m_window;
    QImage m_image;
    QQuickItem *m_plot = nullptr;
};

void TestGpuPlots::initTestCase()
{
    QUILLARC_VERIFY_RHI_SCENE_GRAPH();
    m_catalogue = std::make_unique<LoadedCatalogue>();
}

void TestGpuPlots::init()
{
    m_data = std::make_unique<LoggedPlotData>(m_catalogue->manager);
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(QColor::fromRgb(windowColour));
    m_window->resize(160, 140);
}

void TestGpuPlots::cleanup()
{
    m_window.reset();
    m_data.reset();
    m_plot = nullptr;
}

void TestGpuPlots::logTwentySeconds(double valueA)
{
    m_data->presenter.set_defaultRealTimeWindowMs(10000);
    for (qulonglong timeMs = 0; timeMs <= 20000; timeMs += 100)
        m_data->log(timeMs, liveValues({{channelA, valueA}, {channelB, 2.5}}));
}

QImage TestGpuPlots::picture() const
{
    return m_window->grabWindow().copy(0, 0, int(m_plot->width()), int(m_plot->height()));
}

QImage TestGpuPlots::nextFrame(const std::function<void()> &change)
{
    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    change();
    if (!frames.wait(10000))
        return {};
    m_image = picture();
    return m_image;
}

QRgb TestGpuPlots::at(int column, int row) const
{
    return m_image.pixel(column, m_image.height() - 1 - row);
}

void TestGpuPlots::showTimePlot()
{
    m_plot->setSize(QSizeF(100, 105));
    QVERIFY(!nextFrame([this] { m_window->show(); }).isNull());
}

void TestGpuPlots::defaultIsBlack_data()
{
    QTest::addColumn<bool>("withPresenter");
    QTest::addColumn<QColor>("backgroundColor");
    QTest::addColumn<QRgb>("expected");

    // The grid is drawn, black on black; no slots, and no cursor while following.
    QTest::newRow("presenter, default colours") << true << QColor() << black;
    QTest::newRow("no presenter") << false << QColor() << black;
    // Without a presenter there is no grid either: the background alone.
    QTest::newRow("no presenter, coloured") << false << QColor::fromRgb(background) << background;
}

void TestGpuPlots::defaultIsBlack()
{
    QFETCH(bool, withPresenter);
    QFETCH(QColor, backgroundColor);
    QFETCH(QRgb, expected);

    logTwentySeconds(5);
    auto *plot = new GpuTimePlot(m_window->contentItem());
    m_plot = plot;
    plot->set_backgroundColor(backgroundColor);
    // Coloured, the grid would show, if it were drawn.
    if (backgroundColor.isValid())
        plot->set_gridlineColor(QColor::fromRgb(grid));
    if (withPresenter)
        plot->set_presenter(&m_data->presenter);
    showTimePlot();

    for (int y = 0; y < m_image.height(); ++y)
        for (int x = 0; x < m_image.width(); ++x)
            QCOMPARE(m_image.pixel(x, y), expected);
}

// Slots A, empty, B with two colours: A green, B white. Paused, the cursor 2550 ms
// before the window's end.
void TestGpuPlots::drawsGridTracesAndCursor()
{
    logTwentySeconds(6.5);
    auto *plot = addPlot<GpuTimePlot>({channelA, 0, channelB}, {QColor::fromRgb(green), QColor(Qt::red)}, 0, 10);
    plot->set_backgroundColor(QColor::fromRgb(background));
    plot->set_gridlineColor(QColor::fromRgb(grid));
    showTimePlot();

    // Following: the traces, no cursor.
    QCOMPARE(at(55, 68), green);
    QCOMPARE(at(55, 26), white);
    QCOMPARE(at(74, 40), background);

    QVERIFY(!pausedFrame(17450).isNull());
    QCOMPARE(m_data->presenter.windowEndTimeMs(), 20000.0);
    QCOMPARE(at(5, 40), background);
    // Time grid lines every 1000 ms: columns 10 .. 90.
    for (const int column : {10, 20, 50, 90})
        QCOMPARE(at(column, 40), grid);
    QCOMPARE(at(11, 40), background);
    // Value grid lines at 1 .. 9: the one at 1 in row 10, at 3 in row 31.
    QCOMPARE(at(5, 10), grid);
    QCOMPARE(at(5, 31), grid);
    QCOMPARE(at(5, 30), background);
    // A at 6.5 (row 68), B at 2.5 (row 26); the empty slot draws nothing.
    QCOMPARE(at(55, 68), green);
    QCOMPARE(at(55, 67), background);
    QCOMPARE(at(55, 26), white);
    QCOMPARE(at(55, 25), background);
    // The cursor at -2550 ms: column 74, yellow from top to bottom.
    for (const int row : {0, 26, 40, 68, 104})
        QCOMPARE(at(74, row), yellow);
    QCOMPARE(at(73, 40), background);
    QCOMPARE(at(75, 40), background);
}

void TestGpuPlots::flatTraceRunsMidHeight_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("bounds 5 .. 5") << 5.0;
    // The range of a configuration entry that is not valid.
    QTest::newRow("bounds 0 .. 0") << 0.0;
}

void TestGpuPlots::flatTraceRunsMidHeight()
{
    QFETCH(double, value);

    logTwentySeconds(value);
    addFlatTracePlot<GpuTimePlot>(value);
    showTimePlot();

    // value - 1 .. value + 1 over 105 rows: the value lies in row 52.
    QCOMPARE(at(50, 52), green);
    QCOMPARE(at(50, 51), black);
    QCOMPARE(at(50, 53), black);
}

// A frame asked for without a change uploads nothing; new samples upload again.
void TestGpuPlots::uploadsOnlyWhatChanged()
{
    logTwentySeconds(5);
    CountingTimePlot *plot = addFlatTracePlot<CountingTimePlot>(5);
    showTimePlot();
    const FrameLog &log = *plot->log;
    QVERIFY(log.lastUploadBytes > 0);

    QVERIFY(!nextFrame([this] { emit m_data->presenter.updated(UPDATE_DATA_CHANGED); }).isNull());
    QTRY_COMPARE_WITH_TIMEOUT(log.rendered.load(), 2, vardix::testwait::ceilingMs);
    QCOMPARE(log.lastUploadBytes.load(), 0u);

    QVERIFY(!nextFrame([this] { m_data->log(20100, liveValues({{channelA, 7.0}})); }).isNull());
    QTRY_COMPARE_WITH_TIMEOUT(log.rendered.load(), 3, vardix::testwait::ceilingMs);
    QVERIFY(log.lastUploadBytes > 0);
}

void TestGpuPlots::animationElsewhereRendersNoPlotFrame()
{
    logTwentySeconds(5);
    CountingTimePlot *plot = addFlatTracePlot<CountingTimePlot>(5);
    showTimePlot();
    const FrameLog &log = *plot->log;
    QTRY_COMPARE_WITH_TIMEOUT(log.rendered.load(), 1, vardix::testwait::ceilingMs);

    auto *spinner = new QQuickItem(m_window->contentItem());
    QPropertyAnimation animation(spinner, "rotation");
    animation.setStartValue(0.0);
    animation.setEndValue(360.0);
    animation.setDuration(400);
    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    animation.start();
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 5, vardix::testwait::ceilingMs);

    QCOMPARE(log.synchronized.load(), 1);
    QCOMPARE(log.rendered.load(), 1);
    m_image = picture();
    QCOMPARE(at(50, 52), green);
}

// The vertex buffer starts at 40000 bytes; a noisy trace across 1000 columns needs more.
void TestGpuPlots::frameBeyondTheFirstBufferGrowsItQuietly()
{
    // Five samples a column (10 ms), four of them kept: first, lowest, highest, last.
    const double columnValues[] = {5.0, 4.5, 5.5, 5.2, 5.1};
    m_data->presenter.set_defaultRealTimeWindowMs(10000);
    for (qulonglong timeMs = 10000; timeMs <= 20000; timeMs += 2)
        m_data->logger.logValues(timeMs, liveValues({{channelA, columnValues[timeMs % 10 / 2]}}));
    QCoreApplication::processEvents();
    auto *plot = addFlatTracePlot<CountingTimePlot>(5);
    m_window->resize(1010, 140);
    const MessageLog messages;
    m_plot->setSize(QSizeF(1000, 105));
    QVERIFY(!nextFrame([this] { m_window->show(); }).isNull());

    QTRY_COMPARE_WITH_TIMEOUT(plot->log->rendered.load(), 1, vardix::testwait::ceilingMs);
    QVERIFY2(plot->log->lastUploadBytes > 40000, qPrintable(QString::number(plot->log->lastUploadBytes)));
    QCOMPARE(messages.allMessages(), QStringList());
    // Every column of the plot is lit from row 26 (4.5) to row 78 (5.5).
    for (const int column : {0, 333, 999})
        QCOMPARE(at(column, 52), green);
}

void TestGpuPlots::zeroWidthDrawsNothingUntilWidthReturns()
{
    logTwentySeconds(5);
    GpuTimePlot *plot = addFlatTracePlot<GpuTimePlot>(5);
    showTimePlot();
    QCOMPARE(at(50, 52), green);

    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    plot->setWidth(0);
    QVERIFY(frames.wait(10000));
    QCOMPARE(m_window->grabWindow().pixel(50, 50), windowColour);

    QVERIFY(!nextFrame([plot] { plot->setWidth(100); }).isNull());
    QCOMPARE(at(50, 52), green);
    QCOMPARE(at(50, 53), black);
}

void TestGpuPlots::hiddenWindowWithoutPersistentSceneGraphDrawsAgain()
{
    logTwentySeconds(5);
    addFlatTracePlot<GpuTimePlot>(5);
    showTimePlot();
    QCOMPARE(at(50, 52), green);

    QSignalSpy invalidated(m_window.get(), &QQuickWindow::sceneGraphInvalidated);
    m_window->setPersistentSceneGraph(false);
    m_window->setPersistentGraphics(false);
    m_window->hide();
    QTRY_VERIFY_WITH_TIMEOUT(!invalidated.isEmpty(), vardix::testwait::ceilingMs);

    QVERIFY(!nextFrame([this] { m_window->show(); }).isNull());
    QCOMPARE(at(50, 52), green);
    QCOMPARE(at(50, 53), black);
}

// 100 x 100 pixels for horizontal values 0 .. 100 and values 0 .. 100. Channel A
// (horizontal) runs 0.5 .. 99.5 in the last 10 s; B stays at 40.5.
void TestGpuPlots::xyPlotDrawsLinesAndCursor()
{
    m_data->presenter.set_defaultRealTimeWindowMs(10000);
    for (qulonglong timeMs = 0; timeMs <= 20000; timeMs += 100)
        m_data->log(timeMs, liveValues({{channelA, (double(timeMs) - 10000) / 100 - 0.5}, {channelB, 40.5}}));
    addXyPlot()->set_connectPoints(true);
    QVERIFY(!nextFrame([this] { m_window->show(); }).isNull());
    QCOMPARE(at(50, 40), green);
    QCOMPARE(at(50, 35), background);
    QCOMPARE(at(75, 60), background);

    // The cursor 2500 ms before the end: where A was 74.5.
    QVERIFY(!pausedFrame(17500).isNull());
    QCOMPARE(at(74, 60), yellow);
    QCOMPARE(at(74, 40), yellow);
    QCOMPARE(at(73, 60), background);
    QCOMPARE(at(50, 40), green);
}

void TestGpuPlots::xyPlotDrawsRoundPoints()
{
    m_data->presenter.set_defaultRealTimeWindowMs(10000);
    m_data->log(19000, liveValues({{channelA, 35.0}, {channelB, 35.0}}));
    m_data->log(20000, liveValues({{channelA, 65.0}, {channelB, 45.0}}));
    GpuXyPlot *plot = addXyPlot();
    plot->set_autoScaleX(true);
    QVERIFY(!nextFrame([this] { m_window->show(); }).isNull());
    // Autoscaled horizontally to 35 .. 65: the dots sit on the left and right edges.
    QVERIFY(qGreen(at(0, 35)) > 180);
    QVERIFY(qGreen(at(99, 45)) > 180);
    QCOMPARE(at(50, 40), background);

    QVERIFY(!nextFrame([plot] { plot->set_autoScaleX(false); }).isNull());
    for (const QPoint pixel : {QPoint(34, 34), QPoint(35, 35), QPoint(64, 44), QPoint(65, 45)}) {
        const QRgb centre = at(pixel.x(), pixel.y());
        QVERIFY2(qGreen(centre) > 180 && qRed(centre) == 0 && qBlue(centre) < 30, qPrintable(QString::number(centre, 16)));
    }
    QCOMPARE(at(32, 32), background);
    QCOMPARE(at(38, 35), background);
    QCOMPARE(at(50, 40), background);
}

QTEST_MAIN(TestGpuPlots)

#include "tst_gpuplots.moc"
