#include "service/device/datastreams.h"

#include "platform/threadname.h"
#include "service/device/devicechannel.h"
#include "service/device/streamconversions.h"

#include "deviceservice.grpc.pb.h"

#include <grpcpp/channel.h>
#include <grpcpp/client_context.h>
#include <grpcpp/completion_queue.h>

#include <QtCore/QDebug>

#include <chrono>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// The tag of each stream on the completion queue.
enum Tag : int { LiveTag = 1, CanTag = 2, NotificationTag = 3, SerialTag = 4 };

constexpr auto ChannelReadyWait = std::chrono::milliseconds(500);
constexpr auto SilenceLimit = std::chrono::seconds(3);

void *tagPointer(Tag tag)
{
    return reinterpret_cast<void *>(static_cast<std::intptr_t>(tag));
}

int tagNumber(void *tag)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(tag));
}

// One of the four server streams: its call and the message object every read refills.
template <class Message>
struct StreamCall
{
    std::unique_ptr<grpc::ClientContext> context;
    std::unique_ptr<grpc::ClientAsyncReader<Message>> reader;
    Message message;
    bool started = false; // the first event of a call is its start, which delivers nothing
};

void waitForReady(grpc::Channel &channel)
{
    const auto deadline = std::chrono::system_clock::now() + ChannelReadyWait;
    auto state = channel.GetState(true);
    while (state != GRPC_CHANNEL_READY) {
        if (!channel.WaitForStateChange(state, deadline))
            return;
        state = channel.GetState(true);
    }
}

} // namespace

// What run() shares with shutdown() on the owner's thread. One mutex orders a stop with
// creating, using and releasing the completion queue and the calls' contexts: a stop never
// touches a released queue or context, and nothing is queued on a queue that is shut down
// (gRPC aborts the process on that).
class DataStreams::StopControl
{
public:
    // Kept from one run to the next; replaced by each run.
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<api::BackendServiceCommon::Stub> stub;

    grpc::CompletionQueue &openQueue()
    {
        std::lock_guard lock(m_mutex);
        m_queue = std::make_unique<grpc::CompletionQueue>();
        m_shut = false;
        return *m_queue;
    }

    // Runs the operation on the queue, unless the queue is shut down; tells which.
    template <class Operation>
    bool whileOpen(Operation &&operation)
    {
        std::lock_guard lock(m_mutex);
        if (!m_queue || m_shut)
            return false;
        std::forward<Operation>(operation)(*m_queue);
        return true;
    }

    void adopt(grpc::ClientContext *context)
    {
        std::lock_guard lock(m_mutex);
        m_contexts.push_back(context);
    }

    void release(grpc::ClientContext *context)
    {
        std::lock_guard lock(m_mutex);
        std::erase(m_contexts, context);
    }

    // The stop request: no more work on the queue, and every open call ends at once, so
    // that the receive loop wakes up even while the device sends nothing.
    void stop()
    {
        std::lock_guard lock(m_mutex);
        shutQueue();
        cancelCalls();
    }

    void stopAndDrain()
    {
        stop();
        void *tag = nullptr;
        bool ok = false;
        while (m_queue->Next(&tag, &ok)) {
        }
    }

    void releaseQueue()
    {
        std::lock_guard lock(m_mutex);
        m_queue.reset();
    }

private:
    void shutQueue()
    {
        if (m_queue && !m_shut) {
            m_queue->Shutdown();
            m_shut = true;
        }
    }

    void cancelCalls()
    {
        for (grpc::ClientContext *context : m_contexts)
            context->TryCancel();
    }

    std::mutex m_mutex;
    std::unique_ptr<grpc::CompletionQueue> m_queue;
    bool m_shut = false;
    std::vector<grpc::ClientContext *> m_contexts;
};

struct DataStreams::Session
{
    grpc::CompletionQueue *queue = nullptr;
    google::protobuf::Empty request;
    StreamCall<api::SignalValues> live;
    StreamCall<api::CANRxMsgGroup> can;
    StreamCall<api::Notification> notifications;
    StreamCall<api::Rs232Payload> serial;

    // Calls the function with the stream of the tag; false for a tag of no stream.
    template <class Function>
    bool withStream(int tag, Function &&function)
    {
        switch (tag) {
        case LiveTag:
            function(live);
            return true;
        case CanTag:
            function(can);
            return true;
        case NotificationTag:
            function(notifications);
            return true;
        case SerialTag:
            function(serial);
            return true;
        default:
            return false;
        }
    }

    template <class Function>
    void forEachStream(Function &&function)
    {
        for (const int tag : {LiveTag, CanTag, NotificationTag, SerialTag})
            withStream(tag, function);
    }
};

DataStreams::DataStreams(QString target, QObject *parent)
    : QObject(parent)
    , m_target(std::move(target))
    , m_control(std::make_unique<StopControl>())
{
}

DataStreams::~DataStreams() = default;

void DataStreams::shutdown()
{
    m_stopRequested.store(true);
    m_control->stop();
}

void DataStreams::run()
{
    vardix::describeCurrentThread(QStringLiteral("Data Stream RX Thread"));
    Q_ASSERT_X(!m_running.load(), "DataStreams::run", "!running");

    // Cleared here rather than once connected, so that a stop arriving while the channel
    // connects ends this run instead of being forgotten.
    m_stopRequested.store(false);
    m_control->channel = vardix::device::createChannel(m_target);
    m_control->stub = api::BackendServiceCommon::NewStub(m_control->channel);
    m_running.store(true);
    m_broken.store(false);

    waitForReady(*m_control->channel);

    Session session;
    session.queue = &m_control->openQueue();
    qInfo("Data Stream Start");

    auto &stub = *m_control->stub;
    const auto start = [&](auto &call, Tag tag, auto opener) {
        call.context = std::make_unique<grpc::ClientContext>();
        m_control->adopt(call.context.get());
        m_control->whileOpen([&](grpc::CompletionQueue &open) {
            call.reader = (stub.*opener)(call.context.get(), session.request, &open, tagPointer(tag));
        });
    };
    start(session.live, LiveTag, &api::BackendServiceCommon::Stub::AsyncLiveValueStream);
    start(session.can, CanTag, &api::BackendServiceCommon::Stub::AsyncCanMsgRxStream);
    start(session.notifications, NotificationTag, &api::BackendServiceCommon::Stub::AsyncNotificationStream);
    start(session.serial, SerialTag, &api::BackendServiceCommon::Stub::AsyncRs232RxStream);

    receive(session);

    qInfo("Data Stream Exit Start");
    m_running.store(false);
    m_control->stopAndDrain();
    session.forEachStream([&](auto &call) {
        call.reader.reset();
        m_control->release(call.context.get());
        call.context.reset();
    });
    m_control->releaseQueue();
    qInfo("Data Stream Exit End");
}

void DataStreams::receive(Session &session)
{
    while (!m_stopRequested.load()) {
        void *tag = nullptr;
        bool ok = false;
        const auto status = session.queue->AsyncNext(&tag, &ok, std::chrono::system_clock::now() + SilenceLimit);
        // A stop cancels the calls, so the events it causes are no failure.
        if (status == grpc::CompletionQueue::SHUTDOWN || m_stopRequested.load()) {
            qInfo("Data Stream Shutdown");
            m_running.store(false);
            return;
        }
        if (status == grpc::CompletionQueue::TIMEOUT) {
            qInfo("Data Stream Timeout");
            m_running.store(false);
            m_broken.store(true);
            return;
        }
        if (!handleEvent(session, tagNumber(tag), ok)) {
            m_running.store(false);
            m_broken.store(true);
            return;
        }
    }
    m_running.store(false);
}

// Returns false when the event ends the connection.
bool DataStreams::handleEvent(Session &session, int tag, bool ok)
{
    if (!ok) {
        if (tag != SerialTag) {
            qInfo("Data stream shutdown before waiting for next event");
            return false;
        }
        // Devices without a serial port do not offer its stream; the others go on.
        qInfo("Rs232RxStream not supported by device, serial console disabled");
        session.serial.reader.reset();
        m_control->release(session.serial.context.get());
        session.serial.context.reset();
        return true;
    }
    session.withStream(tag, [&](auto &call) {
        if (!call.reader)
            return;
        // The next read fills the message only when the queue is next waited on, so the
        // message can be published after queuing the read.
        m_control->whileOpen([&](grpc::CompletionQueue &) { call.reader->Read(&call.message, tagPointer(Tag(tag))); });
        if (std::exchange(call.started, true))
            publish(call.message);
    });
    return true;
}

void DataStreams::publish(const api::SignalValues &message)
{
    m_batch.clear();
    vardix::device::appendLiveValues(message, m_batch);
    emit liveValuesReceived(message.timestamp(), m_batch);
    ++m_liveMessageCount;
}

void DataStreams::publish(const api::CANRxMsgGroup &message)
{
    for (const api::CANRxMsg &received : message.msgs()) {
        const vardix::device::CanFrame frame = vardix::device::toCanFrame(received);
        emit canMessageReceived(frame.device, frame.address, frame.data);
    }
}

void DataStreams::publish(const api::Notification &message)
{
    const vardix::device::DeviceNotification notification = vardix::device::toNotification(message);
    emit notificationReceived(notification.type, notification.message);
}

void DataStreams::publish(const api::Rs232Payload &message)
{
    emit serialRxReceived(vardix::device::toSerialBytes(message));
}
