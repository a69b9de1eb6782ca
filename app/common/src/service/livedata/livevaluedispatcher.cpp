/*
 * Counts the events in a batch first and lets the count choose the path: all events, none, or a
 * mixture that is copied into two lists.
 */
#include "service/livedata/livevaluedispatcher.h"

#include <algorithm>

namespace {

bool isEvent(const LiveValues::value_type &pair)
{
    return pair.first.isEvent();
}

} // namespace

LiveValueDispatcher::LiveValueDispatcher(QObject *parent)
    : QObject(parent)
{
}

void LiveValueDispatcher::updateLiveValues(qulonglong monotonicTimestampMs, const LiveValues &values)
{
    // Most batches hold only values (or only events): they pass on shared, uncopied.
    const auto eventCount = std::count_if(values.cbegin(), values.cend(), isEvent);
    // An empty batch ends here too, as 0 equals 0, and emits nothing.
    if (eventCount == values.size()) {
        if (!values.isEmpty())
            emit liveEventsRecieved(monotonicTimestampMs, values);
        return;
    }
    if (eventCount == 0) {
        emit liveDataValuesRecieved(monotonicTimestampMs, values);
        return;
    }

    LiveValues events;
    LiveValues channelValues;
    // Of 10 pairs with 3 events, 3 and 7 places are reserved, so neither list grows while it
    // fills.
    events.reserve(eventCount);
    channelValues.reserve(values.size() - eventCount);
    for (const auto &pair : values)
        (isEvent(pair) ? events : channelValues).append(pair);
    emit liveEventsRecieved(monotonicTimestampMs, events);
    emit liveDataValuesRecieved(monotonicTimestampMs, channelValues);
}
