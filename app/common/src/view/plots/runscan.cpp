#include "view/plots/runscan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <limits>

namespace vardix::plot {

namespace {

bool keepsDirection(float earlier, float later, bool rising)
{
    return rising ? later >= earlier : later <= earlier;
}

#if defined(__SSE2__)
// Runs up to this long count their samples exactly in float lanes.
constexpr qsizetype longestCountedRun = qsizetype(1) << 24;

// The lowest of four lanes in each lane.
__m128 lowestLane(__m128 lanes)
{
    lanes = _mm_min_ps(lanes, _mm_shuffle_ps(lanes, lanes, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm_min_ps(lanes, _mm_shuffle_ps(lanes, lanes, _MM_SHUFFLE(2, 3, 0, 1)));
}

__m128 highestLane(__m128 lanes)
{
    lanes = _mm_max_ps(lanes, _mm_shuffle_ps(lanes, lanes, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm_max_ps(lanes, _mm_shuffle_ps(lanes, lanes, _MM_SHUFFLE(2, 3, 0, 1)));
}

// Where the extreme of four lanes first occurs, each lane holding where it first met
// its own.
qsizetype firstHolder(__m128 extremes, __m128 extreme, __m128 at)
{
    const __m128 holds = _mm_cmpeq_ps(extremes, extreme);
    const __m128 never = _mm_set1_ps(std::numeric_limits<float>::infinity());
    return qsizetype(_mm_cvtss_f32(lowestLane(_mm_or_ps(_mm_and_ps(holds, at), _mm_andnot_ps(holds, never)))));
}
#endif

} // namespace

RunExtremes scanRun(const float *pairs, qsizetype first, qsizetype last, float previousTime, bool rising)
{
    RunExtremes found{pairs[2 * first + 1], pairs[2 * first + 1], first, first, true};
    qsizetype sample = first;
#if defined(__SSE2__)
    if (last - first >= 3 && last - first < longestCountedRun) {
        // Four samples a step: their times compared with the time before each, their
        // values taken into four lanes of lows and highs, each lane noting where it
        // first met its own (counted from `first`, rising from step to step, so the
        // larger of the old place and a new one is the new one). No second pass
        // looks for them and no branch depends on the values. A NaN value is neither
        // lower nor higher, and min(value, low) keeps the low.
        __m128 lows = _mm_set1_ps(found.low);
        __m128 highs = lows;
        __m128 lowAt = _mm_setzero_ps();
        __m128 highAt = lowAt;
        __m128 kept = _mm_castsi128_ps(_mm_set1_epi32(-1));
        const auto step = [&](qsizetype from, __m128 before, __m128 at) {
            const __m128 front = _mm_loadu_ps(pairs + 2 * from);
            const __m128 back = _mm_loadu_ps(pairs + 2 * from + 4);
            const __m128 times = _mm_shuffle_ps(front, back, _MM_SHUFFLE(2, 0, 2, 0));
            const __m128 values = _mm_shuffle_ps(front, back, _MM_SHUFFLE(3, 1, 3, 1));
            // The time before each: the last one before the step, then the step's first three.
            const __m128 earlier =
                _mm_shuffle_ps(_mm_shuffle_ps(before, times, _MM_SHUFFLE(0, 0, 3, 3)), times, _MM_SHUFFLE(2, 1, 2, 0));
            kept = _mm_and_ps(kept, rising ? _mm_cmpge_ps(times, earlier) : _mm_cmple_ps(times, earlier));
            lowAt = _mm_max_ps(lowAt, _mm_and_ps(_mm_cmplt_ps(values, lows), at));
            highAt = _mm_max_ps(highAt, _mm_and_ps(_mm_cmpgt_ps(values, highs), at));
            lows = _mm_min_ps(values, lows);
            highs = _mm_max_ps(values, highs);
            return times;
        };
        __m128 before = _mm_set1_ps(previousTime);
        __m128 at = _mm_setr_ps(0, 1, 2, 3);
        for (; sample + 3 <= last; sample += 4) {
            before = step(sample, before, at);
            at = _mm_add_ps(at, _mm_set1_ps(4));
        }
        // The rest in one more step that ends at `last`, going over some samples
        // again, each in a lane that has only seen earlier ones: that changes
        // neither the extremes, nor where they first occur, nor the order.
        if (sample <= last) {
            const float end = float(last - first);
            step(last - 3, _mm_set1_ps(pairs[2 * (last - 4)]), _mm_setr_ps(end - 3, end - 2, end - 1, end));
        }
        const __m128 low = lowestLane(lows);
        const __m128 high = highestLane(highs);
        return {_mm_cvtss_f32(low), _mm_cvtss_f32(high), first + firstHolder(lows, low, lowAt),
                first + firstHolder(highs, high, highAt), _mm_movemask_ps(kept) == 0xF};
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
