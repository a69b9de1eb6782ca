#pragma once

#include "presenter/plotdata/dataloggerpresenter.h"
#include "service/datalogger/datalogger.h"

#include <QtCore/QCoreApplication>

// Channels beyond the sample catalogue: logged as they come, neither filtered
// nor converted.
namespace vardix::plottest {
constexpr VardixId::Raw channelA = 0x0100F001;
constexpr VardixId::Raw channelB = 0x0100F002;
constexpr VardixId::Raw channelC = 0x0100F003;
} // namespace vardix::plottest

// The data logger and its presenter over a catalogue, on a clock that stands
// still: the present moment is the time last logged.
struct LoggedPlotData
{
    explicit LoggedPlotData(ChannelManager &catalogue)
        : logger(&catalogue, nullptr, [] { return qint64(0); })
        , presenter(&logger, &catalogue)
    {
    }

    // Logs one batch, then lets the queued notice of it arrive.
    void log(qulonglong timeMs, const LiveValues &values)
    {
        logger.logValues(timeMs, values);
        QCoreApplication::processEvents();
    }

    DataLogger logger;
    DataLoggerPresenter presenter;
};
