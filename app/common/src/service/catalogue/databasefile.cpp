/*
 * Moves whole database files in and out of memory through the localfiles helpers and tells an
 * SQLite image by its opening bytes.
 */
#include "service/catalogue/databasefile.h"

#include "service/localfiles/localfile.h"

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
    // The explicit length of 16 keeps the closing zero byte in the comparison; shorter input does
    // not match.
    static const QByteArray sqliteHeader("SQLite format 3\0", 16);
    return bytes.startsWith(sqliteHeader);
}

QString replace(const QString &path, const QByteArray &bytes)
{
    return localfiles::replaceWhole(path, bytes).reason;
}

} // namespace vardix::databasefile
