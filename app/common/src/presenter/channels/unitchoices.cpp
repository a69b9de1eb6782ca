/*
 * Turns the set of unit ids reachable from one unit into a list of their symbols.
 */
#include "presenter/channels/unitchoices.h"

#include "service/channels/unitconversion.h"

QStringList convertibleUnitSymbols(const UnitConversion &conversion, int unitId)
{
    QStringList symbols;
    // QSet has no defined order, so positions in the result carry no meaning.
    const QSet<int> targets = conversion.conversionsFrom(unitId);
    symbols.reserve(targets.size());
    for (const int target : targets)
        symbols << conversion.unitSymbol(target);
    return symbols;
}
