#pragma once

#include "service/datalogger/filework.h"
#include "service/datalogger/recordingfile.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QThreadPool>

#include <functional>
#include <memory>
#include <utility>

// Saves recordings for the data logger on a thread of its own, so that the
// window stays responsive however large the recording: the samples are read a
// piece at a time through the logger's reader, then packed and written.
//
// One save at a time. What it tells comes on the thread the saver lives in.
class RecordingSaver : public QObject
{
    Q_OBJECT

public:
    explicit RecordingSaver(QObject *parent = nullptr);
    // Drops the save underway, leaving its file as it was, and waits for its thread.
    ~RecordingSaver() override;

    bool isBusy() const { return m_save != nullptr; }

    // Starts saving: saved() or failed() follows, with progressed() on the way.
    // `finished` runs on the saver's thread once the samples are no longer read.
    // False, and nothing done, while a save is underway.
    bool save(const QString &path, vardix::recording::SamplesReader reader, vardix::recording::SavedSpan span,
              std::function<void()> finished);
    // Drops the save underway: its file stays as it was, and nothing more is told of it.
    void cancel();
    // For tests: told where the saves that start from now on have come.
    void setStepHook(vardix::recording::SaveStepHook hook) { m_stepHook = std::move(hook); }

signals:
    // The share of the save done, from 0 to 1.
    void progressed(double share);
    void saved();
    // Why, in words for the user.
    void failed(const QString &reason);

private:
    // Runs `told` here, unless the save numbered `number` was dropped or ended meanwhile.
    void tell(quint64 number, std::function<void()> told);

    vardix::recording::SaveStepHook m_stepHook;
    std::shared_ptr<FileWork> m_save;
    quint64 m_savesStarted = 0;
    QThreadPool m_thread;
};
