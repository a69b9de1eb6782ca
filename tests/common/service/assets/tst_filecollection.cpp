// An asset folder tree: its lists, their change signals, and reading, writing, removing
// and hashing files by relative path, with paths that try to leave the tree refused.

#include "service/assets/filecollection.h"

#include "rawfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

using vardix::testfiles::readRaw;
using vardix::testfiles::writeRaw;

// The SHA-1 digest of zero bytes. Both an empty file and a listed file that can no longer be read
// are expected to hash to it.
constexpr const char *EmptySha1 = "da39a3ee5e6b4b0d3255bfef95601890afd80709";

// One spy per list signal, in the order images, media, fonts, laptiming.
struct ListSpies
{
    // Each spy connects here, so changes made before a ListSpies is built are not counted.
    // removeAndClear relies on this and builds its spies after the setup writes.
    explicit ListSpies(FileCollection &collection)
        : images(&collection, &FileCollection::imagesChanged)
        , media(&collection, &FileCollection::mediaChanged)
        , fonts(&collection, &FileCollection::fontsChanged)
        , laptiming(&collection, &FileCollection::laptimingChanged)
    {
    }
    // Running totals since construction, never reset. An expectation such as {1, 1, 0, 1} after
    // {1, 0, 0, 0} therefore says that the last step added one signal each for media and laptiming
    // and none for images.
    QList<int> counts() const { return {int(images.size()), int(media.size()), int(fonts.size()), int(laptiming.size())}; }

    QSignalSpy images;
    QSignalSpy media;
    QSignalSpy fonts;
    QSignalSpy laptiming;
};

} // namespace

// Every test function, and every data row, starts from its own empty temporary directory. The
// asset root itself does not exist until a test builds a FileCollection or creates the folder by
// hand.
class FileCollectionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void newRootIsCreatedWithItsSubfolders();
    void listsMatchTheirFiltersWithoutCase_data();
    void listsMatchTheirFiltersWithoutCase();
    void writingAnnouncesOnlyListChanges();
    void writeFailsIntoMissingFolderAndLeavesOtherFoldersUnlisted();
    void writeReplacesWholeFile();
    void escapingPathsAreRefused_data();
    void escapingPathsAreRefused();
    void readTellsFailureFromEmptyFile();
    void allFilesAndHashes();
    void removeAndClear();
    void deletedSubfolderKeepsItsList();

private:
    // Replacing the pointer in init() deletes the previous test's directory with all its files;
    // the last one goes when the test object is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // One level below m_dir rather than m_dir itself, so that a path climbing out of the root
    // still lands in the temporary directory, where a test can look for damage.
    QString m_root;
};

void FileCollectionTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->filePath(QStringLiteral("assets"));
}

void FileCollectionTest::newRootIsCreatedWithItsSubfolders()
{
    // Neither a nor b exists yet. The ".." is resolved in the path text, giving a/assets, and the
    // collection creates the missing parents along with the four subfolders.
    FileCollection collection(m_dir->filePath(QStringLiteral("a/b/../assets")));
    QCOMPARE(collection.rootPath(), m_dir->filePath(QStringLiteral("a/assets")));
    for (const QString &path : {collection.imagesPath(), collection.mediaPath(), collection.fontsPath(),
                                collection.laptimingPath()})
        QVERIFY2(QDir(path).exists(), qPrintable(path));
    QCOMPARE(collection.imagesPath(), collection.rootPath() + QStringLiteral("/images"));
    QCOMPARE(collection.laptimingPath(), collection.rootPath() + QStringLiteral("/laptiming"));
    QVERIFY(collection.allFiles().isEmpty());
}

void FileCollectionTest::listsMatchTheirFiltersWithoutCase_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("listed");

    // Names are given out of order and come back sorted. a.JPG passes although its extension is in
    // capitals, and .hidden.png is left out although its extension would match.
    QTest::newRow("images") << "images" << QStringList{"c.gif", "b.png", "a.JPG", "d.jpeg", ".hidden.png"}
                            << QStringList{"a.JPG", "b.png", "d.jpeg"};
    QTest::newRow("media") << "media" << QStringList{"x.WAV", "y.mp3", "z.mp4", "w.ogg"}
                           << QStringList{"x.WAV", "y.mp3", "z.mp4"};
    QTest::newRow("fonts") << "fonts" << QStringList{"f.ttf", "g.otf"} << QStringList{"f.ttf"};
    QTest::newRow("laptiming") << "laptiming" << QStringList{"t.trk", "t.txt"} << QStringList{"t.trk"};
}

void FileCollectionTest::listsMatchTheirFiltersWithoutCase()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, present);
    QFETCH(QStringList, listed);

    // Creates the list's folder and, inside it, a directory named sub.png. In the images row that
    // name matches the filter, so the row also shows that directories are not listed.
    QVERIFY(QDir().mkpath(m_root + u'/' + folder + QStringLiteral("/sub.png")));
    // The files are written past the collection and before it is built, so the list has to come
    // from its own scan of the disk.
    for (const QString &name : present)
        QVERIFY(writeRaw(m_root + u'/' + folder + u'/' + name, "x"));
    FileCollection collection(m_root);
    // The row's folder name doubles as the property name. A property that does not exist would
    // give an empty list and fail the comparison.
    QCOMPARE(collection.property(folder.toLatin1()).toStringList(), listed);
}

void FileCollectionTest::writingAnnouncesOnlyListChanges()
{
    FileCollection collection(m_root);
    ListSpies spies(collection);

    QVERIFY(collection.writeFile(QStringLiteral("media/beep.wav"), "RIFF"));
    QCOMPARE(spies.counts(), (QList<int>{0, 1, 0, 0}));
    // The signal carries the new list as its first argument, so a receiver need not ask for it
    // again.
    QCOMPARE(spies.media.first().first().toStringList(), QStringList{"beep.wav"});
    // Same name, new content: the media list stays {beep.wav}, so the count stays at 1 although
    // the bytes on disk change. Receivers cannot use the list signals to notice a rewritten file.
    QVERIFY(collection.writeFile(QStringLiteral("media/beep.wav"), "RIFF2"));
    QCOMPARE(spies.counts(), (QList<int>{0, 1, 0, 0}));
    QCOMPARE(collection.readFile(QStringLiteral("media/beep.wav")), QByteArray("RIFF2"));
}

void FileCollectionTest::writeFailsIntoMissingFolderAndLeavesOtherFoldersUnlisted()
{
    FileCollection collection(m_root);
    ListSpies spies(collection);
    // The expected message has to be registered before the call that logs it. A registered message
    // that never arrives fails the test, so this also proves that the failure is logged.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to save file: .*other/x.png$"));
    QVERIFY(!collection.writeFile(QStringLiteral("other/x.png"), "x"));

    QVERIFY(QDir(m_root).mkdir(QStringLiteral("other")));
    // Once the folder exists the same write succeeds, so a path need not belong to one of the four
    // lists. Such a file reaches the disk but raises no signal and is missing from allFiles().
    QVERIFY(collection.writeFile(QStringLiteral("other/x.png"), "x"));
    QCOMPARE(readRaw(m_root + QStringLiteral("/other/x.png")), QByteArray("x"));
    QCOMPARE(spies.counts(), (QList<int>{0, 0, 0, 0}));
    QVERIFY(collection.allFiles().isEmpty());
}

void FileCollectionTest::writeReplacesWholeFile()
{
    FileCollection collection(m_root);
    // A long file followed by a 5-byte one: if the old content were not cut off, 995 bytes of it
    // would remain behind "short".
    QVERIFY(collection.writeFile(QStringLiteral("fonts/a.ttf"), QByteArray(1000, 'a')));
    QVERIFY(collection.writeFile(QStringLiteral("fonts/a.ttf"), "short"));
    QCOMPARE(readRaw(collection.fontsPath() + QStringLiteral("/a.ttf")), QByteArray("short"));

    // A directory in the file's place: the write fails and the directory stays.
    QVERIFY(QDir().mkpath(collection.imagesPath() + QStringLiteral("/taken.png")));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to save file: "));
    QVERIFY(!collection.writeFile(QStringLiteral("images/taken.png"), "x"));
    QVERIFY(QFileInfo(collection.imagesPath() + QStringLiteral("/taken.png")).isDir());
}

void FileCollectionTest::escapingPathsAreRefused_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("parent") << "../outside.png";
    // The first ".." only cancels "images", the second leaves the root, so the path comes down to
    // ../outside.png. Looking at the start of the text alone would miss it.
    QTest::newRow("parent after subfolder") << "images/../../outside.png";
    QTest::newRow("absolute") << "/tmp/outside.png";
    // Comes down to the root folder, which is not outside the tree but is no file in it either;
    // removing it would take the whole tree.
    QTest::newRow("root itself") << "images/..";
    QTest::newRow("empty") << "";
    // Its text stays below the root. Only following the link images/out shows that the file lies
    // elsewhere.
    QTest::newRow("through a link out of the root") << "images/out/outside.png";
}

void FileCollectionTest::escapingPathsAreRefused()
{
    QFETCH(QString, relativePath);
    // The root is m_dir/assets, so the parent and link rows all aim at this existing, readable
    // file. Its unchanged content at the end shows that neither the write nor the removal reached
    // it.
    QVERIFY(writeRaw(m_dir->filePath(QStringLiteral("outside.png")), "keep"));
    FileCollection collection(m_root);
    // The link can be made only after the collection has created its images folder.
    QVERIFY(QFile::link(m_dir->path(), collection.imagesPath() + QStringLiteral("/out")));
    const QRegularExpression refusal("^Refused a path outside the asset folder:");

    // Each registration covers one message, hence one before each of the three calls: writing,
    // reading and removing must each log their own refusal.
    QTest::ignoreMessage(QtInfoMsg, refusal);
    QVERIFY(!collection.writeFile(relativePath, "evil"));
    QTest::ignoreMessage(QtInfoMsg, refusal);
    QVERIFY(!collection.tryReadFile(relativePath));
    QTest::ignoreMessage(QtInfoMsg, refusal);
    collection.removeFile(relativePath);

    QCOMPARE(readRaw(m_dir->filePath(QStringLiteral("outside.png"))), QByteArray("keep"));
    // Matters for the row that names the root itself: removeFile must not have taken the folder.
    QVERIFY(QDir(m_root).exists());
}

void FileCollectionTest::readTellsFailureFromEmptyFile()
{
    FileCollection collection(m_root);
    QVERIFY(collection.writeFile(QStringLiteral("images/empty.png"), QByteArray()));
    const auto empty = collection.tryReadFile(QStringLiteral("images/empty.png"));
    // Tests that the read succeeded, not that there is data: an empty file gives a value holding
    // zero bytes, while a missing file gives no value.
    QVERIFY(empty);
    QVERIFY(empty->isEmpty());

    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to load file: .*missing.png$"));
    QVERIFY(!collection.tryReadFile(QStringLiteral("images/missing.png")));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to load file: "));
    // readFile turns a failure into an empty array, which looks the same as an empty file. Callers
    // that must tell the two apart need tryReadFile; both log the failure.
    QCOMPARE(collection.readFile(QStringLiteral("images/missing.png")), QByteArray());
}

void FileCollectionTest::allFilesAndHashes()
{
    FileCollection collection(m_root);
    QVERIFY(collection.writeFile(QStringLiteral("laptiming/track.trk"), "abc"));
    QVERIFY(collection.writeFile(QStringLiteral("images/b.png"), QByteArray()));
    QVERIFY(collection.writeFile(QStringLiteral("images/a.png"), "abc"));
    QVERIFY(collection.writeFile(QStringLiteral("fonts/f.ttf"), "font"));
    // Listed but unreadable: a folder named like an image.
    QVERIFY(QDir().mkpath(collection.imagesPath() + QStringLiteral("/c.png")));

    // Grouped by folder in the order images, media, fonts, laptiming, and sorted by name within
    // each, whatever the order of writing: track.trk was written first and comes last. The folder
    // c.png does not appear.
    QCOMPARE(collection.allFiles(),
             (QStringList{"images/a.png", "images/b.png", "fonts/f.ttf", "laptiming/track.trk"}));
    const QHash<QString, QString> hashes = collection.hashes();
    QCOMPARE(hashes.size(), 4);
    // The well-known SHA-1 of the three bytes "abc". track.trk has the same content under another
    // path and must give the same hash, so the path does not enter into it.
    QCOMPARE(hashes.value("images/a.png"), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    QCOMPARE(hashes.value("laptiming/track.trk"), hashes.value("images/a.png"));
    QCOMPARE(hashes.value("images/b.png"), QString::fromLatin1(EmptySha1));

    // A listed file that vanished hashes as empty data.
    QVERIFY(QFile::remove(collection.fontsPath() + QStringLiteral("/f.ttf")));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to load file: .*f.ttf$"));
    QCOMPARE(collection.hashes().value("fonts/f.ttf"), QString::fromLatin1(EmptySha1));
}

void FileCollectionTest::removeAndClear()
{
    FileCollection collection(m_root);
    QVERIFY(collection.writeFile(QStringLiteral("images/a.png"), "a"));
    QVERIFY(collection.writeFile(QStringLiteral("media/m.mp3"), "m"));
    QVERIFY(collection.writeFile(QStringLiteral("laptiming/t.trk"), "t"));
    // Put there without the collection and matching no image extension; it serves to show what
    // clear() leaves alone.
    QVERIFY(writeRaw(collection.imagesPath() + QStringLiteral("/notes.txt"), "unlisted"));
    ListSpies spies(collection);

    collection.removeFile(QStringLiteral("images/a.png"));
    // Removing a file that never existed changes no list, so the images count stays at 1 from the
    // removal before.
    collection.removeFile(QStringLiteral("images/never.png"));
    QCOMPARE(spies.counts(), (QList<int>{1, 0, 0, 0}));
    QVERIFY(collection.images().isEmpty());

    collection.clear();
    // images was already empty and fonts never held anything, so clear() signals only the two
    // lists it really empties.
    QCOMPARE(spies.counts(), (QList<int>{1, 1, 0, 1}));
    QVERIFY(collection.allFiles().isEmpty());
    // clear() deletes the listed files, not the folder contents: an unlisted file survives.
    QVERIFY(QFile::exists(collection.imagesPath() + QStringLiteral("/notes.txt")));

    collection.clear();
    QCOMPARE(spies.counts(), (QList<int>{1, 1, 0, 1}));
}

void FileCollectionTest::deletedSubfolderKeepsItsList()
{
    FileCollection collection(m_root);
    QVERIFY(collection.writeFile(QStringLiteral("fonts/f.ttf"), "f"));
    ListSpies spies(collection);
    QVERIFY(QDir(collection.fontsPath()).removeRecursively());
    // With the folder gone there is nothing to scan, and refresh() keeps the last known list
    // instead of reporting it as emptied. fonts() can therefore name files that are no longer on
    // disk.
    collection.refresh();
    QCOMPARE(collection.fonts(), QStringList{"f.ttf"});
    QCOMPARE(spies.counts(), (QList<int>{0, 0, 0, 0}));
}

QTEST_GUILESS_MAIN(FileCollectionTest)
#include "tst_filecollection.moc"
