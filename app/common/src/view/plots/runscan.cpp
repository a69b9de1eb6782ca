#include "view/plots/runscan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <limits>
#include <utility>

namespace vardix::plot {

namespace {

bool keepsDirection(float earlier, float later, bool rising)
{
    return rising ? later >= earlier : later <= earlier;
}

#if defined(__SSE2__)
__m128i select(__m128i mask, __m128i chosen, __m128i other)
{
    return _mm_or_si128(_mm_and_si128(mask, chosen), _mm_andnot_si128(mask, other));
}

qint32 smallest(__m128i indices)
{
    const auto halve = [](__m128i lanes, __m128i swapped) {
        return select(_mm_cmplt_epi32(swapped, lanes), swapped, lanes);
    };
    indices = halve(indices, _mm_shuffle_epi32(indices, _MM_SHUFFLE(1, 0, 3, 2)));
    indices = halve(indices, _mm_shuffle_epi32(indices, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(indices);
}

// Four lanes, each holding its extreme and where it first met it, as the one
// extreme and where that first occurs.
template <class Extreme>
std::pair<float, qint32> firstExtreme(__m128 extremes, __m128i at, Extreme extreme)
{
    __m128 found = extreme(extremes, _mm_shuffle_ps(extremes, extremes, _MM_SHUFFLE(1, 0, 3, 2)));
    found = extreme(found, _mm_shuffle_ps(found, found, _MM_SHUFFLE(2, 3, 0, 1)));
    const __m128i holders = _mm_castps_si128(_mm_cmpeq_ps(extremes, found));
    return {_mm_cvtss_f32(found), smallest(select(holders, at, _mm_set1_epi32(std::numeric_limits<qint32>::max())))};
}

__m128 lower(__m128 a, __m128 b)
{
    return _mm_min_ps(a, b);
}

__m128 higher(__m128 a, __m128 b)
{
    return _mm_max_ps(a, b);
}
#endif

} // namespace

RunExtremes scanRun(const float *pairs, qsizetype first, qsizetype last, float previousTime, bool rising)
{
    RunExtremes found{pairs[2 * first + 1], pairs[2 * first + 1], first, first, true};
    qsizetype sample = first;
#if defined(__SSE2__)
    if (last - first >= 3 && last - first < std::numeric_limits<qint32>::max()) {
        // Four samples a step: their times compared with the time before each, their
        // values taken into four lanes of lows and highs, each lane noting where it
        // first met its own, so no second pass looks for them and no branch depends
        // on the values. A NaN value is neither lower nor higher, and min(value, low)
        // keeps the low.
        __m128 lows = _mm_set1_ps(found.low);
        __m128 highs = lows;
        __m128i lowAt = _mm_setzero_si128(); // counted from `first`
        __m128i highAt = lowAt;
        __m128 kept = _mm_castsi128_ps(_mm_set1_epi32(-1));
        const auto step = [&](qsizetype from, __m128 before) {
            const __m128 front = _mm_loadu_ps(pairs + 2 * from);
            const __m128 back = _mm_loadu_ps(pairs + 2 * from + 4);
            const __m128 times = _mm_shuffle_ps(front, back, _MM_SHUFFLE(2, 0, 2, 0));
            const __m128 values = _mm_shuffle_ps(front, back, _MM_SHUFFLE(3, 1, 3, 1));
            // The time before each: the last one before the step, then the step's first three.
            const __m128 earlier =
                _mm_shuffle_ps(_mm_shuffle_ps(before, times, _MM_SHUFFLE(0, 0, 3, 3)), times, _MM_SHUFFLE(2, 1, 2, 0));
            kept = _mm_and_ps(kept, rising ? _mm_cmpge_ps(times, earlier) : _mm_cmple_ps(times, earlier));
            const __m128i at = _mm_add_epi32(_mm_set1_epi32(qint32(from - first)), _mm_setr_epi32(0, 1, 2, 3));
            lowAt = select(_mm_castps_si128(_mm_cmplt_ps(values, lows)), at, lowAt);
            highAt = select(_mm_castps_si128(_mm_cmpgt_ps(values, highs)), at, highAt);
            lows = _mm_min_ps(values, lows);
            highs = _mm_max_ps(values, highs);
            return times;
        };
        __m128 before = _mm_set1_ps(previousTime);
        for (; sample + 3 <= last; sample += 4)
            before = step(sample, before);
        // The rest in one more step that ends at `last`, going over some samples
        // again, each in a lane that has only seen earlier ones: that changes
        // neither the extremes, nor where they first occur, nor the order.
        if (sample <= last)
            step(last - 3, _mm_set1_ps(pairs[2 * (last - 4)]));
        const auto [low, lowAtFirst] = firstExtreme(lows, lowAt, lower);
        const auto [high, highAtFirst] = firstExtreme(highs, highAt, higher);
        return {low, high, first + lowAtFirst, first + highAtFirst, _mm_movemask_ps(kept) == 0xF};
    }
#endif
    for (; sample <= last; ++sample) {
        const float time = pairs[2 * sample];
        const float value = pairs[2 * sample + 1];
        found.ordered &= keepsDirection(previousTime, time, rising);
        previousTime = time;
        if (value < found.low) {
            found.low = value;
            found.lowest = sample;
        } else if (value > found.high) {
            found.high = value;
            found.highest = sample;
        }
    }
    return found;
}

} // namespace vardix::plot
