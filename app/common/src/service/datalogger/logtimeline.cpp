#include "service/datalogger/logtimeline.h"

#include "service/channels/numericcasts.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

using vardix::saturatingAdd;
using vardix::saturatingSub;
using vardix::timeline::greatestDisagreementMs;
using vardix::timeline::isClockTime;

// How late a batch may come, held up on the way, and still keep its own time.
constexpr qint64 longestHoldUpMs = 30'000;
// How long the batches must keep to a clock that disagrees the same way before
// the line takes it for the device's clock, set anew.
constexpr qint64 newClockConfirmedAfterMs = 10'000;
// The longest tick of a coarse clock: its time lags the arrivals by up to that.
constexpr qint64 coarsestTickMs = 10'000;
// How many clocks the line followed before it remembers, to go back to when one shows again.
constexpr std::size_t earlierClocksKept = 8;
// How far a device clock may have drifted from the arrivals between two of them.
qint64 driftBetween(qint64 fromArrivalMs, qint64 toArrivalMs)
{
    return std::max<qint64>(saturatingSub(toArrivalMs, fromArrivalMs), 0) / LogTimeLine::clockDriftShare;
}

// How far ahead of the quickest arrivals a clock of `pace` may stamp: its tick, where coarse.
qint64 tickAllowanceOf(const ClockPace &pace)
{
    return std::min(pace.provisionalTickMs(), coarsestTickMs);
}

// How far a clock of `pace` may lie, at `arrivalMs`, from where the arrivals since
// `fromArrivalMs` put it: as far as they disagree, it drifts meanwhile and its tick lags.
qint64 slackSince(qint64 fromArrivalMs, qint64 arrivalMs, const ClockPace &pace)
{
    return saturatingAdd(greatestDisagreementMs + driftBetween(fromArrivalMs, arrivalMs), tickAllowanceOf(pace));
}

// How many runs of one time that ended before the clock's pace was known wait to be judged.
constexpr std::size_t endedRunsKept = 8;
// How many batches coming back behind a leap show it was a glitch, however many it held.
constexpr std::uint64_t samplesBackFromALeap = 4;
// How many samples between two of the clock's run on before their times show a clock, not chance.
constexpr std::uint64_t glitchRunOn = 3;
// How many samples of a clock the line restarts on show whether they came held up.
constexpr std::uint64_t heldUpStepsLooked = 4 * vardix::timeline::samplesOfAClock;

} // namespace

LogTimeLine::LogTimeLine(TimestampMs lastTimeMs)
    : m_lastMs(lastTimeMs)
    , m_history(samplesRemembered)
{
}

void LogTimeLine::resumeAfterPause()
{
    m_gapPending = true;
    // A save may read the samples recorded before the pause while recording goes
    // on: from here on the line never starts over from a new first time.
    m_start.established = true;
    m_start.candidate.reset();
    m_start.challenger.reset();
    // Arrivals before the pause say nothing of the time line after it.
    m_run.reset();
    m_endedRuns.clear();
    m_lastKept.reset();
    m_leap.reset();
}

TimestampMs LogTimeLine::place(TimestampMs batchTimeMs, qint64 arrivalMs)
{
    const std::optional<TimestampMs> clockMs = isClockTime(batchTimeMs) ? std::optional(batchTimeMs) : std::nullopt;
    return placeSample(clockMs, arrivalMs, std::exchange(m_gapPending, false));
}

TimestampMs LogTimeLine::placeSample(std::optional<TimestampMs> clockMs, qint64 arrivalMs, bool afterPause)
{
    const std::uint64_t sample = m_history.nextNumber();
    const Placed placed =
        shareArrivalRun(clockMs, arrivalMs, sample,
                        afterPause || !m_arrivalReference ? startLine(clockMs, arrivalMs, afterPause, sample)
                                                          : placeOnLine(clockMs, arrivalMs, sample));
    m_lastMs = placed.logMs;
    m_keptLastTime = placed.by == PlacedBy::OwnTime;
    if (m_keptLastTime)
        m_lastKept = KeptSample{sample, placed.logMs, arrivalMs};
    m_mends.placedByArrival = m_mends.placedByArrival || placed.by == PlacedBy::Arrival;
    m_mends.spreadStandstill = m_mends.spreadStandstill || placed.by == PlacedBy::Standstill;
    if (clockMs) {
        m_clockWentBack = m_clockWentBack || (m_lastClockMs && *clockMs < *m_lastClockMs);
        m_lastClockMs = clockMs;
    }
    // As a recording's load tells it: the times the device sent went back, and the line mended it.
    m_mends.wentBack = m_clockWentBack && (m_mends.placedByArrival || m_mends.spreadStandstill);
    m_history.add({arrivalMs, clockMs, placed.logMs, placed.by});
    if (placed.by == PlacedBy::OwnTime) {
        m_lastOwnTime = sample;
        m_lastOwnTimeKnown = true;
    }
    return placed.logMs;
}

std::optional<PastRetiming> LogTimeLine::takePastRetiming()
{
    if (!m_movedFrom && m_pastShiftMs == 0)
        return std::nullopt;
    PastRetiming retiming;
    retiming.shiftMs = std::exchange(m_pastShiftMs, 0);
    retiming.movesBack = std::exchange(m_movedBack, false);
    if (m_movedFrom) {
        // The sample placed last is not among them: place() handed its time out.
        const std::uint64_t end = m_history.nextNumber() - 1;
        for (std::uint64_t sample = std::max(*m_movedFrom, m_history.oldestNumber()); sample < end; ++sample)
            retiming.newestMs.push_back(m_history.at(sample).logMs);
        m_movedFrom.reset();
    }
    return retiming;
}

LogTimeLine::Placed LogTimeLine::startLine(std::optional<TimestampMs> batchTimeMs, qint64 arrivalMs, bool afterPause,
                                           std::uint64_t sample)
{
    // After a pause the line runs on from its last time; a first batch keeps its own.
    const TimestampMs logTimeMs = batchTimeMs && !afterPause ? saturatingSub(*batchTimeMs, m_offsetMs) : m_lastMs;
    m_newClock.reset();
    m_earlierClocks.clear();
    m_leap.reset();
    m_offsetKnown = batchTimeMs.has_value();
    if (m_offsetKnown)
        m_offsetMs = saturatingSub(*batchTimeMs, logTimeMs);
    takeArrivalReference(ArrivalReference{saturatingSub(logTimeMs, arrivalMs), arrivalMs, arrivalMs});
    m_startArrivalMs = arrivalMs;
    if (!afterPause)
        m_start = Start{false, sample, m_offsetKnown ? std::optional(logTimeMs) : std::nullopt,
                        std::nullopt, std::nullopt, std::nullopt};
    m_run.reset();
    m_endedRuns.clear();
    if (!m_offsetKnown)
        return {logTimeMs, PlacedBy::Arrival};
    startRun(logTimeMs, arrivalMs, sample);
    return {logTimeMs, PlacedBy::OwnTime};
}

LogTimeLine::Placed LogTimeLine::placeOnLine(std::optional<TimestampMs> batchTimeMs, qint64 arrivalMs,
                                             std::uint64_t sample)
{
    if (!batchTimeMs)
        return placeByArrival(arrivalMs);
    if (!m_offsetKnown) {
        if (!m_start.established) {
            // The first clock time of a line that began with none: the line starts from it.
            restartAt(sample, *batchTimeMs, arrivalMs, saturatingSub(*batchTimeMs, arrivalMs));
            return keep(*batchTimeMs, arrivalMs, sample);
        }
        // The first clock time since a pause began with none: nothing contradicts it.
        m_offsetMs = saturatingSub(*batchTimeMs, byArrival(arrivalMs));
        m_offsetKnown = true;
    }
    const TimestampMs ownMs = saturatingSub(*batchTimeMs, m_offsetMs);
    if (returnFromLeap(ownMs, arrivalMs, sample))
        return placeOnLine(batchTimeMs, arrivalMs, sample);
    if (m_run && ownMs == m_run->timeMs && (m_keptLastTime || m_run->spread))
        return placeRepeat(arrivalMs, sample);
    if (restartBeforeQuickerStart(*batchTimeMs, arrivalMs))
        return placeOnLine(batchTimeMs, arrivalMs, sample);
    if (returnFromQuickerStart(ownMs, arrivalMs, sample))
        return keep(ownMs, arrivalMs, sample);
    const TimestampMs arrivalLogMs = arrivalLogTimeOf(ownMs, arrivalMs);
    if (takeStartAsHeldUp(ownMs, arrivalLogMs, arrivalMs, sample))
        return keep(ownMs, arrivalMs, sample);
    if (isNear(ownMs, arrivalLogMs, arrivalMs))
        m_newClock.reset();
    // A batch the line's clock explains only as held up, that runs on on a clock of its
    // own the batches before kept to, is one more on that clock.
    else if (continuesNewClock(*batchTimeMs, arrivalMs))
        return placeDisagreeing(*batchTimeMs, arrivalMs, sample);
    if (agrees(ownMs, arrivalLogMs, arrivalMs) && ownMs >= m_lastMs && rejoinSharedTime(*batchTimeMs, ownMs))
        return placeRepeat(arrivalMs, sample);
    // Batches on one time before the start's, as many as a clock of its own shows, that
    // this batch runs on from: the start's time was wrong.
    if (!m_start.established && m_start.candidate
        && m_start.candidate->samples + 1 >= vardix::timeline::samplesOfAClock
        && restartOnCandidate(*batchTimeMs, arrivalMs, sample))
        return placeOnLine(batchTimeMs, arrivalMs, sample);
    if (agrees(ownMs, arrivalLogMs, arrivalMs)
        && (ownMs >= earliestOwnMs() || goOnFromStandstill(ownMs, sample) || bridgeBack(ownMs, arrivalMs, false))) {
        noteLeap(ownMs, arrivalMs, sample);
        restoreOwnTimesBefore(sample, ownMs);
        // A time repeated tells nothing of the clock's pace.
        if (ownMs != m_lastMs)
            settleArrivalToLog(arrivalMs, ownMs);
        return keep(ownMs, arrivalMs, sample);
    }
    // Near its arrival but before the line: at a start not borne out yet, the batch
    // may show a first time that was wrong.
    if (m_start.established && isNear(ownMs, arrivalLogMs, arrivalMs)) {
        return placeByArrival(arrivalMs);
    }
    return placeDisagreeing(*batchTimeMs, arrivalMs, sample);
}

LogTimeLine::Placed LogTimeLine::placeRepeat(qint64 arrivalMs, std::uint64_t sample)
{
    // The time the line holds, sent again: kept on it, but for a clock that stood
    // still while batches went on arriving for longer than its step explains.
    Run &run = *m_run;
    run.lastArrivalMs = arrivalMs;
    ++run.members;
    bridgeAgainBefore(run);
    if (!run.spread && stoodStill(run))
        spreadRun(run, sample, std::nullopt);
    if (run.spread && run.members > std::uint64_t(m_pace.samplesOnOneTime()))
        return {byArrival(arrivalMs), PlacedBy::Standstill};
    return {run.timeMs, PlacedBy::OwnTime};
}

LogTimeLine::Placed LogTimeLine::placeDisagreeing(TimestampMs batchTimeMs, qint64 arrivalMs, std::uint64_t sample)
{
    if (returnToEarlierClock(batchTimeMs, arrivalLogTime(arrivalMs), arrivalMs)) {
        const TimestampMs ownMs = saturatingSub(batchTimeMs, m_offsetMs);
        settleArrivalToLog(arrivalMs, ownMs);
        return keep(ownMs, arrivalMs, sample);
    }
    if (!m_start.established) {
        if (restartOnCandidate(batchTimeMs, arrivalMs, sample))
            return placeOnLine(batchTimeMs, arrivalMs, sample);
        return placeByArrival(arrivalMs);
    }
    if (const std::optional<std::uint64_t> firstOfClock = followNewClock(batchTimeMs, arrivalMs, sample)) {
        const TimestampMs byArrivalMs = byArrival(arrivalMs);
        if (saturatingSub(batchTimeMs, byArrivalMs) > vardix::timeline::longestGapMs) {
            takeClockSetRight(*firstOfClock);
            settleArrivalToLog(arrivalMs, batchTimeMs);
            // On that clock now, as any batch: one that glitched just before may lie ahead.
            return placeOnLine(batchTimeMs, arrivalMs, sample);
        }
        // The device's clock was set anew: the line takes it up where the arrival is.
        m_earlierClocks.push_back(
            {m_offsetMs, m_lastKept ? std::optional(m_lastKept->sample) : std::optional<std::uint64_t>()});
        if (m_earlierClocks.size() > earlierClocksKept)
            m_earlierClocks.erase(m_earlierClocks.begin());
        // Where it counts on from its first batch, arrivals put that one where it came:
        // those since may have drifted from the clock meanwhile.
        const std::uint64_t first = *firstOfClock;
        const std::optional<TimestampMs> firstMs = m_history.holds(first) ? m_history.at(first).batchMs : std::nullopt;
        if (!firstMs || *firstMs >= batchTimeMs) {
            m_offsetMs = saturatingSub(batchTimeMs, byArrivalMs);
            return placeByArrival(arrivalMs);
        }
        const PlacedHistory::Placed firstPlaced = m_history.at(first);
        m_offsetMs = saturatingSub(*firstMs, firstPlaced.logMs);
        // Placed by their arrivals until the clock was borne out, the samples since its
        // first drifted from it as far as it runs slower or quicker than them: those that
        // ran on on it take its times.
        move(first, firstPlaced.logMs, PlacedBy::OwnTime);
        m_lastKept = KeptSample{first, firstPlaced.logMs, firstPlaced.arrivalMs};
        restoreOwnTimesBefore(m_history.nextNumber(), saturatingSub(batchTimeMs, m_offsetMs));
        // Kept on it now, the last of them tells where arrivals put the line, as any batch
        // kept does: over a long gap among them the clock drifted further than the next
        // batch's own drift allowance covers.
        settleArrivalToLog(m_lastKept->arrivalMs, m_lastKept->logMs);
        return placeOnLine(batchTimeMs, arrivalMs, sample);
    }
    return placeByArrival(arrivalMs);
}

bool LogTimeLine::takeStartAsHeldUp(TimestampMs ownMs, TimestampMs arrivalLogMs, qint64 arrivalMs,
                                    std::uint64_t sample)
{
    const TimestampMs nearestMs =
        saturatingAdd(saturatingAdd(arrivalLogMs, disagreementAt(arrivalMs)), tickAllowanceMs());
    // The backlog may have held batches from seconds apart: one quicker still, while
    // those before are not borne out, came later in it.
    if ((!m_startArrivalMs && !m_heldUpStart) || ownMs < earliestOwnMs() || ownMs <= nearestMs
        || ownMs > saturatingAdd(nearestMs, longestHoldUpMs))
        return false;
    if (!m_heldUpStart)
        m_heldUpStart = HeldUpStart{*m_arrivalReference, m_pace, sample, m_start.candidate};
    m_arrivalReference = ArrivalReference{saturatingSub(ownMs, arrivalMs), arrivalMs, arrivalMs};
    m_startArrivalMs.reset();
    return true;
}

bool LogTimeLine::returnFromQuickerStart(TimestampMs ownMs, qint64 arrivalMs, std::uint64_t sample)
{
    if (!m_heldUpStart)
        return false;
    if (sample - m_heldUpStart->firstQuicker >= vardix::timeline::samplesOfAClock) {
        m_heldUpStart.reset();
        return false;
    }
    // The last sample before the quicker ones that kept its time: those placed by their
    // arrivals between were the glitch's first, not yet borne out.
    std::uint64_t anchor = m_heldUpStart->firstQuicker - 1;
    while (anchor > m_history.oldestNumber() && m_history.holds(anchor) && m_history.at(anchor).by != PlacedBy::OwnTime)
        --anchor;
    const TimestampMs startArrivalLogMs = saturatingAdd(arrivalMs, m_heldUpStart->startReference.sunkMs());
    // Behind the quicker ones: a batch that only a glitch placed by its arrival since lies
    // ahead of goes on from them.
    const TimestampMs quickerMs = m_lastKept ? m_lastKept->logMs : m_lastMs;
    if (ownMs >= quickerMs || !m_history.holds(anchor) || m_history.at(anchor).logMs > ownMs
        || !agrees(ownMs, startArrivalLogMs, arrivalMs))
        return false;
    const ArrivalReference quicker = *m_arrivalReference;
    m_arrivalReference = m_heldUpStart->startReference;
    if (!bridgeBackFrom(anchor, ownMs, arrivalMs)) {
        m_arrivalReference = quicker;
        return false;
    }
    // The glitch's steps tell nothing of the clock's pace.
    m_pace = m_heldUpStart->startPace;
    m_heldUpStart.reset();
    settleArrivalToLog(arrivalMs, ownMs);
    return true;
}

bool LogTimeLine::restartBeforeQuickerStart(TimestampMs batchTimeMs, qint64 arrivalMs)
{
    if (!m_heldUpStart || !m_heldUpStart->startCandidate)
        return false;
    std::optional<OtherClock> candidate = m_heldUpStart->startCandidate;
    if (candidate->samples + 1 < vardix::timeline::samplesOfAClock || !m_history.holds(candidate->firstSample)
        || !joinsClock(candidate, batchTimeMs, arrivalMs) || !isAClock(*candidate))
        return false;
    const HeldUpStart heldUp = *std::exchange(m_heldUpStart, std::nullopt);
    // The glitch's steps tell nothing of the clock's pace.
    m_pace = heldUp.startPace;
    restartAt(candidate->firstSample, candidate->firstMs, m_history.at(candidate->firstSample).arrivalMs,
              candidate->aheadOfArrivalMs);
    return true;
}

LogTimeLine::Placed LogTimeLine::placeByArrival(qint64 arrivalMs)
{
    endRun();
    return {byArrival(arrivalMs), PlacedBy::Arrival};
}

LogTimeLine::Placed LogTimeLine::shareArrivalRun(std::optional<TimestampMs> batchTimeMs, qint64 arrivalMs,
                                                 std::uint64_t sample, Placed placed)
{
    if (placed.by != PlacedBy::Arrival || !batchTimeMs) {
        m_arrivalRun.reset();
        return placed;
    }
    ArrivalRun *run = m_arrivalRun ? &*m_arrivalRun : nullptr;
    const bool continues = run && run->lastSample + 1 == sample && run->batchMs == *batchTimeMs
                           && m_history.at(run->lastSample).logMs == run->logMs
                           && run->members < std::max(std::uint64_t(m_pace.provisionalSamplesOnOneTime()),
                                                      m_lastRunMembers)
                           && withinAStep(run->firstArrivalMs, arrivalMs);
    if (!continues) {
        m_arrivalRun = ArrivalRun{*batchTimeMs, placed.logMs, arrivalMs, sample};
        return placed;
    }
    run->lastSample = sample;
    ++run->members;
    return {run->logMs, PlacedBy::Arrival};
}

bool LogTimeLine::withinAStep(qint64 firstArrivalMs, qint64 arrivalMs) const
{
    // The clock stamps one time for no longer than its step, less a sample's spacing (the
    // sample a whole step on has the next time), and arrivals blur that by the
    // disagreement they may show.
    // The run the line ended last arrived over as long as its clock held one time there.
    const qint64 heldOneTimeMs =
        std::max(m_pace.provisionalStepMs() - m_pace.provisionalSampleMs(), m_lastRunArrivalSpanMs);
    return saturatingSub(arrivalMs, firstArrivalMs) <= saturatingAdd(heldOneTimeMs, greatestDisagreementMs);
}

LogTimeLine::Placed LogTimeLine::keep(TimestampMs ownMs, qint64 arrivalMs, std::uint64_t sample)
{
    const bool paceWasKnown = m_pace.isKnown();
    if (m_run && ownMs > m_run->timeMs) {
        const Run ended = *m_run;
        // Ended while the pace is not known, it waits to be judged by the pace it completes.
        endRun();
        // A clock that stood still tells nothing of its pace.
        if (!ended.spread)
            m_pace.learn(ownMs - ended.timeMs, qint64(ended.members));
    } else {
        endRun();
        learnStepOverGlitchBehind(ownMs, sample);
    }
    if (!paceWasKnown && m_pace.isKnown())
        judgeEndedRuns(ownMs);
    startRun(ownMs, arrivalMs, sample);
    judgeStart(ownMs);
    return {ownMs, PlacedBy::OwnTime};
}

void LogTimeLine::learnStepOverGlitchBehind(TimestampMs ownMs, std::uint64_t sample)
{
    // The glitch hides the clock's step from the run before it, as a recording's load
    // counts it: zeros over a few of a coarse clock's ticks would otherwise leave its
    // pace unknown when it stands still, and the standstill kept on one instant.
    if (!m_lastKept || !m_history.holds(m_lastKept->sample) || ownMs <= m_lastKept->logMs
        || sample == m_lastKept->sample + 1 || sample - m_lastKept->sample - 1 > vardix::timeline::longestGlitchBehind)
        return;
    // Of one time, as a recording's load counts it: a reset that counted on in between
    // is a clock of its own.
    const std::optional<TimestampMs> glitchMs = m_history.at(m_lastKept->sample + 1).batchMs;
    for (std::uint64_t between = m_lastKept->sample + 1; between < sample; ++between) {
        if (m_history.at(between).by != PlacedBy::Arrival || m_history.at(between).batchMs != glitchMs)
            return;
    }
    // Back to where the clock stepped back from or a little on.
    const std::optional<qint64> backMs = returnedFromBehind(m_lastKept->sample, sample, m_lastKept->logMs, ownMs);
    if (backMs && saturatingSub(ownMs, m_lastKept->logMs) < *backMs / 2)
        m_pace.learn(ownMs - m_lastKept->logMs, qint64(m_lastRunMembers));
}

void LogTimeLine::judgeStart(TimestampMs keptMs)
{
    if (m_start.established)
        return;
    // The clock ran on from the start as the arrivals did, or kept to it: the
    // batches that disagreed before were a glitch.
    m_start.established = m_start.firstOwnMs && keptMs > *m_start.firstOwnMs;
    m_start.candidate.reset();
    m_start.challenger.reset();
}

TimestampMs LogTimeLine::arrivalLogTime(qint64 arrivalMs) const
{
    return saturatingAdd(arrivalMs, m_arrivalReference->sunkMs());
}

TimestampMs LogTimeLine::arrivalLogTimeOf(TimestampMs ownMs, qint64 arrivalMs) const
{
    const TimestampMs arrivalLogMs = arrivalLogTime(arrivalMs);
    const std::optional<ArrivalReference::Backlog> &backlog = m_arrivalReference->backlog;
    // A backlog let through at once arrives together however far apart its batches
    // were sent: the first of it tells where arrivals put the line no better than
    // where they put it before, and those after it lie ahead of it by their spacing,
    // each as far past the one before as the clock steps, once its pace tells that.
    if (!backlog || arrivalMs > backlog->untilArrivalMs || !m_pace.isKnown()
        || ownMs > saturatingAdd(m_lastMs, 2 * m_pace.stepMs()))
        return arrivalLogMs;
    const TimestampMs quickestMs = std::max(arrivalLogMs, saturatingAdd(arrivalMs, backlog->logLessArrivalMs));
    return std::clamp(ownMs, arrivalLogMs, quickestMs);
}

TimestampMs LogTimeLine::byArrival(qint64 arrivalMs) const
{
    return std::max(arrivalLogTime(arrivalMs), saturatingAdd(m_lastMs, 1));
}

TimestampMs LogTimeLine::earliestOwnMs() const
{
    // Only a time the last batch kept may be shared: the same time sent again.
    return m_keptLastTime ? m_lastMs : saturatingAdd(m_lastMs, 1);
}

bool LogTimeLine::isNear(TimestampMs ownMs, TimestampMs arrivalLogMs, qint64 arrivalMs, qint64 driftMs) const
{
    const qint64 disagreementMs = saturatingAdd(disagreementAt(arrivalMs), driftMs);
    // A coarse clock's time lags its arrival by up to a tick: the quickest arrivals
    // may have shown it lagging, and a batch come just after a tick lies that much ahead.
    return ownMs >= saturatingSub(arrivalLogMs, disagreementMs)
           && ownMs <= saturatingAdd(saturatingAdd(arrivalLogMs, disagreementMs), tickAllowanceMs());
}

qint64 LogTimeLine::disagreementAt(qint64 arrivalMs) const
{
    return saturatingAdd(greatestDisagreementMs, m_lastKept ? driftBetween(m_lastKept->arrivalMs, arrivalMs) : 0);
}

qint64 LogTimeLine::tickAllowanceMs() const
{
    return tickAllowanceOf(m_pace);
}

bool LogTimeLine::agrees(TimestampMs ownMs, TimestampMs arrivalLogMs, qint64 arrivalMs, qint64 driftMs) const
{
    // A batch held up on the way (a stalled connection's backlog) comes late.
    return isNear(ownMs, arrivalLogMs, arrivalMs, driftMs)
           || (ownMs < arrivalLogMs && ownMs >= saturatingSub(arrivalLogMs, saturatingAdd(longestHoldUpMs, driftMs)));
}

void LogTimeLine::takeArrivalReference(const ArrivalReference &reference)
{
    m_arrivalReference = reference;
    m_startArrivalMs.reset();
    m_heldUpStart.reset();
}

void LogTimeLine::settleArrivalToLog(qint64 arrivalMs, TimestampMs logTimeMs)
{
    // The batches that came quickest set it; when the batch times stay behind it (a
    // slow clock, or a small step ahead that raised it), it sinks as the batches kept
    // since show time passing, as far as a slow clock drifts.
    m_arrivalReference->settledAtMs = std::max(m_arrivalReference->settledAtMs, arrivalMs);
    const qint64 logLessArrivalMs = saturatingSub(logTimeMs, arrivalMs);
    if (logLessArrivalMs < m_arrivalReference->sunkMs()) {
        // Later than the batch before: no backlog let through at once.
        m_arrivalReference->backlog.reset();
        return;
    }
    // Batches of the first ones' backlog arrived with them, as far as network delays vary.
    if (m_startArrivalMs && saturatingSub(arrivalMs, *m_startArrivalMs) > greatestDisagreementMs)
        m_startArrivalMs.reset();
    const ArrivalReference before = *m_arrivalReference;
    m_arrivalReference = ArrivalReference{logLessArrivalMs, arrivalMs, arrivalMs};
    m_arrivalReference->backlog = backlogAfter(before, logLessArrivalMs, arrivalMs);
}

std::optional<LogTimeLine::ArrivalReference::Backlog>
LogTimeLine::backlogAfter(const ArrivalReference &before, qint64 logLessArrivalMs, qint64 arrivalMs)
{
    if (before.backlog && arrivalMs <= before.backlog->untilArrivalMs) {
        // The batches after the first of a backlog lie ahead of it by the time between
        // their sending; one that does not shows batches flowing as they were sent.
        const bool ranOnInIt = logLessArrivalMs > saturatingAdd(before.logLessArrivalMs, greatestDisagreementMs)
                               && logLessArrivalMs < before.backlog->logLessArrivalMs;
        return ranOnInIt ? before.backlog : std::nullopt;
    }
    // Lower than before, the batch was let in by the sinking alone: it may have been
    // held up, as long as a stall holds batches, and those arriving with it not.
    if (logLessArrivalMs >= before.logLessArrivalMs)
        return std::nullopt;
    return ArrivalReference::Backlog{std::min(before.logLessArrivalMs, saturatingAdd(logLessArrivalMs, longestHoldUpMs)),
                                     saturatingAdd(arrivalMs, greatestDisagreementMs)};
}

bool LogTimeLine::bridgeBack(TimestampMs ownMs, qint64 arrivalMs, bool leavingClock)
{
    // The sample before those to go again: the last one kept, or, leaving a clock the
    // line followed, the last one placed before this batch's time (one on it was the
    // other clock's).
    const std::uint64_t end = m_history.nextNumber();
    std::uint64_t anchor = end;
    if (!leavingClock) {
        const std::optional<std::uint64_t> lastOwnTime = lastOwnTimeSample();
        if (!lastOwnTime)
            return false;
        anchor = *lastOwnTime;
    } else {
        do {
            if (anchor == m_history.oldestNumber())
                return false;
            --anchor;
        } while (m_history.at(anchor).logMs >= ownMs);
    }
    // With room for each between, or all on the time they and the batch share (a
    // coarse clock's tick).
    const TimestampMs anchorMs = m_history.at(anchor).logMs;
    // With room for them at as many a time as the clock stamps with one, or all on the
    // time of the one kept before, which the batch repeats (a coarse clock's run with a
    // glitch in it, not a clock that ran up to that time).
    if (anchorMs > ownMs
        || (anchorMs == ownMs && runsOnBetween(anchor + 1, end) && !wereAGlitch(anchor, end, anchorMs, ownMs)))
        return false;
    return bridgeBackFrom(anchor, ownMs, arrivalMs);
}

bool LogTimeLine::bridgeBackToDeparture(const EarlierClock &clock, TimestampMs ownMs, qint64 arrivalMs)
{
    // Only with room for each, as many on a time as the clock's known pace stamps with
    // one: a clock left and taken up again within moments shows no pace to share times by.
    const auto sharing = m_pace.isKnown() ? std::uint64_t(m_pace.samplesOnOneTime()) : 1;
    if (!clock.lastKept || !m_history.holds(*clock.lastKept)
        || saturatingSub(ownMs, m_history.at(*clock.lastKept).logMs)
               < qint64((m_history.nextNumber() - *clock.lastKept) / sharing))
        return false;
    return bridgeBackFrom(*clock.lastKept, ownMs, arrivalMs);
}

bool LogTimeLine::bridgeBackFrom(std::uint64_t anchor, TimestampMs ownMs, qint64 arrivalMs)
{
    const std::uint64_t end = m_history.nextNumber();
    const TimestampMs anchorMs = m_history.at(anchor).logMs;
    // The last of them, whose own times run on from the one kept before up to this batch,
    // were the clock's, placed by their arrivals only as the line had run ahead: they keep them.
    const std::uint64_t ownFrom = firstRunningOnBetween(anchor, end, ownMs);
    const TimestampMs followingMs =
        ownFrom < end ? saturatingSub(*m_history.at(ownFrom).batchMs, m_offsetMs) : ownMs;
    std::uint64_t onFollowing = 1;
    while (ownFrom + onFollowing < end
           && m_history.at(ownFrom + onFollowing).batchMs == m_history.at(ownFrom).batchMs)
        ++onFollowing;
    const Spread spread = spreadBetween(anchor, ownFrom, followingMs,
                                        ownFrom < end ? m_history.at(ownFrom).arrivalMs : arrivalMs, onFollowing);
    // Onto the time of the one kept before only as many as the clock stamps with one, a
    // glitch in a coarse clock's run, or any before the clock's pace is known: once it
    // is, a scattered clock's time just behind is none of those, and before, a clock
    // that held each sample on a time of its own has no tick for them to share.
    const bool ontoAnchor =
        anchorMs == followingMs
        && (m_pace.isKnown() ? wereAGlitch(anchor, ownFrom, anchorMs, followingMs) : !m_pace.heldOneSampleATimeSoFar());
    if (!spread.fits && !ontoAnchor)
        return false;
    for (std::uint64_t sample = ownFrom; sample < end; ++sample)
        move(sample, saturatingSub(*m_history.at(sample).batchMs, m_offsetMs), PlacedBy::OwnTime);
    // The others go evenly between the sample kept before and the first that keeps its time.
    const TimestampMs fromMs = m_history.at(anchor).logMs;
    for (std::uint64_t sample = anchor + 1; sample < ownFrom; ++sample) {
        // Without a spread that fits, all go onto the time of the one kept before.
        const TimestampMs logMs = spread.fits ? spread.timesMs[sample - anchor - 1] : anchorMs;
        // Those spread from a clock that stood still stay so.
        const PlacedBy by = m_history.at(sample).by == PlacedBy::Standstill ? PlacedBy::Standstill : PlacedBy::Arrival;
        move(sample, logMs, by);
        if (m_history.at(sample).batchMs == logMs)
            continue;
        m_mends.spreadStandstill = m_mends.spreadStandstill || by == PlacedBy::Standstill;
        m_mends.placedByArrival = m_mends.placedByArrival || by == PlacedBy::Arrival;
    }
    m_lastMs = end > anchor + 1 ? m_history.at(end - 1).logMs : fromMs;
    m_keptLastTime = ownMs == m_lastMs;
    m_run.reset();
    m_lastBridge = Bridge{anchor, fromMs, end};
    return true;
}

std::uint64_t LogTimeLine::sharingTimeWith(std::uint64_t sample, std::uint64_t most) const
{
    const TimestampMs logMs = m_history.at(sample).logMs;
    std::uint64_t first = sample;
    while (sample - first + 1 < most && first > m_history.oldestNumber() && m_history.at(first - 1).logMs == logMs)
        --first;
    return sample - first + 1;
}

std::uint64_t LogTimeLine::firstRunningOnBetween(std::uint64_t anchor, std::uint64_t end, TimestampMs ownMs) const
{
    const TimestampMs anchorMs = m_history.at(anchor).logMs;
    std::uint64_t first = end;
    TimestampMs followingMs = ownMs;
    while (first > anchor + 1) {
        const PlacedHistory::Placed &placed = m_history.at(first - 1);
        const TimestampMs placedOwnMs = placed.batchMs ? saturatingSub(*placed.batchMs, m_offsetMs) : anchorMs;
        if (placed.by != PlacedBy::Arrival || placedOwnMs <= anchorMs || placedOwnMs > followingMs)
            break;
        // As many as a clock of its own show a clock the line did not follow, not one
        // that came just ahead of where arrivals took the line.
        if (end - first + 1 >= vardix::timeline::samplesOfAClock)
            return end;
        followingMs = placedOwnMs;
        --first;
    }
    return first;
}

void LogTimeLine::bridgeAgainBefore(const Run &run)
{
    // Once the pace is known, the bridge knew how many the clock stamps with one time; a
    // run longer than a glitch holds has shown it, and placing the bridge again for each
    // sample of a long one would hold up the live line.
    if (!m_lastBridge || m_lastBridge->following != run.firstSample || m_pace.isKnown()
        || run.members > vardix::timeline::samplesOfAClock) {
        m_lastBridge.reset();
        return;
    }
    const Bridge bridge = *m_lastBridge;
    const auto bridgedOnRun = [&] {
        const PlacedHistory::Placed &last = m_history.at(bridge.following - 1);
        return bridge.following > bridge.anchor + 1 && last.by == PlacedBy::Arrival && last.logMs == run.timeMs;
    };
    if (!m_history.holds(bridge.anchor) || m_history.at(bridge.anchor).logMs != bridge.anchorMs || !bridgedOnRun()) {
        m_lastBridge.reset();
        return;
    }
    for (std::uint64_t sample = bridge.anchor + 1; sample < bridge.following; ++sample) {
        if (m_history.at(sample).by != PlacedBy::Arrival) {
            m_lastBridge.reset();
            return;
        }
    }
    const Spread spread = spreadBetween(bridge.anchor, bridge.following, run.timeMs,
                                        m_history.at(bridge.following).arrivalMs, run.members);
    // The run's next samples may yet show the clock stamping as many with one time.
    if (!spread.fits)
        return;
    for (std::uint64_t sample = bridge.anchor + 1; sample < bridge.following; ++sample)
        move(sample, spread.timesMs[sample - bridge.anchor - 1], PlacedBy::Arrival);
}

std::uint64_t LogTimeLine::firstSentWithBefore(std::uint64_t end, TimestampMs batchTimeMs) const
{
    std::uint64_t first = end;
    while (first > m_history.oldestNumber()) {
        const PlacedHistory::Placed &before = m_history.at(first - 1);
        if (before.by != PlacedBy::Arrival || before.batchMs != batchTimeMs)
            break;
        --first;
    }
    return first;
}

std::uint64_t LogTimeLine::firstOfTickBefore(std::uint64_t end, TimestampMs batchTimeMs, TimestampMs ownMs) const
{
    std::uint64_t first = firstSentWithBefore(end, batchTimeMs);
    if (first == end)
        return end;
    // A glitch inside the tick, as the clock stamped it on both sides, fewer batches than
    // a clock of its own and sent far from it, goes onto the tick with the rest.
    for (;;) {
        std::uint64_t glitch = first;
        while (glitch > m_history.oldestNumber() && first - glitch < vardix::timeline::samplesOfAClock) {
            const PlacedHistory::Placed &before = m_history.at(glitch - 1);
            if (before.by != PlacedBy::Arrival || before.batchMs == batchTimeMs)
                break;
            --glitch;
        }
        const std::uint64_t earlier = glitch == first ? first : firstSentWithBefore(glitch, batchTimeMs);
        if (earlier == glitch || !wereAGlitch(glitch - 1, first, ownMs, ownMs))
            break;
        first = earlier;
    }
    return first;
}

bool LogTimeLine::rejoinSharedTime(TimestampMs batchTimeMs, TimestampMs ownMs)
{
    const std::uint64_t end = m_history.nextNumber();
    const std::uint64_t first = firstOfTickBefore(end, batchTimeMs, ownMs);
    if (first == end)
        return false;
    restoreOwnTimesBefore(first, ownMs);
    std::uint64_t members = 0;
    for (std::uint64_t sample = first; sample < end; ++sample) {
        const bool onTheTick = m_history.at(sample).batchMs == batchTimeMs;
        members += onTheTick ? 1 : 0;
        move(sample, ownMs, onTheTick ? PlacedBy::OwnTime : PlacedBy::Arrival);
    }
    const qint64 firstArrivalMs = m_history.at(first).arrivalMs;
    settleArrivalToLog(firstArrivalMs, ownMs);
    m_run = Run{ownMs, first, firstArrivalMs, m_history.at(end - 1).arrivalMs, members};
    m_lastMs = ownMs;
    m_keptLastTime = true;
    judgeStart(ownMs);
    return true;
}

void LogTimeLine::restoreOwnTimesBefore(std::uint64_t end, TimestampMs ownMs)
{
    if (!m_lastKept || !m_history.holds(m_lastKept->sample))
        return;
    const std::uint64_t first = m_lastKept->sample + 1;
    if (first >= end)
        return;
    TimestampMs previousMs = m_history.at(m_lastKept->sample).logMs;
    for (std::uint64_t sample = first; sample < end; ++sample) {
        const PlacedHistory::Placed &placed = m_history.at(sample);
        if (placed.by != PlacedBy::Arrival || !placed.batchMs)
            return;
        const TimestampMs sampleOwnMs = saturatingSub(*placed.batchMs, m_offsetMs);
        if (sampleOwnMs < previousMs || sampleOwnMs > ownMs)
            return;
        previousMs = sampleOwnMs;
    }
    // Their times show the clock's pace as those kept do: a coarse clock whose every
    // other batch runs ahead of the arrivals by its tick shows it only so.
    const bool paceWasKnown = m_pace.isKnown();
    const Run run = keepOwnTimesFrom(
        Run{m_history.at(m_lastKept->sample).logMs, m_lastKept->sample, m_lastKept->arrivalMs, m_lastKept->arrivalMs},
        first, end);
    if (!paceWasKnown && m_pace.isKnown())
        judgeEndedRuns(ownMs);
    m_run = run;
    m_lastMs = previousMs;
    m_keptLastTime = true;
    m_lastKept = KeptSample{end - 1, previousMs, m_history.at(end - 1).arrivalMs};
}

LogTimeLine::Run LogTimeLine::keepOwnTimesFrom(Run run, std::uint64_t first, std::uint64_t end)
{
    for (std::uint64_t sample = first; sample < end; ++sample) {
        const PlacedHistory::Placed &placed = m_history.at(sample);
        if (!placed.batchMs) {
            move(sample, run.timeMs, PlacedBy::Arrival);
            continue;
        }
        const TimestampMs sampleOwnMs = saturatingSub(*placed.batchMs, m_offsetMs);
        move(sample, sampleOwnMs, PlacedBy::OwnTime);
        if (sampleOwnMs == run.timeMs) {
            ++run.members;
            run.lastArrivalMs = placed.arrivalMs;
            continue;
        }
        m_pace.learn(sampleOwnMs - run.timeMs, qint64(run.members));
        run = Run{sampleOwnMs, sample, placed.arrivalMs, placed.arrivalMs};
    }
    return run;
}

void LogTimeLine::noteLeap(TimestampMs ownMs, qint64 arrivalMs, std::uint64_t sample)
{
    if (m_leap || !m_keptLastTime || !m_run || !m_lastKept || m_lastKept->sample + 1 != sample || ownMs <= m_lastMs)
        return;
    // A clock's step shows in the arrivals as far as they disagree and it drifts, but for
    // a coarse clock's tick: one beyond is noted, and only a return from far behind it tells.
    // The one kept before counts from when arrivals put its time, where later arrivals
    // bore out where they put the line and it was held up on the way (in a stall).
    const ArrivalReference &reference = *m_arrivalReference;
    const qint64 anchorArrivalMs =
        reference.settledAtMs > reference.setAtMs
            ? std::min(m_lastKept->arrivalMs, saturatingSub(m_lastMs, reference.logLessArrivalMs))
            : m_lastKept->arrivalMs;
    const qint64 arrivedOverMs = saturatingSub(arrivalMs, anchorArrivalMs);
    if (saturatingSub(ownMs, m_lastMs)
        <= saturatingAdd(arrivedOverMs, greatestDisagreementMs + driftBetween(anchorArrivalMs, arrivalMs)))
        return;
    m_leap = Leap{m_lastKept->sample, m_lastMs, anchorArrivalMs, ownMs, m_offsetMs, m_pace,
                  *m_arrivalReference, *m_run, std::nullopt};
}

bool LogTimeLine::returnFromLeap(TimestampMs ownMs, qint64 arrivalMs, std::uint64_t sample)
{
    if (!m_leap)
        return false;
    Leap &leap = *m_leap;
    const bool heldSince = m_history.holds(leap.anchor) && m_history.at(leap.anchor).logMs == leap.anchorMs
                           && m_history.at(leap.first()).logMs == leap.leapMs && m_offsetMs == leap.offsetMs;
    if (heldSince && ownMs > leap.leapMs && returnBorneOutAfterGap(ownMs, arrivalMs, sample)) {
        bridgeOverLeap(sample);
        return true;
    }
    if (!heldSince || ownMs >= leap.leapMs) {
        // The leap's clock runs on: past what a glitch holds, or once batches came back
        // from it, it is the clock.
        if (!heldSince || leap.firstReturn || sample - leap.first() >= vardix::timeline::samplesOfAClock)
            m_leap.reset();
        return false;
    }
    // Running on from the one kept before the leap as the arrivals since did, give or take
    // their disagreement, the clock's drift and its tick before the leap.
    const TimestampMs runOnMs = saturatingAdd(leap.anchorMs, saturatingSub(arrivalMs, leap.anchorArrivalMs));
    const qint64 slackMs = slackSince(leap.anchorArrivalMs, arrivalMs, leap.pace);
    const TimestampMs earliestMs = leap.firstReturn ? leap.lastReturnMs : leap.anchorMs;
    if (ownMs < std::max(earliestMs, saturatingSub(runOnMs, slackMs)) || ownMs > saturatingAdd(runOnMs, slackMs)) {
        m_leap.reset();
        return false;
    }
    if (!leap.firstReturn)
        leap.firstReturn = sample;
    leap.lastReturnMs = ownMs;
    // More came back than the leap held, or as many as a glitch's return shows.
    const std::uint64_t leapt = *leap.firstReturn - leap.first();
    if (sample - *leap.firstReturn < std::min<std::uint64_t>(leapt, samplesBackFromALeap))
        return false;
    const TimestampMs firstReturnMs = saturatingSub(*m_history.at(*leap.firstReturn).batchMs, m_offsetMs);
    if (!wereAGlitch(leap.anchor, *leap.firstReturn, leap.anchorMs, firstReturnMs)) {
        m_leap.reset();
        return false;
    }
    bridgeOverLeap(sample);
    return true;
}

bool LogTimeLine::returnBorneOutAfterGap(TimestampMs ownMs, qint64 arrivalMs, std::uint64_t sample) const
{
    const Leap &leap = *m_leap;
    if (!leap.firstReturn || !m_history.holds(sample - 1))
        return false;
    const std::uint64_t firstReturn = *leap.firstReturn;
    // How far the step from the time a sample showed (the last return's was placed by its
    // arrival) lies from the arrivals' step since.
    const auto offFrom = [&](TimestampMs fromMs, std::uint64_t from) {
        const qint64 fromArrivalMs = m_history.at(from).arrivalMs;
        const qint64 offMs =
            saturatingSub(saturatingSub(ownMs, fromMs), saturatingSub(arrivalMs, fromArrivalMs));
        return offMs < 0 ? saturatingSub(0, offMs) : offMs;
    };
    const qint64 offReturnMs = offFrom(leap.lastReturnMs, sample - 1);
    const qint64 slackMs = slackSince(m_history.at(sample - 1).arrivalMs, arrivalMs, leap.pace);
    // Both steps cover the gap alike, drift and all; they differ by the leap, beyond what
    // the arrivals disagree by where it was a glitch.
    const TimestampMs firstReturnMs = saturatingSub(*m_history.at(firstReturn).batchMs, m_offsetMs);
    return offReturnMs <= slackMs
           && offFrom(m_history.at(firstReturn - 1).logMs, firstReturn - 1) > offReturnMs + greatestDisagreementMs
           && wereAGlitch(leap.anchor, firstReturn, leap.anchorMs, firstReturnMs);
}

void LogTimeLine::bridgeOverLeap(std::uint64_t end)
{
    const Leap leap = *std::exchange(m_leap, std::nullopt);
    const std::uint64_t firstReturn = *leap.firstReturn;
    // The leap's steps tell nothing of the clock's pace, nor its arrival of where arrivals put the line.
    m_pace = leap.pace;
    m_arrivalReference = leap.reference;
    std::erase_if(m_endedRuns, [&](const Run &run) { return run.firstSample == leap.runBefore.firstSample; });
    const PlacedHistory::Placed &returned = m_history.at(firstReturn);
    std::uint64_t onReturned = 1;
    while (firstReturn + onReturned < end && m_history.at(firstReturn + onReturned).batchMs == returned.batchMs)
        ++onReturned;
    const Spread spread = spreadBetween(leap.anchor, firstReturn, saturatingSub(*returned.batchMs, m_offsetMs),
                                        returned.arrivalMs, onReturned);
    // Without a spread that fits, onto the time of the one kept before: a coarse clock's tick.
    for (std::uint64_t sample = leap.first(); sample < firstReturn; ++sample)
        move(sample, spread.fits ? spread.timesMs[sample - leap.anchor - 1] : leap.anchorMs, PlacedBy::Arrival);
    m_mends.placedByArrival = true;
    const Run run = keepOwnTimesFrom(leap.runBefore, firstReturn, end);
    m_run = run;
    m_lastMs = run.timeMs;
    m_keptLastTime = true;
    m_lastKept = KeptSample{end - 1, run.timeMs, m_history.at(end - 1).arrivalMs};
    m_newClock.reset();
    m_arrivalRun.reset();
    m_lastBridge.reset();
}

bool LogTimeLine::runsOnBetween(std::uint64_t first, std::uint64_t end) const
{
    for (std::uint64_t sample = first + 1; sample < end; ++sample) {
        const std::optional<TimestampMs> &batchMs = m_history.at(sample).batchMs;
        const std::optional<TimestampMs> &beforeMs = m_history.at(sample - 1).batchMs;
        if (batchMs && beforeMs && *batchMs > *beforeMs)
            return true;
    }
    return false;
}

std::optional<std::uint64_t> LogTimeLine::followNewClock(TimestampMs batchTimeMs, qint64 arrivalMs,
                                                         std::uint64_t sample)
{
    const qint64 aheadOfArrivalMs = saturatingSub(batchTimeMs, arrivalMs);
    // A clock set right from one further behind than any real gap, a clock not set, may
    // step on its way: its times beyond that, no further apart than a real gap, are one
    // setting right.
    const bool setRight = saturatingSub(batchTimeMs, byArrival(arrivalMs)) > vardix::timeline::longestGapMs;
    const bool sameClock = m_newClock
                           && ((setRight && m_newClock->setRight
                                && std::abs(saturatingSub(batchTimeMs, m_newClock->lastMs)) <= vardix::timeline::longestGapMs)
                               || keepsToClock(*m_newClock, batchTimeMs, arrivalMs));
    if (!sameClock) {
        if (!outlastsAGlitch(m_newClock) && !holdsMoreThanAGlitch(m_newClock))
            m_newClock = OtherClock{aheadOfArrivalMs, arrivalMs, sample, 1, batchTimeMs, batchTimeMs, setRight};
        return std::nullopt;
    }
    ++m_newClock->samples;
    m_newClock->lastMs = std::max(m_newClock->lastMs, batchTimeMs);
    // A time sent again and again is no clock, however long it lasts: it never ran on.
    if (saturatingSub(arrivalMs, m_newClock->sinceMs) < newClockConfirmedAfterMs
        || m_newClock->samples < vardix::timeline::samplesOfAClock || m_newClock->lastMs == m_newClock->firstMs)
        return std::nullopt;
    return std::exchange(m_newClock, std::nullopt)->firstSample;
}

bool LogTimeLine::continuesNewClock(TimestampMs batchTimeMs, qint64 arrivalMs) const
{
    return outlastsAGlitch(m_newClock) && !m_newClock->setRight && batchTimeMs > m_newClock->lastMs
           && keepsToClock(*m_newClock, batchTimeMs, arrivalMs);
}

bool LogTimeLine::keepsToClock(const OtherClock &clock, TimestampMs batchTimeMs, qint64 arrivalMs) const
{
    // As far from its arrival as the clock's batches lay, give or take what arrivals
    // disagree by, its tick and its drift since.
    const qint64 aheadOfArrivalMs = saturatingSub(batchTimeMs, arrivalMs);
    const qint64 disagreementMs = greatestDisagreementMs + tickAllowanceMs() + driftBetween(clock.sinceMs, arrivalMs);
    return saturatingSub(aheadOfArrivalMs, clock.aheadOfArrivalMs) <= disagreementMs
           && saturatingSub(clock.aheadOfArrivalMs, aheadOfArrivalMs) <= disagreementMs;
}

void LogTimeLine::takeClockSetRight(std::uint64_t firstOfClock)
{
    const std::uint64_t end = m_history.nextNumber();
    std::uint64_t first = std::max(firstOfClock, m_history.oldestNumber());
    if (first >= end || !m_history.at(first).batchMs)
        return;
    // The batches just before that were on the clock set right too, as their
    // arrivals bear out, keep their own times with those since.
    while (first > m_history.oldestNumber()) {
        const PlacedHistory::Placed &before = m_history.at(first - 1);
        const PlacedHistory::Placed &after = m_history.at(first);
        if (!before.batchMs || *before.batchMs > *after.batchMs
            || *after.batchMs - *before.batchMs
                   > saturatingAdd(after.arrivalMs - before.arrivalMs, greatestDisagreementMs + tickAllowanceMs()))
            break;
        --first;
    }
    // What came before keeps its spacing up to where the clock set right begins.
    const qint64 shiftMs = saturatingSub(*m_history.at(first).batchMs, m_history.at(first).logMs);
    for (std::uint64_t sample = m_history.oldestNumber(); sample < end; ++sample)
        m_history.at(sample).logMs = saturatingAdd(m_history.at(sample).logMs, shiftMs);
    m_pastShiftMs = saturatingAdd(m_pastShiftMs, shiftMs);
    // From there the batches are placed again as on that clock from the first: the
    // line's rules tell which kept to it, which glitched and where it stepped.
    const PlacedHistory::Placed firstOnClock = m_history.at(first);
    move(first, *firstOnClock.batchMs, PlacedBy::OwnTime);
    m_offsetMs = 0;
    m_offsetKnown = true;
    takeArrivalReference(ArrivalReference{saturatingSub(*firstOnClock.batchMs, firstOnClock.arrivalMs),
                                          firstOnClock.arrivalMs, firstOnClock.arrivalMs});
    m_earlierClocks.clear();
    m_newClock.reset();
    m_lastBridge.reset();
    m_leap.reset();
    m_arrivalRun.reset();
    m_endedRuns.clear();
    m_lastMs = *firstOnClock.batchMs;
    m_keptLastTime = true;
    m_lastKept = KeptSample{first, m_lastMs, firstOnClock.arrivalMs};
    startRun(m_lastMs, firstOnClock.arrivalMs, first);
    m_lastClockMs = firstOnClock.batchMs;
    // The clock set right was borne out by the batches that showed it: the line starts on it.
    m_start = Start{true, m_start.firstSample, firstOnClock.batchMs, std::nullopt, std::nullopt, std::nullopt};
    m_heldUpStart.reset();
    m_mends.placedByArrival = true;
    placeAgainAfter(first);
}

void LogTimeLine::placeAgainAfter(std::uint64_t first)
{
    const std::uint64_t end = m_history.nextNumber();
    if (first + 1 >= end)
        return;
    std::vector<PlacedHistory::Placed> since;
    since.reserve(std::size_t(end - first - 1));
    for (std::uint64_t sample = first + 1; sample < end; ++sample)
        since.push_back(m_history.at(sample));
    m_history.forgetFrom(first + 1);
    m_lastOwnTimeKnown = false;
    // Each sample placed again may lie elsewhere than it was handed out.
    m_movedFrom = std::min(m_movedFrom.value_or(first + 1), first + 1);
    for (const PlacedHistory::Placed &placed : since) {
        if (placeSample(placed.batchMs, placed.arrivalMs, false) < placed.logMs)
            m_movedBack = true;
    }
}

LogTimeLine::Spread LogTimeLine::spreadBetween(std::uint64_t before, std::uint64_t following, TimestampMs followingMs,
                                               qint64 followingArrivalMs, std::uint64_t followingShares) const
{
    const TimestampMs fromMs = m_history.at(before).logMs;
    const std::uint64_t between = following - before - 1;
    Spread spread{{}, true};
    const qint64 spanMs = followingMs - fromMs;
    const auto usualOnOneTime = std::uint64_t(m_pace.provisionalSamplesOnOneTime());
    // Before the clock's pace is known, the samples that kept the time before show how
    // many it stamps with one better than the few steps so far.
    std::uint64_t taken = 0;
    for (std::uint64_t sample = before + 1;
         sample-- > m_history.oldestNumber() && m_history.at(sample).logMs == fromMs
         && (taken < usualOnOneTime || (!m_pace.isKnown() && m_history.at(sample).by == PlacedBy::OwnTime));)
        ++taken;
    const std::uint64_t mostOnOneTime = std::max(usualOnOneTime, taken);
    // How long the samples between took to arrive; the following one may have been held
    // up on the way, as its place on the line showed.
    const qint64 arrivedOverMs = saturatingSub(std::min(followingArrivalMs, m_history.at(following - 1).arrivalMs),
                                               m_history.at(before).arrivalMs);
    if (spanMs > qint64(between)) {
        // Arrived over longer than any clock's tick and drift over them explain, they are
        // a clock's that stepped back for good and came up to the line: between the two
        // they would lose the time they took.
        const qint64 arrivalsExplainMs =
            greatestDisagreementMs + coarsestTickMs + driftBetween(m_history.at(before).arrivalMs, followingArrivalMs);
        if (arrivedOverMs > saturatingAdd(spanMs, arrivalsExplainMs))
            return {{}, false};
        // A time of its own for each, strictly between the two, but for those the clock
        // stamped with one time, as many as it stamps with one: they share theirs, so that
        // the line keeps the clock's pattern.
        const auto ownMs = [&](std::uint64_t sample) {
            const std::optional<TimestampMs> &batchMs = m_history.at(sample).batchMs;
            return batchMs ? std::optional(saturatingSub(*batchMs, m_offsetMs)) : std::nullopt;
        };
        const std::vector<std::size_t> groups =
            vardix::timeline::sharedTimeGroups(std::size_t(between), std::size_t(mostOnOneTime), [&](std::size_t i) {
                return vardix::timeline::sharesAsTheClock(ownMs(before + i), ownMs(before + 1 + i), fromMs,
                                                          followingMs);
            });
        spread.timesMs.reserve(std::size_t(between));
        for (std::size_t nth = 0; nth < std::size_t(between); ++nth)
            spread.timesMs.push_back(fromMs + TimestampMs((long double)spanMs * groups[nth] / (groups.back() + 1)));
        return spread;
    }
    // Fewer times than samples between two of the clock's: it stamped some of them with
    // one time, as many at most as it stamps with one, or as these show it must have.
    // Where they arrived over longer than the two lie apart, the clock did not bear
    // them out.
    const std::uint64_t instants = std::uint64_t(std::max<qint64>(spanMs, 0)) + 1;
    // A clock of a known step stamps only so many of the instants between, as far as it
    // drifts, give or take one.
    const qint64 driftedSpanMs = std::max<qint64>(spanMs, 0) + driftBetween(0, std::max<qint64>(spanMs, 0));
    const std::uint64_t stampedInstants =
        m_pace.isKnown() && m_pace.stepMs() > 1 ? std::uint64_t(driftedSpanMs / m_pace.stepMs()) + 2 : instants;
    // Samples sent with a time behind the one before, that the following one steps back
    // from as far, were a glitch, not the clock: where they stood, a clock whose pace is
    // not known yet may have stamped two of its own with one time, and so may a clock a
    // little slower than its samples where they ran on as its times do, stepped back
    // further than its pace covers over them (a clock stepped back by a few of its
    // steps runs on from there, and one whose times scatter does not run on).
    // Looked for among a glitch's few only, once the pace is known: a bridge is tried
    // again for each batch, and would cost the samples between each time.
    const bool glitchSized = between < vardix::timeline::samplesOfAClock;
    const bool lookedFor = !m_pace.isKnown() || glitchSized;
    const std::optional<qint64> stepBackMs =
        lookedFor ? returnedFromBehind(before, following, fromMs, followingMs) : std::nullopt;
    const bool steppedBack =
        lookedFor && spanMs > 0 && !stepBackMs && steppedBackForGood(before, following, fromMs, followingMs);
    const bool furtherThanItsPace = glitchSized && stepBackMs && ranOnBetween(before, following)
                                    && *stepBackMs / qint64(between) > m_pace.stepMs();
    const std::uint64_t roundedOntoOne = stepBackMs && (!m_pace.isKnown() || furtherThanItsPace) ? 1 : 0;
    // Over as many as a clock of its own holds, the clock they went back from is taken
    // up on the following one's time, which goes on to hold as many as it stamps with
    // one, however few have come yet: the samples between leave it room for them. A
    // glitch's few share their ticks with the samples around them; those of a clock that
    // stepped back for good do not: the following one's time is that clock's, a tick of
    // its own, and the samples between share the instants before it.
    const std::uint64_t onFollowing =
        spanMs > 0 && (!glitchSized || steppedBack) ? std::max(followingShares, usualOnOneTime) : followingShares;
    const std::uint64_t sharingInstants = steppedBack ? instants - 1 : instants;
    const std::uint64_t sharing = between + taken + (steppedBack ? 0 : followingShares);
    const std::uint64_t onOneTime = std::max(usualOnOneTime, (sharing + sharingInstants - 1) / sharingInstants);
    const bool roomAsUsual =
        spanMs >= 0
        && between + taken + onFollowing <= std::min(instants, stampedInstants) * mostOnOneTime + roundedOntoOne;
    // The samples between arrived over no longer than the clock's times allow.
    const bool arrivedAsApart =
        arrivedOverMs <= saturatingAdd(spanMs, disagreementAt(followingArrivalMs) + tickAllowanceMs());
    // Before the pace is known, the samples since the one before, and those kept on the
    // following one's time with the batch being placed, may show the clock stamping as
    // many with one time.
    spread.fits = roomAsUsual
                  || (spanMs > 0 && arrivedAsApart
                      && ((!m_pace.isKnown()
                           && onOneTime <= std::max(mostSentWithOneTime(before, m_history.nextNumber()), followingShares))
                          || wereAGlitch(before, following, fromMs, followingMs)));
    // Times only for a spread that fits: a bridge that does not is tried again for each
    // batch, and would cost the samples between each time.
    if (!spread.fits)
        return spread;
    spread.timesMs.reserve(std::size_t(between));
    if (const std::optional<qint64> backMs = sentAsAGlitchBehind(before, following, fromMs, followingMs)) {
        for (std::uint64_t sample = before + 1; sample < following; ++sample)
            spread.timesMs.push_back(saturatingAdd(saturatingSub(*m_history.at(sample).batchMs, m_offsetMs), *backMs));
        // Sent behind as one, they keep the clock's pattern, but not where that crowds the
        // instants they share with the two around them beyond what its known pace stamps
        // with one time: then they go evenly.
        const auto onInstant = [&](TimestampMs atMs) {
            return std::uint64_t(std::count(spread.timesMs.begin(), spread.timesMs.end(), atMs));
        };
        const std::uint64_t onFrom = taken + onInstant(fromMs) + (followingMs == fromMs ? followingShares : 0);
        const bool crowdsNeither =
            onFrom <= mostOnOneTime
            && (followingMs == fromMs || onInstant(followingMs) + followingShares <= mostOnOneTime);
        if (!m_pace.isKnown() || crowdsNeither)
            return spread;
        spread.timesMs.clear();
    }
    // From the instant of the one before, as full as it already is: its clock may have
    // put one more there than it usually does.
    TimestampMs atMs = fromMs;
    std::uint64_t onAtMs = sharingTimeWith(before, onOneTime);
    for (std::uint64_t nth = 0; nth < between; ++nth) {
        if (onAtMs >= onOneTime && atMs < followingMs) {
            ++atMs;
            onAtMs = 0;
        }
        spread.timesMs.push_back(atMs);
        ++onAtMs;
    }
    return spread;
}

std::optional<qint64> LogTimeLine::sentAsAGlitchBehind(std::uint64_t before, std::uint64_t following,
                                                      TimestampMs fromMs, TimestampMs followingMs) const
{
    if (following <= before + 1)
        return std::nullopt;
    std::optional<TimestampMs> lastMs;
    for (std::uint64_t sample = before + 1; sample < following; ++sample) {
        const std::optional<TimestampMs> &batchMs = m_history.at(sample).batchMs;
        if (!batchMs || (lastMs && *batchMs < *lastMs))
            return std::nullopt;
        lastMs = batchMs;
    }
    const TimestampMs firstOwnMs = saturatingSub(*m_history.at(before + 1).batchMs, m_offsetMs);
    const TimestampMs lastOwnMs = saturatingSub(*lastMs, m_offsetMs);
    const qint64 backMs = saturatingSub(fromMs, firstOwnMs);
    if (backMs <= 0 || backMs != saturatingSub(followingMs, lastOwnMs))
        return std::nullopt;
    return backMs;
}

bool LogTimeLine::ranOnBetween(std::uint64_t before, std::uint64_t following) const
{
    // A few at least: two may run on by chance.
    if (following - before <= glitchRunOn)
        return false;
    for (std::uint64_t sample = before + 2; sample < following; ++sample) {
        const std::optional<TimestampMs> &batchMs = m_history.at(sample).batchMs;
        const std::optional<TimestampMs> &beforeMs = m_history.at(sample - 1).batchMs;
        if (!batchMs || !beforeMs || *batchMs < *beforeMs)
            return false;
    }
    return true;
}

std::uint64_t LogTimeLine::mostSentWithOneTime(std::uint64_t before, std::uint64_t end) const
{
    std::uint64_t most = 0;
    std::uint64_t sharing = 0;
    for (std::uint64_t sample = before + 1; sample < end; ++sample) {
        const std::optional<TimestampMs> &batchMs = m_history.at(sample).batchMs;
        sharing = batchMs && sample > before + 1 && batchMs == m_history.at(sample - 1).batchMs ? sharing + 1 : 1;
        most = std::max(most, sharing);
    }
    return most;
}

bool LogTimeLine::steppedBackForGood(std::uint64_t before, std::uint64_t following, TimestampMs fromMs,
                                     TimestampMs followingMs) const
{
    if (!ranOnBetween(before, following))
        return false;
    const TimestampMs firstMs = saturatingSub(*m_history.at(before + 1).batchMs, m_offsetMs);
    const TimestampMs lastMs = saturatingSub(*m_history.at(following - 1).batchMs, m_offsetMs);
    return firstMs < fromMs && lastMs <= followingMs;
}

std::optional<qint64> LogTimeLine::returnedFromBehind(std::uint64_t before, std::uint64_t following,
                                                      TimestampMs fromMs, TimestampMs followingMs) const
{
    std::optional<TimestampMs> lowestMs;
    std::optional<TimestampMs> lastMs;
    for (std::uint64_t sample = before + 1; sample < following; ++sample) {
        const std::optional<TimestampMs> &batchMs = m_history.at(sample).batchMs;
        if (!batchMs)
            continue;
        lastMs = saturatingSub(*batchMs, m_offsetMs);
        lowestMs = std::min(lowestMs.value_or(*lastMs), *lastMs);
    }
    // A clock that stepped back for good runs on from behind by its step, not by the step back.
    if (!lowestMs || *lowestMs >= fromMs || saturatingSub(followingMs, *lastMs) < saturatingSub(fromMs, *lowestMs))
        return std::nullopt;
    return saturatingSub(fromMs, *lowestMs);
}

bool LogTimeLine::wereAGlitch(std::uint64_t before, std::uint64_t following, TimestampMs fromMs,
                              TimestampMs toMs) const
{
    for (std::uint64_t sample = before + 1; sample < following; ++sample) {
        const std::optional<TimestampMs> &batchMs = m_history.at(sample).batchMs;
        if (!batchMs)
            continue;
        const TimestampMs ownMs = saturatingSub(*batchMs, m_offsetMs);
        if (ownMs >= saturatingSub(fromMs, greatestDisagreementMs) && ownMs <= saturatingAdd(toMs, greatestDisagreementMs))
            return false;
    }
    return true;
}

bool LogTimeLine::returnToEarlierClock(TimestampMs batchTimeMs, TimestampMs arrivalLogMs, qint64 arrivalMs)
{
    for (std::size_t earlier = m_earlierClocks.size(); earlier-- > 0;) {
        const EarlierClock &clock = m_earlierClocks[earlier];
        const TimestampMs ownMs = saturatingSub(batchTimeMs, clock.offsetMs);
        // The clock drifted since the line last kept a batch on it, as far as clocks drift.
        const qint64 driftMs = clock.lastKept && m_history.holds(*clock.lastKept)
                                   ? driftBetween(m_history.at(*clock.lastKept).arrivalMs, arrivalMs)
                                   : 0;
        // The time the clock left holds last is not one the clock coming back repeats.
        const bool behindLine = ownMs <= m_lastMs;
        if (!agrees(ownMs, arrivalLogMs, arrivalMs, driftMs)
            || (behindLine && !moveDepartureBack(clock, ownMs) && !bridgeBack(ownMs, arrivalMs, true)
                && !bridgeBackToDeparture(clock, ownMs, arrivalMs)))
            continue;
        // A clock taken up that never ran on showed no time: its samples go between.
        if (!behindLine && clock.lastKept && heldOneTimeSince(*clock.lastKept + 1))
            bridgeBackToDeparture(clock, ownMs, arrivalMs);
        m_offsetMs = clock.offsetMs;
        m_earlierClocks.resize(earlier);
        m_newClock.reset();
        // The clock drifted while it was left: where it comes back, behind where arrivals
        // put the line, tells where they put it now; quicker batches raise it again.
        const qint64 logLessArrivalMs = saturatingSub(ownMs, arrivalMs);
        if (logLessArrivalMs < m_arrivalReference->sunkMs())
            m_arrivalReference = ArrivalReference{logLessArrivalMs, arrivalMs, arrivalMs};
        return true;
    }
    return false;
}

bool LogTimeLine::moveDepartureBack(const EarlierClock &clock, TimestampMs ownMs)
{
    const std::uint64_t end = m_history.nextNumber();
    if (!clock.lastKept || !m_history.holds(*clock.lastKept) || *clock.lastKept + 1 >= end)
        return false;
    const std::uint64_t first = *clock.lastKept + 1;
    const TimestampMs leftMs = m_history.at(*clock.lastKept).logMs;
    qint64 backMs = saturatingAdd(saturatingSub(m_lastMs, ownMs), 1);
    // Where the clock stamps several with one time, the batch coming back may share the
    // line's last instant while it has room: the samples since need not then go back onto
    // the one the clock was left on, where the clock set anew took them up a step on.
    if (saturatingSub(m_history.at(first).logMs, backMs) <= leftMs && backMs > 1 && roomOnLastInstant())
        --backMs;
    // Taken up by arrivals, the clock left lies off by no more than they disagree. A leap
    // waiting to be judged holds times of its own, and they stay as they are. The samples
    // since go back onto the instant the clock was left on only where its tick has room
    // for them: taken up just ahead, the clock set anew began within that tick.
    if (m_leap || backMs > greatestDisagreementMs || !roomBackTo(*clock.lastKept, backMs))
        return false;
    const auto movedBack = [backMs](TimestampMs &timeMs) { timeMs = saturatingSub(timeMs, backMs); };
    for (std::uint64_t sample = first; sample < end; ++sample)
        move(sample, saturatingSub(m_history.at(sample).logMs, backMs), m_history.at(sample).by);
    movedBack(m_lastMs);
    if (m_run && m_run->firstSample >= first)
        movedBack(m_run->timeMs);
    for (Run &ended : m_endedRuns) {
        if (ended.firstSample >= first)
            movedBack(ended.timeMs);
    }
    if (m_lastKept && m_lastKept->sample >= first)
        movedBack(m_lastKept->logMs);
    if (m_lastBridge && m_lastBridge->anchor >= first)
        movedBack(m_lastBridge->anchorMs);
    if (m_arrivalRun && m_arrivalRun->lastSample >= first)
        movedBack(m_arrivalRun->logMs);
    return true;
}

bool LogTimeLine::roomBackTo(std::uint64_t anchor, qint64 backMs) const
{
    const TimestampMs anchorMs = m_history.at(anchor).logMs;
    std::uint64_t ontoAnchor = 0;
    for (std::uint64_t sample = anchor + 1; sample < m_history.nextNumber(); ++sample) {
        const TimestampMs movedMs = saturatingSub(m_history.at(sample).logMs, backMs);
        if (movedMs < anchorMs)
            return false;
        if (movedMs > anchorMs)
            break;
        ++ontoAnchor;
    }
    if (ontoAnchor == 0)
        return true;
    const auto onOneTime = std::uint64_t(m_pace.samplesOnOneTime());
    return m_pace.isKnown() && sharingTimeWith(anchor, onOneTime + 1) + ontoAnchor <= onOneTime;
}

bool LogTimeLine::roomOnLastInstant() const
{
    if (!m_pace.isKnown())
        return false;
    const auto onOneTime = std::uint64_t(m_pace.samplesOnOneTime());
    std::uint64_t onIt = 0;
    for (std::uint64_t sample = m_history.nextNumber();
         onIt < onOneTime && sample-- > m_history.oldestNumber() && m_history.at(sample).logMs == m_lastMs;)
        ++onIt;
    return onIt < onOneTime;
}

bool LogTimeLine::heldOneTimeSince(std::uint64_t first) const
{
    std::optional<TimestampMs> heldMs;
    for (std::uint64_t sample = std::max(first, m_history.oldestNumber()); sample < m_history.nextNumber(); ++sample) {
        const PlacedHistory::Placed &placed = m_history.at(sample);
        if (placed.by != PlacedBy::OwnTime)
            continue;
        if (heldMs && *heldMs != placed.logMs)
            return false;
        heldMs = placed.logMs;
    }
    return heldMs.has_value();
}

bool LogTimeLine::outlastsAGlitch(const std::optional<OtherClock> &clock) const
{
    // A clock borne out by a few batches that ran on outlasts a glitch against it.
    return clock && clock->samples > 2 && clock->lastMs > clock->firstMs && m_history.holds(clock->firstSample);
}

bool LogTimeLine::holdsMoreThanAGlitch(const std::optional<OtherClock> &clock) const
{
    return clock && clock->samples >= vardix::timeline::samplesOfAClock && m_history.holds(clock->firstSample);
}

bool LogTimeLine::ticksOn(const OtherClock &clock, TimestampMs batchTimeMs, qint64 arrivalMs) const
{
    // A coarse clock's batches lag their arrivals by up to its tick, the quickest showing
    // it least: a step lies ahead of the arrivals before by as much as a tick, or itself.
    // A step longer than the coarsest tick is several ticks, and lies ahead by one of them.
    const qint64 stepMs = saturatingSub(batchTimeMs, clock.lastMs);
    if (stepMs <= 0)
        return false;
    const qint64 ticks = stepMs / coarsestTickMs + (stepMs % coarsestTickMs == 0 ? 0 : 1);
    const qint64 aheadMs = saturatingSub(batchTimeMs, saturatingAdd(arrivalMs, clock.aheadOfArrivalMs));
    return aheadMs <= saturatingAdd(stepMs / ticks, disagreementAt(arrivalMs));
}

bool LogTimeLine::joinsClock(std::optional<OtherClock> &clock, TimestampMs batchTimeMs, qint64 arrivalMs)
{
    if (!clock || !m_history.holds(clock->firstSample) || batchTimeMs < clock->lastMs
        || (!agrees(batchTimeMs, saturatingAdd(arrivalMs, clock->aheadOfArrivalMs), arrivalMs)
            && !ticksOn(*clock, batchTimeMs, arrivalMs)))
        return false;
    clock->aheadOfArrivalMs = std::max(clock->aheadOfArrivalMs, saturatingSub(batchTimeMs, arrivalMs));
    ++clock->samples;
    clock->lastMs = batchTimeMs;
    return true;
}

bool LogTimeLine::isAClock(const OtherClock &clock)
{
    return clock.samples >= vardix::timeline::samplesOfAClock && clock.lastMs != clock.firstMs;
}

bool LogTimeLine::restartOnCandidate(TimestampMs batchTimeMs, qint64 arrivalMs, std::uint64_t sample)
{
    if (std::exchange(m_start.judged, sample) == sample)
        return false;
    std::optional<OtherClock> &candidate = m_start.candidate;
    const OtherClock disagreeing{saturatingSub(batchTimeMs, arrivalMs), arrivalMs, sample, 1, batchTimeMs, batchTimeMs};
    if (!joinsClock(candidate, batchTimeMs, arrivalMs)) {
        if (outlastsAGlitch(candidate) || holdsMoreThanAGlitch(candidate)) {
            // A clock that ran on for a few batches, or held more than a glitch does, is no
            // glitch to a single batch, but the batches that disagree with it on a clock of
            // their own show it was one.
            std::optional<OtherClock> &challenger = m_start.challenger;
            if (!joinsClock(challenger, batchTimeMs, arrivalMs))
                challenger = disagreeing;
            if (!isAClock(*challenger))
                return false;
            candidate = std::exchange(challenger, std::nullopt);
        } else {
            candidate = disagreeing;
            // A start at 0 is a clock not set yet, not a time: a clock time further from
            // it than any real gap starts the line at once.
            const bool startedAtZero = m_start.firstOwnMs == 0 && m_offsetMs == 0;
            if (!startedAtZero || saturatingSub(batchTimeMs, byArrival(arrivalMs)) <= vardix::timeline::longestGapMs)
                return false;
            restartAt(sample, batchTimeMs, arrivalMs, saturatingSub(batchTimeMs, arrivalMs));
            return true;
        }
    } else if (!isAClock(*candidate)) {
        return false;
    }
    if (countsFromZeroPastSetStart(*candidate))
        return false;
    const PlacedHistory::Placed first = m_history.at(candidate->firstSample);
    const OtherClock bornOut = *candidate;
    // Its first batch may have come held up, as a stall's backlog does: those quicker since
    // show where arrivals put the line.
    restartAt(bornOut.firstSample, bornOut.firstMs, first.arrivalMs, bornOut.aheadOfArrivalMs);
    if (cameHeldUp(bornOut, arrivalMs))
        m_startArrivalMs = first.arrivalMs;
    return true;
}

bool LogTimeLine::countsFromZeroPastSetStart(const OtherClock &candidate) const
{
    // A clock counting on from 0 was reset, not set: it tells nothing against a start
    // on a time set further from 0 than any real gap, which comes back once it ends.
    if (candidate.firstMs != 0 || !m_start.firstOwnMs)
        return false;
    const TimestampMs startBatchMs = saturatingAdd(*m_start.firstOwnMs, m_offsetMs);
    return startBatchMs > vardix::timeline::longestGapMs || startBatchMs < -vardix::timeline::longestGapMs;
}

bool LogTimeLine::cameHeldUp(const OtherClock &clock, qint64 arrivalMs) const
{
    const qint64 arrivedOverMs = saturatingSub(arrivalMs, m_history.at(clock.firstSample).arrivalMs);
    if (arrivedOverMs > greatestDisagreementMs || saturatingSub(clock.lastMs, clock.firstMs) <= arrivedOverMs)
        return false;
    // A coarse clock's tick lies further ahead of the arrivals than they blur it by.
    const std::uint64_t end = std::min(m_history.nextNumber(), clock.firstSample + heldUpStepsLooked);
    std::uint64_t steps = 0;
    for (std::uint64_t sample = clock.firstSample + 1; sample < end; ++sample) {
        const std::optional<TimestampMs> &batchMs = m_history.at(sample).batchMs;
        const std::optional<TimestampMs> &beforeMs = m_history.at(sample - 1).batchMs;
        if (!batchMs || !beforeMs || *batchMs <= *beforeMs)
            continue;
        if (saturatingSub(*batchMs, *beforeMs) >= greatestDisagreementMs)
            return false;
        ++steps;
    }
    return steps > 1;
}

bool LogTimeLine::runGoesOnBefore(std::uint64_t sample, std::uint64_t first, TimestampMs timeMs) const
{
    // A glitch holds fewer samples than a clock of its own.
    const std::uint64_t glitch = vardix::timeline::samplesOfAClock;
    const std::uint64_t from = std::max(first, sample > glitch ? sample - glitch : 0);
    for (std::uint64_t earlier = sample; earlier-- > from;) {
        if (m_history.at(earlier).batchMs == timeMs)
            return true;
    }
    return false;
}

void LogTimeLine::restartAt(std::uint64_t sample, TimestampMs ownMs, qint64 arrivalMs, qint64 arrivalToLogMs)
{
    const std::uint64_t end = m_history.nextNumber();
    // The samples before lead up to it: at their own times where the new clock bears
    // them out, else by their arrivals.
    TimestampMs nextMs = ownMs;
    bool keptNext = true;
    const std::uint64_t start = std::max(m_start.firstSample, m_history.oldestNumber());
    for (std::uint64_t before = std::min(sample, end); before-- > start;) {
        const PlacedHistory::Placed &placed = m_history.at(before);
        const TimestampMs arrivalLogMs = saturatingAdd(placed.arrivalMs, arrivalToLogMs);
        // The clock drifted against the arrivals over the time between.
        const qint64 driftMs = driftBetween(placed.arrivalMs, arrivalMs);
        const bool ownTime = placed.batchMs && *placed.batchMs <= nextMs
                             && (*placed.batchMs == nextMs
                                 || (*placed.batchMs <= saturatingAdd(arrivalLogMs, greatestDisagreementMs + driftMs)
                                     && *placed.batchMs >= saturatingSub(arrivalLogMs, longestHoldUpMs + driftMs)));
        // A glitch inside a run of one time, which the clock stamped on both sides of it,
        // goes on that time with the run.
        const bool insideRun = !ownTime && keptNext && runGoesOnBefore(before, start, nextMs);
        keptNext = ownTime || insideRun;
        if (!insideRun)
            nextMs = ownTime ? *placed.batchMs : std::min(arrivalLogMs, saturatingSub(nextMs, 1));
        move(before, nextMs, ownTime ? PlacedBy::OwnTime : PlacedBy::Arrival);
    }
    m_offsetMs = 0;
    m_offsetKnown = true;
    m_earlierClocks.clear();
    m_newClock.reset();
    m_leap.reset();
    takeArrivalReference(ArrivalReference{arrivalToLogMs, arrivalMs, arrivalMs});
    // The line still starts where it did: a later restart places all of it again.
    m_start = Start{false, m_start.firstSample, ownMs, std::nullopt, std::nullopt, std::nullopt};
    m_run.reset();
    m_endedRuns.clear();
    m_lastKept.reset();
    m_mends.placedByArrival = true;
    if (sample >= end) {
        // Started on the batch being placed, as on a line's first: it may have come in a
        // backlog, held up, as those quicker later show.
        m_startArrivalMs = arrivalMs;
        return;
    }
    // The samples since are placed again as the line would have placed them from it.
    move(sample, ownMs, PlacedBy::OwnTime);
    m_lastMs = ownMs;
    m_keptLastTime = true;
    m_lastKept = KeptSample{sample, ownMs, arrivalMs};
    startRun(ownMs, arrivalMs, sample);
    m_lastClockMs = ownMs;
    placeAgainAfter(sample);
}

void LogTimeLine::startRun(TimestampMs timeMs, qint64 arrivalMs, std::uint64_t sample)
{
    m_run = Run{timeMs, sample, arrivalMs, arrivalMs};
}

void LogTimeLine::endRun()
{
    if (!m_run)
        return;
    const Run run = *std::exchange(m_run, std::nullopt);
    m_lastRunMembers = run.spread ? 1 : run.members;
    m_lastRunArrivalSpanMs = run.spread ? 0 : saturatingSub(run.lastArrivalMs, run.firstArrivalMs);
    if (!awaitsJudgement(run))
        return;
    m_endedRuns.push_back(run);
    // The run of the fewest samples is the least likely to show a clock that stood still:
    // a long standstill at the start outlasts the short runs after it.
    if (m_endedRuns.size() > endedRunsKept)
        m_endedRuns.erase(std::min_element(m_endedRuns.begin(), m_endedRuns.end(),
                                           [](const Run &a, const Run &b) { return a.members < b.members; }));
}

bool LogTimeLine::awaitsJudgement(const Run &run) const
{
    // A run the clock's pace could not yet tell from a coarse clock's waits for it:
    // one whose arrivals span less than the disagreement they may show never shows a
    // clock that stood still.
    return !run.spread && !m_pace.isKnown() && run.members > 1
           && saturatingSub(run.lastArrivalMs, run.firstArrivalMs) > greatestDisagreementMs;
}

bool LogTimeLine::stoodStill(const Run &run) const
{
    // The arrivals show time going on, and so many samples that the clock stamps
    // with one time no more than that.
    return m_pace.isKnown()
           && vardix::timeline::stoodStill(double(run.lastArrivalMs - run.firstArrivalMs), m_pace.stepMs())
           && vardix::timeline::stoodStillForSamples(std::size_t(run.members), m_pace.sampleMs(), m_pace.stepMs());
}

void LogTimeLine::judgeEndedRuns(TimestampMs nextKeptMs)
{
    for (Run &run : m_endedRuns) {
        if (!stoodStill(run))
            continue;
        const std::uint64_t end = run.firstSample + run.members;
        spreadRun(run, end, m_history.holds(end) ? m_history.at(end).logMs : nextKeptMs);
    }
    m_endedRuns.clear();
}

void LogTimeLine::spreadRun(Run &run, std::uint64_t end, std::optional<TimestampMs> beforeMs)
{
    run.spread = true;
    const std::uint64_t onOneTime = std::min(std::uint64_t(m_pace.samplesOnOneTime()), run.members);
    const std::uint64_t first = std::max(run.firstSample + onOneTime, m_history.oldestNumber());
    m_mends.spreadStandstill = m_mends.spreadStandstill || first < end;
    // The last sample kept on the run's time is the last kept at all.
    if (m_lastKept && m_lastKept->sample >= first && m_history.holds(first - 1))
        m_lastKept = KeptSample{first - 1, run.timeMs, m_history.at(first - 1).arrivalMs};
    const std::uint64_t held = std::min(end, m_history.nextNumber());
    TimestampMs lastMs = run.timeMs;
    // Where the clock stamps several samples with one time, as many share each instant
    // by arrival, as its ticks would have put them: a recording saved so shows its ticks,
    // not a finer clock its standstill then seems to break.
    const auto perInstant = std::uint64_t(std::max<qint64>(m_pace.provisionalSamplesOnOneTime(), 1));
    // With fewer instants before the sample that followed than samples to spread, they
    // share them evenly, as many on each as the clock stamps with one time; those the
    // instants between cannot hold join the one that followed, as a standstill that
    // ended inside an update leaves the rest of its frames on that one's time.
    const qint64 roomMs = beforeMs ? saturatingSub(saturatingSub(*beforeMs, run.timeMs), 1) : 0;
    const std::uint64_t count = held > first ? held - first : 0;
    const bool shareInstants = beforeMs && count > 0 && roomMs > 0 && std::uint64_t(roomMs) < count;
    // Fewer instants than samples: the product stays small.
    const std::uint64_t placesBetween = shareInstants ? std::uint64_t(roomMs) * perInstant : 0;
    const std::uint64_t places = placesBetween + std::min(count - std::min(count, placesBetween), perInstant - 1);
    for (std::uint64_t sample = first; sample < held; ++sample) {
        if (shareInstants) {
            const auto place = std::uint64_t((long double)places * double(sample - first) / double(count));
            lastMs = run.timeMs + 1 + TimestampMs(place / perInstant);
            move(sample, lastMs, PlacedBy::Standstill);
            continue;
        }
        if (sample > first && (sample - first) % perInstant != 0) {
            move(sample, std::max(lastMs, run.timeMs), PlacedBy::Standstill);
            continue;
        }
        lastMs = std::max(saturatingAdd(lastMs, 1), arrivalLogTime(m_history.at(sample).arrivalMs));
        if (beforeMs)
            lastMs = std::min(lastMs, saturatingSub(*beforeMs, qint64(held - sample)));
        move(sample, std::max(lastMs, run.timeMs), PlacedBy::Standstill);
    }
    if (!beforeMs) {
        m_lastMs = std::max(m_lastMs, lastMs);
    }
}

bool LogTimeLine::goOnFromStandstill(TimestampMs ownMs, std::uint64_t sample)
{
    // The clock that stood still goes on from its time, before where the arrivals of
    // the samples meanwhile took the line (they run ahead of a clock slower than them):
    // those samples share the time between, as the clock shows it went.
    if (!m_run || !m_run->spread || ownMs <= m_run->timeMs || sample <= m_run->firstSample + 1
        || !m_history.holds(sample - 1) || m_history.at(sample - 1).by != PlacedBy::Standstill)
        return false;
    spreadRun(*m_run, sample, ownMs);
    m_lastMs = m_history.at(sample - 1).logMs;
    m_keptLastTime = false;
    // Those the instants between could not hold share its time (see spreadRun).
    return ownMs >= m_lastMs;
}

std::optional<std::uint64_t> LogTimeLine::lastOwnTimeSample()
{
    if (!m_lastOwnTimeKnown) {
        m_lastOwnTime.reset();
        for (std::uint64_t sample = m_history.nextNumber(); sample-- > m_history.oldestNumber() && !m_lastOwnTime;) {
            if (m_history.at(sample).by == PlacedBy::OwnTime)
                m_lastOwnTime = sample;
        }
        m_lastOwnTimeKnown = true;
    }
    // The newest one gone from the history leaves none held.
    if (m_lastOwnTime && !m_history.holds(*m_lastOwnTime))
        m_lastOwnTime.reset();
    return m_lastOwnTime;
}

void LogTimeLine::move(std::uint64_t sample, TimestampMs logMs, PlacedBy by)
{
    if (!m_history.holds(sample))
        return;
    PlacedHistory::Placed &placed = m_history.at(sample);
    placed.by = by;
    if (by == PlacedBy::OwnTime && m_lastOwnTimeKnown && (!m_lastOwnTime || sample > *m_lastOwnTime))
        m_lastOwnTime = sample;
    else if (by != PlacedBy::OwnTime && m_lastOwnTime == sample)
        m_lastOwnTimeKnown = false;
    if (placed.logMs == logMs)
        return;
    m_movedBack = m_movedBack || logMs < placed.logMs;
    placed.logMs = logMs;
    m_movedFrom = std::min(m_movedFrom.value_or(sample), sample);
}
