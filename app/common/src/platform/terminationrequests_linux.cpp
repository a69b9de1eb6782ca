#include "platform/terminationrequests.h"

#include <QtCore/QSocketNotifier>
#include <QtCore/QtGlobal>

#include <array>
#include <cerrno>
#include <csignal>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct TakenSignal
{
    int number;
    TerminationRequests::Source source;
};

constexpr std::array takenSignals{
    TakenSignal{SIGTERM, TerminationRequests::Source::System},
    TakenSignal{SIGINT, TerminationRequests::Source::Interrupt},
    TakenSignal{SIGHUP, TerminationRequests::Source::TerminalClosed},
};

// The write end of the pipe the signal handler tells through; -1 while nothing listens.
volatile sig_atomic_t requestPipeWriteEnd = -1;

// Only what is safe in a signal handler: the signal's number as one byte into the pipe,
// errno kept. A full pipe already holds requests enough to be noticed.
extern "C" void tellTerminationRequest(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    if (requestPipeWriteEnd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(requestPipeWriteEnd, &byte, 1);
    }
    errno = savedErrno;
}

bool isIgnored(int signalNumber)
{
    struct sigaction current = {};
    return ::sigaction(signalNumber, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO)
        && current.sa_handler == SIG_IGN;
}

} // namespace

// A self-pipe: the handler writes to it at any moment, on any thread, and the event loop
// reads it like any other file.
struct TerminationRequests::Channel
{
    int pipe[2] = {-1, -1};
    // The handling before, of the signals taken.
    std::array<std::optional<struct sigaction>, takenSignals.size()> previous;
    QSocketNotifier *notifier = nullptr;
};

TerminationRequests::TerminationRequests(QObject *parent)
    : QObject(parent)
    , m_channel(std::make_unique<Channel>())
{
    Q_ASSERT_X(requestPipeWriteEnd < 0, "TerminationRequests", "one at a time");
    if (::pipe2(m_channel->pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("[TerminationRequests] Requests to end end the program at once: no pipe (%s)",
                 qPrintable(qt_error_string(errno)));
        return;
    }
    m_channel->notifier = new QSocketNotifier(m_channel->pipe[0], QSocketNotifier::Read, this);
    connect(m_channel->notifier, &QSocketNotifier::activated, this, &TerminationRequests::takeRequests);
    requestPipeWriteEnd = m_channel->pipe[1];
    struct sigaction action = {};
    action.sa_handler = tellTerminationRequest;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on, so that no other code sees EINTR because of it.
    action.sa_flags = SA_RESTART;
    for (std::size_t taken = 0; taken < takenSignals.size(); ++taken) {
        // Ignored by whoever started the program: nohup, or a shell that started it in the background.
        if (isIgnored(takenSignals[taken].number))
            continue;
        struct sigaction previous = {};
        if (::sigaction(takenSignals[taken].number, &action, &previous) == 0)
            m_channel->previous[taken] = previous;
    }
}

TerminationRequests::~TerminationRequests()
{
    if (m_channel->pipe[0] < 0)
        return;
    for (std::size_t taken = 0; taken < takenSignals.size(); ++taken) {
        if (m_channel->previous[taken])
            ::sigaction(takenSignals[taken].number, &*m_channel->previous[taken], nullptr);
    }
    requestPipeWriteEnd = -1;
    delete m_channel->notifier;
    ::close(m_channel->pipe[0]);
    ::close(m_channel->pipe[1]);
}

void TerminationRequests::takeRequests()
{
    char bytes[64];
    ssize_t read = 0;
    while ((read = ::read(m_channel->pipe[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t request = 0; request < read; ++request) {
            for (const TakenSignal &taken : takenSignals) {
                if (taken.number == bytes[request])
                    emit requested(taken.source);
            }
        }
    }
}
