// A chat server that floods the program's text chat: the local voice and chat peer, on
// a thread of its own, sends lines at a steady rate to the chat path the program runs on
// its GUI thread: the text client with its history, the settings hub it writes its
// settings to and the toasts the composition root wires to it.
//
// BM_ChatFlood/<lines a second>/<seconds>: the chat path alone.
// BM_ChatFloodOverlay/<lines a second>/<seconds>: the same with a window's chat overlay
// open on the history, as a person watching the chat has it (offscreen where there is no
// display; under xvfb-run it draws with OpenGL as on a desktop).
// BM_ChatFloodLongLines/<lines a second>/<seconds>/<overlay>: lines just under the size a
// client takes, every other one a single word (a pasted key or blob) and the others
// prose, to the chat path alone (0), with the overlay closed (1) or open (2): the window
// must not pay for the length of a line it cannot show.
// BM_ChatShowWholeLine/<characters>/<one word>: the overlay open on a history of lines of
// that many characters from the peer, prose or (1) a single word; a click on the newest
// line's "Show whole line".
//
// Every event the GUI thread handles is timed from the flood's start until the client has
// taken every line (at most a minute past the flood):
//  - worst_block_ms: the longest the GUI thread was kept from its events: the longest
//    single event handled or the worst lateness of a 1 ms timer;
//  - seconds_over_100ms: in how many seconds it was kept over 100 ms;
//  - peak_rss_mib: the process's peak resident memory from the flood's start on (the
//    peer's send buffers included);
//  - rss_after_mib against baseline_rss_mib (the same moment before the flood), a
//    second after the client has taken the last line;
//  - lines_received: the lines the client took, of lines_sent;
//  - lines_shown: the rows of the chat history at the end;
//  - teardown_ms: how long destroying the window and then the chat path takes after the
//    flood, still connected, as the program does at exit;
//  - idle_cpu_percent: the process's CPU time (all its threads, the render thread's
//    included) over the seconds after that second, while no line arrives, in percent of
//    one core.
//
// Showing a whole line reports:
//  - newest_line_hidden_px: how much of the newest line lay out of the list's sight
//    before the click (the list shows the newest line whole: 0);
//  - show_block_ms: the longest the GUI thread was kept from its events from the click
//    until a second after the window drew the whole line;
//  - idle_frames and idle_cpu_percent: the frames the window drew and the process's CPU
//    time over the seconds after that, while nothing changes.

#include "benchmarkcommandline.h"
#include "benchruntime.h"
#include "guithreadblocks.h"
#include "qmltypes.h"
#include "voicechatpeerthread.h"
#include "wiring.h"

#include "platform/processmemory.h"
#include "presenter/settings/settingspresenter.h"
#include "service/chat/chatline.h"
#include "service/chat/textclient.h"
#include "service/network/connectionerrors.h"
#include "service/shell/applicationfonts.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)

namespace {

using vardix::benchruntime::peakResidentMiB;
using vardix::benchruntime::resetPeakResident;
using vardix::benchruntime::runEventLoopFor;
using vardix::benchruntime::waitFor;

const QString username = QStringLiteral("car-7");
const QString password = QStringLiteral("s3cret");
const QString displayName = QStringLiteral("Car 7");
const QString floodSender = QStringLiteral("Pit wall");
constexpr int loginTimeoutMs = 10'000;
constexpr int drainCeilingMs = 60'000;
constexpr int settleMs = 1000;
constexpr int idleWatchMs = 3000;
constexpr double bytesPerMiB = 1024.0 * 1024.0;

double residentMiB()
{
    return double(vardix::residentMemoryBytes()) / bytesPerMiB;
}

// The CPU the process uses while serving its events for `milliseconds`, in percent of one core.
double cpuPercentOver(int milliseconds)
{
    const std::clock_t start = std::clock();
    runEventLoopFor(milliseconds);
    return 100.0 * double(std::clock() - start) / CLOCKS_PER_SEC / (milliseconds / 1000.0);
}

// The text of chat line `serial`, as the flood's sender types it.
using LineText = std::function<QString(qint64 serial)>;

QString shortLine(qint64 serial)
{
    return QStringLiteral("Box this lap, box this lap: fronts are gone, confirm (%1)").arg(serial);
}

// Line `serial` of `length` characters: its serial, then `filler` over and over.
QString filledLine(qint64 serial, qsizetype length, const QString &filler)
{
    const QString head = QStringLiteral("(%1) ").arg(serial);
    return (head + filler.repeated(length / filler.size() + 1)).left(length);
}

const QString oneWordFiller = QStringLiteral("x");
const QString proseFiller = QStringLiteral("gearbox temperatures rising ");

// A line that just fits what a client takes: every other one a single word, the others
// words of prose.
QString longLine(qint64 serial)
{
    static const qsizetype envelopeBytes = vardix::chat::outgoingLine(QString(), floodSender).size();
    constexpr qsizetype serialRoom = 32;
    const qsizetype length = qsizetype(vardix::network::maxIncomingMessageBytes) - envelopeBytes - serialRoom;
    return filledLine(serial, length, serial % 2 == 0 ? oneWordFiller : proseFiller);
}

// A settings store of its own, empty, for every run: the hub writes the chat settings
// the user types into it.
void useFreshSettingsStore()
{
    static int store = 0;
    QCoreApplication::setOrganizationName(QStringLiteral("VardixBench"));
    QCoreApplication::setApplicationName(QStringLiteral("ChatFlood%1").arg(++store));
    QFile::remove(QSettings().fileName());
}

// Lives on the peer's thread: sends `linesPerSecond` chat lines a second to every chat
// client for `seconds`, catching up on a late tick so that the rate holds on average.
class ChatFlood : public QObject
{
public:
    ChatFlood(VoiceChatPeer *peer, int linesPerSecond, int seconds, LineText text)
        : QObject(peer)
        , m_peer(peer)
        , m_text(std::move(text))
        , m_linesPerSecond(linesPerSecond)
        , m_total(qint64(linesPerSecond) * seconds)
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        connect(&m_tick, &QTimer::timeout, this, &ChatFlood::sendDueLines);
    }

    void start()
    {
        m_clock.start();
        m_tick.start(tickMs);
    }

    qint64 sent() const { return m_sent; }

private:
    static constexpr int tickMs = 1;

    void sendDueLines()
    {
        const qint64 due = std::min(m_total, m_clock.nsecsElapsed() * m_linesPerSecond / 1'000'000'000);
        for (; m_sent < due; ++m_sent)
            m_peer->sendChatText(QString::fromUtf8(vardix::chat::outgoingLine(m_text(m_sent), floodSender)));
        if (m_sent == m_total)
            m_tick.stop();
    }

    VoiceChatPeer *m_peer;
    const LineText m_text;
    const qint64 m_linesPerSecond;
    const qint64 m_total;
    qint64 m_sent = 0;
    QTimer m_tick;
    QElapsedTimer m_clock;
};

// The program's chat path: the text client, which takes its settings from the hub and
// writes the user's changes back, and the toasts of its connection and history.
struct ChatPath
{
    explicit ChatPath(SettingsPresenter &settings)
    {
        vardix::wiring::copyTextSettings(settings, client);
        vardix::wiring::connectChatToasts(client);
    }

    TextClient client;
};

// Logs the chat path in to the peer as the user does in the chat settings; false when
// the peer has not taken it as a chat client within the time-out.
bool logIn(TextClient &client, VoiceChatPeerThread &peer)
{
    client.set_textHost(peer.hostAndPort());
    client.set_textUsername(username);
    client.set_textPassword(password);
    client.set_textDisplayName(displayName);
    client.set_textUseSSL(false);
    bool refused = false;
    const QMetaObject::Connection refusal
        = QObject::connect(&client, &TextClient::loginError, [&refused] { refused = true; });
    client.connectToServer();
    const bool connected = waitFor([&] { return client.connected() || refused; }, loginTimeoutMs) && !refused;
    QObject::disconnect(refusal);
    int chatClients = 0;
    return connected && waitFor([&] {
               peer.run([&] { chatClients = peer.peer()->chatClientCount(); });
               return chatClients == 1;
           }, loginTimeoutMs);
}

// The chat path logged in to the peer; false, with the benchmark skipped, when it cannot be.
bool connectToPeer(benchmark::State &state, VoiceChatPeerThread &peer, TextClient &client)
{
    if (!peer.isListening()) {
        state.SkipWithError("the chat peer cannot listen");
        return false;
    }
    if (!logIn(client, peer)) {
        state.SkipWithError("the text client did not connect");
        return false;
    }
    return true;
}

// A window with the program's chat overlay open on the text client's history, handed the
// client as each window's document is.
class ChatOverlayWindow
{
public:
    ChatOverlayWindow(TextClient &client, bool showChat)
    {
        m_engine.addImportPath(QStringLiteral("qrc:/modules"));
        m_engine.rootContext()->setContextProperty(QStringLiteral("textClient"), &client);
        m_engine.rootContext()->setContextProperty(QStringLiteral("chatShown"), showChat);
        m_engine.loadData(document);
        const QList<QObject *> roots = m_engine.rootObjects();
        m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
        m_list = m_window ? m_window->findChild<QQuickItem *>(QStringLiteral("chatMessages")) : nullptr;
        if (m_window)
            QObject::connect(m_window, &QQuickWindow::frameSwapped, m_window,
                             [frames = m_framesSwapped] { ++*frames; }, Qt::DirectConnection);
    }

    bool loaded() const { return m_list; }

    // The frames the window has drawn.
    int framesSwapped() const { return *m_framesSwapped; }

    // Serves events until the window has drawn no frame for half a second: nothing in it
    // moves. False when it still draws after `milliseconds`.
    bool waitStill(int milliseconds) const
    {
        int framesSeen = framesSwapped();
        QElapsedTimer quiet;
        quiet.start();
        return waitFor(
            [&] {
                if (framesSwapped() != framesSeen) {
                    framesSeen = framesSwapped();
                    quiet.restart();
                }
                return quiet.elapsed() >= quietMs;
            },
            milliseconds);
    }

    // The line the list shows for the history's row; null while it has made none.
    QQuickItem *line(int row) const
    {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(m_list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item;
    }

    // How much of `line` lies above or below the list's sight.
    double hiddenPixels(const QQuickItem *line) const
    {
        const QRectF place = line->mapRectToItem(m_list, QRectF(0, 0, line->width(), line->height()));
        return std::max(0.0, -place.top()) + std::max(0.0, place.bottom() - m_list->height());
    }

    // Scrolls the list as far as its row's end, as a person would to reach it.
    void showEndOf(int row) const
    {
        constexpr int listViewEnd = 2; // ListView.End
        QMetaObject::invokeMethod(m_list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, listViewEnd));
    }

    // A click at the middle of `item`, delivered as the window system delivers a person's.
    void click(const QQuickItem *item) const
    {
        const QPointF point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    }

private:
    static constexpr const char *document = R"(
import QtQuick
import QtQuick.Window
import "qrc:/qml/views"

Window {
    width: 1280
    height: 800
    visible: true

    ChatOverlay {
        id: overlay
        showChat: chatShown
        initialX: 1280 - 420
        initialY: 80
    }
    Component.onCompleted: overlay.textClient = textClient
}
)";

    static constexpr int quietMs = 500;

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_list = nullptr;
    // Counted on the render thread.
    std::shared_ptr<std::atomic<int>> m_framesSwapped = std::make_shared<std::atomic<int>>(0);
};

enum class Overlay { None, Closed, Open }; // as the benchmarks' argument numbers them

void runChatFlood(benchmark::State &state, Overlay overlay, const LineText &text)
{
    const auto linesPerSecond = int(state.range(0));
    const auto seconds = int(state.range(1));
    const qint64 total = qint64(linesPerSecond) * seconds;

    for (auto _ : state) {
        useFreshSettingsStore();
        SettingsPresenter settings;
        auto chat = std::make_unique<ChatPath>(settings);
        std::unique_ptr<ChatOverlayWindow> window;
        if (overlay != Overlay::None) {
            window = std::make_unique<ChatOverlayWindow>(chat->client, overlay == Overlay::Open);
            if (!window->loaded()) {
                state.SkipWithError("the chat overlay did not load");
                return;
            }
        }
        VoiceChatPeerThread peer(PeerSettings::withCredentials(username, password));
        if (!connectToPeer(state, peer, chat->client))
            return;
        qint64 received = 0;
        QObject::connect(&chat->client, &TextClient::messageReceived, [&received] { ++received; });
        ChatFlood *flood = nullptr;
        peer.run([&] { flood = new ChatFlood(peer.peer(), linesPerSecond, seconds, text); });
        runEventLoopFor(settleMs);
        const double baseline = residentMiB();
        resetPeakResident();

        double worstBlockMs = 0;
        int noticedSeconds = 0;
        {
            const BlockWatch watch;
            peer.run([flood] { flood->start(); });
            runEventLoopFor(seconds * 1000);
            waitFor([&] { return received == total; }, drainCeilingMs);
            worstBlockMs = watch.record().longestMs();
            noticedSeconds = watch.record().noticedSeconds();
        }
        const double peakMiB = peakResidentMiB();
        qint64 sent = 0;
        peer.run([&] { sent = flood->sent(); });
        runEventLoopFor(settleMs);
        const double afterMiB = residentMiB();
        const double idleCpuPercent = cpuPercentOver(idleWatchMs);
        const int linesShown = chat->client.messageHistory()->rowCount();

        QElapsedTimer teardown;
        teardown.start();
        window.reset();
        chat.reset();
        const double teardownMs = double(teardown.nsecsElapsed()) / 1e6;

        state.counters["worst_block_ms"] = worstBlockMs;
        state.counters["seconds_over_100ms"] = noticedSeconds;
        state.counters["baseline_rss_mib"] = baseline;
        state.counters["peak_rss_mib"] = peakMiB;
        state.counters["rss_after_mib"] = afterMiB;
        state.counters["lines_sent"] = double(sent);
        state.counters["lines_received"] = double(received);
        state.counters["lines_shown"] = linesShown;
        state.counters["teardown_ms"] = teardownMs;
        state.counters["idle_cpu_percent"] = idleCpuPercent;
    }
}

void BM_ChatFlood(benchmark::State &state)
{
    runChatFlood(state, Overlay::None, shortLine);
}
BENCHMARK(BM_ChatFlood)->Args({10'000, 10})->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ChatFloodOverlay(benchmark::State &state)
{
    runChatFlood(state, Overlay::Open, shortLine);
}
BENCHMARK(BM_ChatFloodOverlay)->Args({10'000, 10})->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ChatFloodLongLines(benchmark::State &state)
{
    runChatFlood(state, Overlay(std::clamp<int64_t>(state.range(2), 0, 2)), longLine);
}
BENCHMARK(BM_ChatFloodLongLines)
    ->Args({30, 10, 0})
    ->Args({30, 10, 1})
    ->Args({30, 10, 2})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_ChatShowWholeLine(benchmark::State &state)
{
    const auto characters = qsizetype(state.range(0));
    const QString &filler = state.range(1) != 0 ? oneWordFiller : proseFiller;
    constexpr int lines = 20;
    constexpr int newestRow = lines - 1;
    constexpr int maxScrolls = 3;

    for (auto _ : state) {
        useFreshSettingsStore();
        SettingsPresenter settings;
        ChatPath chat(settings);
        ChatOverlayWindow window(chat.client, true);
        if (!window.loaded()) {
            state.SkipWithError("the chat overlay did not load");
            return;
        }
        VoiceChatPeerThread peer(PeerSettings::withCredentials(username, password));
        if (!connectToPeer(state, peer, chat.client))
            return;
        peer.run([&] {
            for (int serial = 0; serial < lines; ++serial)
                peer.peer()->sendChatText(QString::fromUtf8(
                    vardix::chat::outgoingLine(filledLine(serial, characters, filler), floodSender)));
        });
        if (!waitFor([&] { return chat.client.messageHistory()->rowCount() == lines; }, drainCeilingMs)) {
            state.SkipWithError("the lines did not arrive");
            return;
        }
        runEventLoopFor(settleMs);
        // A line the list did not even make is out of sight whole.
        const QQuickItem *shown = window.line(newestRow);
        double hiddenPixels = shown ? window.hiddenPixels(shown) : -1;
        // Scrolled on, as a person would, until the line's end is in sight; a click lands
        // where a person aims only once the list stands still.
        for (int scroll = 0; scroll < maxScrolls && (!shown || window.hiddenPixels(shown) > 0); ++scroll) {
            window.showEndOf(newestRow);
            window.waitStill(drainCeilingMs);
            shown = window.line(newestRow);
        }
        const QQuickItem *newest = window.line(newestRow);
        if (!newest || !window.waitStill(drainCeilingMs)) {
            state.SkipWithError("the newest line was not shown still");
            return;
        }
        if (hiddenPixels < 0)
            hiddenPixels = newest->height();
        const auto *toggle = newest->findChild<QQuickItem *>(QStringLiteral("wholeLineToggle"));
        const auto *text = newest->findChild<QQuickItem *>(QStringLiteral("lineText"));
        if (!toggle || !text) {
            state.SkipWithError("the newest line has no link to its whole");
            return;
        }

        double showBlockMs = 0;
        {
            const BlockWatch watch;
            window.click(toggle);
            if (!waitFor([&] { return text->property("text").toString().size() == characters; }, drainCeilingMs)) {
                state.SkipWithError("the whole line was not shown");
                return;
            }
            const int framesAtWhole = window.framesSwapped();
            waitFor([&] { return window.framesSwapped() > framesAtWhole; }, drainCeilingMs);
            runEventLoopFor(settleMs);
            showBlockMs = watch.record().longestMs();
        }
        const int framesBefore = window.framesSwapped();
        const double idleCpuPercent = cpuPercentOver(idleWatchMs);

        state.counters["newest_line_hidden_px"] = hiddenPixels;
        state.counters["show_block_ms"] = showBlockMs;
        state.counters["idle_frames"] = window.framesSwapped() - framesBefore;
        state.counters["idle_cpu_percent"] = idleCpuPercent;
    }
}
BENCHMARK(BM_ChatShowWholeLine)
    ->Args({60'000, 0})
    ->Args({60'000, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// Q_INIT_RESOURCE declares its function in the enclosing namespace, so this stays outside any.
static void registerResourceBundles()
{
    Q_INIT_RESOURCE(quillarc_qml);
    Q_INIT_RESOURCE(quillarc_fonts);
}

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication<QGuiApplication> application(argc, argv);
    registerResourceBundles();
    vardix::applicationfonts::install();
    vardix::qmltypes::registerQmlTypes();
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    return vardix::benchoptions::runBenchmarks(&argc, argv);
}
