/*
 * Checks the log's size once, before opening it for appending, so a running program can grow the
 * file past the threshold until the next start.
 */
#include "service/shell/applogfile.h"

AppLogFile::AppLogFile(const QDir &folder)
{
    rotateIfOversized(folder);
    m_file = std::make_unique<QFile>(folder.filePath(QString::fromLatin1(FileName)));
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Append))
        m_file.reset();
}

void AppLogFile::rotateIfOversized(const QDir &folder)
{
    QFile log(folder.filePath(QString::fromLatin1(FileName)));
    if (!log.open(QIODevice::ReadOnly))
        return;
    const bool oversized = log.size() > RotationThreshold;
    log.close();
    if (!oversized)
        return;
    const QString previous = folder.filePath(QString::fromLatin1(PreviousFileName));
    // QFile::rename does not overwrite an existing file, so the older generation has to go first.
    QFile::remove(previous);
    log.rename(previous);
}
