#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <optional>

class QSettings;

// The settings store as one JSON object of texts, and the one-string files QML keeps.
namespace vardix::settingstransfer {

// Files read by the settings are refused beyond this size, unread.
inline constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
// A settings export holds a few hundred keys, some kilobytes; one of this size is no
// settings file, and once imported every change of a setting would rewrite all of it.
inline constexpr qint64 maxImportBytes = 4 * 1024 * 1024;

// Every key of the store (groups joined by "/") with its value as text, indented.
// Left out: keys beginning with "window" (window geometry) and values whose text holds
// the home folder's path, and values with no text form (lists of two or more texts), so
// an import leaves those keys as they are. Passwords are part of it.
QString exportStore(const QSettings &store, const QString &homePath);

// The type of the value each typed key of the store holds ("settings/" + a property).
using KeyTypes = QHash<QString, QMetaType>;

// What an import wrote.
struct ImportResult
{
    QString error;        // why nothing was written (the text is no JSON object); empty otherwise
    QStringList keptKeys; // left as they were: their values are of the wrong type
};

// Writes every member of a JSON object under its name. A string is taken as text, "true"
// and "false" as booleans. A JSON boolean or number is taken only under a key of
// `keyTypes` whose type it fits (a number for an int without a fraction and in range);
// any other member leaves its key as it was, and one warning names all such keys. A
// text that is no JSON object writes nothing.
ImportResult importIntoStore(QSettings &store, const QString &json, const KeyTypes &keyTypes);

// Who may read a written file: as the folder and an existing file allow, or its owner alone.
enum class FileAccess { Default, OwnerOnly };

// Replaces the URL's local file by the bytes, atomically. Returns why it could not, in
// the system's words, after the warning "Failed to open file for writing:" or another
// one; an empty text once the file is written.
QString writeWholeFile(const QUrl &filename, const QByteArray &bytes, FileAccess access = FileAccess::Default);

// A whole file read, or why it was not.
struct FileRead
{
    std::optional<QByteArray> bytes;
    QString error; // when there are no bytes
};

// The URL's local file whole; no bytes, after a warning, when it cannot be read or is
// larger than maxBytes.
FileRead readWholeFile(const QUrl &filename, qint64 maxBytes = maxFileBytes);

// One string in Qt's data-stream form (32-bit big-endian byte length, 0xFFFFFFFF for a
// null string, UTF-16 big-endian code units).
void writeStringFile(const QUrl &filename, const QString &data);
// The string of such a file; an empty string, after a warning, when the file cannot be
// read or does not hold one whole string.
QString readStringFile(const QUrl &filename);

} // namespace vardix::settingstransfer
