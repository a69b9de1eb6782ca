#pragma once

#include <QtCore/QString>

#include <atomic>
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
