// The preferences file down from and up to a device, 1 and 16 MiB, through the device
// client's single requests beside the bare generated stub on an equal channel, in turns.

#include "service/device/communicationscommon.h"
#include "service/device/devicechannel.h"
#include "service/device/devicecommunications.h"
#include "service/device/deviceconnection.h"

#include "localdevicepeer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QLoggingCategory>

#include <grpcpp/grpcpp.h>

#include <benchmark/benchmark.h>


#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

enum class Direction { Download, Upload };

constexpr qint64 MiB = 1024 * 1024;

QByteArray preferencesOf(qint64 size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        data[i] = char(i * 7 + (i >> 9));
    return data;
}

bool waitUntilReady(grpc::Channel &channel)
{
    return channel.WaitForConnected(std::chrono::system_clock::now() + std::chrono::seconds(5));
}

// How a bare download ends: with the reply's bytes left in the stub's message, or copied
// into a QByteArray as preferencesDownloaded must carry them.
enum class Reply { InMessage, CopiedOut };

// One transfer through the generated stub as any caller holding the bytes would make it.
bool bareTransfer(api::BackendServiceCommon::Stub &stub, Direction direction, const QByteArray &data,
                  Reply reply = Reply::InMessage)
{
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(5));
    if (direction == Direction::Download) {
        api::FileData response;
        const grpc::Status status = stub.DownloadPreferences(&context, google::protobuf::Empty(), &response);
        if (reply == Reply::CopiedOut) {
            const QByteArray bytes(response.data().data(), qsizetype(response.data().size()));
            benchmark::DoNotOptimize(bytes.constData());
        }
        return status.ok() && qsizetype(response.data().size()) == data.size();
    }
    api::FileData request;
    request.set_data(data.constData(), std::size_t(data.size()));
    google::protobuf::Empty response;
    return stub.UploadPreferences(&context, request, &response).ok();
}

// Transfers through the device client and through the bare stub take turns, so that both
// see the same load on the machine; each side's time is summed apart. A download takes a
// third turn through the bare stub with the copy into a QByteArray, which the client's
// signal needs and the bare stub does not make: what is left between client and bare.
void BM_PreferencesTransfer(benchmark::State &state, Direction direction)
{
    const qint64 size = state.range(0) * MiB;
    LocalDevicePeer peer;
    const QByteArray data = preferencesOf(size);
    peer.setPreferences(data);
    const auto channel = vardix::device::createChannel(peer.target());
    const auto stub = api::BackendServiceCommon::NewStub(channel);
    DeviceCommunications communications(peer.target());
    communications.connectToDevice();
    if (!waitUntilReady(*channel) || !waitUntilReady(*communications.deviceConnection()->channel)) {
        state.SkipWithError("no connection");
        return;
    }
    qsizetype downloaded = 0;
    QObject::connect(&communications, &CommunicationsCommon::preferencesDownloaded,
                     [&](const QByteArray &bytes) { downloaded = bytes.size(); });

    qint64 bareNs = 0;
    qint64 clientNs = 0;
    qint64 copiedOutNs = 0;
    int uploads = 0;
    QElapsedTimer elapsed;
    for (auto _ : state) {
        elapsed.start();
        if (!bareTransfer(*stub, direction, data)) {
            state.SkipWithError("a bare transfer failed");
            return;
        }
        bareNs += elapsed.nsecsElapsed();

        if (direction == Direction::Download) {
            elapsed.start();
            if (!bareTransfer(*stub, direction, data, Reply::CopiedOut)) {
                state.SkipWithError("a bare transfer failed");
                return;
            }
            copiedOutNs += elapsed.nsecsElapsed();
        }

        elapsed.start();
        downloaded = 0;
        if (direction == Direction::Download)
            communications.downloadPreferences();
        else
            communications.uploadPreferences(data);
        clientNs += elapsed.nsecsElapsed();
        if (direction == Direction::Download ? downloaded != size : peer.preferencesUploads() != (uploads += 2)) {
            state.SkipWithError("a client transfer failed");
            return;
        }
    }
    const double megabytes = double(state.iterations()) * double(size) / 1e6;
    const double clientMegabytesPerSecond = megabytes / (double(clientNs) / 1e9);
    const double bareMegabytesPerSecond = megabytes / (double(bareNs) / 1e9);
    state.counters["MB/s"] = clientMegabytesPerSecond;
    state.counters["bare MB/s"] = bareMegabytesPerSecond;
    state.counters["% of bare"] = 100.0 * clientMegabytesPerSecond / bareMegabytesPerSecond;
    if (direction == Direction::Download) {
        const double copiedOutMegabytesPerSecond = megabytes / (double(copiedOutNs) / 1e9);
        state.counters["bare+copy MB/s"] = copiedOutMegabytesPerSecond;
        state.counters["% of bare+copy"] = 100.0 * clientMegabytesPerSecond / copiedOutMegabytesPerSecond;
    }
}

// Loopback transfers of this size vary a lot from one to the next: each runs for seconds.
void configure(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(1)->Arg(16)->MinTime(3.0)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_PreferencesTransfer, download, Direction::Download)->Apply(configure);
BENCHMARK_CAPTURE(BM_PreferencesTransfer, upload, Direction::Upload)->Apply(configure);

} // namespace

int main(int argc, char **argv)
{
#ifdef __GLIBC__
    // Keep freed megabytes in the process: by default glibc hands buffers of this size back
    // to the system after every transfer and faults them in again for the next, a cost that
    // depends on the machine (on virtual machines it dominates) rather than on the code.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false")); // one line per upload otherwise
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
