/*
 * Reads a catalogue's units and directed conversions from SQL into hash tables and answers lookups
 * from them. Each loader fills local tables and moves them into the members only after the last
 * row was read, and load() runs both on a separate object, so a failed read leaves the current
 * tables untouched. Symbols are found by unit id and conversions by the pair of source and target
 * id. Lookups that miss give an empty result, -1 or 0 rather than an error, so they also work
 * before anything is loaded.
 */
#include "service/channels/unitconversion.h"

#include "service/channels/decimalplaces.h"
#include "service/channels/sqlrows.h"

#include <QtCore/QDebug>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <cmath>

namespace {

// Runs a read-only query; on failure logs the driver's error and gives nothing.
std::optional<QSqlQuery> runQuery(const QSqlDatabase &database, const QString &text)
{
    QSqlQuery query(database);
    // Forward-only lets the driver skip caching rows, so callers may only step ahead with next()
    // and read each row once.
    query.setForwardOnly(true);
    if (!query.prepare(text) || !query.exec()) {
        qInfo() << query.lastError();
        return std::nullopt;
    }
    return query;
}

// QHash iterates in an unspecified order that can differ between runs; sorting the ids gives the
// lists built from them a stable order.
template <typename Value>
QList<int> sortedIds(const QHash<int, Value> &table)
{
    QList<int> ids = table.keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

bool UnitConversion::load(const QSqlDatabase &database)
{
    // Units and conversions belong together: half of a new catalogue beside
    // half of the old one would convert between unrelated ids.
    UnitConversion loaded;
    if (!loaded.loadUnits(database) || !loaded.loadUnitConversions(database))
        return false;
    *this = std::move(loaded);
    return true;
}

bool UnitConversion::loadUnits(const QSqlDatabase &database)
{
    auto query = runQuery(database, QStringLiteral("select id, symbol from units"));
    if (!query)
        return false;

    QHash<int, QString> units;
    // A damaged page can end the loop early, so the rows gathered so far count only once the loop
    // reports that it reached the end.
    const bool complete = vardix::sql::forEachRow(
        *query, [&] { units.insert(query->value(0).toInt(), query->value(1).toString()); });
    if (!complete) {
        qInfo() << "Reading the units stopped part-way:" << query->lastError();
        return false;
    }
    m_units = std::move(units);
    return true;
}

bool UnitConversion::loadUnitConversions(const QSqlDatabase &database)
{
    auto query = runQuery(database,
                          QStringLiteral("select from_unit, to_unit, offset_pre_multiply, multiplier, "
                                         "offset_post_multiply, precision_adjust from unit_conversions_all"));
    if (!query)
        return false;

    QHash<int, QSet<int>> conversionsFrom;
    QHash<UnitPair, ConversionValues> conversionValues;
    const bool complete = vardix::sql::forEachRow(*query, [&] {
        const int from = int(query->value(0).toUInt());
        const int to = int(query->value(1).toUInt());
        ConversionValues values;
        values.offsetPreMultiply = query->value(2).toDouble();
        values.multiplier = query->value(3).toDouble();
        values.offsetPostMultiply = query->value(4).toDouble();
        values.precisionAdjust = vardix::decimals::adjustmentFrom(query->value(5));

        // A zero (or missing) factor would turn every value into the offset and
        // cannot be reversed; such a row is a broken catalogue, not a conversion.
        if (values.multiplier == 0 || !std::isfinite(values.multiplier)) {
            qInfo().noquote() << "Refusing unit conversion from" << from << "to" << to << "with multiplier"
                              << (query->isNull(3) ? QStringLiteral("NULL") : QString::number(values.multiplier));
            // Leaves the row callback only: reading goes on with the next row, and the load can
            // still succeed without this pair.
            return;
        }
        // Both tables are filled from the same accepted row, so a target listed for a unit has its
        // values too. If a pair occurs twice, the set holds it once and the later row's values
        // win.
        conversionsFrom[from].insert(to);
        conversionValues.insert({from, to}, values);
    });
    if (!complete) {
        qInfo() << "Reading the unit conversions stopped part-way:" << query->lastError();
        return false;
    }
    m_conversionsFrom = std::move(conversionsFrom);
    m_conversionValues = std::move(conversionValues);
    return true;
}

QStringList UnitConversion::allUnitSymbols() const
{
    QStringList symbols;
    symbols.reserve(m_units.size());
    for (const int id : sortedIds(m_units))
        symbols.append(m_units.value(id));
    return symbols;
}

QString UnitConversion::unitSymbol(int unitId) const
{
    return m_units.value(unitId);
}

int UnitConversion::unitId(const QString &symbol) const
{
    const QList<int> ids = unitIds(symbol);
    return ids.isEmpty() ? -1 : ids.first();
}

// The table is keyed by id, so finding a symbol looks through all units on every call. The
// comparison is case-sensitive: "kPa" does not find "kpa".
QList<int> UnitConversion::unitIds(const QString &symbol) const
{
    QList<int> ids = sortedIds(m_units);
    ids.removeIf([&](int id) { return m_units.value(id) != symbol; });
    return ids;
}

QSet<int> UnitConversion::conversionsFrom(int unitId) const
{
    return m_conversionsFrom.value(unitId);
}

// A target id without a row in the units table still adds an entry, an empty string, because
// unitSymbol() gives that for an unknown id.
QStringList UnitConversion::convertibleUnitSymbols(int unitId) const
{
    const QSet<int> targets = conversionsFrom(unitId);
    QList<int> ids(targets.cbegin(), targets.cend());
    std::sort(ids.begin(), ids.end());
    QStringList symbols;
    symbols.reserve(ids.size());
    for (const int id : ids)
        symbols.append(unitSymbol(id));
    return symbols;
}

// Only the exact direction is looked up. A unit converts to itself only if the catalogue has such
// a row, so callers must handle equal ids themselves.
std::optional<ConversionValues> UnitConversion::conversion(int fromUnitId, int toUnitId) const
{
    const auto it = m_conversionValues.constFind({fromUnitId, toUnitId});
    if (it == m_conversionValues.cend())
        return std::nullopt;
    return *it;
}

// With offsetPreMultiply -32, multiplier 0.5 and offsetPostMultiply 10, the value 212 becomes (212
// - 32) * 0.5 + 10 = 100. The loader's refusal of zero multipliers is what keeps the assertion in
// applyConversion() true.
std::optional<double> UnitConversion::convert(int fromUnitId, int toUnitId, double value) const
{
    const auto values = conversion(fromUnitId, toUnitId);
    if (!values)
        return std::nullopt;
    return applyConversion(*values, value);
}

// 0 stands both for a conversion without adjustment and for no conversion at all; conversion()
// tells the two apart.
int UnitConversion::precisionAdjust(int fromUnitId, int toUnitId) const
{
    const auto values = conversion(fromUnitId, toUnitId);
    return values ? values->precisionAdjust : 0;
}

void UnitConversion::unitConversionDebugDump() const
{
    qInfo() << "Unit Conversion Info";

    qInfo() << "\nAll Units";
    for (auto it = m_units.cbegin(); it != m_units.cend(); ++it)
        qInfo() << "   " << it.key() << it.value();

    qInfo() << "\nAll Available Conversion";
    for (auto it = m_conversionsFrom.cbegin(); it != m_conversionsFrom.cend(); ++it)
        qInfo() << "   " << it.key() << " -> " << it.value();

    qInfo() << "\nConversion Factors";
    for (auto it = m_conversionValues.cbegin(); it != m_conversionValues.cend(); ++it) {
        const ConversionValues &values = it.value();
        qInfo() << "   " << it.key() << values.multiplier << values.offsetPreMultiply
                << values.offsetPostMultiply << values.precisionAdjust;
    }
}
