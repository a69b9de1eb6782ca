// The device's own file layout: folders, deletion, copying, listing, reading and writing,
// and the paths it refuses.

#include "service/assets/devicefilelayout.h"

#include "messagelog.h"
#include "rawfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>
#include <optional>

using vardix::testfiles::makeFifoInto;
using vardix::testfiles::readRaw;
using vardix::testfiles::writeRaw;

// Each test gets a temporary folder holding "root", which the layout manages, and beside it
// "outside" with one file. That neighbour shows whether an operation left the root.
class DeviceFileLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folders();
    void pathsLeadingOutAreRefused_data();
    void pathsLeadingOutAreRefused();
    void removesFromItsFolderOnly();
    void copiesNewFilesOnly();
    void copyReportsWhatItCannotDo();
    void listsFilesSorted();
    void readsAndWritesWholeFiles();

private:
    // Gives the real path of something below the root, so that a test can prepare and inspect
    // files without going through the layout it is testing.
    QString rootPath(const QString &relative) const { return m_dir->filePath(QStringLiteral("root/") + relative); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::optional<DeviceFileLayout> m_layout;
};

void DeviceFileLayoutTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the assets and library folders are made. The config folder is missing on purpose: later
    // tests use it as a folder that does not exist.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("root/assets")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("root/library")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("outside")));
    QVERIFY(writeRaw(m_dir->filePath(QStringLiteral("outside/outside.txt")), "keep"));
    // Relative paths such as "./assets/" are resolved against this root, not against the working
    // directory of the test.
    m_layout.emplace(m_dir->filePath(QStringLiteral("root")));
}

void DeviceFileLayoutTest::cleanup()
{
    // The layout goes before the folder it works on is deleted.
    m_layout.reset();
    m_dir.reset();
}

void DeviceFileLayoutTest::folders()
{
    // The exact strings count, including the trailing slash that the first two have and
    // configAssetsFolder() lacks.
    QCOMPARE(DeviceFileLayout::assetsFolder(), QStringLiteral("./assets/"));
    QCOMPARE(DeviceFileLayout::libraryFolder(), QStringLiteral("./library/"));
    QCOMPARE(DeviceFileLayout::configFile(), QStringLiteral("./config/config.json"));
    QCOMPARE(DeviceFileLayout::configAssetsFolder(), QStringLiteral("./config/assets"));
}

void DeviceFileLayoutTest::pathsLeadingOutAreRefused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");

    QTest::newRow("parent") << "../outside" << "../outside/outside.txt";
    // The path starts in a permitted folder: the first ".." returns to the root and the second
    // leaves it. Looking only at how the path begins would let it pass.
    QTest::newRow("back out of a folder") << "./assets/../../outside" << "./assets/../../outside/outside.txt";
    // Qt Test calls this function before init(), when no temporary folder exists yet, so a
    // placeholder stands here and the test fills in the real path.
    QTest::newRow("absolute") << "<outside>" << "<outside>/outside.txt";
    QTest::newRow("through a linked folder") << "linked" << "linked/outside.txt";
    // Here the file itself is the link, inside a permitted folder. A file cannot be listed or
    // copied as a folder, so the folder column repeats the linked one.
    QTest::newRow("a linked file") << "linked" << "assets/linked.txt";
    // The link's target does not exist, but writing through the link would create it outside the
    // root.
    QTest::newRow("a link to nowhere") << "assets/nowhere" << "assets/nowhere";
    // The root is refused too, as paths have to lead to something below it.
    QTest::newRow("the root itself") << "." << ".";
}

void DeviceFileLayoutTest::pathsLeadingOutAreRefused()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    const QString outside = m_dir->filePath(QStringLiteral("outside"));
    folder.replace(QStringLiteral("<outside>"), outside);
    file.replace(QStringLiteral("<outside>"), outside);
    QVERIFY(QFile::link(outside, rootPath(QStringLiteral("linked"))));
    QVERIFY(QFile::link(outside + QStringLiteral("/outside.txt"), rootPath(QStringLiteral("assets/linked.txt"))));
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("gone")), rootPath(QStringLiteral("assets/nowhere"))));
    // Gives the copy out of the assets folder something to carry, so that a copy not refused would
    // leave a.png in the target.
    QVERIFY(writeRaw(rootPath(QStringLiteral("assets/a.png")), "a"));

    QStringList lines;
    {
        // The block limits the log's life to the six calls under test; its lines are copied out
        // before it ends.
        const MessageLog log;
        QVERIFY(!m_layout->deleteFile(file));
        QCOMPARE(m_layout->readLocalFile(file), QByteArray());
        QVERIFY(!m_layout->writeLocalFile(file, "evil"));
        QCOMPARE(m_layout->listFiles(folder), QStringList());
        m_layout->copyDirectory(DeviceFileLayout::assetsFolder(), folder);
        m_layout->copyDirectory(folder, DeviceFileLayout::libraryFolder());
        lines = log.infoMessages();
    }

    // Delete, read, write, list and the two copies make six calls, with exactly one line each.
    QCOMPARE(lines.size(), 6);
    for (const QString &line : std::as_const(lines))
        QVERIFY2(line.startsWith(QStringLiteral("Refused a path outside the device folder: ")), qPrintable(line));
    // Nothing was added outside and nothing removed; the next check shows that the content was not
    // overwritten either.
    QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList{"outside.txt"});
    QCOMPARE(readRaw(outside + QStringLiteral("/outside.txt")), QByteArray("keep"));
    // The second copy would have brought outside.txt into the library.
    QCOMPARE(QDir(rootPath(QStringLiteral("library"))).entryList(QDir::Files), QStringList());
}

void DeviceFileLayoutTest::removesFromItsFolderOnly()
{
    QVERIFY(writeRaw(rootPath(QStringLiteral("assets/a.png")), "a"));
    QVERIFY(writeRaw(rootPath(QStringLiteral("library/b.bin")), "b"));

    QVERIFY(m_layout->removeAsset(QStringLiteral("a.png")));
    QVERIFY(!QFile::exists(rootPath(QStringLiteral("assets/a.png"))));

    // The target lies inside the root and does exist, yet the name is refused because it leaves
    // the assets folder. The rule here is stricter than the one for whole paths, and its message
    // is another one.
    QTest::ignoreMessage(QtInfoMsg, "Refused a file name that leads out of its folder: ../library/b.bin");
    QVERIFY(!m_layout->removeAsset(QStringLiteral("../library/b.bin")));
    QVERIFY(QFile::exists(rootPath(QStringLiteral("library/b.bin"))));
    QVERIFY(m_layout->removeLibraryFile(QStringLiteral("b.bin")));
    QVERIFY(!QFile::exists(rootPath(QStringLiteral("library/b.bin"))));

    // The file was removed above, so the second attempt fails and says so. The pattern leaves the
    // middle of the message open, and Qt Test fails the test if the message does not come.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Unable to delete file: .+ ./assets/a.png$")));
    QVERIFY(!m_layout->removeAsset(QStringLiteral("a.png")));
}

void DeviceFileLayoutTest::copiesNewFilesOnly()
{
    QVERIFY(QDir().mkpath(rootPath(QStringLiteral("config/assets/sub"))));
    QVERIFY(writeRaw(rootPath(QStringLiteral("config/assets/a.png")), "new a"));
    QVERIFY(writeRaw(rootPath(QStringLiteral("config/assets/b.png")), "new b"));
    QVERIFY(writeRaw(rootPath(QStringLiteral("config/assets/sub/c.png")), "c"));
    // Already present in the target, so b.png is the file that cannot be copied.
    QVERIFY(writeRaw(rootPath(QStringLiteral("assets/b.png")), "old b"));

    QTest::ignoreMessage(QtInfoMsg, "Copy failed b.png");
    m_layout->copyDirectory(DeviceFileLayout::configAssetsFolder(), DeviceFileLayout::assetsFolder());

    // Folders are included in this listing to show that "sub" was not copied: copying takes the
    // files of one level only.
    QCOMPARE(QDir(rootPath(QStringLiteral("assets"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"a.png", "b.png"}));
    QCOMPARE(readRaw(rootPath(QStringLiteral("assets/a.png"))), QByteArray("new a"));
    // An existing file keeps its content, and its failure did not stop a.png from being copied.
    QCOMPARE(readRaw(rootPath(QStringLiteral("assets/b.png"))), QByteArray("old b"));

    // A missing target is made, with its parents.
    m_layout->copyDirectory(DeviceFileLayout::configAssetsFolder(), QStringLiteral("backup/assets"));
    QCOMPARE(QDir(rootPath(QStringLiteral("backup/assets"))).entryList(QDir::Files, QDir::Name),
             (QStringList{"a.png", "b.png"}));
}

void DeviceFileLayoutTest::copyReportsWhatItCannotDo()
{
    // The message names only the last part of the path, not the path as it was given.
    QTest::ignoreMessage(QtInfoMsg, "Source directory does not exist missing");
    m_layout->copyDirectory(QStringLiteral("./config/missing"), DeviceFileLayout::assetsFolder());

    // A target that is a file cannot be made; every copy into it then fails, and a pipe in
    // the source is never opened.
    QVERIFY(writeRaw(rootPath(QStringLiteral("library/a.png")), "a"));
    // Opening a pipe that has no writer would block, so a copy that tried it would hang the test.
    makeFifoInto(rootPath(QStringLiteral("library")), QStringLiteral("pipe.png"));
    QVERIFY(writeRaw(rootPath(QStringLiteral("taken")), "file"));
    QTest::ignoreMessage(QtInfoMsg, "Mk dir failed taken");
    QTest::ignoreMessage(QtInfoMsg, "Copy failed a.png");
    m_layout->copyDirectory(DeviceFileLayout::libraryFolder(), QStringLiteral("taken"));
    // The file that stood in the way of the folder is neither replaced nor emptied.
    QCOMPARE(readRaw(rootPath(QStringLiteral("taken"))), QByteArray("file"));
}

void DeviceFileLayoutTest::listsFilesSorted()
{
    // Written in reverse order, so that the sorted result cannot come from the order of creation.
    QVERIFY(writeRaw(rootPath(QStringLiteral("assets/b.png")), "b"));
    QVERIFY(writeRaw(rootPath(QStringLiteral("assets/a.ttf")), "a"));
    QVERIFY(QDir().mkpath(rootPath(QStringLiteral("assets/folder"))));

    // Names come without their folder, sorted by name, and the subfolder is left out.
    QCOMPARE(m_layout->listFiles(DeviceFileLayout::assetsFolder()), (QStringList{"a.ttf", "b.png"}));
    // A folder that does not exist gives an empty list, the same answer as an empty one.
    QCOMPARE(m_layout->listFiles(DeviceFileLayout::configAssetsFolder()), QStringList());
}

void DeviceFileLayoutTest::readsAndWritesWholeFiles()
{
    QVERIFY(m_layout->writeLocalFile(QStringLiteral("./library/data.bin"), QByteArray("first version")));
    // The second text is shorter than the first, 6 bytes against 13, so a file that was not
    // truncated would keep a tail of the old one.
    QVERIFY(m_layout->writeLocalFile(QStringLiteral("./library/data.bin"), QByteArray("second")));
    QCOMPARE(m_layout->readLocalFile(QStringLiteral("./library/data.bin")), QByteArray("second"));

    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Unable to save file: .+ ./config/config.json$")));
    // init() made no config folder, and writing does not create it.
    QVERIFY(!m_layout->writeLocalFile(DeviceFileLayout::configFile(), "{}"));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Unable to save file: .+ ./library$")));
    // The path names an existing folder, which cannot be written as a file.
    QVERIFY(!m_layout->writeLocalFile(QStringLiteral("./library"), "x"));

    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Unable to open file .+ ./config/config.json$")));
    // A file that cannot be read gives the same empty array as an empty file; only the message
    // tells them apart.
    QCOMPARE(m_layout->readLocalFile(DeviceFileLayout::configFile()), QByteArray());
    makeFifoInto(rootPath(QStringLiteral("library")), QStringLiteral("pipe"));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Unable to open file .+ ./library/pipe$")));
    // A pipe is reported as a file that cannot be opened, instead of waiting for a writer that
    // never comes.
    QCOMPARE(m_layout->readLocalFile(QStringLiteral("./library/pipe")), QByteArray());
}

QTEST_GUILESS_MAIN(DeviceFileLayoutTest)
#include "tst_devicefilelayout.moc"
