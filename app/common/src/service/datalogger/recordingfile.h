#pragma once

#include "service/datalogger/recording.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <functional>
#include <optional>

class LoggedSamples;

// Recording files (.dlf): one Cap'n Proto message in packed encoding holding the
// sample times and, per channel, its identifier and its raw values.
namespace vardix::recording {

// The most words of message that reading a file of `fileBytes` bytes may
// traverse when the data logger may hold `memoryBudgetBytes`; anything larger is
// refused before its segments are allocated. A file the logger wrote always
// fits: it takes at most 4 bytes and a little per value, the logger 8 per value
// and more, and no part of it is read twice. A file that would traverse more
// than its size can hold, packed, refers to parts of itself again and again.
quint64 traversalLimitWords(qint64 fileBytes, qint64 memoryBudgetBytes);

// Writes `count` consecutive samples of `samples`, from position `first` on, to
// the file at `path`. The file is replaced only when the whole message was
// written; on failure it stays as it was and `error` says why.
bool writeFile(const QString &path, const LoggedSamples &samples, qsizetype first, qsizetype count,
               QString *error);

// Told, as a read goes on, the share of the file read so far (0 to 1); the read
// stops, failing, once it returns false.
using ReadObserver = std::function<bool(double shareRead)>;

// Reads a recording file whole. Nothing is returned, and `error` says why in the
// user's words (recordingrefusal.h), for a file that cannot be opened, is empty,
// cut short, damaged or no recording, holds no sample, has a channel whose value
// count differs from the number of times, or needs more memory in the data logger
// than `memoryBudgetBytes`. What the message reader itself said goes to the log.
std::optional<Recording> readFile(const QString &path, qint64 memoryBudgetBytes, QString *error,
                                  const ReadObserver &observer = {});

// The same checks of a recording in memory, with the default budget, reading
// as much as a file of its size may, or at most `traversalLimitWords`; nothing
// is logged.
std::optional<Recording> readBytes(QByteArrayView bytes, QString *error);
std::optional<Recording> readBytes(QByteArrayView bytes, QString *error, quint64 traversalLimitWords);

} // namespace vardix::recording
