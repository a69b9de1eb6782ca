#pragma once

#include "syntheticvehicle.h"
#include "telemetryframes.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>

#include <optional>

class QTcpServer;
class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;

struct TelemetryPeerSettings
{
    QString username;
    QString password;
    int rateHz = 50;
    int channelCount = SyntheticVehicle::ownChannelCount();
    vardix::telemetryframes::Compression compression = vardix::telemetryframes::Compression::None;
    QByteArray vehicleId = "synthetic";
    // Serves wss when set (certificate and private key), ws otherwise.
    std::optional<QSslConfiguration> tls;
};

// A local stand-in for the telemetry service, on the loopback interface. It
// accepts a WebSocket request only for "/subscribe" with "X-Service-Type:
// telemetry" and "Authorization: Bearer <user>:<password>" matching its own
// credentials, refusing any other by closing the connection before the
// handshake, as the service does. While streaming it sends every client one
// update of a synthetic vehicle per tick.
class TelemetryPeer : public QObject
{
    Q_OBJECT

public:
    explicit TelemetryPeer(TelemetryPeerSettings settings, QObject *parent = nullptr);
    ~TelemetryPeer() override;

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QString errorString() const;
    // The address a client opens, "ws://127.0.0.1:<port>/subscribe" (wss with TLS).
    QString url() const;

    int clientCount() const { return int(m_clients.size()); }
    // Bytes of binary messages handed to clients so far (one copy per client).
    qint64 bytesSent() const { return m_bytesSent; }

public slots:
    void startStreaming();
    void stopStreaming();
    // Any bytes as one binary message to every client, for frames the vehicle would not send.
    void sendToClients(const QByteArray &message);
    void sendTextToClients(const QString &message);
    void closeClients();

signals:
    // The accepted client's request: its URL and headers.
    void clientAccepted(const QNetworkRequest &request);
    void requestRefused(const QString &reason);

private:
    void takeConnection();
    void checkRequest(QTcpSocket *socket);
    QString refusalOf(const QByteArray &requestHead) const;
    void addClient();
    void sendFrame();

    TelemetryPeerSettings m_settings;
    QTcpServer *m_listener;
    QWebSocketServer *m_webSockets;
    QList<QWebSocket *> m_clients;
    QTimer *m_streamTimer;
    QElapsedTimer m_sinceLastFrame;
    SyntheticVehicle m_vehicle;
    vardix::telemetryframes::ChannelSamples m_samples;
    qint64 m_bytesSent = 0;
};
