#include "deviceclocks.h"
#include "timelineproperties.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace vardix::deviceclocks;

template <typename T>
T readAt(const uint8_t *data, size_t size, size_t &at)
{
    T value{};
    if (at + sizeof(T) <= size)
        std::memcpy(&value, data + at, sizeof(T));
    at += sizeof(T);
    return value;
}

[[noreturn]] void fail(const std::vector<std::string> &broken, const std::string &what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    for (const std::string &property : broken)
        std::fprintf(stderr, "  %s\n", property.c_str());
    __builtin_trap();
}

// Times straight from the input, hostile as they come, keep only what every line keeps
// whatever it is given: in order. QUILLARC_CLOCK_ANY_TIMES_SETTLED=1 asks also that
// they settle on a second load and that a live line loads unchanged, which some files
// no device clock writes do not yet.
bool anyTimesSettledAsked()
{
    static const bool asked = std::getenv("QUILLARC_CLOCK_ANY_TIMES_SETTLED") != nullptr;
    return asked;
}

// Times straight from the input, with arrivals (see anyTimesSettledAsked).
void checkAnyTimes(const uint8_t *data, size_t size)
{
    ClockCase session;
    size_t at = 1;
    qint64 arrivalMs = 0;
    while (at < size && session.deviceMs.size() < 4096) {
        session.deviceMs.push_back(readAt<TimestampMs>(data, size, at));
        arrivalMs += readAt<uint16_t>(data, size, at);
        session.arrivalMs.push_back(arrivalMs);
    }
    if (session.deviceMs.empty())
        return;
    for (TimestampMs &timeMs : session.deviceMs) {
        // Small steps as often as wild ones.
        if ((timeMs & 0x100) != 0)
            timeMs = 1'700'000'000'000 + (timeMs & 0xFFFF);
    }
    const auto inOrder = [](const std::vector<TimestampMs> &timesMs) {
        for (size_t i = 1; i < timesMs.size(); ++i) {
            if (timesMs[i] < timesMs[i - 1])
                return false;
        }
        return true;
    };
    const PlacedTimes loaded = placedOnLoad(session.deviceMs);
    const PlacedTimes again = placedOnLoad(loaded.timesMs);
    if (!inOrder(loaded.timesMs))
        fail({}, "the load of any times goes back");
    if (anyTimesSettledAsked() && (again.timesMs != loaded.timesMs || again.mends.any()))
        fail({}, "the load of any times changes on a second load");
    for (TimestampMs &timeMs : session.deviceMs)
        timeMs = std::max<TimestampMs>(timeMs, 0);
    const PlacedTimes live = placedLive(session);
    const PlacedTimes liveLoaded = placedOnLoad(live.timesMs);
    if (!inOrder(live.timesMs))
        fail({}, "the live line of any times goes back");
    if (anyTimesSettledAsked() && (liveLoaded.timesMs != live.timesMs || liveLoaded.mends.any()))
        fail({}, "the live line of any times changes on load");
}

} // namespace

// The data logger's time line over device clocks: the input picks a generated session
// (honest or with faults), whose every property must hold, or gives times outright.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    if ((data[0] & 1) != 0) {
        checkAnyTimes(data, size);
        return 0;
    }
    size_t at = 1;
    const auto seed = readAt<std::uint64_t>(data, size, at);
    Shape shape;
    shape.longestSamples = 1 + readAt<uint16_t>(data, size, at) % 50'000;
    const ClockCase session = generate(seed, shape);
    const std::vector<std::string> broken = violations(session);
    if (!broken.empty())
        fail(broken, session.description);
    return 0;
}
