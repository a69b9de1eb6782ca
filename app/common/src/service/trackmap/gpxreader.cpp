/*
 * Reads a GPX document in a single forward pass into a flat list of waypoints, route points and
 * track points. GpxDocumentReader::read() descends through nested forEachChild() loops, and
 * readPoint() consumes each point element with its name and description. All of them share one XML
 * stream, so each handler must leave it at the end of its own element. An error raised on the
 * stream ends every loop at once, and read() then reports it instead of the points.
 */
#include "service/trackmap/gpxreader.h"

#include "service/trackmap/trackfile.h"

#include <QtCore/QDebug>
#include <QtCore/QLoggingCategory>
#include <QtCore/QXmlStreamReader>

#include <cmath>
#include <optional>

namespace {

// A coordinate in degrees within ±limit; "nan" and "inf", which the C locale
// reads as numbers, are no coordinates.
std::optional<double> coordinate(QStringView text, double limit)
{
    // A missing attribute arrives as empty text, which is no number, so it gives no coordinate.
    // The limit itself is allowed: 90 passes as a latitude, 90.1 does not.
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > limit)
        return std::nullopt;
    return value;
}

QString generatedName(const QString &kind, qsizetype number)
{
    if (kind == GpxPoint::Waypoint)
        return QStringLiteral("Waypoint %1").arg(number);
    if (kind == GpxPoint::RoutePoint)
        return QStringLiteral("Route Point %1").arg(number);
    return QStringLiteral("Track Point %1").arg(number);
}

// One pass over a document. Element names are compared without namespace
// prefixes, case-sensitively.
class GpxDocumentReader
{
public:
    explicit GpxDocumentReader(const QByteArray &document)
        : m_xml(document)
    {
    }

    vardix::trackmap::GpxReadResult read(const QString &source);

private:
    bool atElement(QStringView name) const { return m_xml.name() == name; }
    // Reads the children of the current element, handing each to `child`.
    template <typename Child>
    void forEachChild(Child child)
    {
        // Ends at the closing tag of the current element or on an error. `child` must read or skip
        // its element to the end, else the loop would go on inside that element and stop at the
        // wrong tag.
        while (m_xml.readNextStartElement())
            child();
    }
    // Reads a point element, or skips it when its coordinates are unusable.
    void readPoint(const QString &kind, qsizetype &count);
    void readExtensions(QString &description);

    QXmlStreamReader m_xml;
    QList<GpxPoint> m_points;
    // One counter per kind, running on across all routes and tracks, to number the points without
    // a name.
    qsizetype m_waypoints = 0;
    qsizetype m_routePoints = 0;
    qsizetype m_trackPoints = 0;
    // Tells the error raised at the point limit from a real fault in the XML.
    bool m_tooManyPoints = false;
};

vardix::trackmap::GpxReadResult GpxDocumentReader::read(const QString &source)
{
    // A document without any root element passes this test; the loop below then finds nothing and
    // the stream's own error is reported.
    if (m_xml.readNextStartElement() && !atElement(u"gpx"))
        return {{}, QStringLiteral("Root element is not 'gpx'")};
    // Stops at the end of the root element: nothing after it is read.
    forEachChild([this] {
        if (atElement(u"wpt")) {
            readPoint(GpxPoint::Waypoint, m_waypoints);
        } else if (atElement(u"rte")) {
            forEachChild([this] {
                if (atElement(u"rtept"))
                    readPoint(GpxPoint::RoutePoint, m_routePoints);
                else
                    m_xml.skipCurrentElement();
            });
        } else if (atElement(u"trk")) {
            forEachChild([this] {
                if (!atElement(u"trkseg"))
                    return m_xml.skipCurrentElement();
                forEachChild([this] {
                    if (atElement(u"trkpt"))
                        readPoint(GpxPoint::TrackPoint, m_trackPoints);
                    else
                        m_xml.skipCurrentElement();
                });
            });
        } else {
            m_xml.skipCurrentElement();
        }
    });
    // Tested before hasError(), which is also true once the limit has raised its error.
    if (m_tooManyPoints)
        return {{}, QStringLiteral("Too many points: %1").arg(source)};
    // Points read before the fault are dropped, so a damaged document gives no partial list.
    if (m_xml.hasError())
        return {{}, QStringLiteral("XML parsing error: %1").arg(m_xml.errorString())};
    return {std::move(m_points), {}};
}

void GpxDocumentReader::readPoint(const QString &kind, qsizetype &count)
{
    // Taken before the children are read, since the stream holds only the attributes of the
    // element it is at.
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const auto lat = coordinate(attributes.value(QLatin1StringView("lat")), 90.0);
    const auto lon = coordinate(attributes.value(QLatin1StringView("lon")), 180.0);
    if (!lat || !lon)
        return m_xml.skipCurrentElement();
    GpxPoint point{{}, *lat, *lon, kind, {}};
    forEachChild([this, &point] {
        // The last of several names wins. An element nested inside the name raises an error, which
        // fails the whole document.
        if (atElement(u"name"))
            point.name = m_xml.readElementText();
        else if (atElement(u"extensions"))
            readExtensions(point.description);
        else
            m_xml.skipCurrentElement();
    });
    // The element was cut off by an error, so the point is incomplete and must not be added.
    if (m_xml.hasError())
        return;
    // Exactly MaxTrackPoints points are accepted; the next usable one raises the error, which
    // stops the reading of the rest.
    if (m_points.size() == vardix::trackmap::MaxTrackPoints) {
        m_tooManyPoints = true;
        return m_xml.raiseError(QStringLiteral("Too many points"));
    }
    // Named points use up numbers as well: an unnamed waypoint after a named first one becomes
    // "Waypoint 2". Skipped points take none.
    if (point.name.isEmpty())
        point.name = generatedName(kind, count + 1);
    ++count;
    // Spares putting the message together for every point when info logging is off.
    if (QLoggingCategory::defaultCategory()->isInfoEnabled()) {
        qInfo() << "GPX Point:" << point.name << "(" << point.lat << "," << point.lon << ")"
                << "desc:" << point.description;
    }
    m_points.append(std::move(point));
}

void GpxDocumentReader::readExtensions(QString &description)
{
    // Only direct children of the extensions element are looked at; a description nested deeper is
    // skipped with its parent.
    forEachChild([this, &description] {
        if (atElement(u"description"))
            description = m_xml.readElementText();
        else
            m_xml.skipCurrentElement();
    });
}

} // namespace

namespace vardix::trackmap {

GpxReadResult readGpx(const QByteArray &document, const QString &source)
{
    return GpxDocumentReader(document).read(source);
}

} // namespace vardix::trackmap
