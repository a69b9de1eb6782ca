#pragma once

#include "service/datalogger/loggedsample.h"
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

    // Slots written since the last refresh lie in `written`; `all` (or a row of
    // another size) reads every block. Nothing when the row holds no number.
    std::optional<std::pair<float, float>> refresh(const std::vector<LoggedSample> &row,
                                                   const SlotStretches &written, bool all);

private:
    void summarize(const std::vector<LoggedSample> &row, qsizetype block);

    std::vector<float> m_lows;
    std::vector<float> m_highs;
};
