#pragma once

#include <QtCore/QtGlobal>

namespace vardix::plot {

// What one pass over a run of interleaved (time, value) pairs finds.
struct RunExtremes {
    float low = 0;
    float high = 0;
    qsizetype lowest = 0;  // where low first occurs
    qsizetype highest = 0; // where high first occurs
    // The times kept to the direction, from the time before the run on; NaN times
    // do not keep to any.
    bool ordered = true;
};

// Scans samples first .. last of `pairs` (their times and values interleaved),
// whose first and last values are finite. NaN values inside pass unseen; an
// infinite one becomes an extreme. The hot loop of the time plot's decimation, so
// it takes four samples a step with SIMD where the processor has it.
RunExtremes scanRun(const float *pairs, qsizetype first, qsizetype last, float previousTime, bool rising);

} // namespace vardix::plot
