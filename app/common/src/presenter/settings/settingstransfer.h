#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

class QSettings;

// The settings store as one JSON object of texts, and the one-string files QML keeps.
namespace vardix::settingstransfer {

// Files read by the settings are refused beyond this size, unread.
inline constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

// Every key of the store (groups joined by "/") with its value as text, indented.
// Left out: keys beginning with "window" (window geometry) and values whose text holds
// the home folder's path, and values with no text form (lists of two or more texts), so
// an import leaves those keys as they are. Passwords are part of it.
QString exportStore(const QSettings &store, const QString &homePath);

// Writes every member of a JSON object under its name: "true" and "false" as booleans,
// any other string as text and a member that is no string as the empty text. A text
// that is no JSON object writes nothing.
void importIntoStore(QSettings &store, const QString &json);

// Who may read a written file: as the folder and an existing file allow, or its owner alone.
enum class FileAccess { Default, OwnerOnly };

// Replaces the URL's local file by the bytes, atomically. False, after the warning
// "Failed to open file for writing:" or another one, when it cannot.
bool writeWholeFile(const QUrl &filename, const QByteArray &bytes, FileAccess access = FileAccess::Default);
// The URL's local file whole; nothing, after a warning, when it cannot be read or is
// larger than maxFileBytes.
std::optional<QByteArray> readWholeFile(const QUrl &filename);

// One string in Qt's data-stream form (32-bit big-endian byte length, 0xFFFFFFFF for a
// null string, UTF-16 big-endian code units).
bool writeStringFile(const QUrl &filename, const QString &data);
// The string of such a file; an empty string, after a warning, when the file cannot be
// read or does not hold one whole string.
QString readStringFile(const QUrl &filename);

} // namespace vardix::settingstransfer
