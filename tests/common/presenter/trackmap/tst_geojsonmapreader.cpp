/*
 * Checks that a map reader returns from read() at once and announces the parsed map later through
 * a signal carrying the URL and the map. The tests write small or deliberately large GeoJSON files
 * into one temporary folder, start reads and let the event loop run until the result arrives. A
 * newer read or a cancel must silence the earlier one, and a reader may be deleted while it is
 * busy. Since silence can only be shown by waiting, several tests wait a little longer after the
 * expected result.
 */
#include "messagelog.h"
#include "presenter/trackmap/geojsonmapreader.h"
#include "rawfile.h"
#include "waitceiling.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// The name is pasted into the JSON without escaping, so it must not contain quotes or backslashes.
QByteArray namedMap(const QByteArray &name)
{
    return R"({"name": ")" + name
           + R"(", "features": [{"geometry": {"type": "LineString", "coordinates": [[1, 2], [3, 4]]}}]})";
}

// The titles of the maps the reader announced.
QStringList titles(const QSignalSpy &spy)
{
    QStringList result;
    // Argument 0 of the signal is the URL and argument 1 the map.
    for (const QList<QVariant> &arguments : spy)
        result.append(arguments.at(1).value<GeoJsonMap>().name());
    return result;
}

} // namespace

class TstGeoJsonMapReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAMapOffTheGuiThread();
    void onlyTheLatestReadCounts();
    void cancelDropsTheReadRunning();
    void logsMapsThatDoNotRead_data();
    void logsMapsThatDoNotRead();
    void destroyedWhileReading();

private:
    // Returns the file's URL as a string, which is what read() takes, or an empty string if
    // writing failed.
    QString write(const QString &name, const QByteArray &content);

    // The folder serves the whole run, so files stay there between tests and a name used twice
    // overwrites the earlier file.
    QTemporaryDir m_folder;
};

void TstGeoJsonMapReader::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

QString TstGeoJsonMapReader::write(const QString &name, const QByteArray &content)
{
    const QString path = m_folder.filePath(name);
    return vardix::testfiles::writeRaw(path, content) ? QUrl::fromLocalFile(path).toString() : QString();
}

void TstGeoJsonMapReader::readsAMapOffTheGuiThread()
{
    GeoJsonMapReader reader;
    QSignalSpy read(&reader, &GeoJsonMapReader::mapRead);
    const QString url = write(QStringLiteral("a.geojson"), namedMap("A"));
    reader.read(url);
    // Nothing may be announced inside read() itself; the signal needs the event loop, which first
    // runs in the wait below.
    QVERIFY(read.isEmpty());
    // The wait ends as soon as the signal comes, so the ceiling costs time only when the test
    // fails.
    QVERIFY(read.wait(vardix::testwait::ceilingMs));
    QCOMPARE(read.constFirst().constFirst().toString(), url);
    QCOMPARE(titles(read), QStringList{"A"});
}

void TstGeoJsonMapReader::onlyTheLatestReadCounts()
{
    // A large first map keeps its read busy while the second is asked for.
    const QByteArray position("[1, 2],");
    // 200000 positions of 7 bytes each make about 1.4 MB. The last position is added without a
    // comma to keep the JSON valid.
    const QString slow = write(QStringLiteral("slow.geojson"),
                               R"({"name": "Old", "features": [{"geometry": {"type": "LineString", "coordinates": [)"
                                   + position.repeated(200000) + "[1, 2]]}}]}");
    const QString quick = write(QStringLiteral("quick.geojson"), namedMap("Chosen"));
    GeoJsonMapReader reader;
    QSignalSpy read(&reader, &GeoJsonMapReader::mapRead);
    reader.read(slow);
    reader.read(quick);
    QVERIFY(read.wait(vardix::testwait::ceilingMs));
    // The wait above ends with the first signal; this gives the outdated read time to show up if
    // it were not dropped.
    QTest::qWait(100);
    QCOMPARE(titles(read), QStringList{"Chosen"});
}

void TstGeoJsonMapReader::cancelDropsTheReadRunning()
{
    GeoJsonMapReader reader;
    QSignalSpy read(&reader, &GeoJsonMapReader::mapRead);
    reader.read(write(QStringLiteral("cancelled.geojson"), namedMap("Cancelled")));
    reader.cancel();
    // A cancel ends only the read before it: the same reader has to deliver the next one.
    reader.read(write(QStringLiteral("after.geojson"), namedMap("After")));
    QVERIFY(read.wait(vardix::testwait::ceilingMs));
    QTest::qWait(100);
    QCOMPARE(titles(read), QStringList{"After"});
}

void TstGeoJsonMapReader::logsMapsThatDoNotRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("messages");

    // The text is 14 bytes long, so offset 14 is its end, where the closing bracket was expected.
    QTest::newRow("not JSON") << QByteArray("{\"features\": [") << QStringList{"Error parsing GeoJSON: unterminated array at offset 14"};
    QTest::newRow("no features") << QByteArray("{}") << QStringList{"Error parsing GeoJSON: The document has no \"features\" array"};
    // Empty content makes the test use a file that does not exist, and such a file is passed over
    // without a message.
    QTest::newRow("missing file: nothing") << QByteArray() << QStringList();
}

void TstGeoJsonMapReader::logsMapsThatDoNotRead()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, messages);

    const QString url = content.isEmpty() ? QUrl::fromLocalFile(m_folder.filePath("missing.geojson")).toString()
                                          : write(QStringLiteral("broken.geojson"), content);
    const MessageLog log;
    GeoJsonMapReader reader;
    QSignalSpy read(&reader, &GeoJsonMapReader::mapRead);
    reader.read(url);
    // For the missing file the expected list is empty and this passes at once; the fixed wait
    // below is what gives a wrong message time to appear.
    QTRY_COMPARE_WITH_TIMEOUT(log.allMessages(), messages, vardix::testwait::ceilingMs);
    // Nothing more comes, and no map.
    QTest::qWait(100);
    QCOMPARE(log.allMessages(), messages);
    QVERIFY(read.isEmpty());
}

void TstGeoJsonMapReader::destroyedWhileReading()
{
    const QByteArray position("[1, 2],");
    const QString slow = write(QStringLiteral("slow.geojson"),
                               R"({"features": [{"geometry": {"type": "LineString", "coordinates": [)"
                                   + position.repeated(200000) + "[1, 2]]}}]}");
    auto *reader = new GeoJsonMapReader;
    reader->read(slow);
    delete reader;
    // Runs the event loop after the deletion, so that a late result aimed at the deleted reader
    // would strike here. There is nothing to compare: the test passes by getting through.
    QTest::qWait(50);
}

QTEST_GUILESS_MAIN(TstGeoJsonMapReader)

#include "tst_geojsonmapreader.moc"
