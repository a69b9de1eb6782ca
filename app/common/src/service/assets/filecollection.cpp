/*
 * Keeps four lists of file names in step with four subfolders on disk. The table s_subfolders ties
 * each folder's name and filters to its list and change signal, and the loops that create, read,
 * list and clear the folders run over it. Methods that take a path check it with resolve first.
 * Writing, removing and clearing end in refresh, so the lists follow; a file changed from outside
 * shows only at the next refresh.
 */
#include "service/assets/filecollection.h"

#include "service/assets/assetpath.h"
#include "service/channels/propertysetter.h"
#include "service/localfiles/localfile.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace localfiles = vardix::localfiles;

// The list and the signal are pointers to members, applied with this->*, so one static table
// serves every collection.
struct FileCollection::Subfolder
{
    QLatin1StringView name;
    QStringList nameFilters;
    QStringList FileCollection::*list;
    void (FileCollection::*changed)(const QStringList &);
};

// In the order the lists are read, announced and listed by allFiles().
const FileCollection::Subfolder FileCollection::s_subfolders[] = {
    {QLatin1StringView("images"), {"*.png", "*.jpeg", "*.jpg"}, &FileCollection::m_images,
     &FileCollection::imagesChanged},
    {QLatin1StringView("media"), {"*.wav", "*.mp3", "*.mp4"}, &FileCollection::m_media, &FileCollection::mediaChanged},
    {QLatin1StringView("fonts"), {"*.ttf"}, &FileCollection::m_fonts, &FileCollection::fontsChanged},
    {QLatin1StringView("laptiming"), {"*.trk"}, &FileCollection::m_laptiming, &FileCollection::laptimingChanged},
};

// The root is made absolute once, so a later change of the working directory does not move the
// collection.
FileCollection::FileCollection(const QString &root, QObject *parent)
    : QObject(parent)
    , m_rootPath(QFileInfo(root).absoluteFilePath())
{
    QDir().mkpath(m_rootPath);
    for (const Subfolder &subfolder : s_subfolders)
        QDir().mkpath(subfolderPath(subfolder));
    // Nothing can be connected to this object yet, so the first lists have to be read through the
    // getters.
    refresh();
}

QString FileCollection::subfolderPath(const Subfolder &subfolder) const
{
    return m_rootPath + u'/' + subfolder.name;
}

// This and the next three getters rely on the row positions in s_subfolders; reordering the table
// would make them return each other's folders.
QString FileCollection::imagesPath() const
{
    return subfolderPath(s_subfolders[0]);
}

QString FileCollection::mediaPath() const
{
    return subfolderPath(s_subfolders[1]);
}

QString FileCollection::fontsPath() const
{
    return subfolderPath(s_subfolders[2]);
}

QString FileCollection::laptimingPath() const
{
    return subfolderPath(s_subfolders[3]);
}

void FileCollection::refresh()
{
    for (const Subfolder &subfolder : s_subfolders) {
        const QDir folder(subfolderPath(subfolder));
        if (!folder.exists())
            continue;
        // QDir matches name filters without regard to case, so "LOGO.PNG" is listed under images.
        // A file that matches no filter, such as "images/notes.txt", stays on disk unlisted, and
        // so is missing from allFiles and hashes.
        updateProperty(this->*subfolder.list, folder.entryList(subfolder.nameFilters, QDir::Files, QDir::Name), this,
                       subfolder.changed);
    }
}

QStringList FileCollection::allFiles() const
{
    QStringList files;
    for (const Subfolder &subfolder : s_subfolders) {
        for (const QString &name : this->*subfolder.list)
            files.append(subfolder.name + u'/' + name);
    }
    return files;
}

QHash<QString, QString> FileCollection::hashes() const
{
    QHash<QString, QString> hashes;
    for (const QString &relativePath : allFiles()) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // Read through the device in pieces rather than whole, so memory use does not grow with
        // the file and MaxFileBytes plays no part.
        QFile file(m_rootPath + u'/' + relativePath);
        const QString error = localfiles::openRegularFile(file);
        if (!error.isEmpty() || !hash.addData(&file)) {
            // `error` is empty when the file opened but reading it failed; the file's own error
            // text is logged then.
            qInfo().noquote() << "Unable to load file:" << (error.isEmpty() ? file.errorString() : error)
                              << file.fileName();
            // A read that breaks off midway has already fed bytes into the hash; without the reset
            // the result would stand for a part of the file.
            hash.reset();
        }
        hashes.insert(relativePath, QString::fromLatin1(hash.result().toHex()));
    }
    return hashes;
}

QByteArray FileCollection::readFile(const QString &relativePath) const
{
    return tryReadFile(relativePath).value_or(QByteArray());
}

std::optional<QByteArray> FileCollection::tryReadFile(const QString &relativePath) const
{
    const std::optional<QString> path = resolve(relativePath);
    if (!path)
        return std::nullopt;
    localfiles::FileBytes file = localfiles::readRegularFile(*path, MaxFileBytes);
    if (file.status == localfiles::FileBytes::Status::Read)
        return std::move(file.bytes);
    qInfo().noquote() << "Unable to load file:" << file.error << *path;
    return std::nullopt;
}

bool FileCollection::writeFile(const QString &relativePath, const QByteArray &data)
{
    const std::optional<QString> path = resolve(relativePath);
    if (!path)
        return false;
    const localfiles::WriteOutcome outcome = localfiles::replaceWhole(*path, data);
    if (!outcome.written()) {
        qInfo().noquote() << "Unable to save file:" << outcome.reason << *path;
        return false;
    }
    // Needed for a new file to enter its list; overwriting an existing one leaves the names as
    // they were.
    refresh();
    return true;
}

void FileCollection::removeFile(const QString &relativePath)
{
    if (const std::optional<QString> path = resolve(relativePath))
        QFile::remove(*path);
    // Runs even when the path was refused or the removal failed; a file still on disk then simply
    // stays listed.
    refresh();
}

void FileCollection::clear()
{
    for (const Subfolder &subfolder : s_subfolders) {
        QDir folder(subfolderPath(subfolder));
        // Goes by the stored lists, so files added since the last refresh, or matching no filter,
        // survive. The refresh waits until the loops are done, as it replaces the lists being
        // walked here.
        for (const QString &name : this->*subfolder.list)
            folder.remove(name);
    }
    refresh();
}

// Checks only that the path stays below the root, not that it names one of the four subfolders or
// an existing file, which lets writeFile create new ones.
std::optional<QString> FileCollection::resolve(const QString &relativePath) const
{
    std::optional<QString> path = vardix::assets::pathInside(m_rootPath, relativePath);
    if (!path)
        qInfo().noquote() << "Refused a path outside the asset folder:" << relativePath;
    return path;
}
