#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

// Plain file access for arranging and inspecting files beside the code under test.
namespace vardix::testfiles {

inline bool writeRaw(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Writes a file of that name into the folder and gives its path; a test that cannot
// arrange its files stops.
inline QString writeRawInto(const QTemporaryDir &folder, const QString &name, const QByteArray &data)
{
    const QString path = folder.filePath(name);
    if (!writeRaw(path, data))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Makes a named pipe of that name in the folder and gives its path. Opening it
// for reading waits until a writer comes, so a reader that opens it blocks.
inline QString makeFifoInto(const QString &folder, const QString &name)
{
    const QString path = folder + u'/' + name;
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("cannot make the pipe %s", qPrintable(path));
    return path;
}

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray readRaw(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace vardix::testfiles
