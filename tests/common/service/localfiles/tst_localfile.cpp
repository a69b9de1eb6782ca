#include "service/localfiles/localfile.h"

#include "rawfile.h"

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

QTEST_GUILESS_MAIN(TstLocalFile)
#include "tst_localfile.moc"
