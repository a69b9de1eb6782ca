#pragma once

#include "service/device/communicationscommon.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

class DataStreams;

// A connection to the device service at one target ("address:port"): the channel and stub
// for single requests, and the data-stream object running on a thread of its own.
class DeviceCommunications : public CommunicationsCommon
{
    Q_OBJECT

public:
    explicit DeviceCommunications(QString target, QObject *parent = nullptr);
    ~DeviceCommunications() override;

    // Opens a new connection, ending an open one first. The function, when given, sees the
    // data-stream object before its thread starts, so that no signal goes unheard.
    void connectToDevice(const std::function<void(DataStreams &)> &prepare = {});
    void disconnectFromDevice();

    DeviceConnection *deviceConnection() override;
    DataStreams *dataStreams() const;

private:
    const QString m_target;
    std::unique_ptr<DeviceConnection> m_connection;
};
