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

    // Calls run(first, count, filtered, raw) for the samples `first` to `end` − 1
    // in order, each sample with a value of its own alone and the samples between
    // them as one run of the value carried; run returns false to stop.
    template <typename Run>
    void visit(qint64 first, qint64 end, Run &&run) const;
    // The first sample from `sample` on (before `end`) that has a value.
    std::optional<NumberedValue> firstValueFrom(qint64 sample, qint64 end) const;
    // The last sample before `sample` (from `oldest` on) that has a value.
    std::optional<NumberedValue> lastValueBefore(qint64 sample, qint64 oldest) const;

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

    GrowingRing<Block> m_blocks;
    GrowingRing<LoggedValue> m_values;
    quint32 m_frontBlock = 0;
    quint32 m_frontValue = 0; // the number of m_values' front, counted like Block::firstValue
    // What the samples before the first value held carry: values let go of
    // still carry on.
    float m_carriedBeforeFront = std::numeric_limits<float>::quiet_NaN();
};

template <typename Run>
void ChannelHistory::visit(qint64 first, qint64 end, Run &&run) const
{
    if (first >= end)
        return;
    const Place place = locate(first);
    qsizetype valueIndex = place.valuesBefore;
    float carried = carriedBefore(valueIndex);
    qint64 next = first; // the first sample not yet visited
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
            for (; bits != 0; bits &= bits - 1) {
                const qint64 sample = wordStart + std::countr_zero(bits);
                if (sample >= end)
                    break;
                if (sample > next && !run(next, sample - next, carried, carried))
                    return;
                const LoggedValue &value = m_values[valueIndex++];
                if (!run(sample, qint64(1), value.filtered(), value.raw))
                    return;
                carried = value.carried;
                next = sample + 1;
            }
        }
    }
    if (next < end)
        run(next, end - next, carried, carried);
}
