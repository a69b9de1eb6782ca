#pragma once

#include "deviceclocks.h"
#include "service/datalogger/logtimeline.h"
#include "service/datalogger/recordedtimeline.h"

#include <string>
#include <vector>

// What the data logger's time line must keep for every generated session, live and on
// load: an honest clock's times stay as they are and nothing is told; a recording made
// live loads as it was saved; the load changes nothing in its own outcome; with faults,
// times never go back, no real time is moved, no gap appears that the real times lack,
// no more samples share an instant than the honest clock put on one, the user is told
// when and only when something was mended, and a recording's outcome does not depend on
// how long it goes on after its faults.
namespace vardix::deviceclocks {

struct PlacedTimes
{
    std::vector<TimestampMs> timesMs;
    TimeLineMends mends;
};

// The session's samples placed as the data logger records them live.
PlacedTimes placedLive(const ClockCase &session);
// Times placed as the data logger loads a recording holding them.
PlacedTimes placedOnLoad(std::vector<TimestampMs> timesMs);

// The properties the session breaks, each told with where; empty when it keeps them all.
std::vector<std::string> violations(const ClockCase &session);

// The session's samples from `first` to `last` side by side: honest, device and arrival
// times, and where the live line and the load put them.
std::string trace(const ClockCase &session, std::size_t first, std::size_t last);

} // namespace vardix::deviceclocks
