/*
 * Leaves every message to the framework and never writes to the result.
 */
#include "platform/nativewindowmessage.h"

namespace vardix {

std::optional<bool> handleWindowsMessage(void *, qintptr *)
{
    return std::nullopt;
}

} // namespace vardix
