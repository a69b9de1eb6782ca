#pragma once

#include "service/datalogger/growingring.h"

#include <QtCore/QtGlobal>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

// A value a channel had in a sample of the data logger's ring.
struct LoggedValue
{
    // As received, infinities and NaN included.
    float raw;
    // The last finite filtered value up to this sample: the filtered value itself
    // when `raw` is finite, else the one carried on (NaN before the first).
    float carried;

    float filtered() const { return std::isfinite(raw) ? carried : std::numeric_limits<float>::quiet_NaN(); }
};

// A sample of a channel: its number and its filtered value.
struct NumberedValue
{
    qint64 sample;
    float value;
};

// One channel's values by sample number (numbers rise by one per sample from
// the last clear on), kept only for the samples whose batch had the channel: a
// sample without one holds the value carried from the one before (raw and
// filtered alike), or no value before the channel's first. So recording costs
// nothing for a channel that is not in the batch, and a channel takes memory in
// proportion to the values it sent.
//
// The samples are grouped in blocks of 256 by number; a block the channel sent
// values in has a bit per sample telling which, so that finding a sample costs a
// look at its block, not a search through the values.
class ChannelHistory
{
public:
    static constexpr qsizetype blockSamples = 256;

    // Keeps the channel's value in `sample`, which is not before the last one;
    // the same sample again replaces it. `sampleBound` is how many samples the
    // ring holds.
    void record(qint64 sample, LoggedValue value, qsizetype sampleBound);
    // Whether values of blocks wholly before `firstKept` are still held.
    bool holdsBefore(qint64 firstKept) const { return !m_blocks.isEmpty() && m_frontBlock < blockOf(firstKept); }
    // Lets go of the values of blocks wholly before `firstKept`: what they carry on stays.
    void forgetBefore(qint64 firstKept);
    // No values, and `carried` carried into every sample; the memory is given back.
    void restart(float carried);
    // A value in every sample from 0 to `count` − 1, all to be written in order.
    LoggedValue *fillEverySample(qsizetype count);

    // Visits the samples `first` to `end` − 1 in order, in two kinds of runs:
    // visitor.gap(first, count, carried) for samples without a value of their
    // own, which hold the value carried (raw and filtered alike), and
    // visitor.values(first, values, count) for consecutive samples that each have
    // one. Either returns false to stop.
    template <typename Visitor>
    void visit(qint64 first, qint64 end, Visitor &&visitor) const;
    // The first sample from `sample` on (before `end`) that has a value.
    std::optional<NumberedValue> firstValueFrom(qint64 sample, qint64 end) const;
    // The last sample before `sample` (from `oldest` on) that has a value.
    std::optional<NumberedValue> lastValueBefore(qint64 sample, qint64 oldest) const;
    // Both of the above at once, the block of `sample` looked up once.
    struct Neighbours
    {
        std::optional<NumberedValue> before;
        std::optional<NumberedValue> after;
    };
    Neighbours neighbours(qint64 sample, qint64 oldest, qint64 end) const;
    // Asks the memory for what neighbours(sample, …) will read, so that the
    // lookups of many channels overlap: first the block, then once it came the value.
    void prefetchBlockOf(qint64 sample) const;
    void prefetchValueOf(qint64 sample) const;
    // Asks the memory for what record(…) will write next, so that the channels of
    // a batch are written without waiting on memory one after another.
    void prefetchRecord() const;

    qint64 bytesHeld() const { return m_blocks.bytesHeld() + m_values.bytesHeld(); }
    // The most a channel holds in a ring of `samples` samples.
    static qint64 bytesAtMost(qsizetype samples);

private:
    struct Block
    {
        quint32 number;     // sample number / blockSamples
        quint32 firstValue; // the number of the block's first value, counted from the last restart
        std::array<quint64, blockSamples / 64> present;
    };
    // Where a sample lies: how many held values come before it, whether it has
    // one itself, and the first block not before it.
    struct Place
    {
        qsizetype valuesBefore;
        bool present;
        qsizetype block;
    };

    static quint32 blockOf(qint64 sample) { return quint32(sample / blockSamples); }
    static qint64 blockStart(const Block &block) { return qint64(block.number) * blockSamples; }
    qsizetype valueIndexOf(const Block &block) const { return qsizetype(quint32(block.firstValue - m_frontValue)); }
    float carriedBefore(qsizetype valueIndex) const
    {
        return valueIndex > 0 ? m_values[valueIndex - 1].carried : m_carriedBeforeFront;
    }
    Place locate(qint64 sample) const;
    // The index of the block numbered `number`, or of the first after it.
    qsizetype blockIndexOf(quint32 number) const;

    GrowingRing<Block> m_blocks;
    GrowingRing<LoggedValue> m_values;
    // Recording writes the newest block's bits from here, never reading the
    // block: with thousands of channels it would wait on memory for each.
    qint64 m_lastSample = -1;
    quint64 m_newestBits = 0; // the newest block's word of the last sample
    quint32 m_frontBlock = 0;
    quint32 m_frontValue = 0; // the number of m_values' front, counted like Block::firstValue
    // What the samples before the first value held carry: values let go of
    // still carry on.
    float m_carriedBeforeFront = std::numeric_limits<float>::quiet_NaN();
};

template <typename Visitor>
void ChannelHistory::visit(qint64 first, qint64 end, Visitor &&visitor) const
{
    if (first >= end)
        return;
    const Place place = locate(first);
    qsizetype valueIndex = place.valuesBefore;
    qint64 next = first; // the first sample not yet visited
    // The values of `count` consecutive samples from `sample` on, taken in
    // pieces that lie together in memory.
    const auto visitValues = [&](qint64 sample, qsizetype count) {
        if (sample > next && !visitor.gap(next, sample - next, carriedBefore(valueIndex)))
            return false;
        while (count > 0) {
            const auto [values, together] = m_values.contiguousFrom(valueIndex);
            const qsizetype taken = std::min(count, together);
            if (!visitor.values(sample, values, taken))
                return false;
            sample += taken;
            valueIndex += taken;
            count -= taken;
        }
        next = sample;
        return true;
    };
    // Samples with values of their own are gathered into runs across words and
    // blocks, so that a channel in every sample is visited in a few long runs,
    // not one per 64 samples. A run stops growing at longestRun samples, so a
    // visitor that stops at its first values waits for no long scan of bits.
    constexpr qsizetype longestRun = 16 * blockSamples;
    qint64 runStart = first;
    qsizetype runLength = 0;
    for (qsizetype blockIndex = place.block; blockIndex < m_blocks.size(); ++blockIndex) {
        const Block &block = m_blocks[blockIndex];
        const qint64 start = blockStart(block);
        if (start >= end)
            break;
        for (std::size_t word = 0; word < block.present.size(); ++word) {
            const qint64 wordStart = start + qint64(word) * 64;
            if (wordStart + 64 <= first)
                continue;
            quint64 bits = block.present[word];
            if (wordStart < first)
                bits &= ~quint64(0) << (first - wordStart);
            while (bits != 0) {
                const int offset = std::countr_zero(bits);
                const int ones = std::countr_one(bits >> offset);
                const qint64 sample = wordStart + offset;
                if (sample >= end)
                    break;
                const qsizetype length = qsizetype(std::min<qint64>(ones, end - sample));
                if (runLength > 0 && (runStart + runLength != sample || runLength >= longestRun)) {
                    if (!visitValues(runStart, runLength))
                        return;
                    runLength = 0;
                }
                if (runLength == 0)
                    runStart = sample;
                runLength += length;
                bits = offset + ones < 64 ? bits & (~quint64(0) << (offset + ones)) : 0;
            }
        }
    }
    if (runLength > 0 && !visitValues(runStart, runLength))
        return;
    if (next < end)
        visitor.gap(next, end - next, carriedBefore(valueIndex));
}
