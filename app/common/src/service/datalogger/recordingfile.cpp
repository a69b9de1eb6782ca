#include "service/datalogger/recordingfile.h"

#include "platform/filewrites.h"
#include "service/datalogger/loggedsamples.h"
#include "service/localfiles/localfile.h"

#include "datalogfile.capnp.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <capnp/any.h>
#include <capnp/message.h>
#include <capnp/serialize-packed.h>
#include <kj/exception.h>
#include <kj/io.h>

#include <algorithm>
#include <bit>
#include <limits>

namespace {

namespace schema = vardix::recording::schema;

// The wire is little-endian like the machines the program runs on, so a list of
// numbers lies in the message as an array of them.
static_assert(std::endian::native == std::endian::little);

constexpr uint firstSegmentWords = 1024;
constexpr int nestingLimit = 64;

// In packed encoding two bytes stand for a run of up to 256 zero words, so a file
// holds at most 128 words of message per byte.
constexpr quint64 wordsPerPackedByte = 128;
// The message's root and list headers, and the far pointers between its segments.
constexpr quint64 headroomWords = 64;
constexpr quint64 bytesPerWord = 8;

// Hands the packed bytes to a Qt device; a write that fails ends the save.
class DeviceOutputStream : public kj::OutputStream
{
public:
    explicit DeviceOutputStream(QIODevice &device)
        : m_device(device)
    {
    }

    void write(const void *buffer, size_t size) override
    {
        if (m_device.write(static_cast<const char *>(buffer), qint64(size)) == qint64(size))
            return;
        // Qt gives no words for a short write (a full disk, the file-size limit).
        const QByteArray reason = "writing failed: " + vardix::lastFileErrorText().toUtf8();
        kj::throwFatalException(
            kj::Exception(kj::Exception::Type::FAILED, __FILE__, __LINE__, kj::heapString(reason.constData())));
    }

private:
    QIODevice &m_device;
};

QString describe(const kj::Exception &exception)
{
    return QString::fromUtf8(exception.getDescription().cStr());
}

// The numbers of a list just made, as an array to fill in place: the message
// builder's segments are its own writable memory.
template <typename Value, typename List>
Value *numbersOf(List list)
{
    const kj::ArrayPtr<const kj::byte> bytes = capnp::toAny(list.asReader()).getRawBytes();
    return reinterpret_cast<Value *>(const_cast<kj::byte *>(bytes.begin()));
}

void copyTimes(const std::vector<TimestampMs> &times, const SlotStretches &stretches, TimestampMs *out)
{
    for (const SlotStretch &stretch : stretches)
        out = std::copy_n(times.data() + stretch.first, stretch.count, out);
}

void buildMessage(capnp::MessageBuilder &message, const LoggedSamples &samples, qsizetype first, qsizetype count)
{
    const SlotStretches stretches = samples.slotStretches(first, count);
    auto file = message.initRoot<schema::DataLogFile>();
    copyTimes(samples.slotTimes(), stretches, numbersOf<TimestampMs>(file.initTimestamps(uint(count))));
    auto channels = file.initChannels(uint(samples.channels().size()));
    for (std::size_t index = 0; index < samples.channels().size(); ++index) {
        auto channel = channels[uint(index)];
        channel.setChannelId(samples.channels()[index].id.raw());
        samples.rawValues(int(index), first, count, numbersOf<float>(channel.initValues(uint(count))));
    }
}

// Copies a list of numbers. One that lies in the message as a plain array, as the
// program writes it, is copied whole; one of wider elements, as another writer may
// make it, element by element.
template <typename Value, typename List>
std::vector<Value> copied(List list)
{
    const capnp::AnyList::Reader any = capnp::toAny(list);
    constexpr capnp::ElementSize plainSize =
        sizeof(Value) == 4 ? capnp::ElementSize::FOUR_BYTES : capnp::ElementSize::EIGHT_BYTES;
    static_assert(sizeof(Value) == 4 || sizeof(Value) == 8);
    if (any.getElementSize() == plainSize) {
        const auto *numbers = reinterpret_cast<const Value *>(any.getRawBytes().begin());
        return std::vector<Value>(numbers, numbers + list.size());
    }
    std::vector<Value> values;
    values.reserve(list.size());
    for (const auto value : list)
        values.push_back(value);
    return values;
}

std::optional<Recording> checkedRecording(schema::DataLogFile::Reader file, qint64 memoryBudgetBytes,
                                         QString *error)
{
    const auto times = file.getTimestamps();
    if (times.size() == 0) {
        *error = QStringLiteral("the recording holds no samples");
        return std::nullopt;
    }
    const auto channels = file.getChannels();
    if (channels.size() > vardix::recording::maxChannels) {
        *error = QStringLiteral("the recording has more than %1 channels").arg(vardix::recording::maxChannels);
        return std::nullopt;
    }
    if (LoggedSamples::bytesFor(times.size(), channels.size()) > memoryBudgetBytes) {
        *error = QStringLiteral("the recording needs more than the %1 MiB the data logger may hold")
                     .arg(memoryBudgetBytes >> 20);
        return std::nullopt;
    }
    Recording recording;
    recording.timesMs = copied<TimestampMs>(times);
    recording.channels.reserve(channels.size());
    for (const auto channel : channels) {
        const auto values = channel.getValues();
        if (values.size() != times.size()) {
            *error = QStringLiteral("channel %1 holds %2 values for %3 times")
                         .arg(channel.getChannelId())
                         .arg(values.size())
                         .arg(times.size());
            return std::nullopt;
        }
        recording.channels.push_back({VardixId(channel.getChannelId()), copied<float>(values)});
    }
    return recording;
}

std::optional<Recording> readMessage(kj::BufferedInputStream &input, quint64 traversalLimitWords,
                                     qint64 memoryBudgetBytes, QString *error)
{
    // The reader may read the rest of a damaged message, and fail, when it is
    // destroyed: it lives in a scope of its own inside the try block, and the
    // recording counts only once it is gone.
    std::optional<Recording> recording;
    try {
        capnp::ReaderOptions options;
        options.traversalLimitInWords = traversalLimitWords;
        options.nestingLimit = nestingLimit;
        capnp::PackedMessageReader message(input, options);
        recording = checkedRecording(message.getRoot<schema::DataLogFile>(), memoryBudgetBytes, error);
    } catch (const kj::Exception &exception) {
        *error = describe(exception);
        return std::nullopt;
    }
    return recording;
}

} // namespace

namespace vardix::recording {

quint64 traversalLimitWords(qint64 fileBytes, qint64 memoryBudgetBytes)
{
    return std::min(quint64(fileBytes) * wordsPerPackedByte, quint64(memoryBudgetBytes) / bytesPerWord)
           + headroomWords;
}

bool writeFile(const QString &path, const LoggedSamples &samples, qsizetype first, qsizetype count,
               QString *error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that runs out of room is committed as if it were whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    try {
        capnp::MallocMessageBuilder message(firstSegmentWords);
        buildMessage(message, samples, first, count);
        DeviceOutputStream device(file);
        kj::BufferedOutputStreamWrapper buffered(device);
        capnp::writePackedMessage(buffered, message);
        buffered.flush();
    } catch (const kj::Exception &exception) {
        file.cancelWriting();
        *error = describe(exception);
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

std::optional<Recording> readFile(const QString &path, qint64 memoryBudgetBytes, QString *error)
{
    QFile file(path);
    if (QString refusal = localfiles::openRegularFile(file); !refusal.isEmpty()) {
        *error = std::move(refusal);
        return std::nullopt;
    }
    kj::FdInputStream stream(file.handle());
    kj::BufferedInputStreamWrapper buffered(stream);
    return readMessage(buffered, traversalLimitWords(file.size(), memoryBudgetBytes), memoryBudgetBytes, error);
}

std::optional<Recording> readBytes(QByteArrayView bytes, QString *error)
{
    return readBytes(bytes, error, traversalLimitWords(bytes.size(), LoggedSamples::defaultMemoryBudgetBytes));
}

std::optional<Recording> readBytes(QByteArrayView bytes, QString *error, quint64 traversalLimitWords)
{
    kj::ArrayInputStream stream(
        kj::arrayPtr(reinterpret_cast<const kj::byte *>(bytes.data()), std::size_t(bytes.size())));
    return readMessage(stream, traversalLimitWords, LoggedSamples::defaultMemoryBudgetBytes, error);
}

} // namespace vardix::recording
