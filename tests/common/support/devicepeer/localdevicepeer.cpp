/*
 * Runs a gRPC server inside the test process that plays the device, reachable on the loopback
 * interface only. LocalDevicePeer turns Qt types and messages into plain bytes and passes them to
 * its Service, which queues them by stream until a handler thread of gRPC sends them. One mutex
 * guards the queues and counters, and one condition variable announces changes both to handlers
 * waiting for work and to tests waiting for streams. The service is made before the server and
 * outlives it, and stopping ends the handlers before the server is shut down.
 */
#include "localdevicepeer.h"

#include "deviceservice.grpc.pb.h"

#include <grpcpp/grpcpp.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace vardix::devicepeer {

// Port 0 in the address lets the system pick a free one, which BuildAndStart writes to port, so
// tests running side by side do not collide. The server does not own the service, which must
// outlive it. Returns null when nothing could be bound.
std::unique_ptr<grpc::Server> startLocalServer(grpc::Service &service, int &port)
{
    constexpr int MaxMessageBytes = 20 * 1024 * 1024;
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    builder.RegisterService(&service);
    builder.SetMaxReceiveMessageSize(MaxMessageBytes);
    // Sends are not capped, so that a test can go beyond what the client accepts.
    builder.SetMaxSendMessageSize(-1);
    // A default server answers pings more often than every 5 minutes with GOAWAY.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS, 100);
    // Zero lets any number of early pings pass without closing the connection.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MAX_PING_STRIKES, 0);
    builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
    auto server = builder.BuildAndStart();
    if (!server || port == 0)
        return nullptr;
    return server;
}

} // namespace vardix::devicepeer

namespace {

// The longest a waiting handler takes to look again whether its client has gone.
constexpr auto CancelPollInterval = std::chrono::milliseconds(20);

// The value indexes m_queues and m_endings, so it must lie between 0 and 3.
std::size_t indexOf(LocalDevicePeer::Stream stream)
{
    return static_cast<std::size_t>(stream);
}

// The number is cast as it stands, so callers pass gRPC's own status codes, such as 14 for
// UNAVAILABLE.
grpc::Status statusOf(int code, const QString &message)
{
    return grpc::Status(static_cast<grpc::StatusCode>(code), message.toStdString());
}

} // namespace

// Handlers run on gRPC's threads while the test calls the other methods from its own. State is
// touched under m_mutex, except for the two atomics, which are also read without it.
class LocalDevicePeer::Service final : public api::BackendServiceCommon::Service
{
public:
    grpc::Status LiveValueStream(grpc::ServerContext *context, const google::protobuf::Empty *,
                                 grpc::ServerWriter<api::SignalValues> *writer) override
    {
        return serve(Stream::Live, context, writer);
    }

    grpc::Status CanMsgRxStream(grpc::ServerContext *context, const google::protobuf::Empty *,
                                grpc::ServerWriter<api::CANRxMsgGroup> *writer) override
    {
        return serve(Stream::Can, context, writer);
    }

    grpc::Status NotificationStream(grpc::ServerContext *context, const google::protobuf::Empty *,
                                    grpc::ServerWriter<api::Notification> *writer) override
    {
        return serve(Stream::Notification, context, writer);
    }

    grpc::Status Rs232RxStream(grpc::ServerContext *context, const google::protobuf::Empty *,
                               grpc::ServerWriter<api::Rs232Payload> *writer) override
    {
        if (!m_serialOffered.load())
            return grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "");
        return serve(Stream::Serial, context, writer);
    }

    grpc::Status DownloadPreferences(grpc::ServerContext *, const google::protobuf::Empty *,
                                     api::FileData *response) override
    {
        std::lock_guard lock(m_mutex);
        if (!m_preferencesStatus.ok())
            return m_preferencesStatus;
        response->set_data(m_preferences);
        return grpc::Status::OK;
    }

    grpc::Status UploadPreferences(grpc::ServerContext *, const api::FileData *request,
                                   google::protobuf::Empty *) override
    {
        std::lock_guard lock(m_mutex);
        if (!m_preferencesStatus.ok())
            return m_preferencesStatus;
        // Kept apart from m_preferences, so a later download still returns what the test set. A
        // refused upload is neither stored nor counted.
        m_uploaded = request->data();
        ++m_uploads;
        return grpc::Status::OK;
    }

    // Needs no open stream: the bytes wait in the queue for the next one. With two streams of a
    // kind open, each message goes to just one of them.
    void push(Stream stream, std::string bytes)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queues[indexOf(stream)].push_back(std::move(bytes));
        }
        m_changed.notify_all();
    }

    // Holds for one stream, which uses it up; with none open, it ends the next one that opens. It
    // goes before messages still queued, and those stay for a later stream.
    void end(Stream stream, grpc::Status status)
    {
        {
            std::lock_guard lock(m_mutex);
            m_endings[indexOf(stream)] = std::move(status);
        }
        m_changed.notify_all();
    }

    void startFlood(std::string bytes)
    {
        {
            std::lock_guard lock(m_mutex);
            m_flood = std::move(bytes);
            m_flooding = true;
        }
        m_changed.notify_all();
    }

    // Needs neither lock nor wake-up: the flooding handler reads the flag between writes, and no
    // waiting handler has work to do because of it.
    void stopFlood() { m_flooding = false; }

    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            // Without this a flooding handler would stay in its write loop and not get to see
            // m_stopping.
            m_flooding = false;
        }
        m_changed.notify_all();
    }

    int openStreams() const
    {
        std::lock_guard lock(m_mutex);
        return m_open;
    }

    bool waitForOpenStreams(int count, std::chrono::milliseconds timeout) const
    {
        std::unique_lock lock(m_mutex);
        // Waits for exactly this count, so 0 waits until all streams have closed. serve notifies
        // on opening and on closing; false means that the time ran out.
        return m_changed.wait_for(lock, timeout, [&] { return m_open == count; });
    }

    void setSerialOffered(bool offered) { m_serialOffered = offered; }

    void setPreferences(std::string data)
    {
        std::lock_guard lock(m_mutex);
        m_preferences = std::move(data);
    }

    std::string uploaded() const
    {
        std::lock_guard lock(m_mutex);
        return m_uploaded;
    }

    int uploads() const
    {
        std::lock_guard lock(m_mutex);
        return m_uploads;
    }

    void setPreferencesStatus(grpc::Status status)
    {
        std::lock_guard lock(m_mutex);
        m_preferencesStatus = std::move(status);
    }

private:
    // Sends what the test pushes until the test ends the stream, the client goes or the
    // peer stops. Waits in short slices, as a client's going shows only on polling.
    template <class Message>
    grpc::Status serve(Stream stream, grpc::ServerContext *context, grpc::ServerWriter<Message> *writer)
    {
        std::unique_lock lock(m_mutex);
        ++m_open;
        m_changed.notify_all();
        // The lock is passed along and comes back held on every return, so the count below is
        // changed under it.
        const grpc::Status status = sendUntilEnd(stream, context, writer, lock);
        --m_open;
        lock.unlock();
        m_changed.notify_all();
        return status;
    }

    template <class Message>
    grpc::Status sendUntilEnd(Stream stream, grpc::ServerContext *context, grpc::ServerWriter<Message> *writer,
                              std::unique_lock<std::mutex> &lock)
    {
        auto &queue = m_queues[indexOf(stream)];
        auto &ending = m_endings[indexOf(stream)];
        const bool floodable = stream == Stream::Live;
        for (;;) {
            // A cancelled call notifies nobody, so the wait also ends after each interval to let
            // the check below run. With nothing to do, the loop just goes round again.
            m_changed.wait_for(lock, CancelPollInterval, [&] {
                return m_stopping || !queue.empty() || ending || (floodable && m_flooding);
            });
            if (m_stopping)
                return grpc::Status(grpc::StatusCode::UNAVAILABLE, "peer stopped");
            if (context->IsCancelled())
                return grpc::Status::CANCELLED;
            if (ending)
                return *std::exchange(ending, std::nullopt);
            Message message;
            if (!queue.empty()) {
                message.ParseFromString(queue.front());
                // Removed before it is written, so a message whose write fails is not sent again.
                queue.pop_front();
                // Write can block on a slow client. With the lock held, that would also block
                // pushes, the other streams and stop.
                lock.unlock();
                const bool written = writer->Write(message);
                lock.lock();
                if (!written)
                    return grpc::Status::CANCELLED;
            } else if (floodable && m_flooding) {
                message.ParseFromString(m_flood);
                lock.unlock();
                // Parsed once and sent over and over. Meanwhile pushed messages and an ending for
                // this stream wait until the flood stops or a write fails.
                while (m_flooding.load() && writer->Write(message)) {
                }
                lock.lock();
            }
        }
    }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::atomic<bool> m_serialOffered = true;
    std::string m_preferences;
    std::string m_uploaded;
    int m_uploads = 0;
    grpc::Status m_preferencesStatus;
    // Serialised bytes let one queue type serve four message types; each handler parses them back
    // into its own.
    std::array<std::deque<std::string>, 4> m_queues;
    std::array<std::optional<grpc::Status>, 4> m_endings;
    std::string m_flood;
    std::atomic<bool> m_flooding = false;
    bool m_stopping = false;
    int m_open = 0;
};

// If the server cannot start, m_server stays null and isListening tells so, while the service
// still accepts calls.
LocalDevicePeer::LocalDevicePeer()
    : m_service(std::make_unique<Service>())
{
    m_server = vardix::devicepeer::startLocalServer(*m_service, m_port);
}

LocalDevicePeer::~LocalDevicePeer()
{
    stop();
}

bool LocalDevicePeer::isListening() const
{
    return m_server != nullptr;
}

QString LocalDevicePeer::target() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void LocalDevicePeer::push(const api::SignalValues &message)
{
    m_service->push(Stream::Live, message.SerializeAsString());
}

void LocalDevicePeer::push(const api::CANRxMsgGroup &message)
{
    m_service->push(Stream::Can, message.SerializeAsString());
}

void LocalDevicePeer::push(const api::Notification &message)
{
    m_service->push(Stream::Notification, message.SerializeAsString());
}

void LocalDevicePeer::push(const api::Rs232Payload &message)
{
    m_service->push(Stream::Serial, message.SerializeAsString());
}

void LocalDevicePeer::endStream(Stream stream, int statusCode, const QString &message)
{
    m_service->end(stream, statusOf(statusCode, message));
}

void LocalDevicePeer::setSerialStreamOffered(bool offered)
{
    m_service->setSerialOffered(offered);
}

void LocalDevicePeer::startFlood(const api::SignalValues &message)
{
    m_service->startFlood(message.SerializeAsString());
}

void LocalDevicePeer::stopFlood()
{
    m_service->stopFlood();
}

int LocalDevicePeer::openStreams() const
{
    return m_service->openStreams();
}

bool LocalDevicePeer::waitForOpenStreams(int count, int timeoutMs) const
{
    return m_service->waitForOpenStreams(count, std::chrono::milliseconds(timeoutMs));
}

void LocalDevicePeer::setPreferences(const QByteArray &data)
{
    m_service->setPreferences(data.toStdString());
}

// Empty before the first upload; preferencesUploads tells that from an upload of no data.
QByteArray LocalDevicePeer::uploadedPreferences() const
{
    return QByteArray::fromStdString(m_service->uploaded());
}

int LocalDevicePeer::preferencesUploads() const
{
    return m_service->uploads();
}

// Applies to downloads and uploads alike until it is set again; code 0 lets them succeed.
void LocalDevicePeer::setPreferencesStatus(int statusCode, const QString &message)
{
    m_service->setPreferencesStatus(statusOf(statusCode, message));
}

void LocalDevicePeer::stop()
{
    if (!m_server)
        return;
    // Handlers are told first, so that open streams end by themselves as UNAVAILABLE. Shutdown
    // cancels what still runs after two seconds, and Wait returns once the handlers are done. With
    // m_server reset, a second call, such as the destructor's, does nothing.
    m_service->stop();
    m_server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
    m_server->Wait();
    m_server.reset();
}
