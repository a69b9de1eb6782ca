/*
 * Decides from the environment and the argument list alone, without connecting to anything, so a
 * display that is named may still turn out to be unreachable.
 */
#include "platform/display.h"

#include <cstdlib>
#include <cstring>

namespace vardix {
namespace {

bool environmentSet(const char *name)
{
    const char *value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

bool platformArgument(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

} // namespace

bool displayConfigured(int argc, const char *const *argv)
{
    return environmentSet("QT_QPA_PLATFORM") || platformArgument(argc, argv) || environmentSet("DISPLAY")
        || environmentSet("WAYLAND_DISPLAY");
}

} // namespace vardix
