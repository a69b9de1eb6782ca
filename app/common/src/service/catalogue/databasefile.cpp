#include "service/catalogue/databasefile.h"

#include "service/localfiles/localfile.h"

#include <QtCore/QSaveFile>

namespace vardix::databasefile {

std::optional<QByteArray> read(const QString &path)
{
    localfiles::FileBytes file = localfiles::readRegularFile(path, MaxDatabaseFileBytes);
    if (file.status != localfiles::FileBytes::Status::Read)
        return std::nullopt;
    return std::move(file.bytes);
}

bool isDatabaseImage(const QByteArray &bytes)
{
    static const QByteArray sqliteHeader("SQLite format 3\0", 16);
    return bytes.startsWith(sqliteHeader);
}

QString replace(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // An unfinished save file is discarded, never renamed over the old one.
    if (file.write(bytes) != bytes.size())
        return file.error() == QFileDevice::NoError ? QStringLiteral("only part of the data was written")
                                                    : file.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace vardix::databasefile
