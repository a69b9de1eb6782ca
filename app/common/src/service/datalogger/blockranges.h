#pragma once

#include "service/datalogger/samplerow.h"
#include "service/datalogger/slotstretch.h"

#include <optional>
#include <utility>
#include <vector>

// The exact minimum and maximum of a row's filtered values, NaN passed over, kept per
// block of slots: a refresh reads again only the blocks written since the last
// one, and the blocks' own ranges.
class BlockRanges
{
public:
    static constexpr qsizetype blockSize = 256;
    static_assert(SampleRow::chunkSlots % blockSize == 0, "a block lies in one chunk of its row");

    // Slots written since the last refresh lie in `written`; `all` (or a row of
    // another size) reads every block. Nothing when the row holds no number.
    std::optional<std::pair<float, float>> refresh(const SampleRow &row, const SlotStretches &written, bool all);

    qint64 bytesHeld() const { return qint64((m_lows.capacity() + m_highs.capacity()) * sizeof(float)); }
    // What the ranges of a row of `slotCount` slots hold.
    static qint64 bytesAtMost(qsizetype slotCount) { return blockCount(slotCount) * qint64(2 * sizeof(float)); }

private:
    static qsizetype blockCount(qsizetype slotCount) { return (slotCount + blockSize - 1) / blockSize; }
    void summarize(const SampleRow &row, qsizetype block);

    std::vector<float> m_lows;
    std::vector<float> m_highs;
};
