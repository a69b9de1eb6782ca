#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>

struct DeviceConnection;

// The client's side of the device service: the rate of live-value messages, the
// preferences file up and down, and a switch for connecting to the local machine. A
// concrete connection supplies the channel, the stub and the data-stream thread through
// deviceConnection(); every operation here checks for it anew and does nothing without it.
class CommunicationsCommon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float liveDataRateHz READ liveDataRateHz NOTIFY liveDataRateHzChanged)
    Q_PROPERTY(bool forceLocalhostConnection READ forceLocalhostConnection WRITE set_forceLocalhostConnection
                   NOTIFY forceLocalhostConnectionChanged)

public:
    explicit CommunicationsCommon(QObject *parent);

    // The current connection, or null while there is none. Never owned by this class.
    virtual DeviceConnection *deviceConnection() = 0;

    float liveDataRateHz() const { return m_liveDataRateHz; }
    bool forceLocalhostConnection() const { return m_forceLocalhostConnection; }

signals:
    void liveDataRateHzChanged(float liveDataRateHz);
    void forceLocalhostConnectionChanged(bool forceLocalhostConnection);
    void preferencesDownloaded(const QByteArray &data);

public slots:
    bool set_forceLocalhostConnection(bool forceLocalhostConnection);
    void downloadPreferences();
    void uploadPreferences(const QByteArray &data);
    // The live-value messages counted since the previous call become the rate.
    void updateDataRate();

protected:
    // A new connection counts its messages from 0 again.
    void restartLiveMessageCount() { m_lastLiveMessageCount = 0; }

private:
    template <class Request, class Response, class Method>
    bool callUnaryRpc(const char *name, Method method, const Request &request, Response &response);

    float m_liveDataRateHz = 0;
    bool m_forceLocalhostConnection = false;
    quint64 m_lastLiveMessageCount = 0;
};
