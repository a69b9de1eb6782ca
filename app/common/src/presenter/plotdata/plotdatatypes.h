#pragma once

namespace vardix::plotdata {

// Registers the plot configuration and the plot data sources in the QML module
// Vardix 1.0: the creatable "PlotConfig", "PlotSeriesConfig", "PlotAxisConfig"
// and "StaticPlotPresenter", and "PlotDataSource" and "DataLoggerPresenter",
// which QML cannot create; the series list type under the name
// "PlotSeriesConfigs *" so that QML can read a configuration's lists. Called
// once at start-up, before any QML is loaded.
void registerTypes();

} // namespace vardix::plotdata
