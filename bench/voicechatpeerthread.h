#pragma once

#include "voicechatpeer.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QThread>

#include <functional>

// The local voice and chat peer on a thread of its own, as a remote server would be:
// its sending costs the GUI thread nothing.
class VoiceChatPeerThread
{
public:
    explicit VoiceChatPeerThread(const PeerSettings &settings)
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        run([&] {
            m_peer = new VoiceChatPeer(settings);
            m_listening = m_peer->listen();
            m_hostAndPort = m_peer->hostAndPort();
        });
    }
    ~VoiceChatPeerThread()
    {
        run([this] { delete m_peer; });
        m_thread.quit();
        m_thread.wait();
    }

    VoiceChatPeerThread(const VoiceChatPeerThread &) = delete;
    VoiceChatPeerThread &operator=(const VoiceChatPeerThread &) = delete;

    // Runs `work` on the peer's thread and waits for it.
    void run(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }
    VoiceChatPeer *peer() const { return m_peer; }
    bool isListening() const { return m_listening; }
    QString hostAndPort() const { return m_hostAndPort; }

private:
    QThread m_thread;
    QObject m_context;
    VoiceChatPeer *m_peer = nullptr;
    bool m_listening = false;
    QString m_hostAndPort;
};
