#pragma once

#include <QtCore/QString>

// Map files (GPX, GeoJSON) as the track map takes them in: whole, and only
// when they are ordinary files of a size that can be held (see localfiles).
namespace vardix::trackmap {

// Largest map file read; a larger one is refused unread.
inline constexpr qint64 MaxTrackFileBytes = 64 * 1024 * 1024;

// Most positions taken from one file.
inline constexpr qsizetype MaxTrackPoints = 1'000'000;

// The local path of a "file:" URL; anything else is taken as a path already.
QString localFilePath(const QString &pathOrUrl);

} // namespace vardix::trackmap
