/*
 * Answers repeated requests for a path from memory and reads the file again only when its time or
 * size differs from the stored entry. A failure gives an empty string and is not stored, so the
 * next call tries anew.
 */
#include "service/devicelogs/filehashcache.h"

#include "service/devicelogs/runninghash.h"
#include "service/localfiles/localfile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <memory>

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;

// The file read through one buffer into the streaming hash; empty on any failure.
QString hashFile(const QString &path)
{
    QFile file(path);
    if (!vardix::localfiles::openRegularFile(file).isEmpty())
        return {};
    RunningHash hash;
    const auto buffer = std::make_unique<char[]>(ChunkBytes);
    for (;;) {
        const qint64 read = file.read(buffer.get(), ChunkBytes);
        if (read < 0)
            return {};
        if (read == 0)
            break;
        // Only the bytes just read are hashed: a 100 KiB file gives 65536, then 36864.
        if (!hash.add(QByteArrayView(buffer.get(), read)))
            return {};
    }
    return hash.hex();
}

} // namespace

QString FileHashCache::hash(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return {};
    // Taken before the file is read, so that a write during the read leaves a differing entry and
    // the next call hashes again.
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    const auto cached = m_entries.constFind(path);
    if (cached != m_entries.cend() && cached->modified == modified && cached->size == size)
        return cached->hash;

    QString hash = hashFile(path);
    if (hash.isEmpty())
        return {};
    // With 1000 entries held, 950 remain before the insert.
    if (m_entries.size() >= Capacity) {
        // Not by age: any 50 go, which keeps eviction cheap.
        for (qsizetype evicted = 0; evicted < Eviction && !m_entries.isEmpty(); ++evicted)
            m_entries.erase(m_entries.begin());
    }
    m_entries.insert(path, {hash, modified, size});
    return hash;
}
