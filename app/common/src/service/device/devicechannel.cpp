/*
 * Gathers the message limit and the reconnect and ping timings of a device connection in one
 * place, so the request channel and the data-stream channel behave alike. Creating a channel does
 * not connect it; callers start that with GetState(true).
 */
#include "service/device/devicechannel.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>
#include <grpcpp/support/channel_arguments.h>

namespace vardix::device {
namespace {

// gRPC accepts only 4 MiB per received message by default and fails the call beyond that.
constexpr int MaxReceiveMessageBytes = 20 * 1024 * 1024;

} // namespace

std::shared_ptr<grpc::Channel> createChannel(const QString &target)
{
    grpc::ChannelArguments arguments;
    arguments.SetMaxReceiveMessageSize(MaxReceiveMessageBytes);
    arguments.SetInt("grpc.min_reconnect_backoff_ms", 500);
    arguments.SetInt("grpc.max_reconnect_backoff_ms", 1000);
    arguments.SetInt("grpc.keepalive_time_ms", 500);
    arguments.SetInt("grpc.keepalive_timeout_ms", 500);
    arguments.SetInt("grpc.keepalive_permit_without_calls", 1);
    return grpc::CreateCustomChannel(target.toStdString(), grpc::InsecureChannelCredentials(), arguments);
}

} // namespace vardix::device
