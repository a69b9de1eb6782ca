#include "platform/console.h"

#include <cstdio>

#include <fcntl.h>

namespace vardix {

// A Linux process inherits its parent's terminal or pipes as standard output and error,
// so there is nothing to attach to; a descriptor the parent closed means "no console".
bool printToConsole(bool toStandardOutput, const char *text)
{
    std::FILE *const stream = toStandardOutput ? stdout : stderr;
    if (::fcntl(::fileno(stream), F_GETFD) == -1)
        return false;
    const bool written = std::fputs(text, stream) >= 0;
    const bool flushed = std::fflush(stream) == 0;
    return written && flushed;
}

} // namespace vardix
