#include "platform/console.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace vardix {
namespace {

struct StandardStreams
{
    bool output = false;
    bool error = false;
};

// Returns whether the descriptor was open. A closed one is given the null device: the
// process's next open() would otherwise reuse its number, and whatever took it would
// receive everything written to that stream.
bool keepDescriptorTaken(int descriptor)
{
    if (::fcntl(descriptor, F_GETFD) != -1)
        return true;
    const int nullDevice = ::open("/dev/null", O_RDWR);
    if (nullDevice != -1 && nullDevice != descriptor) {
        ::dup2(nullDevice, descriptor);
        ::close(nullDevice);
    }
    return false;
}

// A Linux process inherits its parent's terminal or pipes as standard output and error,
// so there is nothing to attach to; a descriptor the parent closed means "no console".
const StandardStreams &standardStreamsAtStart()
{
    static const StandardStreams atStart = [] {
        // In ascending order, so that the null device always lands on the missing number.
        keepDescriptorTaken(STDIN_FILENO);
        StandardStreams streams;
        streams.output = keepDescriptorTaken(STDOUT_FILENO);
        streams.error = keepDescriptorTaken(STDERR_FILENO);
        return streams;
    }();
    return atStart;
}

// Writing to a pipe whose reader has gone raises SIGPIPE, which would end the program
// (`quillarc --help | true`). While a text is written the signal is held back on this
// thread; one it raised is taken off again, so the write merely fails.
class SigpipeHeldBack
{
public:
    SigpipeHeldBack()
    {
        sigemptyset(&m_sigpipe);
        sigaddset(&m_sigpipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_sigpipe, &m_previousMask);
    }

    ~SigpipeHeldBack()
    {
        if (!m_wasPending) {
            const timespec noWait{0, 0};
            const int savedErrno = errno;
            while (sigtimedwait(&m_sigpipe, nullptr, &noWait) == -1 && errno == EINTR) {
            }
            errno = savedErrno;
        }
        pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
    }

    SigpipeHeldBack(const SigpipeHeldBack &) = delete;
    SigpipeHeldBack &operator=(const SigpipeHeldBack &) = delete;

private:
    sigset_t m_sigpipe;
    sigset_t m_previousMask;
    bool m_wasPending = false;
};

} // namespace

void prepareConsole()
{
    standardStreamsAtStart();
}

bool printToConsole(bool toStandardOutput, const char *text)
{
    const StandardStreams &atStart = standardStreamsAtStart();
    if (!(toStandardOutput ? atStart.output : atStart.error))
        return false;
    std::FILE *const stream = toStandardOutput ? stdout : stderr;
    const SigpipeHeldBack sigpipeHeldBack;
    const bool written = std::fputs(text, stream) >= 0;
    const bool flushed = std::fflush(stream) == 0;
    return written && flushed;
}

} // namespace vardix
