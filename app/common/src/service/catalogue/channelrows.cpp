/*
 * Turns the rows of the channel query into channel records in two stages. run() reads one result
 * into raw rows and notes how the reading ended; records() then joins the runs in list order,
 * screens the stored preferences and parses the enumeration texts. Texts may be read as bytes, and
 * then one cell of doubtful decoding marks its whole run as Undecodable. readExactlyAsBytes()
 * tells beforehand whether a table suits that mode. The same Texts value belongs in column(),
 * which writes the SQL, and in run(), which decodes the cells.
 */
#include "service/catalogue/channelrows.h"

#include "service/catalogue/preferencestore.h"
#include "service/channels/decimalplaces.h"
#include "service/channels/enumparser.h"
#include "service/channels/sqlrows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <array>
#include <optional>

namespace preference = vardix::preference;

namespace {

// These values index both columnNames and the reader's table of positions, so a new entry goes
// before ColumnCount with its name at the same place in columnNames. A name forgotten there still
// compiles.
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

// The columns that are read through text() or sharedText(); a further text column has to be listed
// here too, or readExactlyAsBytes() would not check it.
constexpr std::array textColumns{Name, Abbreviation, Units, Category, Quantity, VariableName, EnumerationText};

// SQLite's rule for the affinity of a declared column type.
bool hasTextAffinity(const QString &declaredType)
{
    // INT is tested first because it takes precedence in SQLite: a type such as CHARINT has
    // integer affinity although it contains CHAR.
    const QString type = declaredType.toUpper();
    return !type.contains(QLatin1String("INT"))
           && (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB"))
               || type.contains(QLatin1String("TEXT")));
}

// The text of a cell handed out as UTF-8 bytes, or nothing when it might
// differ from SQLite's own decoding: that one turns malformed bytes and the
// noncharacters U+FFFE and U+FFFF into U+FFFD, where Qt turns only malformed
// bytes into it.
std::optional<QString> decodedAsSqlite(const QByteArray &bytes)
{
    // A U+FFFD that was really stored is turned down as well, since after decoding it looks the
    // same as a replaced byte. Characters beyond U+FFFF are held as surrogates, D800 to DFFF, and
    // pass the test.
    QString text = QString::fromUtf8(bytes);
    // U+FFFD to U+FFFF are the topmost code units.
    if (std::any_of(text.cbegin(), text.cend(), [](QChar unit) { return unit.unicode() >= 0xFFFD; }))
        return std::nullopt;
    return text;
}

// Reads the columns of a result by name, resolving the names once per result
// rather than once per row. A column the query lacks reads as NULL.
class RowReader
{
public:
    RowReader(const QSqlQuery &query, vardix::channelrows::Texts texts)
        : m_query(query)
        , m_texts(texts)
    {
        // The result's column names are known only once the query has been executed, so run()
        // builds the reader after exec().
        const QSqlRecord record = query.record();
        for (std::size_t column = 0; column < m_indexes.size(); ++column)
            m_indexes[column] = record.indexOf(QLatin1String(columnNames[column]));
    }

    QVariant operator[](Column column) const
    {
        const int index = m_indexes[std::size_t(column)];
        return index < 0 ? QVariant() : m_query.value(index);
    }

    // Whether every text read so far reads as SQLite decodes it.
    bool exact() const { return m_exact; }

    // Reads the row the query stands on. A NULL cell overwrites the defaults declared in
    // ChannelRecord: a NULL display_max gives 0 rather than 100, and a NULL is_runtime gives false
    // rather than true.
    ChannelRow row()
    {
        RowReader &cell = *this;
        ChannelRow row;
        ChannelRecord &record = row.record;
        record.id = VardixId(VardixId::Raw(cell[QualifiedId].toLongLong()));
        record.name = cell.text(Name);
        record.abbreviation = cell.text(Abbreviation);
        record.units = cell.sharedText(Units);
        record.unitsId = cell[UnitsId].toUInt();
        record.overrideUnitsId = cell[OverrideUnitsId].toUInt();
        record.decPlaces = vardix::decimals::placesFrom(cell[DecPlaces]);
        record.interpolate = cell[Interpolate].toBool();
        record.isEvent = cell[IsEvent].toBool();
        record.isString = cell[IsString].toBool();
        record.isRuntime = cell[IsRuntime].toBool();
        record.displayMin = cell[DisplayMin].toDouble();
        record.displayMax = cell[DisplayMax].toDouble();
        record.warningMin = cell[WarningMin].toDouble();
        record.warningMax = cell[WarningMax].toDouble();
        record.neverStale = cell[NeverStale].toBool();
        record.category = cell.sharedText(Category);
        record.quantity = cell.sharedText(Quantity);
        record.variableName = cell.text(VariableName);
        record.accessLevel = cell[AccessLevelColumn].toInt();
        record.lowpassFrequencyHz = cell[LowpassFrequencyHz].toDouble();
        row.enumerationText = cell.text(EnumerationText).trimmed();
        row.storedDecPlacesOffset = cell[DecPlacesOffset];
        row.storedLowpassFrequencyOverride = cell[LowpassFrequencyOverrideHz];
        return row;
    }

private:
    QString text(Column column) { return textOf((*this)[column]); }

    // For columns whose few texts thousands of channels share (units,
    // categories): each is made once and shared by every record.
    QString sharedText(Column column)
    {
        const QVariant value = (*this)[column];
        // NULL and empty cells stay apart, as they read apart.
        if (value.isNull())
            return textOf(value);
        if (value.typeId() == QMetaType::QByteArray)
            return shared(m_sharedBytes, value.toByteArray(), value);
        if (value.typeId() == QMetaType::QString)
            return shared(m_sharedTexts, value.toString(), value);
        return textOf(value);
    }

    // QString shares its buffer between copies, so a thousand channels in the same units refer to
    // one text.
    template <typename Key>
    QString shared(QHash<Key, QString> &texts, const Key &key, const QVariant &value)
    {
        if (key.isEmpty())
            return textOf(value);
        const auto found = texts.constFind(key);
        // A hit skips decoding and its check, which loses nothing: texts are stored only while the
        // run is still exact.
        if (found != texts.cend())
            return *found;
        const QString text = textOf(value);
        // A text that might not read as SQLite decodes it fails the run anyway.
        if (m_exact)
            texts.insert(key, text);
        return text;
    }

    QString textOf(const QVariant &value)
    {
        if (m_texts == vardix::channelrows::Texts::AsBytes && value.typeId() == QMetaType::QByteArray) {
            if (std::optional<QString> text = decodedAsSqlite(value.toByteArray()))
                return *std::move(text);
            // Stays false for the rest of the run. The cell still gets Qt's reading of it, so that
            // reading goes on and run() reports the doubt at the end.
            m_exact = false;
        }
        return value.toString();
    }

    // Held by reference and read at its current row, so the query must outlive the reader.
    const QSqlQuery &m_query;
    const vardix::channelrows::Texts m_texts;
    std::array<int, ColumnCount> m_indexes{};
    bool m_exact = true;
    // Shared texts by the cell's bytes or text, as the driver gave it.
    QHash<QByteArray, QString> m_sharedBytes;
    QHash<QString, QString> m_sharedTexts;
};

ChannelRecord noChannelRecord()
{
    ChannelRecord record;
    record.name = vardix::channelrows::noChannelName();
    record.abbreviation = record.name;
    return record;
}

} // namespace

namespace vardix::channelrows {

// Translated anew at each call, whereas a placeholder record already built keeps the text it was
// given.
QString noChannelName()
{
    return QCoreApplication::translate("ChannelManager", "NO CHANNEL");
}

// A query that fails answers false just as a mismatch does, so exactness is claimed only when it
// was established.
bool readExactlyAsBytes(const QSqlDatabase &database, const QString &table)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA encoding")) || !query.next()
        || query.value(0).toString() != QLatin1String("UTF-8"))
        return false;
    if (!query.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?)")))
        return false;
    query.bindValue(0, table);
    QSet<QString> texts;
    if (!query.exec()
        || !vardix::sql::forEachRow(query, [&] {
               // SQLite ignores case in column names, so they are lowered to match columnNames.
               if (hasTextAffinity(query.value(1).toString()))
                   texts.insert(query.value(0).toString().toLower());
           }))
        return false;
    // An unknown table yields no rows and so an empty set, which fails at the first column.
    return std::all_of(textColumns.cbegin(), textColumns.cend(),
                       [&](Column column) { return texts.contains(QLatin1String(columnNames[column])); });
}

QString column(const QString &table, const char *column, Texts texts)
{
    const QString cell = table + QLatin1Char('.') + QLatin1String(column);
    if (texts == Texts::AsText)
        return cell;
    // For table c and column name this gives "CAST(c.name AS BLOB) name". The alias is needed
    // because RowReader finds cells by column name. The cast hands out the bytes in the database's
    // own encoding, hence the demand for UTF-8.
    return QStringLiteral("CAST(%1 AS BLOB) %2")
        .arg(cell, QLatin1String(column));
}

ChannelQueryRun run(QSqlQuery &query, const QString &text, const QList<Binding> &bindings, Texts texts)
{
    ChannelQueryRun run;
    // Has to be set before the query is prepared. The driver then need not cache rows, and each
    // must be read while the query stands on it.
    query.setForwardOnly(true);
    bool ran = query.prepare(text);
    if (ran) {
        for (const auto &[placeholder, value] : bindings)
            query.bindValue(placeholder, value);
        ran = query.exec();
    }
    if (!ran) {
        run.outcome = ChannelQueryRun::Outcome::NotRun;
        run.error = query.lastError();
        return run;
    }
    RowReader reader(query, texts);
    // Rows read before a break, or with a doubtful text, stay in the list, so only the outcome
    // tells whether they are complete and exact. A break outranks a doubtful text.
    const bool complete = vardix::sql::forEachRow(query, [&] { run.rows.append(reader.row()); });
    run.error = query.lastError();
    if (!complete)
        run.outcome = ChannelQueryRun::Outcome::BrokenOff;
    else if (!reader.exact())
        run.outcome = ChannelQueryRun::Outcome::Undecodable;
    else
        run.outcome = ChannelQueryRun::Outcome::Read;
    return run;
}

// Uses up the parts: their rows are moved from and cleared. Their outcomes are not consulted, so
// the caller decides first which runs to pass. The records leave without active units or effective
// decimal places, which applyUnitsOverride() fills in.
QList<ChannelRecord> records(QList<ChannelQueryRun> &parts)
{
    qsizetype rowCount = 0;
    for (const ChannelQueryRun &part : parts)
        rowCount += part.rows.size();
    QList<ChannelRecord> records;
    // One more for the placeholder: parts of 3 and 2 rows reserve 6.
    records.reserve(rowCount + 1);
    records.append(noChannelRecord());
    // One screen serves all parts, so that what it logs is not repeated for each part.
    PreferenceScreen preferences;
    for (ChannelQueryRun &part : parts) {
        for (ChannelRow &row : part.rows) {
            ChannelRecord &record = row.record;
            const quint16 baseId = record.id.baseId();
            record.decPlacesOffset
                = preferences.applicable(preference::DecimalPlacesOffset, baseId, row.storedDecPlacesOffset).toInt();
            record.enumValues = EnumParser::parseToMap(row.enumerationText);
            // Called even when there is no override, because this call derives the effective
            // frequency and time constant from the catalogue's frequency.
            record.setLowpassFrequencyOverride(
                preferences.applicable(preference::LowpassFrequency, baseId, row.storedLowpassFrequencyOverride)
                    .toDouble());
            // Tested last, so a row of identifier 0 still passes through the screen and the parser
            // before it is dropped in favour of the placeholder.
            if (record.id.raw() != 0)
                records.append(std::move(record));
        }
        // Frees this part's raw texts before the next part is worked through.
        part.rows.clear();
    }
    return records;
}

} // namespace vardix::channelrows
