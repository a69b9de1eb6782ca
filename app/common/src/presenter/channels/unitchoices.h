#pragma once

#include <QStringList>

class UnitConversion;

// The symbols of the units that the catalogue converts `unitId` to, in the
// order the conversion set gives them; empty for an unknown unit.
QStringList convertibleUnitSymbols(const UnitConversion &conversion, int unitId);
