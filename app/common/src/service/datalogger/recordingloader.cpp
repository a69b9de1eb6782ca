#include "service/datalogger/recordingloader.h"

#include "platform/freememory.h"
#include "platform/threadname.h"
#include "service/datalogger/recordedtimeline.h"
#include "service/datalogger/recording.h"
#include "service/datalogger/recordingfile.h"

#include <atomic>
#include <optional>
#include <utility>

namespace {

// The share of a load that reading the file takes; building the samples takes the rest.
constexpr double readShare = 0.7;
// How finely the share done is told.
constexpr int shareSteps = 100;

} // namespace

// What a load's steps hand on from one to the next. The loader's thread touches
// it only while it runs a step, this one only between steps.
struct RecordingLoader::Load : FileWork
{
    using FileWork::FileWork;

    std::atomic<int> stepsTold{0};
    std::optional<Recording> recording;
    QString failure;
    TimeLineMends timeLineMends;
    LoggedSamples samples{0};
};

RecordingLoader::RecordingLoader(qint64 memoryBudgetBytes, QObject *parent)
    : QObject(parent)
    , m_memoryBudgetBytes(memoryBudgetBytes)
{
    // One thread: a dropped load still letting go of its memory is followed by
    // the next load, not run beside it.
    m_thread.setMaxThreadCount(1);
}

RecordingLoader::~RecordingLoader()
{
    cancel();
    m_thread.waitForDone();
}

QString RecordingLoader::path() const
{
    return m_load ? m_load->path : QString();
}

bool RecordingLoader::read(const QString &path)
{
    if (m_load)
        return false;
    m_load = std::make_shared<Load>(++m_loadsStarted, path);
    m_stepsShown = 0;
    runStep(
        vardix::recording::LoadStep::Reading,
        [this](Load &load) {
            load.recording = vardix::recording::readFile(load.path, m_memoryBudgetBytes, &load.failure,
                                                         [&](double shareRead) { return report(load, shareRead * readShare); });
            if (load.recording)
                load.timeLineMends = vardix::datalogger::continueTimeLine(load.recording->timesMs);
        },
        [this] {
            if (m_load->recording) {
                emit recordingRead();
                return;
            }
            const QString reason = m_load->failure;
            m_load.reset();
            emit failed(reason);
        });
    return true;
}

std::vector<VardixId> RecordingLoader::channelIds() const
{
    std::vector<VardixId> ids;
    ids.reserve(m_load->recording->channels.size());
    for (const RecordedChannel &channel : m_load->recording->channels)
        ids.push_back(channel.id);
    return ids;
}

void RecordingLoader::build(LoggedSamples old, TimeConstants timeConstants)
{
    // Held where the loader's thread lets go of it, not by the step's caller.
    auto held = std::make_shared<LoggedSamples>(std::move(old));
    runStep(
        vardix::recording::LoadStep::Building,
        [this, held, timeConstants = std::move(timeConstants)](Load &load) {
            *held = LoggedSamples(0);
            vardix::returnFreedMemory();
            Recording recording = std::move(*load.recording);
            load.recording.reset();
            const auto channels = double(recording.channels.size());
            load.samples = LoggedSamples::fromRecording(
                std::move(recording), [&](VardixId id) { return timeConstants.value(id); }, m_memoryBudgetBytes,
                [&](qsizetype filled) { return report(load, readShare + (1.0 - readShare) * double(filled) / channels); });
        },
        [this] { emit samplesBuilt(); });
}

LoggedSamples RecordingLoader::takeSamples(TimeLineMends *mends)
{
    LoggedSamples samples = std::move(m_load->samples);
    *mends = m_load->timeLineMends;
    m_load.reset();
    return samples;
}

void RecordingLoader::cancel()
{
    if (!m_load)
        return;
    m_load->dropped = true;
    m_load.reset();
}

void RecordingLoader::letGoOf(LoggedSamples samples)
{
    // Held where the loader's thread lets go of it, not by the caller.
    auto held = std::make_shared<LoggedSamples>(std::move(samples));
    m_thread.start([held, stepHook = m_stepHook] {
        vardix::describeCurrentThread(QStringLiteral("recording release"));
        if (stepHook)
            stepHook(vardix::recording::LoadStep::LettingGo);
        *held = LoggedSamples(0);
        vardix::returnFreedMemory();
    });
}

void RecordingLoader::runStep(vardix::recording::LoadStep step, std::function<void(Load &)> work,
                              std::function<void()> done)
{
    // The step's work, and what it holds, is let go of on the loader's thread;
    // `done` learns of it through the event loop, after the step.
    m_thread.start([this, load = m_load, step, stepHook = m_stepHook, work = std::move(work), done = std::move(done)] {
        vardix::describeCurrentThread(QStringLiteral("recording load"));
        if (stepHook)
            stepHook(step);
        if (!load->dropped)
            work(*load);
        // Whatever the step read or built outlives it only in `load`.
        vardix::returnFreedMemory();
        tellWhileUnderway(this, &m_load, load->number, done);
    });
}

bool RecordingLoader::report(Load &load, double share)
{
    // Told from one thread while reading, from several while building.
    const int steps = int(share * shareSteps);
    int told = load.stepsTold.load();
    while (steps > told && !load.stepsTold.compare_exchange_weak(told, steps)) {
    }
    if (steps > told) {
        // Told from several threads, the shares may arrive out of order: the share shown only grows.
        tellWhileUnderway(this, &m_load, load.number, [this, steps] {
            if (steps <= m_stepsShown)
                return;
            m_stepsShown = steps;
            emit progressed(double(steps) / shareSteps);
        });
    }
    return !load.dropped;
}
