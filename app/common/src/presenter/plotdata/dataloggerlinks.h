#pragma once

class DataLogger;
class DataLoggerPresenter;
class LiveDataListModel;
class LiveDataMux;
class RealtimeChannelData;
class TelemetryClient;

// The data logger's place beside the live-data chain, owned by the composition root.
struct DataLoggerLinks
{
    TelemetryClient &telemetryClient;
    DataLogger &dataLogger;
    LiveDataMux &mux;
};

// What a pause stops besides recording: the status aging of the live views.
struct StatusAgingLinks
{
    DataLoggerPresenter &presenter;
    LiveDataListModel &valueModel;
    RealtimeChannelData &realtimeData;
};

namespace vardix::datalogger {

// Connects, in this order: every telemetry batch to the logger, which must come
// after vardix::livedata::wireLiveDataChain so the logger records a batch that the
// chain takes at once only once the chain has shown it (one that the chain holds
// to show merged with later ones is recorded meanwhile); the logger's recording
// switch to the mux, which then shows live values while recording and historic
// ones while not; the logger's historic values to the mux's second input.
void wireDataLogger(const DataLoggerLinks &links);

// Connects the presenter's pause to the status aging of the live value list and
// of the real-time channel data (in this order, after the presenter's own
// reaction to a pause), then tells both the present state once, so time spent
// looking back ages no channel.
void wireStatusAgingToPause(const StatusAgingLinks &links);

} // namespace vardix::datalogger
