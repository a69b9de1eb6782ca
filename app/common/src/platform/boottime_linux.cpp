#include "platform/boottime.h"

#include <ctime>

namespace vardix {

qint64 millisecondsIncludingSleep()
{
    timespec now{};
    // CLOCK_BOOTTIME has been there since Linux 2.6.39; it cannot fail for a valid address.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

} // namespace vardix
