/*
 * Checks what readGeoJson and readGeoJsonFile make of GeoJSON: drawn shapes, names, title and
 * bounds of an accepted document, or the error of a refused one. Most tests build their JSON by
 * nesting small text builders, a line inside a feature inside a collection, hand it to the reader
 * and flatten the resulting map back to text, so that a row can state its expectation as short
 * strings. The file tests use a temporary folder and, where it exists, a shared folder of sample
 * files. Some rows expect byte offsets in the parser's messages, so the exact spelling of the
 * builders matters to them.
 */
#include "rawfile.h"
#include "service/trackmap/geojsonreader.h"
#include "service/trackmap/trackfile.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtTest/QTest>

using namespace vardix::trackmap;

namespace {

// Numbers print with the default of arg(), six significant digits: 50.446221 would show as
// 50.4462. Expected strings have to be rounded the same way. An empty path gives "[]".
QString describe(const GeoPath &path)
{
    QStringList positions;
    for (const QPointF &position : path)
        positions.append(QStringLiteral("%1 %2").arg(position.x()).arg(position.y()));
    return QLatin1Char('[') + positions.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Each drawn feature as "name: line [...] polygon [...][...]".
QStringList describe(const GeoJsonMap &map)
{
    QStringList features;
    for (const MapFeature &feature : map.features()) {
        QString text = feature.name + QLatin1Char(':');
        // Every shape repeats its kind while the paths of one shape follow each other without a
        // separator. That is how a polygon with a hole, "polygon [..][..]", differs from two
        // polygons, "polygon [..] polygon [..]".
        for (const MapShape &shape : feature.shapes) {
            text += shape.kind == MapShape::Kind::Line ? QStringLiteral(" line ") : QStringLiteral(" polygon ");
            for (const GeoPath &path : shape.paths)
                text += describe(path);
        }
        features.append(text);
    }
    return features;
}

// Longitudes come first, then latitudes, each as minimum..maximum.
QString describe(const GeoBounds &bounds)
{
    return QStringLiteral("%1..%2 %3..%4").arg(bounds.minLon).arg(bounds.maxLon).arg(bounds.minLat).arg(bounds.maxLat);
}

// `extra` lands directly behind the value of "type", so it must bring its own leading comma;
// `features` must hold the commas between its items. Without `extra` the features start at byte
// 43, and offsets expected in refusesDocuments_data() build on that: changing even a space here
// shifts them.
QByteArray collection(const QByteArray &features, const QByteArray &extra = {})
{
    return "{\"type\": \"FeatureCollection\"" + extra + ", \"features\": [" + features + "]}";
}

// With the default properties the geometry starts 50 bytes into the feature: 34 up to the
// properties, 2 for "{}" and 14 for the geometry key.
QByteArray feature(const QByteArray &geometry, const QByteArray &properties = "{}")
{
    return "{\"type\": \"Feature\", \"properties\": " + properties + ", \"geometry\": " + geometry + "}";
}

QByteArray line(const QByteArray &coordinates)
{
    return "{\"type\": \"LineString\", \"coordinates\": " + coordinates + "}";
}

// Serves as the known good feature: placed after odd ones, it shows that the reader went on past
// them. Its length of 129 bytes enters the offset of the "cut short" row.
const QByteArray straight = feature(line("[[1, 2], [3, 4]]"), R"({"Name": "Main straight"})");

} // namespace

// Qt Test runs the private slots in turn. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row; readsFiles() has no table and runs once. A new test
// must be declared under private slots, or it is not run.
class TstGeoJsonReader : public QObject
{
    Q_OBJECT

private slots:
    void readsFeatures_data();
    void readsFeatures();
    void namesFeatures_data();
    void namesFeatures();
    void refusesDocuments_data();
    void refusesDocuments();
    void readsFiles();
    void readsFilesOfOtherTools_data();
    void readsFilesOfOtherTools();
};

void TstGeoJsonReader::readsFeatures_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("features");
    QTest::addColumn<QString>("bounds");

    QTest::newRow("line string") << collection(straight) << QStringList{"Main straight: line [1 2, 3 4]"} << "1..3 2..4";
    QTest::newRow("multi line string: each line alone")
        << collection(feature(R"({"type": "MultiLineString", "coordinates": [[[1, 2], [3, 4]], [[5, 6], [7, 8]]]})"))
        << QStringList{": line [1 2, 3 4] line [5 6, 7 8]"} << "1..7 2..8";
    QTest::newRow("polygon with a hole: one shape of both rings")
        << collection(feature(R"({"type": "Polygon", "coordinates": [[[0, 0], [10, 0], [10, 10], [0, 0]],
                                                                      [[2, 2], [3, 2], [3, 3], [2, 2]]]})"))
        << QStringList{": polygon [0 0, 10 0, 10 10, 0 0][2 2, 3 2, 3 3, 2 2]"} << "0..10 0..10";
    // These rings do not end on their first position, and the expected text shows them as given:
    // no closing position is added.
    QTest::newRow("multi polygon: each polygon alone")
        << collection(feature(R"({"type": "MultiPolygon", "coordinates": [[[[0, 0], [1, 0], [1, 1]]], [[[5, 5], [6, 5], [6, 6]]]]})"))
        << QStringList{": polygon [0 0, 1 0, 1 1] polygon [5 5, 6 5, 6 6]"} << "0..6 0..6";
    // The bounds span the points and the line together: longitude from -20 to 41, latitude from
    // -30 to 51. The third coordinate, 250, counts in neither, and the two point features are
    // missing from the list because they have no shapes.
    QTest::newRow("points bound but draw nothing")
        << collection(feature(R"({"type": "Point", "coordinates": [-20, -30, 250]})", R"({"name": "Pit"})") + ","
                      + feature(R"({"type": "MultiPoint", "coordinates": [[40, 50], [41, 51]]})") + "," + straight)
        << QStringList{"Main straight: line [1 2, 3 4]"} << "-20..41 -30..51";
    // Nested collections are flattened in document order into one feature. The point at 9 9 draws
    // nothing but raises both maxima from 4 to 9.
    QTest::newRow("geometry collection: every member under the feature's name")
        << collection(feature(R"({"type": "GeometryCollection", "geometries": [
                                     {"type": "LineString", "coordinates": [[1, 1], [2, 2]]},
                                     {"type": "Point", "coordinates": [9, 9]},
                                     {"type": "GeometryCollection", "geometries": [{"type": "Polygon", "coordinates": [[[3, 3], [4, 3], [4, 4]]]}]}]})",
                              R"({"name": "Sector 2"})"))
        << QStringList{"Sector 2: line [1 1, 2 2] polygon [3 3, 4 3, 4 4]"} << "1..9 1..9";
    QTest::newRow("null geometry skipped, the rest draws")
        << collection(feature("null") + "," + straight) << QStringList{"Main straight: line [1 2, 3 4]"} << "1..3 2..4";
    // A geometry with one malformed part is dropped whole: the ring at 60 61 and the polygon at 70
    // 70 are well formed, yet neither is drawn and the bounds end at 50. A line of a single
    // position is not malformed and stays. The "extra" text ends up as a further member of the
    // feature, beside its geometry.
    QTest::newRow("malformed geometries skipped with their positions")
        << collection(feature(line("5")) + "," + feature(line("[[50, 50]]") + ", \"extra\": 1") + ","
                      + feature(R"({"type": "Polygon", "coordinates": [[[60, 60], [61, 61]], 7]})") + ","
                      + feature(R"({"type": "MultiPolygon", "coordinates": [[[[70, 70]]], [80]]})") + ","
                      + feature(R"({"type": "GeometryCollection", "geometries": [null]})") + ","
                      + feature(R"({"type": "GeometryCollection"})") + "," + feature("\"LineString\"") + ","
                      + "{\"type\": \"Feature\"}, 17, " + straight)
        << QStringList{": line [50 50]", "Main straight: line [1 2, 3 4]"} << "1..50 2..50";
    // Dropped are a longitude of 1e300 or 181, a latitude of -90.5, a text as coordinate, a lone
    // number and null. The limits themselves are allowed, so -180 90 stays, and its height of 12
    // is ignored. The dropped positions do not widen the bounds either.
    QTest::newRow("unusable positions left out, the rest of the line kept")
        << collection(feature(line(R"([[1, 2], [1e300, 5], ["7", 8], [7], null, [181, 0], [0, -90.5], [-180, 90, 12], [3, 4]])")))
        << QStringList{": line [1 2, -180 90, 3 4]"} << "-180..3 2..90";
    QTest::newRow("types match case-sensitively; unknown ones add nothing")
        << collection(feature(R"({"type": "linestring", "coordinates": [[100, 80], [101, 81]]})") + ","
                      + feature(R"({"type": "Circle", "coordinates": [[100, 80]]})") + "," + straight)
        << QStringList{"Main straight: line [1 2, 3 4]"} << "1..3 2..4";
    // Without a position the bounds are inverted, minimum 180 above maximum -180, which tells an
    // empty map from one that lies at 0 0.
    QTest::newRow("empty collection") << collection("") << QStringList() << "180..-180 90..-90";
}

void TstGeoJsonReader::readsFeatures()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, features);
    QFETCH(QString, bounds);

    const GeoJsonReadResult result = readGeoJson(json, QStringLiteral("map.geojson"));
    // Comparing the error first makes an unexpected refusal print its reason. The check of the map
    // has to precede its use, since a failed check leaves the function.
    QCOMPARE(result.error, QString());
    QVERIFY(result.map);
    QCOMPARE(describe(*result.map), features);
    QCOMPARE(describe(result.map->bounds()), bounds);
}

void TstGeoJsonReader::namesFeatures_data()
{
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");

    // Capitalised "Name" wins even though "name" is also there, and the blanks around its text are
    // trimmed. The title comes from the "name" of the collection itself.
    QTest::newRow("Name before name") << QByteArray(", \"name\": \"Monaco\"") << QByteArray(R"({"Name": " Start ", "name": "b"})")
                                      << "Monaco" << "Start";
    QTest::newRow("name") << QByteArray() << QByteArray(R"({"name": "Corner 3"})") << "" << "Corner 3";
    QTest::newRow("null Name falls back") << QByteArray() << QByteArray(R"({"Name": null, "name": "Sector"})") << ""
                                          << "Sector";
    QTest::newRow("none") << QByteArray(", \"name\": null") << QByteArray("{\"length\": 3337}") << "" << "";
    QTest::newRow("no properties object") << QByteArray() << QByteArray("null") << "" << "";
    // Numbers become their text, and a numeric "Name" is still a value, so unlike null it does not
    // give way to "name".
    QTest::newRow("numbers and others as text")
        << QByteArray(", \"name\": 1929") << QByteArray(R"({"Name": 7.5, "name": "x"})") << "1929" << "7.5";
    QTest::newRow("array as its items") << QByteArray() << QByteArray(R"({"name": ["start", 2, true]})") << ""
                                        << "start,2,true";
}

void TstGeoJsonReader::namesFeatures()
{
    QFETCH(QByteArray, extra);
    QFETCH(QByteArray, properties);
    QFETCH(QString, title);
    QFETCH(QString, name);

    const GeoJsonReadResult result = readGeoJson(collection(feature(line("[[1, 2], [3, 4]]"), properties), extra), {});
    QVERIFY(result.map);
    QCOMPARE(result.map->name(), title);
    // The size is checked first because constFirst() needs a non-empty list.
    QCOMPARE(result.map->features().size(), 1);
    QCOMPARE(result.map->features().constFirst().name, name);
}

void TstGeoJsonReader::refusesDocuments_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");

    // The offset counts the bytes read, including the offending one: "<" is refused at 1, while
    // the empty document below fails at 0. A plain literal streams into the table as QString,
    // hence the explicit QByteArray for the first column.
    QTest::newRow("not JSON") << QByteArray("<gpx/>") << "illegal value at offset 1";
    // The whole document has 43 + 129 + 2 = 174 bytes. Without the last 10 it ends right after the
    // bracket opening the second position, so the error stands at the end of the text, 164.
    QTest::newRow("cut short") << collection(straight).chopped(10) << "unterminated array at offset 164";
    // The number starts at 43 + 50 + 38 + 2 = 133 and takes five bytes, so the offset points just
    // behind it.
    QTest::newRow("number beyond any double") << collection(feature(line("[[1e400, 2]]"))) << "illegal number at offset 138";
    QTest::newRow("empty") << QByteArray() << "illegal value at offset 0";
    // A bare geometry is valid GeoJSON, but only an object with a "features" array is accepted at
    // the root.
    QTest::newRow("no features") << QByteArray(R"({"type": "LineString", "coordinates": [[1, 2], [3, 4]]})")
                                 << "The document has no \"features\" array";
    QTest::newRow("features not an array") << QByteArray(R"({"features": {"0": {}}})")
                                           << "The document has no \"features\" array";
    QTest::newRow("an array at the root") << QByteArray("[" + straight + "]") << "The document has no \"features\" array";
    // The parser takes 1024 levels, so the 1025th bracket is the first it refuses.
    QTest::newRow("deep nesting") << QByteArray(10000, '[') << "too deeply nested document at offset 1025";
    const QByteArray position("[1, 2],");
    // Each line has MaxTrackPoints / 2 + 1 positions and stays below the limit alone; both
    // together exceed it, for an odd limit by exactly one. The limit therefore has to count over
    // the whole document. The closing "[1, 2]" avoids a trailing comma, which would be a syntax
    // error instead.
    QTest::newRow("too many positions")
        << collection(feature(line("[" + position.repeated(MaxTrackPoints / 2) + "[1, 2]]")) + ","
                      + feature(line("[" + position.repeated(MaxTrackPoints / 2) + "[1, 2]]")))
        << "Too many points: big.geojson";
}

void TstGeoJsonReader::refusesDocuments()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);

    // The name given here is expected only in the message about too many points; syntax errors and
    // a missing "features" array are reported without it.
    const GeoJsonReadResult result = readGeoJson(json, QStringLiteral("big.geojson"));
    QCOMPARE(result.error, error);
    QVERIFY(!result.map);
}

void TstGeoJsonReader::readsFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A "#" starts the fragment of a URL, so the URL has to escape it and differs from the path.
    // Both spellings must open the same file.
    const QString path = folder.filePath(QStringLiteral("circuit #1.geojson"));
    QVERIFY(vardix::testfiles::writeRaw(path, collection(straight)));
    const QString url = QUrl::fromLocalFile(path).toString();
    for (const QString &argument : {path, url}) {
        const GeoJsonReadResult result = readGeoJsonFile(argument);
        QVERIFY(result.map);
        QCOMPARE(describe(*result.map), QStringList{"Main straight: line [1 2, 3 4]"});
    }

    // What cannot be read as a file, missing or a directory, gives no map and an empty error,
    // unlike a file that is read and refused.
    const GeoJsonReadResult missing = readGeoJsonFile(url + QStringLiteral(".missing"));
    QVERIFY(!missing.map);
    QCOMPARE(missing.error, QString());
    const GeoJsonReadResult directory = readGeoJsonFile(folder.path());
    QVERIFY(!directory.map);
    QCOMPARE(directory.error, QString());

    const QString large = folder.filePath(QStringLiteral("large.geojson"));
    QFile file(large);
    // Resizing gives the file its length without writing any content. One byte over the limit is
    // enough, and the expected message is about size, not about the syntax error such content
    // would cause.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(MaxTrackFileBytes + 1));
    const QString largeUrl = QUrl::fromLocalFile(large).toString();
    const GeoJsonReadResult tooLarge = readGeoJsonFile(largeUrl);
    QVERIFY(!tooLarge.map);
    // The message repeats the argument as the caller passed it, here the URL and not the local
    // path.
    QCOMPARE(tooLarge.error, QStringLiteral("File too large: ") + largeUrl);
}

void TstGeoJsonReader::readsFilesOfOtherTools_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("outcome");

    const QDir folder(QStringLiteral(QUILLARC_SHARED_TESTDATA_DIR "/geojson"));
    // Skipping inside the data function also skips the test that belongs to it, so a machine
    // without the folder reports a skip and not a failure.
    if (!folder.exists())
        QSKIP(qPrintable(QStringLiteral("No files of other tools in %1").arg(folder.path())));
    // What each known file gives: the title, the drawn features with their
    // shapes and the bounds, or the error; any other file must only read without harm.
    const QString none = QStringLiteral("error: The document has no \"features\" array");
    // "f1-locations:; ..." reads as a title, no drawn feature, then bounds, so its positions count
    // without being drawn. An empty title leaves just ":;".
    const QHash<QString, QString> known{
        {"f1-be-1925.geojson", "be-1925: Circuit de Spa-Francorchamps line; 5.9596..5.97756 50.4277..50.4462"},
        {"f1-gb-1948.geojson", "gb-1948: Silverstone Circuit line; -1.02429..-1.00926 52.0635..52.0789"},
        {"f1-locations.geojson", "f1-locations:; -115.168..144.97 -37.846..52.389"},
        {"f1-mc-1929.geojson", "mc-1929: Circuit de Monaco line; 7.42122..7.43036 43.7324..43.7411"},
        {"f1-us-2023.geojson", "us-2023: Las Vegas Street Circuit line; -115.173..-115.16 36.1079..36.1255"},
        {"hint-bad-different-first-last.geojson", none},
        {"hint-bad-featurecollection-type-case.geojson", ":; 180..-180 90..-90"},
        {"hint-bad-short-line.geojson", none},
        {"hint-good-good-feature.geojson", none},
        {"hint-good-good-featurecollection-bbox3d.geojson", ":; 100..102 0.5..2.5"},
        {"hint-good-good-linestring.geojson", none},
        {"hint-good-good-multilinestring.geojson", none},
        {"hint-good-nullgeometry.geojson", ":; 180..-180 90..-90"},
    };
    // Rows come from the files present: an entry above whose file is absent makes no row, and a
    // file without an entry gets an empty outcome.
    for (const QString &name : folder.entryList({QStringLiteral("*.geojson")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << folder.filePath(name) << known.value(name);
}

void TstGeoJsonReader::readsFilesOfOtherTools()
{
    QFETCH(QString, file);
    QFETCH(QString, outcome);

    const GeoJsonReadResult result = readGeoJsonFile(file);
    // These files exist, so an empty error without a map, as for a missing file, is not acceptable
    // here.
    QVERIFY2(result.map || !result.error.isEmpty(), "no map and no reason");
    // Without a known outcome, having a map or a reason is all that is asked.
    if (outcome.isEmpty())
        return;
    if (!result.map) {
        QCOMPARE(QStringLiteral("error: ") + result.error, outcome);
        return;
    }
    QStringList features;
    for (const MapFeature &feature : result.map->features()) {
        QStringList kinds;
        for (const MapShape &shape : feature.shapes)
            kinds.append(shape.kind == MapShape::Kind::Line ? QStringLiteral("line") : QStringLiteral("polygon"));
        features.append(feature.name + QLatin1Char(' ') + kinds.join(u' '));
    }
    // The arguments go in with a single arg() call, so a "%1" inside a name would not be replaced
    // again. With no features the pattern yields "title: ; bounds", which replace() tightens to
    // the "title:; bounds" used in the table.
    QCOMPARE(QStringLiteral("%1: %2; %3").arg(result.map->name(), features.join(QStringLiteral(", ")),
                                              describe(result.map->bounds())).replace(QStringLiteral(": ;"), QStringLiteral(":;")),
             outcome);
}

// Sets up a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(TstGeoJsonReader)

#include "tst_geojsonreader.moc"
