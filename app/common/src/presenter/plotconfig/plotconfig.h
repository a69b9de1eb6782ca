#pragma once

#include "presenter/plotconfig/listmodel.h"
#include "presenter/plotconfig/plotaxisconfig.h"
#include "presenter/plotconfig/plotseriesconfig.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

using PlotSeriesConfigs = ListModel<PlotSeriesConfig, false>;

// What a painted XY plot shows: three axes, the series on its x, y and z axes
// (1, 8 and none at first), and whether every y series scales off the first.
// Every change a plot must repaint for is announced by `updated`; the whole
// configuration but the title is saved as JSON text and loaded back.
//
// Axes and lists set from outside keep their owner; one that is destroyed, or
// set to null, reads as missing and is left out of save and load.
class PlotConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE set_title NOTIFY titleChanged)
    Q_PROPERTY(PlotAxisConfig *xAxis READ xAxis WRITE set_xAxis NOTIFY xAxisChanged)
    Q_PROPERTY(PlotAxisConfig *yAxis READ yAxis WRITE set_yAxis NOTIFY yAxisChanged)
    Q_PROPERTY(PlotAxisConfig *zAxis READ zAxis WRITE set_zAxis NOTIFY zAxisChanged)
    Q_PROPERTY(PlotSeriesConfigs *xSeries READ xSeries WRITE set_xSeries NOTIFY xSeriesChanged)
    Q_PROPERTY(PlotSeriesConfigs *ySeries READ ySeries WRITE set_ySeries NOTIFY ySeriesChanged)
    Q_PROPERTY(PlotSeriesConfigs *zSeries READ zSeries WRITE set_zSeries NOTIFY zSeriesChanged)
    Q_PROPERTY(bool scaleAllYSeriesOffFirstChannel READ scaleAllYSeriesOffFirstChannel
                   WRITE set_scaleAllYSeriesOffFirstChannel NOTIFY scaleAllYSeriesOffFirstChannelChanged)

public:
    explicit PlotConfig(QObject *parent = nullptr);

    QString title() const { return m_title; }
    PlotAxisConfig *xAxis() const { return m_xAxis; }
    PlotAxisConfig *yAxis() const { return m_yAxis; }
    PlotAxisConfig *zAxis() const { return m_zAxis; }
    PlotSeriesConfigs *xSeries() const { return m_xSeries; }
    PlotSeriesConfigs *ySeries() const { return m_ySeries; }
    PlotSeriesConfigs *zSeries() const { return m_zSeries; }
    bool scaleAllYSeriesOffFirstChannel() const { return m_scaleAllYSeriesOffFirstChannel; }

public slots:
    bool set_title(const QString &title);
    // The object set before keeps its owner and stays connected.
    bool set_xAxis(PlotAxisConfig *xAxis);
    bool set_yAxis(PlotAxisConfig *yAxis);
    bool set_zAxis(PlotAxisConfig *zAxis);
    bool set_xSeries(PlotSeriesConfigs *xSeries);
    bool set_ySeries(PlotSeriesConfigs *ySeries);
    bool set_zSeries(PlotSeriesConfigs *zSeries);
    bool set_scaleAllYSeriesOffFirstChannel(bool scaleAllYSeriesOffFirstChannel);

    // The configuration as indented JSON text.
    QString save() const;
    // Reads a configuration saved by save(); false, changing nothing, for text
    // that is not a JSON object or holds more than 1024 z series (of which the
    // user is warned). Series lists are replaced only by arrays of their length
    // (1 x, 8 y; z up to 1024).
    bool load(const QString &config);
    void notifyPlotsOfChange();
    // The series at `index`, or null.
    PlotSeriesConfig *getXSeriesConfig(int index) const;
    PlotSeriesConfig *getYSeriesConfig(int index) const;

signals:
    void titleChanged(const QString &title);
    void xAxisChanged(PlotAxisConfig *xAxis);
    void yAxisChanged(PlotAxisConfig *yAxis);
    void zAxisChanged(PlotAxisConfig *zAxis);
    void xSeriesChanged(PlotSeriesConfigs *xSeries);
    void ySeriesChanged(PlotSeriesConfigs *ySeries);
    void zSeriesChanged(PlotSeriesConfigs *zSeries);
    void scaleAllYSeriesOffFirstChannelChanged(bool scaleAllYSeriesOffFirstChannel);
    void updated();

private:
    void connectAxis(PlotAxisConfig *axis);
    void tagSeries(PlotSeriesConfigs &series, const QString &tag);

    QString m_title;
    QPointer<PlotAxisConfig> m_xAxis;
    QPointer<PlotAxisConfig> m_yAxis;
    QPointer<PlotAxisConfig> m_zAxis;
    QPointer<PlotSeriesConfigs> m_xSeries;
    QPointer<PlotSeriesConfigs> m_ySeries;
    QPointer<PlotSeriesConfigs> m_zSeries;
    bool m_scaleAllYSeriesOffFirstChannel = false;
};
