#include "presenter/settings/settingstransfer.h"

#include "service/localfiles/localfile.h"

#include <QtCore/QDataStream>
#include <QtCore/QDebug>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSaveFile>
#include <QtCore/QSettings>

namespace vardix::settingstransfer {
namespace {

// The geometry keys of every window begin so.
constexpr QLatin1StringView windowKeyPrefix("window");

QVariant importedValue(const QJsonValue &member)
{
    const QString text = member.toString();
    if (text == QLatin1StringView("true"))
        return true;
    if (text == QLatin1StringView("false"))
        return false;
    return text;
}

} // namespace

QString exportStore(const QSettings &store, const QString &homePath)
{
    QJsonObject settings;
    const QStringList keys = store.allKeys();
    for (const QString &key : keys) {
        if (key.startsWith(windowKeyPrefix))
            continue;
        // A value with no text form (a list of two or more texts) is left out: exported as
        // the empty text, an import would write that over it.
        QVariant value = store.value(key);
        if (!value.convert(QMetaType::fromType<QString>()))
            continue;
        const QString text = value.toString();
        if (text.contains(homePath))
            continue;
        settings.insert(key, text);
    }
    return QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Indented));
}

void importIntoStore(QSettings &store, const QString &json)
{
    const QJsonObject settings = QJsonDocument::fromJson(json.toUtf8()).object();
    for (auto member = settings.constBegin(); member != settings.constEnd(); ++member)
        store.setValue(member.key(), importedValue(member.value()));
}

bool writeWholeFile(const QUrl &filename, const QByteArray &bytes, FileAccess access)
{
    QSaveFile file(filename.toLocalFile());
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Failed to open file for writing:" << filename;
        return false;
    }
    // Set on the temporary file before any byte is in it; the commit keeps it.
    if (access == FileAccess::OwnerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qWarning() << "Failed to restrict file to its owner:" << filename;
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "Failed to write file:" << filename;
        return false;
    }
    return true;
}

std::optional<QByteArray> readWholeFile(const QUrl &filename)
{
    localfiles::FileBytes file = localfiles::readRegularFile(filename.toLocalFile(), maxFileBytes);
    switch (file.status) {
    case localfiles::FileBytes::Status::Unreadable:
        qWarning() << "Failed to open file for reading:" << filename;
        return std::nullopt;
    case localfiles::FileBytes::Status::TooLarge:
        qWarning() << "File too large to read:" << filename;
        return std::nullopt;
    case localfiles::FileBytes::Status::Read:
        break;
    }
    return std::move(file.bytes);
}

bool writeStringFile(const QUrl &filename, const QString &data)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << data;
    return writeWholeFile(filename, bytes);
}

QString readStringFile(const QUrl &filename)
{
    std::optional<QByteArray> bytes = readWholeFile(filename);
    if (!bytes)
        return QString();
    QDataStream stream(*bytes);
    QString data;
    stream >> data;
    if (stream.status() != QDataStream::Ok) {
        qWarning() << "File holds no whole text:" << filename;
        return QString();
    }
    return data;
}

} // namespace vardix::settingstransfer
