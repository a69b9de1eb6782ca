#pragma once

#include "platform/processtimes.h"

#include <QtCore/QtGlobal>

#include <optional>

namespace vardix::processload {

// Processor time used between two samples, in percent of one processor with one decimal
// (above 100 while several processors are busy). Nothing for an interval that is not
// positive: there is no load to tell.
std::optional<double> processorLoadPercent(const ProcessTimes &previous, const ProcessTimes &current);

// Bytes in whole mebibytes, halves rounded away from zero.
double wholeMebibytes(qint64 bytes);

} // namespace vardix::processload
