#include "service/catalogue/databasefile.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>

namespace DatabaseFile {

std::optional<QByteArray> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool isDatabaseImage(const QByteArray &bytes)
{
    static const QByteArray sqliteHeader("SQLite format 3\0", 16);
    return bytes.isEmpty() || bytes.startsWith(sqliteHeader);
}

QString replace(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace DatabaseFile
