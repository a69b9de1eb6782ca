#include "service/channels/enumparser.h"

#include <QtCore/QDebug>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStringTokenizer>

#include <cmath>
#include <limits>

namespace {

// Texts typed into the catalogue use line breaks (also as the two characters
// backslash-n), tabs and commas where a blank is meant.
QString withSeparatorsAsBlanks(QString text)
{
    text.replace(QLatin1String("\\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    return text;
}

// Blanks, digits, blanks, "=" and a name: at least one character, none of them
// "=". The text holds no ";" here, and no blank but U+0020.
bool isPair(QStringView pair)
{
    const auto skip = [&](auto isSkipped) {
        qsizetype count = 0;
        while (count < pair.size() && isSkipped(pair.at(count)))
            ++count;
        pair = pair.mid(count);
        return count;
    };
    skip([](QChar c) { return c == u' '; });
    if (skip([](QChar c) { return c >= u'0' && c <= u'9'; }) == 0)
        return false;
    skip([](QChar c) { return c == u' '; });
    if (!pair.startsWith(u'='))
        return false;
    const QStringView name = pair.mid(1);
    return !name.isEmpty() && !name.contains(u'=');
}

// A JSON "value" that is a whole number in the range of the entry's field, else -1.
int wholeNumberOrMinusOne(const QJsonValue &value)
{
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
    if (std::floor(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max()) {
        return -1;
    }
    return int(number);
}

// Values are written as unsigned decimal numbers, like the key-value reader expects them.
quint32 writtenValue(const EnumEntry &entry)
{
    return quint32(entry.value);
}

} // namespace

namespace EnumParser {

EnumEntries parse(const QString &text)
{
    if (text.isEmpty())
        return {};
    if (isJsonFormat(text))
        return parseJson(text);
    if (isKeyValueFormat(text))
        return parseKeyValue(text);
    qWarning() << "EnumParser: Unable to detect format for enum text:" << text;
    return {};
}

QMap<int, QString> parseToMap(const QString &text)
{
    QMap<int, QString> names;
    for (const EnumEntry &entry : parse(text))
        names.insert(entry.value, entry.name);
    return names;
}

bool isJsonFormat(const QString &text)
{
    if (!text.trimmed().startsWith(QLatin1Char('[')))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    return error.error == QJsonParseError::NoError && document.isArray();
}

bool isKeyValueFormat(const QString &text)
{
    // The collapsed text must match ^\d+\s*=\s*[^;=]+(?:;\s*\d+\s*=\s*[^;=]+)*\s*;?\s*$
    // (with ASCII digits and blanks). Checked piece by piece instead: a
    // regular expression runs out of backtracking space on texts of some
    // thousand pairs and would call them undetectable.
    const QString collapsed = withSeparatorsAsBlanks(text).simplified();
    QStringView pairs(collapsed);
    if (pairs.endsWith(u';'))
        pairs.chop(1);
    if (pairs.isEmpty())
        return false;
    for (const QStringView pair : qTokenize(pairs, u';')) {
        if (!isPair(pair))
            return false;
    }
    return true;
}

EnumEntries parseJson(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) {
        qWarning() << "EnumParser: JSON enum is not an array";
        return {};
    }

    EnumEntries entries;
    for (const QJsonValue &element : document.array()) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        const int value = wholeNumberOrMinusOne(object.value(QLatin1String("value")));
        const QString name = object.value(QLatin1String("name")).toString();
        if (value < 0 || name.isEmpty())
            continue;
        entries.emplace_back(value, name, object.value(QLatin1String("description")).toString(),
                             object.value(QLatin1String("shortName")).toString());
    }
    return entries;
}

EnumEntries parseKeyValue(const QString &text)
{
    EnumEntries entries;
    const QStringList pairs = withSeparatorsAsBlanks(text).split(QLatin1Char(';'));
    for (const QString &untrimmed : pairs) {
        const QString pair = untrimmed.trimmed();
        if (pair.isEmpty())
            continue;
        const QStringList parts = pair.split(QLatin1Char('='));
        if (parts.size() != 2)
            continue;
        bool isNumber = false;
        const uint value = parts.at(0).trimmed().toUInt(&isNumber, 10);
        // A number beyond the entry's range would come back negative; such a
        // pair is as unreadable as one without a number.
        if (!isNumber || value > uint(std::numeric_limits<int>::max()))
            continue;
        entries.emplace_back(int(value), parts.at(1).trimmed());
    }
    return entries;
}

QString toJson(const EnumEntries &entries)
{
    QJsonArray array;
    for (const EnumEntry &entry : entries) {
        QJsonObject object{{QLatin1String("value"), qint64(writtenValue(entry))},
                           {QLatin1String("name"), entry.name}};
        if (!entry.shortName.isEmpty())
            object.insert(QLatin1String("shortName"), entry.shortName);
        if (!entry.description.isEmpty())
            object.insert(QLatin1String("description"), entry.description);
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString toKeyValueText(const EnumEntries &entries)
{
    QStringList pairs;
    pairs.reserve(qsizetype(entries.size()));
    for (const EnumEntry &entry : entries)
        pairs.append(QStringLiteral("%1=%2").arg(QString::number(writtenValue(entry)), entry.name));
    return pairs.join(QLatin1Char(';'));
}

} // namespace EnumParser
