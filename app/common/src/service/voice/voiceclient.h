#pragma once

#include "service/voice/audioendpoints.h"
#include "service/voice/captureframer.h"
#include "service/voice/talkspans.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QAbstractSocket>
#include <QtNetwork/QNetworkRequest>

#include <memory>

class QIODevice;
class QWebSocket;

namespace vardix::voice {
class VoiceDecoder;
class VoiceEncoder;

// The voice server's address for a host as typed ("name" or "name:port"), the encryption
// switch and the speaker priority (bounded to 0..10).
QUrl voiceServerUrl(const QString &host, bool useSsl, int priority);
// The opening request: that address with the user's credentials and the service type.
QNetworkRequest voiceServerRequest(const QUrl &url, const QString &username, const QString &password);
} // namespace vardix::voice

// Carries the crew's speech to the voice server and plays what the server sends back:
// captured audio goes out as one Opus packet per 20 ms frame on a WebSocket, all the time
// (silence left out by the codec) or only while the push-to-talk key is held; every
// packet that arrives is decoded and played.
class VoiceClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString voiceHost READ voiceHost WRITE set_voiceHost NOTIFY voiceHostChanged)
    Q_PROPERTY(QString voiceUsername READ voiceUsername WRITE set_voiceUsername NOTIFY voiceUsernameChanged)
    Q_PROPERTY(QString voicePassword READ voicePassword WRITE set_voicePassword NOTIFY voicePasswordChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    // An English text of the translation context "VoiceClient"; views show it translated.
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY statusMessageChanged)
    Q_PROPERTY(bool voiceActivityDetected READ voiceActivityDetected NOTIFY voiceActivityDetectedChanged)
    Q_PROPERTY(bool pushToTalkMode READ pushToTalkMode WRITE set_pushToTalkMode NOTIFY pushToTalkModeChanged)
    Q_PROPERTY(bool voiceUseSSL READ voiceUseSSL WRITE set_voiceUseSSL NOTIFY voiceUseSSLChanged)
    Q_PROPERTY(int voicePriority READ voicePriority WRITE set_voicePriority NOTIFY voicePriorityChanged)
    // True from a capture start that found no microphone until capture stops: nothing
    // said is sent, and a held push-to-talk key shows no activity.
    Q_PROPERTY(bool microphoneUnavailable READ microphoneUnavailable NOTIFY microphoneUnavailableChanged)
    // True from a playback start that found no speaker until playback starts or stops.
    Q_PROPERTY(bool speakerUnavailable READ speakerUnavailable NOTIFY speakerUnavailableChanged)

public:
    // Captured audio taken and sent in one turn of the event loop: 100 ms, five frames.
    static constexpr qsizetype capturedBytesPerTurn = 5 * vardix::voice::frameBytes;

    // On the machine's default sound devices.
    explicit VoiceClient(QObject *parent = nullptr);
    VoiceClient(std::unique_ptr<AudioEndpoints> audio, QObject *parent = nullptr);
    ~VoiceClient() override;

    QString voiceHost() const { return m_voiceHost; }
    QString voiceUsername() const { return m_voiceUsername; }
    QString voicePassword() const { return m_voicePassword; }
    bool connected() const { return m_connected; }
    QString statusMessage() const { return m_statusMessage; }
    bool voiceActivityDetected() const { return m_voiceActivityDetected; }
    bool pushToTalkMode() const { return m_pushToTalkMode; }
    bool voiceUseSSL() const { return m_voiceUseSSL; }
    int voicePriority() const { return m_voicePriority; }
    bool microphoneUnavailable() const { return m_microphoneUnavailable; }
    bool speakerUnavailable() const { return m_speakerUnavailable; }
    // Whether a capture or playback start is under way: what the microphone and the speaker
    // come to is not known yet.
    bool audioStarting() const { return m_captureStarting || m_playbackStarting; }

    Q_INVOKABLE void connectToServer();
    Q_INVOKABLE void disconnectFromServer();
    Q_INVOKABLE void startAudioCapture();
    Q_INVOKABLE void stopAudioCapture();
    Q_INVOKABLE void startAudioPlayback();
    Q_INVOKABLE void stopAudioPlayback();
    Q_INVOKABLE void setPushToTalkActive(bool active);
    Q_INVOKABLE QString keyToString(int keyCode) const;

signals:
    void voiceHostChanged(QString voiceHost);
    void voiceUsernameChanged(QString voiceUsername);
    void voicePasswordChanged(QString voicePassword);
    void connectedChanged(bool connected);
    void statusMessageChanged(QString statusMessage);
    void voiceActivityDetectedChanged(bool voiceActivityDetected);
    void pushToTalkModeChanged(bool pushToTalkMode);
    void voiceUseSSLChanged(bool voiceUseSSL);
    void voicePriorityChanged(int voicePriority);
    void microphoneUnavailableChanged(bool microphoneUnavailable);
    void speakerUnavailableChanged(bool speakerUnavailable);
    void audioFrameReceived(QByteArray pcmData);
    void errorOccurred(QString error);
    // The starts under way have all told what they came to; a start called off tells nothing.
    void audioStarted();
    void connectionStatusChanged();
    // Declared for QML; never emitted.
    void pushToTalkChanged(bool enabled);

public slots:
    bool set_voiceHost(const QString &voiceHost);
    bool set_voiceUsername(const QString &voiceUsername);
    bool set_voicePassword(const QString &voicePassword);
    bool set_pushToTalkMode(bool pushToTalkMode);
    bool set_voiceUseSSL(bool voiceUseSSL);
    bool set_voicePriority(int voicePriority);

    void onConnected();
    void onDisconnected();
    void onBinaryMessageReceived(const QByteArray &message);
    void onWebSocketError(QAbstractSocket::SocketError error);

private:
    void setConnected(bool connected);
    void setStatusMessage(const QString &statusMessage);
    void setVoiceActivityDetected(bool detected);
    void setMicrophoneUnavailable(bool unavailable);
    void setSpeakerUnavailable(bool unavailable);
    // The start of one direction told what it came to.
    void startTold(bool &directionStarting);
    // What a capture or playback start came to: the device, or nullptr.
    void captureStarted(QIODevice *device);
    void playbackStarted(QIODevice *device);
    // `working` while the microphone and the speaker work, else which of them does not.
    void showAudioStatus(const char *working);
    void initOpus();
    void releaseOpus();
    // Forgets a held push-to-talk key: the next press starts over with its pre-roll.
    void endHeldKey();
    void takeCapturedAudio();
    // Voice-activity mode: every chunk goes out.
    void sendAudio(QByteArrayView chunk);
    // Push-to-talk mode: what of the chunk, read from m_readPosition on, the key put on air.
    void sendKeyedAudio(QByteArrayView chunk);
    // Gives up on audio said before a release that capture has not handed over in time.
    void stopWaitingForRelease();
    bool sendFrame(QByteArrayView frame);

    QString m_voiceHost;
    QString m_voiceUsername;
    QString m_voicePassword;
    bool m_connected = false;
    QString m_statusMessage;
    bool m_voiceActivityDetected = false;
    bool m_pushToTalkMode = false;
    bool m_voiceUseSSL = false;
    int m_voicePriority = 0;
    bool m_microphoneUnavailable = false;
    bool m_speakerUnavailable = false;
    bool m_captureStarting = false;
    bool m_playbackStarting = false;

    QWebSocket *m_webSocket;
    std::unique_ptr<AudioEndpoints> m_audio;
    std::unique_ptr<vardix::voice::VoiceEncoder> m_encoder;
    std::unique_ptr<vardix::voice::VoiceDecoder> m_decoder;
    bool m_captureOpen = false;            // a capture was started, whether or not a device came back (yet)
    QIODevice *m_captureDevice = nullptr;  // owned by m_audio
    bool m_playbackOpen = false;           // a playback was started and has not failed (yet)
    QIODevice *m_playbackDevice = nullptr; // owned by m_audio
    QByteArray m_packet;                   // reused encoder output
    QByteArray m_decodeBuffer;             // reused decoder output
    CaptureFramer m_framer;
    qint64 m_readPosition = 0; // capture position of the next byte read
    TalkSpans m_talkSpans;
    QTimer m_releaseWait; // bounds the wait for audio said before a release
    QTimer m_nextCaptureSlice; // takes more of what the capture device holds, a turn later
    bool m_pttActive = false;
};
