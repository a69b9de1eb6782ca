// The painted plots' base: its properties, which source updates repaint it, how
// it listens to sources and configuration, and how it keeps its series'
// decimal places in step with the channel catalogue.

#include "view/paintedplot/plotview.h"

#include "loadedcatalogue.h"
#include "scriptedplotsource.h"
#include "waitceiling.h"

#include <QtCore/QMetaProperty>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using vardix::samplechannel::batteryVoltage;
using vardix::samplechannel::coolantTemperature;
using vardix::samplechannel::oilPressure;

namespace {

// A plot that only counts its frames.
class CountingPlot : public PlotView
{
public:
    using PlotView::PlotView;
    // The painter is left untouched, since the tests ask only whether a frame reached the item,
    // not what it shows.
    void paint(QPainter *) override { ++paints; }
    // Never reset, so a check has to compare the count before and after the frame it is interested
    // in.
    int paints = 0;
};

// A plot and a sentinel plot in one window. Every frame paints all items asked
// for since the last one, so a frame asked for by the sentinel shows whether
// the plot had asked too.
struct Scene
{
    // Both plots become children of the window's content item, which also deletes them along with
    // the window.
    Scene()
        : plot(new CountingPlot(window.contentItem()))
        , sentinel(new CountingPlot(window.contentItem()))
    {
        window.resize(200, 200);
        // The items need a size to be painted. The plot covers y from 0 to 100 and the sentinel
        // starts at 150, so they do not overlap and both fit into the window.
        plot->setSize({100, 100});
        sentinel->setSize({10, 10});
        sentinel->setY(150);
        window.show();
    }

    bool shown()
    {
        // Exposure alone does not mean that the items were painted. Waiting for a first paint of
        // both keeps that paint from being mistaken later for an answer to a change under test.
        return QTest::qWaitForWindowExposed(&window, vardix::testwait::ceilingMs)
               && QTest::qWaitFor([this] { return plot->paints > 0 && sentinel->paints > 0; }, vardix::testwait::ceilingMs);
    }

    // Whether the plot was painted in the next frame.
    bool plotPaintedInNextFrame()
    {
        // The counts are read before the sentinel asks for its frame, so only later paints are
        // noticed. The frame also uses up any repaint the plot had pending, which lets consecutive
        // calls each judge just the steps since the previous one.
        const int plotBefore = plot->paints;
        const int sentinelBefore = sentinel->paints;
        sentinel->update();
        // Returning false here would read as "the plot was not painted" and let negative checks
        // pass, so a missing frame ends the run instead.
        if (!QTest::qWaitFor([&] { return sentinel->paints > sentinelBefore; }, vardix::testwait::ceilingMs))
            qFatal("no frame came");
        return plot->paints > plotBefore;
    }

    // Must stay declared before the two plots: members are initialised in declaration order, and
    // the plots' initialisers use the window's content item.
    QQuickWindow window;
    CountingPlot *plot;
    CountingPlot *sentinel;
};

} // namespace

class TstPlotView : public QObject
{
    Q_OBJECT

private slots:
    void propertiesFollowTheConvention_data();
    void propertiesFollowTheConvention();
    void sourceUpdatesRepaint_data();
    void sourceUpdatesRepaint();
    void otherChangesRepaintOnlyWhenAsked();
    void eachSourceListenedToOnce();
    void destroyedSourcesAndConfigurationReadAsNone();
    void decimalPlacesFollowTheCatalogue_data();
    void decimalPlacesFollowTheCatalogue();
    void decimalPlacesWithoutACatalogue();
};

void TstPlotView::propertiesFollowTheConvention_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QVariant>("changed");

    // The rows store bare pointers that are used after this function returns, so the objects
    // belong to the test object and live as long as it does.
    auto *config = new PlotConfig(this);
    auto *source = new ScriptedPlotSource(0, this);
    QFont font;
    font.setPixelSize(31);
    QTest::newRow("plotConfig") << QByteArray("plotConfig") << QVariant::fromValue<PlotConfig *>(nullptr)
                                << QVariant::fromValue(config);
    // The pointer is wrapped as the base type because the variant's type name is later passed on
    // to the setter call, where it has to match the parameter.
    QTest::newRow("plotData") << QByteArray("plotData") << QVariant::fromValue<PlotDataSource *>(nullptr)
                              << QVariant::fromValue<PlotDataSource *>(source);
    QTest::newRow("plotDataSecondary") << QByteArray("plotDataSecondary")
                                       << QVariant::fromValue<PlotDataSource *>(nullptr)
                                       << QVariant::fromValue<PlotDataSource *>(source);
    QTest::newRow("font") << QByteArray("font") << QVariant(QFont()) << QVariant(font);
    QTest::newRow("backgroundColor") << QByteArray("backgroundColor") << QVariant(QColor(Qt::black))
                                     << QVariant(QColor(Qt::white));
    QTest::newRow("foregroundColor") << QByteArray("foregroundColor") << QVariant(QColor(Qt::white))
                                     << QVariant(QColor(Qt::black));
    QTest::newRow("cursorColor") << QByteArray("cursorColor") << QVariant(QColor(Qt::yellow))
                                 << QVariant(QColor(Qt::red));
    QTest::newRow("focusColor") << QByteArray("focusColor") << QVariant(QColor(Qt::blue)) << QVariant(QColor(Qt::red));
    QTest::newRow("realTimeTracesVisible") << QByteArray("realTimeTracesVisible") << QVariant(true) << QVariant(false);
    QTest::newRow("referenceBestTracesVisible") << QByteArray("referenceBestTracesVisible") << QVariant(false)
                                                << QVariant(true);
    QTest::newRow("showXAxisLabel") << QByteArray("showXAxisLabel") << QVariant(true) << QVariant(false);
    QTest::newRow("showYAxisLabel") << QByteArray("showYAxisLabel") << QVariant(true) << QVariant(false);
    QTest::newRow("showLegend") << QByteArray("showLegend") << QVariant(true) << QVariant(false);
    QTest::newRow("dataLineWidth") << QByteArray("dataLineWidth") << QVariant(1) << QVariant(4);
    QTest::newRow("legendDataIndex") << QByteArray("legendDataIndex") << QVariant(0) << QVariant(3);
    // Data indexes are stored without a range check: 99 here and -1 in the next row must be read
    // back unchanged.
    QTest::newRow("cursorDataIndex") << QByteArray("cursorDataIndex") << QVariant(0) << QVariant(99);
    QTest::newRow("selectedDataIndex") << QByteArray("selectedDataIndex") << QVariant(0) << QVariant(-1);
}

// Each property starts as stated, and its setter slot stores, emits the new
// value once and reports whether anything changed.
void TstPlotView::propertiesFollowTheConvention()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, changed);
    CountingPlot plot;
    // CountingPlot has no Q_OBJECT of its own, so the properties and setter slots are looked up in
    // PlotView's meta object.
    const QMetaObject &meta = PlotView::staticMetaObject;
    const QMetaProperty property = meta.property(meta.indexOfProperty(name));
    QVERIFY(property.isValid() && property.hasNotifySignal());
    QCOMPARE(property.notifySignal().name(), name + "Changed");
    QSignalSpy notified(&plot, property.notifySignal());
    QCOMPARE(property.read(&plot), initial);

    // The first round stores a new value and expects true; the second passes the same value again
    // and expects false.
    for (const bool expected : {true, false}) {
        // Starts as the opposite of the expected result, so a setter that never writes its return
        // value cannot pass.
        bool stored = !expected;
        const QByteArray setter = "set_" + name;
        // The argument is built from the variant's type name and data because the type differs
        // from row to row, which rules out the compile-time Q_ARG. Plot and caller share a thread,
        // so the call is direct and the result is available at once.
        QVERIFY(meta.invokeMethod(&plot, setter.constData(), Q_RETURN_ARG(bool, stored),
                                  QGenericArgument(changed.typeName(), changed.constData())));
        QCOMPARE(stored, expected);
    }

    QCOMPARE(property.read(&plot), changed);
    // Two calls but one signal: setting an equal value must stay silent.
    QCOMPARE(notified.size(), 1);
    QCOMPARE(notified.at(0).at(0), changed);
}

// Index 0 is the real-time data set, and 3 stands for any other. A real-time reason repaints a
// visible plot if its real-time traces are shown or if the legend, cursor or selected index is 0;
// the other reasons repaint it regardless.
void TstPlotView::sourceUpdatesRepaint_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("realTimeTraces");
    QTest::addColumn<int>("legend");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("repainted");

    // Held as int because the column is declared as int, and a row value must have exactly the
    // column's type.
    const int newData = UPDATE_REALTIME_NEW_DATA;
    const int windowMoved = UPDATE_REALTIME_WINDOW_MOVED;
    QTest::newRow("new real-time data, real-time traces shown") << newData << true << true << 3 << 3 << 3 << true;
    QTest::newRow("new real-time data, nothing real-time on show") << newData << true << false << 3 << 3 << 3 << false;
    QTest::newRow("new real-time data, legend on real-time") << newData << true << false << 0 << 3 << 3 << true;
    QTest::newRow("new real-time data, cursor on real-time") << newData << true << false << 3 << 0 << 3 << true;
    QTest::newRow("new real-time data, real-time selected") << newData << true << false << 3 << 3 << 0 << true;
    QTest::newRow("window moved, nothing real-time on show") << windowMoved << true << false << 3 << 3 << 3 << false;
    QTest::newRow("window moved, real-time traces shown") << windowMoved << true << true << 3 << 3 << 3 << true;
    QTest::newRow("cursor moved, nothing real-time on show")
        << int(UPDATE_CURSOR_MOVED) << true << false << 3 << 3 << 3 << true;
    QTest::newRow("view changed") << int(UPDATE_VIEW_CHANGED) << true << false << 3 << 3 << 3 << true;
    QTest::newRow("data cleared") << int(UPDATE_DATA_CLEARED) << true << false << 3 << 3 << 3 << true;
    QTest::newRow("data changed") << int(UPDATE_DATA_CHANGED) << true << false << 3 << 3 << 3 << true;
    // An unknown reason counts as a change, so repainting is the default and only the two
    // real-time reasons can be skipped.
    QTest::newRow("a reason no source sends") << 7 << true << false << 3 << 3 << 3 << true;
    // Being hidden outweighs everything else: this row would repaint on all four real-time
    // conditions if the view were visible.
    QTest::newRow("hidden view, new real-time data") << newData << false << true << 0 << 0 << 0 << false;
    QTest::newRow("hidden view, data changed") << int(UPDATE_DATA_CHANGED) << false << true << 0 << 0 << 0 << false;
}

void TstPlotView::sourceUpdatesRepaint()
{
    QFETCH(int, reason);
    QFETCH(bool, visible);
    QFETCH(bool, realTimeTraces);
    QFETCH(int, legend);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    Scene scene;
    ScriptedPlotSource primary;
    ScriptedPlotSource secondary;
    CountingPlot &plot = *scene.plot;
    plot.set_plotData(&primary);
    plot.set_plotDataSecondary(&secondary);
    plot.set_realTimeTracesVisible(realTimeTraces);
    plot.set_legendDataIndex(legend);
    plot.set_cursorDataIndex(cursor);
    plot.set_selectedDataIndex(selected);
    plot.setVisible(visible);
    // A hidden plot may never get its first paint, in which case shown() reports false after its
    // wait; that result is accepted for hidden rows.
    QVERIFY(scene.shown() || !visible);
    // The result is ignored on purpose: this frame uses up repaints left over from the setup, so
    // that the loop sees only those caused by announce().
    scene.plotPaintedInNextFrame();

    // The primary and the secondary source must lead to the same answer, each judged in a frame of
    // its own.
    for (ScriptedPlotSource *source : {&primary, &secondary}) {
        source->announce(reason);
        QTEST(scene.plotPaintedInNextFrame(), "repainted");
    }
}

// Colours, switches and data indexes show at the next frame; focus and the
// configuration's own updates ask for one.
void TstPlotView::otherChangesRepaintOnlyWhenAsked()
{
    Scene scene;
    CountingPlot &plot = *scene.plot;
    PlotConfig config;
    plot.set_plotConfig(&config);
    QVERIFY(scene.shown());

    plot.set_backgroundColor(Qt::red);
    plot.set_showLegend(false);
    plot.set_selectedDataIndex(4);
    // None of the three setters may have asked for a frame; the new values wait until something
    // else does.
    QVERIFY(!scene.plotPaintedInNextFrame());
    plot.repaint();
    QVERIFY(scene.plotPaintedInNextFrame());

    config.notifyPlotsOfChange();
    QVERIFY(scene.plotPaintedInNextFrame());
    // The change is made on the axis object, not on the configuration, yet it has to reach the
    // plot.
    config.yAxis()->set_majorDivisions(3);
    QVERIFY(scene.plotPaintedInNextFrame());

    plot.forceActiveFocus();
    QVERIFY(plot.hasFocus());
    QVERIFY(scene.plotPaintedInNextFrame());
    // Giving focus to the sentinel takes it from the plot, so this checks the repaint on losing
    // focus, as the step before did on gaining it.
    scene.sentinel->forceActiveFocus();
    QVERIFY(scene.plotPaintedInNextFrame());
}

// Sources and configurations set once stay listened to when replaced, once
// each however often they are set again.
void TstPlotView::eachSourceListenedToOnce()
{
    Scene scene;
    CountingPlot &plot = *scene.plot;
    ScriptedPlotSource first;
    ScriptedPlotSource second;
    PlotConfig configA;
    PlotConfig configB;
    QSignalSpy configAListened(&configA, &PlotConfig::updated);

    // The first source is set, replaced and set again; connecting on every call without a check
    // would leave it with two connections.
    for (ScriptedPlotSource *source : {&first, &second, &first})
        plot.set_plotData(source);
    // The second source has now been given through both properties and must still have a single
    // connection.
    plot.set_plotDataSecondary(&second);
    for (PlotConfig *config : {&configA, &configB, &configA})
        plot.set_plotConfig(config);
    QVERIFY(scene.shown());

    QCOMPARE(first.listeners(), 1);
    QCOMPARE(second.listeners(), 1);
    for (ScriptedPlotSource *source : {&first, &second}) {
        source->announce(UPDATE_CURSOR_MOVED);
        QVERIFY(scene.plotPaintedInNextFrame());
    }
    // configB was replaced by configA in the loop above, but its updates still repaint the plot.
    configB.notifyPlotsOfChange();
    QVERIFY(scene.plotPaintedInNextFrame());
    // Clearing the properties does not disconnect either: the first source is no longer the plot's
    // data, and its update still brings a frame.
    plot.set_plotData(nullptr);
    plot.set_plotConfig(nullptr);
    first.announce(UPDATE_CURSOR_MOVED);
    QVERIFY(scene.plotPaintedInNextFrame());
}

void TstPlotView::destroyedSourcesAndConfigurationReadAsNone()
{
    CountingPlot plot;
    // Held by unique pointers so that both can be destroyed while the plot is still alive.
    auto source = std::make_unique<ScriptedPlotSource>();
    auto config = std::make_unique<PlotConfig>();
    plot.set_plotData(source.get());
    plot.set_plotDataSecondary(source.get());
    plot.set_plotConfig(config.get());

    source.reset();
    config.reset();

    QCOMPARE(plot.plotData(), nullptr);
    QCOMPARE(plot.plotDataSecondary(), nullptr);
    QCOMPARE(plot.plotConfig(), nullptr);
    // Setting null reports no change, so the plot already treats the destroyed source as none when
    // it compares the old value with the new one.
    QVERIFY(plot.set_plotData(nullptr) == false);
}

void TstPlotView::decimalPlacesFollowTheCatalogue_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::newRow("shown view") << false;
    QTest::newRow("hidden view") << true;
}

// When the plot is completed in its QML context, and again when a source says
// its data changed (shown or not), series that do not override the catalogue
// take its decimal places; overriding series and the z series keep their own.
void TstPlotView::decimalPlacesFollowTheCatalogue()
{
    // Visibility decides about repainting only; the decimal places must be refreshed in both rows.
    QFETCH(bool, hidden);
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    PlotConfig config;
    config.getXSeriesConfig(0)->set_seriesId(coolantTemperature);
    config.getYSeriesConfig(0)->set_seriesId(batteryVoltage);
    config.getYSeriesConfig(1)->set_seriesId(oilPressure);
    config.getYSeriesConfig(1)->set_overrideChannelManager(true);
    config.getYSeriesConfig(1)->set_decPlaces(6);
    config.zSeries()->resize(1, &config);
    config.zSeries()->at(0)->set_seriesId(batteryVoltage);
    ScriptedPlotSource source;
    QQmlEngine engine;
    qmlRegisterType<CountingPlot>("PlotViewTest", 1, 0, "CountingPlot");
    // The plot finds the catalogue through this context property name, and the three properties
    // must be set before the component is created, since its bindings and completion read them.
    engine.rootContext()->setContextProperty(QStringLiteral("channelManager"), &catalogue.manager);
    engine.rootContext()->setContextProperty(QStringLiteral("testConfig"), &config);
    engine.rootContext()->setContextProperty(QStringLiteral("testSource"), &source);
    QQmlComponent component(&engine);
    component.setData("import PlotViewTest\nCountingPlot { plotConfig: testConfig; plotData: testSource }", QUrl());

    // Declared after the engine and the objects it refers to, so the plot is destroyed before
    // them.
    const std::unique_ptr<QObject> created(component.create());

    QVERIFY2(created, qPrintable(component.errorString()));
    QCOMPARE(config.getXSeriesConfig(0)->decPlaces(), 1u);
    QCOMPARE(config.getYSeriesConfig(0)->decPlaces(), 2u);
    QCOMPARE(config.getYSeriesConfig(1)->decPlaces(), 6u);
    QCOMPARE(config.getYSeriesConfig(2)->decPlaces(), 0u); // no channel: the catalogue's 0
    // The z series has the same channel as the first y series, which took 2 from the catalogue,
    // but stays at 3.
    QCOMPARE(config.zSeries()->at(0)->decPlaces(), 3u);

    static_cast<QQuickItem *>(created.get())->setVisible(!hidden);
    // A value that differs from the catalogue's 2 makes a refresh visible. The spy is created
    // afterwards so that it does not count this change.
    config.getYSeriesConfig(0)->set_decPlaces(9);
    QSignalSpy changed(config.getYSeriesConfig(0), &PlotSeriesConfig::decPlacesChanged);
    // A moved cursor must not refresh the places, so the 9 survives until the data itself is
    // reported as changed.
    source.announce(UPDATE_CURSOR_MOVED);
    QCOMPARE(config.getYSeriesConfig(0)->decPlaces(), 9u);
    source.announce(UPDATE_DATA_CHANGED);
    QCOMPARE(config.getYSeriesConfig(0)->decPlaces(), 2u);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(config.getYSeriesConfig(1)->decPlaces(), 6u);
}

// Outside a QML context, or in one without a catalogue, the series keep theirs.
void TstPlotView::decimalPlacesWithoutACatalogue()
{
    PlotConfig config;
    config.getYSeriesConfig(0)->set_seriesId(batteryVoltage);
    // The 5 differs from the 2 that the catalogue gives this channel in the test above, so a
    // lookup would show.
    config.getYSeriesConfig(0)->set_decPlaces(5);
    ScriptedPlotSource source;
    // Created directly in C++, this plot has no QML context; the update below must then leave the
    // series untouched.
    CountingPlot plot;
    plot.set_plotConfig(&config);
    plot.set_plotData(&source);
    source.announce(UPDATE_DATA_CHANGED);
    QCOMPARE(config.getYSeriesConfig(0)->decPlaces(), 5u);

    QQmlEngine engine;
    // Only the configuration is put into the context, so completing the plot finds no
    // channelManager there.
    engine.rootContext()->setContextProperty(QStringLiteral("testConfig"), &config);
    qmlRegisterType<CountingPlot>("PlotViewTest", 1, 0, "CountingPlot");
    QQmlComponent component(&engine);
    component.setData("import PlotViewTest\nCountingPlot { plotConfig: testConfig }", QUrl());
    const std::unique_ptr<QObject> created(component.create());
    QVERIFY2(created, qPrintable(component.errorString()));
    QCOMPARE(config.getYSeriesConfig(0)->decPlaces(), 5u);
}

// These tests open a window and load QML, so they need the full application object that this macro
// creates.
QTEST_MAIN(TstPlotView)
#include "tst_plotview.moc"
