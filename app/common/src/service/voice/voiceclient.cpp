#include "service/voice/voiceclient.h"

#include "service/channels/propertysetter.h"
#include "service/network/connectionerrors.h"
#include "service/network/oversizedmessagefilter.h"
#include "service/voice/deviceaudioendpoints.h"
#include "service/voice/voicecodec.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeySequence>
#include <QtMultimedia/QAudioFormat>
#include <QtWebSockets/QWebSocket>

#include <algorithm>

namespace vardix::voice {

QUrl voiceServerUrl(const QString &host, bool useSsl, int priority)
{
    QUrl url;
    url.setScheme(useSsl ? QStringLiteral("wss") : QStringLiteral("ws"));
    const qsizetype firstColon = host.indexOf(u':');
    url.setHost(firstColon < 0 ? host : host.left(firstColon));
    int port = useSsl ? 443 : 80;
    if (firstColon >= 0) {
        bool isNumber = false;
        port = host.mid(host.lastIndexOf(u':') + 1).toInt(&isNumber, 10);
        if (!isNumber)
            port = 0;
    }
    url.setPort(port);
    url.setPath(QStringLiteral("/voice"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("priority"), QString::number(std::clamp(priority, 0, 10)));
    url.setQuery(query);
    return url;
}

QNetworkRequest voiceServerRequest(const QUrl &url, const QString &username, const QString &password)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    request.setRawHeader(QByteArrayLiteral("X-Service-Type"), QByteArrayLiteral("voice"));
    request.setRawHeader(QByteArrayLiteral("Authorization"),
                         "Bearer " + (username + u':' + password).toUtf8());
    return request;
}

} // namespace vardix::voice

namespace {

// The statuses, in the order a connection produces them.
const char *const connectedStatus = QT_TRANSLATE_NOOP("VoiceClient", "Connected to voice server");
const char *const captureStartedStatus = QT_TRANSLATE_NOOP("VoiceClient", "Audio capture started");
const char *const playbackStartedStatus = QT_TRANSLATE_NOOP("VoiceClient", "Audio playback started");
const char *const disconnectedStatus = QT_TRANSLATE_NOOP("VoiceClient", "Disconnected from voice server");
const char *const noMicrophoneStatus =
    QT_TRANSLATE_NOOP("VoiceClient", "Microphone unavailable: nothing you say is sent");
const char *const noSpeakerStatus = QT_TRANSLATE_NOOP("VoiceClient", "Speaker unavailable: you cannot hear the others");
const char *const noMicrophoneOrSpeakerStatus =
    QT_TRANSLATE_NOOP("VoiceClient", "Microphone and speaker unavailable: you can neither speak nor listen");

QAudioFormat voiceAudioFormat()
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(1);
    format.setSampleRate(vardix::voice::sampleRate);
    return format;
}

} // namespace

VoiceClient::VoiceClient(QObject *parent)
    : VoiceClient(std::make_unique<DeviceAudioEndpoints>(), parent)
{
}

VoiceClient::VoiceClient(std::unique_ptr<AudioEndpoints> audio, QObject *parent)
    : QObject(parent)
    , m_webSocket(new QWebSocket(QString(), QWebSocketProtocol::Version13, this))
    , m_audio(std::move(audio))
{
    // A voice packet is a few hundred bytes; a far larger message cannot be one, and is
    // dropped like a packet that does not decode.
    auto *incoming = new OversizedMessageFilter(m_webSocket, vardix::network::maxIncomingMessageBytes,
                                                QStringLiteral("Voice client"));
    connect(m_webSocket, &QWebSocket::connected, this, &VoiceClient::onConnected);
    connect(m_webSocket, &QWebSocket::disconnected, this, &VoiceClient::onDisconnected);
    connect(incoming, &OversizedMessageFilter::binaryMessageReceived, this, &VoiceClient::onBinaryMessageReceived);
    connect(m_webSocket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &VoiceClient::onWebSocketError);
    m_releaseWait.setSingleShot(true);
    m_releaseWait.setInterval(AudioEndpoints::longestCaptureHandOverMs);
    connect(&m_releaseWait, &QTimer::timeout, this, &VoiceClient::stopWaitingForRelease);
    m_nextCaptureSlice.setSingleShot(true);
    m_nextCaptureSlice.setInterval(0);
    connect(&m_nextCaptureSlice, &QTimer::timeout, this, [this] {
        if (m_captureDevice)
            takeCapturedAudio();
    });
}

VoiceClient::~VoiceClient()
{
    // The socket and its message filter outlive this object's members; their last signals
    // must not reach them.
    disconnect(m_webSocket, nullptr, this, nullptr);
    disconnect(m_webSocket->findChild<OversizedMessageFilter *>(), nullptr, this, nullptr);
    stopAudioCapture();
    stopAudioPlayback();
}

bool VoiceClient::set_voiceHost(const QString &voiceHost)
{
    return updateProperty(m_voiceHost, voiceHost, this, &VoiceClient::voiceHostChanged);
}

bool VoiceClient::set_voiceUsername(const QString &voiceUsername)
{
    return updateProperty(m_voiceUsername, voiceUsername, this, &VoiceClient::voiceUsernameChanged);
}

bool VoiceClient::set_voicePassword(const QString &voicePassword)
{
    return updateProperty(m_voicePassword, voicePassword, this, &VoiceClient::voicePasswordChanged);
}

bool VoiceClient::set_pushToTalkMode(bool pushToTalkMode)
{
    if (!updateProperty(m_pushToTalkMode, pushToTalkMode, this, &VoiceClient::pushToTalkModeChanged))
        return false;
    // The key filter stops passing this press's release on.
    endHeldKey();
    return true;
}

bool VoiceClient::set_voiceUseSSL(bool voiceUseSSL)
{
    return updateProperty(m_voiceUseSSL, voiceUseSSL, this, &VoiceClient::voiceUseSSLChanged);
}

bool VoiceClient::set_voicePriority(int voicePriority)
{
    return updateProperty(m_voicePriority, voicePriority, this, &VoiceClient::voicePriorityChanged);
}

void VoiceClient::setConnected(bool connected)
{
    updateProperty(m_connected, connected, this, &VoiceClient::connectedChanged);
}

void VoiceClient::setStatusMessage(const QString &statusMessage)
{
    updateProperty(m_statusMessage, statusMessage, this, &VoiceClient::statusMessageChanged);
}

void VoiceClient::setVoiceActivityDetected(bool detected)
{
    updateProperty(m_voiceActivityDetected, detected, this, &VoiceClient::voiceActivityDetectedChanged);
}

void VoiceClient::setMicrophoneUnavailable(bool unavailable)
{
    updateProperty(m_microphoneUnavailable, unavailable, this, &VoiceClient::microphoneUnavailableChanged);
}

void VoiceClient::setSpeakerUnavailable(bool unavailable)
{
    updateProperty(m_speakerUnavailable, unavailable, this, &VoiceClient::speakerUnavailableChanged);
}

void VoiceClient::startTold(bool &directionStarting)
{
    directionStarting = false;
    if (!audioStarting())
        emit audioStarted();
}

void VoiceClient::showAudioStatus(const char *working)
{
    // A missing device outlasts the statuses of the other direction starting.
    const char *status = m_microphoneUnavailable && m_speakerUnavailable ? noMicrophoneOrSpeakerStatus
                         : m_microphoneUnavailable                       ? noMicrophoneStatus
                         : m_speakerUnavailable                          ? noSpeakerStatus
                                                                         : working;
    setStatusMessage(QString::fromLatin1(status));
    emit connectionStatusChanged();
}

void VoiceClient::connectToServer()
{
    if (m_voiceHost.isEmpty() || m_voiceUsername.isEmpty() || m_voicePassword.isEmpty()) {
        emit errorOccurred(tr("Missing host, username, or password"));
        return;
    }
    const QUrl url = vardix::voice::voiceServerUrl(m_voiceHost, m_voiceUseSSL, m_voicePriority);
    // Opening over a live connection would drop it unannounced and leave `connected` true.
    m_webSocket->abort();
    m_webSocket->open(vardix::voice::voiceServerRequest(url, m_voiceUsername, m_voicePassword));
}

void VoiceClient::disconnectFromServer()
{
    stopAudioCapture();
    stopAudioPlayback();
    m_webSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
}

void VoiceClient::onConnected()
{
    // Every frame leaves at once instead of waiting for the server to acknowledge the one
    // before it, which a server that delays its acknowledgements makes a frame's delay.
    // (The connection's socket is the WebSocket's child; one of an earlier connection may
    // still be there.)
    const QList<QAbstractSocket *> transports = m_webSocket->findChildren<QAbstractSocket *>();
    for (QAbstractSocket *transport : transports)
        transport->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The status first: the program starts audio on connectedChanged, and the audio's
    // statuses are to follow this one.
    setStatusMessage(QString::fromLatin1(connectedStatus));
    setConnected(true);
    emit connectionStatusChanged();
    m_audio->playCue(AudioEndpoints::Cue::Connected);
}

void VoiceClient::onDisconnected()
{
    setConnected(false);
    setStatusMessage(QString::fromLatin1(disconnectedStatus));
    emit connectionStatusChanged();
    stopAudioCapture();
    m_audio->playCue(AudioEndpoints::Cue::TalkStop);
}

void VoiceClient::onWebSocketError(QAbstractSocket::SocketError error)
{
    qInfo() << "Voice WebSocket error:" << error << m_webSocket->errorString();
    emit errorOccurred(vardix::network::connectionErrorText(error, m_voiceHost, m_webSocket->errorString()));
}

void VoiceClient::initOpus()
{
    if (m_encoder || m_decoder)
        return;
    auto encoder = std::make_unique<vardix::voice::VoiceEncoder>(!m_pushToTalkMode);
    if (!encoder->isValid()) {
        emit errorOccurred(tr("Failed to create Opus encoder: %1")
                               .arg(vardix::voice::codecErrorText(encoder->creationError())));
        return;
    }
    m_encoder = std::move(encoder);
    auto decoder = std::make_unique<vardix::voice::VoiceDecoder>();
    if (!decoder->isValid()) {
        emit errorOccurred(tr("Failed to create Opus decoder: %1")
                               .arg(vardix::voice::codecErrorText(decoder->creationError())));
        return;
    }
    m_decoder = std::move(decoder);
}

void VoiceClient::releaseOpus()
{
    m_encoder.reset();
    m_decoder.reset();
}

void VoiceClient::startAudioCapture()
{
    if (m_captureOpen || !m_connected)
        return;
    initOpus();
    m_captureOpen = true;
    m_captureStarting = true;
    // The sound system may take seconds to have the capture ready: the key, the connection
    // and the views carry on meanwhile, and a stop before then calls the start off.
    m_audio->startCapture(voiceAudioFormat(), [this](QIODevice *device) { captureStarted(device); });
}

void VoiceClient::captureStarted(QIODevice *device)
{
    m_captureDevice = device;
    setMicrophoneUnavailable(!m_captureDevice);
    if (m_captureDevice) {
        connect(m_captureDevice, &QIODevice::readyRead, this, &VoiceClient::takeCapturedAudio);
        m_readPosition = 0;
        // A key held from before goes on air from the start, after a silent pre-roll.
        if (m_pttActive)
            m_talkSpans.press(0);
    } else {
        // A key held already shows nothing on air from now on.
        setVoiceActivityDetected(false);
        emit errorOccurred(tr("Failed to start audio capture"));
    }
    showAudioStatus(captureStartedStatus);
    startTold(m_captureStarting);
}

void VoiceClient::stopAudioCapture()
{
    if (m_captureOpen) {
        if (m_captureDevice)
            disconnect(m_captureDevice, nullptr, this, nullptr);
        m_captureDevice = nullptr;
        m_nextCaptureSlice.stop();
        m_audio->stopCapture();
        m_captureOpen = false;
    }
    m_captureStarting = false;
    setMicrophoneUnavailable(false);
    releaseOpus();
    m_framer.reset();
    // The key's release may never come here: the key filter passes it on only while
    // voiceActivityDetected shows the key held.
    endHeldKey();
}

void VoiceClient::endHeldKey()
{
    m_pttActive = false;
    m_talkSpans.clear();
    m_releaseWait.stop();
    setVoiceActivityDetected(false);
}

void VoiceClient::startAudioPlayback()
{
    if (m_playbackOpen)
        return;
    m_playbackOpen = true;
    m_playbackStarting = true;
    m_audio->startPlayback(voiceAudioFormat(), [this](QIODevice *device) { playbackStarted(device); });
}

void VoiceClient::playbackStarted(QIODevice *device)
{
    m_playbackDevice = device;
    // A later call tries again.
    m_playbackOpen = device != nullptr;
    setSpeakerUnavailable(!m_playbackDevice);
    if (!m_playbackDevice)
        emit errorOccurred(tr("Failed to start audio playback"));
    showAudioStatus(playbackStartedStatus);
    startTold(m_playbackStarting);
}

void VoiceClient::stopAudioPlayback()
{
    m_playbackStarting = false;
    setSpeakerUnavailable(false);
    if (!m_playbackOpen)
        return;
    m_playbackOpen = false;
    m_playbackDevice = nullptr;
    m_audio->stopPlayback();
}

void VoiceClient::takeCapturedAudio()
{
    const QByteArray chunk = m_captureDevice->read(capturedBytesPerTurn);
    if (chunk.isEmpty())
        return;
    // A source that hands over seconds at once would hold the window for as long as the
    // whole of it takes to encode; the rest follows a slice a turn.
    if (m_captureDevice->bytesAvailable() > 0)
        m_nextCaptureSlice.start();
    // Sent before it enters the history, so a pre-roll holds only audio from before it.
    if (m_pushToTalkMode)
        sendKeyedAudio(chunk);
    else
        sendAudio(chunk);
    m_framer.remember(chunk);
    m_readPosition += chunk.size();
}

void VoiceClient::sendAudio(QByteArrayView chunk)
{
    if (!m_encoder || !m_connected)
        return;
    // The state the previous chunk's last frame left behind.
    setVoiceActivityDetected(!m_encoder->inDiscontinuousTransmission());
    m_framer.frameChunk(chunk, [this](QByteArrayView frame) { return sendFrame(frame); });
}

void VoiceClient::sendKeyedAudio(QByteArrayView chunk)
{
    const qint64 chunkFrom = m_readPosition;
    const auto send = [this](QByteArrayView frame) { return m_connected && sendFrame(frame); };
    for (const TalkSpans::Piece &piece : m_talkSpans.cut(chunkFrom, chunkFrom + chunk.size())) {
        if (piece.opensBurst) {
            // The part said before this chunk, as far as the history reaches back.
            const qint64 earliest = std::clamp(piece.from, chunkFrom - CaptureFramer::historyBytes, chunkFrom);
            const qint64 earlierUpTo = std::clamp(piece.to, earliest, chunkFrom);
            m_framer.startBurst(chunkFrom - earliest, earlierUpTo - earliest, send);
        }
        const qint64 from = std::max(piece.from, chunkFrom);
        if (piece.to > from)
            m_framer.frameChunk(chunk.sliced(from - chunkFrom, piece.to - from), send);
        // The next burst starts afresh.
        if (piece.endsBurst && m_encoder)
            m_encoder->reset();
    }
    if (!m_talkSpans.awaitingRelease())
        m_releaseWait.stop();
}

void VoiceClient::stopWaitingForRelease()
{
    // What was handed over goes out before the rest of the wait is given up on.
    while (m_captureDevice && m_captureDevice->bytesAvailable() > 0)
        takeCapturedAudio();
    if (m_talkSpans.dropReleased() && m_encoder)
        m_encoder->reset();
}

bool VoiceClient::sendFrame(QByteArrayView frame)
{
    // The encoder goes when capture stops, which a reaction to an earlier frame may do.
    if (!m_encoder)
        return false;
    const int length = m_encoder->encode(frame, m_packet);
    if (length < 0) {
        qWarning() << "Opus encode error:" << vardix::voice::codecErrorText(length);
        return false;
    }
    m_webSocket->sendBinaryMessage(m_packet);
    return true;
}

void VoiceClient::onBinaryMessageReceived(const QByteArray &message)
{
    if (!m_decoder || message.isEmpty())
        return;
    const int samples = m_decoder->decode(message, m_decodeBuffer);
    if (samples < 0) {
        qWarning() << "Opus decode error:" << vardix::voice::codecErrorText(samples);
        return;
    }
    if (m_playbackDevice)
        m_playbackDevice->write(m_decodeBuffer);
    emit audioFrameReceived(m_decodeBuffer);
}

void VoiceClient::setPushToTalkActive(bool active)
{
    if (!m_pushToTalkMode)
        return;
    if (m_captureDevice && active != m_pttActive) {
        // The key's instant is where capture has got to now, past what waits in the
        // device: that was said before. The next slice of it is taken at once.
        takeCapturedAudio();
        const qint64 position = std::max(m_audio->capturePosition(), m_readPosition);
        if (active) {
            m_talkSpans.press(position);
        } else {
            m_talkSpans.release(position);
            // What was said up to the release and read already ends the burst now; what
            // capture has not handed over yet goes out as it comes, for a while.
            sendKeyedAudio({});
            if (m_talkSpans.awaitingRelease())
                m_releaseWait.start();
        }
    }
    m_pttActive = active;
    m_audio->playCue(active ? AudioEndpoints::Cue::TalkStart : AudioEndpoints::Cue::TalkStop);
    // Without a microphone the key puts nothing on air, and must not look as if it did.
    setVoiceActivityDetected(active && !m_microphoneUnavailable);
}

QString VoiceClient::keyToString(int keyCode) const
{
    return QKeySequence(keyCode).toString(QKeySequence::PortableText);
}
