#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

// Local files chosen from outside, read only when they are ordinary files.
namespace vardix::localfiles {

struct FileBytes
{
    enum class Status { Read, Unreadable, TooLarge };

    Status status = Status::Unreadable;
    QByteArray bytes; // the whole file when Read
    QString error;    // why it was not Read
};

// Reads the whole file when it holds at most `maxBytes`. A directory, a device
// or a pipe (which may block or never end) is Unreadable, as is a file that
// cannot be opened or read.
FileBytes readRegularFile(const QString &localPath, qint64 maxBytes);

// Opens `file`, whose name is set, for reading when it names an ordinary file,
// for a reader that streams from it. Returns the reason on failure, with the
// file left closed, or an empty text on success.
QString openRegularFile(QFile &file);

// The file as the user knows it, for messages: a local path in the system's own form.
QString shownName(const QUrl &file);

enum class Access { AsUsual, OwnerOnly };

struct WriteOutcome
{
    enum class Status { Written, NotOpened, NotWritten };

    Status status = Status::Written;
    QString reason; // the system's words when not Written

    bool written() const { return status == Status::Written; }
};

// Replaces the file at `localPath` with `bytes` whole, or leaves it as it was; a
// full disk or the file-size limit is NotWritten with the system's reason.
// OwnerOnly keeps others from reading the file at any moment, for files that hold
// secrets.
WriteOutcome replaceWhole(const QString &localPath, const QByteArray &bytes, Access access = Access::AsUsual);

// How many copies of one file setAside keeps at the most.
inline constexpr int MaxSetAsideCopies = 10;

struct SetAsideCopy
{
    QString keptAs;
    bool oldestDropped = false; // every name was taken: the oldest copy went to make room
};

// Moves a file that cannot be used out of the way, where nothing writes over it and the
// user can still look at it: to `localPath` + ".bad", or, where earlier copies lie, to
// the first free one of ".bad.1" to ".bad.9". With every name taken the oldest copy
// (".bad") goes and each later one moves a name down, so the highest name is the newest
// and the file can always be moved. Returns where it went, or nothing when there is no
// file or it cannot be moved.
std::optional<SetAsideCopy> setAside(const QString &localPath);

// The user's words for where the file went and what became of earlier copies, to
// follow the sentence that says why it was set aside.
QString whereKept(const SetAsideCopy &copy);

} // namespace vardix::localfiles
