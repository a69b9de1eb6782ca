// Live values from a device that sends flat out for 5 s: messages of 50 and of 500 values
// through the data-stream thread to a receiver on the main (GUI) thread, beside a raw
// asynchronous reader of the same stream that only counts, in the same run.

#include "service/device/datastreams.h"
#include "service/device/devicechannel.h"
#include "service/device/devicecommunications.h"

#include "benchruntime.h"
#include "deviceservice.grpc.pb.h"
#include "localdevicepeer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QLoggingCategory>

#include <grpcpp/grpcpp.h>

#include <benchmark/benchmark.h>

#include <map>

namespace {

using vardix::benchruntime::runEventLoopFor;

// How long each measurement keeps the peer sending, in milliseconds.
constexpr int FloodMs = 5000;

// Filled by the raw reader and read by the data-stream benchmark, so it stays empty when only the
// latter is run.
std::map<int, double> s_rawMessagesPerSecond; // by values per message

// Every message of a flood has the same content. The index goes into the low bits of the
// identifier: the value at 3 has identifier 0x01000003 and value 0.75.
api::SignalValues floodMessage(int values)
{
    api::SignalValues message;
    message.set_timestamp(1234567890123ull);
    for (int i = 0; i < values; ++i) {
        auto *value = message.add_livevalue();
        value->set_channelid(0x01000000u | quint32(i));
        value->set_value(i * 0.25);
    }
    return message;
}

// Counts what arrives and how far the receiver lags behind the data-stream thread.
class Receiver : public QObject
{
public:
    explicit Receiver(const DataStreams &streams)
        : m_streams(streams)
    {
    }

    // Messages outside the measured period are ignored, which freezes the figures as soon as
    // counting is cleared.
    void take(qulonglong, const LiveValues &values)
    {
        if (!counting)
            return;
        ++messages;
        valueCount += quint64(values.size());
        // The stream's own count runs on from before the measurement, so the starting count is
        // subtracted. With 120 emitted and 100 taken, the backlog is 20. The comparison guards the
        // unsigned subtraction, which would wrap if fewer were counted as emitted than taken.
        const quint64 emitted = m_streams.liveMessageCount() - firstEmitted;
        peakBacklog = std::max(peakBacklog, emitted > messages ? emitted - messages : 0);
    }

    bool counting = false;
    quint64 firstEmitted = 0;
    quint64 messages = 0;
    quint64 valueCount = 0;
    quint64 peakBacklog = 0;

private:
    const DataStreams &m_streams;
};

void BM_RawAsyncReader(benchmark::State &state)
{
    const int values = int(state.range(0));
    LocalDevicePeer peer;
    const auto channel = vardix::device::createChannel(peer.target());
    const auto stub = api::BackendServiceCommon::NewStub(channel);
    // A completion queue that was shut down and a client context that has carried a call cannot be
    // used again, so this benchmark is good for one iteration only.
    grpc::CompletionQueue queue;
    grpc::ClientContext context;
    api::SignalValues message;
    quint64 messages = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto reader = stub->AsyncLiveValueStream(&context, google::protobuf::Empty(), &queue, &message);
        peer.startFlood(floodMessage(values));
        void *tag = nullptr;
        bool ok = false;
        bool started = false;
        QElapsedTimer elapsed;
        elapsed.start();
        // The wait of at most one second ends the loop if the peer falls silent, and ok is false
        // once the stream has ended.
        while (elapsed.elapsed() < FloodMs) {
            if (queue.AsyncNext(&tag, &ok, std::chrono::system_clock::now() + std::chrono::seconds(1))
                    != grpc::CompletionQueue::GOT_EVENT
                || !ok)
                break;
            // The first event only reports that the call has started and carries no message, so it
            // is not counted.
            messages += started ? 1 : 0;
            started = true;
            // One read is outstanding at a time, so a single message can serve as both buffer and
            // tag.
            reader->Read(&message, &message);
        }
        seconds = elapsed.nsecsElapsed() / 1e9;
        peer.stopFlood();
        // Cancelling completes the pending read. The queue is then shut down and drained until
        // Next returns false, as gRPC requires before a queue is destroyed, while reader and
        // message still exist.
        context.TryCancel();
        queue.Shutdown();
        while (queue.Next(&tag, &ok)) {
        }
    }
    s_rawMessagesPerSecond[values] = double(messages) / seconds;
    state.counters["messages/s"] = double(messages) / seconds;
    state.counters["values/s"] = double(messages) * values / seconds;
}

void BM_DataStreamsToGuiThread(benchmark::State &state)
{
    const int values = int(state.range(0));
    LocalDevicePeer peer;
    DeviceCommunications communications(peer.target());
    // Declared after communications and so destroyed before it, also on the early return below. As
    // a QObject it drops its connection when it goes.
    std::unique_ptr<Receiver> receiver;
    communications.connectToDevice([&](DataStreams &streams) {
        receiver = std::make_unique<Receiver>(streams);
        QObject::connect(&streams, &DataStreams::liveValuesReceived, receiver.get(), &Receiver::take);
    });
    // The flood must not start before the streams are open, or the opening would count towards the
    // measured time.
    if (!peer.waitForOpenStreams(4, 5000)) {
        state.SkipWithError("the streams did not open");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        receiver->firstEmitted = communications.dataStreams()->liveMessageCount();
        receiver->counting = true;
        peer.startFlood(floodMessage(values));
        QElapsedTimer elapsed;
        elapsed.start();
        // Delivery to a receiver on this thread depends on its event loop, so the loop has to run
        // for the whole measurement.
        runEventLoopFor(FloodMs);
        receiver->counting = false;
        seconds = elapsed.nsecsElapsed() / 1e9;
        peer.stopFlood();
    }
    communications.disconnectFromDevice();
    const double messagesPerSecond = double(receiver->messages) / seconds;
    state.counters["messages/s"] = messagesPerSecond;
    state.counters["values/s"] = double(receiver->valueCount) / seconds;
    state.counters["peak backlog"] = double(receiver->peakBacklog);
    // A lookup with find leaves the percentage out when no raw figure exists, where operator[]
    // would insert a zero and divide by it. With 40,000 messages a second against 50,000 raw, it
    // reports 80.
    if (const auto raw = s_rawMessagesPerSecond.find(values); raw != s_rawMessagesPerSecond.end())
        state.counters["% of raw"] = 100.0 * messagesPerSecond / raw->second;
}

// The raw reader first, so that each data-stream run can be set against it.
BENCHMARK(BM_RawAsyncReader)->Arg(50)->Arg(500)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// Real time is used because much of the work happens on other threads, which this thread's CPU
// time would miss.
BENCHMARK(BM_DataStreamsToGuiThread)->Arg(50)->Arg(500)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

// A main of its own, as the receiver's event loop needs a QCoreApplication that exists before any
// benchmark runs.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false")); // one line per stream event otherwise
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
