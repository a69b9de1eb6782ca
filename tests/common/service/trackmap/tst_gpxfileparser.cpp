/*
 * Tests how GPX documents turn into points, errors and log messages. Data functions supply
 * documents or paths as rows; the matching test hands each row to a GpxFileParser and compares the
 * points, flattened to one line of text each, with the expected lines. Documents go through a
 * shared temporary folder because the parser takes a path or URL. The test of the point limit
 * calls readGpx on bytes in memory instead. Rejected input must give an empty list plus an error
 * text, while a single unusable point is merely skipped.
 */
#include "messagelog.h"
#include "rawfile.h"
#include "service/trackmap/gpxfileparser.h"
#include "service/trackmap/gpxpoint.h"
#include "service/trackmap/gpxreader.h"
#include "service/trackmap/trackfile.h"

#include <QtCore/QDir>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStringConverter>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtTest/QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using vardix::testfiles::writeRaw;

namespace {

// A point as one line: kind, name, coordinates and description.
QString describe(const GpxPoint &point)
{
    // Type and name go in through one arg call, so a percent sign in the type cannot be taken for
    // the name's marker. Coordinates use the default format of six significant digits, which is
    // why expected lines show values such as -121.972. Trimming removes the blank left behind when
    // there is no description.
    return QStringLiteral("%1 %2 (%3, %4) %5")
        .arg(point.type, point.name)
        .arg(point.lat)
        .arg(point.lon)
        .arg(point.description)
        .trimmed();
}

// A value of another type gets a placeholder line instead of being dropped, so the list keeps its
// length and a failed comparison shows the position of the wrong entry.
QStringList describe(const QList<QVariant> &points)
{
    QStringList lines;
    for (const QVariant &point : points)
        lines.append(point.canConvert<GpxPoint>() ? describe(point.value<GpxPoint>()) : QStringLiteral("<not a point>"));
    return lines;
}

// Supplies the XML declaration and the root with the GPX 1.1 default namespace, so the body must
// hold only what belongs inside the root.
QByteArray gpx11(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
           + body + "\n</gpx>\n";
}

// Gives one byte per character, so the text must stay within Latin-1.
QByteArray latin1(const QString &text)
{
    return QStringEncoder(QStringConverter::Latin1).encode(text);
}

// The flag is needed because the encoder writes no byte-order mark by default. The output starts
// with FF FE, from which an XML reader can tell the encoding before it reaches the declaration.
QByteArray utf16WithByteOrderMark(const QString &text)
{
    return QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(text);
}

// Only the first, second and last of these ten elements are usable. The others have a coordinate
// that is missing, not a finite number or out of range, or a tag in the wrong case. The last one
// sits exactly on both limits and has blanks around its latitude, so it shows that the limits are
// inclusive and the blanks tolerated.
const QByteArray waypoints = R"(
  <metadata><name>Circuit</name><link href="urn:example"><text>home</text></link></metadata>
  <wpt lat="46.5" lon="7.25"><ele>512</ele><name>Start</name><desc>ignored</desc><sym>Flag</sym></wpt>
  <wpt lat="46.51" lon="7.26"/>
  <wpt lat="north" lon="7.27"><name>Bad latitude</name></wpt>
  <wpt lat="46.52"><name>No longitude</name></wpt>
  <WPT lat="46.53" lon="7.28"><name>Upper case</name></WPT>
  <wpt lat="nan" lon="7.29"><name>Not a number</name></wpt>
  <wpt lat="46.54" lon="inf"><name>Infinite</name></wpt>
  <wpt lat="90.5" lon="7.3"><name>Beyond the pole</name></wpt>
  <wpt lat="46.55" lon="-180.01"><name>Beyond the date line</name></wpt>
  <wpt lat=" -90 " lon="180"/>)";

// The tenth element is called "Waypoint 3" because skipped elements use up no number. The named
// first one does, so the second becomes "Waypoint 2".
const QStringList waypointLines{
    "waypoint Start (46.5, 7.25)",
    "waypoint Waypoint 2 (46.51, 7.26)",
    "waypoint Waypoint 3 (-90, 180)",
};

} // namespace

// One object runs all the tests, so files written by one row stay in the folder for later ones.
// Tests that need a particular file therefore give it a name of its own.
class TstGpxFileParser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, and a failure here keeps that row from running.
    void init();
    void readsPoints_data();
    void readsPoints();
    void refusesBrokenDocuments_data();
    void refusesBrokenDocuments();
    void refusesFilesItCannotTake_data();
    void refusesFilesItCannotTake();
    void urlAndPathGiveTheSamePoints();
    void stopsAtTooManyPoints();
    void logsEachPointAndTheCount();
    void externalEntitiesAreNotFetched();
    void readsFilesOfOtherTools_data();
    void readsFilesOfOtherTools();

private:
    QString write(const QByteArray &document, const QString &name = QStringLiteral("track.gpx"));

    // Deleted with its contents when the test object is destroyed.
    QTemporaryDir m_folder;
};

void TstGpxFileParser::init()
{
    QVERIFY(m_folder.isValid());
}

// Returns the path for direct use as the parser's argument, or a null string if the file could not
// be written. Calls without a name share "track.gpx", so only the latest document is available
// under it.
QString TstGpxFileParser::write(const QByteArray &document, const QString &name)
{
    const QString path = m_folder.filePath(name);
    return writeRaw(path, document) ? path : QString();
}

// Documents are byte arrays, not strings, because the encoding and the byte-order mark are part of
// what some rows check.
void TstGpxFileParser::readsPoints_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("1.1, default namespace: unusable points skipped, numbering counts accepted ones")
        << gpx11(waypoints) << waypointLines;
    QTest::newRow("1.0 without namespace")
        << QByteArray("<?xml version=\"1.0\"?><gpx version=\"1.0\">" + waypoints + "</gpx>") << waypointLines;
    // The elements carry a prefix here, so they must be recognised by local name and not by the
    // literal tag text.
    QTest::newRow("declared prefix")
        << QByteArray("<g:gpx xmlns:g=\"http://www.topografix.com/GPX/1/1\">"
                      "<g:wpt lat=\"1\" lon=\"2\"><g:name>A</g:name></g:wpt><g:wpt lat=\"3\" lon=\"4\"/></g:gpx>")
        << QStringList{"waypoint A (1, 2)", "waypoint Waypoint 2 (3, 4)"};
    // A description counts only as a direct child of extensions. The desc element and the
    // description nested in x:meta are both passed over, which leaves "053 km". The second point
    // has only a foreign extension and so ends up without a description.
    QTest::newRow("description from extensions only, foreign extensions skipped whole")
        << gpx11(R"(<wpt lat="1" lon="2" xmlns:x="urn:x"><desc>not this</desc>
                      <extensions><x:meta><description>nested, not this</description><x:deep><a/></x:deep></x:meta>
                      <description>053 km</description><x:other>text</x:other></extensions></wpt>
                    <wpt lat="3" lon="4"><extensions><x:speed xmlns:x="urn:x">5</x:speed></extensions></wpt>)")
        << QStringList{"waypoint Waypoint 1 (1, 2) 053 km", "waypoint Waypoint 2 (3, 4)"};
    // The route's own name must not leak into its points. Hairpin uses up number 2 although it has
    // a name, the point with latitude "x" uses none, and the second route carries on with 3 and 4.
    QTest::newRow("routes number on across routes")
        << gpx11(R"(<rte><name>First</name><rtept lat="1" lon="1"/><rtept lat="2" lon="2"><name>Hairpin</name></rtept></rte>
                    <rte><number>2</number><rtept lat="3" lon="3"/><rtept lat="x" lon="3"/><rtept lat="4" lon="4"/></rte>)")
        << QStringList{"routepoint Route Point 1 (1, 1)", "routepoint Hairpin (2, 2)", "routepoint Route Point 3 (3, 3)",
                       "routepoint Route Point 4 (4, 4)"};
    // Waypoints and track points have separate counters, and the result keeps document order.
    // "Named" is the fourth track point, so the next unnamed one is number 5, while the waypoint
    // after both tracks is only number 2.
    QTest::newRow("two tracks of two segments, numbered across them, each kind on its own")
        << gpx11(R"(<wpt lat="9" lon="9"/>
                    <trk><name>One</name><trkseg><trkpt lat="1" lon="1"><ele>1</ele><time>2024-01-01T00:00:00Z</time></trkpt>
                    <trkpt lat="1.5" lon="1.5"/></trkseg><trkseg><trkpt lat="2" lon="2"/></trkseg><extensions/></trk>
                    <trk><trkseg/><trkseg><trkpt lat="3" lon="3"><name>Named</name></trkpt><trkpt lat="4" lon="4"/></trkseg></trk>
                    <wpt lat="8" lon="8"/>)")
        << QStringList{"waypoint Waypoint 1 (9, 9)",        "trackpoint Track Point 1 (1, 1)",
                       "trackpoint Track Point 2 (1.5, 1.5)", "trackpoint Track Point 3 (2, 2)",
                       "trackpoint Named (3, 3)",             "trackpoint Track Point 5 (4, 4)",
                       "waypoint Waypoint 2 (8, 8)"};
    QTest::newRow("empty name is generated, CDATA name kept")
        << gpx11(R"(<wpt lat="1" lon="1"><name></name></wpt><wpt lat="2" lon="2"><name><![CDATA[Pit <in>]]></name></wpt>)")
        << QStringList{"waypoint Waypoint 1 (1, 1)", "waypoint Pit <in> (2, 2)"};
    // The line break inside the name arrives as a single line feed, because XML turns CR LF into
    // LF.
    QTest::newRow("CRLF and UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<gpx>\r\n<wpt lat=\"1\" lon=\"2\"><name>Cr\xC3\xA8te\r\nhaute</name></wpt>\r\n</gpx>\r\n")
        << QStringList{"waypoint Crète\nhaute (1, 2)"};
    // The accented letter is a single byte here, which is not valid UTF-8, so the row passes only
    // if the declared encoding is obeyed.
    QTest::newRow("declared Latin-1")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><gpx><wpt lat=\"1\" lon=\"2\"><name>"
                      + latin1(QStringLiteral("Sainte-Dévote")) + "</name></wpt></gpx>")
        << QStringList{"waypoint Sainte-Dévote (1, 2)"};
    QTest::newRow("UTF-16 with byte-order mark")
        << utf16WithByteOrderMark(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><gpx><wpt lat=\"1\" lon=\"2\">"
                                                 "<name>Eau Rouge</name></wpt></gpx>"))
        << QStringList{"waypoint Eau Rouge (1, 2)"};
    // Reading ends with the root's closing tag. The second waypoint gives no point, and the
    // malformed text after it causes no error.
    QTest::newRow("nothing after the root is read")
        << QByteArray("<gpx><wpt lat=\"1\" lon=\"2\"/></gpx><wpt lat=\"3\" lon=\"4\"/> trailing <<<")
        << QStringList{"waypoint Waypoint 1 (1, 2)"};
    QTest::newRow("well-formed without points") << gpx11("<metadata/>") << QStringList();
}

void TstGpxFileParser::readsPoints()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, expected);

    GpxFileParser parser;
    const QList<QVariant> points = parser.parseGpxFile(write(document));
    QCOMPARE(describe(points), expected);
    // A successful read must also leave no error text, even when points were skipped.
    QCOMPARE(parser.lastError(), QString());
}

void TstGpxFileParser::refusesBrokenDocuments_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("error");

    // Where a row gives this prefix alone, the rest of the message is left open, since the test
    // compares only the beginning.
    const QString xmlError = QStringLiteral("XML parsing error: ");
    QTest::newRow("foreign root")
        << QByteArray("<?xml version=\"1.0\"?><kml xmlns=\"http://www.opengis.net/kml/2.2\"><Placemark/></kml>")
        << QStringLiteral("Root element is not 'gpx'");
    QTest::newRow("root in upper case") << QByteArray("<GPX><wpt lat=\"1\" lon=\"2\"/></GPX>")
                                        << QStringLiteral("Root element is not 'gpx'");
    QTest::newRow("empty") << QByteArray() << xmlError + "Premature end of document.";
    QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>\n") << xmlError + "Premature end of document.";
    // The two waypoints are complete before the data breaks off, yet the result must be empty: a
    // document is taken whole or not at all.
    QTest::newRow("truncated after complete points: those are dropped too")
        << QByteArray("<gpx><wpt lat=\"1\" lon=\"2\"/><wpt lat=\"3\" lon=\"4\"/><trk><trkseg><trkpt lat=\"5\" lon=\"6\"><ele>1")
        << xmlError + "Premature end of document.";
    // Markup inside a name fails the whole document; its text is not flattened into the name.
    QTest::newRow("element inside a name")
        << gpx11(R"(<wpt lat="1" lon="2"><name>A<b>bold</b></name></wpt>)") << xmlError + "Expected character data.";
    QTest::newRow("mismatched tags") << QByteArray("<gpx><wpt lat=\"1\" lon=\"2\"></trk></gpx>")
                                     << xmlError + "Opening and ending tag mismatch.";
    // Each entity from b to i refers ten times to the one before, so the single reference in the
    // name would expand to 10^8 copies of a. The reader must report an error instead of building
    // that text.
    QTest::newRow("billion laughs") << QByteArray(R"(<?xml version="1.0"?>
<!DOCTYPE gpx [
 <!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
 <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
 <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
 <!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
 <!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;">
 <!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">
 <!ENTITY g "&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;">
 <!ENTITY h "&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;">
 <!ENTITY i "&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;">
]>
<gpx><wpt lat="1" lon="2"><name>&i;</name></wpt></gpx>)")
                                    << xmlError;
    QTest::newRow("undeclared encoding name") << QByteArray("<?xml version=\"1.0\" encoding=\"x-no-such\"?><gpx/>")
                                              << xmlError;
}

void TstGpxFileParser::refusesBrokenDocuments()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, error);

    // Must exist before the parser runs in order to collect its messages.
    const MessageLog log;
    GpxFileParser parser;
    QCOMPARE(parser.parseGpxFile(write(document)), QList<QVariant>());
    QVERIFY2(parser.lastError().startsWith(error), qPrintable(parser.lastError()));
    // The error has to reach the log with the same wording that lastError returns.
    QVERIFY(log.allMessages().contains(parser.lastError()));
}

void TstGpxFileParser::refusesFilesItCannotTake_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("error");

    // Data functions run before init, so the folder has to be checked here as well.
    QVERIFY(m_folder.isValid());
    const QString missing = m_folder.filePath(QStringLiteral("missing.gpx"));
    // The message ends with the argument exactly as the caller gave it, which the next row checks
    // for the URL form.
    QTest::newRow("missing") << missing << QStringLiteral("Failed to open file: ") + missing;
    const QString missingUrl = QUrl::fromLocalFile(missing).toString();
    QTest::newRow("missing, as a URL: the argument as given") << missingUrl << QStringLiteral("Failed to open file: ") + missingUrl;
    QTest::newRow("a directory") << m_folder.path() << QStringLiteral("Failed to open file: ") + m_folder.path();

    const QString large = m_folder.filePath(QStringLiteral("large.gpx"));
    QFile file(large);
    // Resizing gives the file a length one byte over the limit without the test having to build
    // that much data.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(vardix::trackmap::MaxTrackFileBytes + 1));
    QTest::newRow("larger than 64 MiB") << large << QStringLiteral("File too large: ") + large;
#ifdef Q_OS_UNIX
    const QString pipe = m_folder.filePath(QStringLiteral("pipe.gpx"));
    // Opening a pipe for reading normally waits until something opens it for writing. Nothing does
    // so here, so a parser that simply opened the path would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QTest::newRow("a pipe, which would never end") << pipe << QStringLiteral("Failed to open file: ") + pipe;
#endif
}

void TstGpxFileParser::refusesFilesItCannotTake()
{
    QFETCH(QString, argument);
    QFETCH(QString, error);

    const MessageLog log;
    GpxFileParser parser;
    QCOMPARE(parser.parseGpxFile(argument), QList<QVariant>());
    QCOMPARE(parser.lastError(), error);
    // Exactly one message may be logged, so the same failure must not be reported twice.
    QCOMPARE(log.allMessages(), QStringList{error});
}

void TstGpxFileParser::urlAndPathGiveTheSamePoints()
{
    // The blank and the percent sign make the conversion matter: the percent sign becomes %25 in
    // the URL and has to be decoded again to find the file.
    const QString path = write(gpx11(waypoints), QStringLiteral("with space and %.gpx"));
    GpxFileParser parser;
    const QList<QVariant> byPath = parser.parseGpxFile(path);
    QCOMPARE(describe(byPath), waypointLines);
    QCOMPARE(parser.parseGpxFile(QUrl::fromLocalFile(path).toString()), byPath);
    // A failure leaves its text until the next call, which clears it.
    QVERIFY(parser.parseGpxFile(path + ".missing").isEmpty());
    QVERIFY(!parser.lastError().isEmpty());
    // The same parser object must work again after a failure, with no trace of the failed call in
    // its points.
    QCOMPARE(parser.parseGpxFile(path), byPath);
    QCOMPARE(parser.lastError(), QString());
}

void TstGpxFileParser::stopsAtTooManyPoints()
{
    // Silences the line logged for each point, which would otherwise flood the output at this
    // number of points. The empty rules at the end restore the default.
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
    const QByteArray point("<trkpt lat=\"1\" lon=\"2\"/>");
    // Has no longitude. Ten of these come first in each document, so the row at the limit passes
    // only if skipped points do not count towards it.
    const QByteArray unusable("<trkpt lat=\"1\"/>");
    const auto document = [&](qsizetype points) {
        return "<gpx><trk><trkseg>" + unusable.repeated(10) + point.repeated(points) + "</trkseg></trk></gpx>";
    };
    const auto atLimit = vardix::trackmap::readGpx(document(vardix::trackmap::MaxTrackPoints), QStringLiteral("at limit"));
    QCOMPARE(atLimit.error, QString());
    QCOMPARE(atLimit.points.size(), vardix::trackmap::MaxTrackPoints);
    // One point more turns the whole result into an error; the list is not cut off at the limit.
    const auto beyond = vardix::trackmap::readGpx(document(vardix::trackmap::MaxTrackPoints + 1), QStringLiteral("big.gpx"));
    QCOMPARE(beyond.error, QStringLiteral("Too many points: big.gpx"));
    QVERIFY(beyond.points.isEmpty());
    QLoggingCategory::setFilterRules(QString());
}

void TstGpxFileParser::logsEachPointAndTheCount()
{
    const MessageLog log;
    GpxFileParser parser;
    parser.parseGpxFile(write(gpx11(R"(<wpt lat="1.5" lon="2"><name>Start</name><extensions><description>7</description>
                                       </extensions></wpt><wpt lat="x" lon="1"/><wpt lat="3" lon="4"/>)")));
    // The list fixes the order too: one line for each accepted point, then the total. The element
    // with latitude "x" leaves no line and is not counted, so the total is 2.
    QCOMPARE(log.infoMessages(), (QStringList{"GPX Point: \"Start\" ( 1.5 , 2 ) desc: \"7\"",
                                              "GPX Point: \"Waypoint 2\" ( 3 , 4 ) desc: \"\"",
                                              "GPX Import: Successfully parsed 2 points"}));
}

void TstGpxFileParser::externalEntitiesAreNotFetched()
{
    const QString secret = m_folder.filePath(QStringLiteral("secret.txt"));
    QVERIFY(writeRaw(secret, "TOPSECRET"));
    // Encoded form, so that the path can stand as a system identifier in the document type
    // declaration.
    const QByteArray url = QUrl::fromLocalFile(secret).toEncoded();
    GpxFileParser parser;
    const QList<QVariant> points = parser.parseGpxFile(write(
        "<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY secret SYSTEM \"" + url + "\">]>"
        "<gpx><wpt lat=\"1\" lon=\"2\"><name>&secret;</name></wpt><wpt lat=\"3\" lon=\"4\"><name>After</name></wpt></gpx>"));
    // The reference adds no text, so the first name stays empty and is generated. The point after
    // it shows that reading goes on, and the content of the referenced file appears nowhere.
    QCOMPARE(describe(points), (QStringList{"waypoint Waypoint 1 (1, 2)", "waypoint After (3, 4)"}));
}

void TstGpxFileParser::readsFilesOfOtherTools_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qsizetype>("points");
    QTest::addColumn<QString>("firstPoint");

    // The macro must expand to a string literal, since it is joined with the suffix at compile
    // time.
    const QDir folder(QStringLiteral(QUILLARC_SHARED_TESTDATA_DIR "/gpx"));
    if (!folder.exists())
        QSKIP(qPrintable(QStringLiteral("No files of other tools in %1").arg(folder.path())));
    // What each known file holds; any other file must only read without harm.
    const QHash<QString, std::pair<qsizetype, QString>> known{
        {"Mojstrovka.gpx", {184, "trackpoint Track Point 1 (46.435, 13.7483)"}},
        {"ecology-trail-and-lovers-lane-loop.gpx", {139, "routepoint Route Point 1 (37.798, -122.457)"}},
        {"empty_name_tag.gpx", {0, ""}},
        {"garmin-activity.gpx", {988, "trackpoint Track Point 1 (37.2417, -121.972)"}},
        {"gpx-with-node-with-comments.gpx", {1, "trackpoint Track Point 1 (51.5194, -0.134462)"}},
        {"gpx-without-xml-declaration.gpx", {1, "trackpoint Track Point 1 (46.435, 13.7483)"}},
        {"gpx1.1_with_extensions_without_namespaces.gpx", {1, "waypoint Waypoint 1 (12.3, 45.6)"}},
        {"gpx_with_garmin_extension.gpx", {1, "waypoint Waypoint 1 (37.7783, -122.391)"}},
        {"iso8859-1encoded.gpx", {8, "waypoint 1 (44.2805, 20.5403)"}},
        {"route.gpx", {55, "routepoint #001 (45.2788, 13.7267)"}},
        {"track-with-empty-segment.gpx", {9, "trackpoint Track Point 1 (50.7772, 6.08197)"}},
        {"wahoo_example.gpx", {3, "trackpoint Track Point 1 (45.4543, -121.933)"}},
        {"with_accuracy.gpx", {3, "trackpoint Track Point 1 (51.1206, 3.77964)"}},
    };
    for (const QString &name : folder.entryList({QStringLiteral("*.gpx")}, QDir::Files)) {
        // A file that is not in the table gets -1 as its count, which the test takes to mean that
        // the content is not known.
        const auto expected = known.value(name, {-1, {}});
        QTest::newRow(qPrintable(name)) << folder.filePath(name) << expected.first << expected.second;
    }
}

void TstGpxFileParser::readsFilesOfOtherTools()
{
    QFETCH(QString, file);
    QFETCH(qsizetype, points);
    QFETCH(QString, firstPoint);

    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
    GpxFileParser parser;
    const QStringList read = describe(parser.parseGpxFile(file));
    // Restored before the first check, because a failing check returns from the function at once.
    QLoggingCategory::setFilterRules(QString());
    if (points < 0) {
        // For an unknown file it is enough that the parser gives either points or an error;
        // returning neither would hide a failure.
        QVERIFY2(!read.isEmpty() || !parser.lastError().isEmpty(), "no points and no reason");
        return;
    }
    QCOMPARE(parser.lastError(), QString());
    QCOMPARE(read.size(), points);
    // An empty list has no first entry to look at, so files with no points stop at the count.
    if (points > 0)
        QCOMPARE(read.constFirst(), firstPoint);
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TstGpxFileParser)

#include "tst_gpxfileparser.moc"
