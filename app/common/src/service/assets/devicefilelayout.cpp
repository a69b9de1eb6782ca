/*
 * Works on files below one root folder, on paths given relative to it. Each operation on disk
 * first passes its path through resolve, which gives an absolute path or nothing, and stops there
 * when it gets nothing. The object holds only the root, so each call looks at the disk afresh. The
 * static functions return paths in the same relative form, ready to be passed to the other
 * methods.
 */
#include "service/assets/devicefilelayout.h"

#include "service/assets/assetpath.h"
#include "service/assets/filecollection.h"
#include "service/localfiles/localfile.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace localfiles = vardix::localfiles;


DeviceFileLayout::DeviceFileLayout(QString root)
    : m_root(std::move(root))
{
}

QString DeviceFileLayout::assetsFolder()
{
    return QStringLiteral("./") + QStringLiteral("assets") + u'/';
}

QString DeviceFileLayout::libraryFolder()
{
    return QStringLiteral("./library") + u'/';
}

QString DeviceFileLayout::configFile()
{
    return QStringLiteral("./config") + u'/' + QStringLiteral("config.json");
}

// Has no trailing slash, unlike assetsFolder and libraryFolder, so a file name must be joined to
// it with one.
QString DeviceFileLayout::configAssetsFolder()
{
    return QStringLiteral("./config") + u'/' + QStringLiteral("assets");
}

bool DeviceFileLayout::removeAsset(const QString &fileName) const
{
    return removeFrom(assetsFolder(), fileName);
}

bool DeviceFileLayout::removeLibraryFile(const QString &fileName) const
{
    return removeFrom(libraryFolder(), fileName);
}

bool DeviceFileLayout::removeFrom(const QString &folder, const QString &fileName) const
{
    const std::optional<QString> folderPath = resolve(folder);
    if (!folderPath)
        return false;
    // The name is checked against its own folder because deleteFile checks only against the root:
    // "../config/config.json" in "./assets/" stays below the root and would pass there, but is
    // refused here.
    if (!vardix::assets::pathInside(*folderPath, fileName)) {
        qInfo().noquote() << "Refused a file name that leads out of its folder:" << fileName;
        return false;
    }
    // Joined without a separator, so `folder` must end in a slash.
    return deleteFile(folder + fileName);
}

bool DeviceFileLayout::deleteFile(const QString &path) const
{
    const std::optional<QString> resolved = resolve(path);
    if (!resolved)
        return false;
    QFile file(*resolved);
    // Removing a file that does not exist fails too, so it is logged and gives false.
    if (!file.remove()) {
        qInfo().noquote() << "Unable to delete file:" << file.errorString() << path;
        return false;
    }
    return true;
}

void DeviceFileLayout::copyDirectory(const QString &source, const QString &target) const
{
    const std::optional<QString> from = resolve(source);
    const std::optional<QString> to = resolve(target);
    if (!from || !to)
        return;
    const QDir sourceFolder(*from);
    // Checked before mkpath, so a missing source leaves no empty target folder behind.
    if (!sourceFolder.exists()) {
        qInfo().noquote() << "Source directory does not exist" << sourceFolder.dirName();
        return;
    }
    if (!QDir().mkpath(*to))
        qInfo().noquote() << "Mk dir failed" << target;
    const QStringList names = sourceFolder.entryList(QDir::Files, QDir::Unsorted);
    for (const QString &name : names) {
        // The relative paths are passed on, not the resolved ones, because copyNewFile resolves
        // them again. A failed file is logged and the rest are still tried.
        if (!copyNewFile(source + u'/' + name, target + u'/' + name))
            qInfo().noquote() << "Copy failed" << name;
    }
}

// Each file is checked on its own: a link in the source may lead out of the root even
// where its folder does not.
bool DeviceFileLayout::copyNewFile(const QString &from, const QString &to) const
{
    const std::optional<QString> source = resolve(from);
    const std::optional<QString> target = resolve(to);
    if (!source || !target || QFileInfo::exists(*target))
        return false;
    const localfiles::FileBytes file = localfiles::readRegularFile(*source, FileCollection::MaxFileBytes);
    return file.status == localfiles::FileBytes::Status::Read && localfiles::replaceWhole(*target, file.bytes).written();
}

QStringList DeviceFileLayout::listFiles(const QString &folder) const
{
    const std::optional<QString> path = resolve(folder);
    // A refused path and a missing folder both give an empty list; only the refusal is logged.
    return path ? QDir(*path).entryList(QDir::Files, QDir::Name) : QStringList();
}

// An empty file and a failure both come back as an empty array; only the log tells them apart.
QByteArray DeviceFileLayout::readLocalFile(const QString &path) const
{
    const std::optional<QString> resolved = resolve(path);
    if (!resolved)
        return {};
    localfiles::FileBytes file = localfiles::readRegularFile(*resolved, FileCollection::MaxFileBytes);
    if (file.status != localfiles::FileBytes::Status::Read) {
        qInfo().noquote() << "Unable to open file" << file.error << path;
        return {};
    }
    return std::move(file.bytes);
}

bool DeviceFileLayout::writeLocalFile(const QString &path, const QByteArray &data) const
{
    const std::optional<QString> resolved = resolve(path);
    if (!resolved)
        return false;
    const QString error = localfiles::replaceWhole(*resolved, data).reason;
    if (!error.isEmpty()) {
        qInfo().noquote() << "Unable to save file:" << error << path;
        return false;
    }
    return true;
}

// The root itself is refused as well, since pathInside accepts only what lies below it:
// listFiles(".") gives an empty list.
std::optional<QString> DeviceFileLayout::resolve(const QString &path) const
{
    std::optional<QString> resolved = vardix::assets::pathInside(m_root, path);
    if (!resolved)
        qInfo().noquote() << "Refused a path outside the device folder:" << path;
    return resolved;
}
