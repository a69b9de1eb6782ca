#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

// Where the program's file dialog starts and what file a typed name stands for.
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
    // The folder that holds the file.
    Q_INVOKABLE QUrl folderOf(const QUrl &file) const;
    // A save can go ahead only into a local folder that exists; over a file it asks first.
    Q_INVOKABLE bool isFolder(const QUrl &folder) const;
    Q_INVOKABLE bool isFile(const QUrl &file) const;
    // As a person reads them: the file's name, the folder's path.
    Q_INVOKABLE QString nameOf(const QUrl &file) const;
    Q_INVOKABLE QString pathOf(const QUrl &folder) const;
    // The file of the same name in the folder.
    Q_INVOKABLE QUrl movedInto(const QUrl &file, const QUrl &folder) const;
};
