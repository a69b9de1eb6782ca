/*
 * Reads enumerations and channels from a catalogue whose layout may vary. readChannels() first
 * asks whether the translated view exists and which optional columns there are, then builds one
 * query to fit. An untranslated table may be read in rowid ranges side by side; if that yields
 * nothing, the same query runs once over the reader's own connection. Both ways end in a list of
 * parts that is checked and turned into records in one place. Failures leave their reason in
 * m_error, which the const methods can write because it is mutable.
 */
#include "service/catalogue/cataloguereader.h"

#include "service/catalogue/parallelchannelread.h"
#include "service/catalogue/rowidranges.h"
#include "service/channels/catalogueenumeration.h"
#include "service/channels/sqlrows.h"

#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace parallelchannelread = vardix::parallelchannelread;
namespace rowidranges = vardix::rowidranges;
using vardix::channelrows::Texts;

namespace {

// Below this many rows a part costs more in opening its connection than it
// saves; every further part is one more thread that a load on a busy machine
// waits for.
constexpr qint64 minRowsPerPart = 1000;
constexpr int maxParts = 4;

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
    // A catalogue without this table is not an error: the caller gets nothing, and errorString()
    // keeps whatever it held before.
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
                 // The key is the low 20 bits of the id, so 0x300005 is stored under 5. Ids that
                 // differ only above those bits share a key.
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
    // Compares names in code, so the prefix never becomes part of the statement. The whole list is
    // walked even after a match, because only a walk that reaches its end counts as an answer.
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

// Builds the select for both kinds of catalogue and both text forms. The result's width varies:
// never_stale is left out when the table lacks it, which moves the later columns up by one, while
// a missing access_level is filled with a constant 0 and keeps its place.
QString CatalogueReader::channelQuery(bool translated, const Columns &columns, vardix::channelrows::Texts texts) const
{
    const QString view = m_tablePrefix + (translated ? QStringLiteral("base_tr") : QStringLiteral("base"));
    const auto text = [&](const char *column) { return vardix::channelrows::column(view, column, texts); };
    QString query = QStringLiteral(
        "select %1.qualified_id, %2, %3, %4, %1.units_id, %1.dec_places, "
        "%1.interpolate, %1.lowpass_frequency_hz, %1.is_event, %1.is_string, %1.is_runtime, "
        "%1.display_min, %1.display_max, %1.warning_min, %1.warning_max, ")
        .arg(view, text("name"), text("abbreviation"), text("units"));
    if (columns.neverStale)
        query += QStringLiteral("%1.never_stale, ").arg(view);
    query += QStringLiteral(
        "%1, %2, %3, %4, "
        "prefs.units_override.units_id override_units_id, "
        "prefs.decimal_places_override.dec_places_offset dec_places_offset, ")
        .arg(text("category"), text("quantity"), text("variable_name"), text("enumeration_text"));
    // The probe looked at the "base" table, not at the translated view, so a translated catalogue
    // is taken to have this column whatever the probe found.
    query += (columns.accessLevel || translated) ? QStringLiteral("%1.access_level").arg(view)
                                                 : QStringLiteral("0 as access_level");
    query += QStringLiteral(", ");
    query += (columns.lowpassFrequency || translated)
                 ? QStringLiteral("prefs.lowpass_filter_override.lowpass_frequency_hz "
                                  "lowpass_frequency_override_hz")
                 : QStringLiteral("0 as lowpass_frequency_override_hz");
    // Left joins keep the channels that have no stored preference; their override columns come
    // back null. Matching on base_id makes one stored row apply to every instance of a base
    // channel.
    query += QStringLiteral(
        " from %1 LEFT JOIN prefs.units_override on %1.base_id = prefs.units_override.channel_base_id"
        " LEFT JOIN prefs.lowpass_filter_override on %1.base_id = "
        "prefs.lowpass_filter_override.channel_base_id"
        " LEFT JOIN prefs.decimal_places_override on %1.base_id = "
        "prefs.decimal_places_override.channel_base_id").arg(view);
    // The language is bound, never spliced into the text.
    if (translated)
        query += QStringLiteral(" where %1.language_code = :language_code").arg(view);
    return query;
}

// Not cleared by a later success, so the text is meaningful only right after a read that returned
// nothing because a query failed.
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

    // Needed on both ways: the range read plans with this text, and the fallback below runs it.
    const QString text = channelQuery(*translated, *columns, Texts::AsText);
    QList<ChannelQueryRun> parts;
    // A translated catalogue is a view, whose rows have no rowid to split by.
    if (!*translated)
        parts = readInRanges(text, channelQuery(*translated, *columns, Texts::AsBytes));
    // Empty for a translated catalogue, and also when the range read was declined or failed. The
    // whole result then becomes a single part, so the code below need not know which way was
    // taken.
    if (parts.isEmpty()) {
        QSqlQuery query(m_database);
        QList<vardix::channelrows::Binding> bindings;
        // The language is bound, never spliced into the text.
        if (*translated)
            bindings.append({QStringLiteral(":language_code"), m_language});
        parts.append(vardix::channelrows::run(query, text, bindings, Texts::AsText));
    }
    // Any part that failed fails the whole read: no part of a table is handed out.
    const auto failed = std::find_if(parts.cbegin(), parts.cend(), [](const ChannelQueryRun &part) {
        return part.outcome != ChannelQueryRun::Outcome::Read;
    });
    // The first failed part in list order supplies the reported error. The statement is logged
    // only when it did not run at all, where its text helps to find the cause.
    if (failed != parts.cend()) {
        if (failed->outcome == ChannelQueryRun::Outcome::NotRun) {
            qInfo() << text;
            qInfo() << failed->error;
        } else {
            qInfo() << "Reading the channels stopped part-way:" << failed->error;
        }
        // Set directly because the local iterator hides the method failed(), and because a part
        // carries a stored error rather than a live query.
        m_error = vardix::sql::reason(failed->error);
        return std::nullopt;
    }
    QList<ChannelRecord> records = vardix::channelrows::records(parts);
    qInfo() << "Loaded New Database in" << timer.elapsed() << "number of channels" << records.size();
    return records;
}

// Returns an empty list at each obstacle, which the caller takes as the sign to read the whole
// table in one go. The speed-up can therefore be refused at any step without changing what a load
// reports.
QList<ChannelQueryRun> CatalogueReader::readInRanges(const QString &text, const QString &bytesText) const
{
    const QString table = m_tablePrefix + QStringLiteral("base");
    if (!vardix::channelrows::readExactlyAsBytes(m_database, table))
        return {};
    // The number of parts is the smaller of maxParts and the processor's threads: 2 threads allow
    // 2 parts, 16 threads allow 4. The plan is also given the minimum rows a part should have.
    const QList<rowidranges::Range> ranges = rowidranges::plan(
        m_database, table, text, std::min(maxParts, QThread::idealThreadCount()), minRowsPerPart);
    // A single range would be the ordinary read with the cost of another connection on top.
    if (ranges.size() < 2)
        return {};
    // The where clause can simply be appended because the untranslated query ends without one.
    // "between" includes both bounds, so the ranges must not share a rowid, or that row would be
    // read twice.
    const std::optional<QList<ChannelQueryRun>> parts = parallelchannelread::read(
        m_database, bytesText + QStringLiteral(" where %1._rowid_ between :first and :last").arg(table), ranges);
    if (!parts)
        return {};
    // A part read over a connection of its own may fail where the one
    // connection of a whole read would not (a file it may not open, a lock),
    // or may have met texts it cannot read exactly as bytes: the whole read
    // decides then, and fails as it always did.
    const bool allRead = std::all_of(parts->cbegin(), parts->cend(), [](const ChannelQueryRun &part) {
        return part.outcome == ChannelQueryRun::Outcome::Read;
    });
    if (!allRead)
        return {};
    return *parts;
}
