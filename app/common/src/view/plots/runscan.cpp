#include "view/plots/runscan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

namespace vardix::plot {

namespace {

bool keepsDirection(float earlier, float later, bool rising)
{
    return rising ? later >= earlier : later <= earlier;
}

// The first sample from `sample` on whose value equals `value`, which one up to
// `last` has.
qsizetype firstOf(const float *pairs, qsizetype sample, qsizetype last, float value)
{
#if defined(__SSE2__)
    const __m128 wanted = _mm_set1_ps(value);
    for (; sample + 3 <= last; sample += 4) {
        const __m128 values = _mm_shuffle_ps(_mm_loadu_ps(pairs + 2 * sample), _mm_loadu_ps(pairs + 2 * sample + 4),
                                             _MM_SHUFFLE(3, 1, 3, 1));
        if (const int found = _mm_movemask_ps(_mm_cmpeq_ps(values, wanted)))
            return sample + __builtin_ctz(unsigned(found));
    }
#else
    Q_UNUSED(last);
#endif
    while (pairs[2 * sample + 1] != value)
        ++sample;
    return sample;
}

} // namespace

RunExtremes scanRun(const float *pairs, qsizetype first, qsizetype last, float previousTime, bool rising)
{
    float low = pairs[2 * first + 1];
    float high = low;
    bool ordered = true;
    qsizetype sample = first;
#if defined(__SSE2__)
    if (last - first >= 3) {
        // Four samples a step: their times compared with the time before each, their
        // values taken into four lanes of lows and highs; min(value, low) keeps the
        // low when the value is NaN.
        __m128 lows = _mm_set1_ps(low);
        __m128 highs = lows;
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
            lows = _mm_min_ps(values, lows);
            highs = _mm_max_ps(values, highs);
            return times;
        };
        __m128 before = _mm_set1_ps(previousTime);
        for (; sample + 3 <= last; sample += 4)
            before = step(sample, before);
        // The rest in one more step that ends at `last`, going over some samples
        // again, which changes neither the extremes nor the order.
        if (sample <= last)
            step(last - 3, _mm_set1_ps(pairs[2 * (last - 4)]));
        ordered = _mm_movemask_ps(kept) == 0xF;
        lows = _mm_min_ps(lows, _mm_shuffle_ps(lows, lows, _MM_SHUFFLE(1, 0, 3, 2)));
        highs = _mm_max_ps(highs, _mm_shuffle_ps(highs, highs, _MM_SHUFFLE(1, 0, 3, 2)));
        low = _mm_cvtss_f32(_mm_min_ss(lows, _mm_shuffle_ps(lows, lows, _MM_SHUFFLE(2, 3, 0, 1))));
        high = _mm_cvtss_f32(_mm_max_ss(highs, _mm_shuffle_ps(highs, highs, _MM_SHUFFLE(2, 3, 0, 1))));
        sample = last + 1;
    }
#endif
    for (; sample <= last; ++sample) {
        const float time = pairs[2 * sample];
        const float value = pairs[2 * sample + 1];
        ordered &= keepsDirection(previousTime, time, rising);
        previousTime = time;
        low = value < low ? value : low;
        high = value > high ? value : high;
    }
    return {low, high, firstOf(pairs, first, last, low), firstOf(pairs, first, last, high), ordered};
}

} // namespace vardix::plot
