#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

namespace api {
class CANRxMsgGroup;
class Notification;
class Rs232Payload;
class SignalValues;
} // namespace api

namespace grpc {
class Server;
class Service;
} // namespace grpc

namespace vardix::devicepeer {

// Starts a plain-text gRPC server with the service on 127.0.0.1 at a free port and stores
// the port. It takes messages of up to 20 MiB, sends messages of any size and tolerates a
// client that pings every 500 ms without calls, as the device client does. Null when the
// server cannot start.
std::unique_ptr<grpc::Server> startLocalServer(grpc::Service &service, int &port);

} // namespace vardix::devicepeer

// A device service on 127.0.0.1 driven by the test: its four streams send what the test
// pushes, in order, and end with the status the test chooses; the preferences file goes up
// and down; every other method is unimplemented. Stopping wakes every handler, so the
// server never waits for a stream that the test left open.
class LocalDevicePeer
{
public:
    enum class Stream { Live, Can, Notification, Serial };

    LocalDevicePeer();
    ~LocalDevicePeer();
    LocalDevicePeer(const LocalDevicePeer &) = delete;
    LocalDevicePeer &operator=(const LocalDevicePeer &) = delete;

    bool isListening() const;
    QString target() const; // "127.0.0.1:<port>"

    // Messages wait until a client's stream takes them.
    void push(const api::SignalValues &message);
    void push(const api::CANRxMsgGroup &message);
    void push(const api::Notification &message);
    void push(const api::Rs232Payload &message);
    // The next handler of the stream returns this status (code as gRPC numbers them).
    void endStream(Stream stream, int statusCode, const QString &message = {});
    // A device without a serial port answers its stream as unimplemented.
    void setSerialStreamOffered(bool offered);
    // Writes the live message over and over, as fast as the client reads, until told to stop.
    void startFlood(const api::SignalValues &message);
    void stopFlood();

    // Stream handlers currently running, all streams together.
    int openStreams() const;
    bool waitForOpenStreams(int count, int timeoutMs) const;

    void setPreferences(const QByteArray &data);
    QByteArray uploadedPreferences() const;
    int preferencesUploads() const;
    // Both preferences methods answer with this status instead; 0 (OK) answers normally.
    void setPreferencesStatus(int statusCode, const QString &message = {});

    void stop();

private:
    class Service;
    std::unique_ptr<Service> m_service;
    std::unique_ptr<grpc::Server> m_server;
    int m_port = 0;
};
