#pragma once

#include "service/channels/channelfilter.h"
#include "service/channels/livevalues.h"
#include "service/channels/unitconversion.h"
#include "service/datalogger/blockranges.h"
#include "service/datalogger/channelhistory.h"
#include "service/datalogger/slotstretch.h"

#include <QtCore/QHash>

#include <array>
#include <functional>
#include <optional>
#include <vector>

struct Recording;

// The values a channel took, for autoscaling.
struct ValueRange
{
    double min = 0.0;
    double max = 0.0;
};

// One channel in the ring. What recording a value touches comes first, so
// that it lies in as few cache lines as can be.
struct LoggedChannel
{
    // The values the channel sent, by sample number.
    ChannelHistory history;
    // The last finite filtered value, carried into samples that lack the channel.
    std::optional<double> lastValue;
    std::optional<ValueRange> range;
    ChannelFilterState filter;
    // The catalogue's filter time constant, asked once until the catalogue changes.
    std::optional<double> timeConstant;
    VardixId id;
    // The exact minimum and maximum of the filtered values by blocks of slots,
    // as of the ring's `summarizedAt`-th sample (-1: never).
    BlockRanges blockRanges;
    qint64 summarizedAt = -1;
};

// The samples the data logger keeps: a ring of sample times shared by every
// channel, and per channel the filtered and raw values it sent (see
// ChannelHistory). Samples are addressed by position, 0 being the oldest; the
// channels number them from the last clear on. Times never decrease
// from one position to the next, so every time search is a binary search.
// Channels are taken while the ring, full of them all, would stay within a
// memory budget; values of channels beyond it are not recorded.
// Not thread-safe: the data logger guards it.
class LoggedSamples
{
public:
    static constexpr qsizetype recordingCapacity = 60000;
    static constexpr qint64 defaultMemoryBudgetBytes = qint64(2) << 30;
    using TimeConstantOf = std::function<double(VardixId)>;

    explicit LoggedSamples(qsizetype capacity = recordingCapacity,
                           qint64 memoryBudgetBytes = defaultMemoryBudgetBytes);

    // Told, from the threads that fill the channels, how many are filled; the
    // filling stops, leaving the ring unfinished, once it returns false.
    using ChannelsFilled = std::function<bool(qsizetype channelsFilled)>;

    // A ring holding exactly the recording's samples, filtered afresh with the
    // time constants given; no channel has a last value. The readers of
    // recordings see that it fits the budget (see bytesFor).
    static LoggedSamples fromRecording(Recording &&recording, const TimeConstantOf &timeConstantOf,
                                       qint64 memoryBudgetBytes = defaultMemoryBudgetBytes,
                                       const ChannelsFilled &channelsFilled = {});

    // The most memory a ring of `samples` slots takes with `channels` channels,
    // every channel in every sample.
    static qint64 bytesFor(qsizetype samples, qsizetype channels);
    // How many channels a ring of `samples` slots may have within `budgetBytes`.
    static qsizetype channelsWithin(qint64 budgetBytes, qsizetype samples);
    // The memory held now, counted as bytesFor counts it: never more than the budget.
    qint64 bytesHeld() const;

    qsizetype capacity() const { return qsizetype(m_times.size()); }
    qsizetype length() const { return m_length; }
    bool isEmpty() const { return m_length == 0; }
    // Only for a ring that is not empty.
    TimestampMs oldestTimeMs() const { return m_times[std::size_t(m_oldest)]; }
    TimestampMs newestTimeMs() const { return m_times[std::size_t(m_position)]; }

    // The channels in order of first appearance; never shrinks but by a load.
    const std::vector<LoggedChannel> &channels() const { return m_channels; }
    // -1 for a channel never seen.
    int channelIndex(VardixId id) const { return m_indexes.value(id, -1); }

    // Appends one sample at `timeMs` (not before the newest one). Channels the
    // batch lacks repeat their last value; non-finite values count as no value.
    // False when the batch has values of channels beyond the budget, which are
    // left out.
    bool record(TimestampMs timeMs, const LiveValues &values, const TimeConstantOf &timeConstantOf);

    // Moves every sample's time by `shiftMs`, then the newest samples' to `newestMs`,
    // oldest first; the times must stay in order.
    void moveTimes(qint64 shiftMs, const std::vector<TimestampMs> &newestMs);

    // The catalogue changed: the channels' time constants are asked again.
    void forgetTimeConstants();

    // Hands over the samples with everything else, and keeps the channels and
    // their last values and time constants, with no samples, in `capacity` slots:
    // what clear() keeps.
    LoggedSamples handOver(qsizetype capacity);

    // Empties the ring, now with `capacity` slots. Channels and their last values
    // stay, as many as the budget allows at that capacity, the first seen first;
    // their values are released.
    void clear(qsizetype capacity);

    // The channel's samples with times from startMs − marginMs to endMs + marginMs,
    // oldest first, NaN left out: (time relative to endMs, value) pairs, or values
    // only. A time series with at most one sample becomes a flat line at the value
    // in force at endMs, from the time of the sample that held it (at the earliest
    // startMs) to endMs; without such a sample (none since a clear) it stays as read.
    void seriesInWindow(int channel, TimestampMs startMs, TimestampMs endMs, TimestampMs marginMs,
                        const std::optional<ConversionValues> &conversion, std::vector<float> &out,
                        bool withTime) const;
    // The channel's samples from the newest back to endMs − spanMs, newest first.
    void latestSeries(int channel, TimestampMs endMs, TimestampMs spanMs,
                      const std::optional<ConversionValues> &conversion, std::vector<float> &out,
                      bool withTime) const;
    // The channel's filtered sample nearest `timeMs`; of two equally near the older.
    std::optional<float> nearestValue(int channel, TimestampMs timeMs) const;
    // Every channel's nearest sample, in channel order; channels without one are left out.
    LiveValues nearestValues(TimestampMs timeMs) const;
    // The channel's raw values of `count` samples from the one numbered
    // `firstSample` on (see oldestSample), a sample that lacks the channel holding
    // the value carried. Only for samples whose values are held.
    void rawValues(int channel, qint64 firstSample, qsizetype count, float *out) const;
    // Whether the values of the samples numbered from `sample` on are held:
    // samples leave the ring one at a time, their values a block of samples at a time.
    bool holdsValuesFrom(qint64 sample) const
    {
        return sample / ChannelHistory::blockSamples >= oldestSample() / ChannelHistory::blockSamples;
    }

    // Positions of the first sample at or after `timeMs` and of the first after it.
    qsizetype firstPositionAtOrAfter(TimestampMs timeMs) const;
    qsizetype firstPositionAfter(TimestampMs timeMs) const;
    // The slots of `count` samples from position `first` on, in time order.
    SlotStretches slotStretches(qsizetype first, qsizetype count) const;
    // Sample times by slot.
    const std::vector<TimestampMs> &slotTimes() const { return m_times; }
    // The number of the sample at position 0, counted from the last clear on:
    // a sample keeps its number while it stays in the ring.
    qint64 oldestSample() const { return m_samplesRecorded - m_length; }

private:
    qsizetype slotAt(qsizetype position) const
    {
        const qsizetype slot = m_oldest + position;
        return slot >= capacity() ? slot - capacity() : slot;
    }
    TimestampMs timeAt(qsizetype position) const { return m_times[std::size_t(slotAt(position))]; }
    std::optional<float> nearestFiltered(const LoggedChannel &channel, qsizetype split, TimestampMs timeMs) const;
    // Visits the channel's samples from position `first` to `end` − 1 (see ChannelHistory::visit).
    template <typename Visitor>
    void visitPositions(const LoggedChannel &channel, qsizetype first, qsizetype end, Visitor &&visitor) const
    {
        channel.history.visit(oldestSample() + first, oldestSample() + end, visitor);
    }
    // The flat line of a time series too short to draw (see seriesInWindow).
    void drawValueInForce(const LoggedChannel &channel, TimestampMs startMs, TimestampMs endMs,
                          const std::optional<ConversionValues> &conversion, std::vector<float> &out) const;
    BlockRanges::Range rangeOfSlots(const LoggedChannel &channel, qsizetype firstSlot, qsizetype count) const;

    // -1 for a new channel beyond the budget.
    int indexOrAdd(VardixId id);
    void keepChannelsWithinBudget();
    void advance(TimestampMs timeMs);
    void forgetSomeLeftValues();
    // Ask the memory for a channel's record, then for what recording its value writes.
    void prefetchChannel(int channel) const;
    void prefetchNewestValues(int channel) const;
    void refreshNextRange();
    void refreshRange(LoggedChannel &channel) const;

    std::vector<TimestampMs> m_times;
    std::vector<LoggedChannel> m_channels;
    QHash<VardixId, int> m_indexes;
    qint64 m_memoryBudgetBytes;
    qsizetype m_length = 0;
    qsizetype m_position = 0; // slot of the newest sample
    qsizetype m_oldest = 0;   // slot of the oldest sample
    qsizetype m_rangeCursor = 0;
    std::size_t m_forgetCursor = 0;
    qint64 m_samplesRecorded = 0; // since the last clear
};
