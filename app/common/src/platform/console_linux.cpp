#include "platform/console.h"

#include <csignal>
#include <cstdio>

#include <fcntl.h>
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
StandardStreams standardStreamsAtStart()
{
    // In ascending order, so that the null device always lands on the missing number.
    keepDescriptorTaken(STDIN_FILENO);
    StandardStreams streams;
    streams.output = keepDescriptorTaken(STDOUT_FILENO);
    streams.error = keepDescriptorTaken(STDERR_FILENO);
    return streams;
}

// Writing to a pipe whose reader has gone raises SIGPIPE, which would end the program
// (`quillarc --help | true`, or `quillarc 2>&1 | tee run.log` once Ctrl+C has ended tee
// while the program finishes saving a recording). Caught by a handler that does nothing,
// the write merely fails with EPIPE. A handler rather than SIG_IGN, which programs started
// from this one would inherit; where the signal is ignored already, it stays so.
extern "C" void letPipeWriteFail(int)
{
}

void keepPipeWritesFromEndingTheProgram()
{
    struct sigaction current = {};
    if (::sigaction(SIGPIPE, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO)
        && current.sa_handler == SIG_IGN)
        return;
    struct sigaction action = {};
    action.sa_handler = letPipeWriteFail;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, nullptr);
}

// What the program found at start, with every write to a reader that has gone made to fail.
const StandardStreams &preparedConsole()
{
    static const StandardStreams atStart = [] {
        keepPipeWritesFromEndingTheProgram();
        return standardStreamsAtStart();
    }();
    return atStart;
}

} // namespace

void prepareConsole()
{
    preparedConsole();
}

bool printToConsole(bool toStandardOutput, const char *text)
{
    const StandardStreams &atStart = preparedConsole();
    if (!(toStandardOutput ? atStart.output : atStart.error))
        return false;
    std::FILE *const stream = toStandardOutput ? stdout : stderr;
    const bool written = std::fputs(text, stream) >= 0;
    const bool flushed = std::fflush(stream) == 0;
    return written && flushed;
}

} // namespace vardix
