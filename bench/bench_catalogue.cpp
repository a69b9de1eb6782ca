// Loading a catalogue of the real one's size, the per-value lookups that the
// live-data panel runs for every value it shows, and one re-filtering pass of the
// typed-text filter over its channel list.

#include "presenter/channels/bossmodelfilter.h"
#include "service/catalogue/channelmanager.h"
#include "service/catalogue/listmodelconcatenator.h"

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace {

// The statement that fills the base table has the same 6000 written into its text, so change both
// together. With a larger value here, the renaming would run over ids that have no row, which SQL
// does not treat as an error.
constexpr int channelCount = 6000;
// Every third channel is in km/h, so this may be at most 2000 with 6000 channels.
constexpr int convertedChannelCount = 500;

// Every third channel in km/h, every third in °C, every fiftieth an
// enumeration, every hundredth an event.
constexpr std::array catalogueStatements{
    "CREATE TABLE units (id INTEGER PRIMARY KEY, symbol TEXT NOT NULL)",
    "INSERT INTO units VALUES (1, 'km/h'), (2, 'mph'), (3, '°C'), (4, '°F')",
    "CREATE TABLE unit_conversions_all (from_unit INTEGER, to_unit INTEGER, offset_pre_multiply REAL, "
    "multiplier REAL, offset_post_multiply REAL, precision_adjust INTEGER)",
    "INSERT INTO unit_conversions_all VALUES (1, 2, 0, 0.621371192237334, 0, 0), "
    "(2, 1, 0, 1.609344, 0, 0), (3, 4, 0, 1.8, 32, 0), (4, 3, -32, 0.5555555555555556, 0, 0)",
    "CREATE TABLE enums (id INTEGER PRIMARY KEY, name TEXT, definition TEXT)",
    "INSERT INTO enums VALUES (1, 'Status', '0=Off;1=On;2=Fault')",
    "CREATE TABLE base (base_id INTEGER, qualified_id INTEGER UNIQUE, name TEXT, abbreviation TEXT, "
    "units TEXT, units_id INTEGER, dec_places INTEGER, interpolate INTEGER, lowpass_frequency_hz REAL, "
    "is_event INTEGER, is_string INTEGER, is_runtime INTEGER, display_min REAL, display_max REAL, "
    "warning_min REAL, warning_max REAL, category TEXT, quantity TEXT, variable_name TEXT, "
    "enumeration_text TEXT, access_level INTEGER, never_stale INTEGER)",
    "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
    "INSERT INTO base SELECT i, 0x01000000 | i | (CASE WHEN i % 100 = 0 THEN 0x20000000 ELSE 0 END), "
    "'Channel ' || i, 'Ch' || i, "
    "CASE i % 3 WHEN 0 THEN 'km/h' WHEN 1 THEN '°C' ELSE '' END, "
    "CASE i % 3 WHEN 0 THEN 1 WHEN 1 THEN 3 ELSE 0 END, i % 4, 1, 10, "
    "CASE WHEN i % 100 = 0 THEN 1 ELSE 0 END, 0, 1, 0, 100, 0, 100, 'Synthetic', 'Quantity', "
    "'Channel' || i, CASE WHEN i % 50 = 0 THEN '0=Off;1=On;2=Fault' END, i % 5, 0 FROM n",
};

// Channel names built from the vocabulary of a vehicle catalogue, all distinct, so
// that typed words match realistic shares of the list.
QString syntheticChannelName(int index)
{
    static const std::array<const char *, 12> subjects{"Engine", "Oil",  "Coolant", "Fuel",    "Tyre",   "Brake",
                                                        "Gearbox", "Turbo", "Intake",  "Exhaust", "Damper", "Wheel"};
    static const std::array<const char *, 8> quantities{"Pressure", "Temperature", "Speed",      "Position",
                                                        "Voltage",  "Flow",        "Duty Cycle", "Angle"};
    static const std::array<const char *, 5> places{"", "Front Left ", "Front Right ", "Rear Left ", "Rear Right "};
    // The index is taken apart with the subject changing fastest and the number slowest. Index
    // 5999 gives 5999 % 12 = 11, 499 % 8 = 3, 62 % 5 = 2 and 5999 / 480 = 12, hence "Front Right
    // Wheel Position 13". Names stay distinct because the number grows by one after each 480
    // combinations: index 100 is "Front Left Tyre Pressure 1" and index 580 is "Front Left Tyre
    // Pressure 2".
    const size_t subject = size_t(index) % subjects.size();
    const size_t quantity = size_t(index) / subjects.size() % quantities.size();
    const size_t place = size_t(index) / (subjects.size() * quantities.size()) % places.size();
    const size_t number = size_t(index) / (subjects.size() * quantities.size() * places.size());
    return QStringLiteral("%1%2 %3 %4")
        .arg(QLatin1String(places[place]), QLatin1String(subjects[subject]), QLatin1String(quantities[quantity]))
        .arg(number + 1);
}

void nameChannels(QSqlDatabase &database)
{
    // One transaction around all updates: SQLite would otherwise commit each of the 6000
    // separately, which is far slower.
    database.transaction();
    QSqlQuery rename(database);
    rename.prepare(QStringLiteral("UPDATE base SET name = ? WHERE base_id = ?"));
    for (int base = 1; base <= channelCount; ++base) {
        // Values are bound by position, so the name has to come before the id, as in the
        // statement. Ids start at 1 and name indices at 0, so base_id 101 gets the name of index
        // 100.
        rename.addBindValue(syntheticChannelName(base - 1));
        rename.addBindValue(base);
        if (!rename.exec())
            throw std::runtime_error(rename.lastError().text().toStdString());
    }
    database.commit();
}

void writeCatalogue(const QString &path)
{
    {
        // The connection has a name of its own, so it does not replace the default connection. The
        // enclosing block destroys the query and the database handle before removeDatabase runs;
        // Qt warns that the connection is still in use when one of them is alive then.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        database.setDatabaseName(path);
        if (!database.open())
            throw std::runtime_error("cannot create the catalogue");
        QSqlQuery query(database);
        for (const char *statement : catalogueStatements) {
            // The statements run in array order, which puts each table before the rows inserted
            // into it. They are decoded as UTF-8 because the unit symbols contain a degree sign.
            if (!query.exec(QString::fromUtf8(statement)))
                throw std::runtime_error(query.lastError().text().toStdString());
        }
        nameChannels(database);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
}

// A loaded catalogue in a temporary folder, with some channels shown in other units.
class SyntheticCatalogue
{
public:
    SyntheticCatalogue()
    {
        // The file has to be complete before the manager loads it, and both paths have to be set
        // before the load.
        writeCatalogue(m_folder.filePath(QStringLiteral("channels.db")));
        m_manager.setChannelsDatabaseFilePath(m_folder.filePath(QStringLiteral("channels.db")));
        m_manager.setPreferencesDatabaseFilePath(m_folder.filePath(QStringLiteral("channels-prefs.db")));
        m_manager.loadFixedChannelsFromDatabaseFile();
        // Ids 3, 6, 9 and so on up to 1500 are the ones the base table gives km/h, and the units
        // table has a conversion from there to mph. By its factor, 12.345 km/h comes to about 7.67
        // mph.
        for (int base = 3, converted = 0; converted < convertedChannelCount; base += 3, ++converted)
            m_manager.setUnitsOverride(quint16(base), QStringLiteral("mph"));
    }

    ChannelManager &manager() { return m_manager; }

private:
    // Declared before the manager, so the folder is created first and removed last, and the
    // database files stay in place for as long as the manager lives.
    QTemporaryDir m_folder;
    ChannelManager m_manager{QString(), QStringLiteral("en")};
};

SyntheticCatalogue &catalogue()
{
    // Built on the first call and then shared by the benchmarks, whichever of them runs first.
    // They call this before their timed loops, so writing and loading the files here is not
    // measured.
    static SyntheticCatalogue instance;
    return instance;
}

void BM_LoadCatalogue(benchmark::State &state)
{
    // The shared catalogue is already loaded at this point, so the loop measures loading over an
    // existing list, not into an empty manager.
    ChannelManager &manager = catalogue().manager();
    for (auto _ : state)
        manager.loadFixedChannelsFromDatabaseFile();
    state.counters["channels"] = double(manager.records(ChannelManager::ChannelList::Fixed).size());
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

// One pass of what the live-data panel asks per value, over every channel.
void BM_LookupEveryChannel(benchmark::State &state)
{
    ChannelManager &manager = catalogue().manager();
    // The ids are gathered before the loop, so that walking the records is not timed along with
    // the lookups.
    QList<VardixId> ids;
    for (const ChannelRecord &record : manager.records(ChannelManager::ChannelList::Fixed))
        ids.append(record.id);
    const QVariant value(12.345);
    for (auto _ : state) {
        // Four lookups for each channel, with the same value throughout, so that differences come
        // from the channel and its units. DoNotOptimize keeps the unused results from being
        // optimized away.
        for (const VardixId id : ids) {
            benchmark::DoNotOptimize(manager.name(id.raw()));
            benchmark::DoNotOptimize(manager.units(id.raw()));
            benchmark::DoNotOptimize(manager.displayValue(id.raw(), value));
            benchmark::DoNotOptimize(manager.lowpassTimeConstant(id));
        }
    }
    // One item is one channel with its four lookups, not a single lookup: 10 iterations over 6000
    // ids count as 60000 items.
    state.SetItemsProcessed(state.iterations() * ids.size());
}
BENCHMARK(BM_LookupEveryChannel)->Unit(benchmark::kMicrosecond);

// What the channel picker's filter does once the user pauses typing.
void BM_FilterAllChannels(benchmark::State &state, const QString &typed)
{
    BossModelFilter filter;
    // Names the model role whose text the typed words are compared with.
    filter.set_filterTextRoleName(QStringLiteral("name"));
    // The model belongs to the shared catalogue, which outlives this local filter. The filter is
    // new for each run, so no pattern carries over from one case to the next.
    filter.setSourceModel(catalogue().manager().allChannels());
    filter.set_pattern(typed);
    for (auto _ : state) {
        filter.invalidate();
        // The row count is read after each invalidate() so that the filtering is carried through
        // within the timed loop.
        benchmark::DoNotOptimize(filter.rowCount());
    }
    // Read after the loop and therefore untimed. The two counters show what share of the list the
    // typed text let through, which helps when comparing the times of the cases.
    state.counters["rowsShown"] = filter.rowCount();
    state.counters["rows"] = filter.sourceModel()->rowCount();
}
BENCHMARK_CAPTURE(BM_FilterAllChannels, nothing_typed, QString())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FilterAllChannels, e, QStringLiteral("e"))->Unit(benchmark::kMicrosecond);
// "Oil" is the subject of every twelfth channel, which makes 500 of the 6000 names.
BENCHMARK_CAPTURE(BM_FilterAllChannels, oil, QStringLiteral("oil"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FilterAllChannels, eng_pres, QStringLiteral("eng pres"))->Unit(benchmark::kMicrosecond);
// The narrowest text of the set: indices 112, 592 and so on in steps of 480 are the front left
// tyre temperatures, 13 names in all.
BENCHMARK_CAPTURE(BM_FilterAllChannels, front_left_tyre_temp, QStringLiteral("front left tyre temp"))
    ->Unit(benchmark::kMicrosecond);

} // namespace
