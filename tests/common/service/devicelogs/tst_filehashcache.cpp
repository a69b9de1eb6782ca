// Hashes of local log files: XXH64 with seed 0, cached by path, modification time and size.

#include "service/devicelogs/filehashcache.h"

#include "rawfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using vardix::testfiles::writeRaw;

// Writes small files into a fresh temporary folder, hashes them through a cache and checks both
// the text of the hash and the number of entries the cache holds. The size of the cache tells
// whether a failure was stored and whether a changed file replaced its entry. Each test makes its
// own cache, so nothing carries over between them.
class FileHashCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void hashesOfKnownContents_data();
    void hashesOfKnownContents();
    void notARegularFileGivesNoHash();
    void readErrorGivesNoHash();
    void unchangedFileIsNotReadAgain();
    void fullCacheDropsFifty();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QtTest runs this before each test function and each data row; replacing the pointer deletes the
// previous folder with its files.
void FileHashCacheTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void FileHashCacheTest::hashesOfKnownContents_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("hash");
    QTest::newRow("empty") << QByteArray() << "ef46db3751d8e999";
    QTest::newRow("abc") << QByteArray("abc") << "44bc2cf5ad770999";
    // Over several reads of the 64 KiB buffer.
    QTest::newRow("200 KiB of a") << QByteArray(200 * 1024, 'a') << QString();
}

void FileHashCacheTest::hashesOfKnownContents()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, hash);
    const QString path = m_dir->filePath(QStringLiteral("log.zrl"));
    QVERIFY(writeRaw(path, contents));
    FileHashCache cache;
    const QString computed = cache.hash(path);
    // 64 bits make 16 hex digits, leading zeros included.
    QCOMPARE(computed.size(), 16);
    QVERIFY(computed == computed.toLower());
    if (!hash.isEmpty())
        QCOMPARE(computed, hash);
    QCOMPARE(cache.size(), 1);
}

void FileHashCacheTest::notARegularFileGivesNoHash()
{
    FileHashCache cache;
    QVERIFY(cache.hash(m_dir->filePath(QStringLiteral("missing"))).isEmpty());
    QVERIFY(cache.hash(m_dir->path()).isEmpty());
    QCOMPARE(cache.size(), 0);
}

void FileHashCacheTest::readErrorGivesNoHash()
{
    // A regular file whose reading fails: the process's own memory at address 0.
    if (!QFile::exists(QStringLiteral("/proc/self/mem")))
        QSKIP("needs Linux's /proc");
    const QString path = m_dir->filePath(QStringLiteral("unreadable.zrl"));
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
    FileHashCache cache;
    QVERIFY(cache.hash(path).isEmpty());
    QCOMPARE(cache.size(), 0);
}

void FileHashCacheTest::unchangedFileIsNotReadAgain()
{
    const QString path = m_dir->filePath(QStringLiteral("log.zrl"));
    QVERIFY(writeRaw(path, "abc"));
    // A fixed stamp in the past can be put back exactly after the file is rewritten. ReadWrite
    // matters below: WriteOnly alone would truncate the file.
    const QDateTime stamp = QDateTime::currentDateTime().addSecs(-100);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    FileHashCache cache;
    const QString first = cache.hash(path);

    QVERIFY(writeRaw(path, "xyz")); // same size
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    // Path, size and time match the stored entry, so the hash of "abc" is still returned although
    // the file now holds "xyz".
    QCOMPARE(cache.hash(path), first);

    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp.addSecs(1), QFileDevice::FileModificationTime));
    }
    // One second of difference forces a new read, and the new hash takes the place of the old
    // entry.
    QVERIFY(cache.hash(path) != first);
    QCOMPARE(cache.size(), 1);
}

void FileHashCacheTest::fullCacheDropsFifty()
{
    FileHashCache cache;
    const auto hashNew = [&](int i) {
        const QString path = m_dir->filePath(QString::number(i));
        return writeRaw(path, QByteArray::number(i)) && !cache.hash(path).isEmpty();
    };
    for (int i = 0; i < FileHashCache::Capacity; ++i)
        QVERIFY(hashNew(i));
    QCOMPARE(cache.size(), 1000);
    QVERIFY(hashNew(1000));
    // The 1001st file finds the cache full: 1000 - 50 + 1 = 951.
    QCOMPARE(cache.size(), 951);
}

QTEST_GUILESS_MAIN(FileHashCacheTest)
#include "tst_filehashcache.moc"
