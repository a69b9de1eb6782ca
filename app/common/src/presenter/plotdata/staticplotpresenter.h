#pragma once

#include "service/plotdata/plotdatasource.h"

#include <QtCore/QList>

#include <utility>

// A plot source over a list of (x, y) points that its owner fills, for an XY
// plot of supplied points rather than recorded channels. Whatever channels a
// plot asks for, it gets the points; every other query answers empty or zero.
class StaticPlotPresenter : public PlotDataSource
{
    Q_OBJECT

public:
    explicit StaticPlotPresenter(QObject *parent = nullptr);

    void getSeries(DataIndex index, VardixId::Raw id, PlotTrace &trace) const override;
    void getXYSeries(DataIndex index, VardixId::Raw xId, VardixId::Raw yId, PlotTrace &trace) const override;
    std::pair<double, double> getValueRange(DataIndex index, VardixId::Raw id) const override;
    DataSets availableDataIndexes() const override;

public slots:
    void clearSeries();
    void appendToSeries(double xVal, double yVal);

    double getValueAtTime(PlotDataSource::DataIndex index, VardixId::Raw id, TimestampMs time) const override;
    double getValueAtValue(PlotDataSource::DataIndex index, VardixId::Raw id, VardixId::Raw valueId,
                           double value) const override;
    double getCursorValue(PlotDataSource::DataIndex index, VardixId::Raw id) const override;
    void setCursorFromTimeValue(PlotDataSource::DataIndex index, double time) override;
    void setCursorFromValue(PlotDataSource::DataIndex index, VardixId::Raw id, double value) override;
    void offsetCursorLogPosition(PlotDataSource::DataIndex index, VardixId::Raw id, int offset) override;
    QString channelName(VardixId::Raw id) const override;
    QString channelUnits(VardixId::Raw id) const override;
    int decPlaces(VardixId::Raw id) const override;

private:
    QList<std::pair<double, double>> m_series;
};
