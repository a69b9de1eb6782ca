#pragma once

#include <QtCore/QString>

#include <memory>

namespace grpc {
class Channel;
}

namespace vardix::device {

// A plain-text channel to the device service at the target ("address:port"). It accepts
// messages of up to 20 MiB, reconnects after 0.5 to 1 s and pings the device every 500 ms,
// also while no call runs, so that a vanished device shows within a second.
std::shared_ptr<grpc::Channel> createChannel(const QString &target);

} // namespace vardix::device
