#pragma once

#include "service/datalogger/recording.h"

#include <QtCore/QString>

#include <optional>

namespace log22 {
class Log;
}

namespace vardix::recording {

// The records of a device log as a recording: its channels in ascending
// identifier order, one sample per record at the record's time, NaN where a
// record lacks a channel. Nothing, and `error` says why, for a log without
// records or one too large to load.
std::optional<Recording> fromLog22(log22::Log &log, QString *error);

} // namespace vardix::recording
