#include "service/device/deviceconnection.h"

#include "service/device/datastreams.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>

#include <atomic>

namespace {

constexpr int StopWaitMs = 3500;
constexpr int StopRepeatMs = 50;

// Deletes the thread and its streams once run() has returned, whichever side sees the end
// first: the ending thread itself, or this call when the thread ended before it was told.
// isFinished() is already true while the thread emits finished(), unlike wait(0): a thread
// that emitted it just before the connection would otherwise be deleted by no one.
// Deleting a QThread that is still finishing waits for it to finish.
void disposeWhenFinished(QThread *thread, DataStreams *streams)
{
    auto claimed = std::make_shared<std::atomic_flag>();
    QObject::connect(
        thread, &QThread::finished, thread,
        [thread, streams, claimed] {
            if (!claimed->test_and_set()) {
                delete streams;
                thread->deleteLater();
            }
        },
        Qt::DirectConnection);
    if (thread->isFinished() && !claimed->test_and_set()) {
        delete streams;
        delete thread;
    }
}

} // namespace

DeviceConnection::~DeviceConnection()
{
    stop();
}

void DeviceConnection::stop()
{
    if (!dataStreams || !thread)
        return;
    // A stop that reaches the streams before their run() begins is cleared by it, so the
    // request is repeated until the thread ends or the time is up.
    const QDeadlineTimer deadline(StopWaitMs, Qt::CoarseTimer);
    bool ended = false;
    do {
        dataStreams->shutdown();
        thread->quit();
        ended = thread->wait(QDeadlineTimer(qMin<qint64>(StopRepeatMs, deadline.remainingTime())));
    } while (!ended && !deadline.hasExpired());

    if (ended) {
        delete dataStreams;
        delete thread;
    } else {
        qInfo("Data stream thread did not exit in time");
        disposeWhenFinished(thread, dataStreams);
    }
    dataStreams = nullptr;
    thread = nullptr;
}
