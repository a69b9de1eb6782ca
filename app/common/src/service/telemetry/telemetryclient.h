#pragma once

#include "service/channels/livevalues.h"
#include "service/logging/ratelimitedlog.h"
#include "service/telemetry/telemetryframe.h"
#include "service/telemetry/telemetryintake.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtNetwork/QAbstractSocket>

class QTimer;
class QWebSocket;

// Logs in to the telemetry service over one WebSocket and turns every update it
// sends into a live batch: the device's timestamp and the channel values in the
// order sent. Measures the incoming data rate and puts socket failures into
// words for the user. Connects and disconnects only when asked to: no automatic
// reconnection or retry. A handshake that has not ended after handshakeTimeoutMs
// is given up as timed out, so a server that answers slowly or not at all cannot
// keep the client connecting.
class TelemetryClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString host READ host WRITE set_host NOTIFY hostChanged)
    Q_PROPERTY(QString username READ username WRITE set_username NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE set_password NOTIFY passwordChanged)
    Q_PROPERTY(bool useSSL READ useSSL WRITE set_useSSL NOTIFY useSSLChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(int dataRateBitPerSecond READ dataRateBitPerSecond NOTIFY dataRateBitPerSecondChanged)

public:
    static constexpr int rateIntervalMs = 500;
    static constexpr int handshakeTimeoutMs = 15'000;

    explicit TelemetryClient(QObject *parent = nullptr);

    QString host() const { return m_host; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    bool useSSL() const { return m_useSSL; }
    bool connected() const { return m_connected; }
    int dataRateBitPerSecond() const { return m_dataRateBitPerSecond; }

    // The invokable disconnect() below would hide these.
    using QObject::disconnect;

    // Opens "ws://" (or "wss://") + host + "/subscribe" with the current settings,
    // anew when a connection is open or under way. The outcome arrives as
    // connectedChanged or errorOccurred.
    Q_INVOKABLE void loginAndConnect();
    // Closes an open connection normally; does nothing otherwise.
    Q_INVOKABLE void disconnect();

signals:
    void hostChanged(const QString &host);
    void usernameChanged(const QString &username);
    void passwordChanged(const QString &password);
    void useSSLChanged(bool useSSL);
    void connectedChanged(bool connected);
    void dataRateBitPerSecondChanged(int dataRateBitPerSecond);
    void errorOccurred(const QString &error);
    void liveValuesReceived(qulonglong monotonicTimestampMs, const LiveValues &values);

public slots:
    // Each takes effect at the next loginAndConnect().
    bool set_host(const QString &host);
    bool set_username(const QString &username);
    bool set_password(const QString &password);
    bool set_useSSL(bool useSSL);
    void onConnected();
    void onDisconnected();
    void onBinaryMessageReceived(const QByteArray &message);
    void onWebSocketError(QAbstractSocket::SocketError error);

private:
    void measureDataRate();
    void abandonHandshake();
    void reportSocketError(QAbstractSocket::SocketError error, const QString &socketErrorText);
    void reportUnreadableFrame(TelemetryFrame::Status status, qsizetype frameBytes);

    QString m_host;
    QString m_username;
    QString m_password;
    bool m_useSSL = false;
    bool m_connected = false;
    int m_dataRateBitPerSecond = 0;
    QWebSocket *m_socket;
    QTimer *m_rateTimer;
    QTimer *m_handshakeTimer;
    qint64 m_receivedBits = 0; // since the last rate tick
    TelemetryFrame m_frame;    // reused: keeps the buffers of usual updates
    TelemetryIntake m_intake;
    RateLimitedLog m_frameLog; // a peer decides how many frames fail
};
