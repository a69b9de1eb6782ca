#include "service/localfiles/localfile.h"

#include "platform/filewrites.h"
#include "rawfile.h"
#include "sizelimitedchild.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace vardix::localfiles;
using Status = FileBytes::Status;

class TstLocalFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsOnlyOrdinaryFilesWithinTheLimit_data();
    void readsOnlyOrdinaryFilesWithinTheLimit();
    void opensOnlyOrdinaryFiles_data();
    void opensOnlyOrdinaryFiles();
    void replacesWholeOrNotAtAll_data();
    void replacesWholeOrNotAtAll();
    void ownerOnlyFilesAreNeverReadableByOthers();
    void setAsideKeepsEveryEarlierCopy();

private:
    void addFileKinds();

    QTemporaryDir m_folder;
    QString m_pipe;
};

namespace {

constexpr qint64 Limit = 8;

} // namespace

void TstLocalFile::initTestCase()
{
    QVERIFY(m_folder.isValid());
    using vardix::testfiles::writeRawInto;
    writeRawInto(m_folder, "plain", "12345");
    writeRawInto(m_folder, "full", "12345678");
    writeRawInto(m_folder, "empty", {});
    writeRawInto(m_folder, "large", "123456789");
    m_pipe = vardix::testfiles::makeFifoInto(m_folder.path(), "pipe");
}

// Every kind a user could point at. A pipe blocks a reader that opens it, so
// each call returning at all is part of the check.
void TstLocalFile::addFileKinds()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ordinary file") << m_folder.filePath("plain") << Status::Read << QByteArray("12345");
    QTest::newRow("exactly at the limit") << m_folder.filePath("full") << Status::Read << QByteArray("12345678");
    QTest::newRow("empty file") << m_folder.filePath("empty") << Status::Read << QByteArray();
    QTest::newRow("over the limit") << m_folder.filePath("large") << Status::TooLarge << QByteArray();
    QTest::newRow("missing") << m_folder.filePath("missing") << Status::Unreadable << QByteArray();
    QTest::newRow("directory") << m_folder.path() << Status::Unreadable << QByteArray();
    QTest::newRow("named pipe") << m_pipe << Status::Unreadable << QByteArray();
    QTest::newRow("endless device") << QStringLiteral("/dev/zero") << Status::Unreadable << QByteArray();
}

void TstLocalFile::readsOnlyOrdinaryFilesWithinTheLimit_data()
{
    addFileKinds();
}

void TstLocalFile::readsOnlyOrdinaryFilesWithinTheLimit()
{
    QFETCH(QString, path);
    QFETCH(Status, status);
    QFETCH(QByteArray, bytes);

    const FileBytes file = readRegularFile(path, Limit);
    QCOMPARE(file.status, status);
    QCOMPARE(file.bytes, bytes);
    QCOMPARE(file.error.isEmpty(), status == Status::Read);
}

void TstLocalFile::opensOnlyOrdinaryFiles_data()
{
    addFileKinds();
}

void TstLocalFile::opensOnlyOrdinaryFiles()
{
    QFETCH(QString, path);
    QFETCH(Status, status);

    // No limit here: a streaming reader bounds what it takes itself.
    const bool ordinary = status != Status::Unreadable;
    QFile file(path);
    const QString error = openRegularFile(file);
    QCOMPARE(error.isEmpty(), ordinary);
    QCOMPARE(file.isOpen(), ordinary);
    if (ordinary)
        QCOMPARE(file.openMode(), QIODevice::ReadOnly);
}

// Whatever goes wrong, the file holds either all of the new bytes or the old ones,
// and a failure comes with the system's reason.
void TstLocalFile::replacesWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qsizetype>("newSize");
    QTest::addColumn<WriteOutcome::Status>("status");

    QTest::newRow("fits") << QStringLiteral("kept") << qsizetype(100) << WriteOutcome::Status::Written;
    QTest::newRow("beyond the file-size limit")
        << QStringLiteral("kept") << qsizetype(64 * 1024) << WriteOutcome::Status::NotWritten;
    QTest::newRow("folder missing") << QStringLiteral("missing/kept") << qsizetype(100)
                                    << WriteOutcome::Status::NotOpened;
}

void TstLocalFile::replacesWholeOrNotAtAll()
{
    QFETCH(QString, path);
    QFETCH(qsizetype, newSize);
    QFETCH(WriteOutcome::Status, status);
    const QString file = m_folder.filePath(path);
    const QByteArray old("old content");
    if (status != WriteOutcome::Status::NotOpened)
        vardix::testfiles::writeRawInto(m_folder, path, old);
    const QByteArray replacement(newSize, 'n');

    // The limit lies between the sizes of the small and the large case. A buffered
    // write would be committed cut short there, as if it were whole.
    const auto end = vardix::testfiles::runUnderFileSizeLimit(16 * 1024, [&] {
        vardix::prepareFileWrites();
        const WriteOutcome outcome = replaceWhole(file, replacement);
        const bool reasonGiven = outcome.written() ? outcome.reason.isEmpty()
                                                   : !outcome.reason.isEmpty()
                                                         && outcome.reason != QStringLiteral("Unknown error");
        return outcome.status == status && reasonGiven;
    });
    QVERIFY2(end.succeeded(), qPrintable(end.describe()));
    if (status == WriteOutcome::Status::NotOpened)
        QVERIFY(!QFileInfo::exists(file));
    else
        QCOMPARE(vardix::testfiles::readRaw(file), status == WriteOutcome::Status::Written ? replacement : old);
}

void TstLocalFile::ownerOnlyFilesAreNeverReadableByOthers()
{
    const QString file = m_folder.filePath(QStringLiteral("secret"));
    QVERIFY(replaceWhole(file, "password", Access::OwnerOnly).written());
    QCOMPARE(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Each file set aside takes a name of its own, so none the user was told of goes while
// a name is free; past the last name the oldest copy makes room, the others keeping
// their order of age, so that a damaged file never has to stay where it is.
void TstLocalFile::setAsideKeepsEveryEarlierCopy()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("client.bin"));
    const auto copyName = [&path](int copy) {
        return copy == 0 ? path + QStringLiteral(".bad") : path + QStringLiteral(".bad.%1").arg(copy);
    };
    QVERIFY(!setAside(path));

    for (int copy = 0; copy < MaxSetAsideCopies; ++copy) {
        vardix::testfiles::writeRaw(path, QByteArray::number(copy));
        const std::optional<SetAsideCopy> kept = setAside(path);
        QVERIFY(kept);
        QCOMPARE(kept->keptAs, copyName(copy));
        QVERIFY(!kept->oldestDropped);
        QVERIFY(!QFileInfo::exists(path));
    }
    for (int copy = MaxSetAsideCopies; copy < MaxSetAsideCopies + 2; ++copy) {
        vardix::testfiles::writeRaw(path, QByteArray::number(copy));
        const std::optional<SetAsideCopy> kept = setAside(path);
        QVERIFY(kept);
        QCOMPARE(kept->keptAs, copyName(MaxSetAsideCopies - 1));
        QVERIFY(kept->oldestDropped);
        QVERIFY(!QFileInfo::exists(path));
    }
    // The first two went; the names hold the ten newest, oldest first.
    for (int copy = 0; copy < MaxSetAsideCopies; ++copy)
        QCOMPARE(vardix::testfiles::readRaw(copyName(copy)), QByteArray::number(copy + 2));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), MaxSetAsideCopies);
}

QTEST_GUILESS_MAIN(TstLocalFile)
#include "tst_localfile.moc"
