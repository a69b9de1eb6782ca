#include "service/datalogger/loggedsamples.h"
#include "service/datalogger/recordedtimeline.h"
#include "service/datalogger/recording.h"
#include "service/datalogger/recordingfile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A recording file comes from anywhere: whatever its bytes, reading it with the
// program's own reader settings must not crash, a recording read must be whole
// (samples, and as many values per channel as times), and the logger must be
// able to take it and answer from it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    std::optional<Recording> recording = vardix::recording::readBytes(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), &error);
    if (!recording)
        return error.isEmpty() ? (__builtin_trap(), 0) : 0;
    if (recording->timesMs.empty() || recording->channels.size() > vardix::recording::maxChannels)
        __builtin_trap();
    for (const RecordedChannel &channel : recording->channels) {
        if (channel.values.size() != recording->timesMs.size())
            __builtin_trap();
    }

    vardix::datalogger::continueTimeLine(recording->timesMs);
    const std::vector<TimestampMs> times = recording->timesMs;
    for (std::size_t i = 1; i < times.size(); ++i) {
        if (times[i] < times[i - 1])
            __builtin_trap();
    }
    const LoggedSamples samples = LoggedSamples::fromRecording(std::move(*recording), [](VardixId) { return 0.0; });
    std::vector<float> series;
    for (int channel = 0; channel < int(samples.channels().size()) && channel < 4; ++channel) {
        samples.seriesInWindow(channel, times.front(), times.back(), 1000, std::nullopt, series, true);
        samples.latestSeries(channel, times.back(), 1000, std::nullopt, series, true);
        samples.nearestValue(channel, times[times.size() / 2]);
    }
    samples.nearestValues(times.front());
    return 0;
}
