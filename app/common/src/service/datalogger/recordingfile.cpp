#include "service/datalogger/recordingfile.h"

#include "platform/filewrites.h"
#include "platform/memorypages.h"
#include "service/datalogger/loggedsamples.h"
#include "service/datalogger/recordingrefusal.h"
#include "service/localfiles/localfile.h"

#include "datalogfile.capnp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <capnp/any.h>
#include <capnp/message.h>
#include <capnp/serialize-packed.h>
#include <kj/exception.h>
#include <kj/io.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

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

// The most words of message a file of that size can hold, with the message's frame.
quint64 fileCapacityWords(qint64 fileBytes)
{
    return quint64(fileBytes) * wordsPerPackedByte + headroomWords;
}

// Hands the packed bytes to a Qt device; a write that fails ends the save, and
// so does its observer, told the share of `expectedBytes` written.
class DeviceOutputStream : public kj::OutputStream
{
public:
    DeviceOutputStream(QIODevice &device, qint64 expectedBytes, std::function<bool(double)> observer)
        : m_device(device)
        , m_expectedBytes(std::max<qint64>(expectedBytes, 1))
        , m_observer(std::move(observer))
    {
    }

    void write(const void *buffer, size_t size) override
    {
        if (m_device.write(static_cast<const char *>(buffer), qint64(size)) != qint64(size)) {
            // Qt gives no words for a short write (a full disk, the file-size limit).
            fail(QCoreApplication::translate("DataLogger", "writing failed: %1").arg(vardix::lastFileErrorText()));
        }
        m_written += qint64(size);
        if (m_observer && !m_observer(std::min(double(m_written) / double(m_expectedBytes), 1.0)))
            fail(QStringLiteral("the save was stopped"));
    }

private:
    [[noreturn]] static void fail(const QString &reason)
    {
        kj::throwFatalException(kj::Exception(kj::Exception::Type::FAILED, __FILE__, __LINE__,
                                              kj::heapString(reason.toUtf8().constData())));
    }

    QIODevice &m_device;
    const qint64 m_expectedBytes;
    const std::function<bool(double)> m_observer;
    qint64 m_written = 0;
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

// The share of a save that reading the samples takes; packing and writing them takes the rest.
constexpr double readShare = 0.3;

// The longest a save reads the samples at a time. Recording waits until it is done,
// and so do the plots' queries once recording waits.
constexpr std::chrono::microseconds longestRead{2000};
// How many blocks of samples of a channel a save reads in one go, after the first:
// enough for the channel's values to be read and written in long runs, few enough
// that the blocks of all channels are read long before recording lets go of them.
constexpr qint64 stretchBlocks = 16;
// The first write to a page of fresh memory waits for the system to provide it: the
// pages of the message are touched, outside any read, before values are read into them.
constexpr std::size_t pageBytes = 4096;

// A save's view of the samples it writes. It fixes which samples they are, with
// their times and channels and the values of their first block, in one short read;
// builds the message outside any read; then reads the other values into it in short
// reads, each at most about longestRead, a stretch of blocks of samples at a time,
// channel by channel, oldest first. Recording, should it go on meanwhile, lets go of
// the values of a block only once all its samples have left the ring: the first block
// may go with the next sample recorded, so it is read with the times; the rest stay
// for at least a block's worth of samples after that, far longer than a stretch takes.
class SampleCapture
{
public:
    SampleCapture(const vardix::recording::SamplesReader &reader, const vardix::recording::SaveStepHook &stepHook)
        : m_reader(reader)
        , m_stepHook(stepHook)
    {
    }

    // Whether there are samples to save.
    bool fix(const vardix::recording::SavedSpan &span)
    {
        m_reader([&](const LoggedSamples &samples) {
            qsizetype first = 0;
            qsizetype end = samples.length();
            if (span.window) {
                first = samples.firstPositionAtOrAfter(span.window->first);
                end = std::max(first, samples.firstPositionAfter(span.window->second));
            }
            m_count = end - first;
            if (m_count == 0)
                return;
            m_firstSample = samples.oldestSample() + first;
            m_times.resize(std::size_t(m_count));
            copyTimes(samples.slotTimes(), samples.slotStretches(first, m_count), m_times.data());
            m_channelIds.reserve(samples.channels().size());
            for (const LoggedChannel &channel : samples.channels())
                m_channelIds.push_back(channel.id.raw());
            m_firstBlockEnd = std::min(endOfBlock(m_firstSample, 1), m_firstSample + m_count);
            const auto firstBlockSamples = qsizetype(m_firstBlockEnd - m_firstSample);
            m_firstBlockValues.resize(m_channelIds.size() * std::size_t(firstBlockSamples));
            for (std::size_t channel = 0; channel < m_channelIds.size(); ++channel)
                samples.rawValues(int(channel), m_firstSample, firstBlockSamples,
                                  m_firstBlockValues.data() + channel * std::size_t(firstBlockSamples));
        });
        if (m_count == 0)
            return false;
        tell(vardix::recording::SaveStep::SamplesFixed);
        return true;
    }

    // The words of the message that holds the samples fixed.
    std::size_t messageWords() const
    {
        // The root pointer and struct, the times, the channel list's tag and elements, and
        // each channel's values, two to a word.
        const auto channels = std::size_t(m_channelIds.size());
        const auto samples = std::size_t(m_count);
        return 1 + 4 + samples + 1 + 2 * channels + channels * ((samples + 1) / 2);
    }

    // The message with the times and channels, and room for the values.
    void build(capnp::MessageBuilder &message)
    {
        auto file = message.initRoot<schema::DataLogFile>();
        std::copy(m_times.cbegin(), m_times.cend(), numbersOf<TimestampMs>(file.initTimestamps(uint(m_count))));
        m_times = {};
        auto channels = file.initChannels(uint(m_channelIds.size()));
        m_values.reserve(m_channelIds.size());
        for (std::size_t index = 0; index < m_channelIds.size(); ++index) {
            auto channel = channels[uint(index)];
            channel.setChannelId(m_channelIds[index]);
            m_values.push_back(numbersOf<float>(channel.initValues(uint(m_count))));
        }
        const auto firstBlockSamples = std::size_t(m_firstBlockEnd - m_firstSample);
        for (std::size_t channel = 0; channel < m_values.size(); ++channel) {
            const auto first = m_firstBlockValues.cbegin() + std::ptrdiff_t(channel * firstBlockSamples);
            std::copy(first, first + std::ptrdiff_t(firstBlockSamples), m_values[channel]);
        }
        m_firstBlockValues = {};
    }

    // False when values left the ring before they were read, or the observer stopped the save.
    bool readValues(QString *error, const vardix::recording::SaveObserver &observer)
    {
        const qint64 end = m_firstSample + m_count;
        for (qint64 from = m_firstBlockEnd; from < end;) {
            const qint64 to = std::min(endOfBlock(from, stretchBlocks), end);
            touchPages(from, to);
            for (std::size_t channel = 0; channel < m_values.size();) {
                if (!readSome(from, to, &channel)) {
                    *error = QCoreApplication::translate(
                        "DataLogger",
                        "recording went on and its oldest samples left the ring before they were saved");
                    return false;
                }
                const double valuesRead = double(from - m_firstSample) * double(m_values.size())
                                          + double(channel) * double(to - from);
                if (observer && !observer(readShare * valuesRead / (double(m_count) * double(m_values.size())))) {
                    *error = QStringLiteral("the save was stopped");
                    return false;
                }
            }
            from = to;
        }
        return true;
    }

private:
    // The end of `blocks` blocks of samples, counted from the block that holds `sample`.
    static qint64 endOfBlock(qint64 sample, qint64 blocks)
    {
        return (sample / ChannelHistory::blockSamples + blocks) * ChannelHistory::blockSamples;
    }

    void tell(vardix::recording::SaveStep step) const
    {
        if (m_stepHook)
            m_stepHook(step);
    }

    float *valuesOf(std::size_t channel, qint64 sample) const { return m_values[channel] + (sample - m_firstSample); }

    // The pages the channels' values of the samples from `from` to `to` go to, so
    // that no read waits for them.
    void touchPages(qint64 from, qint64 to) const
    {
        for (std::size_t channel = 0; channel < m_values.size(); ++channel) {
            const auto begin = reinterpret_cast<std::uintptr_t>(valuesOf(channel, from));
            const auto end = reinterpret_cast<std::uintptr_t>(valuesOf(channel, to));
            // The values are not written yet: zero, as the message was made.
            for (std::uintptr_t address = begin; address < end; address = (address / pageBytes + 1) * pageBytes)
                *reinterpret_cast<volatile float *>(address) = 0.0f;
        }
    }

    // Reads the values of the samples from `from` to `to` of the channels from
    // `*channel` on, as many as one read takes; false, reading nothing, when they
    // have left the ring.
    bool readSome(qint64 from, qint64 to, std::size_t *channel)
    {
        bool held = false;
        m_reader([&](const LoggedSamples &samples) {
            tell(vardix::recording::SaveStep::ReadingValues);
            held = samples.holdsValuesFrom(from);
            if (!held)
                return;
            const auto until = std::chrono::steady_clock::now() + longestRead;
            do {
                samples.rawValues(int(*channel), from, qsizetype(to - from), valuesOf(*channel, from));
                ++*channel;
            } while (*channel < m_values.size() && std::chrono::steady_clock::now() < until);
        });
        return held;
    }

    const vardix::recording::SamplesReader &m_reader;
    const vardix::recording::SaveStepHook &m_stepHook;
    qint64 m_firstSample = 0;
    qsizetype m_count = 0;
    std::vector<TimestampMs> m_times;
    std::vector<VardixId::Raw> m_channelIds;
    qint64 m_firstBlockEnd = 0;
    std::vector<float> m_firstBlockValues; // channel after channel, until the message holds them
    std::vector<float *> m_values;         // per channel, where its values go in the message
};

// A message built in one block of memory sized for it, in large pages where the system
// has them; without the block, or should it fall short, the rest is built as the library
// builds it.
class SizedMessageBuilder : public capnp::MessageBuilder
{
public:
    explicit SizedMessageBuilder(std::size_t words)
        : m_block(std::min(words, largestSegmentWords) * sizeof(capnp::word))
    {
    }

    kj::ArrayPtr<capnp::word> allocateSegment(uint minimumSize) override
    {
        const std::size_t blockWords = m_block.size() / sizeof(capnp::word);
        if (m_blockGiven || blockWords < minimumSize)
            return m_rest.allocateSegment(minimumSize);
        m_blockGiven = true;
        return {static_cast<capnp::word *>(m_block.data()), blockWords};
    }

private:
    // The most a segment may hold.
    static constexpr std::size_t largestSegmentWords = (std::size_t(1) << capnp::SEGMENT_WORD_COUNT_BITS) - 1;

    vardix::LargePageMemory m_block;
    bool m_blockGiven = false;
    capnp::MallocMessageBuilder m_rest{firstSegmentWords};
};

// The decoded message of a file and what it is read from, kept together as long
// as a recording's values lie in it. The reader reads the message's segments from
// its stream as they are first reached.
class ReadMessage
{
public:
    ReadMessage(kj::Own<kj::BufferedInputStream> input, quint64 traversalLimitWords)
        : m_input(std::move(input))
        , m_reader(*m_input, options(traversalLimitWords))
    {
    }

    schema::DataLogFile::Reader root() { return m_reader.getRoot<schema::DataLogFile>(); }

    // Reads every segment the message announces, also those no pointer reaches,
    // so that a damaged end fails the read here and not later, when it is let go.
    void readToTheEnd()
    {
        for (uint segment = 0; m_reader.getSegment(segment) != nullptr; ++segment) {
        }
    }

private:
    static capnp::ReaderOptions options(quint64 traversalLimitWords)
    {
        capnp::ReaderOptions options;
        options.traversalLimitInWords = traversalLimitWords;
        options.nestingLimit = nestingLimit;
        return options;
    }

    kj::Own<kj::BufferedInputStream> m_input;
    capnp::PackedMessageReader m_reader;
};

// The numbers of a list as they lie in the message, when the list is a plain
// array of them, as the program writes it; nothing for a list of wider elements,
// as another writer may make it.
template <typename Value, typename List>
std::span<const Value> plainNumbers(List list)
{
    const capnp::AnyList::Reader any = capnp::toAny(list);
    constexpr capnp::ElementSize plainSize =
        sizeof(Value) == 4 ? capnp::ElementSize::FOUR_BYTES : capnp::ElementSize::EIGHT_BYTES;
    static_assert(sizeof(Value) == 4 || sizeof(Value) == 8);
    if (any.getElementSize() != plainSize)
        return {};
    return {reinterpret_cast<const Value *>(any.getRawBytes().begin()), list.size()};
}

template <typename Value, typename List>
std::vector<Value> copied(List list)
{
    if (const std::span<const Value> numbers = plainNumbers<Value>(list); numbers.size() == list.size())
        return {numbers.begin(), numbers.end()};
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
        *error = QCoreApplication::translate("DataLogger", "the recording holds no samples");
        return std::nullopt;
    }
    const auto channels = file.getChannels();
    if (channels.size() > vardix::recording::maxChannels) {
        *error = QCoreApplication::translate("DataLogger", "the recording has more than %1 channels")
                     .arg(vardix::recording::maxChannels);
        return std::nullopt;
    }
    if (LoggedSamples::bytesFor(times.size(), channels.size()) > memoryBudgetBytes) {
        *error = vardix::recording::refusal::beyondMemoryBudget(memoryBudgetBytes);
        return std::nullopt;
    }
    Recording recording;
    recording.timesMs = copied<TimestampMs>(times);
    recording.channels.reserve(channels.size());
    for (const auto channel : channels) {
        const auto values = channel.getValues();
        if (values.size() != times.size()) {
            *error = QCoreApplication::translate("DataLogger", "channel %1 holds %2 values for %3 times")
                         .arg(channel.getChannelId())
                         .arg(values.size())
                         .arg(times.size());
            return std::nullopt;
        }
        std::span<const float> numbers = plainNumbers<float>(values);
        if (numbers.size() != values.size())
            numbers = recording.keep(copied<float>(values));
        recording.channels.push_back({VardixId(channel.getChannelId()), numbers});
    }
    return recording;
}

// A refusal tells the user in `error` what it means for the file, and gives the
// reader's own words, where it has any, in `readerText`.
std::optional<Recording> readMessage(kj::Own<kj::BufferedInputStream> input, qint64 fileBytes,
                                     quint64 traversalLimitWords, qint64 memoryBudgetBytes, QString *error,
                                     QString *readerText)
{
    if (fileBytes == 0) {
        *error = vardix::recording::refusal::emptyFile();
        return std::nullopt;
    }
    // Reading or letting go of a damaged message throws; the recording counts only
    // once its message was read to the end.
    std::shared_ptr<ReadMessage> message;
    try {
        message = std::shared_ptr<ReadMessage>(new ReadMessage(std::move(input), traversalLimitWords),
                                               [](ReadMessage *read) {
                                                   try {
                                                       delete read;
                                                   } catch (const kj::Exception &) {
                                                       // Read to the end already: nothing is left to fail.
                                                   }
                                               });
        std::optional<Recording> recording = checkedRecording(message->root(), memoryBudgetBytes, error);
        if (!recording)
            return std::nullopt;
        message->readToTheEnd();
        recording->valueStorage.push_back(std::move(message));
        return recording;
    } catch (const kj::Exception &exception) {
        *readerText = describe(exception);
        *error = vardix::recording::refusal::ofReader(exception.getDescription().cStr(),
                                                      traversalLimitWords < fileCapacityWords(fileBytes),
                                                      memoryBudgetBytes);
        return std::nullopt;
    }
}

// Tells its observer how much of the file was read, and ends the read when the
// observer asks to.
class ObservedInputStream : public kj::InputStream
{
public:
    ObservedInputStream(kj::InputStream &input, qint64 fileBytes, vardix::recording::ReadObserver observer)
        : m_input(input)
        , m_fileBytes(fileBytes)
        , m_observer(std::move(observer))
    {
    }

    size_t tryRead(void *buffer, size_t minBytes, size_t maxBytes) override
    {
        const size_t read = m_input.tryRead(buffer, minBytes, maxBytes);
        m_bytesRead += qint64(read);
        const double share = m_fileBytes > 0 ? std::min(double(m_bytesRead) / double(m_fileBytes), 1.0) : 1.0;
        if (m_observer && !m_observer(share))
            kj::throwFatalException(KJ_EXCEPTION(FAILED, "the read was stopped"));
        return read;
    }

private:
    kj::InputStream &m_input;
    qint64 m_fileBytes;
    qint64 m_bytesRead = 0;
    vardix::recording::ReadObserver m_observer;
};

// What the streams below read, made before them (a base made first).
struct OpenFile
{
    OpenFile(std::unique_ptr<QFile> opened, vardix::recording::ReadObserver observer)
        : file(std::move(opened))
        , stream(file->handle())
        , observed(stream, file->size(), std::move(observer))
    {
    }

    std::unique_ptr<QFile> file;
    kj::FdInputStream stream;
    ObservedInputStream observed;
};
struct HeldBytes
{
    QByteArray bytes;
};

// Streams that hold what they read, so that a message read from them may be kept.
class FileInputStream : private OpenFile, public kj::BufferedInputStreamWrapper
{
public:
    FileInputStream(std::unique_ptr<QFile> file, vardix::recording::ReadObserver observer)
        : OpenFile(std::move(file), std::move(observer))
        , kj::BufferedInputStreamWrapper(OpenFile::observed)
    {
    }
};

class BytesInputStream : private HeldBytes, public kj::ArrayInputStream
{
public:
    explicit BytesInputStream(QByteArray bytes)
        : HeldBytes{std::move(bytes)}
        , kj::ArrayInputStream(kj::arrayPtr(reinterpret_cast<const kj::byte *>(HeldBytes::bytes.constData()),
                                            std::size_t(HeldBytes::bytes.size())))
    {
    }
};

} // namespace

namespace vardix::recording {

quint64 traversalLimitWords(qint64 fileBytes, qint64 memoryBudgetBytes)
{
    return std::min(fileCapacityWords(fileBytes), quint64(memoryBudgetBytes) / bytesPerWord + headroomWords);
}

bool saveRecording(const QString &path, const SamplesReader &reader, const SavedSpan &span, QString *error,
                   const SaveObserver &observer, const SaveStepHook &stepHook)
{
    try {
        SampleCapture capture(reader, stepHook);
        if (!capture.fix(span)) {
            *error = span.window ? QCoreApplication::translate("DataLogger", "the visible window holds no samples")
                                 : QCoreApplication::translate("DataLogger", "the recording holds no samples");
            return false;
        }
        SizedMessageBuilder message(capture.messageWords());
        capture.build(message);
        if (!capture.readValues(error, observer))
            return false;
        QSaveFile file(path);
        // Unbuffered: a buffered write that runs out of room is committed as if it were whole.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            *error = file.errorString();
            return false;
        }
        try {
            // Packing leaves out zero bytes and adds a tag byte per word: about the message's size.
            const qint64 expectedBytes = qint64(message.sizeInWords() * bytesPerWord);
            DeviceOutputStream device(file, expectedBytes, [&](double shareWritten) {
                return !observer || observer(readShare + (1.0 - readShare) * shareWritten);
            });
            kj::BufferedOutputStreamWrapper buffered(device);
            capnp::writePackedMessage(buffered, message);
            buffered.flush();
        } catch (const kj::Exception &) {
            file.cancelWriting();
            throw;
        }
        if (!file.commit()) {
            *error = file.errorString();
            return false;
        }
        return true;
    } catch (const kj::Exception &exception) {
        *error = describe(exception);
        return false;
    }
}

std::optional<Recording> readFile(const QString &path, qint64 memoryBudgetBytes, QString *error,
                                  const ReadObserver &observer)
{
    auto file = std::make_unique<QFile>(path);
    if (QString refusal = localfiles::openRegularFile(*file); !refusal.isEmpty()) {
        *error = std::move(refusal);
        return std::nullopt;
    }
    const qint64 fileBytes = file->size();
    QString readerText;
    std::optional<Recording> recording =
        readMessage(kj::heap<FileInputStream>(std::move(file), observer), fileBytes,
                    traversalLimitWords(fileBytes, memoryBudgetBytes), memoryBudgetBytes, error, &readerText);
    if (!readerText.isEmpty())
        qInfo().noquote() << "[DataLogger] Reading" << path << "stopped:" << readerText;
    return recording;
}

std::optional<Recording> readBytes(QByteArrayView bytes, QString *error)
{
    return readBytes(bytes, error, traversalLimitWords(bytes.size(), LoggedSamples::defaultMemoryBudgetBytes));
}

std::optional<Recording> readBytes(QByteArrayView bytes, QString *error, quint64 traversalLimitWords)
{
    // The recording's values lie in the message read, which may outlive the caller's bytes.
    QString readerText;
    return readMessage(kj::heap<BytesInputStream>(bytes.toByteArray()), bytes.size(), traversalLimitWords,
                       LoggedSamples::defaultMemoryBudgetBytes, error, &readerText);
}

} // namespace vardix::recording
