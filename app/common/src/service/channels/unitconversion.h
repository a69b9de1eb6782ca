#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <utility>

class QSqlDatabase;

// One directed conversion between two units of the catalogue:
// value = (x + offsetPreMultiply) * multiplier + offsetPostMultiply.
struct ConversionValues
{
    double offsetPreMultiply = 0.0;
    double offsetPostMultiply = 0.0;
    double multiplier = 1.0;
    // Decimal places to add when a channel is shown in the target unit,
    // within -vardix::decimals::maxPlaces..maxPlaces.
    int precisionAdjust = 0;
};

// The catalogue's units and the conversions between them. Conversions are
// directed rows of the catalogue; going back uses the catalogue's reverse row,
// never an arithmetic inverse, so both directions round exactly as the
// catalogue intends. Lists of units come in unit id order.
class UnitConversion
{
public:
    // Loads the units and the conversions; when either cannot be read,
    // everything stays as it was.
    bool load(const QSqlDatabase &database);
    // Each replaces its own tables only when it could read them.
    bool loadUnits(const QSqlDatabase &database);
    bool loadUnitConversions(const QSqlDatabase &database);

    QStringList allUnitSymbols() const;
    QString unitSymbol(int unitId) const;
    // The lowest id with exactly this symbol, or -1.
    int unitId(const QString &symbol) const;
    // Every id with exactly this symbol, lowest first.
    QList<int> unitIds(const QString &symbol) const;
    QSet<int> conversionsFrom(int unitId) const;
    // The symbols of the units `unitId` converts to; empty for an unknown unit.
    QStringList convertibleUnitSymbols(int unitId) const;
    std::optional<ConversionValues> conversion(int fromUnitId, int toUnitId) const;
    std::optional<double> convert(int fromUnitId, int toUnitId, double value) const;
    int precisionAdjust(int fromUnitId, int toUnitId) const;

    static double applyConversion(const ConversionValues &cv, double value)
    {
        Q_ASSERT(cv.multiplier != 0);
        return (value + cv.offsetPreMultiply) * cv.multiplier + cv.offsetPostMultiply;
    }

    void unitConversionDebugDump() const;

private:
    using UnitPair = std::pair<int, int>;

    QHash<int, QString> m_units;
    QHash<int, QSet<int>> m_conversionsFrom;
    QHash<UnitPair, ConversionValues> m_conversionValues;
};
