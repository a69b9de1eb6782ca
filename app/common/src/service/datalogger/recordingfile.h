#pragma once

#include "service/datalogger/recording.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <functional>
#include <optional>
#include <utility>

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

// Which samples a save writes: all, or those of a time window (from the first
// at or after its start up to the last at or before its end).
struct SavedSpan
{
    std::optional<std::pair<TimestampMs, TimestampMs>> window;
};

// Runs `read` on the samples to be saved, guarded against recording meanwhile:
// under the data logger's read lock, unless nothing writes them any more.
using SamplesReader = std::function<void(const std::function<void(const LoggedSamples &)> &read)>;

// Told, as a save goes on, the share of it done (0 to 1); the save stops,
// failing, once it returns false.
using SaveObserver = std::function<bool(double shareDone)>;

// Where a save has come, told on the thread that saves: a seam for tests that hold
// a save there while recording goes on.
enum class SaveStep
{
    // Which samples the file holds is fixed, with the values of their oldest block; no
    // other value has been read.
    SamplesFixed,
    // A piece of the values is being read, where the reader reads it.
    ReadingValues,
};
using SaveStepHook = std::function<void(SaveStep)>;

// Writes the samples of `span` to the file at `path`, read through `reader` a
// short piece at a time, so that recording may go on meanwhile: the file holds the
// samples as they were when the save began. The file is replaced only when the
// whole message was written; on failure it stays as it was and `error` says why
// in the user's words: also when there is no sample to save, or recording went
// on so long that samples left the ring before they were read.
bool saveRecording(const QString &path, const SamplesReader &reader, const SavedSpan &span, QString *error,
                   const SaveObserver &observer = {}, const SaveStepHook &stepHook = {});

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
