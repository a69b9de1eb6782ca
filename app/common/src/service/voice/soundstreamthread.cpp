#include "service/voice/soundstreamthread.h"

#include <utility>

SoundStreamThread::SoundStreamThread()
    : m_context(std::make_unique<QObject>())
    , m_streams(std::make_unique<SoundStreams>())
{
    m_thread.setObjectName(QStringLiteral("Voice audio"));
    m_context->moveToThread(&m_thread);
}

SoundStreamThread::~SoundStreamThread()
{
    if (!m_thread.isRunning())
        return;
    // The streams end on their own thread, as the last of its jobs; the thread ends with them.
    QMetaObject::invokeMethod(
        m_context.get(),
        [this] {
            m_streams.reset();
            m_thread.quit();
        },
        Qt::QueuedConnection);
    m_thread.wait();
}

void SoundStreamThread::run(std::function<void(SoundStreams &)> job)
{
    // Started at the first job: a program that never uses its sound devices runs no thread for them.
    if (!m_thread.isRunning())
        m_thread.start();
    QMetaObject::invokeMethod(
        m_context.get(), [streams = m_streams.get(), job = std::move(job)] { job(*streams); }, Qt::QueuedConnection);
}
