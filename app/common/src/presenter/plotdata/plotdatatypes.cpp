/*
 * Makes the plot configuration classes and plot data sources known to Qt's type system and to QML,
 * in one pass that keeps no state.
 */
#include "presenter/plotdata/plotdatatypes.h"

#include "presenter/plotconfig/plotconfig.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "presenter/plotdata/staticplotpresenter.h"
#include "presenter/shell/qmlmodule.h"

namespace vardix::plotdata {

using namespace vardix::qmlmodule;

void registerTypes()
{
    qRegisterMetaType<PlotSeriesConfigs *>("PlotSeriesConfigs *");
    registerCreatable<PlotConfig>("PlotConfig");
    registerCreatable<PlotSeriesConfig>("PlotSeriesConfig");
    registerCreatable<PlotAxisConfig>("PlotAxisConfig");
    registerCreatable<StaticPlotPresenter>("StaticPlotPresenter");
    registerUncreatable<PlotDataSource>("PlotDataSource");
    // Its constructor takes a DataLogger and a ChannelManager, which QML has no way to pass.
    registerUncreatable<DataLoggerPresenter>("DataLoggerPresenter");
}

} // namespace vardix::plotdata
