#pragma once

#include <QtCore/QtGlobal>

#include <functional>

namespace vardix::datalogger {

// Runs work(i) for every i from 0 to count − 1, on the calling thread and on as
// many of the global thread pool's threads as are free, and returns once every
// i is done. Each i runs once; work must be safe to run for different i at the
// same time. With no thread free, the calling thread does it all.
void runInParallel(qsizetype count, const std::function<void(qsizetype)> &work);

} // namespace vardix::datalogger
