#include "service/datalogger/blockranges.h"

#include <algorithm>
#include <array>

namespace {

// The minimum or maximum of `count` numbers. Lanes of their own let the
// compiler take several at once.
template <typename Pick>
float reduce(const float *numbers, qsizetype count, float start, Pick pick)
{
    constexpr int lanes = 8;
    std::array<float, lanes> picked;
    picked.fill(start);
    const qsizetype whole = count - count % lanes;
    for (qsizetype at = 0; at < whole; at += lanes) {
        for (int lane = 0; lane < lanes; ++lane)
            picked[std::size_t(lane)] = pick(numbers[at + lane], picked[std::size_t(lane)]);
    }
    for (qsizetype at = whole; at < count; ++at)
        picked[0] = pick(numbers[at], picked[0]);
    float result = start;
    for (const float value : picked)
        result = pick(value, result);
    return result;
}

} // namespace

bool BlockRanges::resize(qsizetype slotCount)
{
    const auto blocks = std::size_t(blockCount(slotCount));
    if (m_lows.size() == blocks)
        return false;
    // New vectors, so that ranges of a longer ring give their memory back.
    m_lows = std::vector<float>(blocks);
    m_highs = std::vector<float>(blocks);
    return true;
}

void BlockRanges::store(qsizetype block, Range range)
{
    m_lows[std::size_t(block)] = range.first;
    m_highs[std::size_t(block)] = range.second;
}

std::optional<BlockRanges::Range> BlockRanges::overall() const
{
    const auto count = qsizetype(m_lows.size());
    const float low = reduce(m_lows.data(), count, noRange.first, [](float a, float b) { return a < b ? a : b; });
    const float high = reduce(m_highs.data(), count, noRange.second, [](float a, float b) { return a > b ? a : b; });
    if (low > high)
        return std::nullopt;
    return Range(low, high);
}
