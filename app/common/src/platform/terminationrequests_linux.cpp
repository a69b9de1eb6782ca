#include "platform/terminationrequests.h"

#include <QtCore/QSocketNotifier>
#include <QtCore/QtGlobal>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The write end of the pipe the signal handler tells through; -1 while nothing listens.
volatile sig_atomic_t requestPipeWriteEnd = -1;

// Only what is safe in a signal handler: one byte into the pipe, errno kept. A full pipe
// already holds requests enough to be noticed.
extern "C" void tellTerminationRequest(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    if (requestPipeWriteEnd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(requestPipeWriteEnd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

// A self-pipe: the handler writes to it at any moment, on any thread, and the event loop
// reads it like any other file.
struct TerminationRequests::Channel
{
    int pipe[2] = {-1, -1};
    struct sigaction previous = {};
    QSocketNotifier *notifier = nullptr;
};

TerminationRequests::TerminationRequests(QObject *parent)
    : QObject(parent)
    , m_channel(std::make_unique<Channel>())
{
    Q_ASSERT_X(requestPipeWriteEnd < 0, "TerminationRequests", "one at a time");
    if (::pipe2(m_channel->pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("[TerminationRequests] The system's requests to end end the program at once: no pipe (%s)",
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
    ::sigaction(SIGTERM, &action, &m_channel->previous);
}

TerminationRequests::~TerminationRequests()
{
    if (m_channel->pipe[0] >= 0) {
        ::sigaction(SIGTERM, &m_channel->previous, nullptr);
        requestPipeWriteEnd = -1;
        delete m_channel->notifier;
        ::close(m_channel->pipe[0]);
        ::close(m_channel->pipe[1]);
    }
}

void TerminationRequests::takeRequests()
{
    char bytes[64];
    ssize_t read = 0;
    while ((read = ::read(m_channel->pipe[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t request = 0; request < read; ++request)
            emit requested();
    }
}
