/*
 * Runs one generated session through the data logger's placing of times, as a load and, where the
 * session allows it, live, and gathers a line of text for the checks that fail. violations hands
 * the session to a Checker, which gets its times from placedOnLoad and placedLive, compares them
 * with the honest and device times, loads each outcome again and at last loads a shortened
 * recording. The checks share the session by reference and one list of findings. trace repeats
 * both placings to print samples side by side when a finding has to be understood.
 */
#include "timelineproperties.h"

#include "service/datalogger/timelinerules.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace vardix::deviceclocks {
namespace {

// The fixed part of how far a placed session's length may differ from the real one. It carries
// short sessions, for which a tenth of the length would be next to nothing.
constexpr qint64 spanSlackMs = 10'000;

bool toldAnything(const TimeLineMends &mends)
{
    return mends.wentBack || mends.placedByArrival || mends.spreadStandstill;
}

// Each word brings its own leading space, so the result goes straight after "told" or "tells".
// checkLengthIndependence compares two of these texts to see whether two loads told the same, so a
// flag read by toldAnything needs a word here too.
std::string toldText(const TimeLineMends &mends)
{
    std::string text;
    if (mends.wentBack)
        text += " went-back";
    if (mends.placedByArrival)
        text += " placed";
    if (mends.spreadStandstill)
        text += " stood-still";
    return text.empty() ? " nothing" : text;
}

// The most samples that share one instant.
std::size_t mostOnOneInstant(const std::vector<TimestampMs> &timesMs)
{
    // Only equal neighbours are counted, which finds all sharing as long as times do not go back:
    // 5, 5, 5, 7 gives 3, but 5, 7, 5 gives 1. No samples give 0.
    std::size_t most = timesMs.empty() ? 0 : 1;
    std::size_t run = 1;
    for (std::size_t i = 1; i < timesMs.size(); ++i) {
        run = timesMs[i] == timesMs[i - 1] ? run + 1 : 1;
        most = std::max(most, run);
    }
    return most;
}

// Shows up to two samples on either side of the index, which a star marks: index 5 prints 3 to 7.
// Near the start it begins at 0, as the unsigned subtraction would wrap.
std::string around(const std::vector<TimestampMs> &timesMs, std::size_t index)
{
    std::ostringstream told;
    const std::size_t from = index >= 2 ? index - 2 : 0;
    const std::size_t until = std::min(timesMs.size(), index + 3);
    told << '[';
    for (std::size_t i = from; i < until; ++i)
        told << (i == index ? " *" : " ") << timesMs[i];
    told << " ]";
    return told.str();
}

// Holds a reference, so the session must outlive it. run adds to m_found without clearing it
// first, so one Checker serves for one run.
class Checker
{
public:
    explicit Checker(const ClockCase &session)
        : m_session(session)
        , m_usualStepMs(usualStepOf(session.honestMs))
    {
    }

    std::vector<std::string> run()
    {
        const PlacedTimes loaded = placedOnLoad(m_session.deviceMs);
        checkLine("load", loaded);
        checkSettled("the load of its own outcome", loaded);
        if (m_session.liveToo) {
            const PlacedTimes live = placedLive(m_session);
            // The path is more than a label: checkLine compares it with "live" to choose which
            // unknowns widen the allowed span.
            checkLine("live", live);
            checkSettled("a live recording saved and loaded", live);
        }
        checkLengthIndependence(loaded);
        return m_found;
    }

private:
    void fail(const std::string &path, const std::string &what) { m_found.push_back(path + ": " + what); }

    void checkLine(const std::string &path, const PlacedTimes &placed)
    {
        const std::vector<TimestampMs> &timesMs = placed.timesMs;
        const std::vector<TimestampMs> &deviceMs = m_session.deviceMs;
        const std::vector<TimestampMs> &honestMs = m_session.honestMs;
        // Everything below pairs samples by index, so a wrong count ends the check here.
        if (timesMs.size() != deviceMs.size()) {
            fail(path, "placed " + std::to_string(timesMs.size()) + " of " + std::to_string(deviceMs.size()));
            return;
        }
        const auto changed = std::mismatch(timesMs.begin(), timesMs.end(), deviceMs.begin());
        const bool anyChanged = changed.first != timesMs.end();
        if (m_session.isHonest() && anyChanged) {
            const auto at = std::size_t(changed.first - timesMs.begin());
            fail(path, "an honest time moved at " + std::to_string(at) + ": " + around(timesMs, at) + " for "
                           + around(deviceMs, at));
        }
        // Changing and telling must go together both ways: a silent change fails, and so does a
        // word about nothing. Whether the right flag was set is left to checkToldTruly.
        if (anyChanged != toldAnything(placed.mends))
            fail(path, std::string(anyChanged ? "times changed" : "nothing changed") + " and told" + toldText(placed.mends));
        checkToldTruly(path, placed);

        for (std::size_t i = 1; i < timesMs.size(); ++i) {
            if (timesMs[i] < timesMs[i - 1]) {
                fail(path, "time goes back at " + std::to_string(i) + ": " + around(timesMs, i));
                break;
            }
        }
        for (std::size_t i = 0; i < timesMs.size(); ++i) {
            // A faulty sample has no honest device time to keep, and for an untellable one the
            // recording cannot show it. The others must match to the millisecond.
            if (!m_session.faulty[i] && !m_session.untellable[i] && timesMs[i] != honestMs[i]) {
                fail(path, "the real time of " + std::to_string(i) + " moved: " + around(timesMs, i) + " for "
                               + around(honestMs, i));
                break;
            }
        }
        const qint64 realSpanMs = honestMs.back() - honestMs.front();
        const qint64 spanMs = timesMs.back() - timesMs.front();
        // Live, arrivals show the spacing and the pauses; a load has only the real times.
        const qint64 unknownMs = path == "live" ? m_session.firstRealHeldUpMs + m_session.arrivalsOffAtEndsMs
                                                : m_session.spacingUnknownMs + m_session.pauseHiddenAtEndsMs;
        // A real minute may come out up to 6,000 + 10,000 = 16,000 ms longer or shorter, and
        // further off by what the session itself says cannot be known.
        if (std::llabs(spanMs - realSpanMs) > realSpanMs / 10 + spanSlackMs + unknownMs)
            fail(path, "spans " + std::to_string(spanMs) + " ms of " + std::to_string(realSpanMs) + " ms real");
        const std::size_t sharing = mostOnOneInstant(timesMs);
        const std::size_t honestSharing = mostOnOneInstant(honestMs);
        // A coarse clock honestly puts several samples on one tick, so the limit is its own
        // longest run and not 1.
        if (sharing > honestSharing)
            fail(path, std::to_string(sharing) + " samples on one instant, the honest clock put at most "
                           + std::to_string(honestSharing));
    }

    // Each thing told is borne out by the times.
    void checkToldTruly(const std::string &path, const PlacedTimes &placed)
    {
        const std::vector<TimestampMs> &timesMs = placed.timesMs;
        const std::vector<TimestampMs> &deviceMs = m_session.deviceMs;
        bool wentBack = false;
        bool spread = false;
        // The first sample has no predecessor and is judged here, before the loop. The three facts
        // are tested one way only: a flag without its fact fails, a fact without its flag does
        // not.
        bool placedOtherwise = timesMs.front() != deviceMs.front();
        for (std::size_t i = 1; i < deviceMs.size(); ++i) {
            const bool repeated = deviceMs[i] == deviceMs[i - 1];
            wentBack = wentBack || deviceMs[i] < deviceMs[i - 1];
            // A repeated device time counts as spread once it is placed apart from its
            // predecessor. Device times 10, 10, 20 placed at 10, 15, 20 are spread at the second
            // sample, and none counts as placed otherwise.
            spread = spread || (repeated && timesMs[i] != timesMs[i - 1]);
            placedOtherwise = placedOtherwise || (!repeated && timesMs[i] != deviceMs[i]);
        }
        if (placed.mends.wentBack && !wentBack)
            fail(path, "told that time went back, it never did");
        if (placed.mends.spreadStandstill && !spread)
            fail(path, "told of a clock that stood still, nothing was spread");
        if (placed.mends.placedByArrival && !placedOtherwise)
            fail(path, "told that samples were placed otherwise, none was");
    }

    // Loading the line again keeps it and tells nothing.
    void checkSettled(const std::string &what, const PlacedTimes &placed)
    {
        // The outcome goes in as if it were a saved recording. A mend at this point would mean
        // that times could move again with each further load.
        const PlacedTimes again = placedOnLoad(placed.timesMs);
        const auto changed = std::mismatch(again.timesMs.begin(), again.timesMs.end(), placed.timesMs.begin());
        if (changed.first != again.timesMs.end()) {
            const auto at = std::size_t(changed.first - again.timesMs.begin());
            fail(what, "changes at " + std::to_string(at) + ": " + around(again.timesMs, at) + " for "
                           + around(placed.timesMs, at));
        }
        if (toldAnything(again.mends))
            fail(what, "tells" + toldText(again.mends));
    }

    // The recording cut some way after its faults loads the same up to there: what
    // follows does not decide what is kept, and moves what is placed only as its usual
    // spacing changes.
    void checkLengthIndependence(const PlacedTimes &whole)
    {
        // What a cut recording holds after its faults must show the clock for a
        // glitch to be told from it as in the whole one, and it must show the clock's
        // pace for a standstill to be told from a tick, as live.
        const std::size_t size = m_session.deviceMs.size();
        // The largest of three lower bounds. Both helpers return the full length when the session
        // shows too few steps, and the test below then skips the session.
        const std::size_t shortest =
            std::max({m_session.faultsEnd + 2 * vardix::timeline::samplesOfAClock, afterClockSteps(2),
                      afterPaceShown()});
        if (m_session.isHonest() || shortest >= size)
            return;
        // Taken from the seed, so that a failing seed cuts at the same place again. With shortest
        // 40, size 100 and seed 1234 the cut is 40 + 1234 % 60 = 74; it stays below size, so at
        // least one sample is dropped.
        const std::size_t cut = shortest + std::size_t(m_session.seed % (size - shortest));
        const PlacedTimes shorter =
            placedOnLoad(std::vector<TimestampMs>(m_session.deviceMs.begin(), m_session.deviceMs.begin() + std::ptrdiff_t(cut)));
        if (toldText(shorter.mends) != toldText(whole.mends))
            fail("load cut at " + std::to_string(cut), "tells" + toldText(shorter.mends) + " instead of"
                                                          + toldText(whole.mends));
        for (std::size_t i = 0; i < m_session.faultsEnd; ++i) {
            const bool keptWhole = whole.timesMs[i] == m_session.deviceMs[i];
            const bool keptShorter = shorter.timesMs[i] == m_session.deviceMs[i];
            const qint64 apartMs = std::llabs(whole.timesMs[i] - shorter.timesMs[i]);
            // A twentieth of the distance to the first sample after the faults, plus two usual
            // steps and 1 ms: 2,000 ms before that sample, with a usual step of 100 ms, the two
            // loads may differ by 301 ms.
            const qint64 allowedMs =
                std::llabs(whole.timesMs[m_session.faultsEnd] - whole.timesMs[i]) / 20 + 2 * m_usualStepMs + 1;
            // Where nothing tells a sample's real time, one load may keep its device time and the
            // other not, but the allowed distance still binds them.
            const bool keptAlike = keptWhole == keptShorter || m_session.untellable[i];
            if (!keptAlike || apartMs > allowedMs) {
                fail("load cut at " + std::to_string(cut), "sample " + std::to_string(i) + " placed at "
                                                               + std::to_string(shorter.timesMs[i]) + " instead of "
                                                               + std::to_string(whole.timesMs[i]));
                break;
            }
        }
    }

    // The length of the session up to the honest clock's `steps`-th step after its
    // faults, or beyond its end.
    std::size_t afterClockSteps(std::size_t steps) const
    {
        const std::vector<TimestampMs> &honestMs = m_session.honestMs;
        std::size_t stepped = 0;
        // Starts at 1 at the earliest, as each sample is compared with the one before. With
        // faultsEnd 3, two steps wanted and honest times 0, 10, 10, 10, 20, 20, 30, the second
        // step is at index 6 and the length returned is 7.
        for (std::size_t i = std::max<std::size_t>(m_session.faultsEnd, 1); i < honestMs.size(); ++i) {
            if (honestMs[i] > honestMs[i - 1] && ++stepped == steps)
                return i + 1;
        }
        return honestMs.size();
    }

    // The length of the session up to where its times show as many steps of the honest
    // clock as it takes to know its pace, or beyond its end.
    std::size_t afterPaceShown() const
    {
        const std::vector<TimestampMs> &honestMs = m_session.honestMs;
        const std::vector<bool> &faulty = m_session.faulty;
        std::size_t shown = 0;
        for (std::size_t i = 1; i < honestMs.size(); ++i) {
            // Both ends of a step must be free of faults, or the device times would not show it.
            // Steps before the faults count as well, unlike in afterClockSteps.
            if (honestMs[i] > honestMs[i - 1] && !faulty[i] && !faulty[i - 1]
                && ++shown == vardix::timeline::stepsToKnowAPace)
                return i + 1;
        }
        return honestMs.size();
    }

    // The median step forward of the honest clock.
    static qint64 usualStepOf(const std::vector<TimestampMs> &honestMs)
    {
        std::vector<qint64> stepsMs;
        for (std::size_t i = 1; i < honestMs.size(); ++i) {
            if (honestMs[i] > honestMs[i - 1])
                stepsMs.push_back(honestMs[i] - honestMs[i - 1]);
        }
        if (stepsMs.empty())
            return 0;
        // Repeats were left out above, so coarse ticks do not pull the median to 0, and a few long
        // gaps hardly move it. Of an even number the upper middle step is taken: 10 and 20 give
        // 20.
        std::nth_element(stepsMs.begin(), stepsMs.begin() + std::ptrdiff_t(stepsMs.size() / 2), stepsMs.end());
        return stepsMs[stepsMs.size() / 2];
    }

    const ClockCase &m_session;
    const qint64 m_usualStepMs;
    std::vector<std::string> m_found;
};

} // namespace

PlacedTimes placedLive(const ClockCase &session)
{
    PlacedTimes placed;
    LogTimeLine line;
    placed.timesMs.reserve(session.deviceMs.size());
    for (std::size_t i = 0; i < session.deviceMs.size(); ++i) {
        const TimestampMs timeMs = line.place(session.deviceMs[i], session.arrivalMs[i]);
        // Placing a sample can also correct times given out earlier. The correction is applied
        // before the new time is appended, because the end of newestMs lines up with the sample
        // before this one.
        if (const std::optional<PastRetiming> retiming = line.takePastRetiming()) {
            for (TimestampMs &earlierMs : placed.timesMs)
                earlierMs += retiming->shiftMs;
            // The shift has moved all earlier samples; newestMs now overwrites the last of them.
            // Times 0, 10, 20 with a shift of 5 and newest times 18, 26 become 5, 18, 26. Where
            // newestMs is longer than the list, only its end is used.
            const std::size_t moved = std::min(retiming->newestMs.size(), placed.timesMs.size());
            std::copy(retiming->newestMs.end() - std::ptrdiff_t(moved), retiming->newestMs.end(),
                      placed.timesMs.end() - std::ptrdiff_t(moved));
        }
        placed.timesMs.push_back(timeMs);
    }
    placed.mends = line.mends();
    return placed;
}

PlacedTimes placedOnLoad(std::vector<TimestampMs> timesMs)
{
    PlacedTimes placed;
    // Works on the vector in place, so it has to run before the vector is moved into the result.
    placed.mends = vardix::datalogger::continueTimeLine(timesMs);
    placed.timesMs = std::move(timesMs);
    return placed;
}

std::vector<std::string> violations(const ClockCase &session)
{
    return Checker(session).run();
}

// The last sample is included and may lie beyond the end. Both placings run over the whole session
// even for a short stretch, since a sample's place depends on others around it.
std::string trace(const ClockCase &session, std::size_t first, std::size_t last)
{
    const PlacedTimes loaded = placedOnLoad(session.deviceMs);
    const PlacedTimes live = session.liveToo ? placedLive(session) : PlacedTimes{};
    std::ostringstream told;
    told << session.description << "\n  sample honest device arrival live load\n";
    // Times are printed relative to the first honest one, but arrivals as they are, being on a
    // clock of their own. The live column shows 0 where the session has no live run.
    const TimestampMs baseMs = session.honestMs.front();
    for (std::size_t i = first; i <= last && i < session.deviceMs.size(); ++i) {
        told << "  " << i << (session.faulty[i] ? " F " : "   ") << session.honestMs[i] - baseMs << ' '
             << session.deviceMs[i] - baseMs << ' ' << session.arrivalMs[i] << ' '
             << (live.timesMs.empty() ? 0 : live.timesMs[i] - baseMs) << ' ' << loaded.timesMs[i] - baseMs << '\n';
    }
    told << "  live told" << toldText(live.mends) << ", load told" << toldText(loaded.mends) << '\n';
    return told.str();
}

} // namespace vardix::deviceclocks
