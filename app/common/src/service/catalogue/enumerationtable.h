#pragma once

#include "service/catalogue/channelrecord.h"
#include "service/channels/enumparser.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

// A set of enumerations by enumeration identifier: the names of their values,
// their own names and, where any value has one, the short names of the values.
// The maps are shared (implicitly) with the enumeration list models.
struct EnumerationTable
{
    QMap<quint32, EnumValueNames> values;
    QMap<quint32, QString> names;
    QMap<quint32, EnumValueNames> shortNames;

    int size() const { return int(values.size()); }
    void clear();

    // Stores one enumeration; a later entry with the same value replaces an earlier one.
    void insert(quint32 enumId, const QString &name, const EnumEntries &entries);

    // The name of `value` in enumeration `enumId`, if both exist.
    std::optional<QString> valueName(quint32 enumId, qint32 value) const;
};
