#pragma once

#include "service/telemetry/telemetryclient.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

namespace vardix::benchpeer {

// Logs the client in, serving events meanwhile; false when it is not connected
// within ten seconds.
inline bool logIn(TelemetryClient &client)
{
    constexpr int connectTimeoutMs = 10000;
    QEventLoop loop;
    QObject::connect(&client, &TelemetryClient::connectedChanged, &loop, &QEventLoop::quit);
    QObject::connect(&client, &TelemetryClient::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(connectTimeoutMs, &loop, &QEventLoop::quit);
    client.loginAndConnect();
    loop.exec();
    return client.connected();
}

} // namespace vardix::benchpeer
