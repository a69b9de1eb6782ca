// The data logger against a plain model of what it must answer: a deque of
// samples with every channel's value, searched from end to end, placed in time by
// the log time line (tested on its own). A seeded random
// run pauses and resumes, clears, steps the device time back and logs NaN and
// infinities; runs without pauses wrap the ring, with a channel that falls silent
// and a clear after the wrap. At checkpoints every query must agree.

#include "livebatches.h"
#include "loadedcatalogue.h"
#include "service/datalogger/datalogger.h"
#include "service/datalogger/logtimeline.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>

namespace {

// Not in the catalogue, so neither filtered nor converted.
const QList<VardixId> channels{VardixId(0x0100F001), VardixId(0x0100F002), VardixId(0x0100F003),
                               VardixId(0x0100F004), VardixId(0x0100F005)};
const VardixId unknownChannel(0x0100F0FF);
constexpr float noValue = std::numeric_limits<float>::quiet_NaN();

class ReferenceLogger
{
public:
    void log(qulonglong batchTimeMs, qint64 arrivalMs, const LiveValues &values)
    {
        if (!m_recording || values.isEmpty())
            return;
        const TimestampMs logTimeMs = m_timeLine.place(TimestampMs(batchTimeMs), arrivalMs);

        for (const auto &[id, value] : values) {
            if (!m_channels.contains(id)) {
                m_channels.append(id);
                m_lastValues.append(std::nullopt);
            }
        }
        Sample sample{logTimeMs, {}};
        for (const std::optional<float> &last : m_lastValues)
            sample.values.push_back(last.value_or(noValue));
        for (const auto &[id, value] : values) {
            const auto channel = std::size_t(m_channels.indexOf(id));
            const auto number = float(value.toDouble());
            sample.values[channel] = std::isfinite(number) ? number : noValue;
            if (std::isfinite(number))
                m_lastValues[qsizetype(channel)] = number;
        }
        m_samples.push_back(sample);
        if (m_samples.size() > std::size_t(LoggedSamples::recordingCapacity))
            m_samples.pop_front();
    }

    void setRecording(bool recording)
    {
        if (recording && !m_recording)
            m_timeLine.resumeAfterPause();
        m_recording = recording;
    }

    void clear()
    {
        m_samples.clear();
        m_timeLine = LogTimeLine();
    }

    std::vector<float> window(VardixId id, TimestampMs startMs, TimestampMs endMs, TimestampMs marginMs,
                              bool withTime) const
    {
        std::vector<float> out;
        const qsizetype channel = m_channels.indexOf(id);
        if (channel < 0)
            return out;
        for (const Sample &sample : m_samples) {
            const float value = sample.valueOf(channel);
            if (std::isnan(value) || sample.timeMs < startMs - marginMs || sample.timeMs > endMs + marginMs)
                continue;
            if (withTime)
                out.push_back(float(sample.timeMs - endMs));
            out.push_back(value);
        }
        if (withTime && out.size() <= 2) {
            // The value in force at the window's end, drawn from its sample's time on.
            for (auto sample = m_samples.rbegin(); sample != m_samples.rend(); ++sample) {
                const float value = sample->valueOf(channel);
                if (sample->timeMs <= endMs && !std::isnan(value)) {
                    out = {float(std::max(sample->timeMs, startMs) - endMs), value, 0.0f, value};
                    break;
                }
            }
        }
        return out;
    }

    std::vector<float> latest(VardixId id, TimestampMs endMs, TimestampMs spanMs) const
    {
        std::vector<float> out;
        const qsizetype channel = m_channels.indexOf(id);
        if (channel < 0)
            return out;
        for (auto sample = m_samples.rbegin(); sample != m_samples.rend(); ++sample) {
            const float value = sample->valueOf(channel);
            if (std::isnan(value))
                continue;
            if (sample->timeMs < endMs - spanMs)
                break;
            out.push_back(float(sample->timeMs - endMs));
            out.push_back(value);
        }
        return out;
    }

    std::optional<float> nearest(qsizetype channel, TimestampMs timeMs) const
    {
        std::optional<float> best;
        quint64 bestDistance = std::numeric_limits<quint64>::max();
        for (const Sample &sample : m_samples) {
            const float value = sample.valueOf(channel);
            const auto distance = quint64(std::abs(sample.timeMs - timeMs));
            if (!std::isnan(value) && distance < bestDistance) {
                bestDistance = distance;
                best = value;
            }
        }
        return best;
    }

    double valueAtTime(VardixId id, TimestampMs timeMs) const
    {
        const qsizetype channel = m_channels.indexOf(id);
        return channel < 0 ? 0.0 : double(nearest(channel, timeMs).value_or(0.0f));
    }

    LiveValues historic(TimestampMs timeMs) const
    {
        LiveValues values;
        for (qsizetype channel = 0; channel < m_channels.size(); ++channel) {
            if (const std::optional<float> value = nearest(channel, timeMs))
                values.append({m_channels[channel], QVariant::fromValue(*value)});
        }
        return values;
    }

    bool isEmpty() const { return m_samples.empty(); }
    TimestampMs oldestMs() const { return m_samples.empty() ? 0 : m_samples.front().timeMs; }
    TimestampMs newestMs() const { return m_samples.empty() ? 0 : m_samples.back().timeMs; }

private:
    struct Sample
    {
        TimestampMs timeMs;
        std::vector<float> values; // by channel; channels seen later have none

        float valueOf(qsizetype channel) const
        {
            return std::size_t(channel) < values.size() ? values[std::size_t(channel)] : noValue;
        }
    };

    std::deque<Sample> m_samples;
    QList<VardixId> m_channels;
    QList<std::optional<float>> m_lastValues;
    LogTimeLine m_timeLine;
    bool m_recording = true;
};

// Draws the run's batches, values and query times.
class Scenario
{
public:
    explicit Scenario(quint32 seed)
        : m_random(seed)
    {
    }

    int below(int bound) { return int(m_random.bounded(bound)); }
    bool chance(int perThousand) { return below(1000) < perThousand; }

    // Mostly plain numbers; now and then NaN, an infinity or a value carried by a text.
    QVariant value()
    {
        const int kind = below(100);
        if (kind < 3)
            return std::numeric_limits<double>::quiet_NaN();
        if (kind < 5)
            return (kind == 3 ? 1 : -1) * std::numeric_limits<double>::infinity();
        return double(float(below(20000) - 10000) / 8.0f);
    }

    // A few of the channels that have appeared by `step`, some twice; the first
    // channel stands in for `silent`.
    LiveValues batch(int step, std::optional<VardixId> silent)
    {
        const int available = std::min(int(channels.size()), 1 + step / 12000);
        LiveValues values;
        const int count = 1 + below(available + 1);
        for (int i = 0; i < count; ++i) {
            const VardixId id = channels[below(available)];
            values.append({id == silent ? channels[0] : id, value()});
        }
        return values;
    }

private:
    QRandomGenerator m_random;
};

} // namespace

class TstDataLoggerReference : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithThePlainModel_data();
    void agreesWithThePlainModel();
    void longRunsAgreeWithThePlainModel_data();
    void longRunsAgreeWithThePlainModel();

private:
    void compareQueries(Scenario &scenario, const DataLogger &logger, const ReferenceLogger &reference);
};

void TstDataLoggerReference::agreesWithThePlainModel_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("pausesPerMille"); // chance per step that recording is switched
    QTest::addColumn<int>("clearsPerMille");
    QTest::addColumn<int>("silentFrom"); // the step from which the second channel sends no more; 0: never
    QTest::addColumn<int>("clearAt");    // a step that clears; 0: none
    QTest::newRow("seed 1") << 1u << 2 << 1 << 0 << 0;
    QTest::newRow("seed 20240611") << 20240611u << 2 << 1 << 0 << 0;
    // Its values leave the ring at the wrap, then its last value is all it has.
    QTest::newRow("wrapping, a channel falls silent") << 7u << 0 << 0 << 14'000 << 0;
    QTest::newRow("wrapping, cleared while values leave") << 11u << 0 << 0 << 30'000 << 66'000;
}

void TstDataLoggerReference::agreesWithThePlainModel()
{
    QFETCH(quint32, seed);
    QFETCH(int, pausesPerMille);
    QFETCH(int, clearsPerMille);
    QFETCH(int, silentFrom);
    QFETCH(int, clearAt);
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    qint64 arrivalMs = 0; // a batch every 10 ms
    DataLogger logger(&catalogue.manager, nullptr, [&arrivalMs] { return arrivalMs; });
    ReferenceLogger reference;
    Scenario scenario(seed);

    qulonglong deviceTimeMs = 1'000'000'000'000;
    constexpr int steps = 75'000;
    for (int step = 1; step <= steps; ++step) {
        if (scenario.chance(pausesPerMille)) {
            const bool recording = !logger.recordNewData();
            logger.set_recordNewData(recording);
            reference.setRecording(recording);
        } else if (scenario.chance(clearsPerMille) || step == clearAt) {
            logger.clear();
            reference.clear();
        }
        if (scenario.chance(3))
            deviceTimeMs -= qulonglong(scenario.below(500'000)) + 1; // a restart or a clock step back
        else
            deviceTimeMs += qulonglong(scenario.below(25)); // equal times now and then
        const LiveValues batch =
            scenario.batch(step, silentFrom > 0 && step >= silentFrom ? std::optional(channels[1]) : std::nullopt);
        arrivalMs += 10;
        logger.logValues(deviceTimeMs, batch);
        reference.log(deviceTimeMs, arrivalMs, batch);
        if (step % 7500 == 0 || step == steps || step == clearAt + 1) {
            compareQueries(scenario, logger, reference);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("differs at step %1").arg(step)));
        }
    }
}

void TstDataLoggerReference::longRunsAgreeWithThePlainModel_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<qulonglong>("intervalMs");
    QTest::addColumn<int>("nonFiniteEvery"); // a step that gives one channel NaN or an infinity; 0: none
    QTest::newRow("every value a number") << 3000 << 10ull << 0;
    QTest::newRow("now and then no number") << 3000 << 10ull << 97;
    QTest::newRow("often no number") << 3000 << 10ull << 5;
    QTest::newRow("wrapped") << 61'234 << 10ull << 1009;
    // The ring spans more than 2^31 ms, so its oldest times lie far from its newest.
    QTest::newRow("wrapped, a month long") << 61'234 << 40'000ull << 1009;
}

// Channels that send in (nearly) every sample: their values are read in runs of
// hundreds and thousands, across the ring's wrap, with a channel that joins late
// and one that falls silent for a long stretch.
void TstDataLoggerReference::longRunsAgreeWithThePlainModel()
{
    QFETCH(int, steps);
    QFETCH(qulonglong, intervalMs);
    QFETCH(int, nonFiniteEvery);
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    qint64 arrivalMs = 0; // batches arrive as far apart as they were sent
    DataLogger logger(&catalogue.manager, nullptr, [&arrivalMs] { return arrivalMs; });
    ReferenceLogger reference;

    for (int step = 0; step < steps; ++step) {
        arrivalMs = step * qint64(intervalMs);
        LiveValues batch;
        for (qsizetype channel = 0; channel < channels.size(); ++channel) {
            const bool joined = channel != 3 || step >= 300;
            const bool silent = channel == 4 && step > steps / 3 && step < steps / 2;
            if (!joined || silent)
                continue;
            double value = double(step % 1000) / 4 + double(channel);
            if (nonFiniteEvery > 0 && step % nonFiniteEvery == 0 && (step / nonFiniteEvery) % channels.size() == channel)
                value = step % 2 == 0 ? std::numeric_limits<double>::quiet_NaN()
                                      : std::numeric_limits<double>::infinity();
            batch.append({channels[channel], value});
        }
        logger.logValues(1'000'000 + qulonglong(step) * intervalMs, batch);
        reference.log(1'000'000 + qulonglong(step) * intervalMs, arrivalMs, batch);
    }

    const TimestampMs oldestMs = reference.oldestMs();
    const TimestampMs newestMs = reference.newestMs();
    const TimestampMs farMs = TimestampMs(1) << 32;
    const struct
    {
        TimestampMs startMs;
        TimestampMs endMs;
        TimestampMs marginMs;
        bool withTime;
    } windows[] = {
        {oldestMs, newestMs, 0, true},
        {oldestMs + 1234, newestMs - 5678, 100, true},
        {oldestMs, newestMs, 0, false},
        {oldestMs, newestMs + farMs, 0, true},
        {newestMs + 10, newestMs + 20, 0, true}, // the flat line at the last value
        {oldestMs - 20, oldestMs + 5, 0, true}, // from the oldest sample on
    };
    // An emptied vector, as the plots pass it, and one holding a longer series.
    const std::vector<float> emptied;
    const std::vector<float> longer(std::size_t(4 * LoggedSamples::recordingCapacity), 7.0f);
    for (const VardixId id : channels) {
        for (const auto &window : windows) {
            for (const std::vector<float> &held : {emptied, longer}) {
                std::vector<float> out = held;
                logger.getSeriesInWindow(id, window.startMs, window.endMs, window.marginMs, out, window.withTime);
                QCOMPARE(out, reference.window(id, window.startMs, window.endMs, window.marginMs, window.withTime));
            }
        }
        for (const TimestampMs endMs : {newestMs, newestMs + farMs}) {
            std::vector<float> out;
            logger.getLatestSeries(id, endMs, endMs - oldestMs, out, true);
            QCOMPARE(out, reference.latest(id, endMs, endMs - oldestMs));
        }
    }
}

void TstDataLoggerReference::compareQueries(Scenario &scenario, const DataLogger &logger,
                                            const ReferenceLogger &reference)
{
    // A clear leaves the recorded span as it was until the next sample.
    if (!reference.isEmpty()) {
        QCOMPARE(logger.newestRecordedData(), reference.newestMs());
        QCOMPARE(logger.oldestRecordedData(), reference.oldestMs());
    }
    const TimestampMs oldestMs = reference.oldestMs();
    const TimestampMs spanMs = std::max<TimestampMs>(reference.newestMs() - oldestMs, 1);
    const auto someTime = [&] { return oldestMs - 2000 + TimestampMs(scenario.below(int(spanMs) + 4000)); };

    QList<VardixId> queried = channels;
    queried.append(unknownChannel);
    std::vector<float> out;
    for (const VardixId id : queried) {
        for (int round = 0; round < 4; ++round) {
            const TimestampMs startMs = someTime();
            const TimestampMs endMs = startMs + scenario.below(3000) - 200;
            const TimestampMs marginMs = round % 2 == 0 ? 1000 : 0;
            const bool withTime = round < 3;
            logger.getSeriesInWindow(id, startMs, endMs, marginMs, out, withTime);
            QCOMPARE(out, reference.window(id, startMs, endMs, marginMs, withTime));

            const TimestampMs latestEndMs = reference.newestMs() + scenario.below(500) - 250;
            const TimestampMs latestSpanMs = scenario.below(5000);
            logger.getLatestSeries(id, latestEndMs, latestSpanMs, out, true);
            QCOMPARE(out, reference.latest(id, latestEndMs, latestSpanMs));

            const TimestampMs atMs = someTime();
            QCOMPARE(logger.getValueAtTime(id, atMs), reference.valueAtTime(id, atMs));
        }
    }
    auto &historicSource = const_cast<DataLogger &>(logger);
    QSignalSpy historic(&historicSource, &DataLogger::historicValuesChanged);
    for (int round = 0; round < 3; ++round) {
        const TimestampMs atMs = someTime();
        historicSource.emitHistoricValues(atMs);
        QCOMPARE(caughtBatch(historic.takeFirst()).values, reference.historic(atMs));
    }
}

QTEST_GUILESS_MAIN(TstDataLoggerReference)
#include "tst_dataloggerreference.moc"
