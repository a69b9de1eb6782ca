#include "filedialogrules.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <algorithm>

namespace {

// An extension a name can end in, as opposed to a pattern such as "*".
bool isPlainExtension(const QString &extension)
{
    return !extension.isEmpty() && std::all_of(extension.cbegin(), extension.cend(), [](QChar character) {
        return character.isLetterOrNumber() || character == u'_';
    });
}

} // namespace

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
    return QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(file.fileName()));
}
