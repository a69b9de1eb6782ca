#pragma once

// Makes the track map known to QML; each is called once at start-up, before
// the first QML document loads.
namespace vardix::trackmap {

// The creatable type "GpxFileParser" in the module "Vardix" 1.0, and the
// meta-type "GpxPoint" of the points it returns.
void registerGpxFileParser();

// The module "Vardix.TrackMap" 1.0 that the track map view imports: the
// creatable types "TrackMapCanvas" and "GeoJsonMapReader", the singleton
// "TrackMapRules", and the meta-types of the maps they pass.
void registerTrackMapTypes();

} // namespace vardix::trackmap
