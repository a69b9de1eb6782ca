#pragma once

#include "service/datalogger/timelinerules.h"

#include <vector>

namespace vardix::datalogger {

// Puts a recording's times on one time line, as the live line puts batches on it,
// so that a recording saved from the live line loads as it was saved.
//
// An honest clock's times are kept as they are: they never go back, any two lie
// less than the longest real gap apart, and no instant holds more samples than the
// clock's step explains. A recording keeps no arrival times, so its faults are told
// by the times around them: a stretch that goes back, or jumps, and then comes back
// to where the clock would be by then is a glitch, and its samples are bridged at the
// recording's usual spacing; a clock that goes back for good was set back, and the
// rest follows on at that spacing; a clock years off that then runs on was set
// right, and what came before leads up to it; samples on one time for far longer
// than the clock's step are spread. Every sample whose time agrees with the clock
// keeps it. What follows the last fault decides nothing before it.
TimeLineMends continueTimeLine(std::vector<TimestampMs> &timesMs);

} // namespace vardix::datalogger
