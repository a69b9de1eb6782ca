#pragma once

#include "service/datalogger/placedhistory.h"
#include "service/datalogger/timelinerules.h"

#include <optional>
#include <vector>

// Where the samples placed before the one placed last have moved to: every one by
// `shiftMs`, then the newest of them to `newestMs`, oldest first.
struct PastRetiming
{
    qint64 shiftMs = 0;
    std::vector<TimestampMs> newestMs;
    // Whether some sample moved to an earlier time.
    bool movesBack = false;
};

// Turns batch times into log times: the batch time less an offset that grows by
// every pause, so the time line runs on without the pauses' gaps. Log times
// never decrease from batch to batch, so ordered searches over them stay right;
// batches share a time only when they were sent with one (a coarse clock, an
// update sent as several frames) or when the first batch after a pause takes up
// the last one's time.
//
// A device clock cannot always be trusted: it steps back at a restart, glitches
// ahead, stops, or a bridge interleaves two clocks or scatters the times. A batch
// keeps its own time while that agrees with when it arrived, give or take a second
// and the drift of a clock since the batch kept before, and does not go back, or
// comes after the last one as late as a stalled connection holds batches up;
// otherwise it is placed by its arrival, so the line spans the session's real
// duration whatever the clock did, and once the clock agrees again, the batches
// placed meanwhile are placed again between the two it kept. A clock that disagrees
// the same way for a while has been set anew: the line follows it from there on, and
// goes back to the clock before when that one shows again; a clock that was set years
// ahead was set right, and what came before is moved to lead up to it. A clock that
// stands still for longer than its step explains, while batches go on arriving,
// stood still: its batches beyond those it stamps with one time go by their arrivals.
// The first time of a line is not trusted until the clock runs on from it: when many
// batches agree on another clock first, the line starts from that one. Its first batches
// may have come late, held up on the way: the first to come quicker, its clock running on
// from them, sets where arrivals put the batches, unless the clock comes back within a
// glitch to where the first ones put them.
//
// The line may thus move samples it placed before: takePastRetiming() tells how,
// after the batch whose placement showed it.
class LogTimeLine
{
public:
    // A device clock runs fast or slow against the arrivals by at most this share of
    // the time passed: after a long silence its times lie that much further off.
    static constexpr qint64 clockDriftShare = 50;
    // How many of the newest samples it placed the line can move: as many as a
    // recording holds.
    static constexpr std::size_t samplesRemembered = 60000;

    // A time line whose last log time is `lastTimeMs`, without offset.
    explicit LogTimeLine(TimestampMs lastTimeMs = 0);

    // The next batch continues from the last log time, whatever time it carries.
    void resumeAfterPause();

    // The log time of a batch stamped `batchTimeMs` that arrived at `arrivalMs` (on
    // a millisecond clock that never steps back); it becomes the last log time.
    TimestampMs place(TimestampMs batchTimeMs, qint64 arrivalMs);
    // Where the last place() moved the samples placed before, once.
    std::optional<PastRetiming> takePastRetiming();

    TimestampMs lastTimeMs() const { return m_lastMs; }
    // What the batches placed so far had mended.
    const TimeLineMends &mends() const { return m_mends; }

private:
    struct Placed
    {
        TimestampMs logMs;
        PlacedBy by;
    };
    // Batches on a clock other than the line's, from the one numbered `firstSample` on.
    struct OtherClock
    {
        qint64 aheadOfArrivalMs;
        qint64 sinceMs;
        std::uint64_t firstSample;
        std::uint64_t samples = 1;
        TimestampMs firstMs;
        TimestampMs lastMs;
        // Its first time lay further ahead of the line than any real gap.
        bool setRight = false;
    };
    // The samples on the time the line kept last, from the one numbered `firstSample` on.
    struct Run
    {
        TimestampMs timeMs;
        std::uint64_t firstSample;
        qint64 firstArrivalMs;
        qint64 lastArrivalMs;
        std::uint64_t members = 1;
        bool spread = false;
    };
    // The start of a line that was never paused, until the clock runs on from it.
    struct Start
    {
        bool established = true;
        std::uint64_t firstSample = 0;
        std::optional<TimestampMs> firstOwnMs;
        // Batches that disagreed with the start, on a clock of their own.
        std::optional<OtherClock> candidate;
        // Batches that disagreed with the candidate after it ran on, on a clock of their own.
        std::optional<OtherClock> challenger;
        // The last sample judged against the candidate: judged again, it would count twice.
        std::optional<std::uint64_t> judged;
    };
    // A clock the line followed before the present one.
    struct EarlierClock
    {
        qint64 offsetMs;
        // The last sample kept on it, if any.
        std::optional<std::uint64_t> lastKept;
    };
    struct KeptSample
    {
        std::uint64_t sample;
        TimestampMs logMs;
        qint64 arrivalMs;
    };

    TimestampMs placeSample(std::optional<TimestampMs> clockMs, qint64 arrivalMs, bool afterPause);
    Placed startLine(std::optional<TimestampMs> batchTimeMs, qint64 arrivalMs, bool afterPause,
                     std::uint64_t sample);
    Placed placeOnLine(std::optional<TimestampMs> batchTimeMs, qint64 arrivalMs, std::uint64_t sample);
    Placed placeRepeat(qint64 arrivalMs, std::uint64_t sample);
    Placed placeDisagreeing(TimestampMs batchTimeMs, qint64 arrivalMs, std::uint64_t sample);
    Placed placeByArrival(qint64 arrivalMs);
    // Whether a batch ahead of where the line's first batches put its arrival, no further
    // than a stalled connection holds batches up, whose clock runs on from them, shows
    // those held up: the line then takes its arrivals as the quicker ones.
    bool takeStartAsHeldUp(TimestampMs ownMs, TimestampMs arrivalLogMs, qint64 arrivalMs, std::uint64_t sample);
    // Whether a batch comes back to where the first batches put its arrival before as many
    // batches as a glitch holds kept to the quicker ones: those were a glitch ahead, and
    // go evenly before it.
    bool returnFromQuickerStart(TimestampMs ownMs, qint64 arrivalMs, std::uint64_t sample);
    // Whether the batch, coming back from the quicker ones, runs on from the clock that
    // disagreed with the start before them, on as many as a clock of its own holds: the
    // quicker ones were a glitch ahead, and the start's time was wrong. The line starts
    // from that clock.
    bool restartBeforeQuickerStart(TimestampMs batchTimeMs, qint64 arrivalMs);
    Placed keep(TimestampMs ownMs, qint64 arrivalMs, std::uint64_t sample);
    // Learns the clock's step over the glitch behind that `sample`, kept at `ownMs`,
    // returns from, where it does.
    void learnStepOverGlitchBehind(TimestampMs ownMs, std::uint64_t sample);
    // A batch kept at `keptMs` on a start not established yet judges it.
    void judgeStart(TimestampMs keptMs);
    // Whether samples arriving at the two times may have been stamped with one.
    bool withinAStep(qint64 firstArrivalMs, qint64 arrivalMs) const;
    // A batch placed by its arrival that the clock stamped with the time of the one before,
    // also placed so, shares that one's place, as many as the clock stamps with one time
    // (or as the line's last run held, if more) for as long as its step: the line keeps
    // the clock's pattern, and a recording of it shows the same pace throughout.
    Placed shareArrivalRun(std::optional<TimestampMs> batchTimeMs, qint64 arrivalMs, std::uint64_t sample,
                           Placed placed);

    // Where the arrival puts a batch on the line.
    TimestampMs arrivalLogTime(qint64 arrivalMs) const;
    TimestampMs byArrival(qint64 arrivalMs) const;
    // The earliest time a batch may keep: the last one's, when that kept its own.
    TimestampMs earliestOwnMs() const;
    // Whether a batch of its own time `ownMs` that arrived at `arrivalMs` agrees with
    // where its arrival puts it, `arrivalLogMs`, or came late as a stalled connection
    // holds batches up.
    // Give or take `driftMs` more, where the clock may have drifted since the batch kept last.
    bool agrees(TimestampMs ownMs, TimestampMs arrivalLogMs, qint64 arrivalMs, qint64 driftMs = 0) const;
    bool isNear(TimestampMs ownMs, TimestampMs arrivalLogMs, qint64 arrivalMs, qint64 driftMs = 0) const;
    // How far a batch that arrived at `arrivalMs` may disagree with its arrival: the
    // network's delays, and a clock's drift since the batch kept last.
    qint64 disagreementAt(qint64 arrivalMs) const;
    // How far ahead of the quickest arrivals a clock's time may lie: its tick, where coarse.
    qint64 tickAllowanceMs() const;
    void settleArrivalToLog(qint64 arrivalMs, TimestampMs logTimeMs);

    // The samples bridged before the first of the run, when the run shows the clock
    // stamping more with one time than the bridge took it to: placed again, as many on
    // each time before the run's as on it.
    void bridgeAgainBefore(const Run &run);
    // Whether a batch that agrees with its arrival, but comes before the batches placed
    // by their arrivals since the last one kept (or, `leavingClock`, those kept on the
    // clock the line leaves), may keep its time: those go again evenly before it.
    bool bridgeBack(TimestampMs ownMs, qint64 arrivalMs, bool leavingClock);
    // The first of the last samples before the one numbered `end`, fewer than a clock of
    // its own shows, placed by their arrivals, whose own times run on from the one numbered
    // `anchor` up to `ownMs`: `end` where there are none.
    std::uint64_t firstRunningOnBetween(std::uint64_t anchor, std::uint64_t end, TimestampMs ownMs) const;
    // How many samples the line holds on the time of the one numbered `sample`, up to it,
    // counted no further than `most`: a standstill may hold thousands, and a bridge is
    // tried again for each batch.
    std::uint64_t sharingTimeWith(std::uint64_t sample, std::uint64_t most) const;
    // Places the samples after `anchor` evenly up to the batch at `ownMs`, where there is
    // room for them (see bridgeBack).
    bool bridgeBackFrom(std::uint64_t anchor, TimestampMs ownMs, qint64 arrivalMs);
    // Coming back to `clock`, places the samples since the line left it between the last
    // kept on it and the batch at `ownMs`: placed by the clock the line took up meanwhile
    // at an arrival that came late, they ran ahead of the clock that comes back.
    bool bridgeBackToDeparture(const EarlierClock &clock, TimestampMs ownMs, qint64 arrivalMs);
    // Whether the batches placed by their arrivals just before, all sent with this
    // batch's time, showed the clock ahead of the line only as far as its tick lagged
    // the arrival that set the line (a coarse clock taken up mid-tick): now that this
    // batch bears that time out, they are placed on it, and the batch joins them.
    bool rejoinSharedTime(TimestampMs batchTimeMs, TimestampMs ownMs);
    // The first of the samples before the one numbered `end` placed by their arrivals, all
    // sent with `batchTimeMs`: `end` where there are none.
    std::uint64_t firstSentWithBefore(std::uint64_t end, TimestampMs batchTimeMs) const;
    // The first of the samples before the one numbered `end`, placed by their arrivals, of the
    // tick sent with `batchTimeMs`, at `ownMs` on the line, and of the glitches inside it:
    // `end` where there are none.
    std::uint64_t firstOfTickBefore(std::uint64_t end, TimestampMs batchTimeMs, TimestampMs ownMs) const;
    // The batches placed by their arrivals since the one kept last, up to the sample
    // numbered `end`, whose own times run on from it up to `ownMs`, where the clock agrees
    // again: their times were the clock's, shown ahead of the arrivals by a tick the line
    // did not know yet, and they keep them.
    void restoreOwnTimesBefore(std::uint64_t end, TimestampMs ownMs);
    // Moves the samples numbered from `first` to `end` to their own times, running on
    // from `run`, and learns the clock's pace from them; the run they end on.
    Run keepOwnTimesFrom(Run run, std::uint64_t first, std::uint64_t end);
    // A batch kept a step ahead of the one kept just before that the arrivals between do
    // not show: the clock caught up, or glitched ahead (see returnFromLeap).
    void noteLeap(TimestampMs ownMs, qint64 arrivalMs, std::uint64_t sample);
    // Whether the batches since went back behind the leap, running on from the one kept
    // before it, more of them than the leap held, while the leap's times lie far from
    // theirs: the leap was a glitch, and its samples go between once this holds.
    bool returnFromLeap(TimestampMs ownMs, qint64 arrivalMs, std::uint64_t sample);
    // Whether a batch beyond the leap, after fewer came back behind it than it held (a gap
    // followed), runs on from the last that came back as the arrivals did, and not from the
    // leap: that bears the return out as more returns would.
    bool returnBorneOutAfterGap(TimestampMs ownMs, qint64 arrivalMs, std::uint64_t sample) const;
    // Places the leap's samples between the one kept before it and the first that came
    // back, and those that came back, up to the sample numbered `end`, at their own times.
    void bridgeOverLeap(std::uint64_t end);
    // Whether the batch times of the samples numbered from `first` to `end` run on.
    bool runsOnBetween(std::uint64_t first, std::uint64_t end) const;
    // The first sample of a clock the batches have disagreed with the line by the same
    // amount for long enough, once this batch confirms it.
    std::optional<std::uint64_t> followNewClock(TimestampMs batchTimeMs, qint64 arrivalMs, std::uint64_t sample);
    // Whether the batch runs on on the clock other than the line's that batches kept to lately.
    bool continuesNewClock(TimestampMs batchTimeMs, qint64 arrivalMs) const;
    // Whether a batch lies where `clock`'s batches put it against its arrival.
    bool keepsToClock(const OtherClock &clock, TimestampMs batchTimeMs, qint64 arrivalMs) const;
    // The clock was set years ahead from the sample numbered `firstOfClock` on: the
    // line takes it, and the samples before lead up to it.
    void takeClockSetRight(std::uint64_t firstOfClock);
    // Places the samples after the one numbered `first` again, as the line would have
    // placed them from it as it stands now.
    void placeAgainAfter(std::uint64_t first);
    // Times for the samples between those numbered `before` and `following`, which goes
    // to `followingMs` and arrived at `followingArrivalMs`, `followingShares` kept on that
    // time from it on: evenly between the two, with a time of its own for each where there
    // is room, else sharing times; whether the arrivals bear that out.
    struct Spread
    {
        std::vector<TimestampMs> timesMs;
        bool fits;
    };
    Spread spreadBetween(std::uint64_t before, std::uint64_t following, TimestampMs followingMs,
                         qint64 followingArrivalMs, std::uint64_t followingShares = 1) const;
    // The most samples after the one numbered `before`, up to `end`, sent one after
    // another with one time.
    std::uint64_t mostSentWithOneTime(std::uint64_t before, std::uint64_t end) const;
    // How far behind `fromMs` samples between those numbered `before` and `following` were
    // sent, where the following one, at `followingMs`, lies as far ahead of the last of them
    // as the step back: a glitch behind that ended.
    std::optional<qint64> returnedFromBehind(std::uint64_t before, std::uint64_t following, TimestampMs fromMs,
                                             TimestampMs followingMs) const;
    // How far behind the samples between those numbered `before`, at `fromMs`, and
    // `following`, at `followingMs`, were sent, where one step back maps the first of them
    // onto the one before and the last onto the following: a glitch behind that kept the
    // clock's pattern, and goes back onto its times.
    std::optional<qint64> sentAsAGlitchBehind(std::uint64_t before, std::uint64_t following, TimestampMs fromMs,
                                              TimestampMs followingMs) const;
    // Whether the samples between those numbered `before` and `following`, more than a
    // few, were sent with times that run on without going back.
    bool ranOnBetween(std::uint64_t before, std::uint64_t following) const;
    // Whether the samples between those numbered `before`, at `fromMs`, and `following`, at
    // `followingMs`, more than a few, were sent from behind the one before with times that
    // run on up to the following one's: the clock stepped back and stayed so (unless the
    // following one came back as far, see returnedFromBehind).
    bool steppedBackForGood(std::uint64_t before, std::uint64_t following, TimestampMs fromMs,
                            TimestampMs followingMs) const;
    // Whether the samples between those numbered `before` and `following` were sent
    // with times far from `fromMs` … `toMs`, or none: a glitch, not the clock lagging.
    bool wereAGlitch(std::uint64_t before, std::uint64_t following, TimestampMs fromMs, TimestampMs toMs) const;
    // Places the samples of a clock that stood still anew once it goes on at `ownMs`
    // with the one numbered `sample`; whether that one may then keep its time.
    bool goOnFromStandstill(TimestampMs ownMs, std::uint64_t sample);
    bool returnToEarlierClock(TimestampMs batchTimeMs, TimestampMs arrivalLogMs, qint64 arrivalMs);
    // Coming back to `clock` at `ownMs`, just behind where the samples since the line left
    // it took the line: taken up by their arrivals, they ran that little ahead, and move
    // back as one, where the line left room after the last kept on `clock`.
    bool moveDepartureBack(const EarlierClock &clock, TimestampMs ownMs);
    // Whether the line's last instant holds fewer samples than the clock stamps with one time.
    bool roomOnLastInstant() const;
    // Whether the samples after `anchor`, moved `backMs` back, stay after its instant, or
    // those that land on it fit in the tick the clock stamps there.
    bool roomBackTo(std::uint64_t anchor, qint64 backMs) const;
    // Whether the samples kept at their own times from the one numbered `first` on share one.
    bool heldOneTimeSince(std::uint64_t first) const;
    // Whether a clock other than the line's was borne out enough to outlast a glitch against it.
    bool outlastsAGlitch(const std::optional<OtherClock> &clock) const;
    // Whether `clock` holds as many batches as no glitch does, though on one time (a coarse tick).
    bool holdsMoreThanAGlitch(const std::optional<OtherClock> &clock) const;
    // Whether a batch ahead of where the arrivals before put `clock` shows it ticking on:
    // ahead by no more than its step, a coarse tick.
    bool ticksOn(const OtherClock &clock, TimestampMs batchTimeMs, qint64 arrivalMs) const;
    // Whether the batch is one more on `clock`, which it then counts.
    bool joinsClock(std::optional<OtherClock> &clock, TimestampMs batchTimeMs, qint64 arrivalMs);
    // Whether so many batches ran on on `clock` that it is no glitch.
    static bool isAClock(const OtherClock &clock);
    // Whether `candidate` is a clock reset to 0 that a start on a set time outweighs.
    bool countsFromZeroPastSetStart(const OtherClock &candidate) const;
    // Whether the batches of `clock`, which the one that arrived at `arrivalMs` bears out,
    // came at once though their times ran on by steps finer than arrivals blur: a backlog
    // held up, as a start's first batches may be, so that a quicker batch later sets where
    // arrivals put the line.
    bool cameHeldUp(const OtherClock &clock, qint64 arrivalMs) const;
    // Whether the batch is one more on the clock that disagreed with the start, and
    // enough of them have come that the line starts from that clock.
    bool restartOnCandidate(TimestampMs batchTimeMs, qint64 arrivalMs, std::uint64_t sample);
    // Starts the line afresh at the sample numbered `sample`, kept at `ownMs`, with
    // arrivals put on it `arrivalToLogMs` on; the samples since the line's start are
    // placed again from it.
    void restartAt(std::uint64_t sample, TimestampMs ownMs, qint64 arrivalMs, qint64 arrivalToLogMs);
    // Whether one of the few samples before the one numbered `sample`, from `first` on, was
    // sent with `timeMs`.
    bool runGoesOnBefore(std::uint64_t sample, std::uint64_t first, TimestampMs timeMs) const;

    void startRun(TimestampMs timeMs, qint64 arrivalMs, std::uint64_t sample);
    void endRun();
    // Whether a run ended before the clock's pace was known waits to be judged by it.
    bool awaitsJudgement(const Run &run) const;
    bool stoodStill(const Run &run) const;
    // The run, up to the sample numbered `end`, is a clock that stood still: its samples
    // beyond those the clock stamps with one time go by their arrivals, before
    // `beforeMs` when a sample followed.
    void spreadRun(Run &run, std::uint64_t end, std::optional<TimestampMs> beforeMs);
    // Now that the clock's pace is known, before the sample kept at `nextKeptMs`.
    void judgeEndedRuns(TimestampMs nextKeptMs);

    // Moves the sample numbered `sample` to `logMs`, for takePastRetiming().
    void move(std::uint64_t sample, TimestampMs logMs, PlacedBy by);
    // The newest sample held at its own time, if any (see m_lastOwnTime).
    std::optional<std::uint64_t> lastOwnTimeSample();

    TimestampMs m_lastMs;
    // Batch time less log time: set by the first batch of a line, by a pause and by a new clock.
    qint64 m_offsetMs = 0;
    bool m_offsetKnown = false;
    std::vector<EarlierClock> m_earlierClocks;
    // Log time less arrival time of the batch that came quickest, lately, set by the
    // batch that arrived at `setAtMs`, and sunk by the time the batches kept since show.
    struct ArrivalReference
    {
        qint64 logLessArrivalMs;
        qint64 setAtMs;
        qint64 settledAtMs;
        // Where arrivals put the line before, when the batch that set it came only as
        // quick as a slow clock allows, until arrivals after it no longer came with it.
        struct Backlog
        {
            qint64 logLessArrivalMs;
            qint64 untilArrivalMs;
        };
        std::optional<Backlog> backlog = std::nullopt;

        qint64 sunkMs() const { return logLessArrivalMs - (settledAtMs - setAtMs) / clockDriftShare; }
    };
    // Where arrivals put the line for a batch of its own time `ownMs` that arrived at `arrivalMs`.
    TimestampMs arrivalLogTimeOf(TimestampMs ownMs, qint64 arrivalMs) const;
    // The backlog a batch kept `logLessArrivalMs` after its arrival at `arrivalMs` may have
    // come in, where arrivals put the line `before` it.
    static std::optional<ArrivalReference::Backlog> backlogAfter(const ArrivalReference &before,
                                                                 qint64 logLessArrivalMs, qint64 arrivalMs);
    // Sets where arrivals put the line anew, at a start, a restart or a clock set right:
    // what the first batches' arrivals showed no longer holds.
    void takeArrivalReference(const ArrivalReference &reference);
    std::optional<ArrivalReference> m_arrivalReference;
    // When the line's first batch arrived, while the arrival reference is still one that
    // batch or those arriving with it set.
    std::optional<qint64> m_startArrivalMs;
    // The arrival reference taken from the first batch that came quicker than the line's
    // first ones, which were held up on the way: set at the one numbered `firstQuicker`,
    // in place of `startReference`, when the clock's pace was `startPace` and batches
    // before had disagreed with the start on `startCandidate`.
    struct HeldUpStart
    {
        ArrivalReference startReference;
        ClockPace startPace;
        std::uint64_t firstQuicker;
        std::optional<OtherClock> startCandidate;
    };
    std::optional<HeldUpStart> m_heldUpStart;
    std::optional<OtherClock> m_newClock;
    // The samples last placed evenly between the one numbered `anchor`, at `anchorMs`, and
    // the one numbered `following`, which kept its time.
    struct Bridge
    {
        std::uint64_t anchor;
        TimestampMs anchorMs;
        std::uint64_t following;
    };
    std::optional<Bridge> m_lastBridge;
    // A step ahead kept at the sample after the one numbered `anchor`, to `leapMs`, from
    // `anchorMs`; the line as it stood before it; and the batches since that came back
    // behind it, from the one numbered `firstReturn` on.
    struct Leap
    {
        std::uint64_t anchor;
        TimestampMs anchorMs;
        qint64 anchorArrivalMs;
        TimestampMs leapMs;
        qint64 offsetMs;
        ClockPace pace;
        ArrivalReference reference;
        Run runBefore;
        std::optional<std::uint64_t> firstReturn;
        TimestampMs lastReturnMs = 0;

        std::uint64_t first() const { return anchor + 1; }
    };
    std::optional<Leap> m_leap;
    bool m_gapPending = false;
    bool m_keptLastTime = false;
    std::optional<KeptSample> m_lastKept;
    ClockPace m_pace;
    std::optional<Run> m_run;
    // The samples placed by their arrivals on one place, sent with one time, the last
    // numbered `lastSample`.
    struct ArrivalRun
    {
        TimestampMs batchMs;
        TimestampMs logMs;
        qint64 firstArrivalMs;
        std::uint64_t lastSample;
        std::uint64_t members = 1;
    };
    std::optional<ArrivalRun> m_arrivalRun;
    // The samples of the run the line ended last, unless its clock stood still: a coarse
    // clock's tick holds as many, however few its earlier ticks held after gaps, and an
    // arrival run may hold as many too, lest its recording show a finer clock.
    std::uint64_t m_lastRunMembers = 1;
    // And how long they arrived over: an arrival run may share a place as long.
    qint64 m_lastRunArrivalSpanMs = 0;
    // Runs that ended before the clock's pace was known, to be judged once it is.
    std::vector<Run> m_endedRuns;
    Start m_start;
    PlacedHistory m_history;
    qint64 m_pastShiftMs = 0;
    std::optional<std::uint64_t> m_movedFrom;
    // The newest sample at its own time, or none, once looked for: a bridge tried for
    // each batch while none fits would otherwise look back over every sample since.
    std::optional<std::uint64_t> m_lastOwnTime;
    bool m_lastOwnTimeKnown = false;
    bool m_movedBack = false;
    TimeLineMends m_mends;
    // The time the device sent last, and whether it ever sent one before the one before.
    std::optional<TimestampMs> m_lastClockMs;
    bool m_clockWentBack = false;
};
