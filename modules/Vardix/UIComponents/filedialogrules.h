#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

// Where the program's file dialog starts, what file a typed name stands for and whether
// that name can be saved.
class FileDialogRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The first of the preferred folders that is a local folder and exists, else the
    // documents folder when it exists (a fresh profile may lack it), else the home folder.
    Q_INVOKABLE QUrl startFolder(const QList<QUrl> &preferred) const;
    // The file with "." and the filter's first extension added unless its name ends in one
    // of the filter's extensions, in any case; unchanged when the filter names no plain
    // extension ("*.*").
    Q_INVOKABLE QUrl withExtension(const QUrl &file, const QStringList &filterExtensions) const;
    // The chosen file as a local file URL. Qt's dialog, left to itself, reads a typed name
    // as a URL without a scheme, in which "#" and "?" start parts of their own: an empty
    // URL when the name was not read whole.
    Q_INVOKABLE QUrl localFile(const QUrl &chosen) const { return asLocalFile(chosen); }
    static QUrl asLocalFile(const QUrl &chosen);
    // The file's name is empty or only blanks and dots: no name to save under.
    Q_INVOKABLE bool isNameless(const QUrl &file) const;
    // The file system of the file's (existing) folder takes the name, with room for the
    // temporary name a safe save writes first beside it.
    Q_INVOKABLE bool fitsFileSystem(const QUrl &file) const;
    // The folder that holds the file.
    Q_INVOKABLE QUrl folderOf(const QUrl &file) const;
    // A save can go ahead only into a local folder that exists; over a file it asks first.
    Q_INVOKABLE bool isFolder(const QUrl &folder) const;
    Q_INVOKABLE bool isFile(const QUrl &file) const;
    // As a person reads them: the file's name, the folder's path.
    Q_INVOKABLE QString nameOf(const QUrl &file) const;
    Q_INVOKABLE QString pathOf(const QUrl &folder) const;
    // The file of the same name in the folder; the folder itself, ending in "/", when the
    // file has no name (a folder).
    Q_INVOKABLE QUrl movedInto(const QUrl &file, const QUrl &folder) const;
};
