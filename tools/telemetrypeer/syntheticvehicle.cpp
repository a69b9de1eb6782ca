/*
 * Computes a whole lap in advance and then plays it back. The constructor samples the circuit into
 * a ring of evenly spaced points and gives each a speed and an acceleration that grip, brakes and
 * engine allow. Each advance() moves the distance along that ring, looks up the point reached,
 * shifts gears and derives the channel values from it. Time, distance, lap and gear carry over
 * between calls, so the values depend on the order and length of the steps.
 */
#include "syntheticvehicle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using vardix::telemetryframes::ChannelSample;
using vardix::telemetryframes::ChannelSamples;

namespace {

// Sample catalogue channels the vehicle sends, in the order it sends them.
enum Channel : quint32 {
    GpsLatitude = 0x01000A34,
    GpsLongitude = 0x01000A35,
    DriveSpeed = 0x01000090,
    EngineSpeed = 0x01000010,
    Gear = 0x01000070,
    PedalPosition = 0x0101006B,
    ThrottlePosition = 0x01000069,
    BrakePressureFront = 0x0100008D,
    BrakePressureRear = 0x0100008E,
    SteeringWheelAngle = 0x01000700,
    GForceLateral = 0x010000A1,
    GForceLongitudinal = 0x010000A2,
    EngineTorque = 0x010000C8,
    EnginePower = 0x010000D1,
    CoolantTemperature = 0x01000020,
    OilPressure = 0x01000030,
    BatteryVoltage = 0x01000040,
    LapNumber = 0x01000B11,
    LapDistance = 0x01000B12,
    LapTime = 0x01000B10,
    LoggingStatus = 0x01000B00,
    DriverName = 0x41000B20, // text channels carry a number on the wire too
    TrackName = 0x41000B21,
};
// Sizes the array of values in appendOwnChannels and tells where the fillers begin, so it must
// grow with each channel added there.
constexpr int ownChannels = 23;

enum Event : quint32 {
    LapCompleted = 0x21000B30,
    GearshiftUp = 0x21000B31,
    GearshiftDown = 0x21000B32,
};

// Filler channels: base identifiers from 0x3000 up, the catalogue holds none of them.
constexpr quint32 fillerFirstId = 0x01003000;
// After 4096 base identifiers the fillers start again at the first base with the next index, which
// sits from bit 16 up.
constexpr int fillerBasesPerIndex = 0x1000;

constexpr double gravity = 9.81;
constexpr double centreLatitude = 46.5;
constexpr double centreLongitude = 7.0;
constexpr double metresPerDegree = 111320.0;
constexpr double topSpeedMps = 75.0;
constexpr double lateralGripG = 1.6;
constexpr double accelerationMps2 = 6.0;
constexpr double brakingMps2 = 12.0;
constexpr double wheelRadiusM = 0.33;
constexpr double finalDrive = 3.9;
constexpr std::array gearRatios{3.2, 2.3, 1.8, 1.45, 1.2, 1.0};
constexpr double upshiftRpm = 7800.0;
constexpr double downshiftRpm = 4200.0;
constexpr double steeringRatio = 14.0;
constexpr double wheelbaseM = 2.7;

// The circuit as straights and arcs, driven anticlockwise from the start line
// eastwards: a slow first corner, a chicane on the back straight, three more
// corners of different speeds. The two straights after the chicane are as long
// as it takes to close the lap.
struct Segment
{
    double lengthM;
    double curvature; // 1/m, positive to the left
};

constexpr Segment straight(double lengthM)
{
    return {lengthM, 0.0};
}

// Degrees above zero turn left, below zero right; the length is positive either way. arc(90, 35)
// is 54.98 m long with a curvature of 1/35.
constexpr Segment arc(double degrees, double radiusM)
{
    return {radiusM * (degrees < 0 ? -degrees : degrees) * std::numbers::pi / 180, (degrees < 0 ? -1 : 1) / radiusM};
}

// The turns must add up to 360 degrees for the lap to end in the heading it began with: four times
// 90, and -25 and 25 cancel out.
constexpr std::array circuit{
    straight(800), arc(90, 35),  straight(400),    arc(90, 120), straight(150), arc(-25, 70),
    arc(25, 70),   straight(545.83), arc(90, 50), straight(428.12), arc(90, 90),
};

// Wheel turns per minute times both gear ratios. 75 m/s in sixth gear gives about 8460 rpm. The
// gear counts from 1 and must not exceed the number of ratios.
double engineRpm(double speedMps, int gear)
{
    return speedMps / (2 * std::numbers::pi * wheelRadiusM) * 60.0 * finalDrive * gearRatios[size_t(gear - 1)];
}

} // namespace

QList<QPointF> SyntheticVehicle::circuitMetres() const
{
    QList<QPointF> points;
    points.reserve(trackPointCount);
    for (const TrackPoint &point : m_track)
        points.append(QPointF(point.xM, point.yM));
    return points;
}

// Treats the ground as flat around the centre, which is enough for a circuit. A degree of
// longitude shrinks with the cosine of the latitude, to about 76.6 km here, so 1000 m east is
// about 0.01305 degrees.
QPointF SyntheticVehicle::geoPosition(QPointF metres)
{
    return {centreLongitude + metres.x() / (metresPerDegree * std::cos(centreLatitude * std::numbers::pi / 180)),
            centreLatitude + metres.y() / metresPerDegree};
}

int SyntheticVehicle::ownChannelCount()
{
    return ownChannels;
}

// Lays out the points first, then the speeds, which need the curvature and spacing, then the
// accelerations, which need the final speeds. A negative channel count becomes 0.
SyntheticVehicle::SyntheticVehicle(int channelCount)
    : m_channelCount(std::max(channelCount, 0))
{
    // The circuit sampled at even distances, centred on the origin.
    double length = 0.0;
    for (const Segment &segment : circuit)
        length += segment.lengthM;
    // The segments add up to about 2848.4 m, so the 2048 points lie about 1.39 m apart.
    m_pointSpacingM = length / trackPointCount;
    double x = 0.0, y = 0.0, heading = 0.0, segmentStart = 0.0;
    auto segment = circuit.cbegin();
    for (int i = 0; i < trackPointCount; ++i) {
        const double distance = i * m_pointSpacingM;
        // Walks x, y and heading to the start of the segment that holds this distance. The last
        // segment is never left, so rounding cannot push the iterator past the end.
        while (segment + 1 != circuit.cend() && distance >= segmentStart + segment->lengthM) {
            const double k = segment->curvature;
            const double end = segment->lengthM;
            // The exact end of an arc, from integrating the heading along it. That formula divides
            // by the curvature, so a straight needs its own case.
            x += k == 0 ? end * std::cos(heading) : (std::sin(heading + k * end) - std::sin(heading)) / k;
            y += k == 0 ? end * std::sin(heading) : (std::cos(heading) - std::cos(heading + k * end)) / k;
            heading += k * end;
            segmentStart += end;
            ++segment;
        }
        const double k = segment->curvature;
        const double t = distance - segmentStart;
        TrackPoint &point = m_track[size_t(i)];
        point.xM = x + (k == 0 ? t * std::cos(heading) : (std::sin(heading + k * t) - std::sin(heading)) / k);
        point.yM = y + (k == 0 ? t * std::sin(heading) : (std::cos(heading) - std::cos(heading + k * t)) / k);
        point.curvature = k;
    }
    double sumX = 0.0, sumY = 0.0;
    for (const TrackPoint &point : m_track) {
        sumX += point.xM;
        sumY += point.yM;
    }
    // Both sums are complete before any point moves; subtracting the mean puts the circuit's
    // centre at (0, 0), where geoPosition expects it.
    for (TrackPoint &point : m_track) {
        point.xM -= sumX / trackPointCount;
        point.yM -= sumY / trackPointCount;
    }

    // The speed the grip allows at each point; then braking before and
    // accelerating after each corner.
    auto at = [this](int i) -> TrackPoint & { return m_track[size_t((i + trackPointCount) % trackPointCount)]; };
    for (int i = 0; i < trackPointCount; ++i) {
        // Grip limits v² times curvature: a radius of 35 m allows sqrt(1.6 * 9.81 * 35), about
        // 23.4 m/s. The floor of 1e-6 avoids dividing by zero on straights, where the top speed
        // then wins.
        at(i).speedMps = std::min(topSpeedMps, std::sqrt(lateralGripG * gravity / std::max(std::abs(at(i).curvature), 1e-6)));
    }
    for (int pass = 0; pass < 2; ++pass) {
        // Goes backwards, since a corner limits the points before it: v² may exceed that of the
        // next point by 2 * 12 * 1.39, so 23.4 m/s allows about 24.1 one point earlier. Two rounds
        // carry a limit across the start line.
        for (int i = 2 * trackPointCount; i > 0; --i)
            at(i - 1).speedMps = std::min(at(i - 1).speedMps, std::sqrt(std::pow(at(i).speedMps, 2) + 2 * brakingMps2 * m_pointSpacingM));
        // The same forwards with the weaker acceleration. Taking the minimum means a sweep can
        // only lower speeds, so the corner limits hold.
        for (int i = 1; i < 2 * trackPointCount; ++i)
            at(i).speedMps = std::min(at(i).speedMps, std::sqrt(std::pow(at(i - 1).speedMps, 2) + 2 * accelerationMps2 * m_pointSpacingM));
    }
    // From v² = v0² + 2as between neighbours; the last point looks at the first, as the lap is
    // closed.
    for (int i = 0; i < trackPointCount; ++i)
        at(i).accelMps2 = (std::pow(at(i + 1).speedMps, 2) - std::pow(at(i).speedMps, 2)) / (2 * m_pointSpacingM);
    // shiftGears changes one gear per step, so the starting gear is found here: about 37.8 m/s at
    // the start line leads to third gear.
    while (engineRpm(m_track[0].speedMps, m_gear) > upshiftRpm && m_gear < int(gearRatios.size()))
        ++m_gear;
}

void SyntheticVehicle::advance(qint64 elapsedMs, ChannelSamples &samples)
{
    samples.clear();
    const double stepS = std::max<qint64>(elapsedMs, 0) / 1000.0;
    m_timeS += stepS;
    const auto pointIndex = [this] { return size_t(m_distanceM / m_pointSpacingM) % trackPointCount; };
    // The speed at the old position counts for the whole step; at 75 m/s, 20 ms make 1.5 m.
    m_distanceM += m_track[pointIndex()].speedMps * stepS;

    // Kept apart until the end, because the channel values must come first in the samples.
    ChannelSamples events;
    const double lapLength = m_pointSpacingM * trackPointCount;
    if (m_distanceM >= lapLength) {
        // Keeps what was driven beyond the line, so the distance runs on smoothly into the new
        // lap.
        m_distanceM = std::fmod(m_distanceM, lapLength);
        m_lapStartS = m_timeS;
        ++m_lap;
        events.append({LapCompleted, 1.0});
    }
    const TrackPoint &point = m_track[pointIndex()];
    // Shifting comes before the values are written, so gear and engine speed already show the new
    // gear.
    shiftGears(point.speedMps, events);

    appendOwnChannels(samples, point);
    appendFillerChannels(samples);
    samples.append(events);
}

// Makes at most one shift per call and reports the gear now engaged. The gap between the two
// limits stops it from shifting to and fro: 7800 rpm in first become about 5600 in second, well
// above 4200.
void SyntheticVehicle::shiftGears(double speedMps, ChannelSamples &events)
{
    const int topGear = int(gearRatios.size());
    if (m_gear < topGear && engineRpm(speedMps, m_gear) > upshiftRpm) {
        ++m_gear;
        events.append({GearshiftUp, double(m_gear)});
    } else if (m_gear > 1 && engineRpm(speedMps, m_gear) < downshiftRpm) {
        --m_gear;
        events.append({GearshiftDown, double(m_gear)});
    }
}

void SyntheticVehicle::appendOwnChannels(ChannelSamples &samples, const TrackPoint &point) const
{
    const double rpm = std::max(engineRpm(point.speedMps, m_gear), 900.0);
    // Accelerations within 0.05 count as coasting, with neither pedal pressed. The full 6 m/s²
    // gives 40 + 60 = 100 percent.
    const double pedal = point.accelMps2 > 0.05 ? std::min(100.0, 40.0 + point.accelMps2 * 10.0) : 0.0;
    // A share of the full braking: -6 m/s² gives 0.5, hence 4000 at the front and 2500 at the
    // rear.
    const double braking = point.accelMps2 < -0.05 ? -point.accelMps2 / brakingMps2 : 0.0;
    const double torque = pedal * 5.5;
    const double wobble = std::sin(m_timeS * 0.05);
    const QPointF position = geoPosition(QPointF(point.xM, point.yM));
    // Values are converted from the track point's metres and seconds on the way in, speed to km/h
    // for example. In the 35 m corner the steering shows atan(2.7 / 35) times 14, about 62
    // degrees.
    const std::array<ChannelSample, ownChannels> values{{
        {GpsLatitude, position.y()},
        {GpsLongitude, position.x()},
        {DriveSpeed, point.speedMps * 3.6},
        {EngineSpeed, rpm},
        {Gear, double(m_gear)},
        {PedalPosition, pedal},
        {ThrottlePosition, pedal * 0.98},
        {BrakePressureFront, braking * 8000.0},
        {BrakePressureRear, braking * 5000.0},
        {SteeringWheelAngle, std::atan(wheelbaseM * point.curvature) * steeringRatio * 180 / std::numbers::pi},
        {GForceLateral, point.speedMps * point.speedMps * point.curvature / gravity},
        {GForceLongitudinal, point.accelMps2 / gravity},
        {EngineTorque, torque},
        {EnginePower, torque * rpm * 2 * std::numbers::pi / 60.0 / 1000.0},
        {CoolantTemperature, 88.0 + 4.0 * wobble},
        {OilPressure, 150.0 + rpm * 0.07},
        {BatteryVoltage, 13.8 + 0.2 * wobble},
        {LapNumber, double(m_lap)},
        {LapDistance, m_distanceM},
        {LapTime, m_timeS - m_lapStartS},
        {LoggingStatus, 2.0},
        {DriverName, 1.0},
        {TrackName, 1.0},
    }};
    // A smaller channel count cuts the list from the end: 3 leaves the position and the speed.
    const auto count = std::min<qsizetype>(m_channelCount, ownChannels);
    samples.append(QList<ChannelSample>(values.cbegin(), values.cbegin() + count));
}

void SyntheticVehicle::appendFillerChannels(ChannelSamples &samples) const
{
    // Does not run at all when the vehicle's own channels already fill the count.
    for (int i = 0; i < m_channelCount - ownChannels; ++i) {
        // Index 0 gives 0x01003000, index 4096 gives 0x01013000.
        const quint32 id = fillerFirstId + quint32(i % fillerBasesPerIndex) + (quint32(i / fillerBasesPerIndex) << 16);
        // Swings between 10 and 90; the index shifts the phase and varies the pace, so neighbours
        // differ.
        samples.append({id, 50.0 + 40.0 * std::sin(m_timeS * (0.2 + 0.01 * (i % 50)) + i)});
    }
}
