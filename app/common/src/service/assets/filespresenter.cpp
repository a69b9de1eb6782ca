/*
 * Mirrors two FileCollection trees, the library and the device, as properties and forwards file
 * operations to them. The constructor reads each tree's lists once and then connects to the trees'
 * change signals. A slot that writes, removes or clears therefore touches no list here: a list
 * changes only when its collection reports it. Image, media and lap timing lists are stored
 * directly, while changed font lists pass through cacheFonts first. Both trees share one temporary
 * font folder, which QTemporaryDir deletes together with the presenter.
 */
#include "service/assets/filespresenter.h"

#include "service/assets/filecollection.h"
#include "service/channels/propertysetter.h"
#include "service/localfiles/localfile.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>

namespace localfiles = vardix::localfiles;

namespace {

QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

// A name that stays inside the folder it is joined to.
bool isBareFileName(const QString &name)
{
    // Both separators are refused on every platform, so sub/a.ttf and sub\a.ttf fail alike. The
    // two dot names would mean the folder itself or its parent.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

} // namespace

FilesPresenter::FilesPresenter(FileCollection *library, FileCollection *device, QObject *parent)
    : QObject(parent)
    , m_library(library)
    , m_device(device)
{
    updateProperty(m_deviceLapTimingPath, device->laptimingPath(), this, &FilesPresenter::deviceLapTimingPathChanged);
    // Without a usable temporary folder the path stays empty, and cacheFonts skips its work on the
    // same test.
    if (m_fontCache.isValid())
        updateProperty(m_fontCachePath, fileUrl(m_fontCache.path()), this, &FilesPresenter::fontCachePathChanged);

    // Signals reach this object only after the connects below, so the lists as they stand now have
    // to be fetched here.
    updateProperty(m_deviceImages, device->images(), this, &FilesPresenter::deviceImagesChanged);
    updateProperty(m_deviceMedia, device->media(), this, &FilesPresenter::deviceMediaChanged);
    updateProperty(m_deviceFonts, device->fonts(), this, &FilesPresenter::deviceFontsChanged);
    updateProperty(m_deviceLapTimings, device->laptiming(), this, &FilesPresenter::deviceLapTimingsChanged);
    updateProperty(m_libraryImages, library->images(), this, &FilesPresenter::libraryImagesChanged);
    updateProperty(m_libraryMedia, library->media(), this, &FilesPresenter::libraryMediaChanged);
    updateProperty(m_libraryFonts, library->fonts(), this, &FilesPresenter::libraryFontsChanged);
    updateProperty(m_libraryLapTimings, library->laptiming(), this, &FilesPresenter::libraryLapTimingsChanged);

    updateProperty(m_deviceAssetsPath, fileUrl(device->rootPath()), this, &FilesPresenter::deviceAssetsPathChanged);
    updateProperty(m_libraryAssetsPath, fileUrl(library->rootPath()), this, &FilesPresenter::libraryAssetsPathChanged);
    updateProperty(m_libraryAssetsAvailable, true, this, &FilesPresenter::libraryAssetsAvailableChanged);

    // Builds the slot for a list that needs nothing but storing: the member pointers pick the list
    // and its signal, so six connections share one body. With this as the context object of each
    // connect, Qt drops the connection when the presenter goes, and the captured pointer is not
    // used after that.
    const auto follow = [this](QStringList FilesPresenter::*list, void (FilesPresenter::*changed)(const QStringList &)) {
        return [this, list, changed](const QStringList &files) { updateProperty(this->*list, files, this, changed); };
    };
    connect(device, &FileCollection::imagesChanged, this,
            follow(&FilesPresenter::m_deviceImages, &FilesPresenter::deviceImagesChanged));
    connect(device, &FileCollection::mediaChanged, this,
            follow(&FilesPresenter::m_deviceMedia, &FilesPresenter::deviceMediaChanged));
    connect(device, &FileCollection::laptimingChanged, this,
            follow(&FilesPresenter::m_deviceLapTimings, &FilesPresenter::deviceLapTimingsChanged));
    connect(device, &FileCollection::fontsChanged, this, &FilesPresenter::handleDeviceFontsChanged);
    connect(library, &FileCollection::imagesChanged, this,
            follow(&FilesPresenter::m_libraryImages, &FilesPresenter::libraryImagesChanged));
    connect(library, &FileCollection::mediaChanged, this,
            follow(&FilesPresenter::m_libraryMedia, &FilesPresenter::libraryMediaChanged));
    connect(library, &FileCollection::laptimingChanged, this,
            follow(&FilesPresenter::m_libraryLapTimings, &FilesPresenter::libraryLapTimingsChanged));
    connect(library, &FileCollection::fontsChanged, this, &FilesPresenter::handleLibraryFontsChanged);
}

void FilesPresenter::clearLibraryFiles()
{
    m_library->clear();
}

void FilesPresenter::clearDeviceFiles()
{
    m_device->clear();
}

void FilesPresenter::addFileToLibrary(const QUrl &filePath, const QString &libFolderName)
{
    addFileFromDisk(*m_library, filePath, libFolderName);
}

void FilesPresenter::addFileToDevice(const QUrl &filePath, const QString &devFolderName)
{
    addFileFromDisk(*m_device, filePath, devFolderName);
}

void FilesPresenter::addFileFromDisk(FileCollection &target, const QUrl &filePath, const QString &folderName)
{
    const QString path = filePath.toLocalFile();
    const localfiles::FileBytes file = localfiles::readRegularFile(path, FileCollection::MaxFileBytes);
    // A file that is unreadable or larger than MaxFileBytes ends the copy here, before the tree is
    // touched.
    if (file.status != localfiles::FileBytes::Status::Read)
        return;
    // Only the last part of the source path is kept: /home/u/pics/logo.png added to images is
    // written as images/logo.png.
    target.writeFile(folderName + u'/' + QFileInfo(path).fileName(), file.bytes);
}

void FilesPresenter::removeFileFromLibrary(const QString &filePathWithinLib)
{
    m_library->removeFile(filePathWithinLib);
}

void FilesPresenter::removeFileFromDevice(const QString &filePathWithinDev)
{
    m_device->removeFile(filePathWithinDev);
}

void FilesPresenter::addFileToDeviceFromLibrary(const QString &filePathWithinLib)
{
    // Testing the result before using it keeps a failed read from being written as an empty file.
    if (const auto data = m_library->tryReadFile(filePathWithinLib))
        m_device->writeFile(filePathWithinLib, *data);
}

void FilesPresenter::addFileToLibraryFromDevice(const QString &filePathWithinDev)
{
    if (const auto data = m_device->tryReadFile(filePathWithinDev))
        m_library->writeFile(filePathWithinDev, *data);
}

bool FilesPresenter::writeDeviceFile(const QString &relativePath, const QByteArray &data)
{
    return m_device->writeFile(relativePath, data);
}

bool FilesPresenter::writeLibraryFile(const QString &relativePath, const QByteArray &data)
{
    return m_library->writeFile(relativePath, data);
}

QByteArray FilesPresenter::readLibraryFile(const QString &filePathWithinLib)
{
    return m_library->readFile(filePathWithinLib);
}

QByteArray FilesPresenter::readDeviceFile(const QString &filePathWithinDev)
{
    return m_device->readFile(filePathWithinDev);
}

void FilesPresenter::handleDeviceFontsChanged(const QStringList &fonts)
{
    // The copy comes before the announcement, so that a view reacting to deviceFontsChanged can
    // already find the new files in the cache folder.
    cacheFonts(*m_device, fonts, "Failed to add device font to cache dir:");
    updateProperty(m_deviceFonts, fonts, this, &FilesPresenter::deviceFontsChanged);
}

void FilesPresenter::handleLibraryFontsChanged(const QStringList &fonts)
{
    cacheFonts(*m_library, fonts, "Failed to add library font to cache dir:");
    updateProperty(m_libraryFonts, fonts, this, &FilesPresenter::libraryFontsChanged);
}

// Fonts already in the cache are kept, whichever tree brought them first.
void FilesPresenter::cacheFonts(const FileCollection &source, const QStringList &fonts, const char *failureMessage)
{
    if (!m_fontCache.isValid())
        return;
    const QDir cache(m_fontCache.path());
    const QStringList cached = cache.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    for (const QString &name : fonts) {
        if (cached.contains(name))
            continue;
        // The name is tested before it is joined to either folder, so a name with a path in it
        // copies nothing. A refused name and a failed copy are logged alike, and the loop goes on
        // to the next font.
        if (!isBareFileName(name) || !QFile::copy(source.fontsPath() + u'/' + name, cache.filePath(name)))
            qInfo().noquote() << failureMessage << name;
    }
}

// Asked of the collection on every call; unlike the list properties, nothing is stored here and no
// signal tells of a change.
QStringList FilesPresenter::deviceFiles()
{
    return m_device->allFiles();
}

QStringList FilesPresenter::libraryFiles()
{
    return m_library->allFiles();
}

QHash<QString, QString> FilesPresenter::deviceHashes()
{
    return m_device->hashes();
}

QHash<QString, QString> FilesPresenter::libraryHashes()
{
    return m_library->hashes();
}

QSize FilesPresenter::readImageSize(const QString &fileName)
{
    // A refused name gives a default QSize, which is invalid, the same answer as for an image that
    // cannot be read.
    if (!isBareFileName(fileName)) {
        qInfo().noquote() << "Refused an image name that is not a bare file name:" << fileName;
        return {};
    }
    // QImageReader reports the size without decoding the picture; a format that cannot tell it
    // this way gives an invalid size.
    return QImageReader(m_device->imagesPath() + u'/' + fileName).size();
}
