#pragma once

#include "telemetrypeer.h"

#include <QtCore/QThread>

// The peer on a thread of its own, so that its sending costs the GUI thread nothing.
class PeerThread
{
public:
    explicit PeerThread(const TelemetryPeerSettings &settings)
        : m_peer(new TelemetryPeer(settings))
    {
        m_peer->moveToThread(&m_thread);
        m_thread.start();
        m_listening = run([this] { return m_peer->listen(); });
    }

    ~PeerThread()
    {
        run([this] {
            delete m_peer;
            return true;
        });
        m_thread.quit();
        m_thread.wait();
    }

    PeerThread(const PeerThread &) = delete;
    PeerThread &operator=(const PeerThread &) = delete;

    bool isListening() const { return m_listening; }
    quint16 port() const { return run([this] { return m_peer->port(); }); }
    void startStreaming() { run([this] { m_peer->startStreaming(); return true; }); }
    void stopStreaming() { run([this] { m_peer->stopStreaming(); return true; }); }
    void sendToClients(const QByteArray &message) { run([this, &message] { m_peer->sendToClients(message); return true; }); }
    qint64 bytesSent() const { return run([this] { return m_peer->bytesSent(); }); }

private:
    // Runs `work` on the peer's thread and waits for its result.
    template <typename Work>
    auto run(Work work) const -> decltype(work())
    {
        decltype(work()) result{};
        QMetaObject::invokeMethod(m_peer, work, Qt::BlockingQueuedConnection, &result);
        return result;
    }

    QThread m_thread;
    TelemetryPeer *m_peer;
    bool m_listening = false;
};

namespace vardix::benchpeer {

inline constexpr QLatin1StringView username("car-7");
inline constexpr QLatin1StringView password("pit-wall");

// A vehicle of `channels` values per update, `rateHz` updates a second, compressed as the
// service compresses them, for the user and password above.
inline TelemetryPeerSettings settings(int rateHz, int channels)
{
    TelemetryPeerSettings settings;
    settings.username = username;
    settings.password = password;
    settings.rateHz = rateHz;
    settings.channelCount = channels;
    settings.compression = vardix::telemetryframes::Compression::Lz4;
    return settings;
}

} // namespace vardix::benchpeer
