#pragma once

#include "service/datalogger/recording.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <optional>

class LoggedSamples;

// Recording files (.dlf): one Cap'n Proto message in packed encoding holding the
// sample times and, per channel, its identifier and its raw values.
namespace vardix::recording {

// Cap'n Proto reads at most this many words of one message (400 MiB); anything
// larger is refused before its segments are allocated.
constexpr quint64 fileTraversalLimitWords = 52'428'800;

// Writes `count` consecutive samples of `samples`, from position `first` on, to
// the file at `path`. The file is replaced only when the whole message was
// written; on failure it stays as it was and `error` says why.
bool writeFile(const QString &path, const LoggedSamples &samples, qsizetype first, qsizetype count,
               QString *error);

// Reads a recording file whole. Nothing is returned, and `error` says why, for
// a file that cannot be opened, is no readable message, holds no sample, or has
// a channel whose value count differs from the number of times.
std::optional<Recording> readFile(const QString &path, QString *error);

// The same check of a recording in memory, reading at most `traversalLimitWords`.
std::optional<Recording> readBytes(QByteArrayView bytes, QString *error,
                                   quint64 traversalLimitWords = fileTraversalLimitWords);

} // namespace vardix::recording
