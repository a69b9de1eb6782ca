#include "qmltypes.h"

#include "presenter/channels/bossmodelfilter.h"
#include "presenter/channels/channelpreferencespresenter.h"
#include "presenter/channels/channelproperty.h"
#include "presenter/configuration/configurationtypes.h"
#include "presenter/livedata/realtimechannelvaluemodel.h"
#include "presenter/plotdata/plotdatatypes.h"
#include "presenter/shell/helppresenter.h"
#include "presenter/shell/qmlmodule.h"
#include "presenter/toast/toastmanager.h"
#include "service/chat/textclient.h"
#include "service/voice/voiceclient.h"
#include "view/plots/gputimeplot.h"
#include "view/paintedplot/plotxyview.h"
#include "view/surfaceplot/tablesurfaceplot.h"
#include "view/trackmap/trackmaptypes.h"

#include <QtQml/QQmlEngine>

namespace vardix::qmltypes {
namespace {

using namespace vardix::qmlmodule;

// Every window has an engine of its own, and an instance registered for one engine
// serves only that one: each engine asks for the one program-owned notifier instead.
void registerToastManager()
{
    ToastManager *toastManager = &ToastManager::instance();
    qmlRegisterSingletonType<ToastManager>(Name, MajorVersion, MinorVersion, "ToastManager",
                                           [toastManager](QQmlEngine *, QJSEngine *) -> QObject * {
                                               QJSEngine::setObjectOwnership(toastManager, QJSEngine::CppOwnership);
                                               return toastManager;
                                           });
}

} // namespace

void registerQmlTypes()
{
    registerCreatable<BossModelFilter>("BossModelFilter");
    registerCreatable<RealtimeChannelValueModel>("RealtimeChannelValueModel");
    vardix::trackmap::registerGpxFileParser();
    vardix::trackmap::registerTrackMapTypes();
    // The configuration editor's types (its command enumeration, the presenter to name,
    // its models) and the meta-types its signals carry.
    vardix::configuration::registerTypes();
    // The plot configuration, the static plot presenter, and the data logger's presenter
    // and its base the plot data source, which QML may only name.
    vardix::plotdata::registerTypes();
    registerUncreatable<VoiceClient>("VoiceClient");
    registerUncreatable<TextClient>("TextClient");
    registerUncreatable<ChannelPreferencesPresenter>("ChannelPreferencesPresenter");
    registerUncreatable<HelpPresenter>("HelpPresenter");
    // The plot items; the GPU XY plot is left out on purpose.
    registerCreatable<GpuTimePlot>("GpuTimePlot");
    registerCreatable<TableSurfacePlot>("TableSurfacePlot");
    registerCreatable<PlotXYView>("PlotXYView");
    registerCreatable<ChannelProperty>("ChannelProperty");
    registerToastManager();
}

} // namespace vardix::qmltypes
