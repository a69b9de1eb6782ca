#include "service/datalogger/loggedsamples.h"

#include "service/channels/numericcasts.h"
#include "service/datalogger/parallelwork.h"
#include "service/datalogger/partitionpoint.h"
#include "service/datalogger/recording.h"

#include <QtCore/QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

constexpr float noValue = std::numeric_limits<float>::quiet_NaN();

// What a channel takes besides its values and its block ranges: its place in the
// channel list (which may hold twice as many places as channels after growing)
// and its entry in the index.
constexpr qint64 channelBookkeepingBytes = qint64(2 * sizeof(LoggedChannel) + 32);

qint64 channelBytes(qsizetype samples)
{
    return ChannelHistory::bytesAtMost(samples) + BlockRanges::bytesAtMost(samples) + channelBookkeepingBytes;
}

// Live values are doubles almost always; anything else converts as QVariant
// converts it (a text that is no number gives 0).
float recordedNumber(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::Double)
        return vardix::narrowToFloat(*static_cast<const double *>(value.constData()));
    return value.toFloat();
}

float inUnits(const ConversionValues &conversion, double value)
{
    return vardix::narrowToFloat(UnitConversion::applyConversion(conversion, value));
}

float shown(double value, const std::optional<ConversionValues> &conversion)
{
    return conversion ? inUnits(*conversion, value) : vardix::narrowToFloat(value);
}

float relativeMs(TimestampMs timeMs, TimestampMs endMs)
{
    return float(vardix::saturatingSub(timeMs, endMs));
}

void extendRange(LoggedChannel &channel, double value)
{
    if (!channel.range) {
        channel.range = ValueRange{value, value};
        return;
    }
    channel.range->min = std::min(channel.range->min, value);
    channel.range->max = std::max(channel.range->max, value);
}

// Where a sample lies in the ring of times.
struct SampleSlots
{
    qint64 oldestSample;
    qsizetype oldestSlot;
    qsizetype capacity;

    qsizetype of(qint64 sample) const
    {
        const qsizetype slot = oldestSlot + qsizetype(sample - oldestSample);
        return slot >= capacity ? slot - capacity : slot;
    }
};

// The time of a sample relative to the end of a window, for the samples of a
// stretch whose times all lie within 2^31 ms of it: taken through 32 bits, which
// the compiler converts several at a time; the float is the same.
struct NearTimes
{
    const TimestampMs *times;
    TimestampMs endMs;

    static bool cover(const TimestampMs *times, qsizetype count, TimestampMs endMs)
    {
        // Times never decrease, so the ends of the stretch bound every time between.
        const auto near = [endMs](TimestampMs timeMs) {
            qint32 unused;
            return !__builtin_sub_overflow(timeMs, endMs, &unused);
        };
        return near(times[0]) && near(times[count - 1]);
    }
    float operator()(qsizetype index) const { return float(qint32(times[index] - endMs)); }
};

// Any time relative to the end of a window, saturating far from it.
struct FarTimes
{
    const TimestampMs *times;
    TimestampMs endMs;

    float operator()(qsizetype index) const { return relativeMs(times[index], endMs); }
};

// A series of values alone.
struct NoTimes
{
};

template <typename TimeAt>
constexpr std::size_t floatsPerSample = std::is_same_v<TimeAt, NoTimes> ? 1 : 2;

struct AsLogged
{
    float operator()(float value) const { return value; }
};

struct InActiveUnits
{
    const ConversionValues &conversion;

    float operator()(float value) const { return inUnits(conversion, value); }
};

// Builds a series from the runs of a channel's samples (see ChannelHistory::visit).
// It writes over what the vector held and grows it a chunk at a time as it
// writes: a plot reads its series into the same vector frame after frame,
// having emptied it, and filling the whole room in up front would cost as much
// as the copy.
class SeriesWriter
{
public:
    SeriesWriter(std::vector<float> &out, const std::vector<TimestampMs> &slotTimes, SampleSlots sampleSlots,
                 TimestampMs endMs, const std::optional<ConversionValues> &conversion, bool withTime)
        : m_out(out)
        , m_slotTimes(slotTimes)
        , m_slots(sampleSlots)
        , m_endMs(endMs)
        , m_conversion(conversion)
        , m_withTime(withTime)
    {
    }

    // Room for `samples` samples, without filling it.
    void reserve(qsizetype samples)
    {
        m_out.reserve(std::size_t(samples) * (m_withTime ? 2 : 1));
        m_written = 0;
    }

    bool gap(qint64 first, qint64 count, float carried)
    {
        if (!std::isnan(carried)) {
            // appendStretch shows it in the active units, as any value.
            forEachStretch(first, qsizetype(count), [&](const TimestampMs *times, qsizetype stretch) {
                appendStretch(times, stretch, [carried](qsizetype) { return carried; });
            });
        }
        return true;
    }

    bool values(qint64 first, const LoggedValue *values, qsizetype count)
    {
        forEachStretch(first, count, [&](const TimestampMs *times, qsizetype stretch) {
            appendStretch(times, stretch, [values](qsizetype index) { return values[index].filtered(); });
            values += stretch;
        });
        return true;
    }

    // Cuts the vector to the series written; `newestFirst` turns it around.
    void finish(bool newestFirst)
    {
        m_out.resize(m_written);
        if (!newestFirst)
            return;
        if (!m_withTime) {
            std::reverse(m_out.begin(), m_out.end());
            return;
        }
        auto *pairs = reinterpret_cast<std::array<float, 2> *>(m_out.data());
        std::reverse(pairs, pairs + m_out.size() / 2);
    }

private:
    // A chunk's samples are written and read again while in the first level of cache.
    static constexpr qsizetype chunkSamples = 256;

    // Calls write(times, count) for the stretches of consecutive slots that the
    // `count` samples from `first` on lie in.
    template <typename Write>
    void forEachStretch(qint64 first, qsizetype count, Write &&write) const
    {
        qsizetype slot = m_slots.of(first);
        while (count > 0) {
            const qsizetype stretch = std::min(count, qsizetype(m_slotTimes.size()) - slot);
            write(m_slotTimes.data() + slot, stretch);
            count -= stretch;
            slot = 0;
        }
    }

    // Appends the samples at `times` whose valueAt(index) is a number.
    template <typename ValueAt>
    void appendStretch(const TimestampMs *times, qsizetype count, const ValueAt &valueAt)
    {
        if (m_conversion)
            appendStretch(times, count, valueAt, InActiveUnits{*m_conversion});
        else
            appendStretch(times, count, valueAt, AsLogged{});
    }

    template <typename ValueAt, typename Shown>
    void appendStretch(const TimestampMs *times, qsizetype count, const ValueAt &valueAt, const Shown &shownAs)
    {
        if (!m_withTime)
            appendChunks(count, NoTimes{}, valueAt, shownAs);
        else if (NearTimes::cover(times, count, m_endMs))
            appendChunks(count, NearTimes{times, m_endMs}, valueAt, shownAs);
        else
            appendChunks(count, FarTimes{times, m_endMs}, valueAt, shownAs);
    }

    // Each chunk is first written whole, every sample in its place, in a loop the
    // compiler vectorises; only a chunk that turns out to hold NaN is written
    // again, leaving those samples out.
    template <typename TimeAt, typename ValueAt, typename Shown>
    void appendChunks(qsizetype count, const TimeAt &timeAt, const ValueAt &valueAt, const Shown &shownAs)
    {
        for (qsizetype first = 0; first < count; first += chunkSamples) {
            const qsizetype chunk = std::min(chunkSamples, count - first);
            float *const out = roomFor(std::size_t(chunk) * floatsPerSample<TimeAt>);
            float *end = writeSamples<false>(out, first, chunk, timeAt, valueAt, shownAs);
            if (!end)
                end = writeSamples<true>(out, first, chunk, timeAt, valueAt, shownAs);
            m_written += std::size_t(end - out);
        }
    }

    // Writes the samples from `first` on to `out`, each value after its time when
    // there are times, and returns the end of what it wrote. Leaving out NaN,
    // it writes every sample but moves on only past those kept; else it returns
    // null when it met NaN.
    template <bool LeaveOutNaN, typename TimeAt, typename ValueAt, typename Shown>
    static float *writeSamples(float *out, qsizetype first, qsizetype count, const TimeAt &timeAt,
                               const ValueAt &valueAt, const Shown &shownAs)
    {
        constexpr std::size_t width = floatsPerSample<TimeAt>;
        int metNaN = 0; // not a bool: the compiler vectorises an or of ints
        for (qsizetype index = first; index < first + count; ++index) {
            const float value = valueAt(index);
            if constexpr (width == 2)
                out[0] = timeAt(index);
            out[width - 1] = shownAs(value);
            if constexpr (LeaveOutNaN) {
                out += std::isnan(value) ? 0 : width;
            } else {
                out += width;
                metNaN |= std::isnan(value);
            }
        }
        return metNaN ? nullptr : out;
    }

    // Room for `floats` more floats after the series written so far.
    float *roomFor(std::size_t floats)
    {
        const std::size_t needed = m_written + floats;
        if (m_out.size() < needed)
            m_out.resize(needed);
        return m_out.data() + m_written;
    }

    std::vector<float> &m_out;
    const std::vector<TimestampMs> &m_slotTimes;
    SampleSlots m_slots;
    TimestampMs m_endMs;
    const std::optional<ConversionValues> &m_conversion;
    bool m_withTime;
    std::size_t m_written = 0;
};

// The range of the filtered values of a channel's runs of samples.
struct RangeOfValues
{
    BlockRanges::Range range = BlockRanges::noRange;

    bool gap(qint64, qint64, float carried)
    {
        include(carried, carried);
        return true;
    }

    bool values(qint64, const LoggedValue *values, qsizetype count)
    {
        // NaN compares false either way and is passed over; lanes of their own
        // let the compiler take several values at once.
        constexpr int lanes = 8;
        std::array<float, lanes> lows;
        std::array<float, lanes> highs;
        lows.fill(range.first);
        highs.fill(range.second);
        const qsizetype whole = count - count % lanes;
        for (qsizetype at = 0; at < whole; at += lanes) {
            for (std::size_t lane = 0; lane < lanes; ++lane) {
                const float value = values[at + qsizetype(lane)].filtered();
                lows[lane] = value < lows[lane] ? value : lows[lane];
                highs[lane] = value > highs[lane] ? value : highs[lane];
            }
        }
        for (qsizetype at = whole; at < count; ++at)
            include(values[at].filtered(), values[at].filtered());
        for (std::size_t lane = 0; lane < lanes; ++lane)
            include(lows[lane], highs[lane]);
        return true;
    }

    void include(float low, float high)
    {
        range.first = low < range.first ? low : range.first;
        range.second = high > range.second ? high : range.second;
    }
};

// The raw values of a channel's runs of samples, written in order.
struct RawValues
{
    float *out;

    bool gap(qint64, qint64 count, float carried)
    {
        out = std::fill_n(out, count, carried);
        return true;
    }

    bool values(qint64, const LoggedValue *values, qsizetype count)
    {
        for (qsizetype index = 0; index < count; ++index)
            *out++ = values[index].raw;
        return true;
    }
};

} // namespace

LoggedSamples::LoggedSamples(qsizetype capacity, qint64 memoryBudgetBytes)
    : m_times(std::size_t(capacity), 0)
    , m_memoryBudgetBytes(memoryBudgetBytes)
{
}

LoggedSamples LoggedSamples::fromRecording(Recording &&recording, const TimeConstantOf &timeConstantOf,
                                           qint64 memoryBudgetBytes, const ChannelsFilled &channelsFilled)
{
    LoggedSamples samples(0, memoryBudgetBytes);
    samples.m_times = std::move(recording.timesMs);
    const std::size_t count = samples.m_times.size();
    samples.m_length = qsizetype(count);
    samples.m_samplesRecorded = qsizetype(count);
    samples.m_position = std::max<qsizetype>(samples.m_length - 1, 0);
    // The catalogue is asked on this thread; the channels are then filled side by
    // side, each from its own values into its own history.
    const std::size_t channelCount = recording.channels.size();
    samples.m_channels.resize(channelCount);
    for (std::size_t index = 0; index < channelCount; ++index) {
        const VardixId id = recording.channels[index].id;
        samples.m_channels[index].id = id;
        samples.m_channels[index].timeConstant = timeConstantOf(id);
        // A channel listed twice is found by its first entry.
        samples.m_indexes.insert(id, samples.m_indexes.value(id, int(index)));
    }
    const TimestampMs *times = samples.m_times.data();
    std::atomic<qsizetype> filled{0};
    std::atomic<bool> stopped{false};
    vardix::datalogger::runInParallel(qsizetype(channelCount), [&](qsizetype index) {
        if (stopped.load(std::memory_order_relaxed))
            return;
        LoggedChannel &channel = samples.m_channels[std::size_t(index)];
        const double timeConstant = *channel.timeConstant;
        LoggedValue *written = channel.history.fillEverySample(qsizetype(count));
        const float *values = recording.channels[std::size_t(index)].values.data();
        float carried = noValue;
        float low = std::numeric_limits<float>::infinity();
        float high = -std::numeric_limits<float>::infinity();
        for (std::size_t k = 0; k < count; ++k) {
            const float value = values[k];
            if (std::isfinite(value)) {
                carried = float(channel.filter.step(quint64(times[k]), value, timeConstant));
                low = value < low ? value : low;
                high = value > high ? value : high;
            }
            written[k] = {value, carried};
        }
        if (low <= high)
            channel.range = ValueRange{low, high};
        if (channelsFilled && !channelsFilled(++filled))
            stopped.store(true, std::memory_order_relaxed);
    });
    return samples;
}

qint64 LoggedSamples::bytesFor(qsizetype samples, qsizetype channels)
{
    return samples * qint64(sizeof(TimestampMs)) + channels * channelBytes(samples);
}

qsizetype LoggedSamples::channelsWithin(qint64 budgetBytes, qsizetype samples)
{
    return qsizetype(std::max<qint64>(budgetBytes - bytesFor(samples, 0), 0) / channelBytes(samples));
}

qint64 LoggedSamples::bytesHeld() const
{
    qint64 bytes = qint64(m_times.capacity() * sizeof(TimestampMs));
    for (const LoggedChannel &channel : m_channels)
        bytes += channel.history.bytesHeld() + channel.blockRanges.bytesHeld() + channelBookkeepingBytes;
    return bytes;
}

bool LoggedSamples::record(TimestampMs timeMs, const LiveValues &values, const TimeConstantOf &timeConstantOf)
{
    QVarLengthArray<int, 512> indexes;
    indexes.reserve(values.size());
    bool everyChannelRecorded = true;
    for (const auto &[id, value] : values) {
        const int index = indexOrAdd(id);
        everyChannelRecorded = everyChannelRecorded && index >= 0;
        indexes.append(index);
    }
    advance(timeMs);

    const qint64 sample = m_samplesRecorded - 1;
    const qint64 oldest = oldestSample();
    // With thousands of channels each one's record and newest values wait on
    // memory: those of the channels a little ahead in the batch are asked for
    // early, so that the waits overlap.
    constexpr qsizetype recordsAhead = 16;
    constexpr qsizetype valuesAhead = 8;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i + recordsAhead < values.size())
            prefetchChannel(indexes[i + recordsAhead]);
        if (i + valuesAhead < values.size())
            prefetchNewestValues(indexes[i + valuesAhead]);
        if (indexes[i] < 0)
            continue;
        LoggedChannel &channel = m_channels[std::size_t(indexes[i])];
        if (channel.history.holdsBefore(oldest))
            channel.history.forgetBefore(oldest);
        const float number = recordedNumber(values[i].second);
        float carried = channel.lastValue ? float(*channel.lastValue) : noValue;
        if (std::isfinite(number)) {
            if (!channel.timeConstant)
                channel.timeConstant = timeConstantOf(channel.id);
            const double filtered = channel.filter.step(quint64(timeMs), number, *channel.timeConstant);
            extendRange(channel, filtered);
            channel.lastValue = filtered;
            carried = float(filtered);
        }
        channel.history.record(sample, LoggedValue{number, carried}, capacity());
    }
    refreshNextRange();
    return everyChannelRecorded;
}

void LoggedSamples::prefetchChannel(int channel) const
{
    if (channel < 0)
        return;
    // What recording touches lies before the id.
    const LoggedChannel &record = m_channels[std::size_t(channel)];
    const auto *from = reinterpret_cast<const char *>(&record);
    for (const char *line = from; line < reinterpret_cast<const char *>(&record.id); line += 64)
        __builtin_prefetch(line, 1);
}

void LoggedSamples::prefetchNewestValues(int channel) const
{
    if (channel >= 0)
        m_channels[std::size_t(channel)].history.prefetchRecord();
}

void LoggedSamples::forgetTimeConstants()
{
    for (LoggedChannel &channel : m_channels)
        channel.timeConstant.reset();
}

int LoggedSamples::indexOrAdd(VardixId id)
{
    const auto found = m_indexes.constFind(id);
    if (found != m_indexes.constEnd())
        return *found;
    if (bytesFor(capacity(), qsizetype(m_channels.size()) + 1) > m_memoryBudgetBytes)
        return -1;
    const int index = int(m_channels.size());
    LoggedChannel &channel = m_channels.emplace_back();
    channel.id = id;
    m_indexes.insert(id, index);
    return index;
}

void LoggedSamples::advance(TimestampMs timeMs)
{
    if (m_length == 0) {
        m_length = 1;
    } else {
        ++m_position;
        if (m_length < capacity()) {
            ++m_length;
            m_oldest = 0;
        } else {
            if (m_position == capacity())
                m_position = 0;
            if (++m_oldest == capacity())
                m_oldest = 0;
        }
    }
    ++m_samplesRecorded;
    m_times[std::size_t(m_position)] = timeMs;
    forgetSomeLeftValues();
}

void LoggedSamples::forgetSomeLeftValues()
{
    // Channels that stopped sending let go of the values that left the ring:
    // every channel is looked at once in a block's worth of samples.
    if (m_channels.empty())
        return;
    const qint64 oldest = oldestSample();
    for (std::size_t looked = m_channels.size() / ChannelHistory::blockSamples + 1; looked > 0; --looked) {
        if (++m_forgetCursor >= m_channels.size())
            m_forgetCursor = 0;
        ChannelHistory &history = m_channels[m_forgetCursor].history;
        if (history.holdsBefore(oldest))
            history.forgetBefore(oldest);
    }
}

void LoggedSamples::refreshNextRange()
{
    if (++m_rangeCursor >= qsizetype(m_channels.size()))
        m_rangeCursor = 0;
    if (!m_channels.empty())
        refreshRange(m_channels[std::size_t(m_rangeCursor)]);
}

void LoggedSamples::refreshRange(LoggedChannel &channel) const
{
    // Only the slots written since the channel's last refresh are read again.
    const qint64 since = m_samplesRecorded - channel.summarizedAt;
    const bool all = channel.summarizedAt < 0 || since >= m_length;
    const qsizetype written = all ? 0 : qsizetype(since);
    const std::optional<BlockRanges::Range> range =
        channel.blockRanges.refresh(capacity(), slotStretches(m_length - written, written), all,
                                    [&](qsizetype firstSlot, qsizetype count) {
                                        return rangeOfSlots(channel, firstSlot, count);
                                    });
    channel.summarizedAt = m_samplesRecorded;
    if (!range)
        return;
    const auto [low, high] = *range;
    if (low != high)
        channel.range = ValueRange{low, high};
    else if (low > 0)
        channel.range = ValueRange{0.0, low};
    else if (low < 0)
        channel.range = ValueRange{low, 1.0};
    else
        channel.range = ValueRange{0.0, 1.0};
}

BlockRanges::Range LoggedSamples::rangeOfSlots(const LoggedChannel &channel, qsizetype firstSlot,
                                               qsizetype count) const
{
    // The slots hold consecutive positions but where the ring wraps from the
    // newest sample to the oldest; slots never written hold nothing.
    RangeOfValues values;
    qsizetype position = firstSlot - m_oldest;
    if (position < 0)
        position += capacity();
    const qsizetype untilWrap = std::min(count, capacity() - position);
    visitPositions(channel, position, std::min(position + untilWrap, m_length), values);
    visitPositions(channel, 0, std::min(count - untilWrap, m_length), values);
    return values.range;
}

void LoggedSamples::moveTimes(qint64 shiftMs, const std::vector<TimestampMs> &newestMs)
{
    if (shiftMs != 0) {
        for (qsizetype position = 0; position < m_length; ++position) {
            TimestampMs &timeMs = m_times[std::size_t(slotAt(position))];
            timeMs = vardix::saturatingAdd(timeMs, shiftMs);
        }
    }
    const auto moved = qsizetype(std::min<std::size_t>(newestMs.size(), std::size_t(m_length)));
    for (qsizetype k = 0; k < moved; ++k)
        m_times[std::size_t(slotAt(m_length - moved + k))] = newestMs[newestMs.size() - std::size_t(moved) + std::size_t(k)];
}

LoggedSamples LoggedSamples::handOver(qsizetype capacity)
{
    LoggedSamples handed(0, m_memoryBudgetBytes);
    std::swap(handed, *this);
    m_times = std::vector<TimestampMs>(std::size_t(capacity), 0);
    m_indexes = handed.m_indexes;
    m_channels.resize(handed.m_channels.size());
    for (std::size_t index = 0; index < m_channels.size(); ++index) {
        const LoggedChannel &kept = handed.m_channels[index];
        m_channels[index].id = kept.id;
        m_channels[index].lastValue = kept.lastValue;
        m_channels[index].timeConstant = kept.timeConstant;
        m_channels[index].history.restart(kept.lastValue ? float(*kept.lastValue) : noValue);
    }
    return handed;
}

void LoggedSamples::clear(qsizetype capacity)
{
    // A new vector: one that held a long loaded recording would keep its memory.
    m_times = std::vector<TimestampMs>(std::size_t(capacity), 0);
    keepChannelsWithinBudget();
    m_length = 0;
    m_position = 0;
    m_oldest = 0;
    m_rangeCursor = 0;
    m_forgetCursor = 0;
    m_samplesRecorded = 0;
    for (LoggedChannel &channel : m_channels) {
        channel.history.restart(channel.lastValue ? float(*channel.lastValue) : noValue);
        channel.range.reset();
        channel.filter = {};
        channel.summarizedAt = -1;
    }
}

void LoggedSamples::keepChannelsWithinBudget()
{
    const auto kept = std::size_t(channelsWithin(m_memoryBudgetBytes, capacity()));
    if (m_channels.size() <= kept)
        return;
    m_channels.erase(m_channels.begin() + qsizetype(kept), m_channels.end());
    m_channels.shrink_to_fit();
    m_indexes.removeIf([kept](const QHash<VardixId, int>::iterator &entry) { return std::size_t(*entry) >= kept; });
}

qsizetype LoggedSamples::firstPositionAtOrAfter(TimestampMs timeMs) const
{
    return vardix::datalogger::partitionPoint(m_length, [&](qsizetype position) { return timeAt(position) < timeMs; });
}

qsizetype LoggedSamples::firstPositionAfter(TimestampMs timeMs) const
{
    return vardix::datalogger::partitionPoint(m_length, [&](qsizetype position) { return timeAt(position) <= timeMs; });
}

SlotStretches LoggedSamples::slotStretches(qsizetype first, qsizetype count) const
{
    if (count <= 0)
        return {};
    const qsizetype firstSlot = slotAt(first);
    const qsizetype untilWrap = capacity() - firstSlot;
    if (count <= untilWrap)
        return {SlotStretch{firstSlot, count}, SlotStretch{}};
    return {SlotStretch{firstSlot, untilWrap}, SlotStretch{0, count - untilWrap}};
}

void LoggedSamples::seriesInWindow(int channel, TimestampMs startMs, TimestampMs endMs, TimestampMs marginMs,
                                   const std::optional<ConversionValues> &conversion, std::vector<float> &out,
                                   bool withTime) const
{
    const LoggedChannel &logged = m_channels[std::size_t(channel)];
    const qsizetype first = firstPositionAtOrAfter(vardix::saturatingSub(startMs, marginMs));
    const qsizetype end = std::max(first, firstPositionAfter(vardix::saturatingAdd(endMs, marginMs)));
    SeriesWriter series(out, m_times, SampleSlots{oldestSample(), m_oldest, capacity()}, endMs, conversion, withTime);
    series.reserve(end - first);
    visitPositions(logged, first, end, series);
    series.finish(false);
    if (withTime && out.size() <= 2)
        drawValueInForce(logged, startMs, endMs, conversion, out);
}

void LoggedSamples::drawValueInForce(const LoggedChannel &channel, TimestampMs startMs, TimestampMs endMs,
                                     const std::optional<ConversionValues> &conversion, std::vector<float> &out) const
{
    // The value in force at the window's end is that of the newest sample up to
    // it; before that sample it was not, and without one nothing was.
    const qint64 oldest = oldestSample();
    const std::optional<NumberedValue> inForce =
        channel.history.lastValueBefore(oldest + firstPositionAfter(endMs), oldest);
    if (!inForce)
        return;
    const TimestampMs fromMs = std::max(timeAt(qsizetype(inForce->sample - oldest)), startMs);
    const float level = shown(inForce->value, conversion);
    out.assign({relativeMs(fromMs, endMs), level, 0.0f, level});
}

void LoggedSamples::latestSeries(int channel, TimestampMs endMs, TimestampMs spanMs,
                                 const std::optional<ConversionValues> &conversion, std::vector<float> &out,
                                 bool withTime) const
{
    const LoggedChannel &logged = m_channels[std::size_t(channel)];
    const qsizetype oldest = firstPositionAtOrAfter(vardix::saturatingSub(endMs, spanMs));
    SeriesWriter series(out, m_times, SampleSlots{oldestSample(), m_oldest, capacity()}, endMs, conversion, withTime);
    series.reserve(m_length - oldest);
    visitPositions(logged, oldest, m_length, series);
    series.finish(true);
}

std::optional<float> LoggedSamples::nearestFiltered(const LoggedChannel &channel, qsizetype split,
                                                    TimestampMs timeMs) const
{
    // Samples before `split` are older than timeMs, the others not: the nearest is
    // the closest sample with a value on either side.
    const qint64 oldest = oldestSample();
    const qint64 end = oldest + m_length;
    auto [before, after] = channel.history.neighbours(oldest + split, oldest, end);
    if (before) {
        const auto position = qsizetype(before->sample - oldest);
        const TimestampMs beforeMs = timeAt(position);
        // Of samples at the same time the oldest counts.
        if (position > 0 && timeAt(position - 1) == beforeMs)
            before = channel.history.firstValueFrom(oldest + firstPositionAtOrAfter(beforeMs), end);
        if (!after
            || quint64(timeMs) - quint64(beforeMs)
                   <= quint64(timeAt(qsizetype(after->sample - oldest))) - quint64(timeMs))
            return before->value;
    }
    if (after)
        return after->value;
    return std::nullopt;
}

std::optional<float> LoggedSamples::nearestValue(int channel, TimestampMs timeMs) const
{
    return nearestFiltered(m_channels[std::size_t(channel)], firstPositionAtOrAfter(timeMs), timeMs);
}

LiveValues LoggedSamples::nearestValues(TimestampMs timeMs) const
{
    LiveValues values;
    if (m_length == 0)
        return values;
    values.reserve(qsizetype(m_channels.size()));
    const qsizetype split = firstPositionAtOrAfter(timeMs);
    const qint64 splitSample = oldestSample() + split;
    // Each channel's lookup waits on memory for its block and then for its value:
    // those of the channels ahead are asked for early, so that the waits overlap.
    constexpr std::size_t blocksAhead = 16;
    constexpr std::size_t valuesAhead = 8;
    for (std::size_t index = 0; index < m_channels.size(); ++index) {
        if (index + blocksAhead < m_channels.size())
            m_channels[index + blocksAhead].history.prefetchBlockOf(splitSample);
        if (index + valuesAhead < m_channels.size())
            m_channels[index + valuesAhead].history.prefetchValueOf(splitSample);
        const LoggedChannel &channel = m_channels[index];
        if (const std::optional<float> value = nearestFiltered(channel, split, timeMs))
            values.append({channel.id, QVariant::fromValue(*value)});
    }
    return values;
}

void LoggedSamples::rawValues(int channel, qint64 firstSample, qsizetype count, float *out) const
{
    m_channels[std::size_t(channel)].history.visit(firstSample, firstSample + count, RawValues{out});
}
