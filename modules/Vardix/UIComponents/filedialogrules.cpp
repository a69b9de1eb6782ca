/*
 * Works out, for a file dialog, where to start, what URL a typed or picked name stands for, and
 * whether that URL can be used. The methods keep no state here and take and return QUrl values.
 * The checks read the disk at the moment of the call, so an answer can change between calls.
 */
#include "filedialogrules.h"

#include "platform/filenames.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <algorithm>

namespace {

// An extension a name can end in, as opposed to a pattern such as "*".
bool isPlainExtension(const QString &extension)
{
    // The emptiness test is needed because all_of holds for an empty range. A compound such as
    // "tar.gz" is not plain either, since its dot is refused.
    return !extension.isEmpty() && std::all_of(extension.cbegin(), extension.cend(), [](QChar character) {
        return character.isLetterOrNumber() || character == u'_';
    });
}

// QSaveFile writes a file it replaces first under the file's name and ".XXXXXX".
constexpr int temporarySuffixLength = 7;

} // namespace

// The first candidate that is an existing folder wins, so the order of the preferred list matters.
// Documents comes after them, and home is returned unchecked as the last resort.
QUrl FileDialogRules::startFolder(const QList<QUrl> &preferred) const
{
    QStringList candidates;
    for (const QUrl &folder : preferred) {
        if (folder.isLocalFile())
            candidates.append(folder.toLocalFile());
    }
    candidates.append(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    for (const QString &folder : std::as_const(candidates)) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QUrl::fromLocalFile(QDir::cleanPath(folder));
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

// With filters "*" and "csv", "run" becomes "run.csv", "run.CSV" stays and "run.txt" becomes
// "run.txt.csv". The first plain extension is the one appended, so filter order matters.
QUrl FileDialogRules::withExtension(const QUrl &file, const QStringList &filterExtensions) const
{
    QStringList plain;
    for (const QString &extension : filterExtensions) {
        if (isPlainExtension(extension))
            plain.append(extension);
    }
    const QString name = file.fileName();
    if (plain.isEmpty() || !file.isLocalFile() || name.isEmpty())
        return file;
    // The open dialogs list a file whatever the case of its extension.
    const bool hasOne = std::any_of(plain.cbegin(), plain.cend(), [&name](const QString &extension) {
        return name.endsWith(u'.' + extension, Qt::CaseInsensitive);
    });
    return hasOne ? file : QUrl::fromLocalFile(file.toLocalFile() + u'.' + plain.first());
}

// "/data/run.csv" without a scheme becomes a file URL; a relative path or a web address gives an
// empty URL, which callers must check for.
QUrl FileDialogRules::asLocalFile(const QUrl &chosen)
{
    if (chosen.isLocalFile())
        return chosen;
    const bool aPathAlone = chosen.scheme().isEmpty() && chosen.host().isEmpty() && !chosen.hasQuery()
                         && !chosen.hasFragment() && QDir::isAbsolutePath(chosen.path());
    return aPathAlone ? QUrl::fromLocalFile(chosen.path()) : QUrl();
}

// An empty name counts too, as do "." and "..", because all_of holds for no characters.
bool FileDialogRules::isNameless(const QUrl &file) const
{
    const QString name = file.fileName();
    return std::all_of(name.cbegin(), name.cend(), [](QChar character) { return character.isSpace() || character == u'.'; });
}

bool FileDialogRules::fitsFileSystem(const QUrl &file) const
{
    return vardix::fileNameFits(folderOf(file).toLocalFile(), file.fileName(), temporarySuffixLength);
}

// RemoveFilename alone would leave "/data/" for "/data/run.csv"; the second flag makes it "/data".
QUrl FileDialogRules::folderOf(const QUrl &file) const
{
    return file.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash);
}

bool FileDialogRules::isFolder(const QUrl &folder) const
{
    return folder.isLocalFile() && QFileInfo(folder.toLocalFile()).isDir();
}

bool FileDialogRules::isFile(const QUrl &file) const
{
    return file.isLocalFile() && QFileInfo(file.toLocalFile()).isFile();
}

QString FileDialogRules::nameOf(const QUrl &file) const
{
    return file.fileName();
}

QString FileDialogRules::pathOf(const QUrl &folder) const
{
    return QDir::toNativeSeparators(folder.isLocalFile() ? folder.toLocalFile() : folder.toString());
}

QUrl FileDialogRules::movedInto(const QUrl &file, const QUrl &folder) const
{
    // A folder typed alone names no file: the folder itself then, ending in "/", as Qt's
    // dialog opens in the folder that holds the file chosen.
    const QString name = file.fileName();
    // For an empty name filePath returns the folder's path without a closing slash, hence the one
    // added below.
    const QString inFolder = QDir(folder.toLocalFile()).filePath(name);
    return QUrl::fromLocalFile(name.isEmpty() ? inFolder + u'/' : inFolder);
}
