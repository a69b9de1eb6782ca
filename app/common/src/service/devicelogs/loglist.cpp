#include "service/devicelogs/loglist.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QDebug>
#include <QtCore/QVariant>

#include <cmath>

namespace vardix::devicelogs {
namespace {

// A number as Qt's variant conversion reads it (a numeric text counts, anything else is
// 0), except that a number beyond the 64-bit range reads 0 instead of overflowing.
qint64 toInt64(const QJsonValue &value)
{
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::Double && !(std::abs(variant.toDouble()) < 9.0e18))
        return 0;
    return variant.toLongLong();
}

// A log's size, which decides whether its download arrived whole: only a whole number
// of bytes that a log can have counts. A number in text is read too, as devices quote
// 64-bit numbers that a JSON reader might round.
qint64 toLogSize(const QJsonValue &value)
{
    double size = -1;
    if (value.isDouble()) {
        size = value.toDouble();
    } else if (value.isString()) {
        bool isNumber = false;
        size = double(value.toString().toLongLong(&isNumber));
        if (!isNumber)
            return UnknownLogSize;
    }
    // Also false for NaN and infinities.
    if (!(size >= 0 && size <= double(MaxPlausibleLogBytes)) || size != std::floor(size))
        return UnknownLogSize;
    return qint64(size);
}

} // namespace

std::optional<LogList> parseLogList(const QByteArray &body, QString &error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = parseError.errorString();
        return std::nullopt;
    }
    LogList list;
    if (!document.isObject())
        return list;
    const QJsonObject object = document.object();
    list.isObject = true;
    list.bytesUsed = toInt64(object.value(QLatin1StringView("bytesUsed")));
    list.bytesTotal = toInt64(object.value(QLatin1StringView("bytesTotal")));
    for (const QJsonValue &file : object.value(QLatin1StringView("fileInfo")).toArray()) {
        if (!file.isObject())
            continue;
        if (list.rows.size() == MaxListedLogs) {
            qWarning().noquote() << "logdownload: logs.json lists more than" << MaxListedLogs
                                 << "logs; the rest are left out";
            break;
        }
        const QJsonObject info = file.toObject();
        LogFileEntry entry;
        entry.name = info.value(QLatin1StringView("name")).toString();
        entry.size = toLogSize(info.value(QLatin1StringView("size")));
        entry.xxhash = info.value(QLatin1StringView("xxhash")).toString();
        entry.syncStatus = QStringLiteral("NotDownloaded");
        list.rows.append(entry);
    }
    return list;
}

bool isSafeLogName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\')
        && !name.contains(QChar(u'\0'));
}

} // namespace vardix::devicelogs
