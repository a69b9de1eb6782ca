#include "platform/console.h"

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
    const bool written = std::fputs(text, stream) >= 0;
    const bool flushed = std::fflush(stream) == 0;
    return written && flushed;
}

} // namespace vardix
