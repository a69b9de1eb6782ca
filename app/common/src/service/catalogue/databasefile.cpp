#include "service/catalogue/databasefile.h"

#include "platform/filewrites.h"
#include "service/localfiles/localfile.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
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
    // Unbuffered: a buffered write that runs out of room is committed as if it
    // were whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // An unfinished save file is discarded, never renamed over the old one. Qt
    // gives no words for a short write (a full disk, the file-size limit).
    if (file.write(bytes) != bytes.size())
        return lastFileErrorText();
    if (!file.commit())
        return file.errorString();
    return {};
}

std::optional<QString> setAside(const QString &path)
{
    const QString kept = path + QStringLiteral(".bad");
    QFile::remove(kept);
    if (!QFile::rename(path, kept)) {
        qWarning() << "Could not set aside" << path << "as" << kept;
        return std::nullopt;
    }
    qWarning() << "Set aside" << path << "as" << kept;
    return kept;
}

} // namespace vardix::databasefile
