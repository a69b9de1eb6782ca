#include "service/datalogger/blockranges.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr float largest = std::numeric_limits<float>::max();

float valueOf(float number)
{
    return number;
}

float valueOf(const LoggedSample &sample)
{
    return sample.filtered;
}

// The minimum and maximum of `count` numbers, NaN passed over (it compares
// false either way); (largest, -largest) when there is no number. Lanes of
// their own let the compiler take several at once.
template <typename Number>
std::pair<float, float> minMax(const Number *numbers, qsizetype count)
{
    constexpr int lanes = 8;
    std::array<float, lanes> lows;
    std::array<float, lanes> highs;
    lows.fill(largest);
    highs.fill(-largest);
    const qsizetype whole = count - count % lanes;
    for (qsizetype at = 0; at < whole; at += lanes) {
        for (int lane = 0; lane < lanes; ++lane) {
            const float value = valueOf(numbers[at + lane]);
            lows[lane] = value < lows[lane] ? value : lows[lane];
            highs[lane] = value > highs[lane] ? value : highs[lane];
        }
    }
    for (qsizetype at = whole; at < count; ++at) {
        const float value = valueOf(numbers[at]);
        lows[0] = value < lows[0] ? value : lows[0];
        highs[0] = value > highs[0] ? value : highs[0];
    }
    return {*std::min_element(lows.begin(), lows.end()), *std::max_element(highs.begin(), highs.end())};
}

} // namespace

std::optional<std::pair<float, float>> BlockRanges::refresh(const SampleRow &row, const SlotStretches &written,
                                                            bool all)
{
    const auto blocks = std::size_t(blockCount(row.size()));
    if (all || m_lows.size() != blocks) {
        // New vectors, so that ranges of a longer row give their memory back.
        if (m_lows.size() != blocks) {
            m_lows = std::vector<float>(blocks);
            m_highs = std::vector<float>(blocks);
        }
        for (qsizetype block = 0; block < qsizetype(blocks); ++block)
            summarize(row, block);
    } else {
        for (const SlotStretch &stretch : written) {
            if (stretch.count <= 0)
                continue;
            for (qsizetype block = stretch.first / blockSize; block <= (stretch.first + stretch.count - 1) / blockSize;
                 ++block)
                summarize(row, block);
        }
    }
    const auto [low, ignored] = minMax(m_lows.data(), qsizetype(m_lows.size()));
    const auto [unused, high] = minMax(m_highs.data(), qsizetype(m_highs.size()));
    if (low > high)
        return std::nullopt;
    return std::pair(low, high);
}

void BlockRanges::summarize(const SampleRow &row, qsizetype block)
{
    const qsizetype first = block * blockSize;
    const std::span<const LoggedSample> samples = row.slotsInChunk(first, std::min(blockSize, row.size() - first));
    const auto [low, high] = minMax(samples.data(), qsizetype(samples.size()));
    m_lows[std::size_t(block)] = low;
    m_highs[std::size_t(block)] = high;
}
