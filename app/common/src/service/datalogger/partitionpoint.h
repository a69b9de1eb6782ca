#pragma once

#include <QtCore/QtGlobal>

namespace vardix::datalogger {

// The first of the positions 0 to `count` for which `before` is false; the
// positions for which it holds all come first. (The ranges library's
// partition_point over a range of positions does not build with every compiler
// the project is built with.)
template <typename Before>
qsizetype partitionPoint(qsizetype count, Before before)
{
    qsizetype first = 0;
    while (count > 0) {
        const qsizetype half = count / 2;
        if (before(first + half)) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first;
}

} // namespace vardix::datalogger
