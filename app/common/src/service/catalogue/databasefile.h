#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

// Whole-file access to the catalogue and preference databases.
namespace vardix::databasefile {

// Largest database file read whole; a larger one is taken as unreadable.
inline constexpr qint64 MaxDatabaseFileBytes = qint64(1) << 30;

// The file's bytes, or nothing when it is not an ordinary file, is larger than
// MaxDatabaseFileBytes or cannot be read.
std::optional<QByteArray> read(const QString &path);

// Whether `bytes` start as an SQLite database file does.
bool isDatabaseImage(const QByteArray &bytes);

// Replaces the file with `bytes` in one step, so a failed write keeps the old
// file whole. Returns the reason on failure, an empty text on success.
QString replace(const QString &path, const QByteArray &bytes);

} // namespace vardix::databasefile
