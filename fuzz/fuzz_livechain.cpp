#include "dataloggerstack.h"
#include "offscreenapplication.h"
#include "service/catalogue/channelmanager.h"

#include <QtCore/QFile>
#include <QtQml/QQmlPropertyMap>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

// An input is up to maxFrames frames, each a control byte, a little-endian 16-bit length
// and that many bytes (or the rest). Control bit 0 pauses or resumes the logger, so the
// views switch between live and historic values; bit 1 lets the throttle's tick run
// before the frame.
constexpr int maxFrames = 4;
constexpr std::uint8_t togglePause = 0x01;
constexpr std::uint8_t tickFirst = 0x02;

// Far above what the frames of one input may rightly make the program hold (a channel
// costs the data logger 480 KB, and an input of a few KB names a few hundred channels),
// and below the fuzzer's own limit, so that a growth is reported here with its input.
constexpr qint64 residentLimitBytes = qint64(1536) * 1024 * 1024;

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        __builtin_trap();
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

void checkResidentSize(int frame)
{
    const qint64 resident = residentBytes();
    if (resident <= residentLimitBytes)
        return;
    std::fprintf(stderr, "resident size %lld MiB after frame %d\n", static_cast<long long>(resident >> 20), frame);
    __builtin_trap();
}

// Every row and role, as the views read them.
void readModel(const QAbstractItemModel &model)
{
    const QList<int> roles = model.roleNames().keys();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (const int role : roles)
            model.data(model.index(row, 0), role);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startOffscreenApplication(argc, argv);
    return 0;
}

// Whatever a telemetry peer sends, its frames go through the client, the live chain, the
// data logger and the live models as they do in the program, synchronously: nothing may
// crash, and the process must not grow beyond what such an input rightly takes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ChannelManager catalogue(QString(), QStringLiteral("en"));
    // A fresh program state for every input bounds the run to what the input holds.
    DataLoggerStack stack(catalogue);

    std::size_t offset = 0;
    for (int frame = 0; frame < maxFrames && offset + 3 <= size; ++frame) {
        const std::uint8_t control = data[offset];
        const std::size_t length = std::min<std::size_t>(data[offset + 1] | (data[offset + 2] << 8), size - offset - 3);
        const QByteArray bytes(reinterpret_cast<const char *>(data + offset + 3), qsizetype(length));
        offset += 3 + length;

        if (control & togglePause)
            stack.presenter.set_paused(!stack.presenter.paused());
        if (control & tickFirst)
            stack.live.throttle.outputTick();
        stack.live.client.onBinaryMessageReceived(bytes);
        checkResidentSize(frame);
    }
    stack.live.throttle.outputTick();
    QCoreApplication::processEvents();

    readModel(stack.live.valueModel);
    readModel(stack.live.eventModel);
    const QQmlPropertyMap &values = *stack.live.realtimeValues.channelValues();
    for (const QString &key : values.keys())
        values.value(key);
    checkResidentSize(maxFrames);
    return 0;
}
