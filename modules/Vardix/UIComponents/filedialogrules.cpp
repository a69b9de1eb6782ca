#include "filedialogrules.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <algorithm>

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
    const QString extension = filterExtensions.value(0);
    const bool plain = !extension.isEmpty() && std::all_of(extension.cbegin(), extension.cend(), [](QChar character) {
        return character.isLetterOrNumber() || character == u'_';
    });
    const QString name = file.fileName();
    if (!plain || !file.isLocalFile() || name.isEmpty() || name.contains(u'.'))
        return file;
    return QUrl::fromLocalFile(file.toLocalFile() + u'.' + extension);
}

QUrl FileDialogRules::folderOf(const QUrl &file) const
{
    return file.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash);
}

QUrl FileDialogRules::movedInto(const QUrl &file, const QUrl &folder) const
{
    return QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(file.fileName()));
}
