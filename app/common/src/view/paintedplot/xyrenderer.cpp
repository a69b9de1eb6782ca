/*
 * Copies what a frame needs from the view, its configuration and its data sources into a snapshot,
 * and paints from that snapshot alone. synchronize() works in a fixed order: view state first,
 * then the series, then the samples those series name, and last the pointer, which needs the
 * ranges and the pixel ratio. render() keeps the layout it painted; the next synchronisation maps
 * pointer positions through it, and plottingSurfaceRect() reports it in item pixels. Data also
 * flows back once: a new click sets the cursor in the primary source.
 */
#include "view/paintedplot/xyrenderer.h"

#include "presenter/plotconfig/plotconfig.h"
#include "service/channels/decimalplaces.h"
#include "service/channels/numericcasts.h"
#include "view/paintedplot/plotxyview.h"
#include "view/paintedplot/xyframepainter.h"

#include <QtGui/QFontInfo>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <utility>

using vardix::truncatedTo;
using vardix::xyplot::pixelToValue;
using vardix::xyplot::roundedPoint;
using vardix::xyplot::ValueRange;

namespace {

// A font sized in points has no pixel size of its own (-1); it counts with
// the pixel size its point size comes to on screen.
int framebufferFontPixels(const QFont &font, double devicePixelRatio)
{
    const int itemPixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // A 12 pixel font at a ratio of 1.5 becomes 18 device pixels. The lower bound of 1 also covers
    // a failed conversion, since a font's pixel size must be positive.
    const int pixels = truncatedTo<int>(itemPixels * devicePixelRatio).value_or(1);
    return std::clamp(pixels, 1, XYRenderer::maxFontPixelSize);
}

// A static text laid out once keeps its layout while its text stays the same.
void setTextKeepingLayout(QStaticText &laidOut, const QString &text)
{
    if (laidOut.text() != text)
        laidOut.setText(text);
}

// Replaces the colour's own alpha instead of multiplying it, so a translucent foreground gives the
// same grid strength as an opaque one.
QColor withAlpha(const QColor &colour, double alpha)
{
    return QColor::fromRgbF(colour.redF(), colour.greenF(), colour.blueF(), float(alpha));
}

} // namespace

void XYRenderer::synchronize(PlotXYView &view)
{
    copyViewState(view);
    PlotDataSource *primary = view.plotData();
    if (const PlotConfig *config = view.plotConfig())
        copyConfiguration(*config, primary);
    // gatherSource() only adds data sets to this list, so without clearing it a data set that is
    // no longer offered would still be drawn.
    m_snapshot.availableDataSets = {};
    for (const PlotDataSource *source : {primary, view.plotDataSecondary()}) {
        if (source)
            gatherSource(*source);
    }
    // A click moves the source's cursor after the samples and cursor values were copied, so this
    // frame still shows the earlier cursor.
    followPointer(view, primary);
    m_synchronised = true;
}

void XYRenderer::render(QPainter &painter, QSize frame)
{
    // Before the first synchronisation there is nothing to paint, and the layout stays as it was.
    if (m_synchronised)
        m_layout = vardix::xyplot::paintXYFrame(painter, m_snapshot, m_texts, frame);
}

QRect XYRenderer::plottingSurfaceRect() const
{
    const QRect &plotting = m_layout.plotting;
    const double ratio = m_snapshot.devicePixelRatio;
    // The layout is in device pixels, so the ratio is divided out again. Fractions are cut off,
    // for example 101 at a ratio of 2 gives 50.
    const auto toItem = [ratio](int pixels) { return truncatedTo<int>(pixels / ratio).value_or(0); };
    return {toItem(plotting.x()), toItem(plotting.y()), toItem(plotting.width()), toItem(plotting.height())};
}

void XYRenderer::copyViewState(const PlotXYView &view)
{
    XYSnapshot &s = m_snapshot;
    // Before the first frame, pointer positions map over the whole item.
    if (m_layout.plotting.height() == 0)
        m_layout.plotting = view.boundingRect().toRect();
    if (const QQuickWindow *window = view.window()) {
        const qreal ratio = window->devicePixelRatio();
        // The ratio is a divisor in plottingSurfaceRect(), so 0 must not be stored. Without a
        // window the earlier ratio stays in use.
        s.devicePixelRatio = ratio == 0 ? 1.0 : ratio;
    }
    s.fontPixelSize = framebufferFontPixels(view.font(), s.devicePixelRatio);
    s.backgroundColour = view.backgroundColor();
    s.darkBackground = s.backgroundColour.lightnessF() < 0.5;
    s.foregroundColour = view.foregroundColor();
    s.focusColour = view.focusColor();
    s.hasFocus = view.hasFocus();
    s.majorGridColour = withAlpha(s.foregroundColour, 0.35);
    s.minorGridColour = withAlpha(s.foregroundColour, 0.1);
    s.cursorColour = view.cursorColor();
    s.realTimeTracesVisible = view.realTimeTracesVisible();
    // The legend and cursor indexes are copied unchecked; drawLegend() and gatherSource() test
    // their range before indexing with them.
    s.legendDataIndex = view.legendDataIndex();
    s.cursorDataIndex = view.cursorDataIndex();
    s.selectedDataIndex = view.selectedDataIndex();
    s.referenceBestTracesVisible = view.referenceBestTracesVisible();
    s.showXAxisLabel = view.showXAxisLabel();
    s.showYAxisLabel = view.showYAxisLabel();
    s.showLegend = view.showLegend();
    s.dataLineWidth = std::clamp(view.dataLineWidth(), 0, widestDataLine);
}

// Series the configuration does not hold keep what they had.
void XYRenderer::copyConfiguration(const PlotConfig &config, const PlotDataSource *primary)
{
    XYSnapshot &s = m_snapshot;
    s.scaleAllYSeriesOffFirstChannel = config.scaleAllYSeriesOffFirstChannel();
    copyXSeries(config, primary);

    s.ySeriesCount = 0;
    const PlotSeriesConfigs *ySeries = config.ySeries();
    // The snapshot has a fixed number of slots, so rows from maxYSeries on are not shown.
    for (int i = 0; ySeries && i < XYSnapshot::maxYSeries && i < ySeries->rowCount(); ++i) {
        const PlotSeriesConfig *entry = ySeries->at(i);
        if (!entry)
            continue;
        SeriesState &state = s.ySeries[std::size_t(i)];
        fillSeries(state, *entry, primary);
        // Without a primary source the configuration's own decimal places count.
        const qint64 places = primary ? primary->decPlaces(state.id) : qint64(entry->decPlaces());
        state.decPlaces = vardix::decimals::bounded(places);
        ++s.ySeriesCount;
    }

    // An axis that the configuration lacks keeps its earlier divisions and visibility.
    for (const auto &[axis, state] : {std::pair(config.xAxis(), &s.xAxis), std::pair(config.yAxis(), &s.yAxis)}) {
        if (axis)
            *state = {axis->majorDivisions(), axis->minorDivisions(), axis->isVisible()};
    }
}

void XYRenderer::copyXSeries(const PlotConfig &config, const PlotDataSource *primary)
{
    const PlotSeriesConfig *first = config.getXSeriesConfig(0);
    if (!first)
        return;
    SeriesState &x = m_snapshot.xSeries;
    fillSeries(x, *first, primary);
    x.decPlaces = vardix::decimals::bounded(first->decPlaces());
    // A configuration without an x axis leaves the choice to the series.
    const PlotAxisConfig *axis = config.xAxis();
    x.additionalScaleVisible = first->additionalScaleVisible() && (!axis || axis->additionalScaleVisible());
    x.additionalScaleMultiplier = first->additionalScaleMultiplier();
    // The name "Speed" with the units "km/h" gives "Speed (km/h)"; without units the name stands
    // alone, with no empty brackets.
    QString title = first->additionalScaleName();
    if (!first->additionalScaleUnits().isEmpty())
        title += QStringLiteral(" (%1)").arg(first->additionalScaleUnits());
    setTextKeepingLayout(x.additionalScaleLabel, title);
}

void XYRenderer::fillSeries(SeriesState &state, const PlotSeriesConfig &config, const PlotDataSource *primary) const
{
    state.id = config.seriesId();
    state.min = config.displayMin();
    // Keeps ranges ascending: limits entered as 100 and 0 are shown as 0 to 100, so swapping them
    // does not turn the axis round.
    state.max = config.displayMax();
    if (state.min > state.max)
        std::swap(state.min, state.max);
    QString label;
    if (primary)
        label = QStringLiteral("%1 (%2)").arg(primary->channelName(state.id), primary->channelUnits(state.id));
    // A units override counts only beside a name override.
    if (!config.nameOverride().isEmpty()) {
        // The override replaces the whole label, units included: "Boost" without a units override
        // reads just "Boost", even if the channel has units.
        label = config.nameOverride();
        if (!config.unitsOverride().isEmpty())
            label += QStringLiteral(" (%1)").arg(config.unitsOverride());
    }
    setTextKeepingLayout(state.label, label);
    state.colourOnDark = QColor(config.displayColor());
    state.colourOnLight = state.colourOnDark;
    state.referenceMinVisible = config.referenceLineMinVisible();
    state.referenceMaxVisible = config.referenceLineMaxVisible();
    state.referenceMin = config.referenceLineMin();
    state.referenceMax = config.referenceLineMax();
}

// A data set that both sources offer ends up with the later source's colours
// and traces. A series on the catalogue's "no channel" keeps the samples it
// had and shows its cursor at zero.
void XYRenderer::gatherSource(const PlotDataSource &source)
{
    XYSnapshot &s = m_snapshot;
    const PlotDataSource::DataSets offered = source.availableDataIndexes();
    for (std::size_t index = 0; index < offered.size(); ++index)
        s.availableDataSets[index] = s.availableDataSets[index] || offered[index];

    const VardixId::Raw xId = s.xSeries.id;
    const int cursorIndex = s.cursorDataIndex;
    // The range test must come before the lookup in the offered sets. The cursor counts for this
    // source only if the source itself offers the cursor's data set.
    const bool hasCursor = cursorIndex >= 0 && cursorIndex < XYSnapshot::dataSetCount
                           && offered[std::size_t(cursorIndex)] && xId != VardixId::NoChannel;
    const double cursorX = hasCursor ? source.getCursorValue(PlotDataSource::DataIndex(cursorIndex), xId) : 0.0;

    for (int dataIndex = 0; dataIndex < XYSnapshot::dataSetCount; ++dataIndex) {
        if (!offered[std::size_t(dataIndex)])
            continue;
        const auto index = PlotDataSource::DataIndex(dataIndex);
        s.dataSetColours[std::size_t(dataIndex)] = source.dataIndexColors(index);
        for (int slot = 0; slot < s.ySeriesCount; ++slot) {
            PlotTrace &trace = s.traces[std::size_t(dataIndex)][std::size_t(slot)];
            const VardixId::Raw yId = s.ySeries[std::size_t(slot)].id;
            if (xId == VardixId::NoChannel || yId == VardixId::NoChannel) {
                trace.cursorX = 0.0f;
                trace.cursorY = 0.0f;
                continue;
            }
            if (yId == 0)
                continue;
            // Each data set gets the x value of the one cursor and its own y value at that x. With
            // the cursor at 50, every column of the legend compares values at x = 50.
            trace.cursorX = hasCursor ? vardix::narrowToFloat(cursorX) : 0.0f;
            trace.cursorY = hasCursor ? vardix::narrowToFloat(source.getValueAtValue(index, yId, xId, cursorX)) : 0.0f;
            source.getXYSeries(index, xId, yId, trace);
        }
    }
}

// Positions map through the last frame's plotting area, over the x range and
// the first y series' range.
void XYRenderer::followPointer(const PlotXYView &view, PlotDataSource *primary)
{
    XYSnapshot &s = m_snapshot;
    const ValueRange xRange = s.xSeries.range();
    s.hovering = view.m_hovering;
    if (s.hovering) {
        // The view records item pixels while the layout is in device pixels: (100, 40) at a ratio
        // of 2 becomes (200, 80).
        const QPointF point = QPointF(view.m_hoverPos) * s.devicePixelRatio;
        if (point != s.hoverPoint) {
            s.hoverPoint = point;
            const QPointF value = pixelToValue(m_layout.plotting, xRange, firstYRange(), roundedPoint(point));
            s.hoverXText = QStringLiteral("%1").arg(value.x(), 0, 'f', 1);
            s.hoverYText = QStringLiteral("%1").arg(value.y(), 0, 'f', s.ySeries[0].decPlaces);
        }
    }
    // Only a changed position counts as a click. Several drag events between two frames therefore
    // set the cursor once, at the last position.
    if (view.m_clickPos == m_lastClick)
        return;
    // Remembered even without a primary source, so an old click is not applied when a source
    // appears later.
    m_lastClick = view.m_clickPos;
    const QPointF value =
        pixelToValue(m_layout.plotting, xRange, firstYRange(), roundedPoint(QPointF(m_lastClick) * s.devicePixelRatio));
    // Only the x value places the cursor; the height of the click has no effect.
    if (primary)
        primary->setCursorFromValue(PlotDataSource::INDEX_ADDITIONAL_REFERENCE_FIRST, s.xSeries.id, value.x());
}
