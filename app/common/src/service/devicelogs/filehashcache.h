#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QString>

struct FileHashCacheEntry
{
    QString hash; // XXH64 as 16 lower-case hex digits
    QDateTime modified;
    qint64 size = 0;
};

// XXH64 hashes (seed 0) of local files, kept by path and trusted while the file's
// modification time and size stay the same, so that unchanged files are read once.
// Holds about a thousand entries at most.
class FileHashCache
{
public:
    static constexpr qsizetype Capacity = 1000;
    static constexpr qsizetype Eviction = 50;

    // The file's hash, or an empty string when it is no regular file or cannot be read.
    QString hash(const QString &path);
    qsizetype size() const { return m_entries.size(); }

private:
    QHash<QString, FileHashCacheEntry> m_entries;
};
