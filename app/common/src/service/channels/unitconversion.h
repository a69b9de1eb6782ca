#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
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
    // Decimal places to add when a channel is shown in the target unit.
    int precisionAdjust = 0;
};

// The catalogue's units and the conversions between them. Conversions are
// directed rows of the catalogue; going back uses the catalogue's reverse row,
// never an arithmetic inverse, so both directions round exactly as the
// catalogue intends.
class UnitConversion : public QObject
{
public:
    UnitConversion() = default;

    // Loads the units, then (only when that succeeds) the conversions.
    bool load(const QSqlDatabase &database);
    bool loadUnits(const QSqlDatabase &database);
    bool loadUnitConversions(const QSqlDatabase &database);

    QStringList allUnitSymbols() const;
    QString unitSymbol(int unitId) const;
    int unitId(const QString &symbol) const;
    QSet<int> conversionsFrom(int unitId) const;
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
