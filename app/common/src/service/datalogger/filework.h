#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

// A load or save of a recording file that runs on a thread of its own. Numbered,
// so that what its thread tells of it is not taken for news of the next one;
// dropped by the thread that started it, while its own thread may still run.
struct FileWork
{
    FileWork(quint64 workNumber, QString file)
        : number(workNumber)
        , path(std::move(file))
    {
    }

    const quint64 number;
    const QString path;
    std::atomic<bool> dropped{false};
};

// Runs `told` on `receiver`'s thread, unless by then `*underway` no longer holds the work
// numbered `number`: it was dropped, or it ended and another began. `underway` belongs to
// `receiver`.
template <typename Work>
void tellWhileUnderway(QObject *receiver, const std::shared_ptr<Work> *underway, quint64 number,
                       std::function<void()> told)
{
    QMetaObject::invokeMethod(
        receiver,
        [underway, number, told = std::move(told)] {
            if (*underway && (*underway)->number == number)
                told();
        },
        Qt::QueuedConnection);
}
