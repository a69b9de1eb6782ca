/*
 * Registers the track map's value types with Qt's meta-type system and its object types with QML,
 * in two independent functions.
 */
#include "view/trackmap/trackmaptypes.h"

#include "presenter/trackmap/geojsonmapreader.h"
#include "presenter/shell/qmlmodule.h"
#include "presenter/trackmap/trackmaprules.h"
#include "service/trackmap/geojsonmap.h"
#include "service/trackmap/gpxfileparser.h"
#include "service/trackmap/gpxtrack.h"
#include "view/trackmap/trackmapcanvas.h"

#include <QtQml/QQmlEngine>

namespace vardix::trackmap {

void registerGpxFileParser()
{
    qRegisterMetaType<GpxPoint>("GpxPoint");
    qmlmodule::registerCreatable<GpxFileParser>("GpxFileParser");
}

void registerTrackMapTypes()
{
    constexpr const char *module = "Vardix.TrackMap";
    qRegisterMetaType<GeoBounds>("GeoBounds");
    qRegisterMetaType<GeoJsonMap>("GeoJsonMap");
    qRegisterMetaType<GpxTrack>("GpxTrack");
    qmlRegisterType<TrackMapCanvas>(module, 1, 0, "TrackMapCanvas");
    qmlRegisterType<GeoJsonMapReader>(module, 1, 0, "GeoJsonMapReader");
    // The engine calls this factory when it first needs the singleton and then owns the object, so
    // each engine must get a new instance rather than a shared one.
    qmlRegisterSingletonType<TrackMapRules>(module, 1, 0, "TrackMapRules",
                                            [](QQmlEngine *, QJSEngine *) { return new TrackMapRules; });
}

} // namespace vardix::trackmap
