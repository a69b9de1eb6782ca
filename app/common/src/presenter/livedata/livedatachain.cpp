/*
 * Connects the stages of the live data path from the telemetry client to the models the views
 * read. The path forks twice: the dispatcher sends values to the filter and events to the event
 * model, and the mux feeds both the throttled value list and the real-time channel data.
 */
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

namespace vardix::livedata {

// Must run once for a given set of objects: a second call would double the connections, and each
// signal would then reach its slot twice.
void wireLiveDataChain(const LiveDataChain &chain)
{
    QObject::connect(&chain.telemetryClient, &TelemetryClient::liveValuesReceived, &chain.coalescer,
                     &LiveDataCoalescer::inputValues);
    QObject::connect(&chain.coalescer, &LiveDataCoalescer::outputValues, &chain.dispatcher,
                     &LiveValueDispatcher::updateLiveValues);
    QObject::connect(&chain.dispatcher, &LiveValueDispatcher::liveDataValuesRecieved, &chain.filter,
                     &LiveDataFilter::inputValues);
    QObject::connect(&chain.dispatcher, &LiveValueDispatcher::liveEventsRecieved, &chain.eventModel,
                     &LiveEventListModel::updateEvents);
    QObject::connect(&chain.filter, &LiveDataFilter::outputValues, &chain.mux, &LiveDataMux::inputValuesPrimary);
    // The throttle and the real-time data listen to the same mux signal, and Qt calls directly
    // connected slots in the order they were connected, so this connection has to come first.
    QObject::connect(&chain.mux, &LiveDataMux::outputValues, &chain.throttle, &LiveDataThrottle::inputValues);
    QObject::connect(&chain.throttle, &LiveDataThrottle::outputValues, &chain.valueModel,
                     &LiveDataListModel::updateValues);
    QObject::connect(&chain.mux, &LiveDataMux::outputValues, &chain.realtimeData,
                     &RealtimeChannelData::realtimeChannelValuesUpdate);
    QObject::connect(&chain.realtimeData, &RealtimeChannelData::realtimeChannelValuesChanged, &chain.realtimeValues,
                     &RealtimeChannelValuesModel::updateChannelValues);
}

} // namespace vardix::livedata
