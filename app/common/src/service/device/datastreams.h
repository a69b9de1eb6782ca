#pragma once

#include "service/channels/livevalues.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <memory>

namespace api {
class CANRxMsgGroup;
class Notification;
class Rs232Payload;
class SignalValues;
} // namespace api

// The receiving side of a device connection. On a thread of its own, run() connects to the
// device service, opens its four streams (live values, CAN frames, notifications, serial
// bytes) on one completion queue and turns every message into a signal, until it is stopped,
// a stream fails or the device stays silent for 3 s. The owner keeps the thread, calls
// shutdown() from its own thread and may read the counters and flags at any time.
class DataStreams : public QObject
{
    Q_OBJECT

public:
    explicit DataStreams(QString target, QObject *parent = nullptr);
    ~DataStreams() override;

    // Live-value messages handled since construction; never reset.
    quint64 liveMessageCount() const { return m_liveMessageCount.load(); }
    // True while run() connects and receives.
    bool isRunning() const { return m_running.load(); }
    // After run() returned: whether it ended by a failure or a silence rather than a stop.
    bool isBroken() const { return m_broken.load(); }

public slots:
    void run();
    void shutdown();

signals:
    void liveValuesReceived(qulonglong monotonicTimestampMs, const LiveValues &values);
    void canMessageReceived(const QString &device, int address, const QList<uint> &data);
    void notificationReceived(const QString &type, const QString &message);
    void serialRxReceived(const QByteArray &data);

private:
    struct Session;
    class StopControl;

    void receive(Session &session);
    bool handleEvent(Session &session, int tag, bool ok);
    void publish(const api::SignalValues &message);
    void publish(const api::CANRxMsgGroup &message);
    void publish(const api::Notification &message);
    void publish(const api::Rs232Payload &message);

    std::atomic<quint64> m_liveMessageCount = 0;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_broken = false;
    const QString m_target;
    std::atomic<bool> m_stopRequested = false;
    const std::unique_ptr<StopControl> m_control;
    LiveValues m_batch; // reused for every live message while no receiver still shares it
};
