#include "service/localfiles/localfile.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace vardix::localfiles {

namespace {

QString notRegularFile()
{
    return QStringLiteral("Not a regular file");
}

} // namespace

QString openRegularFile(QFile &file)
{
    // Checked before opening: opening a pipe for reading waits for a writer.
    // A missing file is left to open(), which tells why.
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile())
        return notRegularFile();
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // Whatever took the name's place since it was looked at.
    if (file.isSequential()) {
        file.close();
        return notRegularFile();
    }
    return {};
}

FileBytes readRegularFile(const QString &localPath, qint64 maxBytes)
{
    using Status = FileBytes::Status;
    const auto tooLarge = [maxBytes] {
        return FileBytes{Status::TooLarge, {}, QStringLiteral("Larger than %1 bytes").arg(maxBytes)};
    };
    QFile file(localPath);
    if (QString error = openRegularFile(file); !error.isEmpty())
        return {Status::Unreadable, {}, std::move(error)};
    if (file.size() > maxBytes)
        return tooLarge();
    // One byte beyond the size tells a file that grew past the limit since.
    QByteArray bytes = file.read(std::min(file.size(), maxBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return {Status::Unreadable, {}, file.errorString()};
    if (bytes.size() > maxBytes)
        return tooLarge();
    return {Status::Read, std::move(bytes), {}};
}

} // namespace vardix::localfiles
