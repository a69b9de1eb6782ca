/*
 * Keeps three maps keyed by enumeration identifier in step: insert() fills them from one entry
 * list, clear() empties them together, and valueName() looks up the enumeration first and then the
 * value in it.
 */
#include "service/catalogue/enumerationtable.h"

void EnumerationTable::clear()
{
    values.clear();
    names.clear();
    shortNames.clear();
}

void EnumerationTable::insert(quint32 enumId, const QString &name,
                              const EnumEntries &entries)
{
    EnumValueNames valueNames;
    EnumValueNames valueShortNames;
    for (const EnumEntry &entry : entries) {
        valueNames.insert(entry.value, entry.name);
        if (!entry.shortName.isEmpty())
            valueShortNames.insert(entry.value, entry.shortName);
    }
    // Stored even when there are no entries, so the identifier still counts in size() and
    // valueName() then finds the enumeration but no value.
    values.insert(enumId, valueNames);
    // A re-inserted enumeration without short names must not keep the old ones.
    if (valueShortNames.isEmpty())
        shortNames.remove(enumId);
    else
        shortNames.insert(enumId, valueShortNames);
    names.insert(enumId, name);
}

std::optional<QString> EnumerationTable::valueName(quint32 enumId, qint32 value) const
{
    const auto enumeration = values.constFind(enumId);
    if (enumeration == values.constEnd())
        return std::nullopt;
    const auto entry = enumeration->constFind(value);
    if (entry == enumeration->constEnd())
        return std::nullopt;
    return *entry;
}
