#pragma once

#include "service/datalogger/filework.h"
#include "service/datalogger/loggedsamples.h"
#include "service/datalogger/timelinerules.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QThreadPool>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vardix::recording {

// Where the loader's thread has come, told there as each of its steps begins: a seam
// for tests that hold a load, or a release of samples, there while the window goes on.
enum class LoadStep
{
    Reading,
    Building,
    // Not a step of a load: samples the logger gave up are being let go of (see letGoOf).
    LettingGo,
};
using LoadStepHook = std::function<void(LoadStep)>;

} // namespace vardix::recording

// Loads recording files for the data logger on a thread of its own, so that the
// window stays responsive however large the file. A load takes two steps:
// read() reads and checks the whole file while the logger keeps its samples, so
// that a file refused changes nothing; once the logger has let go of its
// samples, build() makes the new ones from what was read. The old samples, the
// file's content and the new samples are thus never held all at once.
//
// Samples the logger gives up otherwise (a clear, a new recording) are let go of
// on the loader's thread as well (letGoOf): freeing thousands of channels' values
// and handing their memory back to the system takes the window a noticeable while.
// A load asked for meanwhile begins once they are gone.
//
// One load at a time. What it tells comes on the thread the loader lives in;
// the loader's own thread touches no object of another.
class RecordingLoader : public QObject
{
    Q_OBJECT

public:
    using TimeConstants = QHash<VardixId, double>;

    explicit RecordingLoader(qint64 memoryBudgetBytes, QObject *parent = nullptr);
    // Drops the load underway and waits for its thread, samples being let go of too.
    ~RecordingLoader() override;

    bool isBusy() const { return m_load != nullptr; }
    // The file being loaded; empty while none is.
    QString path() const;

    // Starts reading the file: recordingRead() or failed() follows. False, and
    // nothing done, while a load is underway.
    bool read(const QString &path);
    // After recordingRead(): the recording's channels.
    std::vector<VardixId> channelIds() const;
    // After recordingRead(): lets go of `old`, then builds the samples with the
    // channels' time constants; samplesBuilt() follows.
    void build(LoggedSamples old, TimeConstants timeConstants);
    // After samplesBuilt(): the samples, and what putting the recording's times on
    // a time line mended (see continueTimeLine). The load is over.
    LoggedSamples takeSamples(TimeLineMends *mends);
    // Drops the load underway: nothing more is told of it.
    void cancel();
    // Lets go of samples the logger no longer holds, and hands their memory back to the
    // system, on the loader's thread; before the load that follows, and before the loader
    // ends. Not dropped by cancel().
    void letGoOf(LoggedSamples samples);
    // For tests: told where the loads that start from now on have come.
    void setStepHook(vardix::recording::LoadStepHook hook) { m_stepHook = std::move(hook); }

signals:
    // The share of the load done, from 0 to 1.
    void progressed(double share);
    void recordingRead();
    // Only while reading: a built recording always loads.
    void failed(const QString &reason);
    void samplesBuilt();

private:
    struct Load;

    // Runs `work` on the loader's thread; `done` then runs on this one, unless
    // the load was dropped meanwhile.
    void runStep(vardix::recording::LoadStep step, std::function<void(Load &)> work, std::function<void()> done);
    // Tells the share done, from the loader's thread; false once the load was dropped.
    bool report(Load &load, double share);

    const qint64 m_memoryBudgetBytes;
    vardix::recording::LoadStepHook m_stepHook;
    std::shared_ptr<Load> m_load;
    int m_stepsShown = 0; // of the load underway
    quint64 m_loadsStarted = 0;
    QThreadPool m_thread;
};
