#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Map files (GPX, GeoJSON) as the track map takes them in: whole, and only
// when they are ordinary files of a size that can be held.
namespace vardix::trackmap {

// Largest map file read; a larger one is refused unread.
inline constexpr qint64 MaxTrackFileBytes = 64 * 1024 * 1024;

// Most positions taken from one file.
inline constexpr qsizetype MaxTrackPoints = 1'000'000;

struct TrackFileBytes
{
    enum class Status { Read, Unreadable, TooLarge };

    Status status = Status::Unreadable;
    QByteArray bytes; // the whole file when Read
};

// The local path of a "file:" URL; anything else is taken as a path already.
QString localFilePath(const QString &pathOrUrl);

// Reads the whole file. A directory, a device or a pipe (which may never end)
// is Unreadable, as is a file that cannot be opened or read.
TrackFileBytes readTrackFile(const QString &localPath, qint64 maxBytes = MaxTrackFileBytes);

} // namespace vardix::trackmap
