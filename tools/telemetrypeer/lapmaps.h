#pragma once

#include <QtCore/QByteArray>

class SyntheticVehicle;

// The circuit the synthetic vehicle laps, as the map files the track map
// reads, so that the vehicle can be watched going round it. The files in
// tools/telemetrypeer/maps/ are these, written by quillarc-lap-maps.
namespace vardix::lapmaps {

inline constexpr const char *circuitName = "Quillarc test circuit";

// A GPX track of the lap, closed at the start line.
QByteArray gpx(const SyntheticVehicle &vehicle);

// A GeoJSON feature collection: the circuit, the start line and the lines
// that begin sectors 2 and 3, across the track.
QByteArray geoJson(const SyntheticVehicle &vehicle);

} // namespace vardix::lapmaps
