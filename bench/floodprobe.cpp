// The program as its entry point starts it, from the same composition root, against a
// telemetry flood, for bench_windowflood: it logs the telemetry client in with the stored
// settings (as File > Connect does) to a peer that streams from the first moment, and
// measures from the login until --seconds (60) after the connection. It tells on standard
// output, times in milliseconds (the login waits until the window has drawn its first frame
// and settled for 2 s):
//   window-flood worst_block_ms=... seconds_over_100ms=... worst_display_lag_ms=...
//     end_display_lag_ms=... frames_shown=... updates=... rows=... panels_shown=...
//     peak_rss_mib=... threaded=0|1
// (one line). Block: the longest the GUI thread was kept from its events (the longest
// single event, or the worst lateness of a 1 ms timer); seconds_over_100ms: the seconds
// of the flood that held a block over 100 ms. Display lag: how far the values the live
// value list showed on screen were behind the peer's clock when their frame was swapped;
// end_display_lag_ms: its worst over the last quarter of the flood, which grows with the
// flood's length when the window falls further and further behind. A failure tells
// "window-flood-failed" and the reason.
//
// With --save-after N the recording is saved beside the flood, as a person saves one while
// logging goes on: N seconds into the flood, logging is paused, the recording saved to a
// file and logging resumed at once; the measures then run until the save has ended, and
// the line tells save_ms, how long the save took (-1: it failed). With --load <file> that
// recording is loaded before the login, and is what the save writes.
//
// With --load <file> --after-load resume|clear there is no login: once the recording is in
// (loaded while logging is paused, as the Logger menu offers it) and the window has settled,
// logging is resumed, or the recording cleared (Logger > Clear Logged Data), and the probe
// measures from that click until the memory the recording held has gone back to the system,
// and a second beyond:
//   after-load window_held_ms=... seconds_over_100ms=... let_go_ms=... resident_mib_before=...
//     resident_mib_after=...
// (one line); window_held_ms is the longest block as above, let_go_ms how long after the
// click the memory went. A failure tells "after-load-failed" and the reason.

#include "benchruntime.h"
#include "guithreadblocks.h"
#include "liveloadmeasures.h"
#include "quillarcprogram.h"
#include "startup.h"

#include "presenter/livedata/livedatalistmodel.h"
#include "platform/processmemory.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "service/datalogger/datalogger.h"
#include "service/livedata/realtimechanneldata.h"
#include "service/telemetry/telemetryclient.h"
#include "view/window/vxquickview.h"

#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

using vardix::liveload::printLine;

constexpr int settleMs = 2000;
constexpr double bytesPerMib = 1024.0 * 1024.0;

// The text after the option `name` among the arguments, or an empty one.
QString optionText(const QStringList &arguments, const QString &name)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

// The recording saved while logging goes on: paused, saved to a file, resumed at once.
class SaveBesideFlood : public QObject
{
public:
    SaveBesideFlood(QuillarcProgram &program, QString path)
        : m_presenter(*program.services().dataLoggerPresenter)
        , m_path(std::move(path))
    {
        connect(&program.dataLogger(), &DataLogger::logFileSaved, this, [this] { end(m_clock.elapsed()); });
        connect(&program.dataLogger(), &DataLogger::logFileSaveFailed, this, [this] { end(-1); });
    }

    void start()
    {
        m_presenter.set_paused(true);
        m_clock.start();
        m_underway = m_presenter.saveToFile(QUrl::fromLocalFile(m_path));
        m_presenter.set_paused(false);
    }
    bool isUnderway() const { return m_underway; }
    // -1 until it has ended well.
    qint64 savedMs() const { return m_savedMs; }
    // Runs `ended` once the save has ended.
    void whenEnded(std::function<void()> ended) { m_ended = std::move(ended); }

private:
    void end(qint64 savedMs)
    {
        m_underway = false;
        m_savedMs = savedMs;
        if (m_ended)
            m_ended();
    }

    DataLoggerPresenter &m_presenter;
    const QString m_path;
    QElapsedTimer m_clock;
    bool m_underway = false;
    qint64 m_savedMs = -1;
    std::function<void()> m_ended;
};

// Logs in, measures the flood and tells; then ends the program.
class WindowFlood : public QObject
{
public:
    // A save starts `saveAfterSeconds` into the flood, unless it is negative.
    WindowFlood(QuillarcProgram &program, int seconds, int saveAfterSeconds)
        : m_program(program)
        , m_seconds(seconds)
        , m_saveAfterSeconds(saveAfterSeconds)
        , m_lag(m_clock)
        , m_save(program, program.appDataFolder().filePath(QStringLiteral("saved beside the flood.dlf")))
    {
        m_clock.start();
        const ServiceRecord &services = program.services();
        connect(services.telemetryClient, &TelemetryClient::liveValuesReceived, this, [this] { ++m_updates; });
        // The list takes the newest batch that reached the views at each of its ticks.
        connect(services.realtimeChannelData, &RealtimeChannelData::realtimeChannelValuesChanged, this,
                [this](qulonglong timestampMs) { m_arrivedMs = qint64(timestampMs); });
        LiveDataListModel *list = services.liveDataListModel;
        connect(list, &QAbstractItemModel::modelReset, this, [this] { m_lag.handed(m_arrivedMs); });
        connect(list, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                    if (roles.contains(LiveDataListModel::ValueRole))
                        m_lag.handed(m_arrivedMs);
                });
    }

    void begin()
    {
        for (const std::unique_ptr<VxQuickView> &window : m_program.windows())
            m_lag.watch(window.get());
        m_lag.restart();
        vardix::benchruntime::resetPeakResident();
        m_blocks.emplace();
        vardix::liveload::logIn(m_program, this, QStringLiteral("window-flood-failed"), [this] {
            QTimer::singleShot(m_seconds * 1000, this, &WindowFlood::finish);
            if (m_saveAfterSeconds >= 0)
                QTimer::singleShot(m_saveAfterSeconds * 1000, &m_save, &SaveBesideFlood::start);
        });
    }

private:
    void finish()
    {
        if (m_save.isUnderway()) {
            m_save.whenEnded([this] { finish(); });
            return;
        }
        const BlockRecord &blocks = m_blocks->record();
        const WindowList &windows = m_program.windows();
        printLine(QStringLiteral("window-flood worst_block_ms=%1 seconds_over_100ms=%2 worst_display_lag_ms=%3 "
                                 "end_display_lag_ms=%4 frames_shown=%5 updates=%6 rows=%7 panels_shown=%8 "
                                 "peak_rss_mib=%9 threaded=%10 save_ms=%11")
                      .arg(blocks.longestMs(), 0, 'f', 3)
                      .arg(blocks.noticedSeconds())
                      .arg(m_lag.worstMs())
                      .arg(m_lag.worstOfLastMs(std::max(1, m_seconds / 4)))
                      .arg(m_lag.framesShown())
                      .arg(m_updates)
                      .arg(m_program.services().liveDataListModel->rowCount())
                      .arg(vardix::liveload::panelsShown(windows))
                      .arg(vardix::benchruntime::peakResidentMiB(), 0, 'f', 1)
                      .arg(m_lag.threaded() ? 1 : 0)
                      .arg(m_save.savedMs()));
        QCoreApplication::quit();
    }

    QuillarcProgram &m_program;
    const int m_seconds;
    const int m_saveAfterSeconds;
    QElapsedTimer m_clock;
    DisplayLag m_lag;
    SaveBesideFlood m_save;
    std::optional<BlockWatch> m_blocks;
    qint64 m_arrivedMs = 0;
    qint64 m_updates = 0;
};

// Once a loaded recording is in: logging resumed, or the recording cleared, and the window
// watched until the memory the recording held has gone back to the system; then tells and
// ends the program.
class LetGoOfRecording : public QObject
{
public:
    enum class Click { Resume, Clear };

    LetGoOfRecording(QuillarcProgram &program, Click click)
        : m_program(program)
        , m_click(click)
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &LetGoOfRecording::poll);
    }

    void begin()
    {
        m_residentBeforeBytes = vardix::residentMemoryBytes();
        // Most of what the samples hold: the rest of the process stays.
        m_goneBelowBytes = m_residentBeforeBytes - m_program.dataLogger().memoryHeldBytes() * 3 / 4;
        m_blocks.emplace();
        m_clock.start();
        DataLoggerPresenter &presenter = *m_program.services().dataLoggerPresenter;
        if (m_click == Click::Resume)
            presenter.set_paused(false);
        else
            presenter.clearDataLogger();
        m_poll.start();
    }

private:
    static constexpr int ceilingMs = 120'000;
    static constexpr int beyondMs = 1000;

    void poll()
    {
        if (vardix::residentMemoryBytes() < m_goneBelowBytes) {
            m_poll.stop();
            m_letGoMs = m_clock.elapsed();
            QTimer::singleShot(beyondMs, this, &LetGoOfRecording::finish);
        } else if (m_clock.elapsed() > ceilingMs) {
            m_poll.stop();
            printLine(QStringLiteral("after-load-failed the memory of the recording did not go"));
            QCoreApplication::exit(1);
        }
    }

    void finish()
    {
        const BlockRecord &blocks = m_blocks->record();
        printLine(QStringLiteral("after-load window_held_ms=%1 seconds_over_100ms=%2 let_go_ms=%3 "
                                 "resident_mib_before=%4 resident_mib_after=%5")
                      .arg(blocks.longestMs(), 0, 'f', 3)
                      .arg(blocks.noticedSeconds())
                      .arg(m_letGoMs)
                      .arg(double(m_residentBeforeBytes) / bytesPerMib, 0, 'f', 1)
                      .arg(double(vardix::residentMemoryBytes()) / bytesPerMib, 0, 'f', 1));
        QCoreApplication::quit();
    }

    QuillarcProgram &m_program;
    const Click m_click;
    QTimer m_poll;
    QElapsedTimer m_clock;
    std::optional<BlockWatch> m_blocks;
    qint64 m_residentBeforeBytes = 0;
    qint64 m_goneBelowBytes = 0;
    qint64 m_letGoMs = -1;
};

// Takes the flood, or lets go of the loaded recording, as the arguments say; the exit status.
int measure(QuillarcProgram &program)
{
    const QStringList arguments = QCoreApplication::arguments();
    const QString recording = optionText(arguments, QStringLiteral("--load"));
    const QString afterLoad = optionText(arguments, QStringLiteral("--after-load"));
    const QString failure =
        afterLoad.isEmpty() ? QStringLiteral("window-flood-failed") : QStringLiteral("after-load-failed");
    const QStringList clicks{QStringLiteral("resume"), QStringLiteral("clear")};
    if (!afterLoad.isEmpty() && (recording.isEmpty() || !clicks.contains(afterLoad))) {
        printLine(failure + QStringLiteral(" --after-load takes resume or clear, after --load <file>"));
        return 1;
    }
    WindowFlood flood(program, vardix::liveload::optionValue(arguments, QStringLiteral("--seconds"), 60),
                      vardix::liveload::optionValue(arguments, QStringLiteral("--save-after"), -1));
    LetGoOfRecording letGo(program, afterLoad == QStringLiteral("clear") ? LetGoOfRecording::Click::Clear
                                                                          : LetGoOfRecording::Click::Resume);
    const auto settleAndBegin = [&] {
        QTimer::singleShot(settleMs, &flood, [&] {
            if (afterLoad.isEmpty())
                flood.begin();
            else
                letGo.begin();
        });
    };
    DataLogger &logger = program.dataLogger();
    DataLoggerPresenter &presenter = *program.services().dataLoggerPresenter;
    QObject::connect(&logger, &DataLogger::logFileOpened, &flood, settleAndBegin, Qt::SingleShotConnection);
    QObject::connect(&logger, &DataLogger::logFileLoadFailed, &flood, [failure](const QString &reason) {
        printLine(failure + QStringLiteral(" the recording did not load: ") + reason);
        QCoreApplication::exit(1);
    });
    // A person connects to a window that is up: its first frame and what follows it
    // are the start's, not the flood's.
    VxQuickView *window = program.windows().front().get();
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &flood,
        [&] {
            if (recording.isEmpty()) {
                settleAndBegin();
                return;
            }
            // The Logger menu offers loading only while logging is paused.
            if (!afterLoad.isEmpty())
                presenter.set_paused(true);
            presenter.loadFromFile(QUrl::fromLocalFile(recording));
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    window->update(); // the first frame may have been drawn already
    return program.exec();
}

} // namespace

int main(int argc, char **argv)
{
    vardix::startup::ProgramStart start(QUILLARC_DEBUG_MESSAGES);
    start.parseCommandLine = false;
    start.application = [](int &arguments, char **values) -> std::unique_ptr<QApplication> {
        return std::make_unique<TimedApplication<QApplication>>(arguments, values);
    };
    start.run = measure;
    return vardix::startup::runProgram(argc, argv, start);
}
