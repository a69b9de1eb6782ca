/*
 * Collects what a painted plot is told and decides when it needs a new frame. Each setter hands
 * its member and change signal to updateProperty(); the signals for sources and configuration lead
 * to the listeners, which connect the new object's updates to this item. Source updates pass
 * through updateRequested(), which filters them by reason and visibility, while configuration
 * updates ask for a frame unconditionally. Decimal places are copied from the channel manager into
 * the series on completion and whenever a source reports changed data.
 */
#include "view/paintedplot/plotview.h"

#include "service/catalogue/channelmanager.h"
#include "service/channels/decimalplaces.h"
#include "service/channels/propertysetter.h"

PlotView::PlotView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // Connecting hangs on the change signals, whose argument is the object to listen to, so the
    // setters need no connection code. Primary and secondary sources share one listener.
    connect(this, &PlotView::plotDataChanged, this, &PlotView::listenTo);
    connect(this, &PlotView::plotDataSecondaryChanged, this, &PlotView::listenTo);
    connect(this, &PlotView::plotConfigChanged, this, &PlotView::listenToConfig);
    // Gaining or losing focus changes none of the properties held here, so it has to ask for a
    // frame itself.
    connect(this, &QQuickItem::focusChanged, this, &PlotView::repaint);
}

void PlotView::listenTo(PlotDataSource *source)
{
    // Null means the source was cleared. UniqueConnection needs a member function as its slot, not
    // a lambda; it also keeps one object used as both primary and secondary source from calling
    // twice per update.
    if (source)
        connect(source, &PlotDataSource::updated, this, &PlotView::updateRequested, Qt::UniqueConnection);
}

void PlotView::listenToConfig(PlotConfig *config)
{
    if (config)
        connect(config, &PlotConfig::updated, this, &PlotView::updateRequestedNoReason, Qt::UniqueConnection);
}

bool PlotView::set_plotConfig(PlotConfig *plotConfig)
{
    // The series of a new configuration are not given decimal places here; that happens in
    // componentComplete() and on UPDATE_DATA_CHANGED.
    return updateProperty(m_plotConfig, plotConfig, this, &PlotView::plotConfigChanged);
}

bool PlotView::set_plotData(PlotDataSource *plotData)
{
    return updateProperty(m_plotData, plotData, this, &PlotView::plotDataChanged);
}

bool PlotView::set_plotDataSecondary(PlotDataSource *plotDataSecondary)
{
    return updateProperty(m_plotDataSecondary, plotDataSecondary, this, &PlotView::plotDataSecondaryChanged);
}

bool PlotView::set_font(const QFont &font)
{
    return updateProperty(m_font, font, this, &PlotView::fontChanged);
}

bool PlotView::set_backgroundColor(const QColor &backgroundColor)
{
    return updateProperty(m_backgroundColor, backgroundColor, this, &PlotView::backgroundColorChanged);
}

bool PlotView::set_foregroundColor(const QColor &foregroundColor)
{
    return updateProperty(m_foregroundColor, foregroundColor, this, &PlotView::foregroundColorChanged);
}

bool PlotView::set_cursorColor(const QColor &cursorColor)
{
    return updateProperty(m_cursorColor, cursorColor, this, &PlotView::cursorColorChanged);
}

bool PlotView::set_focusColor(const QColor &focusColor)
{
    return updateProperty(m_focusColor, focusColor, this, &PlotView::focusColorChanged);
}

bool PlotView::set_realTimeTracesVisible(bool realTimeTracesVisible)
{
    // Also feeds showsRealTimeData(), so turning the traces off can stop real-time updates from
    // causing frames.
    return updateProperty(m_realTimeTracesVisible, realTimeTracesVisible, this,
                          &PlotView::realTimeTracesVisibleChanged);
}

bool PlotView::set_referenceBestTracesVisible(bool referenceBestTracesVisible)
{
    return updateProperty(m_referenceBestTracesVisible, referenceBestTracesVisible, this,
                          &PlotView::referenceBestTracesVisibleChanged);
}

bool PlotView::set_showXAxisLabel(bool showXAxisLabel)
{
    return updateProperty(m_showXAxisLabel, showXAxisLabel, this, &PlotView::showXAxisLabelChanged);
}

bool PlotView::set_showYAxisLabel(bool showYAxisLabel)
{
    return updateProperty(m_showYAxisLabel, showYAxisLabel, this, &PlotView::showYAxisLabelChanged);
}

bool PlotView::set_showLegend(bool showLegend)
{
    return updateProperty(m_showLegend, showLegend, this, &PlotView::showLegendChanged);
}

bool PlotView::set_dataLineWidth(int dataLineWidth)
{
    return updateProperty(m_dataLineWidth, dataLineWidth, this, &PlotView::dataLineWidthChanged);
}

bool PlotView::set_legendDataIndex(int legendDataIndex)
{
    return updateProperty(m_legendDataIndex, legendDataIndex, this, &PlotView::legendDataIndexChanged);
}

bool PlotView::set_cursorDataIndex(int cursorDataIndex)
{
    return updateProperty(m_cursorDataIndex, cursorDataIndex, this, &PlotView::cursorDataIndexChanged);
}

bool PlotView::set_selectedDataIndex(int selectedDataIndex)
{
    return updateProperty(m_selectedDataIndex, selectedDataIndex, this, &PlotView::selectedDataIndexChanged);
}

void PlotView::repaint()
{
    update();
}

void PlotView::updateRequestedNoReason()
{
    // Looks at neither visibility nor real-time state, unlike updateRequested().
    update();
}

void PlotView::updateRequested(int reason)
{
    // Comes before the visibility test so that a hidden plot's series stay in step with the
    // catalogue too.
    if (reason == UPDATE_DATA_CHANGED)
        refreshDecPlaces();
    if (!isVisible())
        return;
    // Only these two reasons can be skipped; any other one repaints a visible plot whatever it
    // shows.
    const bool realTimeStream = reason == UPDATE_REALTIME_WINDOW_MOVED || reason == UPDATE_REALTIME_NEW_DATA;
    if (!realTimeStream || showsRealTimeData())
        update();
}

bool PlotView::showsRealTimeData() const
{
    constexpr int realTime = PlotDataSource::INDEX_REALTIME_FIXED_WINDOW;
    // The cursor, the legend and the selection can each refer to the real-time set while its
    // traces are off, so any one of them is enough to keep the frames coming.
    return m_realTimeTracesVisible || m_cursorDataIndex == realTime || m_legendDataIndex == realTime
           || m_selectedDataIndex == realTime;
}

void PlotView::componentComplete()
{
    // The base class must finish first. By now QML has assigned the initial property values, so
    // the refresh can find a configuration set there.
    QQuickPaintedItem::componentComplete();
    refreshDecPlaces();
}

// The z series keep their own decimal places; so does every series that
// overrides the catalogue.
void PlotView::refreshDecPlaces()
{
    // The QPointer turns null when the manager is destroyed, so this also finds a replacement.
    if (!m_channelManager)
        m_channelManager = ChannelManager::fromQmlContext(this);
    // Without either one the series keep the places they have, and the next refresh tries again.
    if (!m_plotConfig || !m_channelManager)
        return;
    for (const PlotSeriesConfigs *list : {m_plotConfig->xSeries(), m_plotConfig->ySeries()}) {
        // The list is tested in the loop condition, so a missing x or y list is passed over and
        // the other is still handled.
        for (int row = 0; list && row < list->rowCount(); ++row) {
            PlotSeriesConfig *series = list->at(row);
            // The count is bounded before the cast because a negative int turned straight into
            // uint wraps: -1 would become 4294967295.
            if (series && !series->overrideChannelManager())
                series->set_decPlaces(uint(vardix::decimals::bounded(m_channelManager->decPlaces(series->seriesId()))));
        }
    }
}
