/*
 * Prints messages to the standard streams by bringing each overload down to one path: the QString
 * versions call the variadic ones, which format into a stack buffer through printFormatted and
 * pass the result to printToConsole.
 */
#include "platform/console.h"

#include <cstdarg>
#include <cstdio>

namespace vardix {
namespace {

// One message never exceeds this, terminator included; vsnprintf cuts longer results.
constexpr std::size_t MessageBufferSize = 4096;

bool printFormatted(bool toStandardOutput, const char *format, std::va_list arguments)
{
    char buffer[MessageBufferSize];
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    return printToConsole(toStandardOutput, buffer);
}

} // namespace

bool printToStdout(const char *format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const bool printed = printFormatted(true, format, arguments);
    va_end(arguments);
    return printed;
}

bool printToStderr(const char *format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const bool printed = printFormatted(false, format, arguments);
    va_end(arguments);
    return printed;
}

bool printToStdout(const QString &text)
{
    // The text goes in as an argument of "%s", so a percent sign in it, as in "50% done", is
    // printed and not read as a conversion.
    return printToStdout("%s", text.toLocal8Bit().constData());
}

bool printToStderr(const QString &text)
{
    return printToStderr("%s", text.toLocal8Bit().constData());
}

} // namespace vardix
