#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

// Bytes offered to replace the catalogue or the preference database, tried
// before they may: bytes that are not a sound database of the right kind would
// lose the user's file and leave every later load failing. Each trial reads a
// temporary copy beside the target over a connection of its own, so neither
// the file in use nor the catalogue connection is touched.
namespace vardix::databasecandidate {

// Why `bytes` were refused, for the user: either the bytes are at fault, or
// they could not be put on trial.
struct Refusal
{
    enum class Cause { Data, Trial };
    Cause cause;
    QString reason;
};

// Whether `bytes` read whole as a catalogue the way a load reads one (tables
// named with `tablePrefix`, rows of `language`).
std::optional<Refusal> refuseCatalogue(const QByteArray &bytes, const QString &targetPath,
                                       const QString &tablePrefix, const QString &language);

// Whether `bytes` are a sound channel preference database. No bytes at all
// pass: they start the preferences afresh.
std::optional<Refusal> refusePreferences(const QByteArray &bytes, const QString &targetPath);

} // namespace vardix::databasecandidate
