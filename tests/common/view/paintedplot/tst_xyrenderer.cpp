// What the XY plot's synchronisation copies from the item, its configuration
// and its two sources, checked on the renderer's snapshot without a window.

#include "view/paintedplot/plotxyview.h"
#include "view/paintedplot/xyrenderer.h"

#include "scriptedplotsource.h"

#include <QtGui/QFontInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <algorithm>
#include <limits>

namespace {

constexpr VardixId::Raw xChannel = 0x01000011;
// The low byte, 0x12 = 18, is the number that turns up in the expected results: in the label
// Channel 18 and as a term of the expected cursor values.
constexpr VardixId::Raw yChannel = 0x01000012;
constexpr auto realTime = PlotDataSource::INDEX_REALTIME_FIXED_WINDOW;

// A plot of one y series over an x series, on a primary source.
struct Plot
{
    Plot()
    {
        config.getXSeriesConfig(0)->set_seriesId(xChannel);
        config.getYSeriesConfig(0)->set_seriesId(yChannel);
        source.setPoints({1, 2}, {10, 20});
        view.set_plotConfig(&config);
        view.set_plotData(&source);
    }

    // Runs one synchronisation and returns the renderer's own snapshot, not a copy. A reference
    // kept from an earlier call therefore shows the state after the latest one, which the tests of
    // the axes and of missing channels rely on.
    const XYSnapshot &synchronised()
    {
        renderer.synchronize(view);
        return renderer.snapshot();
    }

    // Configuration and source are declared before the view, which points to both: members are
    // destroyed in reverse order, so the view goes while they still exist.
    PlotConfig config;
    ScriptedPlotSource source;
    PlotXYView view;
    XYRenderer renderer;
};

} // namespace

class TstXYRenderer : public QObject
{
    Q_OBJECT

private slots:
    void copiesTheView();
    void fontPixelSize_data();
    void fontPixelSize();
    void dataLineWidthIsBounded_data();
    void dataLineWidthIsBounded();
    void seriesLabel_data();
    void seriesLabel();
    void seriesRangesColoursAndReferences();
    void xSeriesAdditionalScale_data();
    void xSeriesAdditionalScale();
    void decimalPlaces_data();
    void decimalPlaces();
    void firstSixteenYSeries();
    void axesCopiedWhilePresent();
    void withoutConfigurationTheSeriesStay();
    void bothSourcesGathered();
    void cursorOnlyFromASourceOfferingItsDataSet_data();
    void cursorOnlyFromASourceOfferingItsDataSet();
    void seriesWithoutAChannel();
    void renderPaintsNothingBeforeTheFirstSynchronisation();
};

void TstXYRenderer::copiesTheView()
{
    Plot plot;
    PlotXYView &view = plot.view;
    view.set_backgroundColor(QColor(240, 240, 240));
    view.set_foregroundColor(QColor(51, 102, 153));
    view.set_cursorColor(Qt::green);
    view.set_focusColor(Qt::red);
    view.set_realTimeTracesVisible(false);
    view.set_referenceBestTracesVisible(true);
    view.set_showXAxisLabel(false);
    view.set_showYAxisLabel(false);
    view.set_showLegend(false);
    view.set_legendDataIndex(3);
    view.set_cursorDataIndex(4);
    view.set_selectedDataIndex(5);
    view.set_dataLineWidth(3);
    plot.config.set_scaleAllYSeriesOffFirstChannel(true);

    const XYSnapshot &s = plot.synchronised();

    QCOMPARE(s.backgroundColour, QColor(240, 240, 240));
    QVERIFY(!s.darkBackground);
    QCOMPARE(s.foregroundColour, QColor(51, 102, 153));
    // Both grid colours are the foreground made translucent: 51, 102 and 153 out of 255 are 0.2,
    // 0.4 and 0.6, with an opacity of 0.35 for major lines and 0.1 for minor ones.
    QCOMPARE(s.majorGridColour, QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.35f));
    QCOMPARE(s.minorGridColour, QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.1f));
    QCOMPARE(s.cursorColour, QColor(Qt::green));
    QCOMPARE(s.focusColour, QColor(Qt::red));
    QVERIFY(!s.hasFocus);
    QVERIFY(!s.realTimeTracesVisible);
    QVERIFY(s.referenceBestTracesVisible);
    QVERIFY(!s.showXAxisLabel && !s.showYAxisLabel && !s.showLegend);
    QCOMPARE(s.legendDataIndex, 3);
    QCOMPARE(s.cursorDataIndex, 4);
    QCOMPARE(s.selectedDataIndex, 5);
    QCOMPARE(s.dataLineWidth, 3);
    QVERIFY(s.scaleAllYSeriesOffFirstChannel);
    QCOMPARE(s.devicePixelRatio, 1.0);
    QVERIFY(!s.hovering);
}

// Expected sizes for fonts sized in points are asked of QFontInfo at run time, since the pixels
// that 10 points come to depend on the screen's resolution and no fixed number would hold
// everywhere.
void TstXYRenderer::fontPixelSize_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("pixels");

    QFont pixels;
    pixels.setPixelSize(12);
    QTest::newRow("sized in pixels") << pixels << 12;
    QFont points;
    points.setPointSizeF(10);
    QTest::newRow("sized in points: as shown") << points << QFontInfo(points).pixelSize();
    QTest::newRow("the default font") << QFont() << QFontInfo(QFont()).pixelSize();
    QFont huge;
    huge.setPixelSize(100000);
    QTest::newRow("beyond any plot") << huge << XYRenderer::maxFontPixelSize;
}

// A font sized in points has no pixel size of its own; it counts with the one it is shown at.
void TstXYRenderer::fontPixelSize()
{
    QFETCH(QFont, font);
    Plot plot;
    plot.view.set_font(font);

    const XYSnapshot &s = plot.synchronised();

    QTEST(s.fontPixelSize, "pixels");
    // The expected size comes from the platform for some rows, so agreeing with it is not enough:
    // a size of 0 or -1 on both sides would pass the comparison above.
    QVERIFY(s.fontPixelSize > 0);
}

void TstXYRenderer::dataLineWidthIsBounded_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("used");
    QTest::newRow("negative") << -5 << 0;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("ordinary") << 2 << 2;
    QTest::newRow("wider than any trace") << 1000000 << XYRenderer::widestDataLine;
}

void TstXYRenderer::dataLineWidthIsBounded()
{
    QFETCH(int, set);
    Plot plot;
    plot.view.set_dataLineWidth(set);

    QTEST(plot.synchronised().dataLineWidth, "used");
}

// The name override decides where the whole label comes from. With one, name and units are both
// taken from the configuration; without one, both come from the source and a units override is
// ignored.
void TstXYRenderer::seriesLabel_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<QString>("nameOverride");
    QTest::addColumn<QString>("unitsOverride");
    QTest::addColumn<QString>("label");

    QTest::newRow("the source's name and units") << true << QString() << QString() << QStringLiteral("Channel 18 (u)");
    QTest::newRow("name and units overridden") << true << QStringLiteral("Boost") << QStringLiteral("bar")
                                               << QStringLiteral("Boost (bar)");
    // The result is Boost and not Boost (u): the source's units go with the source's name and are
    // not added to an overridden one.
    QTest::newRow("name overridden") << true << QStringLiteral("Boost") << QString() << QStringLiteral("Boost");
    QTest::newRow("units alone are not overridden") << true << QString() << QStringLiteral("bar")
                                                    << QStringLiteral("Channel 18 (u)");
    // Nothing supplies a name here, and units alone make no label, so the text is empty.
    QTest::newRow("no source") << false << QString() << QStringLiteral("bar") << QString();
    QTest::newRow("no source, name overridden") << false << QStringLiteral("Boost") << QStringLiteral("bar")
                                                << QStringLiteral("Boost (bar)");
}

void TstXYRenderer::seriesLabel()
{
    QFETCH(bool, withSource);
    QFETCH(QString, nameOverride);
    QFETCH(QString, unitsOverride);
    Plot plot;
    if (!withSource)
        plot.view.set_plotData(nullptr);
    PlotSeriesConfig &series = *plot.config.getYSeriesConfig(0);
    series.set_nameOverride(nameOverride);
    series.set_unitsOverride(unitsOverride);

    QTEST(plot.synchronised().ySeries[0].label.text(), "label");
}

void TstXYRenderer::seriesRangesColoursAndReferences()
{
    Plot plot;
    PlotSeriesConfig &x = *plot.config.getXSeriesConfig(0);
    x.set_displayMin(-5);
    x.set_displayMax(5);
    x.set_displayColor(QStringLiteral("nonsense"));
    PlotSeriesConfig &y = *plot.config.getYSeriesConfig(0);
    y.set_displayMin(80);
    // The limits are set the wrong way round: 80 and 20 must arrive as a minimum of 20 and a
    // maximum of 80, so that the snapshot's range runs upwards.
    y.set_displayMax(20);
    y.set_displayColor(QStringLiteral("#ff8000"));
    y.set_referenceLineMin(30);
    y.set_referenceLineMax(70);
    // Only the lower reference line is switched on. The value of the upper one, 70, is copied all
    // the same, and its own flag alone says that it is hidden.
    y.set_referenceLineMinVisible(true);

    const XYSnapshot &s = plot.synchronised();

    QCOMPARE(s.xSeries.min, -5.0);
    QCOMPARE(s.xSeries.max, 5.0);
    QVERIFY(!s.xSeries.colourOnDark.isValid());
    const SeriesState &first = s.ySeries[0];
    QCOMPARE(first.id, yChannel);
    QCOMPARE(first.min, 20.0);
    QCOMPARE(first.max, 80.0);
    // The text #ff8000 is 255, 128, 0; this configured colour is expected unchanged for dark and
    // for light backgrounds.
    QCOMPARE(first.colourOnDark, QColor(255, 128, 0));
    QCOMPARE(first.colourOnLight, QColor(255, 128, 0));
    QVERIFY(first.referenceMinVisible);
    QVERIFY(!first.referenceMaxVisible);
    QCOMPARE(first.referenceMin, 30.0);
    QCOMPARE(first.referenceMax, 70.0);
}

// The scale shows only if both the series and the axis allow it, and without an axis the series
// alone decides. The title is filled in either way, so a hidden scale has one too; without units
// it is the bare name, with no brackets.
void TstXYRenderer::xSeriesAdditionalScale_data()
{
    QTest::addColumn<bool>("seriesShows");
    QTest::addColumn<int>("axis"); // 0 none, 1 shows, 2 hides
    QTest::addColumn<QString>("units");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("title");

    QTest::newRow("series and axis show it") << true << 1 << QStringLiteral("laps") << true
                                             << QStringLiteral("Lap (laps)");
    QTest::newRow("the axis hides it") << true << 2 << QStringLiteral("laps") << false << QStringLiteral("Lap (laps)");
    QTest::newRow("the series hides it") << false << 1 << QString() << false << QStringLiteral("Lap");
    QTest::newRow("no x axis: the series decides") << true << 0 << QString() << true << QStringLiteral("Lap");
}

void TstXYRenderer::xSeriesAdditionalScale()
{
    QFETCH(bool, seriesShows);
    QFETCH(int, axis);
    QFETCH(QString, units);
    Plot plot;
    PlotSeriesConfig &x = *plot.config.getXSeriesConfig(0);
    x.set_additionalScaleVisible(seriesShows);
    x.set_additionalScaleMultiplier(0.5);
    x.set_additionalScaleName(QStringLiteral("Lap"));
    x.set_additionalScaleUnits(units);
    // 0 removes the axis altogether, a different case from an axis that hides the scale; for 1 and
    // 2 the comparison below gives true and false.
    if (axis == 0)
        plot.config.set_xAxis(nullptr);
    else
        plot.config.xAxis()->set_additionalScaleVisible(axis == 1);

    const SeriesState &state = plot.synchronised().xSeries;

    QTEST(state.additionalScaleVisible, "visible");
    QCOMPARE(state.additionalScaleMultiplier, 0.5);
    QTEST(state.additionalScaleLabel.text(), "title");
}

// The y series prefers the source's answer of 4 over the configured 1, while the x series goes by
// the configuration even when there is a source. Both are held between 0 and 15.
void TstXYRenderer::decimalPlaces_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<int>("sourcePlaces");
    QTest::addColumn<uint>("configuredPlaces");
    QTest::addColumn<int>("xPlaces");
    QTest::addColumn<int>("yPlaces");

    QTest::newRow("y from the source, x from the configuration") << true << 4 << 1u << 1 << 4;
    QTest::newRow("no source: y from the configuration") << false << 4 << 1u << 1 << 1;
    QTest::newRow("negative answer") << true << -3 << 1u << 1 << 0;
    // The largest uint has to be bounded before it becomes an int: converted first, it would turn
    // into -1 and end up as 0 places instead of 15.
    QTest::newRow("more than a double carries")
        << true << 1000000 << std::numeric_limits<uint>::max() << 15 << 15;
}

// The readouts never ask for more decimals than a double carries, nor fewer than none.
void TstXYRenderer::decimalPlaces()
{
    QFETCH(bool, withSource);
    QFETCH(int, sourcePlaces);
    QFETCH(uint, configuredPlaces);
    Plot plot;
    plot.source.setDecPlaces(sourcePlaces);
    if (!withSource)
        plot.view.set_plotData(nullptr);
    plot.config.getXSeriesConfig(0)->set_decPlaces(configuredPlaces);
    plot.config.getYSeriesConfig(0)->set_decPlaces(configuredPlaces);

    const XYSnapshot &s = plot.synchronised();

    QTEST(s.xSeries.decPlaces, "xPlaces");
    QTEST(s.ySeries[0].decPlaces, "yPlaces");
}

void TstXYRenderer::firstSixteenYSeries()
{
    Plot plot;
    PlotSeriesConfigs &ySeries = *plot.config.ySeries();
    ySeries.resize(17, &plot.config);
    // Ids run from 0x01000100 upwards, so slot 15 holds 0x0100010F and the seventeenth series,
    // 0x01000110, is the one left out.
    for (int i = 0; i < 17; ++i)
        ySeries.at(i)->set_seriesId(VardixId::Raw(0x01000100 + i));

    const XYSnapshot &s = plot.synchronised();

    QCOMPARE(s.ySeriesCount, 16);
    QCOMPARE(s.ySeries[15].id, 0x0100010Fu);
    QCOMPARE(s.traces[realTime][15].y, (std::vector<float>{10, 20}));

    ySeries.resize(2, &plot.config);
    QCOMPARE(plot.synchronised().ySeriesCount, 2);
}

void TstXYRenderer::axesCopiedWhilePresent()
{
    Plot plot;
    plot.config.xAxis()->set_majorDivisions(4);
    plot.config.xAxis()->set_minorDivisions(2);
    plot.config.xAxis()->set_isVisible(false);
    plot.config.yAxis()->set_majorDivisions(7);

    const XYSnapshot &s = plot.synchronised();

    QCOMPARE(s.xAxis.majorDivisions, 4u);
    QCOMPARE(s.xAxis.minorDivisions, 2u);
    QVERIFY(!s.xAxis.visible);
    QCOMPARE(s.yAxis.majorDivisions, 7u);
    QCOMPARE(s.yAxis.minorDivisions, 5u);
    QVERIFY(s.yAxis.visible);

    plot.config.set_xAxis(nullptr);
    plot.config.set_yAxis(nullptr);
    // The reference taken above sees this second synchronisation too. With the axes gone nothing
    // is copied over, so the 4 and 7 from the first one remain.
    plot.synchronised();
    QCOMPARE(s.xAxis.majorDivisions, 4u);
    QCOMPARE(s.yAxis.majorDivisions, 7u);
}

// Without a configuration, or with its series lists gone, the series keep what
// they had; with none ever, nothing but the defaults.
void TstXYRenderer::withoutConfigurationTheSeriesStay()
{
    Plot plot;
    plot.synchronised();
    plot.config.set_xSeries(nullptr);
    plot.config.set_ySeries(nullptr);

    const XYSnapshot &s = plot.synchronised();

    QCOMPARE(s.xSeries.id, xChannel);
    QCOMPARE(s.ySeries[0].id, yChannel);
    // The count drops to 0 although slot 0 still holds its series, so the count and not a slot's
    // content tells how many y series are current.
    QCOMPARE(s.ySeriesCount, 0);

    plot.view.set_plotConfig(nullptr);
    QCOMPARE(plot.synchronised().xSeries.id, xChannel);

    // A renderer that never saw a configuration or a source has nothing to keep, so this shows the
    // starting values.
    XYRenderer fresh;
    PlotXYView bare;
    fresh.synchronize(bare);
    QCOMPARE(fresh.snapshot().xSeries.max, 0.0);
    QCOMPARE(fresh.snapshot().ySeriesCount, 0);
    QVERIFY(std::none_of(fresh.snapshot().availableDataSets.cbegin(), fresh.snapshot().availableDataSets.cend(),
                         [](bool available) { return available; }));
}

// The data sets of both sources add up; one both offer takes the secondary
// source's colours and traces.
void TstXYRenderer::bothSourcesGathered()
{
    Plot plot;
    plot.source.offer({0, 2});
    plot.source.setColours(PlotDataSource::DataIndex(2), Qt::red, Qt::darkRed);
    // The 100 is added to the y values this source gives, as is the number of the data set, so
    // each expected value shows where it came from.
    ScriptedPlotSource secondary(100);
    secondary.offer({2, 5});
    secondary.setPoints({3}, {30});
    secondary.setColours(PlotDataSource::DataIndex(2), Qt::green, Qt::darkGreen);
    plot.view.set_plotDataSecondary(&secondary);

    const XYSnapshot &s = plot.synchronised();

    PlotDataSource::DataSets expected{};
    expected[0] = expected[2] = expected[5] = true;
    QCOMPARE(s.availableDataSets, expected);
    QCOMPARE(s.traces[0][0].x, (std::vector<float>{1, 2}));
    QCOMPARE(s.traces[0][0].y, (std::vector<float>{10, 20}));
    QCOMPARE(s.traces[2][0].x, (std::vector<float>{3}));
    // 30 + data set 2 + offset 100 = 132. The primary source would have given 12 and 22 here, so
    // the secondary one has replaced its trace whole, x values included.
    QCOMPARE(s.traces[2][0].y, (std::vector<float>{132}));
    QCOMPARE(s.traces[5][0].y, (std::vector<float>{135}));
    QCOMPARE(s.dataSetColours[2], std::optional(std::pair(QColor(Qt::green), QColor(Qt::darkGreen))));
    // The primary source offers data set 0 but was given no colours for it; that leaves the entry
    // empty instead of filled with a default.
    QCOMPARE(s.dataSetColours[0], std::nullopt);
    QVERIFY(s.traces[1][0].x.empty());
}

// The cursor's index is a plain number in the view, so values outside the data sets are possible.
// -1 and 17 must lead to no question to either source, just like 16, which neither offers.
void TstXYRenderer::cursorOnlyFromASourceOfferingItsDataSet_data()
{
    QTest::addColumn<int>("cursorIndex");
    QTest::addColumn<bool>("primaryAsked");
    QTest::addColumn<bool>("secondaryAsked");

    QTest::newRow("real-time, offered by the primary") << 0 << true << false;
    QTest::newRow("offered by both") << 2 << true << true;
    QTest::newRow("offered by the secondary") << 5 << false << true;
    QTest::newRow("offered by none") << 16 << false << false;
    QTest::newRow("below the data sets") << -1 << false << false;
    QTest::newRow("beyond the data sets") << 17 << false << false;
}

// A source that has the cursor's data set places the cursor on all its traces;
// the y values come from each data set at the cursor's x.
void TstXYRenderer::cursorOnlyFromASourceOfferingItsDataSet()
{
    QFETCH(int, cursorIndex);
    QFETCH(bool, primaryAsked);
    QFETCH(bool, secondaryAsked);
    Plot plot;
    plot.source.offer({0, 2});
    plot.source.setCursorValue(4);
    ScriptedPlotSource secondary(100);
    secondary.offer({2, 5});
    secondary.setCursorValue(6);
    plot.view.set_plotDataSecondary(&secondary);
    plot.view.set_cursorDataIndex(cursorIndex);

    const XYSnapshot &s = plot.synchronised();

    using Asked = QList<std::pair<PlotDataSource::DataIndex, VardixId::Raw>>;
    // Made only for an index that is a DataIndex: -1 is none, and converting it is undefined.
    const auto askedWhen = [cursorIndex](bool wasAsked) {
        return wasAsked ? Asked{{PlotDataSource::DataIndex(cursorIndex), xChannel}} : Asked{};
    };
    QCOMPARE(plot.source.cursorValueAsked, askedWhen(primaryAsked));
    QCOMPARE(secondary.cursorValueAsked, askedWhen(secondaryAsked));
    const float yNumber = yChannel & 0xff;
    QCOMPARE(s.traces[0][0].cursorX, primaryAsked ? 4.0f : 0.0f);
    // In data set 0 the y value is 18 + 4 = 22: the channel number plus the cursor's x. The
    // secondary source adds its data set and offset as well, 18 + 5 + 6 + 100 = 129.
    QCOMPARE(s.traces[0][0].cursorY, primaryAsked ? yNumber + 4 : 0.0f);
    QCOMPARE(s.traces[5][0].cursorX, secondaryAsked ? 6.0f : 0.0f);
    QCOMPARE(s.traces[5][0].cursorY, secondaryAsked ? yNumber + 5 + 6 + 100 : 0.0f);
}

// The catalogue's "no channel" on either axis keeps the samples a trace last
// had and puts its cursor at zero; an empty slot (0) is neither filled nor touched.
void TstXYRenderer::seriesWithoutAChannel()
{
    Plot plot;
    plot.source.setCursorValue(4);
    // The three series meet different fates below: 0 loses its channel, 1 becomes an empty slot,
    // and 2 keeps its channel for comparison.
    plot.config.getYSeriesConfig(1)->set_seriesId(yChannel + 1);
    plot.config.getYSeriesConfig(2)->set_seriesId(yChannel + 2);
    plot.synchronised();
    // New samples after the first synchronisation make the difference visible: a trace that is
    // refilled shows 70, one that is left alone still shows 10 and 20.
    plot.source.setPoints({7}, {70});

    plot.config.getYSeriesConfig(0)->set_seriesId(VardixId::NoChannel);
    plot.config.getYSeriesConfig(1)->set_seriesId(0);
    const XYSnapshot &s = plot.synchronised();

    QCOMPARE(s.traces[0][0].y, (std::vector<float>{10, 20}));
    QCOMPARE(s.traces[0][0].cursorX, 0.0f);
    QCOMPARE(s.traces[0][0].cursorY, 0.0f);
    QCOMPARE(s.traces[0][1].y, (std::vector<float>{10, 20}));
    QCOMPARE(s.traces[0][1].cursorX, 4.0f);
    QCOMPARE(s.traces[0][2].y, (std::vector<float>{70}));

    plot.source.cursorValueAsked.clear();
    plot.config.getXSeriesConfig(0)->set_seriesId(VardixId::NoChannel);
    plot.source.setPoints({8}, {80});
    plot.synchronised();
    QVERIFY(plot.source.cursorValueAsked.isEmpty());
    // 70 and not 80: without an x channel no trace is refilled, even though this y series still
    // has its own.
    QCOMPARE(s.traces[0][2].y, (std::vector<float>{70}));
    QCOMPARE(s.traces[0][2].cursorX, 0.0f);
}

void TstXYRenderer::renderPaintsNothingBeforeTheFirstSynchronisation()
{
    XYRenderer renderer;
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    {
        // The block ends the painter before the image is read and before a second painter opens on
        // it; Qt allows one active painter per device.
        QPainter painter(&image);
        renderer.render(painter, image.size());
    }
    QCOMPARE(image.pixelColor(50, 50), QColor(Qt::magenta));

    PlotXYView view;
    renderer.synchronize(view);
    {
        QPainter painter(&image);
        renderer.render(painter, image.size());
    }
    // One synchronisation is enough to make render paint, even from a view without configuration
    // or data: the black is its default background.
    QCOMPARE(image.pixelColor(50, 50), QColor(Qt::black));
}

QTEST_MAIN(TstXYRenderer)
#include "tst_xyrenderer.moc"
