#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>

#include <vector>

// One value of an enumeration: the number a channel carries and its words.
struct EnumEntry
{
    EnumEntry(int entryValue, const QString &entryName, const QString &entryDescription = {},
              const QString &entryShortName = {})
        : value(entryValue)
        , name(entryName)
        , description(entryDescription)
        , shortName(entryShortName)
    {
    }

    friend bool operator==(const EnumEntry &, const EnumEntry &) = default;

    int value = 0;
    QString name;
    QString description;
    QString shortName;
};

using EnumEntries = std::vector<EnumEntry>;

// Reads and writes the catalogue's enumeration texts. Two forms exist:
// pairs "1=Idle;2=Running" and a JSON array of objects with "value", "name"
// and optionally "description" and "shortName". Stateless; any thread.
namespace EnumParser {

// Detects the form and reads it; an undetectable text gives a warning and nothing.
EnumEntries parse(const QString &text);
// Number to name; a repeated number keeps its last name.
QMap<int, QString> parseToMap(const QString &text);

bool isJsonFormat(const QString &text);
bool isKeyValueFormat(const QString &text);

EnumEntries parseJson(const QString &text);
EnumEntries parseKeyValue(const QString &text);

QString toJson(const EnumEntries &entries);
QString toKeyValueText(const EnumEntries &entries);

} // namespace EnumParser
