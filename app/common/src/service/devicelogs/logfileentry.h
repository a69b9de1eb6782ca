#pragma once

#include <QtCore/QString>

// The size of a log whose listed size was missing or could not be a log's.
inline constexpr qint64 UnknownLogSize = -1;

// One log file the device lists, with the state of its local copy and of its download.
struct LogFileEntry
{
    QString name; // the device's file name, also the local one; the key of every lookup
    qint64 size = 0; // UnknownLogSize when the device gave no usable one
    QString xxhash; // the device's XXH64 of the file, as text
    QString syncStatus; // "NotDownloaded", "Synced", "NotSynced" or "Error"
    QString downloadId; // the running or just finished download; empty when none
    qint64 received = 0;
    qint64 total = 0; // -1 when the size is not announced
    double progress = 0;

    friend bool operator==(const LogFileEntry &, const LogFileEntry &) = default;
};
