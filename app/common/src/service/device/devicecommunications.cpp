/*
 * Builds and replaces the one DeviceConnection record that the base class looks up for its
 * requests. The record's channel and stub serve single requests, while its DataStreams object
 * opens a second channel itself inside run(). The start of the thread comes after the wiring and
 * the caller's preparation.
 */
#include "service/device/devicecommunications.h"

#include "service/device/datastreams.h"
#include "service/device/devicechannel.h"
#include "service/device/deviceconnection.h"

#include <QtCore/QThread>

DeviceCommunications::DeviceCommunications(QString target, QObject *parent)
    : CommunicationsCommon(parent)
    , m_target(std::move(target))
{
}

DeviceCommunications::~DeviceCommunications()
{
    disconnectFromDevice();
}

void DeviceCommunications::connectToDevice(const std::function<void(DataStreams &)> &prepare)
{
    disconnectFromDevice();
    auto connection = std::make_unique<DeviceConnection>();
    connection->channel = vardix::device::createChannel(m_target);
    // A channel connects only when asked; the first call would otherwise find it idle.
    connection->channel->GetState(true);
    connection->stub = api::BackendServiceCommon::NewStub(connection->channel);
    // Created without a parent, because moveToThread() refuses an object that has one; the record
    // deletes it.
    connection->dataStreams = new DataStreams(m_target);
    connection->thread = new QThread;
    connection->dataStreams->moveToThread(connection->thread);
    // run() starts before the thread's event loop, so a quit asked for meanwhile still ends it.
    connect(connection->thread, &QThread::started, connection->dataStreams, &DataStreams::run);
    if (prepare)
        prepare(*connection->dataStreams);
    connection->thread->start();
    m_connection = std::move(connection);
    // The new DataStreams object counts from 0, so the count remembered from the previous one no
    // longer applies.
    restartLiveMessageCount();
}

void DeviceCommunications::disconnectFromDevice()
{
    // Runs the record's stop(), which can block the calling thread for up to 3500 ms.
    m_connection.reset();
}

DeviceConnection *DeviceCommunications::deviceConnection()
{
    return m_connection.get();
}

DataStreams *DeviceCommunications::dataStreams() const
{
    return m_connection ? m_connection->dataStreams : nullptr;
}
