// The program as its entry point starts it, from the same composition root, under live
// load, for bench_liveload: it logs the telemetry client in with the stored settings (as
// File > Connect does), lets the live data settle for --warmup seconds (5), then measures
// for --seconds (60) and tells on standard output, times in milliseconds:
//   live-load windows=N seconds=S updates=U rows=R panels_shown=P threaded=0|1 frames=F
//     frame_ms_p50=... frame_ms_p99=... polish_sync_ms_p50=... polish_sync_ms_p99=...
//     gui_ms_p50=... gui_ms_p99=... rss_start_kib=... rss_end_kib=... periods=...
// (one line; periods: how many update periods the GUI figures cover, 0 when the event
// loop could not be watched). Frame: from polishing to the swap; polish and sync: the GUI thread's share
// of a frame; GUI: the GUI thread's busy time per update period of --period_ms (40, for
// 25 updates a second). A failure tells "live-load-failed" and the reason.

#include "liveloadmeasures.h"
#include "quillarcprogram.h"
#include "startup.h"

#include "platform/processmemory.h"
#include "presenter/livedata/livedatalistmodel.h"
#include "service/telemetry/telemetryclient.h"
#include "view/window/vxquickview.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

namespace {

using vardix::liveload::optionValue;
using vardix::liveload::panelsShown;
using vardix::liveload::printLine;

double milliseconds(double nanoseconds)
{
    return nanoseconds / 1e6;
}

// Connects, lets the load settle, measures and tells; then ends the program.
class LiveLoad : public QObject
{
public:
    LiveLoad(QuillarcProgram &program, int warmupSeconds, int seconds, int periodMs)
        : m_program(program)
        , m_warmupMs(warmupSeconds * 1000)
        , m_seconds(seconds)
        , m_frames(m_clock)
        , m_busy(qint64(periodMs) * 1'000'000, m_clock)
    {
        m_clock.start();
        TelemetryClient *client = program.services().telemetryClient;
        connect(client, &TelemetryClient::liveValuesReceived, this, [this] { ++m_updates; });
    }

    void begin()
    {
        vardix::liveload::logIn(m_program, this, QStringLiteral("live-load-failed"),
                                [this] { QTimer::singleShot(m_warmupMs, this, &LiveLoad::startMeasuring); });
    }

private:
    void startMeasuring()
    {
        for (const std::unique_ptr<VxQuickView> &window : m_program.windows())
            m_frames.watch(window.get());
        m_frames.restart();
        m_busy.restart();
        m_updates = 0;
        m_residentAtStartKib = vardix::residentMemoryBytes() / 1024;
        QTimer::singleShot(m_seconds * 1000, this, &LiveLoad::finish);
    }

    void finish()
    {
        const QList<qint64> frames = m_frames.frameNs();
        const QList<qint64> polishAndSync = m_frames.polishAndSyncNs();
        const QList<qint64> busy = m_busy.busyNs();
        const WindowList &windows = m_program.windows();
        printLine(QStringLiteral("live-load windows=%1 seconds=%2 updates=%3 rows=%4 panels_shown=%5 threaded=%6 "
                                 "frames=%7 frame_ms_p50=%8 frame_ms_p99=%9 polish_sync_ms_p50=%10 "
                                 "polish_sync_ms_p99=%11 gui_ms_p50=%12 gui_ms_p99=%13 rss_start_kib=%14 "
                                 "rss_end_kib=%15 periods=%16")
                      .arg(windows.size())
                      .arg(m_seconds)
                      .arg(m_updates)
                      .arg(m_program.services().liveDataListModel->rowCount())
                      .arg(panelsShown(windows))
                      .arg(m_frames.threaded() ? 1 : 0)
                      .arg(frames.size())
                      .arg(milliseconds(percentile(frames, 50)), 0, 'f', 3)
                      .arg(milliseconds(percentile(frames, 99)), 0, 'f', 3)
                      .arg(milliseconds(percentile(polishAndSync, 50)), 0, 'f', 3)
                      .arg(milliseconds(percentile(polishAndSync, 99)), 0, 'f', 3)
                      .arg(milliseconds(percentile(busy, 50)), 0, 'f', 3)
                      .arg(milliseconds(percentile(busy, 99)), 0, 'f', 3)
                      .arg(m_residentAtStartKib)
                      .arg(vardix::residentMemoryBytes() / 1024)
                      .arg(busy.size()));
        QCoreApplication::quit();
    }

    QuillarcProgram &m_program;
    const int m_warmupMs;
    const int m_seconds;
    QElapsedTimer m_clock;
    FrameTimes m_frames;
    BusyTimePerPeriod m_busy;
    qint64 m_updates = 0;
    qint64 m_residentAtStartKib = 0;
};

} // namespace

int main(int argc, char **argv)
{
    vardix::startup::ProgramStart start(QUILLARC_DEBUG_MESSAGES);
    start.parseCommandLine = false;
    start.run = [](QuillarcProgram &program) {
        const QStringList arguments = QCoreApplication::arguments();
        LiveLoad load(program, optionValue(arguments, QStringLiteral("--warmup"), 5),
                      optionValue(arguments, QStringLiteral("--seconds"), 60),
                      optionValue(arguments, QStringLiteral("--period_ms"), 40));
        QTimer::singleShot(0, &load, [&load] { load.begin(); });
        return program.exec();
    };
    return vardix::startup::runProgram(argc, argv, start);
}
