#pragma once

#include "service/channels/livevalues.h"

#include <cstdint>
#include <string>
#include <vector>

// Sessions of samples as a device's clock stamps them, generated from a seed: an
// honest clock of any spacing, with coarse ticks, updates sent as several frames,
// pauses and real gaps, and arrivals that the network delays and bunches; and the
// same session with the faults real devices and bridges show injected anywhere.
namespace vardix::deviceclocks {

// What a device's clock did wrong.
enum class Fault {
    ZeroRun,             // a stretch of samples at time 0
    StoodStill,          // the clock stopped for a while, then showed the real time again
    ResetCountingOn,     // the clock restarted from 0 and counted on, back to the real time later or never
    WrongFirst,          // the first sample's time
    WrongLast,           // the last sample's time
    GlitchAhead,         // a few samples ahead of the rest
    GlitchBehind,        // a few samples behind the rest
    AlternatingExtremes, // a stretch swinging between the smallest and largest times a clock can carry
    LastingStepBack,     // the clock was set back and stayed so
    SetRight,            // the clock ran years off (unset) and was then set right
};

const char *nameOf(Fault fault);

// One session. Sample i is stamped deviceMs[i]; an honest clock would have stamped
// honestMs[i]; it arrived at arrivalMs[i] on a clock that never steps back.
struct ClockCase
{
    std::uint64_t seed = 0;
    std::vector<TimestampMs> honestMs;
    std::vector<TimestampMs> deviceMs;
    std::vector<qint64> arrivalMs;
    // Whether deviceMs[i] is not the honest time.
    std::vector<bool> faulty;
    // Whether nothing in the session tells if sample i's honest time is its device time:
    // of a clock that stood still, nothing shows where in its tick the standstill began,
    // so how many of the standstill's samples that tick really held, nor, where ticks
    // before held fewer, which of the tick's own samples began it; of real samples
    // that all hold one time before a clock set back for good, nothing shows that they,
    // not the clock set back, bear the real time; nor of those between a glitch ahead
    // and a real gap as long soon after it that they are not a glitch behind.
    std::vector<bool> untellable;
    // How long a stall held up the first real sample where those before it carry
    // wrong times: arrivals alone place those, and nothing tells that hold-up from a
    // real gap after them.
    qint64 firstRealHeldUpMs = 0;
    // How far a load may place the samples without a real time of their own where the
    // spacing that places them is measured on a coarse clock: each real time lies up to
    // a tick before the instant it stands for, so real times n samples apart tell the
    // spacing only to within a tick over n, and each sample placed by it may lie that
    // much further off.
    qint64 spacingUnknownMs = 0;
    // How much longer than the spacing puts them the samples without a time of their own
    // at either end took, with the step to the nearest real one, beyond a step of the
    // clock: a pause among them, or beside them, shows in nothing a recording holds,
    // however much shorter than a gap.
    qint64 pauseHiddenAtEndsMs = 0;
    // How far from a coarse clock's times arrivals may place the wrong times at either end
    // on the live line: a clock's time lags the real one by up to its tick, and an update
    // arrives up to the jitter late.
    qint64 arrivalsOffAtEndsMs = 0;
    std::vector<Fault> faults;
    // The index one after the last faulty sample (0 when honest).
    std::size_t faultsEnd = 0;
    // Whether the live path can carry every device time (it carries no negative ones).
    bool liveToo = true;
    std::string description;

    bool isHonest() const { return faults.empty(); }
};

struct Shape
{
    // Sessions are mostly short, some long; when the shortest is raised, lengths spread
    // evenly over the orders of magnitude between the two.
    std::size_t shortestSamples = 1;
    std::size_t longestSamples = 2'000'000;
    // Whether faults are injected (into about two cases in three).
    bool withFaults = true;
};

// The case the seed makes; the same seed makes the same case on every machine.
ClockCase generate(std::uint64_t seed, const Shape &shape = {});

// The longest real gap an honest generated clock shows; faults lie further off than
// any honest clock could, or go back, so that a rule can tell them.
inline constexpr qint64 longestHonestGapMs = 24LL * 3600 * 1000;

} // namespace vardix::deviceclocks
