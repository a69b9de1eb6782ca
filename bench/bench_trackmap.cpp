// The track map's costs: reading a GPX file of 100 000 track points with
// elevation and time (about 10 MB) and a GeoJSON map of 200 000 positions
// (about 5 MB), painting that track, and, with a display (run under xvfb-run),
// the track map view alone in a 1280 × 1024 window: choosing the GPX file
// until the map is painted, then 20 s of position and driver values at 25 Hz.
// The GPX reader logs every point at info level: parseGpxFile runs with info
// messages filtered out and with them written to a log file.

#include "loadedcatalogue.h"
#include "presenter/trackmap/trackmaprules.h"
#include "service/livedata/realtimechanneldata.h"
#include "service/shell/applicationfonts.h"
#include "service/trackmap/geojsonreader.h"
#include "service/trackmap/gpxfileparser.h"
#include "service/trackmap/gpxreader.h"
#include "service/trackmap/gpxtrack.h"
#include "syntheticvehicle.h"
#include "trackviewtypes.h"
#include "view/trackmap/mappainter.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtQml/QJSValue>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <mutex>

// Pulls the plugin into a static build; without a reference the linker could leave it out, and QML
// that imports its module would not load.
Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)

namespace {

constexpr int gpxPoints = 100'000;
constexpr int geoJsonPositions = 200'000;
// Has to divide geoJsonPositions evenly: 200 000 / 20 gives 10 000 positions for each feature. A
// remainder would never be written, and readGeoJson would then report an incomplete map.
constexpr int geoJsonFeatures = 20;
const QSize windowSize(1280, 1024);
constexpr int liveIntervalMs = 40;
constexpr int liveDurationMs = 20'000;

// The local peer's circuit lap after lap, each lap a metre wider, so that
// the points are all distinct.
QList<QPointF> circuitLaps(int count)
{
    const QList<QPointF> circuit = SyntheticVehicle(0).circuitMetres();
    QList<QPointF> positions;
    positions.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QPointF metres = circuit.at(i % circuit.size());
        // The division is between integers, so the factor stays the same for a whole lap and grows
        // by 0.002 at the next: lap 0 has 1.0, lap 1 has 1.002, lap 500 has 2.0. A point 500 m
        // from the origin thus moves outwards by one metre a lap.
        const double widening = 1.0 + double(i / circuit.size()) / 500.0;
        positions.append(SyntheticVehicle::geoPosition(metres * widening));
    }
    return positions;
}

QByteArray largeGpx()
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gpx version=\"1.1\" creator=\"bench\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                      "  <trk><name>Laps</name><trkseg>\n";
    // Counts the points, one for each second; elevation and time are both derived from it.
    int second = 0;
    for (const QPointF &position : circuitLaps(gpxPoints)) {
        // x is the longitude and y the latitude, so lat takes y. For second = 3661 the time is
        // 01:01:01.661 and the elevation 507.2, since 3661 % 97 is 72. The elevation repeats
        // between 500.0 and 509.6, and % 24 keeps the hour valid for points past 86 399.
        text += QStringLiteral("    <trkpt lat=\"%1\" lon=\"%2\"><ele>%3</ele><time>2024-05-01T%4:%5:%6.%7Z</time></trkpt>\n")
                    .arg(position.y(), 0, 'f', 9)
                    .arg(position.x(), 0, 'f', 9)
                    .arg(500.0 + (second % 97) * 0.1, 0, 'f', 1)
                    .arg(second / 3600 % 24, 2, 10, QLatin1Char('0'))
                    .arg(second / 60 % 60, 2, 10, QLatin1Char('0'))
                    .arg(second % 60, 2, 10, QLatin1Char('0'))
                    .arg(second % 1000, 3, 10, QLatin1Char('0'))
                    .toLatin1();
        ++second;
    }
    return text + "  </trkseg></trk>\n</gpx>\n";
}

QByteArray largeGeoJson()
{
    const QList<QPointF> positions = circuitLaps(geoJsonPositions);
    QByteArray text = "{\"type\": \"FeatureCollection\", \"name\": \"Laps\", \"features\": [\n";
    const int perFeature = geoJsonPositions / geoJsonFeatures;
    for (int feature = 0; feature < geoJsonFeatures; ++feature) {
        text += QStringLiteral("{\"type\": \"Feature\", \"properties\": {\"name\": \"Sector %1\"}, "
                               "\"geometry\": {\"type\": \"LineString\", \"coordinates\": [")
                    .arg(feature + 1)
                    .toLatin1();
        for (int i = 0; i < perFeature; ++i) {
            const QPointF &position = positions.at(feature * perFeature + i);
            // GeoJSON puts the longitude first, the reverse of the order in the GPX attributes.
            text += QStringLiteral("[%1,%2]").arg(position.x(), 0, 'f', 7).arg(position.y(), 0, 'f', 7).toLatin1();
            // JSON allows no comma after the last element, so the last position of a feature, and
            // below it the last feature, go without one.
            if (i + 1 < perFeature)
                text += ',';
        }
        text += feature + 1 < geoJsonFeatures ? "]}},\n" : "]}}\n";
    }
    return text + "]}\n";
}

// The files every benchmark reads, written once for the run.
struct BenchFiles
{
    BenchFiles()
    {
        // Gives the path when the whole content was accepted, otherwise an empty string. A
        // benchmark then fails to read its file, and its count of points or positions turns that
        // into a reported error.
        const auto write = [this](const QString &name, const QByteArray &content) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() ? file.fileName() : QString();
        };
        gpx = write(QStringLiteral("laps.gpx"), largeGpx());
        // The same content under another path, so that trackWindowLoadsGpx can change the setting
        // on every iteration while the work stays equal.
        secondGpx = write(QStringLiteral("laps-again.gpx"), largeGpx());
        geoJson = write(QStringLiteral("laps.geojson"), largeGeoJson());
        log = folder.filePath(QStringLiteral("app.log"));
    }

    // Deletes the folder with the files and the log when the static BenchFiles object is destroyed
    // at program exit.
    QTemporaryDir folder;
    QString gpx;
    QString secondGpx;
    QString geoJson;
    QString log;
};

const BenchFiles &files()
{
    // Built on the first call. Each benchmark here creates an InfoMessages before its loop, and
    // that constructor calls files(), so generating the files never falls into a measured
    // iteration.
    static const BenchFiles benchFiles;
    return benchFiles;
}

// While it exists, messages of the default category at info level and above
// are written to a log file, as the program writes its log, or filtered out.
class InfoMessages
{
public:
    // The filter rules and the message handler belong to the whole process, and the log file is
    // shared by all instances, so only one object may exist at a time.
    explicit InfoMessages(bool written)
    {
        // Filtering out stops info messages before they are formatted, which is the cost that
        // parseGpxFile compares. The handler is installed in both cases, so warnings reach the log
        // file even with info off.
        QLoggingCategory::setFilterRules(written ? QStringLiteral("default.info=true") : QStringLiteral("*.info=false"));
        s_log.setFileName(files().log);
        // Truncating lets bytesWritten() start from zero for each object. If the file cannot be
        // opened, the previous handler stays and the destructor has nothing to undo.
        if (s_log.open(QIODevice::WriteOnly | QIODevice::Truncate))
            m_previous = qInstallMessageHandler(&InfoMessages::write);
    }
    ~InfoMessages()
    {
        if (s_log.isOpen()) {
            // The handler goes back before the file closes, so that no later message is written to
            // a closed file.
            qInstallMessageHandler(m_previous);
            s_log.close();
        }
        // Returns to the quiet rule that main() sets, not to whatever rule was in force before the
        // constructor.
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }
    InfoMessages(const InfoMessages &) = delete;
    InfoMessages &operator=(const InfoMessages &) = delete;

    // Meaningful while an object exists: the next one truncates the file.
    static qint64 bytesWritten() { return s_log.size(); }

private:
    static void write(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        s_log.write(qFormatLogMessage(type, context, message).toUtf8().append('\n'));
    }

    // Static because a Qt message handler is a plain function without a context pointer, so
    // write() has no object to reach the file through.
    static inline QFile s_log;
    QtMessageHandler m_previous = nullptr;
};

void parseGpxFile(benchmark::State &state)
{
    const InfoMessages messages(state.range(0) != 0);
    GpxFileParser parser;
    qsizetype points = 0;
    // The size is taken from the last parse and compared once after the loop; a parse that failed
    // gives a different count, and lastError() supplies the reason.
    for (auto _ : state)
        points = parser.parseGpxFile(files().gpx).size();
    if (points != gpxPoints)
        state.SkipWithError(qPrintable(QStringLiteral("read %1 points: %2").arg(points).arg(parser.lastError())));
    state.counters["points"] = double(points);
    state.counters["file_MB"] = double(QFile(files().gpx).size()) / 1e6;
    // The log holds the output of all iterations of this run, because `messages` is created anew,
    // with an empty file, for each call of the benchmark function. Dividing by the iterations
    // gives the amount for one parse.
    state.counters["log_MB_per_parse"] = double(InfoMessages::bytesWritten()) / 1e6 / double(state.iterations());
}
BENCHMARK(parseGpxFile)->ArgName("info_messages")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void readGeoJson(benchmark::State &state)
{
    const InfoMessages messages(false);
    qsizetype positions = 0;
    // Reading every coordinate makes the walk over the map part of the measured work, and
    // DoNotOptimize after the loop keeps the compiler from removing it.
    double sum = 0.0;
    for (auto _ : state) {
        const vardix::trackmap::GeoJsonReadResult result = vardix::trackmap::readGeoJsonFile(files().geoJson);
        // Reset for each read, so that the check after the loop compares the positions of one
        // read, not the sum over all iterations.
        positions = 0;
        // A failed read has no map; the empty list then leaves positions at 0 and the check below
        // reports it.
        for (const MapFeature &feature : result.map ? result.map->features() : QList<MapFeature>()) {
            for (const MapShape &shape : feature.shapes) {
                for (const GeoPath &path : shape.paths) {
                    positions += path.size();
                    for (const QPointF &position : path)
                        sum += position.x() + position.y();
                }
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    if (positions != geoJsonPositions)
        state.SkipWithError("the map did not read whole");
    state.counters["positions"] = double(positions);
    state.counters["file_MB"] = double(QFile(files().geoJson).size()) / 1e6;
}
BENCHMARK(readGeoJson)->Unit(benchmark::kMillisecond);

// The map part of showing a GPX file: the track painted into the window's picture.
void paintGpxTrack(benchmark::State &state)
{
    const InfoMessages messages(false);
    QFile file(files().gpx);
    // Reading and building the track happen before the loop, so the timing holds the clearing and
    // painting alone. A file that does not open is read as empty bytes.
    const GpxTrack track(
        vardix::trackmap::readGpx(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), {}).points);
    vardix::trackmap::MapPicture picture;
    picture.gpx = track;
    // Scale and offset are fixed once for the window size; a track that cannot be fitted falls
    // back to a default MapFit.
    picture.fit = vardix::trackmap::fitToView(track.bounds(), windowSize).value_or(vardix::trackmap::MapFit());
    picture.colours = {Qt::white, QColor("#0080FF"), QColor("#00FF00"), QColor("#404040")};
    QImage image(windowSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        // Created inside the loop so that it ends with the iteration: the next fill() must not
        // happen while a painter is still active on the image.
        QPainter painter(&image);
        vardix::trackmap::paintMap(painter, picture, windowSize);
    }
    state.counters["points"] = double(track.pointCount());
}
BENCHMARK(paintGpxTrack)->Unit(benchmark::kMillisecond);

// The settings hub as far as the track map reads it.
class TrackSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString trackMapGeoJsonFilePath MEMBER m_trackMapGeoJsonFilePath NOTIFY trackMapGeoJsonFilePathChanged)
    Q_PROPERTY(QString gpxFilePath MEMBER m_gpxFilePath NOTIFY gpxFilePathChanged)
    Q_PROPERTY(bool connectGpxWaypoints MEMBER m_connectGpxWaypoints NOTIFY connectGpxWaypointsChanged)

signals:
    void trackMapGeoJsonFilePathChanged(const QString &trackMapGeoJsonFilePath);
    // A MEMBER property emits its NOTIFY signal when a write through setProperty changes the
    // value, and stays silent when the same value is written again. The benchmarks rely on this to
    // make the view load a file.
    void gpxFilePathChanged(const QString &gpxFilePath);
    void connectGpxWaypointsChanged(bool connectGpxWaypoints);

private:
    QString m_trackMapGeoJsonFilePath;
    QString m_gpxFilePath;
    bool m_connectGpxWaypoints = true;
};

// The program's track map view alone, filling a 1280 × 1024 window, over the
// sample catalogue and real-time data that the benchmark feeds.
class TrackWindow
{
public:
    // Context properties come before setSource, so the view's bindings find them when it loads.
    // The constructor does not fail: whatever went wrong is left for error(), which must return an
    // empty string before the other methods are used.
    TrackWindow()
        : m_realtimeData(&m_catalogue.manager)
    {
        m_view.engine()->addImportPath(QStringLiteral("qrc:/modules"));
        m_view.rootContext()->setContextProperty(QStringLiteral("settingsPresenter"), &m_settings);
        m_view.rootContext()->setContextProperty(QStringLiteral("realtimeChannelData"), &m_realtimeData);
        m_view.setResizeMode(QQuickView::SizeRootObjectToView);
        m_view.resize(windowSize);
        m_view.setSource(QUrl(QStringLiteral("qrc:/qml/TrackView.qml")));
        m_view.show();
        // The result is not needed here, because error() asks isExposed() again.
        waitUntil([this] { return m_view.isExposed(); }, 5000);
        // Looked up by object name; it stays null when the view did not load or has no such item.
        m_canvas = m_view.rootObject() ? m_view.rootObject()->findChild<QQuickItem *>(QStringLiteral("mapCanvas")) : nullptr;
    }

    // Tests the causes in order, catalogue, view, display, and names the first that applies. The
    // last test also turns away the software renderer, whose frame times would say nothing about
    // the OpenGL path.
    QString error() const
    {
        if (!m_catalogue.prepared || !m_catalogue.manager.ready())
            return QStringLiteral("the sample catalogue did not load");
        if (!m_canvas)
            return QStringLiteral("the view did not load: ") + m_view.errors().value(0).toString();
        if (!m_view.isExposed() || m_view.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
            return QStringLiteral("needs a display with OpenGL: run under xvfb-run");
        return {};
    }

    QQuickView &view() { return m_view; }
    TrackSettings &settings() { return m_settings; }
    RealtimeChannelData &realtimeData() { return m_realtimeData; }
    // Counts the paints of the map canvas since it was created, so callers compare two readings.
    // It uses m_canvas without a test and needs an empty error() first.
    int mapPaints() const { return m_canvas->property("paintCount").toInt(); }

    // Runs the event loop until `done` holds or the time is up; false when it is up.
    template <typename Condition>
    static bool waitUntil(Condition done, int timeoutMs)
    {
        // The condition is tested before the clock, so one that already holds returns true without
        // processing events. With a condition that is never true this serves as a pause during
        // which timers, signals and frames go on.
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            // Handles pending events for at most about 5 ms before the condition is tested again,
            // so the wait ends soon after the condition holds.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

private:
    // The order of the members matters: the catalogue must exist before m_realtimeData takes its
    // manager's address, and the view, declared after the objects its context refers to, is
    // destroyed before them.
    LoadedCatalogue m_catalogue;
    RealtimeChannelData m_realtimeData;
    TrackSettings m_settings;
    QQuickView m_view;
    QQuickItem *m_canvas = nullptr;
};

// Sorts its own copy and takes the value at share times the size, rounded down: for 500 values
// 0.99 gives index 495, and 0.5 gives index 250, the upper of the two middle ones. No values give
// 0.
double percentile(QList<double> values, double share)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, qsizetype(share * double(values.size()))));
}

// Setting gpxFilePath until the frame with the painted map (set_to_painted_ms):
// the view's load, which runs within the setting (view_load_ms), then the
// painting with its frame. The load's two parts are timed on their own, as
// the view runs them: the parse, and the hand-over of the points into the
// script engine and back to C++, ordered and bounded.
void trackWindowLoadsGpx(benchmark::State &state)
{
    const InfoMessages messages(false);
    TrackWindow window;
    if (const QString error = window.error(); !error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    GpxFileParser parser;
    const TrackMapRules rules;
    int load = 0;
    double parseMs = 0.0, handOverMs = 0.0, viewLoadMs = 0.0, paintMs = 0.0;
    for (auto _ : state) {
        // Odd loads take one file and even loads the other. Setting the same path twice would not
        // change the property, so no load would follow and the wait for a painted map would time
        // out.
        const QString path = ++load % 2 ? files().gpx : files().secondGpx;
        QElapsedTimer clock;
        clock.start();
        // This separate parse and hand-over lie inside the iteration, so the benchmark's own time
        // counts them in addition to the view's load. The counters, not that time, tell what
        // showing a file costs.
        const QList<QVariant> points = parser.parseGpxFile(path);
        parseMs += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        // The points go to script values and back to variants, the same double conversion they
        // undergo when the view's script passes them on.
        const QJSValue scriptPoints = window.view().engine()->toScriptValue(points);
        const QVariant track = rules.gpxTrack(scriptPoints.toVariant().toList());
        handOverMs += double(clock.nsecsElapsed()) / 1e6;
        if (track.value<GpxTrack>().pointCount() != gpxPoints) {
            state.SkipWithError("the points did not come back whole");
            return;
        }

        // Read immediately before the setting changes, after the separate parse, so that an
        // earlier paint is not taken for the one awaited.
        const int paintsBefore = window.mapPaints();
        bool framed = false;
        const QMetaObject::Connection frame = QObject::connect(
            &window.view(), &QQuickWindow::frameSwapped, &window.view(),
            [&] { framed = window.mapPaints() > paintsBefore; }, Qt::DirectConnection);
        clock.restart();
        // The handlers of the change signal run within this call, so the time read on return is
        // the view's load, without the painting.
        window.settings().setProperty("gpxFilePath", QUrl::fromLocalFile(path).toString());
        const double loaded = double(clock.nsecsElapsed()) / 1e6;
        const bool painted = TrackWindow::waitUntil([&] { return framed; }, 10000);
        const double shown = double(clock.nsecsElapsed()) / 1e6;
        // The lambda refers to locals of this iteration, so it is disconnected before they go out
        // of scope, on the failing path as well.
        QObject::disconnect(frame);
        if (!painted) {
            state.SkipWithError("the map was not painted");
            return;
        }
        viewLoadMs += loaded;
        // The clock runs on from the setting: with 300 ms at the return and 420 ms at the swap,
        // 120 ms go to the painting.
        paintMs += shown - loaded;
    }
    const double runs = double(state.iterations());
    state.counters["set_to_painted_ms"] = (viewLoadMs + paintMs) / runs;
    state.counters["view_load_ms"] = viewLoadMs / runs;
    state.counters["paint_and_frame_ms"] = paintMs / runs;
    state.counters["parse_ms"] = parseMs / runs;
    state.counters["hand_over_ms"] = handOverMs / runs;
}
// Four iterations load each of the two files twice.
BENCHMARK(trackWindowLoadsGpx)->Iterations(4)->Unit(benchmark::kMillisecond);

// 20 s of the synthetic vehicle's position and driver channels at 25 Hz over
// the 100 000-point track. With `probe`, an item turns all the time, so the
// window draws frames as fast as it can and their intervals show what the
// updates cost; without, frames come only when values change.
void trackWindowLive(benchmark::State &state)
{
    const InfoMessages messages(false);
    TrackWindow window;
    if (const QString error = window.error(); !error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    window.settings().setProperty("gpxFilePath", QUrl::fromLocalFile(files().gpx).toString());
    // Waits for the first paint of the map, so that loading the file does not fall into the live
    // measurement.
    TrackWindow::waitUntil([&] { return window.mapPaints() > 0; }, 10000);
    QQmlComponent probeComponent(window.view().engine());
    probeComponent.setData("import QtQuick\nRectangle { width: 2; height: 2; color: \"black\"\n"
                           "    RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite } }",
                           QUrl());
    // Declared after the window, so the item is destroyed before the view it is shown in;
    // setParentItem places it in the scene but does not take ownership.
    std::unique_ptr<QObject> probe;
    if (state.range(0) != 0) {
        probe.reset(probeComponent.create());
        if (auto *item = qobject_cast<QQuickItem *>(probe.get()))
            item->setParentItem(window.view().rootObject());
    }
    // Half a second of plain event processing lets the frames that follow loading and adding the
    // probe pass before measuring starts.
    TrackWindow::waitUntil([] { return false; }, 500);

    for (auto _ : state) {
        const int paintsAfterLoad = window.mapPaints();
        // frameSwapped may arrive on the render thread, while the list is evaluated on the GUI
        // thread.
        std::mutex frameMutex;
        QList<double> frameTimes;
        QElapsedTimer clock;
        clock.start();
        const QMetaObject::Connection frames = QObject::connect(
            &window.view(), &QQuickWindow::frameSwapped, &window.view(),
            [&] {
                const std::lock_guard lock(frameMutex);
                frameTimes.append(double(clock.nsecsElapsed()) / 1e6);
            },
            Qt::DirectConnection);
        SyntheticVehicle vehicle(SyntheticVehicle::ownChannelCount());
        vardix::telemetryframes::ChannelSamples samples;
        QList<double> updateMicroseconds;
        QTimer updates;
        // A coarse timer, the default, may be off by 5 %, which is 2 ms at this interval.
        updates.setTimerType(Qt::PreciseTimer);
        QObject::connect(&updates, &QTimer::timeout, [&] {
            vehicle.advance(liveIntervalMs, samples);
            LiveValues batch;
            for (const auto &sample : std::as_const(samples))
                batch.append({VardixId(sample.id), sample.value});
            // Started after the vehicle has advanced and the batch is filled, so the figure holds
            // what the GUI thread spends on delivering the values and on everything connected
            // directly to them.
            QElapsedTimer updateClock;
            updateClock.start();
            window.realtimeData().realtimeChannelValuesUpdate(quint64(clock.elapsed()), batch);
            updateMicroseconds.append(double(updateClock.nsecsElapsed()) / 1e3);
        });
        updates.start(liveIntervalMs);
        // At 40 ms an update, 20 s give about 500; the "updates" counter shows how many really
        // came.
        TrackWindow::waitUntil([] { return false; }, liveDurationMs);
        updates.stop();
        QObject::disconnect(frames);

        // Disconnecting comes first so that no new swap is recorded; the lock then waits for a
        // handler that is just adding its time.
        const std::lock_guard lock(frameMutex);
        QList<double> intervals;
        // Starts at 1 because an interval needs two swaps: n swaps give n - 1 intervals, and none
        // or one leave the list empty, for which percentile() returns 0.
        for (qsizetype i = 1; i < frameTimes.size(); ++i)
            intervals.append(frameTimes.at(i) - frameTimes.at(i - 1));
        double total = 0.0;
        for (const double microseconds : std::as_const(updateMicroseconds))
            total += microseconds;
        state.counters["frames"] = double(frameTimes.size());
        state.counters["frame_interval_median_ms"] = percentile(intervals, 0.5);
        state.counters["frame_interval_p99_ms"] = percentile(intervals, 0.99);
        state.counters["updates"] = double(updateMicroseconds.size());
        state.counters["gui_us_per_update"] = updateMicroseconds.isEmpty() ? 0.0 : total / double(updateMicroseconds.size());
        state.counters["gui_us_per_update_p99"] = percentile(updateMicroseconds, 0.99);
        // Paints of the map canvas during the live phase alone, which shows whether the moving
        // position makes the whole track be drawn again.
        state.counters["map_repaints_after_load"] = double(window.mapPaints() - paintsAfterLoad);
    }
}
// One iteration already lasts 20 s; the two arguments run it without and with the turning item.
BENCHMARK(trackWindowLive)->ArgName("probe")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// Q_INIT_RESOURCE declares its function in the enclosing namespace, so this stays outside any.
static void registerResourceBundles()
{
    // Makes the bundle with the view's QML known before TrackWindow loads it by its qrc address; a
    // resource in a static library is not registered without such a call.
    Q_INIT_RESOURCE(quillarc_qml);
    Q_INIT_RESOURCE(quillarc_fonts);
}

int main(int argc, char **argv)
{
    // Keeps settings and data of the run in test folders, apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Decided before QGuiApplication is created, because its constructor loads the platform
    // plugin. A platform already set in the environment is kept; otherwise DISPLAY decides.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QGuiApplication application(argc, argv);
    registerResourceBundles();
    vardix::applicationfonts::install();
    // The view's QML types have to be registered before the first TrackWindow loads its source.
    registerTrackViewTypes();
    // The quiet state between benchmarks, to which the InfoMessages destructor returns.
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench_trackmap.moc"
