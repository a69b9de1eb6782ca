// CAN databases of about 1 MB: reading one into a receive or transmit group with the
// sample catalogue (signal names found through the catalogue's index), reading its value
// tables, and writing a group of the same size.

#include "loadedcatalogue.h"
#include "service/candatabase/dbcfiles.h"
#include "service/candatabase/dbcwriter.h"

#include "messages.pb.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include <benchmark/benchmark.h>

namespace {

// Compared with the sum of the four text parts, not with the message section alone.
constexpr qsizetype TargetSize = 1024 * 1024;

// Messages of eight signals each, little- and big-endian, some named after catalogue
// channels, each with a comment, an attribute and a value table, as tools write them.
QByteArray generatedDbc(const QList<ChannelRecord> &records)
{
    // Records without a variable name are left out, as a signal needs a name. At least one must
    // remain, because the names are picked below by a remainder of the list's size.
    QList<QByteArray> channels;
    for (const ChannelRecord &record : records) {
        if (!record.variableName.isEmpty())
            channels.append(record.variableName.toUtf8());
    }
    QByteArray text = "VERSION \"\"\n\nNS_ :\n\tNS_DESC_\n\tCM_\n\tBA_DEF_\n\tBA_\n\tVAL_\n\tVAL_TABLE_\n\nBS_:\n\nBU_: ECU GW\n\n";
    // Comments, attributes and value tables grow in buffers of their own, since the format places
    // them after all the messages they refer to.
    QByteArray comments;
    QByteArray attributes = "BA_DEF_ BO_ \"GenMsgCycleTime\" INT 0 65535;\nBA_DEF_DEF_ \"GenMsgCycleTime\" 100;\n";
    QByteArray valueTables;
    // The size is tested before each message, so the text ends at the target or past it by less
    // than one message's lines.
    for (int message = 0; text.size() + comments.size() + attributes.size() + valueTables.size() < TargetSize; ++message) {
        // The first 0x700 messages get standard 11-bit identifiers. From then on bit 31 is set,
        // which marks an extended identifier in a DBC file: message 0x700 becomes 0x80000700.
        const quint32 id = message < 0x700 ? quint32(message) : 0x80000000u | quint32(message);
        const QByteArray name = "Message_" + QByteArray::number(message);
        text += "BO_ " + QByteArray::number(id) + ' ' + name + ": 8 ECU\n";
        for (int signal = 0; signal < 8; ++signal) {
            // The first signal takes a catalogue name, going round the list as messages outnumber
            // names, so the import has names to find. The other seven are unique: message 3 has
            // Message_3_Signal_1 and so on.
            const QByteArray signalName = signal == 0 ? channels.at(message % channels.size())
                                                      : name + "_Signal_" + QByteArray::number(signal);
            const bool bigEndian = signal % 2 == 1;
            // Each signal fills one byte of the eight. A big-endian start bit names the most
            // significant bit, a little-endian one the least: signal 1 starts at 15, signal 2 at
            // 16, and none overlap.
            const int start = bigEndian ? signal * 8 + 7 : signal * 8;
            // After the @, 0 means big-endian and 1 little-endian. The sign that follows makes
            // signals 0, 3 and 6 signed and the rest unsigned.
            text += " SG_ " + signalName + " : " + QByteArray::number(start) + "|8@" + (bigEndian ? "0" : "1")
                    + (signal % 3 == 0 ? "-" : "+") + " (0.0125,-40) [-40|3000] \"kPa\" GW\n";
        }
        text += '\n';
        comments += "CM_ BO_ " + QByteArray::number(id) + " \"Sent by the engine unit every " + QByteArray::number(message % 100)
                    + " ms\";\n";
        attributes += "BA_ \"GenMsgCycleTime\" BO_ " + QByteArray::number(id) + " 20;\n";
        // The table is tied to its signal by message identifier and name, so the name here must
        // match the one written for signal 1 above.
        valueTables += "VAL_ " + QByteArray::number(id) + ' ' + name + "_Signal_1 0 \"Off\" 1 \"On\" 2 \"Fault\" 3 \"Unknown\" ;\n";
    }
    return text + comments + attributes + valueTables;
}

// Holds the catalogue and the generated file for all the benchmarks here. The temporary folder
// removes its files when the fixture is destroyed.
class DbcFixture
{
public:
    DbcFixture()
    {
        // Returning early leaves ready false, and the benchmarks then report an error instead of
        // timing an import without a catalogue.
        if (!catalogue.prepared || !catalogue.manager.ready())
            return;
        path = folder.filePath("generated.dbc");
        QFile file(path);
        const QByteArray bytes = generatedDbc(catalogue.fixed());
        // A file that did not open or took fewer bytes than generated leaves ready false. Leaving
        // the constructor closes the file, so its contents are flushed before an import reads it.
        ready = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        size = bytes.size();
    }

    LoadedCatalogue catalogue;
    QTemporaryDir folder;
    QString path;
    qint64 size = 0;
    bool ready = false;
};

// Built on the first call, which each benchmark makes before its loop, so loading the catalogue
// and generating the text stay outside the timing.
DbcFixture &fixture()
{
    static DbcFixture instance;
    return instance;
}

// The import returns a count from its result, which DoNotOptimize consumes so that the work cannot
// be dropped. Bytes per second are figured on the generated file's size.
template<typename Import>
void importBenchmark(benchmark::State &state, Import import)
{
    DbcFixture &dbc = fixture();
    if (!dbc.ready) {
        state.SkipWithError("the sample catalogue or the generated file is missing");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(import(dbc));
    state.SetBytesProcessed(int64_t(state.iterations()) * dbc.size);
    state.counters["file_bytes"] = double(dbc.size);
}

void BM_ImportReceiveGroup(benchmark::State &state)
{
    importBenchmark(state, [](DbcFixture &dbc) {
        return vardix::dbc::importDbcAsRxGroup(dbc.path, &dbc.catalogue.manager, QString())->configs_size();
    });
}
BENCHMARK(BM_ImportReceiveGroup)->Unit(benchmark::kMillisecond);

void BM_ImportTransmitGroup(benchmark::State &state)
{
    importBenchmark(state, [](DbcFixture &dbc) {
        return vardix::dbc::importDbcAsTxGroup(dbc.path, &dbc.catalogue.manager, QString())->configs_size();
    });
}
BENCHMARK(BM_ImportTransmitGroup)->Unit(benchmark::kMillisecond);

void BM_ImportValueTables(benchmark::State &state)
{
    // Value tables need only the file: unlike the group imports, this call takes no catalogue.
    importBenchmark(state, [](DbcFixture &dbc) { return vardix::dbc::importDbcEnums(dbc.path, 1).enums_size(); });
}
BENCHMARK(BM_ImportValueTables)->Unit(benchmark::kMillisecond);

// The group read from the generated file, written back with its catalogue names and units.
void BM_ExportReceiveGroup(benchmark::State &state)
{
    DbcFixture &dbc = fixture();
    if (!dbc.ready) {
        state.SkipWithError("the sample catalogue or the generated file is missing");
        return;
    }
    // Read once before the loop, so that only the writing is timed.
    const auto group = vardix::dbc::importDbcAsRxGroup(dbc.path, &dbc.catalogue.manager, QString());
    // The export takes its target as a URL string, whereas the imports take a plain path. Each
    // iteration writes to the same target.
    const QString url = QUrl::fromLocalFile(dbc.folder.filePath("exported.dbc")).toString();
    for (auto _ : state) {
        if (!vardix::dbc::exportDbc(*group, url, &dbc.catalogue.manager))
            state.SkipWithError("the export failed");
    }
    // The rate uses the size of the file actually written, since the writer produces its own text
    // and need not match the generated file's length.
    const qint64 written = QFile(dbc.folder.filePath("exported.dbc")).size();
    state.SetBytesProcessed(int64_t(state.iterations()) * written);
    state.counters["file_bytes"] = double(written);
}
BENCHMARK(BM_ExportReceiveGroup)->Unit(benchmark::kMillisecond);

} // namespace
