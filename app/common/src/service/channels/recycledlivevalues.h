#pragma once

#include "service/channels/livevalues.h"

#include <array>

// The lists a live stage fills, batch after batch. A list handed on is shared with
// its receivers; once all of them have let go of it, the stage fills it again,
// overwriting the values of an earlier batch in place instead of making a new
// value (and a new list) for every value of every batch.
class RecycledLiveValues
{
public:
    // What a list may keep between batches: one value of every channel the live
    // path admits. A longer one is given up once handed on.
    static constexpr qsizetype maxHeldValues = 16'384;

    // A list that no receiver holds any more, resized to `size`: its values are
    // those of an earlier batch (or invalid), each to be overwritten.
    LiveValues &next(qsizetype size);

    // Forgets the lists longer than maxHeldValues; receivers keep their copies.
    void releaseOversized();

private:
    // As many batches as a receiver usually holds at once, plus the one being filled:
    // the throttle keeps those of one of its ticks.
    static constexpr std::size_t listCount = 6;

    std::array<LiveValues, listCount> m_lists;
    std::size_t m_next = 0;
};
