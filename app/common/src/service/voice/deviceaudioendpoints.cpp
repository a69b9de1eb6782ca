#include "service/voice/deviceaudioendpoints.h"

#include "service/voice/pacedplaybackdevice.h"
#include "service/voice/pcmpipe.h"
#include "service/voice/polledcapturedevice.h"

#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioFormat>
#include <QtMultimedia/QMediaDevices>

#include <utility>

quint64 DeviceAudioEndpoints::StreamStart::begin(StartOutcome outcome)
{
    m_outcome = std::move(outcome);
    return ++m_wanted;
}

void DeviceAudioEndpoints::StreamStart::giveUp()
{
    ++m_wanted;
    m_outcome = nullptr;
}

void DeviceAudioEndpoints::StreamStart::tell(QIODevice *device)
{
    if (m_outcome)
        std::exchange(m_outcome, nullptr)(device);
}

DeviceAudioEndpoints::DeviceAudioEndpoints() = default;

void DeviceAudioEndpoints::reply(std::function<void()> call)
{
    QMetaObject::invokeMethod(&m_replies, std::move(call), Qt::QueuedConnection);
}

DeviceAudioEndpoints::~DeviceAudioEndpoints()
{
    // Starts that the streams' thread has not begun yet are passed over.
    stopCapture();
    stopPlayback();
}

void DeviceAudioEndpoints::startCapture(const QAudioFormat &format, StartOutcome outcome)
{
    forgetCapture();
    const quint64 start = m_captureStart.begin(std::move(outcome));
    const auto arrived = [this, start] { reply([this, start] { captureArrived(start); }); };
    auto pipe = std::make_shared<PcmPipe>(PolledCaptureDevice::maxBacklogBytes,
                                          QStringLiteral("Voice capture hand-over"), arrived);
    // The device is chosen here: the multimedia library's list of devices belongs to this thread.
    m_streams.run([this, start, pipe, format, device = QMediaDevices::defaultAudioInput()](SoundStreams &streams) {
        if (!m_captureStart.wanted(start))
            return;
        const std::optional<int> granted = streams.startCapture(device, format, captureBufferBytes, pipe);
        reply([this, start, granted, pipe] { captureStarted(start, granted, pipe); });
    });
}

void DeviceAudioEndpoints::captureStarted(quint64 start, std::optional<int> granted,
                                          const std::shared_ptr<PcmPipe> &pipe)
{
    // One given up on is ended by the stop that gave up on it, next on the streams' thread.
    if (!m_captureStart.wanted(start))
        return;
    if (granted) {
        m_captureBufferSize = *granted;
        m_captureEnd = std::make_unique<PcmPipeDevice>(pipe, QIODevice::ReadOnly);
        m_capture = std::make_unique<PolledCaptureDevice>(m_captureEnd.get());
    }
    m_captureStart.tell(m_capture.get());
}

void DeviceAudioEndpoints::forgetCapture()
{
    m_capture.reset();
    m_captureEnd.reset();
    m_captureBufferSize = 0;
}

void DeviceAudioEndpoints::captureArrived(quint64 start)
{
    if (m_captureStart.wanted(start) && m_captureEnd)
        m_captureEnd->announceArrival();
}

void DeviceAudioEndpoints::stopCapture()
{
    m_captureStart.giveUp();
    forgetCapture();
    m_streams.run([](SoundStreams &streams) { streams.stopCapture(); });
}

qint64 DeviceAudioEndpoints::capturePosition() const
{
    // Told by what the device handed over and when, not by what the source reports
    // processed: Qt 6.4's PulseAudio source answers that from its sound server connection
    // without locking it, as it does bytesAvailable(), and on a busy machine the answer ran
    // up to 40 ms ahead of what had been said, which cut a press's pre-roll short.
    return m_capture ? m_capture->capturePosition() : 0;
}

void DeviceAudioEndpoints::startPlayback(const QAudioFormat &format, StartOutcome outcome)
{
    forgetPlayback();
    const quint64 start = m_playbackStart.begin(std::move(outcome));
    const auto arrived = [this] { m_streams.run([](SoundStreams &streams) { streams.feedPlayback(); }); };
    auto pipe = std::make_shared<PcmPipe>(PacedPlaybackDevice::maxQueuedBytes,
                                          QStringLiteral("Voice playback hand-over"), arrived);
    m_streams.run([this, start, pipe, format, device = QMediaDevices::defaultAudioOutput()](SoundStreams &streams) {
        if (!m_playbackStart.wanted(start))
            return;
        const std::optional<int> granted = streams.startPlayback(device, format, playbackBufferBytes, pipe);
        reply([this, start, granted, pipe] { playbackStarted(start, granted, pipe); });
    });
}

void DeviceAudioEndpoints::playbackStarted(quint64 start, std::optional<int> granted,
                                           const std::shared_ptr<PcmPipe> &pipe)
{
    if (!m_playbackStart.wanted(start))
        return;
    if (granted) {
        m_playbackBufferSize = *granted;
        m_playbackEnd = std::make_unique<PcmPipeDevice>(pipe, QIODevice::WriteOnly);
    }
    m_playbackStart.tell(m_playbackEnd.get());
}

void DeviceAudioEndpoints::forgetPlayback()
{
    m_playbackEnd.reset();
    m_playbackBufferSize = 0;
}

void DeviceAudioEndpoints::stopPlayback()
{
    m_playbackStart.giveUp();
    forgetPlayback();
    m_streams.run([](SoundStreams &streams) { streams.stopPlayback(); });
}

void DeviceAudioEndpoints::playCue(Cue cue)
{
    switch (cue) {
    case Cue::Connected:
        m_connectedCue.play();
        break;
    case Cue::TalkStart:
        m_talkStartCue.play();
        break;
    case Cue::TalkStop:
        m_talkStopCue.play();
        break;
    }
}
