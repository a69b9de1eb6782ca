#include "service/voice/audioendpoints.h"
#include "service/voice/voiceclient.h"
#include "service/voice/voicecodec.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>

#include <cstddef>
#include <cstdint>

// Every voice message from the server is untrusted: whatever the bytes, the client's
// receive handler must neither crash nor play or announce more than one packet's worth of
// samples (2000). One client is reused, as on a connection, so damaged packets also meet
// the decoder state earlier ones left.

namespace {

// Playback that counts what it is given; capture that never delivers.
class CountingAudio final : public AudioEndpoints
{
public:
    qint64 playedBytes = 0;

    void startCapture(const QAudioFormat &, StartOutcome outcome) override
    {
        m_capture.open(QIODevice::ReadOnly);
        outcome(&m_capture);
    }
    void stopCapture() override { m_capture.close(); }
    // The capture hands nothing over, so it never gets anywhere.
    qint64 capturePosition() const override { return 0; }
    void startPlayback(const QAudioFormat &, StartOutcome outcome) override
    {
        m_playback.open(QIODevice::WriteOnly);
        outcome(&m_playback);
    }
    void stopPlayback() override { m_playback.close(); }
    void playCue(Cue) override {}

private:
    class Playback final : public QIODevice
    {
    public:
        explicit Playback(CountingAudio &owner) : m_owner(owner) {}

    protected:
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *, qint64 size) override
        {
            m_owner.playedBytes += size;
            return size;
        }

    private:
        CountingAudio &m_owner;
    };

    QBuffer m_capture;
    Playback m_playback{*this};
};

// A client whose connection is up and whose audio runs, as when packets arrive.
struct ReceivingClient
{
    ReceivingClient()
        : audio(new CountingAudio)
        , client(std::unique_ptr<AudioEndpoints>(audio))
    {
        QObject::connect(&client, &VoiceClient::audioFrameReceived, [this](const QByteArray &pcm) {
            announcedBytes = pcm.size();
            ++announcements;
        });
        client.onConnected();
        client.startAudioCapture();
        client.startAudioPlayback();
    }

    CountingAudio *audio; // owned by the client
    VoiceClient client;
    qsizetype announcedBytes = 0;
    int announcements = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_voicepacket";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // Most inputs do not decode, and each says so in a warning.
    static const QtMessageHandler quiet = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                                                    const QString &) {});
    static ReceivingClient receiver;
    Q_UNUSED(quiet);

    receiver.audio->playedBytes = 0;
    const int announcementsBefore = receiver.announcements;
    receiver.client.onBinaryMessageReceived(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    constexpr qsizetype maxBytes = vardix::voice::maxDecodedSamples * vardix::voice::bytesPerSample;
    const int announced = receiver.announcements - announcementsBefore;
    if (announced > 1 || (announced == 0 && receiver.audio->playedBytes != 0))
        __builtin_trap();
    if (announced == 1
        && (receiver.announcedBytes > maxBytes || receiver.announcedBytes % vardix::voice::bytesPerSample != 0
            || receiver.audio->playedBytes != receiver.announcedBytes))
        __builtin_trap();
    return 0;
}
