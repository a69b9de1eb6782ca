#pragma once

#include "livestack.h"
#include "presenter/plotdata/dataloggerlinks.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "service/datalogger/datalogger.h"

// The live-data objects with the data logger and its presenter, created and
// wired in the composition root's order: logger and presenter first, the live
// chain next, then the logger's links to the chain and the pause's to the
// status aging.
struct DataLoggerStack
{
    explicit DataLoggerStack(ChannelManager &catalogue,
                             const vardix::livedata::MillisecondClock &clock = vardix::livedata::monotonicClock())
        : dataLogger(&catalogue, nullptr, clock)
        , presenter(&dataLogger, &catalogue)
        , live(catalogue, clock)
    {
        vardix::datalogger::wireStatusAgingToPause({presenter, live.valueModel, live.realtimeData});
        vardix::datalogger::wireDataLogger({live.client, dataLogger, live.mux});
    }

    DataLogger dataLogger;
    DataLoggerPresenter presenter;
    LiveStack live;
};
