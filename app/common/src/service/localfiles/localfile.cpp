#include "service/localfiles/localfile.h"

#include "platform/filewrites.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <algorithm>

namespace vardix::localfiles {

namespace {

QString notRegularFile()
{
    return QCoreApplication::translate("LocalFile", "Not a regular file");
}

QString copyName(const QString &localPath, int copy)
{
    const QString first = localPath + QStringLiteral(".bad");
    return copy == 0 ? first : first + u'.' + QString::number(copy);
}

std::optional<QString> firstFreeCopyName(const QString &localPath)
{
    for (int copy = 0; copy < MaxSetAsideCopies; ++copy) {
        // Never over an earlier copy: the user was told it is there.
        if (const QString name = copyName(localPath, copy); !QFileInfo::exists(name))
            return name;
    }
    return std::nullopt;
}

// Copies keep their order of age in their names: the one set aside last holds the highest.
void dropOldestCopy(const QString &localPath)
{
    if (!QFile::remove(copyName(localPath, 0))) {
        qWarning() << "Could not remove the oldest copy of" << localPath;
        return;
    }
    for (int copy = 1; copy < MaxSetAsideCopies; ++copy) {
        if (!QFile::rename(copyName(localPath, copy), copyName(localPath, copy - 1)))
            return; // the gap it leaves is the free name
    }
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
        return FileBytes{Status::TooLarge, {},
                         QCoreApplication::translate("LocalFile", "Larger than %1 bytes").arg(maxBytes)};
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

QString shownName(const QUrl &file)
{
    return file.isLocalFile() ? QDir::toNativeSeparators(file.toLocalFile()) : file.toString();
}

WriteOutcome replaceWhole(const QString &localPath, const QByteArray &bytes, Access access)
{
    using Status = WriteOutcome::Status;
    QSaveFile file(localPath);
    // Unbuffered: Qt commits a buffered write that ran out of room as if it were whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {Status::NotOpened, file.errorString()};
    // Set on the temporary file before any byte is in it; the commit keeps it.
    if (access == Access::OwnerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {Status::NotWritten, reason};
    }
    if (file.write(bytes) != bytes.size()) {
        // A full disk or the file-size limit: Qt has no words of its own for a short write.
        const QString reason = lastFileErrorText();
        file.cancelWriting();
        return {Status::NotWritten, reason};
    }
    if (!file.commit())
        return {Status::NotWritten, file.errorString()};
    return {};
}

std::optional<SetAsideCopy> setAside(const QString &localPath)
{
    if (!QFileInfo::exists(localPath))
        return std::nullopt;
    SetAsideCopy copy;
    std::optional<QString> kept = firstFreeCopyName(localPath);
    if (!kept) {
        // A file that stays where it is would be repaired by no later start.
        dropOldestCopy(localPath);
        copy.oldestDropped = true;
        kept = firstFreeCopyName(localPath);
    }
    if (!kept || !QFile::rename(localPath, *kept)) {
        qWarning() << "Could not set aside" << localPath;
        return std::nullopt;
    }
    qWarning() << "Set aside" << localPath << "as" << *kept;
    copy.keptAs = *kept;
    return copy;
}

QString whereKept(const SetAsideCopy &copy)
{
    const QString shown = QDir::toNativeSeparators(copy.keptAs);
    if (copy.oldestDropped)
        return QCoreApplication::translate("LocalFile", " The old file was kept as %1, beside the earlier copies; "
                                                        "the oldest of them was removed to make room.")
            .arg(shown);
    return QCoreApplication::translate("LocalFile", " The old file was kept as %1.").arg(shown);
}

} // namespace vardix::localfiles
