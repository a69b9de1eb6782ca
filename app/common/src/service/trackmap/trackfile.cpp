#include "service/trackmap/trackfile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>

#include <algorithm>

namespace vardix::trackmap {

QString localFilePath(const QString &pathOrUrl)
{
    const QString local = QUrl(pathOrUrl, QUrl::TolerantMode).toLocalFile();
    return local.isEmpty() ? pathOrUrl : local;
}

TrackFileBytes readTrackFile(const QString &localPath, qint64 maxBytes)
{
    using Status = TrackFileBytes::Status;
    // Checked before opening: opening a pipe for reading waits for a writer.
    const QFileInfo info(localPath);
    if (!info.isFile())
        return {Status::Unreadable, {}};
    if (info.size() > maxBytes)
        return {Status::TooLarge, {}};
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return {Status::Unreadable, {}};
    // One byte beyond the limit tells a file that grew since it was looked at.
    QByteArray bytes = file.read(std::min(file.size(), maxBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return {Status::Unreadable, {}};
    if (bytes.size() > maxBytes)
        return {Status::TooLarge, {}};
    return {Status::Read, std::move(bytes)};
}

} // namespace vardix::trackmap
