// The data logger's time line over generated device clocks: thousands of sessions from
// seeds, honest and with faults injected anywhere, each checked for every property a
// time line keeps (see timelineproperties.h), live and on load. A failure names its seed;
// QUILLARC_CLOCK_SEEDS=<first>:<count> reruns or widens the search;
// QUILLARC_CLOCK_TRACE=<seed>:<first sample>:<last sample> shows a session's samples
// and where each line put them; QUILLARC_CLOCK_FAILURES_SHOWN=<n> lists more failures.

#include "deviceclocks.h"
#include "timelineproperties.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>


namespace {

using namespace vardix::deviceclocks;

// A half-open run of seeds, first up to but not including first + count, filled by braces in the
// order first, count. {1, 4000} stands for the seeds 1 to 4000 and {seed, 1} for a single session,
// which is how the tests driven by rows use it.
struct SeedRange
{
    // Sixty-four bits are needed here: the table of found sessions holds seeds such as
    // 42949650824, beyond what 32 bits can carry, and a seed cut short would make a different
    // session.
    std::uint64_t first;
    // How many seeds follow on from first, itself included. Zero is accepted and means no session
    // runs, so checkSessions then passes without having checked anything.
    std::uint64_t count;
};

// Reads the range as two decimal numbers joined by a colon and falls back as a whole if either is
// absent or unreadable. "500:20" gives the seeds 500 to 519, "500" alone gives the fallback, and
// in "500:20:7" the third part is ignored.
SeedRange seedsFromEnvironment(SeedRange fallback)
{
    // An unset variable comes back as an empty array. It then fails to convert to a number below,
    // so unset and malformed values take the same way to the fallback without a test of their own.
    const QByteArray asked = qgetenv("QUILLARC_CLOCK_SEEDS");
    const QList<QByteArray> parts = asked.split(':');
    bool firstOk = false;
    bool countOk = false;
    // value() gives an empty array for a part that is not there, where indexing would go out of
    // bounds. An empty array does not convert, so a missing part shows up as a false flag.
    const std::uint64_t first = parts.value(0).toULongLong(&firstOk);
    const std::uint64_t count = parts.value(1).toULongLong(&countOk);
    // Both flags have to hold, so a number from the environment is not paired with one from the
    // fallback: "500:x" yields the fallback's first as well as its count.
    return firstOk && countOk ? SeedRange{first, count} : fallback;
}

// Runs the sessions of the seeds and fails with the first few that break a property.
void checkSessions(SeedRange seeds, const Shape &shape)
{
    // Holds the text of the sessions to be listed and stops growing at a limit, whereas failed
    // below counts on. The two differ once more sessions break than are shown, so the total must
    // come from failed and not from the size of this list.
    QStringList failures;
    std::uint64_t failed = 0;
    std::size_t samples = 0;
    QElapsedTimer timer;
    timer.start();
    // The end is excluded, so {1'000'000, 4} walks 1'000'000 to 1'000'003. A broken session does
    // not end the loop: the seeds after it are still run, so one run tells how widespread a fault
    // is.
    for (std::uint64_t seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
        // The session depends on the shape as well as the seed. To see a reported session again,
        // the same seed must be given with the same shortest and longest lengths; with other
        // lengths the seed can make something else.
        const ClockCase session = generate(seed, shape);
        samples += session.deviceMs.size();
        // Each string names one broken property, and an empty list is the pass condition. A
        // session with several broken properties counts as one failure and lists them together.
        const std::vector<std::string> broken = violations(session);
        if (broken.empty())
            continue;
        // Counted ahead of the limit on what is shown, so that the message gives the true total
        // even for sessions whose text is left out.
        ++failed;
        // The variable reads as 0 when unset or not a number, which makes 12 the floor: it can
        // raise the limit but not lower it. A value of 40 lists up to 40 sessions, while 5 still
        // lists 12. The limit keeps a fault that breaks thousands of sessions from flooding the
        // output.
        if (failures.size() < std::max(12, qEnvironmentVariableIntValue("QUILLARC_CLOCK_FAILURES_SHOWN"))) {
            // The description comes first and the properties follow on lines indented deeper than
            // the two spaces used to join sessions, so that in a long message it stays clear which
            // properties belong to which session.
            QString told = QString::fromStdString(session.description);
            for (const std::string &property : broken)
                told += QStringLiteral("\n      ") + QString::fromStdString(property);
            failures.append(told);
        }
    }
    // Printed before the verdict because QFAIL returns from the function, so failing runs report
    // their size and time too. The time covers making the sessions as well as checking them. The
    // cast is there because std::uint64_t is unsigned long on some platforms, which does not match
    // %llu.
    qInfo("%llu sessions, %zu samples, %lld ms", static_cast<unsigned long long>(seeds.count), samples,
          timer.elapsed());
    // Fails once, after the loop, with a message such as "3 of 4000 sessions break a property".
    // QFAIL leaves this function but not its caller, so a test has to call checkSessions as its
    // last step or check for failure itself. The joined text is filled in last because a percent
    // sign followed by a digit in a description would otherwise be taken as a place for a later
    // argument.
    if (failed > 0)
        QFAIL(qPrintable(QStringLiteral("%1 of %2 sessions break a property:\n  %3")
                             .arg(failed)
                             .arg(seeds.count)
                             .arg(failures.join(QStringLiteral("\n  ")))));
}

} // namespace

// Qt Test runs the private slots as test functions in the order they are declared, except those
// ending in _data, which it calls to get the rows for the function of the same name. The class has
// no fields, so no test hands anything to the next and each can be run by itself. Q_OBJECT in a
// source file needs the generated .moc included at the end of that file.
class TstTimeLineProperties : public QObject
{
    Q_OBJECT

private slots:
    void generatedSessionsKeepEveryProperty();
    void sessionsOfMillionsOfSamplesKeepEveryProperty();
    // Tied to the test below it by name alone. Renaming one of the two without the other leaves
    // the test without rows, and its QFETCH then finds no seed to read.
    void sessionsFoundBeyondTheSuiteKeepEveryProperty_data();
    void sessionsFoundBeyondTheSuiteKeepEveryProperty();
    void sessionsOfOtherLengthsFoundByFuzzingKeepEveryProperty_data();
    void sessionsOfOtherLengthsFoundByFuzzingKeepEveryProperty();
    void theGeneratorMakesTheSameSessionFromASeed();
    // A tool for looking into a session rather than a check: it either skips or prints, and has no
    // condition on the time line that could fail.
    void traceAskedFor();
};

// The broad search, and the one test that QUILLARC_CLOCK_SEEDS steers; the others have their seeds
// written into the code. Without the variable it runs the seeds 1 to 4000.
void TstTimeLineProperties::generatedSessionsKeepEveryProperty()
{
    Shape shape;
    // The same length as in the test of found sessions and in the default of traceAskedFor. The
    // three have to change together: a seed that fails here can be traced or added as a row only
    // while all of them make the same session from it.
    shape.longestSamples = 50'000;
    checkSessions(seedsFromEnvironment({1, 4000}), shape);
}

// Covers lengths that the broad search does not reach, with just four seeds because each session
// holds at least a million samples. The range is fixed, so widening the search through the
// environment does not multiply this cost.
void TstTimeLineProperties::sessionsOfMillionsOfSamplesKeepEveryProperty()
{
    Shape shape;
    // Raising the longest length alone would still allow short sessions, so the shortest is raised
    // too. To trace one of these seeds, set QUILLARC_CLOCK_LONGEST to 2000000: traceAskedFor then
    // picks 1'000'000 as the shortest, which gives this same shape.
    shape.shortestSamples = 1'000'000;
    shape.longestSamples = 2'000'000;
    checkSessions({1'000'000, 4}, shape);
}

// Sessions of later seeds that once broke a property, each for a fault of its own.
void TstTimeLineProperties::sessionsFoundBeyondTheSuiteKeepEveryProperty_data()
{
    // The column has to exist before the first row, and its name and type have to match the QFETCH
    // in the test. Qt Test compares the type of every value streamed into a row with that of its
    // column, which is why the seeds are wrapped in quint64: a bare 6448 is an int and would be
    // refused.
    QTest::addColumn<quint64>("seed");
    // A row's name is a label for the report; the seed alone decides what is run. If generate
    // comes to make something else from a seed, the names here no longer describe their sessions,
    // and the rows may go on passing without covering the cases they were added for.
    QTest::newRow("honest, a coarse tick of many after a few steps") << quint64(6448);
    QTest::newRow("a standstill in a clock being set right") << quint64(4130);
    QTest::newRow("a standstill ending as a clock set right is taken") << quint64(11224);
    QTest::newRow("a standstill ending as the clock's pace becomes known") << quint64(10856);
    QTest::newRow("zeros at the end of a clock stamping two samples a time") << quint64(4113);
    QTest::newRow("a wrong last time after samples three a time") << quint64(5719);
    QTest::newRow("a standstill at the start, the recording cut after it") << quint64(10285);
    QTest::newRow("a clock not set, set right, then stepping back 24 s for good") << quint64(5933);
    QTest::newRow("a clock not set, set right, then stepping back 22 days for good") << quint64(5968);
    QTest::newRow("no clock time first, then a coarse clock's ticks ahead of arrival") << quint64(10507);
    QTest::newRow("a glitch behind after the first sample, a standstill later") << quint64(11709);
    QTest::newRow("a wrong first time before a coarse clock, then a lasting step back") << quint64(11809);
    QTest::newRow("a coarse clock ticking about once a sample, a glitch behind") << quint64(6663);
    QTest::newRow("a glitch ahead while a coarse clock holds its first time") << quint64(9522);
    QTest::newRow("the first instant of the year 10000 and 0 by turns at the start") << quint64(6111);
    // To look at the second load that this name speaks of, set QUILLARC_CLOCK_TRACE_RELOADED along
    // with the trace: traceAskedFor then puts the times of the first load in place of the device's
    // before it traces.
    QTest::newRow("a coarse glitch bridged, its outcome loaded again") << quint64(4557);
    QTest::newRow("a gap after the first sample, a lasting step back as long") << quint64(11929);
    QTest::newRow("a coarse clock set right, a glitch years ahead before it is taken") << quint64(7941);
    QTest::newRow("a reset counting on, slower than arrivals until it is taken") << quint64(15499);
    QTest::newRow("a glitch ahead in a recording of a few ticks") << quint64(31666);
    QTest::newRow("a wrong first time, a glitch ahead soon after it") << quint64(27722);
    QTest::newRow("a glitch behind inside a coarse clock's first tick") << quint64(21959);
    QTest::newRow("a reset counting on in a recording with a pause of a third of its spacing") << quint64(34957);
    QTest::newRow("a clock slower than its arrivals standing still for 3 s") << quint64(35201);
    QTest::newRow("zeros for the last two updates of a coarse clock") << quint64(39035);
    QTest::newRow("a glitch ahead over a pause, the clock back in three-frame updates") << quint64(30228);
    QTest::newRow("a glitch behind from the second sample to the first of an update") << quint64(17902);
    QTest::newRow("a glitch behind near the line in a coarse clock's first ticks") << quint64(10318);
    QTest::newRow("a glitch behind of a third of a second in the first four-frame updates") << quint64(26631);
    QTest::newRow("a wrong first time before a coarse clock's first ticks") << quint64(38006);
    QTest::newRow("a wrong first time, a coarse clock, a glitch behind") << quint64(52594);
    QTest::newRow("a wrong first time, a coarse clock, a glitch ahead that ticks on") << quint64(43989);
    QTest::newRow("zeros for two coarse ticks, taken as a clock set anew, then left") << quint64(31766);
    QTest::newRow("a reset counting on that ends on the instant the clock comes back on") << quint64(27328);
    QTest::newRow("a reset counting on placed past where the clock comes back") << quint64(48843);
    QTest::newRow("a glitch behind near the line, the clock's next samples placed by arrival") << quint64(28371);
    QTest::newRow("a glitch behind near the line in four-frame updates, then a long stall") << quint64(46208);
    QTest::newRow("a lasting step back of 22 s, then a real gap longer than it") << quint64(40045);
    QTest::newRow("a lasting step back after days of a clock that began with one sample") << quint64(41927);
    QTest::newRow("zeros for the last two frames of a three-frame update") << quint64(57552);
    QTest::newRow("the first instant of the year 10000 and 0 by turns for the last updates") << quint64(37094);
    QTest::newRow("a real gap, then the last time as far behind as the clock before the gap would be") << quint64(75846);
    QTest::newRow("a real gap, then minutes later a lasting step back almost as far") << quint64(70456);
    QTest::newRow("a glitch ahead of hours in a coarse clock, then the last sample after a pause") << quint64(15202);
    QTest::newRow("a lasting step back held on one tick of a coarse clock, then a real gap") << quint64(31808);
    QTest::newRow("a lasting step back of three of the clock's steps in updates of two frames") << quint64(64773);
    QTest::newRow("a clock set right, then a lasting step back of 40 ms before the line took it") << quint64(75372);
    QTest::newRow("a clock set right, a lasting step back of 286 ms, then hours of gaps") << quint64(81636);
    QTest::newRow("a lasting step back of a quarter second in a coarse clock, arrivals a second apart") << quint64(76787);
    QTest::newRow("a clock set right, then a lasting step back of 7 s in 21 ms ticks") << quint64(29576);
    QTest::newRow("a glitch ahead of three minutes over a short pause, then hours of gap") << quint64(98544);
    QTest::newRow("samples at the largest time bridged in a coarse clock of three-frame updates") << quint64(83455);
    QTest::newRow("a reset counting on across hours of gap, a slow clock coming back 100 s behind") << quint64(85950);
    QTest::newRow("a lasting step back of four of the steps of a slow clock of four-frame updates") << quint64(100208);
    QTest::newRow("a glitch behind after the first sample, which a pause shorter than the spacing follows")
        << quint64(27748);
    QTest::newRow("zeros after the first samples of a short coarse recording, the clock back on its first time")
        << quint64(195374);
    QTest::newRow("a single zero after the first sample of a slow coarse clock") << quint64(298112);
    QTest::newRow("times past the year 10000 before a real gap in a coarse clock, the outcome loaded again")
        << quint64(196934);
    QTest::newRow("a glitch behind just before a real gap in four-frame updates") << quint64(283388);
    QTest::newRow("a lasting step back of two ticks and a bit in a coarse clock of three samples a tick")
        << quint64(174422);
    QTest::newRow("a glitch behind after the first sample of a coarse clock in three-frame updates, gaps later")
        << quint64(190314);
    QTest::newRow("a moment at 0 in a recording of eight samples, the clock back on its first time")
        << quint64(345759);
    QTest::newRow("a glitch 20 ms behind after the first sample of a 1 ms clock that puts two on an instant")
        << quint64(466665);
    QTest::newRow("a glitch of nine samples 16 ms behind after the first sample, a reset counting on later")
        << quint64(371333);
    QTest::newRow("a glitch ahead in a coarse clock's tick before its pace is known") << quint64(367878);
    QTest::newRow("a wrong first time just ahead of a coarse clock's tick with a glitch ahead in it")
        << quint64(387509);
    QTest::newRow("a standstill of 51 samples at the start of a coarse clock in two-frame updates")
        << quint64(441698);
    QTest::newRow("a standstill of 143 samples at the start of a slow coarse clock") << quint64(214989);
    QTest::newRow("a coarse tick taken up whole after a wrong start, then a reset counting on from 0")
        << quint64(217934);
    QTest::newRow("zeros at the start of a coarse clock, then a reset counting on") << quint64(401099);
    QTest::newRow("a glitch days behind of as many samples as the line holds before and after it")
        << quint64(468485);
    QTest::newRow("a wrong first time 1.2 s ahead of a coarse clock that a gap brings up to it")
        << quint64(211897);
    QTest::newRow("a wrong first time 14 s ahead of a slow coarse clock, a reset counting on later")
        << quint64(367136);
    QTest::newRow("a glitch behind to the end of a slow coarse clock that puts two on a tick now and then")
        << quint64(177646);
    QTest::newRow("zeros for the last seven samples of a slow coarse clock") << quint64(392686);
    // Alternating extremes are times that jump between far ends by turns; later rows spell out one
    // such pair as zeros and the year 10000.
    QTest::newRow("alternating extremes to the end of a slow coarse clock in two-frame updates")
        << quint64(397962);
    QTest::newRow("a lasting step back at the end of a slow clock in two-frame updates") << quint64(172058);
    QTest::newRow("zeros after the first sample of a slow coarse clock whose spacing few ticks measure")
        << quint64(451832);
    QTest::newRow("a glitch behind after the first sample of a coarse clock sampled every 17 s")
        << quint64(282847);
    QTest::newRow("a wrong first time and a glitch ahead near the end of a slow coarse clock") << quint64(254384);
    QTest::newRow("zeros inside a coarse clock sampled every 24 s, a gap later") << quint64(278923);
    QTest::newRow("a standstill of 767 samples in a coarse clock's three-frame updates, cut soon after")
        << quint64(167890);
    QTest::newRow("zeros after a coarse clock's long tick, alternating extremes at the end, loaded again")
        << quint64(162079);
    // For a session recorded live, then saved and loaded, the trace needs
    // QUILLARC_CLOCK_TRACE_RELOADED=live, since the times that get loaded are those the live line
    // placed and not the device's own.
    QTest::newRow("a standstill at the start of a slow coarse clock spread live, saved and loaded")
        << quint64(575690);
    QTest::newRow("a lasting step back of 3 ms at the end of a 1 ms clock, a glitch behind before it")
        << quint64(577804);
    QTest::newRow("a lasting step back of 3 ms for the second half of a 1 ms clock") << quint64(334019);
    QTest::newRow("three zeros in two-frame updates before a gap of two days") << quint64(420214);
    QTest::newRow("alternating extremes after the first 16 samples, then a gap of 13 hours") << quint64(425987);
    QTest::newRow("a reset counting on for 206 samples of two-frame updates, the recording cut") << quint64(312645);
    QTest::newRow("two resets counting on in a 1 ms clock, the recording cut") << quint64(418777);
    QTest::newRow("a glitch ahead to the arrivals of a clock lagging them after a gap of minutes") << quint64(121621);
    QTest::newRow("a glitch ahead of ten samples that ticks on, in a coarse clock after a gap") << quint64(126432);
    QTest::newRow("a glitch ahead inside a coarse tick of three-frame updates, arrivals jittered 1 s")
        << quint64(131207);
    QTest::newRow("a glitch behind the first sample of four-frame updates in a 1 ms clock") << quint64(539291);
    QTest::newRow("a reset counting on for 15 s in a clock slower than its arrivals, live") << quint64(503720);
    QTest::newRow("alternating zeros and the year 10000 for minutes in a coarse clock") << quint64(21887);
    QTest::newRow("alternating zeros and the largest time in a coarse clock, a glitch at 0 before")
        << quint64(440851);
    QTest::newRow("a glitch ahead of 32 s for the first samples of a coarse clock's first tick") << quint64(343946);
    QTest::newRow("zeros in three-frame updates, then the clock's next samples held up 13 s") << quint64(284515);
    QTest::newRow("a reset counting on for 14 s in a 1 ms clock, then the clock back") << quint64(418140);
    QTest::newRow("a glitch ahead of ten samples in four-frame updates, back for a few before a gap")
        << quint64(503759);
    QTest::newRow("a glitch behind of 127 ms for 7 samples in a 1 ms clock slower than its samples") << quint64(89801);
    QTest::newRow("a standstill of 3 s from the start, ending inside an update of four frames") << quint64(406476);
    QTest::newRow("a standstill of 6 s from the start, ending inside an update of two frames") << quint64(583918);
    QTest::newRow("a standstill ending inside an update of two frames, the clock a little slow") << quint64(407891);
    QTest::newRow("a lasting step back after a coarse tick of 20 samples, ticks cut short before, saved and loaded")
        << quint64(32561);
    QTest::newRow("a lasting step back after a coarse tick of 43 samples, ticks cut short before, saved and loaded")
        << quint64(140283);
    QTest::newRow("a glitch ahead of 2.7 s in a coarse clock, one sample back before a gap of 74 s") << quint64(373357);
    QTest::newRow("a standstill from a tick holding a sample more, as the clock's do every 64 ticks")
        << quint64(586596);
    QTest::newRow("a wrong first time, then a backlog held up 2.8 s bearing out the clock") << quint64(233754);
    QTest::newRow("a wrong first time before a coarse clock's ticks, a sample every 127 ms") << quint64(29999);
    QTest::newRow("a wrong first time before a coarse clock's ticks, arrivals jittered by 1 s") << quint64(491596);
    QTest::newRow("a glitch behind into a gap of 89 s, fewer samples than came after the gap") << quint64(487236);
    QTest::newRow("a reset counting on for 11 s, taken up 4 ms ahead by arrivals, then back") << quint64(236381);
    QTest::newRow("a reset counting on in a coarse clock after a gap of 4 h, taken up ahead, then back")
        << quint64(524854);
    QTest::newRow("zeros inside a coarse tick, then alternating extremes that repeat 0") << quint64(8340);
    QTest::newRow("a glitch behind after the first sample of four-frame updates, in their pattern") << quint64(108375);
    QTest::newRow("zeros for the last frame of an update and the first of the next, 42 s later") << quint64(536844);
    // This seed lies within the 1 to 4000 of the broad search and is made with the same shape
    // there. The row keeps it checked when QUILLARC_CLOCK_SEEDS moves that search elsewhere.
    QTest::newRow("a glitch ahead of 101 s in a clock sampled every 22 s") << quint64(97);
    QTest::newRow("a reset counting on across a gap of 45 s, placed a millisecond past the clock's return")
        << quint64(163035);
    QTest::newRow("a glitch ahead of 101 s in a coarse clock, a short recording of more gaps than ticks")
        << quint64(132805);
    QTest::newRow("alternating extremes in a coarse clock with gaps, spread as many as the ticks hold")
        << quint64(370064);
    QTest::newRow("a lasting step back of 112 s in updates of four frames, two updates back off their steps")
        << quint64(472372);
    QTest::newRow("a lasting step back of 258 s in updates of two frames, between real gaps") << quint64(497383);
    // Frames 8.3 ms apart do not step evenly in whole milliseconds. Cut to whole ones, 0, 8.3,
    // 16.6, 24.9 and 33.2 become 0, 8, 16, 24 and 33, which are steps of 8, 8, 8 and 9, so an
    // honest clock shows two step sizes here.
    QTest::newRow("a glitch behind in updates of three frames 8.3 ms apart, their steps of 8 and 9 ms")
        << quint64(507834);
    QTest::newRow("0 and the year 10000 by turns in a clock counting from its start, more zeros than its first tick")
        << quint64(605862);
    // Sampled every 39 s, a clock of 10 s ticks moves by three or four ticks a sample: 0, 39, 78
    // and 117 s read as 0, 30, 70 and 110. Uneven steps are therefore normal in this session and
    // not by themselves a sign of a fault.
    QTest::newRow("a glitch behind of 11 h in a clock of 10 s ticks sampled every 39 s") << quint64(653601);
    QTest::newRow("alternating extremes in a coarse clock bridged finer than its ticks, loaded again")
        << quint64(266918);
    QTest::newRow("a lasting step back in a coarse clock placed by arrivals finer than its ticks, loaded again")
        << quint64(629159);
    QTest::newRow("a glitch behind of 85 days after the first sample, the clock back on the line after it")
        << quint64(802970);
    QTest::newRow("two samples after a real gap of 16 h, a glitch behind, the clock back on them") << quint64(790307);
    QTest::newRow("a coarse clock's tick after a bridge, stepped from as its ticks long before, loaded again")
        << quint64(659097);
    QTest::newRow("a coarse clock's last tick, cut short by the end, after ticks bridged finer, loaded again")
        << quint64(706621);
    QTest::newRow("a lasting step back of two of the clock's steps, its next time that of the line before")
        << quint64(845713);
    QTest::newRow("a glitch 16 s behind at the end of a coarse tick, in a recording too short to tell the spacing")
        << quint64(748237);
    QTest::newRow("a wrong first time among the samples after a pause of 7.5 min, fifteen samples before it")
        << quint64(1206728);
    QTest::newRow("a wrong first time 7 ms past a tick of four-frame updates that went on from others after 46 min")
        << quint64(1224105);
    QTest::newRow("a lasting step back of 60 s, the last sample after a pause of 57 s where the clock before would be")
        << quint64(1246042);
    QTest::newRow("a glitch behind 31 s after a pause of 36 s, where the clock would be without it, then on after it")
        << quint64(1223048);
    QTest::newRow("a glitch ahead of 208 s, 13 samples back on the line, then a pause ending near where it would be")
        << quint64(4938);
    // The same seed stands in the table of other lengths further down, with 49964 as the longest.
    // The two are separate sessions, since the length is part of what makes them, so neither row
    // replaces the other.
    QTest::newRow("a reset counting on for 16 s, taken up 0.1 s late by arrivals, back in updates of two frames")
        << quint64(1086031);
    QTest::newRow("a glitch ahead of 64 s in four-frame updates of a 1 ms clock, back for nine samples before pauses")
        << quint64(1059641);
    QTest::newRow("a glitch ahead of 13 s in four-frame updates of a coarse clock whose first step was a gap")
        << quint64(1166311);
    QTest::newRow("a glitch ahead of 11 s just after a coarse tick, the clock's first step a gap of 20 h")
        << quint64(1176502);
    QTest::newRow("a glitch ahead of 9 s in a coarse clock after hours of gap, arrivals stalled") << quint64(744343);
    QTest::newRow("a glitch ahead of 3.5 s near the end of a coarse clock after a reset counting on")
        << quint64(960203);
    QTest::newRow("a standstill of 12.7 s just after a gap as long and a tick, four-frame updates of a coarse clock")
        << quint64(1361954);
    QTest::newRow("a wrong first time, then the clock's first sample held up 5 s in a stall") << quint64(1092854);
    QTest::newRow("a wrong first time, the clock's first samples held up in a stall, a lasting step back later")
        << quint64(1177394);
    QTest::newRow("a wrong first time, then zeros for 35 samples of a coarse clock in three-frame updates")
        << quint64(102882);
    QTest::newRow("a wrong first time and zeros, then a lasting step back after days of gaps in four-frame updates")
        << quint64(764210);
    QTest::newRow("a wrong first time and zeros, a stall, then a reset counting on in a coarse clock")
        << quint64(1123502);
    QTest::newRow("zeros at the start of a coarse clock whose first tick came held up 8 s, then a glitch behind")
        << quint64(1143948);
    QTest::newRow("a wrong first time and zeros, a stall, then a lasting step back in four-frame updates")
        << quint64(1256749);
    QTest::newRow("zeros first, then the clock's samples held up 10 s in a stall") << quint64(1096428);
    QTest::newRow("zeros for a coarse clock's first 29 samples, then a reset counting on") << quint64(864774);
    QTest::newRow("zeros for the first 15 samples, then a lasting step back in a coarse clock, recorded live and loaded")
        << quint64(712638);
    QTest::newRow("alternating extremes first, then a lasting step back of 3 min in a coarse clock") << quint64(709373);
    QTest::newRow("alternating extremes first, zeros, then a glitch ahead in a coarse clock") << quint64(1030803);
    QTest::newRow("the largest time first, then a lasting step back in a coarse clock, recorded live and loaded")
        << quint64(1219901);
    QTest::newRow("zeros after a coarse clock's first tick of many, placed by arrivals, recorded live and loaded")
        << quint64(899805);
    QTest::newRow("a wrong last time 99 ms behind the last update's first frame, after a pause of 2.3 s")
        << quint64(1209407);
    QTest::newRow("a wrong last time 2 s behind the last update of four frames") << quint64(147390);
    QTest::newRow("a wrong last time 103 ms behind the last update, zeros and a wrong first time before")
        << quint64(598022);
    QTest::newRow("a wrong last time 2.5 s behind the last update, a standstill and a glitch behind before")
        << quint64(678506);
    QTest::newRow("a wrong last time 33 s behind the last update of a slow clock, a glitch ahead before")
        << quint64(1432344);
    QTest::newRow("zeros over a gap of 49 s in a coarse clock of three-frame updates, the recording cut")
        << quint64(746447);
    QTest::newRow("alternating extremes over a gap of 20 s in four-frame updates, the recording cut")
        << quint64(818569);
    QTest::newRow("alternating extremes over a pause of 1.7 s in three-frame updates, the recording cut")
        << quint64(1337456);
    QTest::newRow("alternating extremes over a gap of 29 s in two-frame updates, the recording cut")
        << quint64(1372342);
    QTest::newRow("zeros for 1564 samples of a clock sampled every 49 s, a gap of 21 min among them, the recording cut")
        << quint64(196701);
    // This row and the two after it leave a single step of the real clock to go by: 2.6 s between
    // two samples, then 10 s from a tick of two samples to a tick of one, then 8.9 s between two
    // ticks that share four samples.
    QTest::newRow("two real samples 2.6 s apart, then zeros to the end") << quint64(1106212);
    QTest::newRow("a coarse clock's 10 s ticks, two on the first, one more, then zeros") << quint64(321801);
    QTest::newRow("four real samples on two ticks of a clock ticking every 8.9 s, then zeros") << quint64(1042401);
    QTest::newRow("alternating extremes between the ticks of a coarse clock in four-frame updates, saved live and loaded")
        << quint64(325863);
    QTest::newRow("a tick of 41 samples before a gap of 19 h, alternating extremes at the end placed finer, saved live")
        << quint64(352286);
    QTest::newRow("alternating extremes taking up a whole tick of a clock ticking every 1 s, loaded twice")
        << quint64(504761);
    QTest::newRow("alternating extremes in a clock ticking every 9 s after a wrong first time, saved live")
        << quint64(1025575);
    QTest::newRow("alternating extremes in a clock ticking every 3.7 s after a wrong first time, loaded twice")
        << quint64(1328162);
    QTest::newRow("a reset counting on across a gap of 18 s after a glitch ahead, two frames a millisecond, the recording cut")
        << quint64(786332);
    QTest::newRow("a lasting step back of 1.1 s in a 9 ms clock stamping nine a time, bridged up to where it meets it")
        << quint64(1096655);
    QTest::newRow("a glitch 182 ms behind of two samples in a clock stamping four a millisecond") << quint64(170332);
    QTest::newRow("a glitch 88 ms behind of three samples in three-frame updates a millisecond") << quint64(197735);
    QTest::newRow("a glitch 126 ms behind of five samples in a clock stamping four a millisecond") << quint64(224522);
    QTest::newRow("alternating extremes placed finer up to a 7 s tick, the recording ending on a long tick after a gap, loaded twice")
        << quint64(1156552);
    QTest::newRow("alternating extremes placed over a gap between 9.4 s ticks, the recording ending on a tick 8 h on, saved live")
        << quint64(1278413);
    QTest::newRow("zeros over two coarse ticks just after a gap of three, a lasting step back later") << quint64(831041);
    QTest::newRow("a glitch ahead on a coarse tick between gaps of 74 ticks and 12 h, a wrong first time")
        << quint64(1293214);
    QTest::newRow("a standstill of 54 samples of a 1.1 s clock in four-frame updates, gaps of 26 s and 22 s before it")
        << quint64(719776);
    QTest::newRow("zeros for the first two frames of a coarse clock's three-frame update") << quint64(1056168);
    QTest::newRow("alternating extremes for the first updates on a coarse clock's first tick, a wrong last time")
        << quint64(884425);
    QTest::newRow("a lasting step back of 70 ms after four ticks of a 26 ms clock") << quint64(284861);
    QTest::newRow("zeros hiding two steps of a 5.4 s clock in three-frame updates, a standstill of 27 s to the end")
        << quint64(1026098);
    QTest::newRow("a clock reset to count on for 43 samples, back after a gap of 52 s, on a clock ticking every 1.1 s")
        << quint64(263686);
    QTest::newRow("a coarse clock's few real times, then zeros to the end") << quint64(605814);
    // This seed does not fit in 32 bits, whose largest value is 4294967295. It has to stay 64 bits
    // wide through the column, the QFETCH and SeedRange.
    QTest::newRow("a glitch ahead, then zeros soon after, before a real gap longer than the glitch")
        << quint64(42949650824);
    QTest::newRow("a glitch ahead, then a real gap that climbs past it, on a coarse clock with a reset counting on")
        << quint64(1302072);
    QTest::newRow("a wrong first time 103 s ahead, then a coarse clock's tick and real gaps") << quint64(1471838);
    QTest::newRow("a clock set right on a tick it held for 13 samples, then a real gap of 127 s") << quint64(1753718);
    // The first gap of 11 s is shorter than the 13.7 s the glitch ran ahead, so by itself it does
    // not bring the clock up to the glitch's times; the second, of 41 min, goes far past them.
    QTest::newRow("a glitch ahead of 13.7 s on a coarse clock, then real gaps of 11 s and 41 min") << quint64(1581016);
    QTest::newRow("alternating extremes on a coarse clock's last ticks, the outcome loaded again") << quint64(1539825);
    QTest::newRow("zeros for the last two samples of a 22 s update, the real gap before the last hidden by them")
        << quint64(1738125);
    QTest::newRow("a standstill of 16 samples on a 1.5 s clock, the sample after it a real gap of as many ticks from the next")
        << quint64(1686188);
    QTest::newRow("a coarse clock set right after 75 samples at 1970, a wrong last time, both ends placed live by arrivals")
        << quint64(1524448);
    // An odd number above 2 to the power of 53, which a double cannot hold exactly. Passing the
    // seed through a double on its way to generate would turn it into a neighbouring even number
    // and so into another session.
    QTest::newRow("a coarse clock's first tick, then as many zeros, then a real gap of 4.4 h")
        << quint64(9007199254867221);
    QTest::newRow("a glitch ahead, then the clock back after a short real pause and running on as a clock of its own")
        << quint64(1817730);
    // The glitch of 13 s is smaller than one sample spacing of 18.6 s, so the size of the jump
    // alone does not set it apart from an ordinary step between samples.
    QTest::newRow("a glitch ahead of 13 s on a 18.6 s spacing, then the clock back after a pause of 1.2 s")
        << quint64(2133901);
    QTest::newRow("a coarse clock's tick after a real gap, a glitch behind, then the clock going on from that tick")
        << quint64(1922419);
    QTest::newRow("a lasting step back of 127 ms on a 15 ms clock, live, arrivals held up by a stall")
        << quint64(1810419);
    QTest::newRow("a lasting step back of 10 ms on a 4 ms clock, live") << quint64(2030802);
    QTest::newRow("a clock reset to count on across a real gap of 22.6 h, drifting 0.57 %, then back, live")
        << quint64(1973854);
    QTest::newRow("a glitch ahead and zeros inside a 308 ms clock's ticks between real gaps of 1 h, 3 h and 7 min")
        << quint64(2111815);
    QTest::newRow("alternating extremes over 102 samples between the ticks of a 2.3 s clock, the outcome loaded again")
        << quint64(1964117);
    QTest::newRow("alternating extremes over 77 samples of a 2.6 s clock whose first tick holds 81, the outcome loaded again")
        << quint64(1990045);
    QTest::newRow("alternating extremes on a 494 ms clock across a real gap of 55 s, recorded live, saved and loaded")
        << quint64(1538197);
    QTest::newRow("alternating extremes between zeros and the year 10000 after a wrong first time, on a 157 ms clock")
        << quint64(1736847);
    QTest::newRow("alternating extremes between zeros and the year 10000 on a 540 ms clock, real gaps after")
        << quint64(1749980);
    QTest::newRow("a clock reset to count on across a real gap of 12.7 h that lands 16 s after the line, a tick after a real gap of 18 min before it")
        << quint64(184453);
    QTest::newRow("a clock reset to count on for 92 samples of a 2.4 s clock, zeros later, recorded live, saved and loaded")
        << quint64(872303);
    QTest::newRow("a 2 s clock stepped back 48 days for good on a tick of 19 samples, then a real gap of 3.9 h")
        << quint64(1821403);
    QTest::newRow("a glitch behind of 130 ms after the first 8 samples of a 1 ms clock, recorded live")
        << quint64(2264555);
    QTest::newRow("three standstills of 11 samples on a 10 s clock whose distances happen to be twice one another")
        << quint64(2459256);
    QTest::newRow("a glitch behind of 26 min after a real gap of 81 min, the clock going on after a pause of 24 s")
        << quint64(2247034);
    QTest::newRow("a glitch behind of 51 min over 10 samples after a real gap of 83 min, the clock going on after a pause of 5 s")
        << quint64(2565547);
    QTest::newRow("a glitch behind of 282 ms early in a 1 ms clock sampled in 4 frames, then a lasting step back, recorded live")
        << quint64(2570444);
    QTest::newRow("a wrong last time between the last two ticks of a 948 ms clock") << quint64(2814286);
    QTest::newRow("a clock stepped back 7 ms for good in a 3 ms clock sampled 6 to a tick, its samples crowding the instants they go between")
        << quint64(2253958);
    QTest::newRow("a wrong first time 2 ms ahead, a tick of 19 samples, then a glitch ahead of 7.2 s, recorded live")
        << quint64(2358380);
    QTest::newRow("a glitch ahead of 29 s running on a 4.8 s clock's ticks, undone by the last sample, after two real gaps of hours")
        << quint64(3029401);
    // As in the first row, the clock itself is honest here. What is out of the ordinary is the
    // arrivals, held up 18 s and then let through together, so the properties have to hold against
    // late delivery alone.
    QTest::newRow("an honest 11.7 s clock after a real gap of 27 min, its next two samples held up 18 s and let through together, recorded live")
        << quint64(3100055);
    QTest::newRow("zeros, one tick of the real clock, then a reset counting on from 0 for 25 samples of a 155 ms clock, recorded live")
        << quint64(3305618);
    QTest::newRow("a glitch ahead of 1.4 s within 3 s of a real gap of 5.4 h on a slow 1 ms clock, recorded live")
        << quint64(3302904);
    QTest::newRow("a glitch ahead of 22 s among the last 18 samples after a real gap of 8.3 h, a stall early, recorded live")
        << quint64(3351745);
    QTest::newRow("a glitch ahead of 109 s four samples after a real gap of 11 h on a clock 0.3 % slow, recorded live")
        << quint64(3376663);
    QTest::newRow("a glitch ahead of 1.3 s on the sample before the last, after a real gap of 1.8 h on a 6 ms clock, recorded live")
        << quint64(3577610);
    QTest::newRow("a reset counting on for 146 samples of a 4.2 s clock across a real gap of 12 s, the recording cut short")
        << quint64(3308874);
    QTest::newRow("a glitch behind to 0 after the first sample of a 1.5 s clock, then a wrong last time 105 ms behind its last tick")
        << quint64(2956521);
    QTest::newRow("a wrong first time 3 ms ahead of the clock's time after a real gap of 2.5 s, two updates of 4 frames on one instant before it")
        << quint64(3436946);
    // The step back of 7.5 s is exactly three ticks of 2.5 s, so the clock lands on the same grid
    // of ticks it was on before, and its times after the step can coincide with earlier ones.
    QTest::newRow("a 2.5 s clock stepped back 7.5 s for good after two ticks, its last tick 134 ms after the first")
        << quint64(3494509);
    QTest::newRow("a wrong first time 2.6 years ahead, then a glitch ahead of 11 s on a 4.4 s clock before its pace is known, recorded live")
        << quint64(3466830);
    // The step back of 28 s is two ticks of 10 s and 8 s more. The clock's later ticks therefore
    // fall between the earlier ones and not on them, unlike a step back by whole ticks.
    QTest::newRow("a 10 s clock of four-frame updates stepped back 28 s for good, a later tick just after the line's last, off its ticks")
        << quint64(2936208);
    // The two gaps add up to 33 s, 3 s less than the step back of 36 s, so the gaps alone do not
    // carry the clock up to the times it had before the step.
    QTest::newRow("a 2.95 s clock stepped back 36 s for good, then two real gaps of 15 and 18 s") << quint64(2963919);
    // Here the gap of 49 min is a minute longer than the step back of 48 min, so the clock comes
    // out of the gap ahead of where it stood before the step, with times that by themselves look
    // like plain progress.
    QTest::newRow("a 9.4 s clock stepped back 48 min for good, then a real gap of 49 min, a stall early")
        << quint64(3127427);
    QTest::newRow("a 10 s clock stepped back 38 s for good in a 38-sample recording, a stall early")
        << quint64(4017050);
    QTest::newRow("a glitch behind to 0 after the first sample, then a 10 s clock stepped back 47 s for good in a 29-sample recording")
        << quint64(4095372);
    QTest::newRow("updates of four frames every 52.6 s on a 1 ms clock stepped back 115 s for good, the last sample one update on from the step back")
        << quint64(4168180);
    QTest::newRow("the first sample alone on a 3.9 s clock's tick, then two a glitch put 106 s back on ticks of their own")
        << quint64(3972032);
    QTest::newRow("a glitch behind of 8 s two samples after a real gap of 2.6 min on a clock 0.9 % fast, the last before the gap held up 4 s in a stall, recorded live")
        << quint64(4306239);
    QTest::newRow("a 4.9 s clock of two-frame updates stepped back 22.6 s for good, coming up past the line's last kept time five updates later, recorded live")
        << quint64(3867620);
    QTest::newRow("zeros ending a 12-sample recording of a 22.9 s clock whose first step was a pause of 62 s")
        << quint64(2201952);
    QTest::newRow("alternating extremes before a clock of three samples a millisecond, the first tick kept cut short")
        << quint64(3124430);
    QTest::newRow("a 74 ms clock's ticks around a gap of 51 min that weighs as much, then a last time years ahead")
        << quint64(4458657);
    QTest::newRow("a wrong first time 24 ms after a clock counting from 0 goes on after a pause of 49 min")
        << quint64(4649311);
    QTest::newRow("a standstill of 18 s on a 3.7 s clock, its next tick cut short by a gap as long")
        << quint64(4613315);
    QTest::newRow("a 218 ms clock stepped back two steps for good before its pace is known, recorded live")
        << quint64(4490983);
    QTest::newRow("a reset taken up 9 ms ahead going back onto the tick the clock was left on, recorded live")
        << quint64(2880795);
    QTest::newRow("a lasting step back of 5 ms in two-frame updates, sent behind as one, recorded live")
        << quint64(5019622);
    QTest::newRow("times beyond any clock right after a 1 ms clock's instant holding two, recorded live")
        << quint64(5278439);
    QTest::newRow("a 106 ms clock's first ticks cut to one sample each by real gaps, then a reset counting on inside a tick, recorded live")
        << quint64(479584);
    // A new row belongs in this table if its session comes from a longest length of 50'000, the
    // one the test below sets. A seed found with another length goes in the table with the extra
    // column. Names should stay distinct, since the name is what tells rows apart in a report and
    // selects one on the command line.
    QTest::newRow("a clock set right, then a reset counting on for 12918 samples of three-frame updates, recorded live")
        << quint64(4705599);
}

// Qt Test calls this once for each row, so a broken session fails under its own name and the
// remaining rows still run. The environment's seed range has no part in it.
void TstTimeLineProperties::sessionsFoundBeyondTheSuiteKeepEveryProperty()
{
    // Declares a local variable seed and fills it from the column of that name in the current row.
    // The type written here has to be the column's own, as no conversion takes place.
    QFETCH(quint64, seed);
    Shape shape;
    // The rows' seeds were chosen with this length. Changing it would turn them into other
    // sessions without a failure to show for it.
    shape.longestSamples = 50'000;
    checkSessions({seed, 1}, shape);
}

// Sessions the fuzz target found, whose seeds make them only with the longest length
// it asked for (QUILLARC_CLOCK_LONGEST traces them).
void TstTimeLineProperties::sessionsOfOtherLengthsFoundByFuzzingKeepEveryProperty_data()
{
    // Two columns make a seed and its length one unit. Values are streamed into a row in the order
    // the columns are added, and as both are quint64 the type check would not notice them swapped.
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<quint64>("longest");
    // The length is just 36 below the usual 50'000, yet it has to be kept as it is: a small change
    // to the longest length is enough for the seed to make a different session.
    QTest::newRow("a reset counting on for 16 s taken up by arrivals jittered 1 s, two samples a time")
        << quint64(1086031) << quint64(49964);
}

void TstTimeLineProperties::sessionsOfOtherLengthsFoundByFuzzingKeepEveryProperty()
{
    QFETCH(quint64, seed);
    QFETCH(quint64, longest);
    Shape shape;
    // The length comes from the row, so one test body serves sessions of differing lengths. The
    // column is quint64 to have the same width on every platform, hence the conversion to the size
    // type here.
    shape.longestSamples = std::size_t(longest);
    checkSessions({seed, 1}, shape);
}

// Guards what the rest of the tests rest on: a seed in a failure message, a row or a trace stands
// for a session only as long as generate depends on nothing but its arguments.
void TstTimeLineProperties::theGeneratorMakesTheSameSessionFromASeed()
{
    // Making the session twice in one process shows up state kept between calls, such as a shared
    // random engine that the first call would leave advanced. It does not compare against stored
    // values, so a change in what the seed makes passes here as long as both calls agree.
    const ClockCase first = generate(12345);
    const ClockCase again = generate(12345);
    QVERIFY(first.deviceMs == again.deviceMs);
    QVERIFY(first.arrivalMs == again.arrivalMs);
    QCOMPARE(first.description, again.description);
    // Without this a generator that ignored its seed would pass the comparisons above. It relies
    // on these two neighbouring seeds having different descriptions, so a change to the generator
    // that happened to give both the same text would fail here.
    QVERIFY(generate(12346).description != first.description);
}

// Makes one session anew from its seed and prints the samples asked for, for example with
// QUILLARC_CLOCK_TRACE=6448:0:200. The shape has to be the one the session was found with;
// QUILLARC_CLOCK_LONGEST sets it for sessions not made with the usual 50'000.
void TstTimeLineProperties::traceAskedFor()
{
    const QList<QByteArray> asked = qgetenv("QUILLARC_CLOCK_TRACE").split(':');
    // Comes before the indexing below, which needs three parts. An unset variable splits into a
    // single empty part and so ends here too, as a skip and not a failure, which keeps ordinary
    // runs passing.
    if (asked.size() != 3)
        QSKIP("QUILLARC_CLOCK_TRACE=<seed>:<first>:<last> not set");
    Shape shape;
    // Gives 0 when the variable is unset or not a number, and the comparison with 0 on the next
    // line turns that into the default. The comparison also catches negative values before the
    // cast to an unsigned size would make them enormous.
    const int longest = qEnvironmentVariableIntValue("QUILLARC_CLOCK_LONGEST");
    shape.longestSamples = longest > 0 ? std::size_t(longest) : 50'000;
    // Matches the shape to the test the seed came from: 2000000 gives a shortest of 1'000'000 as
    // in the test of millions of samples, while 50'000 gives 1. The other tests leave the shortest
    // at Shape's own default, so the 1 has to agree with that for a trace to show their sessions.
    // Either way the shortest does not exceed the longest.
    shape.shortestSamples = shape.longestSamples > 1'000'000 ? 1'000'000 : 1;
    // Not const, unlike the sessions in checkSessions, because the device times may be replaced
    // below.
    ClockCase session = generate(asked[0].toULongLong(), shape);
    // QUILLARC_CLOCK_TRACE_RELOADED shows the load of the loaded times instead, or of
    // the live line's times where it is "live".
    if (qEnvironmentVariableIsSet("QUILLARC_CLOCK_TRACE_RELOADED")) {
        // Having the variable set is enough for the plain load, whatever its value; just the exact
        // word live picks the other way. The live line is given the whole session, the load just
        // the device times. Both read the generated times before the assignment overwrites them,
        // and the arrivals and description stay those of the generated session.
        session.deviceMs = qgetenv("QUILLARC_CLOCK_TRACE_RELOADED") == "live" ? placedLive(session).timesMs
                                                                              : placedOnLoad(session.deviceMs).timesMs;
    }
    // Without noquote the debug stream would put the text in quotation marks and write its line
    // breaks as escapes, which would make a trace of many samples unreadable.
    qInfo().noquote() << QString::fromStdString(trace(session, asked[1].toULongLong(), asked[2].toULongLong()));
}

// Supplies main with a QCoreApplication and no GUI, so the tests also run on machines without a
// display.
QTEST_GUILESS_MAIN(TstTimeLineProperties)
#include "tst_timelineproperties.moc"
