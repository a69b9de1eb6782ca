#include "service/catalogue/cataloguereader.h"

#include "service/catalogue/preferencestore.h"
#include "service/channels/catalogueenumeration.h"
#include "service/channels/decimalplaces.h"
#include "service/channels/enumparser.h"
#include "service/channels/sqlrows.h"

#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <array>

namespace preference = vardix::preference;

namespace {

enum Column {
    QualifiedId,
    Name,
    Abbreviation,
    Units,
    UnitsId,
    DecPlaces,
    Interpolate,
    LowpassFrequencyHz,
    IsEvent,
    IsString,
    IsRuntime,
    DisplayMin,
    DisplayMax,
    WarningMin,
    WarningMax,
    NeverStale,
    Category,
    Quantity,
    VariableName,
    EnumerationText,
    OverrideUnitsId,
    DecPlacesOffset,
    AccessLevelColumn,
    LowpassFrequencyOverrideHz,
    ColumnCount
};

constexpr std::array<const char *, ColumnCount> columnNames{
    "qualified_id", "name", "abbreviation", "units", "units_id", "dec_places", "interpolate",
    "lowpass_frequency_hz", "is_event", "is_string", "is_runtime", "display_min", "display_max",
    "warning_min", "warning_max", "never_stale", "category", "quantity", "variable_name",
    "enumeration_text", "override_units_id", "dec_places_offset", "access_level",
    "lowpass_frequency_override_hz",
};

// Reads the columns of a result by name, resolving the names once per result
// rather than once per row. A column the query lacks reads as NULL.
class ChannelRow
{
public:
    ChannelRow(const QSqlQuery &query, PreferenceScreen &preferences)
        : m_query(query)
        , m_preferences(preferences)
    {
        const QSqlRecord record = query.record();
        for (std::size_t column = 0; column < m_indexes.size(); ++column)
            m_indexes[column] = record.indexOf(QLatin1String(columnNames[column]));
    }

    QVariant operator[](Column column) const
    {
        const int index = m_indexes[std::size_t(column)];
        return index < 0 ? QVariant() : m_query.value(index);
    }

    ChannelRecord record() const
    {
        const ChannelRow &row = *this;
        ChannelRecord record;
        record.id = VardixId(VardixId::Raw(row[QualifiedId].toLongLong()));
        const quint16 baseId = record.id.baseId();
        record.name = row[Name].toString();
        record.abbreviation = row[Abbreviation].toString();
        record.units = row[Units].toString();
        record.unitsId = row[UnitsId].toUInt();
        record.overrideUnitsId = row[OverrideUnitsId].toUInt();
        record.decPlaces = vardix::decimals::placesFrom(row[DecPlaces]);
        record.decPlacesOffset
            = m_preferences.applicable(preference::DecimalPlacesOffset, baseId, row[DecPlacesOffset]).toInt();
        record.interpolate = row[Interpolate].toBool();
        record.isEvent = row[IsEvent].toBool();
        record.isString = row[IsString].toBool();
        record.isRuntime = row[IsRuntime].toBool();
        record.displayMin = row[DisplayMin].toDouble();
        record.displayMax = row[DisplayMax].toDouble();
        record.warningMin = row[WarningMin].toDouble();
        record.warningMax = row[WarningMax].toDouble();
        record.neverStale = row[NeverStale].toBool();
        record.category = row[Category].toString();
        record.quantity = row[Quantity].toString();
        record.variableName = row[VariableName].toString();
        record.enumValues = EnumParser::parseToMap(row[EnumerationText].toString().trimmed());
        record.accessLevel = row[AccessLevelColumn].toInt();
        record.lowpassFrequencyHz = row[LowpassFrequencyHz].toDouble();
        record.setLowpassFrequencyOverride(
            m_preferences.applicable(preference::LowpassFrequency, baseId, row[LowpassFrequencyOverrideHz]).toDouble());
        return record;
    }

private:
    const QSqlQuery &m_query;
    PreferenceScreen &m_preferences;
    std::array<int, ColumnCount> m_indexes{};
};

ChannelRecord noChannelRecord()
{
    ChannelRecord record;
    record.name = QStringLiteral("NO CHANNEL");
    record.abbreviation = record.name;
    return record;
}

} // namespace

CatalogueReader::CatalogueReader(QSqlDatabase database, QString tablePrefix, QString language)
    : m_database(std::move(database))
    , m_tablePrefix(std::move(tablePrefix))
    , m_language(std::move(language))
{
}

std::optional<EnumerationTable> CatalogueReader::readEnumerations() const
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type='table' AND name='enums'"))) {
        qInfo() << "Failed to check for enums table:" << query.lastError();
        failed(query);
        return std::nullopt;
    }
    if (!query.next()) {
        qInfo() << "Enums table does not exist in database";
        return std::nullopt;
    }
    qInfo() << "Enums table found, querying data...";
    EnumerationTable enumerations;
    const bool complete
        = query.exec(QStringLiteral("SELECT id, name, definition FROM enums"))
          && vardix::sql::forEachRow(query, [&] {
                 const quint32 id = query.value(0).toUInt();
                 const std::optional<CatalogueEnumeration> enumeration = CatalogueEnumeration::fromRow(
                     id, query.value(1).toString(), query.value(2).toString());
                 if (!enumeration) {
                     qInfo() << "Skipping enum with ID" << id << "(empty definition)";
                     return;
                 }
                 enumerations.insert(id & 0xFFFFFu, enumeration->name, enumeration->entries);
             });
    if (!complete) {
        qInfo() << "Failed to load enums from database:" << query.lastError();
        failed(query);
        return std::nullopt;
    }
    qInfo() << "Loaded" << enumerations.size() << "fixed enums from database";
    return enumerations;
}

std::optional<bool> CatalogueReader::isTranslated() const
{
    QSqlQuery views(m_database);
    views.setForwardOnly(true);
    const QString translatedView = m_tablePrefix + QStringLiteral("base_tr");
    bool translated = false;
    if (!views.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='view'"))
        || !vardix::sql::forEachRow(views, [&] { translated |= views.value(0).toString() == translatedView; })) {
        qInfo() << "Failed to get view data" << views.lastError();
        failed(views);
        return std::nullopt;
    }
    return translated;
}

std::optional<CatalogueReader::Columns> CatalogueReader::probeColumns() const
{
    QSqlQuery probe(m_database);
    probe.setForwardOnly(true);
    Columns columns;
    const bool complete
        = probe.exec(QStringLiteral("PRAGMA table_info(%1)").arg(m_tablePrefix + QStringLiteral("base")))
          && vardix::sql::forEachRow(probe, [&, nameColumn = probe.record().indexOf(QStringLiteral("name"))] {
                 const QString name = probe.value(nameColumn).toString();
                 columns.accessLevel |= name == QLatin1String("access_level");
                 columns.lowpassFrequency |= name == QLatin1String("lowpass_frequency_hz");
                 columns.neverStale |= name == QLatin1String("never_stale");
             });
    if (!complete) {
        qInfo() << probe.lastError();
        failed(probe);
        return std::nullopt;
    }
    return columns;
}

QString CatalogueReader::channelQuery(bool translated, const Columns &columns) const
{
    QString query = QStringLiteral(
        "select %1.qualified_id, %1.name, %1.abbreviation, %1.units, %1.units_id, %1.dec_places, "
        "%1.interpolate, %1.lowpass_frequency_hz, %1.is_event, %1.is_string, %1.is_runtime, "
        "%1.display_min, %1.display_max, %1.warning_min, %1.warning_max, ");
    if (columns.neverStale)
        query += QStringLiteral("%1.never_stale, ");
    query += QStringLiteral(
        "%1.category, %1.quantity, %1.variable_name, %1.enumeration_text, "
        "prefs.units_override.units_id override_units_id, "
        "prefs.decimal_places_override.dec_places_offset dec_places_offset, ");
    query += (columns.accessLevel || translated) ? QStringLiteral("%1.access_level")
                                                 : QStringLiteral("0 as access_level");
    query += QStringLiteral(", ");
    query += (columns.lowpassFrequency || translated)
                 ? QStringLiteral("prefs.lowpass_filter_override.lowpass_frequency_hz "
                                  "lowpass_frequency_override_hz")
                 : QStringLiteral("0 as lowpass_frequency_override_hz");
    query += QStringLiteral(
        " from %1 LEFT JOIN prefs.units_override on %1.base_id = prefs.units_override.channel_base_id"
        " LEFT JOIN prefs.lowpass_filter_override on %1.base_id = "
        "prefs.lowpass_filter_override.channel_base_id"
        " LEFT JOIN prefs.decimal_places_override on %1.base_id = "
        "prefs.decimal_places_override.channel_base_id");
    // The language is bound, never spliced into the text.
    if (translated)
        query += QStringLiteral(" where %1.language_code = :language_code");
    const QString view = m_tablePrefix + (translated ? QStringLiteral("base_tr") : QStringLiteral("base"));
    return query.replace(QStringLiteral("%1"), view);
}

void CatalogueReader::failed(const QSqlQuery &query) const
{
    m_error = vardix::sql::reason(query.lastError());
}

std::optional<QList<ChannelRecord>> CatalogueReader::readChannels() const
{
    QElapsedTimer timer;
    timer.start();
    qInfo() << "Loading new channels" << m_tablePrefix;

    const std::optional<bool> translated = isTranslated();
    if (!translated)
        return std::nullopt;
    qInfo() << "Channel database supports translations" << *translated;
    const std::optional<Columns> columns = probeColumns();
    if (!columns)
        return std::nullopt;

    const QString text = channelQuery(*translated, *columns);
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    const bool prepared = query.prepare(text);
    if (prepared && *translated)
        query.bindValue(QStringLiteral(":language_code"), m_language);
    if (!prepared || !query.exec()) {
        qInfo() << text;
        qInfo() << query.lastError();
        failed(query);
        return std::nullopt;
    }

    QList<ChannelRecord> records{noChannelRecord()};
    PreferenceScreen preferences;
    const ChannelRow row(query, preferences);
    const bool complete = vardix::sql::forEachRow(query, [&] {
        ChannelRecord record = row.record();
        if (record.id.raw() != 0)
            records.append(std::move(record));
    });
    if (!complete) {
        qInfo() << "Reading the channels stopped part-way:" << query.lastError();
        failed(query);
        return std::nullopt;
    }
    qInfo() << "Loaded New Database in" << timer.elapsed() << "number of channels" << records.size();
    return records;
}
