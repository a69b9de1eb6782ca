/*
 * Builds ten live-data objects around one channel catalogue and wires them in the constructor, so
 * declaring one variable gives a test a connected chain. Members are public, so any stage can be
 * driven or inspected directly.
 */
#pragma once

#include "presenter/livedata/livedatachain.h"
#include "presenter/livedata/livedatalistmodel.h"
#include "presenter/livedata/liveeventlistmodel.h"
#include "presenter/livedata/realtimechannelvaluesmodel.h"
#include "service/livedata/livedatacoalescer.h"
#include "service/livedata/livedatafilter.h"
#include "service/livedata/livedatamux.h"
#include "service/livedata/livedatathrottle.h"
#include "service/livedata/livevaluedispatcher.h"
#include "service/livedata/realtimechanneldata.h"
#include "service/telemetry/telemetryclient.h"

// The live-data objects of the program, wired as the composition root wires them.
struct LiveStack
{
    // One `statusClock` goes to both `valueModel` and `realtimeData`, so a test's own clock moves
    // the two together.
    explicit LiveStack(ChannelManager &catalogue,
                       const vardix::livedata::MillisecondClock &statusClock = vardix::livedata::monotonicClock())
        : eventModel(&catalogue)
        , filter(&catalogue)
        , valueModel(&catalogue, nullptr, statusClock)
        , realtimeData(&catalogue, nullptr, statusClock)
        , realtimeValues(&realtimeData)
    {
        // The braces fill the chain by position, so the order here matters.
        vardix::livedata::wireLiveDataChain({client, coalescer, dispatcher, eventModel, filter, mux, throttle,
                                             valueModel, realtimeData, realtimeValues});
    }

    TelemetryClient client;
    LiveDataCoalescer coalescer;
    LiveValueDispatcher dispatcher;
    LiveEventListModel eventModel;
    LiveDataFilter filter;
    LiveDataMux mux;
    LiveDataThrottle throttle;
    LiveDataListModel valueModel;
    // Declared before `realtimeValues`, which takes its address: it is constructed first and
    // destroyed last.
    RealtimeChannelData realtimeData;
    RealtimeChannelValuesModel realtimeValues;
};
