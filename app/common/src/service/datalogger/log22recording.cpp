/*
 * Turns a device log into a recording in two passes over its records. The first counts the records
 * and collects the channel ids, so that the limits are checked before the block of values is
 * allocated. The second fills that block, and each channel then gets its own stretch of it.
 */
#include "service/datalogger/log22recording.h"

#include "service/channels/numericcasts.h"
#include "service/datalogger/log22.h"

#include <algorithm>
#include <limits>
#include <set>

namespace vardix::recording {

std::optional<Recording> fromLog22(log22::Log &log, QString *error)
{
    std::set<quint32> ids;
    quint64 records = 0;
    log.seek(0);
    // A broken record ends the loop as the end of the data does, so the records before it are
    // still loaded.
    while (const log22::Record *record = log.decodeDataFrame()) {
        ++records;
        for (const auto &[id, value] : record->values)
            ids.insert(id);
        if (ids.size() > maxChannels) {
            *error = QStringLiteral("the device log has more than %1 channels").arg(maxChannels);
            return std::nullopt;
        }
    }
    if (records == 0) {
        *error = QStringLiteral("the device log holds no records");
        return std::nullopt;
    }
    // Counts at least one channel, so that records without pairs are limited too.
    if (records * std::max<quint64>(ids.size(), 1) > maxValues) {
        *error = QStringLiteral("the device log holds more than %1 values").arg(maxValues);
        return std::nullopt;
    }

    const std::vector<quint32> channelIds(ids.begin(), ids.end());
    // Every channel's values in one block, channel after channel.
    std::vector<float> values(records * channelIds.size(), std::numeric_limits<float>::quiet_NaN());
    Recording recording;
    recording.timesMs.reserve(records);

    log.seek(0);
    std::size_t sample = 0;
    const log22::Record *record = nullptr;
    while (sample < records && (record = log.decodeDataFrame())) {
        recording.timesMs.push_back(record->timeMs);
        for (const auto &[id, value] : record->values) {
            // The ids are sorted and the first pass saw each of them, so the search finds an exact
            // match.
            const auto channel = std::size_t(std::lower_bound(channelIds.begin(), channelIds.end(), id)
                                             - channelIds.begin());
            // With 3 records, sample 2 of channel 1 lands at 1 * 3 + 2 = 5. An id repeated within
            // a record keeps its last value.
            values[channel * records + sample] = narrowToFloat(value);
        }
        ++sample;
    }
    const std::span<const float> kept = recording.keep(std::move(values));
    recording.channels.reserve(channelIds.size());
    for (std::size_t channel = 0; channel < channelIds.size(); ++channel)
        recording.channels.push_back({VardixId(channelIds[channel]), kept.subspan(channel * records, records)});
    return recording;
}

} // namespace vardix::recording
