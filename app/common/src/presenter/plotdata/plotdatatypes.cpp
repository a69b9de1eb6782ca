#include "presenter/plotdata/plotdatatypes.h"

#include "presenter/plotconfig/plotconfig.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "presenter/plotdata/staticplotpresenter.h"

#include <QtQml/QQmlEngine>

namespace {

constexpr const char *Module = "Vardix";
constexpr int MajorVersion = 1;
constexpr int MinorVersion = 0;

} // namespace

namespace vardix::plotdata {

void registerTypes()
{
    const QString notCreatable = QStringLiteral("Can not create this class");
    qRegisterMetaType<PlotSeriesConfigs *>("PlotSeriesConfigs *");
    qmlRegisterType<PlotConfig>(Module, MajorVersion, MinorVersion, "PlotConfig");
    qmlRegisterType<PlotSeriesConfig>(Module, MajorVersion, MinorVersion, "PlotSeriesConfig");
    qmlRegisterType<PlotAxisConfig>(Module, MajorVersion, MinorVersion, "PlotAxisConfig");
    qmlRegisterType<StaticPlotPresenter>(Module, MajorVersion, MinorVersion, "StaticPlotPresenter");
    qmlRegisterUncreatableType<PlotDataSource>(Module, MajorVersion, MinorVersion, "PlotDataSource", notCreatable);
    qmlRegisterUncreatableType<DataLoggerPresenter>(Module, MajorVersion, MinorVersion, "DataLoggerPresenter",
                                                    notCreatable);
}

} // namespace vardix::plotdata
