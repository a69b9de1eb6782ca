#pragma once

namespace vardix {

// Whether the windowing system the program would open its windows on is named at all:
// a platform chosen on the command line (-platform) or by QT_QPA_PLATFORM, or a display
// given by the environment. Without one the framework cannot start its GUI and aborts,
// so the program answers its command line and explains instead of starting.
bool displayConfigured(int argc, const char *const *argv);

} // namespace vardix
