/*
 * Registers the track map's QML types from C++, for tests that load its view.
 */
#include "trackviewtypes.h"

#include "presenter/livedata/realtimechannelvaluemodel.h"
#include "service/livedata/realtimechanneldata.h"
#include "view/trackmap/trackmaptypes.h"

#include <QtQml/qqml.h>

void registerTrackViewTypes()
{
    // The initializer of a function-local static runs once, even with concurrent callers.
    static const bool registered = [] {
        qmlRegisterType<RealtimeChannelValueModel>("Vardix", 1, 0, "RealtimeChannelValueModel");
        vardix::trackmap::registerGpxFileParser();
        vardix::trackmap::registerTrackMapTypes();
        return true;
    }();
    Q_UNUSED(registered);
}
