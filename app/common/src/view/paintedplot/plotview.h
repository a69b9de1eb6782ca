#pragma once

#include "presenter/plotconfig/plotconfig.h"
#include "service/plotdata/plotdatasource.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtQuick/QQuickPaintedItem>

class ChannelManagerCommon;

// The base of the painted plots: everything such a plot is told from QML (its
// configuration, a primary and a secondary data source, font, colours, which
// traces, titles and legend to show, and which data sets the legend, the
// cursor and the emphasis follow). It repaints when its sources or its
// configuration report a change, skipping the stream of real-time updates when
// nothing of the real-time data set is on show, and keeps its series' decimal
// places in step with the channel catalogue.
//
// Painting goes through QQuickPaintedItem, which every scene-graph backend
// draws, the software one included. A subclass paints; other property changes
// show at the next frame, which QML can ask for with repaint().
class PlotView : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(PlotConfig *plotConfig READ plotConfig WRITE set_plotConfig NOTIFY plotConfigChanged)
    Q_PROPERTY(PlotDataSource *plotData READ plotData WRITE set_plotData NOTIFY plotDataChanged)
    Q_PROPERTY(PlotDataSource *plotDataSecondary READ plotDataSecondary WRITE set_plotDataSecondary
                   NOTIFY plotDataSecondaryChanged)
    Q_PROPERTY(QFont font READ font WRITE set_font NOTIFY fontChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE set_backgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE set_foregroundColor NOTIFY foregroundColorChanged)
    Q_PROPERTY(QColor cursorColor READ cursorColor WRITE set_cursorColor NOTIFY cursorColorChanged)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE set_focusColor NOTIFY focusColorChanged)
    Q_PROPERTY(bool realTimeTracesVisible READ realTimeTracesVisible WRITE set_realTimeTracesVisible
                   NOTIFY realTimeTracesVisibleChanged)
    Q_PROPERTY(bool referenceBestTracesVisible READ referenceBestTracesVisible WRITE set_referenceBestTracesVisible
                   NOTIFY referenceBestTracesVisibleChanged)
    Q_PROPERTY(bool showXAxisLabel READ showXAxisLabel WRITE set_showXAxisLabel NOTIFY showXAxisLabelChanged)
    Q_PROPERTY(bool showYAxisLabel READ showYAxisLabel WRITE set_showYAxisLabel NOTIFY showYAxisLabelChanged)
    Q_PROPERTY(bool showLegend READ showLegend WRITE set_showLegend NOTIFY showLegendChanged)
    Q_PROPERTY(int dataLineWidth READ dataLineWidth WRITE set_dataLineWidth NOTIFY dataLineWidthChanged)
    Q_PROPERTY(int legendDataIndex READ legendDataIndex WRITE set_legendDataIndex NOTIFY legendDataIndexChanged)
    Q_PROPERTY(int cursorDataIndex READ cursorDataIndex WRITE set_cursorDataIndex NOTIFY cursorDataIndexChanged)
    Q_PROPERTY(int selectedDataIndex READ selectedDataIndex WRITE set_selectedDataIndex
                   NOTIFY selectedDataIndexChanged)

public:
    explicit PlotView(QQuickItem *parent = nullptr);

    // Configuration and sources belong to others; one that is destroyed reads as none.
    PlotConfig *plotConfig() const { return m_plotConfig; }
    PlotDataSource *plotData() const { return m_plotData; }
    PlotDataSource *plotDataSecondary() const { return m_plotDataSecondary; }
    // Only its pixel size is used, for every text and the tick length.
    QFont font() const { return m_font; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor foregroundColor() const { return m_foregroundColor; }
    QColor cursorColor() const { return m_cursorColor; }
    QColor focusColor() const { return m_focusColor; }
    bool realTimeTracesVisible() const { return m_realTimeTracesVisible; }
    bool referenceBestTracesVisible() const { return m_referenceBestTracesVisible; }
    bool showXAxisLabel() const { return m_showXAxisLabel; }
    bool showYAxisLabel() const { return m_showYAxisLabel; }
    bool showLegend() const { return m_showLegend; }
    int dataLineWidth() const { return m_dataLineWidth; }
    // DataIndex values as plain numbers, used as given: one outside the data
    // sets names none.
    int legendDataIndex() const { return m_legendDataIndex; }
    int cursorDataIndex() const { return m_cursorDataIndex; }
    int selectedDataIndex() const { return m_selectedDataIndex; }

public slots:
    bool set_plotConfig(PlotConfig *plotConfig);
    bool set_plotData(PlotDataSource *plotData);
    bool set_plotDataSecondary(PlotDataSource *plotDataSecondary);
    bool set_font(const QFont &font);
    bool set_backgroundColor(const QColor &backgroundColor);
    bool set_foregroundColor(const QColor &foregroundColor);
    bool set_cursorColor(const QColor &cursorColor);
    bool set_focusColor(const QColor &focusColor);
    bool set_realTimeTracesVisible(bool realTimeTracesVisible);
    bool set_referenceBestTracesVisible(bool referenceBestTracesVisible);
    bool set_showXAxisLabel(bool showXAxisLabel);
    bool set_showYAxisLabel(bool showYAxisLabel);
    bool set_showLegend(bool showLegend);
    bool set_dataLineWidth(int dataLineWidth);
    bool set_legendDataIndex(int legendDataIndex);
    bool set_cursorDataIndex(int cursorDataIndex);
    bool set_selectedDataIndex(int selectedDataIndex);

    void repaint();
    // `reason` is the PlotUpdateReason a source reported.
    void updateRequested(int reason);
    void updateRequestedNoReason();

signals:
    void plotConfigChanged(PlotConfig *plotConfig);
    void plotDataChanged(PlotDataSource *plotData);
    void plotDataSecondaryChanged(PlotDataSource *plotDataSecondary);
    void fontChanged(const QFont &font);
    void backgroundColorChanged(const QColor &backgroundColor);
    void foregroundColorChanged(const QColor &foregroundColor);
    void cursorColorChanged(const QColor &cursorColor);
    void focusColorChanged(const QColor &focusColor);
    void realTimeTracesVisibleChanged(bool realTimeTracesVisible);
    void referenceBestTracesVisibleChanged(bool referenceBestTracesVisible);
    void showXAxisLabelChanged(bool showXAxisLabel);
    void showYAxisLabelChanged(bool showYAxisLabel);
    void showLegendChanged(bool showLegend);
    void dataLineWidthChanged(int dataLineWidth);
    void legendDataIndexChanged(int legendDataIndex);
    void cursorDataIndexChanged(int cursorDataIndex);
    void selectedDataIndexChanged(int selectedDataIndex);

protected:
    void componentComplete() override;

private:
    // A source once set keeps asking for frames, once however often it is set again.
    void listenTo(PlotDataSource *source);
    void listenToConfig(PlotConfig *config);
    bool showsRealTimeData() const;
    void refreshDecPlaces();

    QPointer<PlotConfig> m_plotConfig;
    QPointer<PlotDataSource> m_plotData;
    QPointer<PlotDataSource> m_plotDataSecondary;
    QFont m_font;
    QColor m_backgroundColor = Qt::black;
    QColor m_foregroundColor = Qt::white;
    QColor m_cursorColor = Qt::yellow;
    QColor m_focusColor = Qt::blue;
    bool m_realTimeTracesVisible = true;
    bool m_referenceBestTracesVisible = false;
    bool m_showXAxisLabel = true;
    bool m_showYAxisLabel = true;
    bool m_showLegend = true;
    int m_dataLineWidth = 1;
    int m_legendDataIndex = 0;
    int m_cursorDataIndex = 0;
    int m_selectedDataIndex = 0;
    // Looked up in the QML context at the first refresh, and again while none is found.
    QPointer<ChannelManagerCommon> m_channelManager;
};
