/*
 * Runs one save at a time on a single pool thread and hands its outcome back to the saver's own
 * thread. Each save gets a number that its progress and outcome carry through tell(), so that
 * nothing from a dropped save is shown as news of a later one. m_save is set while a save is
 * underway; the outcome or cancel() clears it.
 */
#include "service/datalogger/recordingsaver.h"

#include "platform/threadname.h"

#include <utility>

namespace {

// How finely the share done is told.
constexpr int progressSteps = 100;

} // namespace

RecordingSaver::RecordingSaver(QObject *parent)
    : QObject(parent)
{
    m_thread.setMaxThreadCount(1);
}

RecordingSaver::~RecordingSaver()
{
    cancel();
    // The worker uses this object, so it must have ended before the members go.
    m_thread.waitForDone();
}

bool RecordingSaver::save(const QString &path, vardix::recording::SamplesReader reader,
                          vardix::recording::SavedSpan span, std::function<void()> finished)
{
    if (m_save)
        return false;
    m_save = std::make_shared<FileWork>(++m_savesStarted, path);
    m_thread.start([this, save = m_save, reader = std::move(reader), span = std::move(span),
                    finished = std::move(finished), stepHook = m_stepHook] {
        vardix::describeCurrentThread(QStringLiteral("recording save"));
        int stepsTold = 0;
        QString failure;
        const bool written =
            vardix::recording::saveRecording(save->path, reader, span, &failure, [&](double shareDone) {
                // Rounded down to whole hundredths: 0.129 tells 12, and 0.1295 after it tells
                // nothing new.
                const int steps = int(shareDone * progressSteps);
                if (steps > stepsTold) {
                    stepsTold = steps;
                    tell(save->number, [this, steps] { emit progressed(double(steps) / progressSteps); });
                }
                return !save->dropped;
            },
            stepHook);
        // Runs after a failed or dropped save too, and before the outcome is told.
        finished();
        tell(save->number, [this, written, failure] {
            m_save.reset();
            if (written)
                emit saved();
            else
                emit failed(failure);
        });
    });
    return true;
}

void RecordingSaver::cancel()
{
    if (!m_save)
        return;
    // The worker shares this FileWork, so it still sees the flag once m_save is reset.
    m_save->dropped = true;
    m_save.reset();
}

void RecordingSaver::tell(quint64 number, std::function<void()> told)
{
    tellWhileUnderway(this, &m_save, number, std::move(told));
}
