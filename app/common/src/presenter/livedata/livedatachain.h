#pragma once

class LiveDataCoalescer;
class LiveDataFilter;
class LiveDataListModel;
class LiveDataMux;
class LiveDataThrottle;
class LiveEventListModel;
class LiveValueDispatcher;
class RealtimeChannelData;
class RealtimeChannelValuesModel;
class TelemetryClient;

// The long-lived objects that carry live batches from the telemetry client to the
// models behind the views, owned by the composition root.
struct LiveDataChain
{
    TelemetryClient &telemetryClient;
    LiveDataCoalescer &coalescer;
    LiveValueDispatcher &dispatcher;
    LiveEventListModel &eventModel;
    LiveDataFilter &filter;
    LiveDataMux &mux;
    LiveDataThrottle &throttle;
    LiveDataListModel &valueModel;
    RealtimeChannelData &realtimeData;
    RealtimeChannelValuesModel &realtimeValues;
};

namespace vardix::livedata {

// Connects the chain so that one batch travels through it within one emission:
// events to the event list before the batch's values are filtered; the mux's
// output to the throttle before the real-time channel data. The order of the
// connections is that order; changing it changes what the views see first.
// Batches enter through the coalescer: one that the views are in time for goes
// through at once; those that queue up behind it in one event-loop turn go through
// together, merged, at the turn's end.
void wireLiveDataChain(const LiveDataChain &chain);

} // namespace vardix::livedata
