/*
 * Joins the data logger and its presenter to the live-data objects by Qt connections, after which
 * data and pause changes travel by signals alone. Call each function once: a second call would
 * connect everything again and log each batch twice.
 */
#include "presenter/plotdata/dataloggerlinks.h"

#include "presenter/livedata/livedatalistmodel.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "service/datalogger/datalogger.h"
#include "service/livedata/livedatamux.h"
#include "service/livedata/realtimechanneldata.h"
#include "service/telemetry/telemetryclient.h"

namespace vardix::datalogger {

void wireDataLogger(const DataLoggerLinks &links)
{
    QObject::connect(&links.telemetryClient, &TelemetryClient::liveValuesReceived, &links.dataLogger,
                     &DataLogger::logValues);
    QObject::connect(&links.dataLogger, &DataLogger::recordNewDataChanged, &links.mux, &LiveDataMux::set_primaryInput);
    QObject::connect(&links.dataLogger, &DataLogger::historicValuesChanged, &links.mux,
                     &LiveDataMux::inputValuesSecondary);
}

void wireStatusAgingToPause(const StatusAgingLinks &links)
{
    QObject::connect(&links.presenter, &DataLoggerPresenter::pausedChanged, &links.valueModel,
                     &LiveDataListModel::setStatusAgingPaused);
    QObject::connect(&links.presenter, &DataLoggerPresenter::pausedChanged, &links.realtimeData,
                     &RealtimeChannelData::setStatusAgingPaused);
    // The signal tells only of later changes, so without these calls a view wired during a pause
    // would go on aging until the next one.
    links.valueModel.setStatusAgingPaused(links.presenter.paused());
    links.realtimeData.setStatusAgingPaused(links.presenter.paused());
}

} // namespace vardix::datalogger
