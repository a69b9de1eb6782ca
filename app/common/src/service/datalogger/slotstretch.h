#pragma once

#include <QtCore/QtGlobal>

#include <array>

// A stretch of consecutive slots of the data logger's ring.
struct SlotStretch
{
    qsizetype first = 0;
    qsizetype count = 0;
};

// The slots of consecutive samples in time order: at most two stretches, the
// second starting at slot 0 where the ring wraps.
using SlotStretches = std::array<SlotStretch, 2>;
