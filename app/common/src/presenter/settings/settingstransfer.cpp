/*
 * Turns the settings store into JSON text and back, and reads and writes whole local files. Export
 * flattens the kept values to text; import passes each member of the object through importedValue
 * and stores the valid results, so text made by an export needs no type to come back. The string
 * file functions only add the data-stream form on top of writeWholeFile and readWholeFile, which
 * reach the disk through localfiles and log its failures.
 */
#include "presenter/settings/settingstransfer.h"

#include "service/localfiles/localfile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDebug>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSettings>

#include <cmath>
#include <limits>

namespace vardix::settingstransfer {
namespace {

// The geometry keys of every window begin so.
constexpr QLatin1StringView windowKeyPrefix("window");

// Undoes the text form a boolean has in an export. The match is exact: "True" stays text.
QVariant importedText(const QString &text)
{
    if (text == QLatin1StringView("true"))
        return true;
    if (text == QLatin1StringView("false"))
        return false;
    return text;
}

// The value a JSON number gives a key of type `type`; invalid when it cannot be one.
QVariant importedNumber(double number, QMetaType type)
{
    // The key's type decides, not the number: under an int key 3.0 gives 3, while 3.5 and
    // 3000000000 give an invalid value.
    switch (type.id()) {
    case QMetaType::Double:
        return number;
    case QMetaType::Int:
        // The range is checked before the cast, since converting a double outside int's range is
        // undefined behaviour.
        if (number == std::trunc(number) && number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max())
            return int(number);
        return {};
    default:
        return {};
    }
}

// The value the member gives its key; invalid when its JSON type does not fit the key.
QVariant importedValue(const QJsonValue &member, QMetaType type)
{
    switch (member.type()) {
    case QJsonValue::String:
        return importedText(member.toString());
    case QJsonValue::Bool:
        return type.id() == QMetaType::Bool ? QVariant(member.toBool()) : QVariant();
    case QJsonValue::Double:
        return importedNumber(member.toDouble(), type);
    // Null, arrays and nested objects fit no key.
    default:
        return {};
    }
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
        // convert() changes the value in place and reports whether a text form exists. A list of
        // one text passes and is exported as that text.
        if (!value.convert(QMetaType::fromType<QString>()))
            continue;
        const QString text = value.toString();
        // A plain, case-sensitive search, so homePath must be spelled as the stored paths are. An
        // empty one would match every text and leave nothing to export.
        if (text.contains(homePath))
            continue;
        // Groups are not nested: the full key, slashes included, is one member name, which the
        // import uses unchanged.
        settings.insert(key, text);
    }
    return QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Indented));
}

ImportResult importIntoStore(QSettings &store, const QString &json, const KeyTypes &keyTypes)
{
    QJsonParseError parsing;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &parsing);
    if (parsing.error != QJsonParseError::NoError)
        return {QCoreApplication::translate("SettingsPresenter", "it is not JSON (%1)").arg(parsing.errorString()), {}};
    if (!document.isObject())
        return {QCoreApplication::translate("SettingsPresenter", "it holds no JSON object"), {}};
    const QJsonObject settings = document.object();
    ImportResult result;
    // Members are written whether or not the store already has the key; keys of the store without
    // a member here stay untouched.
    for (auto member = settings.constBegin(); member != settings.constEnd(); ++member) {
        // A key missing from keyTypes yields the unknown type, which refuses numbers and booleans
        // but does not matter to strings.
        const QVariant value = importedValue(member.value(), keyTypes.value(member.key()));
        if (value.isValid())
            store.setValue(member.key(), value);
        else
            result.keptKeys.append(member.key());
    }
    if (!result.keptKeys.isEmpty())
        qWarning().noquote() << "Settings import kept these keys as they were, their values are of the wrong type:"
                             << result.keptKeys.join(QLatin1StringView(", "));
    return result;
}

QString writeWholeFile(const QUrl &filename, const QByteArray &bytes, FileAccess access)
{
    const localfiles::WriteOutcome outcome = localfiles::replaceWhole(
        filename.toLocalFile(), bytes,
        access == FileAccess::OwnerOnly ? localfiles::Access::OwnerOnly : localfiles::Access::AsUsual);
    switch (outcome.status) {
    case localfiles::WriteOutcome::Status::Written:
        break;
    case localfiles::WriteOutcome::Status::NotOpened:
        qWarning() << "Failed to open file for writing:" << filename << outcome.reason;
        break;
    case localfiles::WriteOutcome::Status::NotWritten:
        qWarning() << "Failed to write file:" << filename << outcome.reason;
        break;
    }
    return outcome.reason;
}

FileRead readWholeFile(const QUrl &filename, qint64 maxBytes)
{
    localfiles::FileBytes file = localfiles::readRegularFile(filename.toLocalFile(), maxBytes);
    switch (file.status) {
    case localfiles::FileBytes::Status::Unreadable:
        qWarning() << "Failed to open file for reading:" << filename << file.error;
        return {std::nullopt, file.error};
    case localfiles::FileBytes::Status::TooLarge:
        qWarning() << "File too large to read:" << filename;
        return {std::nullopt, file.error};
    case localfiles::FileBytes::Status::Read:
        break;
    }
    return {std::move(file.bytes), {}};
}

void writeStringFile(const QUrl &filename, const QString &data)
{
    // "ab" becomes eight bytes: the length 4 in four bytes, then two bytes for each letter.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << data;
    writeWholeFile(filename, bytes);
}

QString readStringFile(const QUrl &filename)
{
    const FileRead file = readWholeFile(filename);
    // readWholeFile has already logged the reason.
    if (!file.bytes)
        return QString();
    QDataStream stream(*file.bytes);
    QString data;
    stream >> data;
    // A length that promises more bytes than follow, say 10 with only 4 left, ends in an error
    // status here.
    if (stream.status() != QDataStream::Ok) {
        qWarning() << "File holds no whole text:" << filename;
        return QString();
    }
    return data;
}

} // namespace vardix::settingstransfer
