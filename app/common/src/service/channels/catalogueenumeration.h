#pragma once

#include "service/channels/enumparser.h"

#include <QtCore/QString>

#include <optional>

// One enumeration of the catalogue's enums table, as every reader of the
// catalogue takes it: the program's catalogue service and the build's
// generated constants must agree on which enumerations exist and their names.
struct CatalogueEnumeration
{
    QString name;
    EnumEntries entries;

    // The enumeration of one row; nothing for a row without an identifier or
    // without a definition. A row without a name is called "Enum <id>".
    static std::optional<CatalogueEnumeration> fromRow(quint32 id, const QString &name,
                                                       const QString &definition);
};
