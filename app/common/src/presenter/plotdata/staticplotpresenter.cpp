/*
 * Keeps a list of points in memory and hands it to an XY plot. The owner changes the list through
 * clearSeries and appendToSeries, both of which emit updated, so that a listening plot can fetch
 * the points again with getXYSeries. The points belong to no channel and no time line, so the
 * cursor setters do nothing and the other queries give fixed answers.
 */
#include "presenter/plotdata/staticplotpresenter.h"

#include "service/channels/numericcasts.h"

StaticPlotPresenter::StaticPlotPresenter(QObject *parent)
    : PlotDataSource(parent)
{
}

void StaticPlotPresenter::clearSeries()
{
    m_series.clear();
    emit updated(UPDATE_DATA_CHANGED);
}

void StaticPlotPresenter::appendToSeries(double xVal, double yVal)
{
    m_series.append({xVal, yVal});
    // Emitted for every point: filling in 1000 points signals 1000 times.
    emit updated(UPDATE_DATA_CHANGED);
}

// Leaves the trace exactly as the caller passed it, without emptying it.
void StaticPlotPresenter::getSeries(DataIndex, VardixId::Raw, PlotTrace &) const
{
}

void StaticPlotPresenter::getXYSeries(DataIndex, VardixId::Raw, VardixId::Raw, PlotTrace &trace) const
{
    // Sizing both arrays to the list also drops what a reused trace held beyond it; with no points
    // both end up empty.
    trace.x.resize(std::size_t(m_series.size()));
    trace.y.resize(std::size_t(m_series.size()));
    for (qsizetype i = 0; i < m_series.size(); ++i) {
        trace.x[std::size_t(i)] = vardix::narrowToFloat(m_series[i].first);
        trace.y[std::size_t(i)] = vardix::narrowToFloat(m_series[i].second);
    }
}

std::pair<double, double> StaticPlotPresenter::getValueRange(DataIndex, VardixId::Raw) const
{
    return {0.0, 0.0};
}

PlotDataSource::DataSets StaticPlotPresenter::availableDataIndexes() const
{
    return realtimeWindowOnly();
}

double StaticPlotPresenter::getValueAtTime(PlotDataSource::DataIndex, VardixId::Raw, TimestampMs) const
{
    return 0.0;
}

double StaticPlotPresenter::getValueAtValue(PlotDataSource::DataIndex, VardixId::Raw, VardixId::Raw, double) const
{
    return 0.0;
}

double StaticPlotPresenter::getCursorValue(PlotDataSource::DataIndex, VardixId::Raw) const
{
    return 0.0;
}

void StaticPlotPresenter::setCursorFromTimeValue(PlotDataSource::DataIndex, double)
{
}

void StaticPlotPresenter::setCursorFromValue(PlotDataSource::DataIndex, VardixId::Raw, double)
{
}

void StaticPlotPresenter::offsetCursorLogPosition(PlotDataSource::DataIndex, VardixId::Raw, int)
{
}

QString StaticPlotPresenter::channelName(VardixId::Raw) const
{
    return {};
}

QString StaticPlotPresenter::channelUnits(VardixId::Raw) const
{
    return {};
}

int StaticPlotPresenter::decPlaces(VardixId::Raw) const
{
    return 0;
}
