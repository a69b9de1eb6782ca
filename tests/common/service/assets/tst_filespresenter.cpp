// The presenter over the library and device asset trees: mirrored lists, URLs, copies
// between trees and from disk, the font cache and image sizes.

#include "service/assets/filecollection.h"
#include "service/assets/filespresenter.h"

#include "rawfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using vardix::testfiles::readRaw;
using vardix::testfiles::writeRaw;

// init() builds the two trees but not the presenter. Each test calls makePresenter() itself,
// because it matters whether a file was in a tree before the presenter started or arrived while it
// was listening.
class FilesPresenterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mirrorsTreesAndOffersFileUrls();
    void fontsPresentAtStartAreNotCached();
    void addingFromDiskStoresUnderFolderAndBareName();
    void addingFromDiskIgnoresWhatCannotBeRead_data();
    void addingFromDiskIgnoresWhatCannotBeRead();
    void escapingFolderNamesAreRefused();
    void copiesBetweenTrees();
    void failedSourceReadKeepsTarget();
    void writesIntoEitherTree_data();
    void writesIntoEitherTree();
    void deviceFileLayoutIsBelowTheWorkingDirectory();
    void firstCopyOfAFontWins();
    void fontNamesCannotLeaveTheCache();
    void fontCacheGoesWithThePresenter();
    void imageSize_data();
    void imageSize();

private:
    void makePresenter();

    // Members are destroyed in reverse order of declaration, so the presenter goes before the
    // collections it points to, and the directory goes last. Keep this order when adding members.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FileCollection> m_library;
    std::unique_ptr<FileCollection> m_device;
    std::unique_ptr<FilesPresenter> m_files;
};

void FilesPresenterTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_library = std::make_unique<FileCollection>(m_dir->filePath(QStringLiteral("library")));
    m_device = std::make_unique<FileCollection>(m_dir->filePath(QStringLiteral("device")));
}

void FilesPresenterTest::cleanup()
{
    // The presenter holds plain pointers to both collections, so it has to go first. The directory
    // goes last, once nothing works in it any more. Qt Test calls this after each test function
    // and data row, also after a failed one.
    m_files.reset();
    m_device.reset();
    m_library.reset();
    m_dir.reset();
}

void FilesPresenterTest::makePresenter()
{
    // Ownership stays with the test: the presenter gets bare pointers, and both collections must
    // outlive it.
    m_files = std::make_unique<FilesPresenter>(m_library.get(), m_device.get());
}

void FilesPresenterTest::mirrorsTreesAndOffersFileUrls()
{
    // Both files are in place before the presenter exists, so it must take over the current lists
    // at construction and cannot depend on change signals alone.
    QVERIFY(m_device->writeFile(QStringLiteral("images/d.png"), "d"));
    QVERIFY(m_library->writeFile(QStringLiteral("laptiming/l.trk"), "l"));
    makePresenter();

    QCOMPARE(m_files->deviceImages(), QStringList{"d.png"});
    QCOMPARE(m_files->libraryLapTimings(), QStringList{"l.trk"});
    QVERIFY(m_files->libraryImages().isEmpty());
    QCOMPARE(m_files->deviceLapTimingPath(), m_device->laptimingPath());
    QCOMPARE(m_files->deviceAssetsPath(), QStringLiteral("file://") + m_device->rootPath());
    QCOMPARE(QUrl(m_files->libraryAssetsPath()).toLocalFile(), m_library->rootPath());
    // Exactly three slashes: two from the scheme and one that begins the absolute path. A fourth
    // would mean that the slash was added twice.
    QVERIFY(m_files->fontCachePath().startsWith(QStringLiteral("file:///")));
    QVERIFY(!m_files->fontCachePath().startsWith(QStringLiteral("file:////")));
    QVERIFY(QDir(QUrl(m_files->fontCachePath()).toLocalFile()).exists());
    // The presenter gives no media path for either tree although the collections have one, and
    // with nothing but construction behind it reports the library as available and the device as
    // not.
    QVERIFY(m_files->deviceMediaPath().isEmpty());
    QVERIFY(m_files->libraryMediaPath().isEmpty());
    QVERIFY(!m_files->deviceAssetsAvailable());
    QVERIFY(m_files->libraryAssetsAvailable());

    QSignalSpy libraryMedia(m_files.get(), &FilesPresenter::libraryMediaChanged);
    // Written straight into the tree, not through the presenter, which must pick up the tree's
    // signal and send its own.
    QVERIFY(m_library->writeFile(QStringLiteral("media/m.mp3"), "m"));
    QCOMPARE(libraryMedia.size(), 1);
    QCOMPARE(m_files->libraryMedia(), QStringList{"m.mp3"});
    QCOMPARE(m_files->libraryFiles(), (QStringList{"media/m.mp3", "laptiming/l.trk"}));
    QCOMPARE(m_files->deviceHashes().keys(), QStringList{"images/d.png"});
    QCOMPARE(m_files->readDeviceFile(QStringLiteral("images/d.png")), QByteArray("d"));

    m_files->removeFileFromLibrary(QStringLiteral("media/m.mp3"));
    // The removal is the second change of the media list; the first was the write above.
    QCOMPARE(libraryMedia.size(), 2);
    m_files->clearDeviceFiles();
    QVERIFY(m_files->deviceImages().isEmpty());
    QVERIFY(m_files->deviceFiles().isEmpty());
}

void FilesPresenterTest::fontsPresentAtStartAreNotCached()
{
    QVERIFY(m_device->writeFile(QStringLiteral("fonts/old.ttf"), "old"));
    makePresenter();
    const QDir cache(QUrl(m_files->fontCachePath()).toLocalFile());
    QCOMPARE(m_files->deviceFonts(), QStringList{"old.ttf"});
    // old.ttf is already listed but not copied: construction mirrors the font list without filling
    // the cache.
    QVERIFY(cache.entryList(QDir::Files).isEmpty());

    QSignalSpy fonts(m_files.get(), &FilesPresenter::deviceFontsChanged);
    // The change signal carries the whole list, not just the new name, so the cache catches up:
    // old.ttf is copied now together with new.ttf.
    QVERIFY(m_device->writeFile(QStringLiteral("fonts/new.ttf"), "new"));
    QCOMPARE(fonts.size(), 1);
    QCOMPARE(m_files->deviceFonts(), (QStringList{"new.ttf", "old.ttf"}));
    QCOMPARE(cache.entryList(QDir::Files), (QStringList{"new.ttf", "old.ttf"}));
}

void FilesPresenterTest::addingFromDiskStoresUnderFolderAndBareName()
{
    makePresenter();
    // Two folders deep, to show that none of the source's folders carry over: the target is
    // images/logo.png, made of the given folder name and the bare file name.
    const QString source = m_dir->filePath(QStringLiteral("elsewhere/deep/logo.png"));
    QVERIFY(QDir().mkpath(QFileInfo(source).path()));
    QVERIFY(writeRaw(source, "png bytes"));

    QSignalSpy images(m_files.get(), &FilesPresenter::deviceImagesChanged);
    m_files->addFileToDevice(QUrl::fromLocalFile(source), QStringLiteral("images"));
    QCOMPARE(images.size(), 1);
    QCOMPARE(m_files->deviceImages(), QStringList{"logo.png"});
    QCOMPARE(readRaw(m_device->imagesPath() + QStringLiteral("/logo.png")), QByteArray("png bytes"));

    m_files->addFileToLibrary(QUrl::fromLocalFile(source), QStringLiteral("images"));
    QCOMPARE(m_files->libraryImages(), QStringList{"logo.png"});
}

void FilesPresenterTest::addingFromDiskIgnoresWhatCannotBeRead_data()
{
    QTest::addColumn<QUrl>("url");
    // Three URLs without a readable local file behind them: a path that does not exist, a URL of
    // another scheme, and no URL at all.
    QTest::newRow("missing file") << QUrl::fromLocalFile(QStringLiteral("/nonexistent/x.png"));
    QTest::newRow("not a local file") << QUrl(QStringLiteral("https://example.invalid/x.png"));
    QTest::newRow("empty") << QUrl();
}

void FilesPresenterTest::addingFromDiskIgnoresWhatCannotBeRead()
{
    QFETCH(QUrl, url);
    makePresenter();
    QSignalSpy images(m_files.get(), &FilesPresenter::deviceImagesChanged);
    m_files->addFileToDevice(url, QStringLiteral("images"));
    // Nothing may be stored, not even an empty x.png, which would show both as a signal and in
    // allFiles().
    QCOMPARE(images.size(), 0);
    QVERIFY(m_device->allFiles().isEmpty());
}

void FilesPresenterTest::escapingFolderNamesAreRefused()
{
    makePresenter();
    // If the refusal failed, the file would land outside this test's own directory, in a folder
    // shared with other processes. The process id keeps the name from matching a file that is
    // there for another reason.
    const QString name = QStringLiteral("escape-%1.png").arg(QCoreApplication::applicationPid());
    const QString source = m_dir->filePath(name);
    QVERIFY(writeRaw(source, "x"));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Refused a path outside the asset folder:"));
    // The device root is m_dir/device, so "../.." leads to the folder above m_dir, which is where
    // the next check looks.
    m_files->addFileToDevice(QUrl::fromLocalFile(source), QStringLiteral("../.."));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("../") + name)));
    QVERIFY(m_device->allFiles().isEmpty());
}

void FilesPresenterTest::copiesBetweenTrees()
{
    QVERIFY(m_library->writeFile(QStringLiteral("media/horn.wav"), "horn"));
    makePresenter();
    QSignalSpy media(m_files.get(), &FilesPresenter::deviceMediaChanged);
    // One relative path names the file in both trees, so the copy keeps its folder and its name.
    m_files->addFileToDeviceFromLibrary(QStringLiteral("media/horn.wav"));
    QCOMPARE(media.size(), 1);
    QCOMPARE(m_device->readFile(QStringLiteral("media/horn.wav")), QByteArray("horn"));

    // The device copy gets other content first. Otherwise copying back would leave the library's
    // file as it was and prove nothing.
    QVERIFY(m_device->writeFile(QStringLiteral("media/horn.wav"), "device horn"));
    m_files->addFileToLibraryFromDevice(QStringLiteral("media/horn.wav"));
    QCOMPARE(m_files->readLibraryFile(QStringLiteral("media/horn.wav")), QByteArray("device horn"));
}

void FilesPresenterTest::failedSourceReadKeepsTarget()
{
    QVERIFY(m_device->writeFile(QStringLiteral("images/a.png"), "good copy"));
    // Listed in the library, but a folder: reading it fails.
    QVERIFY(QDir().mkpath(m_library->imagesPath() + QStringLiteral("/a.png")));
    makePresenter();
    // A failed read must end the copy before anything is written. Treating it as empty data would
    // replace "good copy" with an empty file.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to load file: "));
    m_files->addFileToDeviceFromLibrary(QStringLiteral("images/a.png"));
    QCOMPARE(m_device->readFile(QStringLiteral("images/a.png")), QByteArray("good copy"));

    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to load file: "));
    // The other direction, with no target yet: a failed read must not leave an empty file in the
    // library either.
    m_files->addFileToLibraryFromDevice(QStringLiteral("images/missing.png"));
    QVERIFY(!QFile::exists(m_library->imagesPath() + QStringLiteral("/missing.png")));
}

void FilesPresenterTest::writesIntoEitherTree_data()
{
    QTest::addColumn<bool>("toDevice");
    QTest::newRow("device") << true;
    QTest::newRow("library") << false;
}

void FilesPresenterTest::writesIntoEitherTree()
{
    QFETCH(bool, toDevice);
    makePresenter();
    // The collection behind the chosen side, used to check the result without going through the
    // presenter.
    const FileCollection &tree = toDevice ? *m_device : *m_library;
    const auto write = [this, toDevice](const QString &path, const QByteArray &data) {
        return toDevice ? m_files->writeDeviceFile(path, data) : m_files->writeLibraryFile(path, data);
    };

    QVERIFY(write(QStringLiteral("images/new.png"), "new"));
    QCOMPARE(toDevice ? m_files->deviceImages() : m_files->libraryImages(), QStringList{"new.png"});
    QCOMPARE(tree.readFile(QStringLiteral("images/new.png")), QByteArray("new"));

    // Both trees lie directly in m_dir, so ../escape.png and images/out/escape.png aim at the same
    // file, m_dir/escape.png. The single check after the loop covers both.
    QVERIFY(QFile::link(m_dir->path(), tree.imagesPath() + QStringLiteral("/out")));
    for (const QString &escaping : {QStringLiteral("../escape.png"), QStringLiteral("images/out/escape.png")}) {
        // Registered as exact text: the message must quote the path as it was given, not a
        // resolved form of it.
        QTest::ignoreMessage(QtInfoMsg, qPrintable("Refused a path outside the asset folder: " + escaping));
        QVERIFY(!write(escaping, "evil"));
    }
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("escape.png"))));
}

void FilesPresenterTest::deviceFileLayoutIsBelowTheWorkingDirectory()
{
    const QString workingDirectory = QDir::currentPath();
    makePresenter();
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("assets")));
    QVERIFY(writeRaw(m_dir->filePath(QStringLiteral("assets/dial.png")), "dial"));

    // deviceFileLayout() works below the process's current directory, not below the device tree,
    // so the test has to move there. Results are stored and checked only after moving back: a
    // failed check returns at once and would leave later tests in a directory that cleanup()
    // deletes.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const QStringList listed = m_files->deviceFileLayout().listFiles(DeviceFileLayout::assetsFolder());
    const bool removed = m_files->deviceFileLayout().removeAsset(QStringLiteral("dial.png"));
    QVERIFY(QDir::setCurrent(workingDirectory));

    QCOMPARE(listed, QStringList{"dial.png"});
    QVERIFY(removed);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("assets/dial.png"))));
}

void FilesPresenterTest::firstCopyOfAFontWins()
{
    makePresenter();
    // Fonts are cached under their bare name, so fonts of the same name from either tree share
    // this one entry.
    const QString cached = QUrl(m_files->fontCachePath()).toLocalFile() + QStringLiteral("/shared.ttf");
    QVERIFY(m_library->writeFile(QStringLiteral("fonts/shared.ttf"), "library"));
    QCOMPARE(readRaw(cached), QByteArray("library"));
    // The device list takes up the font, but the cached file is already there and is not
    // overwritten. Which content is served thus depends on which tree announced the name first.
    QVERIFY(m_device->writeFile(QStringLiteral("fonts/shared.ttf"), "device"));
    QCOMPARE(m_files->deviceFonts(), QStringList{"shared.ttf"});
    QCOMPARE(readRaw(cached), QByteArray("library"));

    // Gone from the library, the font stays cached.
    m_files->removeFileFromLibrary(QStringLiteral("fonts/shared.ttf"));
    QVERIFY(m_files->libraryFonts().isEmpty());
    QCOMPARE(readRaw(cached), QByteArray("library"));
}

void FilesPresenterTest::fontNamesCannotLeaveTheCache()
{
    makePresenter();
    // fonts/../evil.ttf leads to this file, so the source can be read. The name must be turned
    // down for its form, not because nothing was found.
    QVERIFY(writeRaw(m_device->rootPath() + QStringLiteral("/evil.ttf"), "evil"));
    QTest::ignoreMessage(QtInfoMsg, "Failed to add device font to cache dir: ../evil.ttf");
    QTest::ignoreMessage(QtInfoMsg, "Failed to add device font to cache dir: missing.ttf");
    // The handler is called directly, because listing a folder could never give a name with a path
    // in it. missing.ttf covers the ordinary failure, a listed font without a file.
    m_files->handleDeviceFontsChanged({QStringLiteral("../evil.ttf"), QStringLiteral("missing.ttf")});
    const QDir cache(QUrl(m_files->fontCachePath()).toLocalFile());
    QVERIFY(cache.entryList(QDir::Files).isEmpty());
    QVERIFY(!QFile::exists(cache.filePath(QStringLiteral("../evil.ttf"))));
    // The mirrored list still shows the names as given: a font that cannot be cached is logged,
    // not dropped from the list.
    QCOMPARE(m_files->deviceFonts(), (QStringList{"../evil.ttf", "missing.ttf"}));
}

void FilesPresenterTest::fontCacheGoesWithThePresenter()
{
    makePresenter();
    QVERIFY(m_library->writeFile(QStringLiteral("fonts/a.ttf"), "a"));
    // Taken now, since the presenter is needed to ask for the path and is gone when the folder is
    // checked.
    const QString cache = QUrl(m_files->fontCachePath()).toLocalFile();
    QVERIFY(QFile::exists(cache + QStringLiteral("/a.ttf")));
    m_files.reset();
    QVERIFY(!QDir(cache).exists());
}

void FilesPresenterTest::imageSize_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("refused");
    // Width and height differ, so swapping them would show. The missing and unreadable files below
    // give an invalid QSize without a refusal message, since their names are acceptable.
    QTest::newRow("image") << "dial.png" << QSize(32, 16) << false;
    QTest::newRow("missing") << "none.png" << QSize() << false;
    QTest::newRow("not an image") << "text.png" << QSize() << false;
    QTest::newRow("separator") << "../dial.png" << QSize() << true;
    // The name is sub\dial.png. It is refused everywhere, also where a backslash is an ordinary
    // character in file names.
    QTest::newRow("backslash") << "sub\\dial.png" << QSize() << true;
    QTest::newRow("parent") << ".." << QSize() << true;
}

void FilesPresenterTest::imageSize()
{
    QFETCH(QString, fileName);
    QFETCH(bool, refused);
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(m_device->imagesPath() + QStringLiteral("/dial.png")));
    // The target of ../dial.png is a real image. If the name were accepted, the result would be 32
    // by 16 and not the invalid size expected.
    QVERIFY(image.save(m_device->rootPath() + QStringLiteral("/dial.png")));
    QVERIFY(writeRaw(m_device->imagesPath() + QStringLiteral("/text.png"), "no picture"));
    makePresenter();
    // Registered only for refused rows, because a registered message that does not arrive fails
    // the test.
    if (refused)
        QTest::ignoreMessage(QtInfoMsg, qPrintable("Refused an image name that is not a bare file name: " + fileName));
    QTEST(m_files->readImageSize(fileName), "expected");
}

// Runs without a GUI application, which QImage does not need for saving and reading.
QTEST_GUILESS_MAIN(FilesPresenterTest)
#include "tst_filespresenter.moc"
