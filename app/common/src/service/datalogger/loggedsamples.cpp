#include "service/datalogger/loggedsamples.h"

#include "service/channels/numericcasts.h"
#include "service/datalogger/recording.h"

#include <QtCore/QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float noValue = std::numeric_limits<float>::quiet_NaN();

// What a channel takes besides its row and its block ranges: its place in the
// channel list (which may hold twice as many places as channels after growing),
// its carried value and its entry in the index.
constexpr qint64 channelBookkeepingBytes = qint64(2 * (sizeof(LoggedChannel) + sizeof(float)) + 32);

qint64 channelBytes(qsizetype samples)
{
    return SampleRow::bytesAtMost(samples) + BlockRanges::bytesAtMost(samples) + channelBookkeepingBytes;
}

// Live values are doubles almost always; anything else converts as QVariant
// converts it (a text that is no number gives 0).
float recordedNumber(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::Double)
        return vardix::narrowToFloat(*static_cast<const double *>(value.constData()));
    return value.toFloat();
}

float shown(double value, const std::optional<ConversionValues> &conversion)
{
    return vardix::narrowToFloat(conversion ? UnitConversion::applyConversion(*conversion, value) : value);
}

float relativeMs(TimestampMs timeMs, TimestampMs endMs)
{
    return float(vardix::saturatingSub(timeMs, endMs));
}

// The first of the positions 0 to `count` for which `before` is false; the
// positions for which it holds all come first.
template <typename Before>
qsizetype partitionPoint(qsizetype count, Before before)
{
    qsizetype first = 0;
    while (count > 0) {
        const qsizetype half = count / 2;
        if (before(first + half)) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first;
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

// Appends one sample to a series being built.
class SeriesWriter
{
public:
    SeriesWriter(std::vector<float> &out, TimestampMs endMs, const std::optional<ConversionValues> &conversion,
                 bool withTime)
        : m_out(out)
        , m_endMs(endMs)
        , m_conversion(conversion)
        , m_withTime(withTime)
    {
    }

    void reserve(qsizetype samples) { m_out.reserve(std::size_t(samples) * (m_withTime ? 2 : 1)); }

    void append(TimestampMs timeMs, float value)
    {
        if (m_withTime)
            m_out.push_back(relativeMs(timeMs, m_endMs));
        m_out.push_back(m_conversion ? shown(value, m_conversion) : value);
    }

private:
    std::vector<float> &m_out;
    TimestampMs m_endMs;
    const std::optional<ConversionValues> &m_conversion;
    bool m_withTime;
};

} // namespace

LoggedSamples::LoggedSamples(qsizetype capacity, qint64 memoryBudgetBytes)
    : m_times(std::size_t(capacity), 0)
    , m_memoryBudgetBytes(memoryBudgetBytes)
{
}

LoggedSamples LoggedSamples::fromRecording(Recording &&recording, const TimeConstantOf &timeConstantOf,
                                           qint64 memoryBudgetBytes)
{
    LoggedSamples samples(0, memoryBudgetBytes);
    samples.m_times = std::move(recording.timesMs);
    const std::size_t count = samples.m_times.size();
    samples.m_length = qsizetype(count);
    samples.m_position = std::max<qsizetype>(samples.m_length - 1, 0);
    samples.m_channels.reserve(recording.channels.size());
    for (RecordedChannel &recorded : recording.channels) {
        LoggedChannel channel;
        channel.id = recorded.id;
        channel.row = SampleRow(qsizetype(count));
        const double timeConstant = timeConstantOf(channel.id);
        LoggedSample *written = channel.row.writableWhole().data();
        const float *values = recorded.values.data();
        const TimestampMs *times = samples.m_times.data();
        float low = std::numeric_limits<float>::infinity();
        float high = -std::numeric_limits<float>::infinity();
        for (std::size_t k = 0; k < count; ++k) {
            const float value = values[k];
            written[k] = {noValue, value};
            if (!std::isfinite(value))
                continue;
            written[k].filtered = float(channel.filter.step(quint64(times[k]), value, timeConstant));
            low = value < low ? value : low;
            high = value > high ? value : high;
        }
        if (low <= high)
            channel.range = ValueRange{low, high};
        recorded.values = {};
        // A channel listed twice is found by its first entry.
        samples.m_indexes.insert(channel.id, samples.m_indexes.value(channel.id, int(samples.m_channels.size())));
        samples.m_channels.push_back(std::move(channel));
        samples.m_carried.push_back(noValue);
    }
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
        bytes += channel.row.bytesHeld() + channel.blockRanges.bytesHeld() + channelBookkeepingBytes;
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

    for (qsizetype i = 0; i < values.size(); ++i) {
        if (indexes[i] < 0)
            continue;
        const auto index = std::size_t(indexes[i]);
        LoggedChannel &channel = m_channels[index];
        const float number = recordedNumber(values[i].second);
        LoggedSample &sample = channel.row.writable(m_position);
        sample = {noValue, number};
        if (!std::isfinite(number))
            continue;
        const double filtered = channel.filter.step(quint64(timeMs), number, timeConstantOf(channel.id));
        extendRange(channel, filtered);
        sample.filtered = float(filtered);
        channel.lastValue = filtered;
        m_carried[index] = sample.filtered;
    }
    refreshNextRange();
    return everyChannelRecorded;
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
    m_carried.push_back(noValue);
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
    for (std::size_t index = 0; index < m_channels.size(); ++index) {
        SampleRow &row = m_channels[index].row;
        // Slots before a channel's first sample hold no value, not a made-up zero.
        if (row.size() != capacity())
            row = SampleRow(capacity());
        row.writable(m_position) = {m_carried[index], m_carried[index]};
    }
    allocateNextChunks();
}

void LoggedSamples::allocateNextChunks()
{
    // Every sample writes every channel, so all channels would need their next
    // chunk at the same sample: they get it ahead instead, a few each sample
    // during the first half of the current chunk's samples, and channels that
    // came late spread over the samples left.
    const qsizetype intoChunk = m_position % SampleRow::chunkSlots;
    if (intoChunk == 0)
        m_channelsAllocatedAhead = 0;
    const qsizetype chunkEnd = std::min(m_position - intoChunk + SampleRow::chunkSlots, capacity());
    const qsizetype nextChunkSlot = chunkEnd == capacity() ? 0 : chunkEnd;
    const auto samplesLeft = std::size_t(chunkEnd - m_position);
    const std::size_t waiting = m_channels.size() - std::min(m_channelsAllocatedAhead, m_channels.size());
    const std::size_t perSample = std::max<std::size_t>(m_channels.size() / (SampleRow::chunkSlots / 2) + 1,
                                                        (waiting + samplesLeft - 1) / samplesLeft);
    const std::size_t end = std::min(m_channels.size(), m_channelsAllocatedAhead + perSample);
    for (; m_channelsAllocatedAhead < end; ++m_channelsAllocatedAhead)
        m_channels[m_channelsAllocatedAhead].row.allocateChunkOf(nextChunkSlot);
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
    // Samples never written are NaN, so the whole row may count whether or not
    // the ring is full: only the slots written since the channel's last refresh
    // are read again.
    const qint64 since = m_samplesRecorded - channel.summarizedAt;
    const bool all = channel.summarizedAt < 0 || since >= m_length;
    const qsizetype written = all ? 0 : qsizetype(since);
    const std::optional<std::pair<float, float>> range =
        channel.blockRanges.refresh(channel.row, slotStretches(m_length - written, written), all);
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

void LoggedSamples::clear(qsizetype capacity)
{
    // A new vector: one that held a long loaded recording would keep its memory.
    m_times = std::vector<TimestampMs>(std::size_t(capacity), 0);
    keepChannelsWithinBudget();
    m_length = 0;
    m_position = 0;
    m_oldest = 0;
    m_rangeCursor = 0;
    m_samplesRecorded = 0;
    for (LoggedChannel &channel : m_channels) {
        channel.row = {};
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
    m_carried.resize(kept);
    m_carried.shrink_to_fit();
    m_indexes.removeIf([kept](const QHash<VardixId, int>::iterator &entry) { return std::size_t(*entry) >= kept; });
}

qsizetype LoggedSamples::firstPositionAtOrAfter(TimestampMs timeMs) const
{
    return partitionPoint(m_length, [&](qsizetype position) { return timeAt(position) < timeMs; });
}

qsizetype LoggedSamples::firstPositionAfter(TimestampMs timeMs) const
{
    return partitionPoint(m_length, [&](qsizetype position) { return timeAt(position) <= timeMs; });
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
    out.clear();
    const LoggedChannel &logged = m_channels[std::size_t(channel)];
    const qsizetype first = firstPositionAtOrAfter(vardix::saturatingSub(startMs, marginMs));
    const qsizetype end = firstPositionAfter(vardix::saturatingAdd(endMs, marginMs));
    SeriesWriter series(out, endMs, conversion, withTime);
    if (first < end) {
        series.reserve(end - first);
        for (const SlotStretch &stretch : slotStretches(first, end - first)) {
            for (qsizetype slot = stretch.first; slot < stretch.first + stretch.count; ++slot) {
                const float value = logged.row[slot].filtered;
                if (!std::isnan(value))
                    series.append(m_times[std::size_t(slot)], value);
            }
        }
    }
    if (withTime && out.size() <= 2) {
        const float level = logged.lastValue ? shown(*logged.lastValue, conversion) : 0.0f;
        out.assign({relativeMs(startMs, endMs), level, 0.0f, level});
    }
}

void LoggedSamples::latestSeries(int channel, TimestampMs endMs, TimestampMs spanMs,
                                 const std::optional<ConversionValues> &conversion, std::vector<float> &out,
                                 bool withTime) const
{
    out.clear();
    const LoggedChannel &logged = m_channels[std::size_t(channel)];
    const qsizetype oldest = firstPositionAtOrAfter(vardix::saturatingSub(endMs, spanMs));
    SeriesWriter series(out, endMs, conversion, withTime);
    series.reserve(m_length - oldest);
    const SlotStretches stretches = slotStretches(oldest, m_length - oldest);
    for (auto stretch = stretches.rbegin(); stretch != stretches.rend(); ++stretch) {
        for (qsizetype slot = stretch->first + stretch->count - 1; slot >= stretch->first; --slot) {
            const float value = logged.row[slot].filtered;
            if (!std::isnan(value))
                series.append(m_times[std::size_t(slot)], value);
        }
    }
}

std::optional<qsizetype> LoggedSamples::nearestPosition(const LoggedChannel &channel, qsizetype split,
                                                        TimestampMs timeMs) const
{
    // Samples before `split` are older than timeMs, the others not: the nearest is
    // the closest sample with a value on either side.
    const auto hasValue = [&](qsizetype position) {
        return !std::isnan(channel.row[slotAt(position)].filtered);
    };
    qsizetype before = split - 1;
    while (before >= 0 && !hasValue(before))
        --before;
    qsizetype after = split;
    while (after < m_length && !hasValue(after))
        ++after;
    if (before >= 0) {
        // Of samples at the same time the oldest counts.
        const TimestampMs beforeMs = timeAt(before);
        for (qsizetype position = before - 1; position >= 0 && timeAt(position) == beforeMs; --position) {
            if (hasValue(position))
                before = position;
        }
        if (after == m_length
            || quint64(timeMs) - quint64(beforeMs) <= quint64(timeAt(after)) - quint64(timeMs))
            return before;
    }
    if (after < m_length)
        return after;
    return std::nullopt;
}

std::optional<float> LoggedSamples::nearestValue(int channel, TimestampMs timeMs) const
{
    const LoggedChannel &logged = m_channels[std::size_t(channel)];
    const std::optional<qsizetype> position = nearestPosition(logged, firstPositionAtOrAfter(timeMs), timeMs);
    if (!position)
        return std::nullopt;
    return logged.row[slotAt(*position)].filtered;
}

LiveValues LoggedSamples::nearestValues(TimestampMs timeMs) const
{
    LiveValues values;
    if (m_length == 0)
        return values;
    const qsizetype split = firstPositionAtOrAfter(timeMs);
    for (const LoggedChannel &channel : m_channels) {
        if (const std::optional<qsizetype> position = nearestPosition(channel, split, timeMs))
            values.append({channel.id, QVariant::fromValue(channel.row[slotAt(*position)].filtered)});
    }
    return values;
}
