/*
 * Turns the raw texts of one row into a named enumeration.
 */
#include "service/channels/catalogueenumeration.h"

std::optional<CatalogueEnumeration> CatalogueEnumeration::fromRow(quint32 id, const QString &name,
                                                                  const QString &definition)
{
    const QString trimmedDefinition = definition.trimmed();
    if (id == 0 || trimmedDefinition.isEmpty())
        return std::nullopt;
    const QString trimmedName = name.trimmed();
    // A definition the parser cannot read still yields an enumeration, with a name but no entries.
    return CatalogueEnumeration{trimmedName.isEmpty() ? QStringLiteral("Enum %1").arg(id) : trimmedName,
                                EnumParser::parse(trimmedDefinition)};
}
