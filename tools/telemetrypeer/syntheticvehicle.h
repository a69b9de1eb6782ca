#pragma once

#include "telemetryframes.h"

#include <QtCore/QList>
#include <QtCore/QPointF>

#include <array>

// A vehicle lapping a closed circuit, for the local telemetry peer. It brakes
// for the corners and accelerates out of them; its position, speed, engine,
// pedals, steering and g forces follow from that, with lap and gear-shift events
// and a few text channels. Channels beyond its own are filled with slow waves on
// identifiers the catalogue does not know.
class SyntheticVehicle
{
public:
    // How many channels the vehicle itself has; `channelCount` below that sends the first ones only.
    static int ownChannelCount();

    explicit SyntheticVehicle(int channelCount);

    // The circuit's centre line from the start line on, in driving order, in
    // metres east (x) and north (y) of the circuit's centre.
    QList<QPointF> circuitMetres() const;
    // Where a point so many metres east (x) and north (y) of the circuit's
    // centre lies on the globe: x the longitude, y the latitude in degrees.
    static QPointF geoPosition(QPointF metres);

    // Moves the vehicle on by `elapsedMs` and writes `channelCount` channel
    // values, then the events of that step, into `samples` (emptied first).
    void advance(qint64 elapsedMs, vardix::telemetryframes::ChannelSamples &samples);

private:
    struct TrackPoint
    {
        double xM;         // east of the circuit's centre
        double yM;         // north of the circuit's centre
        double curvature;  // 1/m, positive to the left
        double speedMps;   // the speed the vehicle has there
        double accelMps2;  // along the track
    };

    static constexpr int trackPointCount = 2048;

    void appendOwnChannels(vardix::telemetryframes::ChannelSamples &samples, const TrackPoint &point) const;
    void appendFillerChannels(vardix::telemetryframes::ChannelSamples &samples) const;
    void shiftGears(double speedMps, vardix::telemetryframes::ChannelSamples &events);

    int m_channelCount;
    std::array<TrackPoint, trackPointCount> m_track{};
    double m_pointSpacingM = 0.0; // track length / trackPointCount
    double m_distanceM = 0.0;     // along the current lap
    double m_timeS = 0.0;         // since the start
    double m_lapStartS = 0.0;
    int m_lap = 1;
    int m_gear = 1;
};
