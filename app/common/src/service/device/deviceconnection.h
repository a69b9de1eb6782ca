#pragma once

#include "deviceservice.grpc.pb.h"

#include <grpcpp/channel.h>

#include <memory>

class DataStreams;
class QThread;

// One connection to the device service, kept by a concrete connection: the data-stream
// object with the thread its run() executes on, and the channel with the stub that carries
// the single requests. The record owns all four.
struct DeviceConnection
{
    DeviceConnection() = default;
    DeviceConnection(const DeviceConnection &) = delete;
    DeviceConnection &operator=(const DeviceConnection &) = delete;
    ~DeviceConnection();

    // Ends the data-stream thread: asks the streams to shut down and the thread to quit and
    // waits up to 3500 ms; then deletes both. A thread still running after that is reported
    // and left to delete itself and its streams when it ends. Channel and stub stay.
    void stop();

    DataStreams *dataStreams = nullptr;
    QThread *thread = nullptr;
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<api::BackendServiceCommon::Stub> stub;
};
