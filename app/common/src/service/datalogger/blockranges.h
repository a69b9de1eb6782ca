#pragma once

#include "service/datalogger/slotstretch.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// The exact minimum and maximum of a ring's values, NaN passed over, kept per
// block of slots: a refresh reads again only the blocks written since the last
// one, and the blocks' own ranges.
class BlockRanges
{
public:
    static constexpr qsizetype blockSize = 256;
    // (low, high) of some values; (largest, −largest) when there is none.
    using Range = std::pair<float, float>;
    static constexpr Range noRange{std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};

    // Slots written since the last refresh lie in `written`; `all` (or a ring of
    // another size) reads every block. summarize(firstSlot, count) gives the
    // range of the values in those slots, which lie in one block. Nothing when
    // the ring holds no number.
    template <typename Summarize>
    std::optional<Range> refresh(qsizetype slotCount, const SlotStretches &written, bool all, Summarize &&summarize)
    {
        const auto summarizeBlock = [&](qsizetype block) {
            store(block, summarize(block * blockSize, std::min(blockSize, slotCount - block * blockSize)));
        };
        if (resize(slotCount) || all) {
            for (qsizetype block = 0; block < qsizetype(m_lows.size()); ++block)
                summarizeBlock(block);
        } else {
            for (const SlotStretch &stretch : written) {
                if (stretch.count <= 0)
                    continue;
                const qsizetype last = (stretch.first + stretch.count - 1) / blockSize;
                for (qsizetype block = stretch.first / blockSize; block <= last; ++block)
                    summarizeBlock(block);
            }
        }
        return overall();
    }

    qint64 bytesHeld() const { return qint64((m_lows.capacity() + m_highs.capacity()) * sizeof(float)); }
    // What the ranges of a ring of `slotCount` slots hold.
    static qint64 bytesAtMost(qsizetype slotCount) { return blockCount(slotCount) * qint64(2 * sizeof(float)); }

private:
    static qsizetype blockCount(qsizetype slotCount) { return (slotCount + blockSize - 1) / blockSize; }
    // True when the blocks were made anew for a ring of another size.
    bool resize(qsizetype slotCount);
    void store(qsizetype block, Range range);
    std::optional<Range> overall() const;

    std::vector<float> m_lows;
    std::vector<float> m_highs;
};
