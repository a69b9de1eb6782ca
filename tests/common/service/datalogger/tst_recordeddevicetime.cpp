// Recordings of vehicles whose clocks lie in the ways real devices and bridges do, made as
// the program makes them: the frames come from a telemetry service through the real client
// into the data logger, each arriving when the test's arrival clock says, and the recording
// is saved, read back and loaded again. Recording files with glitches in them go through the
// loader. Whatever the device's clock does, the time line must span the session's real
// duration, keep the order, give no two batches one time they were not sent with, keep every
// time an honest clock sent, and tell the user once, truly.

#include "loadedcatalogue.h"
#include "recordings.h"
#include "service/datalogger/datalogger.h"
#include "service/datalogger/recordingfile.h"
#include "service/telemetry/telemetryclient.h"
#include "telemetryframes.h"
#include "telemetrypeer.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <limits>
#include <optional>

using namespace vardix::telemetryframes;

namespace {

constexpr quint32 channel = 0x0100F001; // neither filtered nor converted
constexpr qint64 frameMs = 20;          // 50 frames a second
constexpr qint64 startMs = 1'765'000'000'000;
constexpr qint64 hourMs = 3600 * 1000;
constexpr qint64 thirtyYearsMs = 30LL * 365 * 24 * hourMs;
constexpr quint64 largestTimeMs = std::numeric_limits<quint64>::max();
// How far a sample may lie from where its real time puts it on the line.
constexpr qint64 farthestFromRealMs = 1000;
constexpr int waitMs = 30'000;

const QString liveToast = QStringLiteral(
    "The vehicle's clock disagreed with when its data arrived: those samples are placed by their arrival time");
const QString fileToast = QStringLiteral(
    "Some times in the loaded recording disagree with the others: those samples are placed by the recording's "
    "usual spacing");
const QString liveStandstillToast = QStringLiteral(
    "The vehicle's clock stood still while its data went on arriving: those samples are placed by their arrival "
    "time");
const QString standstillToast = QStringLiteral(
    "The loaded recording's clock stood still longer than its spacing explains: those samples are spread at the "
    "recording's usual spacing");

struct SentFrame
{
    quint64 deviceMs;
    qint64 arrivalMs;
    qint64 sentMs; // when it was sent, on the arrival clock
    bool honest;   // the device time is the true one
};

// A session as the vehicle stamps its frames and the program receives them: a frame sent
// every 20 ms of the arrival clock, arriving then unless held up, whose true device time
// is the start plus that clock.
class Session
{
public:
    Session &steady(qint64 ms)
    {
        return add(ms, [](qint64 trueMs, int) { return std::pair{quint64(trueMs), true}; });
    }
    // An honest clock that moves on only every `tickMs`.
    Session &coarse(qint64 ms, qint64 tickMs)
    {
        return add(ms, [tickMs](qint64 trueMs, int) {
            return std::pair{quint64(startMs + (trueMs - startMs) / tickMs * tickMs), true};
        });
    }
    // Every update of a steady clock sent as two frames of one time.
    Session &split(qint64 ms)
    {
        const qsizetype first = m_frames.size();
        steady(ms);
        for (qsizetype i = m_frames.size() - 1; i >= first; --i) {
            const SentFrame twin = m_frames[i];
            m_frames.insert(i, twin);
        }
        return *this;
    }
    // A steady clock whose frames the network delays by 0 to 2 × `jitterMs`, in order.
    Session &delayed(qint64 ms, qint64 jitterMs)
    {
        const qsizetype first = m_frames.size();
        steady(ms);
        QRandomGenerator random{quint32(jitterMs)};
        qint64 arrivalMs = 0;
        for (qsizetype i = first; i < m_frames.size(); ++i) {
            arrivalMs = std::max(arrivalMs, m_frames[i].sentMs + random.bounded(2 * jitterMs + 1));
            m_frames[i].arrivalMs = arrivalMs;
        }
        m_arrivalMs = arrivalMs + frameMs;
        return *this;
    }
    // A clock `leadMs` ahead of the truth.
    Session &ahead(qint64 ms, qint64 leadMs)
    {
        return add(ms, [leadMs](qint64 trueMs, int) { return std::pair{quint64(trueMs + leadMs), false}; });
    }
    // Frames from two clocks by turns: a true one and one `leadMs` ahead.
    Session &alternating(qint64 ms, qint64 leadMs)
    {
        return add(ms, [leadMs](qint64 trueMs, int frame) {
            const bool honest = frame % 2 == 0;
            return std::pair{quint64(trueMs + (honest ? 0 : leadMs)), honest};
        });
    }
    // Times scattered up to `jitterMs` either side of the truth.
    Session &jittered(qint64 ms, qint64 jitterMs)
    {
        QRandomGenerator random{quint32(jitterMs)};
        return add(ms, [&random, jitterMs](qint64 trueMs, int) {
            return std::pair{quint64(trueMs + random.bounded(-jitterMs, jitterMs + 1)), false};
        });
    }
    // A clock that goes back `stepMs` with every frame from the truth on.
    Session &runningBack(qint64 ms, qint64 stepMs)
    {
        return add(ms, [stepMs](qint64 trueMs, int frame) {
            return std::pair{quint64(trueMs - frame * (frameMs + stepMs)), frame == 0};
        });
    }
    // The clock stops at its last time for `ms` and then shows the real time again.
    Session &stoodStill(qint64 ms)
    {
        const quint64 stoodMs = m_frames.constLast().deviceMs;
        return add(ms, [stoodMs](qint64, int) { return std::pair{stoodMs, false}; });
    }
    Session &stuckAt(qint64 ms, quint64 deviceMs)
    {
        return add(ms, [deviceMs](qint64, int) { return std::pair{deviceMs, false}; });
    }
    // The connection stalls: the frames sent meanwhile arrive together at its end.
    Session &stalled(qint64 ms)
    {
        const qsizetype first = m_frames.size();
        steady(ms);
        for (qsizetype i = first; i < m_frames.size(); ++i)
            m_frames[i].arrivalMs = m_arrivalMs;
        return *this;
    }
    // The machine sleeps: nothing arrives, the vehicle's clock runs on.
    Session &asleep(qint64 ms)
    {
        m_arrivalMs += ms;
        return *this;
    }
    QList<SentFrame> frames() const { return m_frames; }

private:
    template <typename Stamp>
    Session &add(qint64 ms, Stamp stamp)
    {
        for (int frame = 0; frame * frameMs < ms; ++frame, m_arrivalMs += frameMs) {
            const auto [deviceMs, honest] = stamp(startMs + m_arrivalMs, frame);
            m_frames.append(SentFrame{deviceMs, m_arrivalMs, m_arrivalMs, honest});
        }
        return *this;
    }

    QList<SentFrame> m_frames;
    qint64 m_arrivalMs = 0;
};

// How a time line fares against the real one: the figures a failure tells.
struct LineFigures
{
    qint64 spanMs = 0;
    qint64 realMs = 0;
    int sharingTimes = 0; // with a sample sent at another time
    int outOfOrder = 0;
    qint64 farthestMs = 0;     // from where its real time puts a sample
    int honestMisplaced = 0;   // samples with a true device time placed elsewhere

    // Figures of `timesMs` against each sample's real time and, where it is true, its device
    // time; `sentTimesMs` are the times the samples were sent with.
    template <typename SentTime>
    static LineFigures of(const std::vector<TimestampMs> &timesMs, const std::vector<qint64> &realMs,
                          const std::vector<std::optional<TimestampMs>> &trueTimesMs,
                          const std::vector<SentTime> &sentTimesMs)
    {
        LineFigures figures;
        figures.spanMs = timesMs.back() - timesMs.front();
        figures.realMs = realMs.back() - realMs.front();
        for (std::size_t i = 0; i < timesMs.size(); ++i) {
            if (i > 0) {
                const bool sentWithOneTime = sentTimesMs[i] == sentTimesMs[i - 1];
                figures.sharingTimes += timesMs[i] == timesMs[i - 1] && !sentWithOneTime ? 1 : 0;
                figures.outOfOrder += timesMs[i] < timesMs[i - 1] ? 1 : 0;
            }
            const qint64 fromRealMs = (timesMs[i] - timesMs.front()) - (realMs[i] - realMs.front());
            figures.farthestMs = std::max(figures.farthestMs, qAbs(fromRealMs));
            figures.honestMisplaced += trueTimesMs[i] && *trueTimesMs[i] != timesMs[i] ? 1 : 0;
        }
        return figures;
    }

    bool isTrue() const
    {
        return sharingTimes == 0 && outOfOrder == 0 && honestMisplaced == 0
               && qAbs(spanMs - realMs) <= farthestFromRealMs && farthestMs <= farthestFromRealMs;
    }

    QString told() const
    {
        return QStringLiteral("span %1 ms of %2 ms real, %3 samples sharing a time, %4 out of order, one %5 ms "
                              "from its real time, %6 true device times moved")
            .arg(spanMs)
            .arg(realMs)
            .arg(sharingTimes)
            .arg(outOfOrder)
            .arg(farthestMs)
            .arg(honestMisplaced);
    }
};

std::optional<std::vector<TimestampMs>> savedTimes(const DataLogger &logger, const QString &path, QString *error)
{
    if (!logger.saveLogFile(path, error))
        return std::nullopt;
    std::optional<Recording> saved =
        vardix::recording::readFile(path, LoggedSamples::defaultMemoryBudgetBytes, error);
    if (!saved)
        return std::nullopt;
    return std::move(saved->timesMs);
}

// The times the logger holds after loading `path`, as it saves them again to `againPath`.
std::optional<std::vector<TimestampMs>> loadedTimes(DataLogger &logger, const QString &path, const QString &againPath,
                                                    QString *error)
{
    if (!vardix::testrecordings::loadRecording(logger, path, error))
        return std::nullopt;
    return savedTimes(logger, againPath, error);
}

QStringList toastsOf(const QSignalSpy &warnings)
{
    QStringList toasts;
    for (const QList<QVariant> &warning : warnings)
        toasts.append(warning.at(0).toString());
    return toasts;
}

QStringList once(const QString &toast)
{
    return toast.isEmpty() ? QStringList() : QStringList{toast};
}

// A recording of steady samples 20 ms apart, with some of them at other times.
Recording recordingWithTimes(std::vector<TimestampMs> timesMs)
{
    Recording recording;
    std::vector<float> values(timesMs.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = float(i);
    recording.timesMs = std::move(timesMs);
    recording.channels.push_back({VardixId(channel), recording.keep(std::move(values))});
    return recording;
}

std::vector<TimestampMs> steadyTimes(int count)
{
    std::vector<TimestampMs> timesMs(std::size_t(count), 0);
    for (int i = 0; i < count; ++i)
        timesMs[std::size_t(i)] = startMs + i * frameMs;
    return timesMs;
}

// `count` samples from `first` on at one time.
std::vector<TimestampMs> stoodStill(std::vector<TimestampMs> timesMs, std::size_t first, std::size_t count,
                                    TimestampMs atMs)
{
    std::fill_n(timesMs.begin() + std::ptrdiff_t(first), count, atMs);
    return timesMs;
}

std::vector<TimestampMs> firstAt(std::vector<TimestampMs> timesMs, TimestampMs firstMs)
{
    timesMs.front() = firstMs;
    return timesMs;
}

std::vector<TimestampMs> shifted(std::vector<TimestampMs> timesMs, std::size_t first, std::size_t count,
                                 TimestampMs byMs)
{
    for (std::size_t i = first; i < first + count; ++i)
        timesMs[i] += byMs;
    return timesMs;
}

} // namespace

Q_DECLARE_METATYPE(SentFrame)
Q_DECLARE_METATYPE(std::vector<TimestampMs>)

class TstRecordedDeviceTime : public QObject
{
    Q_OBJECT

private slots:
    void recordingKeepsTheRealTimeLine_data();
    void recordingKeepsTheRealTimeLine();
    void loadedFileKeepsTheRealTimeLine_data();
    void loadedFileKeepsTheRealTimeLine();
};

void TstRecordedDeviceTime::recordingKeepsTheRealTimeLine_data()
{
    QTest::addColumn<QList<SentFrame>>("frames");
    QTest::addColumn<QString>("toast");

    QTest::newRow("a steady clock") << Session().steady(10'000).frames() << QString();
    QTest::newRow("the machine sleeps half an hour")
        << Session().steady(5000).asleep(hourMs / 2).steady(5000).frames() << QString();
    QTest::newRow("a connection stalled for 5 s")
        << Session().steady(5000).stalled(5000).steady(5000).frames() << QString();
    QTest::newRow("two clocks 1.5 s apart by turns")
        << Session().alternating(25'000, 1500).frames() << liveToast;
    QTest::newRow("two clocks 1 h apart by turns") << Session().alternating(20'000, hourMs).frames() << liveToast;
    QTest::newRow("jittered 300 ms") << Session().jittered(60'000, 300).frames() << liveToast;
    QTest::newRow("jittered 50 ms") << Session().jittered(60'000, 50).frames() << liveToast;
    QTest::newRow("running back, then at 0, then at 2^64-1")
        << Session().runningBack(5000, 1000).stuckAt(1000, 0).stuckAt(1000, largestTimeMs).frames() << liveToast;
    QTest::newRow("1.5 s ahead for 2 s")
        << Session().steady(5000).ahead(2000, 1500).steady(5000).frames() << liveToast;
    QTest::newRow("one frame at 2^64-1")
        << Session().steady(6000).stuckAt(frameMs, largestTimeMs).steady(6000).frames() << liveToast;
    QTest::newRow("3 s at +30 years")
        << Session().steady(5000).ahead(3000, thirtyYearsMs).steady(4000).frames() << liveToast;
    QTest::newRow("the clock stands still for 2 s")
        << Session().steady(5000).stoodStill(2000).steady(5000).frames() << liveStandstillToast;
    QTest::newRow("the clock stands still for 20 s")
        << Session().steady(5000).stoodStill(20'000).steady(5000).frames() << liveStandstillToast;
    QTest::newRow("a clock ticking every 100 ms") << Session().coarse(10'000, 100).frames() << QString();
    QTest::newRow("each update in two frames") << Session().split(10'000).frames() << QString();
    QTest::newRow("frames delayed 0 to 400 ms") << Session().delayed(30'000, 200).frames() << QString();
}

void TstRecordedDeviceTime::recordingKeepsTheRealTimeLine()
{
    QFETCH(QList<SentFrame>, frames);
    QFETCH(QString, toast);
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    TelemetryClient client;
    // The arrival clock reads the arrival time of the batch the client hands on.
    qsizetype delivered = 0;
    connect(&client, &TelemetryClient::liveValuesReceived, this, [&delivered] { ++delivered; });
    DataLogger logger(&catalogue.manager, nullptr,
                      [&] { return frames.at(std::max<qsizetype>(delivered - 1, 0)).arrivalMs; });
    connect(&client, &TelemetryClient::liveValuesReceived, &logger, &DataLogger::logValues);
    QSignalSpy warnings(&logger, &DataLogger::userWarningMessage);

    TelemetryPeerSettings settings;
    settings.username = QStringLiteral("car-7");
    settings.password = QStringLiteral("pit-wall");
    TelemetryPeer peer(settings);
    QVERIFY(peer.listen());
    client.set_host(QStringLiteral("127.0.0.1:%1").arg(peer.port()));
    client.set_username(settings.username);
    client.set_password(settings.password);
    client.loginAndConnect();
    QTRY_VERIFY_WITH_TIMEOUT(client.connected() && peer.clientCount() == 1, waitMs);

    for (qsizetype i = 0; i < frames.size(); ++i)
        peer.sendToClients(frame(frames[i].deviceMs, {{channel, double(i)}}, Compression::None));
    QTRY_COMPARE_WITH_TIMEOUT(delivered, frames.size(), waitMs);

    // The user pauses and saves.
    logger.set_recordNewData(false);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("session.dlf"));
    QString error;
    const std::optional<std::vector<TimestampMs>> saved = savedTimes(logger, path, &error);
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(qsizetype(saved->size()), frames.size());

    std::vector<qint64> sentMs;
    // The times an honest clock would have sent: samples of one of them may share an
    // instant. So may two the device sent with one time (a scattered clock repeats one
    // now and then), not more: those show a clock that stood still.
    std::vector<qint64> honestMs;
    std::vector<std::optional<TimestampMs>> trueTimesMs;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const SentFrame &sent = frames[i];
        sentMs.push_back(sent.sentMs);
        const bool repeatsOnce = i > 0 && sent.deviceMs == frames[i - 1].deviceMs
                                 && (i < 2 || frames[i - 1].deviceMs != frames[i - 2].deviceMs);
        honestMs.push_back(repeatsOnce         ? honestMs.back()
                           : sent.honest       ? qint64(sent.deviceMs)
                                               : startMs + sent.sentMs);
        // The line starts at the first device time; it can only keep true times when that one is.
        trueTimesMs.push_back(frames.front().honest && sent.honest ? std::optional(TimestampMs(sent.deviceMs))
                                                                    : std::nullopt);
    }
    const LineFigures figures = LineFigures::of(*saved, sentMs, trueTimesMs, honestMs);
    QVERIFY2(figures.isTrue(), qPrintable(figures.told()));
    QCOMPARE(toastsOf(warnings), once(toast));

    DataLogger reloaded(&catalogue.manager);
    QSignalSpy reloadWarnings(&reloaded, &DataLogger::userWarningMessage);
    const std::optional<std::vector<TimestampMs>> savedAgain =
        loadedTimes(reloaded, path, folder.filePath(QStringLiteral("again.dlf")), &error);
    QVERIFY2(savedAgain, qPrintable(error));
    QVERIFY(*savedAgain == *saved);
    QCOMPARE(toastsOf(reloadWarnings), QStringList());
}

void TstRecordedDeviceTime::loadedFileKeepsTheRealTimeLine_data()
{
    QTest::addColumn<std::vector<TimestampMs>>("timesMs");
    QTest::addColumn<qint64>("realSpanMs");
    QTest::addColumn<QString>("toast");

    constexpr int samples = 3000;
    constexpr qint64 steadySpanMs = (samples - 1) * frameMs;
    QTest::newRow("steady") << steadyTimes(samples) << steadySpanMs << QString();
    QTest::newRow("50 samples at +30 years")
        << shifted(steadyTimes(samples), 1000, 50, thirtyYearsMs) << steadySpanMs << fileToast;
    QTest::newRow("10 samples at +5 s") << shifted(steadyTimes(samples), 1000, 10, 5000) << steadySpanMs
                                        << fileToast;
    QTest::newRow("10 samples 5 s back") << shifted(steadyTimes(samples), 1000, 10, -5000) << steadySpanMs
                                         << fileToast;
    QTest::newRow("a sleep of half an hour the file goes on after")
        << shifted(steadyTimes(samples), 1000, 2000, hourMs / 2) << steadySpanMs + hourMs / 2 << QString();
    QTest::newRow("the clock stood still for 2 s")
        << stoodStill(steadyTimes(samples), 1000, 100, startMs + 1000 * frameMs) << steadySpanMs << standstillToast;
    QTest::newRow("2 s at 0") << stoodStill(steadyTimes(samples), 1000, 100, 0) << steadySpanMs << fileToast;
    // The first time cannot be trusted: a sleep later is still kept.
    const std::vector<TimestampMs> slept = shifted(steadyTimes(samples), 1000, 2000, hourMs / 2);
    QTest::newRow("the first time at 2^63-1, a sleep later")
        << firstAt(slept, std::numeric_limits<TimestampMs>::max()) << steadySpanMs + hourMs / 2 << fileToast;
    QTest::newRow("the first time 30 years ahead, a sleep later")
        << firstAt(slept, startMs + thirtyYearsMs) << steadySpanMs + hourMs / 2 << fileToast;
}

void TstRecordedDeviceTime::loadedFileKeepsTheRealTimeLine()
{
    QFETCH(std::vector<TimestampMs>, timesMs);
    QFETCH(qint64, realSpanMs);
    QFETCH(QString, toast);
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("glitched.dlf"));
    QString error;
    QVERIFY2(vardix::testrecordings::writeRecording(path, recordingWithTimes(timesMs), &error), qPrintable(error));

    DataLogger logger(&catalogue.manager);
    QSignalSpy warnings(&logger, &DataLogger::userWarningMessage);
    const std::optional<std::vector<TimestampMs>> loaded =
        loadedTimes(logger, path, folder.filePath(QStringLiteral("loaded.dlf")), &error);
    QVERIFY2(loaded, qPrintable(error));
    QCOMPARE(loaded->size(), timesMs.size());

    // Every sample's real time is one step after the one before, across the sleep too;
    // the glitched ones have none the file tells.
    const std::vector<TimestampMs> steady = steadyTimes(int(timesMs.size()));
    std::vector<qint64> realMs(steady.begin(), steady.end());
    std::vector<std::optional<TimestampMs>> trueTimesMs;
    const qint64 sleptMs = realSpanMs - (steady.back() - steady.front());
    for (std::size_t i = 0; i < timesMs.size(); ++i) {
        if (timesMs[i] - steady[i] == sleptMs)
            realMs[i] += sleptMs;
        trueTimesMs.push_back(timesMs[i] == TimestampMs(realMs[i]) ? std::optional(timesMs[i]) : std::nullopt);
    }
    const LineFigures figures = LineFigures::of(*loaded, realMs, trueTimesMs, timesMs);
    QVERIFY2(figures.isTrue(), qPrintable(figures.told()));
    QCOMPARE(toastsOf(warnings), once(toast));
}

QTEST_GUILESS_MAIN(TstRecordedDeviceTime)
#include "tst_recordeddevicetime.moc"
