// The whole window with four logging-page time plots, drawn while live: 1280 x 1024,
// each plot showing 8 channels of its own, all 32 fed through the real data logger
// and presenter at 25 batches a second for 20 s. Printed: the median and 99th
// percentile of the interval between frames (frameSwapped to frameSwapped) and of
// the render thread's time per frame (synchronisation start to frameSwapped), over
// the frames after the first second; and the median of the synchronisation, for
// which the GUI thread waits. Needs an X display with OpenGL, e.g.
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/release/bench/bench_timeplotwindow
// Without one it is skipped.

#include "loadedcatalogue.h"
#include "presenter/channels/bossmodelfilter.h"
#include "presenter/channels/channelproperty.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "service/datalogger/datalogger.h"
#include "view/plots/gputimeplot.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QLoggingCategory>
#include <QtCore/QMutex>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGRendererInterface>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

// Nothing else here refers to the plugin's class, so with a static build the linker could drop it,
// and the document's import of Vardix.UIComponents would fail.
Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)

namespace {

constexpr VardixId::Raw firstChannel = 0x0100F000; // beyond the catalogue: plain numbers
// Has to match the document, which asks for 4 plots of 8 slots: the last plot (index 3) at slot 7
// plots firstChannel + 31, the last channel the feed writes.
constexpr int channelCount = 32;
constexpr int batchIntervalMs = 40;
constexpr int runMs = 20000;
constexpr int warmUpMs = 1000;

using Clock = std::chrono::steady_clock;

// Three names come from the root context: dataLoggerPresenter, channelManager and firstChannel.
// The value range of ±1.5 holds the fed sine of amplitude 1 with autoscaling off, so the scale
// stays put for the whole run.
const char *const document = R"(
import QtQuick
import QtQuick.Window
import Vardix.UIComponents

Window {
    width: 1280
    height: 1024
    visible: true
    color: Style.colorBackground

    Column {
        anchors.fill: parent

        Repeater {
            model: 4

            VxDataLoggerTimePlot {
                required property int index
                width: parent.width
                height: parent.height / 4
                presenter: dataLoggerPresenter
                backgroundColor: Style.colorBackground
                autoscaleIndex: -1
                valueMin: -1.5
                valueMax: 1.5
                plottedIds: Array.from({ length: 8 }, (_, slot) => firstChannel + 8 * index + slot)
            }
        }
    }
}
)";

// When frames start and end on the render thread.
class FrameClock
{
public:
    // The three slots are called in the order synchronizing, synchronized, swapped for each frame;
    // swapped() takes its differences from the times the other two left behind.
    void synchronizing()
    {
        const QMutexLocker lock(&m_mutex);
        m_started = Clock::now();
    }

    void synchronized()
    {
        const QMutexLocker lock(&m_mutex);
        m_synchronized = Clock::now();
    }

    void swapped()
    {
        const QMutexLocker lock(&m_mutex);
        const Clock::time_point now = Clock::now();
        // The first swap has no predecessor and is merely remembered. Swaps during the warm-up
        // also move m_lastSwap, so the first interval kept may start inside it: swaps at 990 and
        // 1006 ms record 16 ms.
        if (m_lastSwap && now - m_begin > std::chrono::milliseconds(warmUpMs)) {
            intervals.push_back(std::chrono::duration<double, std::milli>(now - *m_lastSwap).count());
            // Starts at the synchronisation, not at the previous swap, so idle time between two
            // frames counts in intervals but not here.
            renderTimes.push_back(std::chrono::duration<double, std::milli>(now - m_started).count());
            syncTimes.push_back(std::chrono::duration<double, std::milli>(m_synchronized - m_started).count());
        }
        m_lastSwap = now;
    }

    // Read once the window is gone.
    std::vector<double> intervals;
    std::vector<double> renderTimes;
    std::vector<double> syncTimes;

private:
    QMutex m_mutex;
    // Runs from construction, before the engine loads the document, so loading the window uses up
    // part of warmUpMs.
    const Clock::time_point m_begin = Clock::now();
    Clock::time_point m_started;
    Clock::time_point m_synchronized;
    std::optional<Clock::time_point> m_lastSwap;
};

// Takes its values by copy because it sorts them; the caller's list keeps its order. The index is
// share times the size, rounded down: 0.5 of 4 values picks the third smallest, 0.99 of 1200 picks
// index 1188. The minimum keeps a share of 1 inside the list, and an empty list gives 0.
double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

void BM_FourTimePlotsLive(benchmark::State &state)
{
    // main() chooses the platform from DISPLAY before the application is created; this turns the
    // offscreen fallback into a skipped benchmark.
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        state.SkipWithError("needs an X display (run under xvfb-run)");
        return;
    }
    LoadedCatalogue catalogue;
    // Logger, presenter and frame clock are declared outside the loop so that they outlive the
    // engine: context properties do not take ownership, and the window's connections hold a
    // reference to the clock.
    DataLogger logger(&catalogue.manager);
    DataLoggerPresenter presenter(&logger, &catalogue.manager);
    FrameClock frames;

    for (auto _ : state) {
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/modules"));
        // Set before loadData, so that the document's bindings find these names when they are
        // first evaluated.
        engine.rootContext()->setContextProperty(QStringLiteral("channelManager"), &catalogue.manager);
        engine.rootContext()->setContextProperty(QStringLiteral("dataLoggerPresenter"), &presenter);
        engine.rootContext()->setContextProperty(QStringLiteral("firstChannel"), firstChannel);
        engine.loadData(document);
        // A document with errors leaves no root object, and first() on an empty list is not
        // allowed.
        auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window) {
            state.SkipWithError("the window did not load");
            return;
        }
        // With a threaded render loop these signals come from the render thread, while the window
        // lives in the GUI thread. An automatic connection would queue the calls to the GUI thread
        // and record when that got round to them instead of when the frame moved on.
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [&frames] { frames.synchronizing(); },
                         Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [&frames] { frames.synchronized(); },
                         Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { frames.swapped(); },
                         Qt::DirectConnection);

        QElapsedTimer elapsed;
        elapsed.start();
        QTimer feed;
        // Each channel runs one radian ahead of the one before it, so the traces do not lie on top
        // of each other. Time stamp and sine both follow the elapsed clock, so a late timer tick
        // leaves a wider gap but no distorted wave.
        QObject::connect(&feed, &QTimer::timeout, &feed, [&] {
            LiveValues batch;
            const double seconds = double(elapsed.elapsed()) / 1000;
            for (int channel = 0; channel < channelCount; ++channel)
                batch.append({VardixId(firstChannel + VardixId::Raw(channel)), std::sin(seconds * 3 + channel)});
            logger.logValues(qulonglong(elapsed.elapsed()), batch);
        });
        feed.start(batchIntervalMs);
        QEventLoop loop;
        // The nested loop keeps timers and window events running on the GUI thread until the time
        // is up.
        QTimer::singleShot(runMs, &loop, &QEventLoop::quit);
        loop.exec();
        feed.stop();
        // Asked after the run, when the scene graph has been initialised and its graphics API is
        // settled.
        if (!QSGRendererInterface::isApiRhiBased(window->rendererInterface()->graphicsApi())) {
            state.SkipWithError("the scene graph does not render with QRhi");
            return;
        }
    }

    // The engine went out of scope at the end of the iteration and took the window with it, so no
    // more frames are being added and the lists are read without the lock.
    state.counters["frames"] = double(frames.intervals.size());
    state.counters["frame_interval_median_ms"] = percentile(frames.intervals, 0.5);
    state.counters["frame_interval_p99_ms"] = percentile(frames.intervals, 0.99);
    state.counters["render_thread_median_ms"] = percentile(frames.renderTimes, 0.5);
    state.counters["render_thread_p99_ms"] = percentile(frames.renderTimes, 0.99);
    state.counters["sync_median_ms"] = percentile(frames.syncTimes, 0.5);
}
// One iteration already lasts runMs. Real time is reported because the GUI thread mostly waits in
// its event loop, which CPU time would not show.
BENCHMARK(BM_FourTimePlotsLive)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

// Q_INIT_RESOURCE declares its function in the enclosing namespace, so this stays outside any.
static void registerResourceBundles()
{
    // Resources in a static library have to be registered by such a call; main() makes it before
    // any document or font is looked up.
    Q_INIT_RESOURCE(quillarc_assets);
    Q_INIT_RESOURCE(quillarc_fonts);
}

int main(int argc, char **argv)
{
    // Moves the standard writable locations to test folders, so a run does not touch the user's
    // own settings or data.
    QStandardPaths::setTestModeEnabled(true);
    // The platform plugin is loaded in the QGuiApplication constructor, so the variable has to be
    // set before it. A value already in the environment is overwritten.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    registerResourceBundles();
    // The QML names must exist before the benchmark loads its document. The uncreatable types can
    // be named there, for properties and enumerations, but not instantiated.
    qmlRegisterType<GpuTimePlot>("Vardix", 1, 0, "GpuTimePlot");
    qmlRegisterType<ChannelProperty>("Vardix", 1, 0, "ChannelProperty");
    qmlRegisterType<BossModelFilter>("Vardix", 1, 0, "BossModelFilter");
    qmlRegisterUncreatableType<PlotDataSource>("Vardix", 1, 0, "PlotDataSource", QString());
    qmlRegisterUncreatableType<DataLoggerPresenter>("Vardix", 1, 0, "DataLoggerPresenter", QString());
    // Initialize takes the benchmark's own flags out of argv, after the application has taken
    // Qt's.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
