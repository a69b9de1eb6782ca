// Saving and loading a recording of a full ring: 500 channels of 60000 samples.
// Counters: ms_per_save, ms_per_load, and file_bytes, the size of the file;
// ms_per_bare_read is the least a load can cost: the same file's packed message
// decoded and its lists found, nothing copied or filtered.

#include "loadedcatalogue.h"
#include "datalogfile.capnp.h"
#include "service/datalogger/datalogger.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <capnp/serialize-packed.h>
#include <kj/io.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr VardixId::Raw firstChannel = 0x0100F000; // beyond the catalogue: plain numbers
constexpr int channels = 500;
constexpr qsizetype samples = LoggedSamples::recordingCapacity;

using Clock = std::chrono::steady_clock;

// A logger holding a full ring of signals that vary like measured ones, and a
// folder for its files; one for the process, since a catalogue owns the
// default database connection.
struct FullRecording
{
    FullRecording()
        : logger(&catalogue.manager)
        , path(folder.filePath(QStringLiteral("full ring.dlf")))
    {
        LiveValues batch;
        for (int channel = 0; channel < channels; ++channel)
            batch.append({VardixId(firstChannel + VardixId::Raw(channel)), 0.0});
        for (qsizetype sample = 0; sample < samples; ++sample) {
            for (int channel = 0; channel < channels; ++channel) {
                const double phase = double(sample) * 0.002 * (1 + channel % 7);
                batch[channel].second = std::round(std::sin(phase) * 1000.0 * (1 + channel % 5)) / 10.0;
            }
            logger.logValues(qulonglong(1'700'000'000'000 + sample * 10), batch);
            if (sample % 1000 == 0)
                QCoreApplication::processEvents();
        }
        logger.set_recordNewData(false);
    }

    LoadedCatalogue catalogue;
    DataLogger logger;
    QTemporaryDir folder;
    QString path;
};

FullRecording &recording()
{
    static FullRecording full;
    return full;
}

void BM_Save(benchmark::State &state)
{
    FullRecording &full = recording();
    const auto started = Clock::now();
    for (auto _ : state) {
        if (!full.logger.saveLogFile(full.path))
            state.SkipWithError("the recording was not saved");
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
    state.counters["ms_per_save"] = elapsed.count() / double(state.iterations());
    const qint64 bytes = QFileInfo(full.path).size();
    state.counters["file_bytes"] = double(bytes);
    std::printf("recording file of %d channels x %lld samples: %lld bytes\n", channels, qint64(samples), bytes);
}
BENCHMARK(BM_Save)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State &state)
{
    FullRecording &full = recording();
    if (!QFileInfo::exists(full.path))
        full.logger.saveLogFile(full.path);
    const auto started = Clock::now();
    for (auto _ : state) {
        if (!full.logger.loadLogFile(full.path))
            state.SkipWithError("the recording was not loaded");
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
    state.counters["ms_per_load"] = elapsed.count() / double(state.iterations());
}
BENCHMARK(BM_Load)->Iterations(3)->Unit(benchmark::kMillisecond);

// The values in the message, for the bare read to have found every list.
quint64 bareRead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    kj::FdInputStream stream(file.handle());
    kj::BufferedInputStreamWrapper buffered(stream);
    capnp::ReaderOptions options;
    options.traversalLimitInWords = std::numeric_limits<uint64_t>::max();
    capnp::PackedMessageReader message(buffered, options);
    quint64 values = 0;
    for (const auto channel : message.getRoot<vardix::recording::schema::DataLogFile>().getChannels())
        values += channel.getValues().size();
    return values;
}

void BM_BareRead(benchmark::State &state)
{
    FullRecording &full = recording();
    if (!QFileInfo::exists(full.path))
        full.logger.saveLogFile(full.path);
    const auto started = Clock::now();
    for (auto _ : state) {
        if (bareRead(full.path) != quint64(channels) * quint64(samples))
            state.SkipWithError("the recording was not read");
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
    state.counters["ms_per_bare_read"] = elapsed.count() / double(state.iterations());
}
BENCHMARK(BM_BareRead)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
