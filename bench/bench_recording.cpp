// Saving and loading a recording of a full ring: 500 channels of 60000 samples.
// Counters: ms_per_save, ms_per_load, and file_bytes, the size of the file;
// ms_per_bare_read is the least a load can cost: the same file's packed message
// decoded and its lists found, nothing copied or filtered. Loads run as the
// window runs them, off the GUI thread: ms_longest_gui_block is the longest the
// event loop went without a turn meanwhile.
//
// BM_LoadLargestAgain loads the largest recording the memory budget admits
// (4340 channels of 60000 samples) while one as large is held, as when the user
// loads a second one: peak_resident_gib is the most memory the process held in
// RAM during the load (sampled every few milliseconds), held_gib what the
// samples of one hold and file_gib the file's size, which its decoded message
// about equals.
//
// BM_SaveLargestInBackground saves that largest recording as the window does,
// off the GUI thread: ms_per_save, and ms_longest_gui_block, the longest the
// event loop went without a turn meanwhile. Side by side, in turn with it, the
// same recording is written as a simple save writes it: the whole message built
// at once, with the library's growing allocation, from the recording's values in
// memory, and written packed to the file in one pass, on this thread, then
// committed to the disk as the background save commits its file:
// ms_straight_through, and background_over_straight, how many times as long the
// background save took.

#include "loadedcatalogue.h"
#include "loopwatch.h"
#include "recordings.h"
#include "datalogfile.capnp.h"
#include "platform/processmemory.h"
#include "service/datalogger/datalogger.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <capnp/message.h>
#include <capnp/serialize-packed.h>
#include <kj/exception.h>
#include <kj/io.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <thread>

namespace {

constexpr VardixId::Raw firstChannel = 0x0100F000; // beyond the catalogue: plain numbers
constexpr int channels = 500;
constexpr qsizetype samples = LoggedSamples::recordingCapacity;

using Clock = std::chrono::steady_clock;
using vardix::testrecordings::loadRecording;
using vardix::testrecordings::saveInBackground;

constexpr double bytesPerGib = 1024.0 * 1024.0 * 1024.0;

// The most memory the process holds in RAM while it lives, sampled every few milliseconds.
class PeakResident
{
public:
    PeakResident()
        : m_sampler([this] {
            while (!m_done) {
                m_peakBytes = std::max(m_peakBytes.load(), vardix::residentMemoryBytes());
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        })
    {
    }
    ~PeakResident()
    {
        m_done = true;
        m_sampler.join();
    }

    qint64 bytes() const { return m_peakBytes; }

private:
    std::atomic<bool> m_done{false};
    std::atomic<qint64> m_peakBytes{0};
    std::thread m_sampler;
};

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
    LoopWatch loop;
    loop.restart();
    const auto started = Clock::now();
    for (auto _ : state) {
        if (!loadRecording(full.logger, full.path))
            state.SkipWithError("the recording was not loaded");
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
    loop.settle();
    state.counters["ms_per_load"] = elapsed.count() / double(state.iterations());
    state.counters["ms_longest_gui_block"] = double(loop.longestGapMs());
}
BENCHMARK(BM_Load)->Iterations(3)->Unit(benchmark::kMillisecond);

// The largest recording, written once for the process, and a logger holding it.
struct LargestRecording
{
    static constexpr VardixId::Raw firstChannel = 0x02000000; // beyond the catalogue: plain numbers

    LargestRecording()
        : logger(&catalogue.manager)
        , path(folder.filePath(QStringLiteral("largest.dlf")))
    {
        const qsizetype channels = LoggedSamples::channelsWithin(LoggedSamples::defaultMemoryBudgetBytes, samples);
        QString error;
        written = vardix::testrecordings::writeGeneratedRecording(path, samples, channels, firstChannel, &error)
                  && loadRecording(logger, path, &error);
        if (!written)
            std::printf("the largest recording was not written and loaded: %s\n", qPrintable(error));
    }

    LoadedCatalogue catalogue;
    DataLogger logger;
    QTemporaryDir folder;
    QString path;
    bool written = false;
};

// One for the process: it holds what the memory budget admits.
LargestRecording &largestRecording()
{
    static LargestRecording largest;
    return largest;
}

void BM_LoadLargestAgain(benchmark::State &state)
{
    LargestRecording &largest = largestRecording();
    if (!largest.written) {
        state.SkipWithError("the largest recording was not written and loaded");
        return;
    }
    LoopWatch loop;
    loop.restart();
    double loadMs = 0;
    qint64 peakBytes = 0;
    for (auto _ : state) {
        const PeakResident peak;
        const auto started = Clock::now();
        if (!loadRecording(largest.logger, largest.path))
            state.SkipWithError("the recording was not loaded");
        loadMs += std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        peakBytes = std::max(peakBytes, peak.bytes());
    }
    loop.settle();
    state.counters["ms_per_load"] = loadMs / double(state.iterations());
    state.counters["ms_longest_gui_block"] = double(loop.longestGapMs());
    state.counters["peak_resident_gib"] = double(peakBytes) / bytesPerGib;
    state.counters["held_gib"] = double(largest.logger.memoryHeldBytes()) / bytesPerGib;
    state.counters["file_gib"] = double(QFileInfo(largest.path).size()) / bytesPerGib;
}
BENCHMARK(BM_LoadLargestAgain)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The recording written as a simple save writes it: the whole message built in
// memory, the file written packed in one pass and committed as the program's saves
// commit theirs, on the disk before it replaces the file; whether it was.
bool writeStraightThrough(const Recording &recording, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    capnp::MallocMessageBuilder message(1024);
    auto root = message.initRoot<vardix::recording::schema::DataLogFile>();
    auto times = root.initTimestamps(uint(recording.timesMs.size()));
    for (uint sample = 0; sample < times.size(); ++sample)
        times.set(sample, recording.timesMs[sample]);
    auto channels = root.initChannels(uint(recording.channels.size()));
    for (uint index = 0; index < channels.size(); ++index) {
        const RecordedChannel &recorded = recording.channels[index];
        auto channel = channels[index];
        channel.setChannelId(recorded.id.raw());
        auto values = channel.initValues(uint(recorded.values.size()));
        for (uint sample = 0; sample < values.size(); ++sample)
            values.set(sample, recorded.values[sample]);
    }
    try {
        capnp::writePackedMessageToFd(file.handle(), message);
    } catch (const kj::Exception &) {
        return false;
    }
    return file.commit();
}

void BM_SaveLargestInBackground(benchmark::State &state)
{
    LargestRecording &largest = largestRecording();
    if (!largest.written) {
        state.SkipWithError("the largest recording was not written and loaded");
        return;
    }
    QString reason;
    // What the logger holds, as read from its file, for the simple save to write.
    const std::optional<Recording> recording =
        vardix::recording::readFile(largest.path, LoggedSamples::defaultMemoryBudgetBytes, &reason);
    if (!recording) {
        state.SkipWithError(qPrintable(QStringLiteral("the recording was not read: ") + reason));
        return;
    }
    const QString path = largest.folder.filePath(QStringLiteral("largest saved.dlf"));
    double saveMs = 0;
    double straightMs = 0;
    qint64 longestGapMs = 0;
    for (auto _ : state) {
        auto started = Clock::now();
        if (!writeStraightThrough(*recording, path))
            state.SkipWithError("the recording was not written straight through");
        straightMs += std::chrono::duration<double, std::milli>(Clock::now() - started).count();

        LoopWatch loop;
        loop.restart();
        started = Clock::now();
        if (!saveInBackground(largest.logger, path, &reason))
            state.SkipWithError(qPrintable(QStringLiteral("the recording was not saved: ") + reason));
        saveMs += std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        loop.settle();
        longestGapMs = std::max(longestGapMs, loop.longestGapMs());
    }
    state.counters["ms_per_save"] = saveMs / double(state.iterations());
    state.counters["ms_straight_through"] = straightMs / double(state.iterations());
    state.counters["background_over_straight"] = saveMs / straightMs;
    state.counters["ms_longest_gui_block"] = double(longestGapMs);
    state.counters["file_gib"] = double(QFileInfo(path).size()) / bytesPerGib;
}
BENCHMARK(BM_SaveLargestInBackground)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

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
