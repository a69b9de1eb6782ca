#pragma once

#include "service/datalogger/datalogger.h"
#include "service/datalogger/loggedsamples.h"
#include "service/datalogger/recording.h"
#include "service/datalogger/recordingfile.h"

#include "waitceiling.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QWaitCondition>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Recordings made up for tests and benchmarks, and loads of recording files that
// wait until the data logger has taken them in or refused them.
namespace vardix::testrecordings {

// Values that differ from channel to channel and from sample to sample, so that
// a packed file is about as large as its message.
inline float generatedValue(qsizetype channel, qsizetype sample)
{
    return float(channel) + float(sample % 1000) / 1000.0f;
}

inline TimestampMs generatedTime(qsizetype sample)
{
    return 1'000'000 + sample * 10;
}

// Channels numbered on from `firstChannel`, each with a value in every sample.
inline Recording generatedRecording(qsizetype samples, qsizetype channels, VardixId::Raw firstChannel)
{
    Recording recording;
    recording.timesMs.resize(std::size_t(samples));
    for (qsizetype sample = 0; sample < samples; ++sample)
        recording.timesMs[std::size_t(sample)] = generatedTime(sample);
    recording.channels.resize(std::size_t(channels));
    for (qsizetype channel = 0; channel < channels; ++channel) {
        RecordedChannel &recorded = recording.channels[std::size_t(channel)];
        recorded.id = VardixId(firstChannel + VardixId::Raw(channel));
        std::vector<float> values(static_cast<std::size_t>(samples));
        for (qsizetype sample = 0; sample < samples; ++sample)
            values[std::size_t(sample)] = generatedValue(channel, sample);
        recorded.values = recording.keep(std::move(values));
    }
    return recording;
}

// Writes a recording as the data logger saves one.
inline bool writeRecording(const QString &path, Recording recording, QString *error)
{
    const LoggedSamples full = LoggedSamples::fromRecording(std::move(recording), [](VardixId) { return 0.0; });
    return vardix::recording::saveRecording(
        path, [&full](const std::function<void(const LoggedSamples &)> &read) { read(full); }, {}, error);
}

inline bool writeGeneratedRecording(const QString &path, qsizetype samples, qsizetype channels,
                                    VardixId::Raw firstChannel, QString *error)
{
    return writeRecording(path, generatedRecording(samples, channels, firstChannel), error);
}

// Whether the file holds exactly the samples of `expected`: every time, channel and
// value; `why` says where it does not.
inline bool holdsEverySample(const QString &path, const Recording &expected, QString *why)
{
    QString error;
    const std::optional<Recording> read =
        vardix::recording::readFile(path, LoggedSamples::defaultMemoryBudgetBytes, &error);
    if (!read) {
        *why = path + QStringLiteral(" does not load: ") + error;
        return false;
    }
    if (read->timesMs != expected.timesMs || read->channels.size() != expected.channels.size()) {
        *why = QStringLiteral("%1 holds %2 times in %3 channels").arg(path).arg(read->timesMs.size()).arg(
            read->channels.size());
        return false;
    }
    for (std::size_t channel = 0; channel < expected.channels.size(); ++channel) {
        const RecordedChannel &got = read->channels[channel];
        const RecordedChannel &want = expected.channels[channel];
        if (got.id != want.id || !std::equal(got.values.begin(), got.values.end(), want.values.begin(),
                                             want.values.end())) {
            *why = QStringLiteral("channel %1 of %2 differs").arg(channel).arg(path);
            return false;
        }
    }
    return true;
}

// Loads the recording file into the logger, as the window does it, and waits
// until it is taken in or refused; `reason` says why it was refused.
inline bool loadRecording(DataLogger &logger, const QString &path, QString *reason = nullptr)
{
    QSignalSpy opened(&logger, &DataLogger::logFileOpened);
    QSignalSpy failed(&logger, &DataLogger::logFileLoadFailed);
    if (!logger.loadLogFile(path))
        return false;
    // Generous: a large file on a busy machine.
    if (!QTest::qWaitFor([&] { return logger.loadingLogPath().isEmpty(); }, 300'000))
        return false;
    if (reason && !failed.isEmpty())
        *reason = failed.first().first().toString();
    return !opened.isEmpty();
}

// Saves the logger's recording in the background, as the window does it, and
// waits until the save is done; whether the file was written.
inline bool saveInBackground(DataLogger &logger, const QString &path, QString *reason = nullptr)
{
    QSignalSpy saved(&logger, &DataLogger::logFileSaved);
    QSignalSpy failed(&logger, &DataLogger::logFileSaveFailed);
    if (!logger.startSave(path, {}))
        return false;
    if (!QTest::qWaitFor([&] { return !logger.isSaving(); }, 300'000))
        return false;
    if (reason && !failed.isEmpty())
        *reason = failed.first().first().toString();
    return !saved.isEmpty();
}

// Holds a save or a load on its own thread where it comes to each of `steps` in turn
// (the first time after the step before), until the test lets it go on. A hold nobody
// lets go of within `ceilingMs` ends by itself: whoever should have let it go was kept
// waiting, by the work it held.
template <typename Step>
class StepHold
{
public:
    explicit StepHold(std::vector<Step> steps, int ceilingMs = vardix::testwait::ceilingMs)
        : m_state(std::make_shared<State>(std::move(steps), ceilingMs))
    {
    }

    // For DataLogger::setSaveStepHook or setLoadStepHook.
    std::function<void(Step)> hook() const
    {
        return [state = m_state](Step step) { state->arrive(step); };
    }

    // Whether the work is held now.
    bool isHeld() const
    {
        const QMutexLocker lock(&m_state->mutex);
        return m_state->held;
    }
    // Until the work is held at the next step; false when it did not come there within the ceiling.
    bool waitHeld() const
    {
        const QDeadlineTimer deadline(m_state->ceilingMs);
        QMutexLocker lock(&m_state->mutex);
        while (!m_state->held) {
            if (!m_state->changed.wait(&m_state->mutex, deadline))
                return false;
        }
        return true;
    }
    // Lets the work go on; false when it was not held, or a hold before ended by itself.
    bool letGo() const
    {
        const QMutexLocker lock(&m_state->mutex);
        if (!m_state->held)
            return false;
        m_state->held = false;
        m_state->changed.wakeAll();
        return !m_state->endedByItself;
    }

private:
    struct State
    {
        State(std::vector<Step> holdAt, int ceiling)
            : steps(std::move(holdAt))
            , ceilingMs(ceiling)
        {
        }

        void arrive(Step step)
        {
            QMutexLocker lock(&mutex);
            if (next == steps.size() || steps[next] != step)
                return;
            ++next;
            held = true;
            changed.wakeAll();
            const QDeadlineTimer deadline(ceilingMs);
            while (held) {
                if (!changed.wait(&mutex, deadline)) {
                    held = false;
                    endedByItself = true;
                }
            }
        }

        const std::vector<Step> steps;
        const int ceilingMs;
        QMutex mutex;
        QWaitCondition changed;
        std::size_t next = 0;
        bool held = false;
        bool endedByItself = false;
    };

    std::shared_ptr<State> m_state;
};

using SaveHold = StepHold<vardix::recording::SaveStep>;
using LoadHold = StepHold<vardix::recording::LoadStep>;

} // namespace vardix::testrecordings
