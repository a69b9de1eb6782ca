#pragma once

#include "view/plots/gpuplotitem.h"

// The values of the slots' channels against those of a horizontal channel,
// paired by position, as connected lines or round points, with a grid and a
// vertical cursor at the horizontal value recorded nearest the cursor time.
// Keys and wheel as the time plot; no mouse.
class GpuXyPlot : public GpuPlotItem
{
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "GpuXyPlot")
    Q_PROPERTY(VardixId::Raw xChannelId READ xChannelId WRITE set_xChannelId NOTIFY xChannelIdChanged)
    Q_PROPERTY(double xValueMin READ xValueMin WRITE set_xValueMin NOTIFY xValueMinChanged)
    Q_PROPERTY(double xValueMax READ xValueMax WRITE set_xValueMax NOTIFY xValueMaxChanged)
    Q_PROPERTY(bool autoScaleX READ autoScaleX WRITE set_autoScaleX NOTIFY autoScaleXChanged)
    Q_PROPERTY(bool connectPoints READ connectPoints WRITE set_connectPoints NOTIFY connectPointsChanged)

public:
    explicit GpuXyPlot(QQuickItem *parent = nullptr);

    // The horizontal channel; 0 for none.
    VardixId::Raw xChannelId() const { return m_xChannelId; }
    double xValueMin() const { return m_xValueMin; }
    double xValueMax() const { return m_xValueMax; }
    // The horizontal range from the horizontal channel's samples, while it has some.
    bool autoScaleX() const { return m_autoScaleX; }
    // Lines; else points.
    bool connectPoints() const { return m_connectPoints; }

    RhiItemRenderer *createRenderer() override;

public slots:
    bool set_xChannelId(VardixId::Raw xChannelId);
    bool set_xValueMin(double xValueMin);
    bool set_xValueMax(double xValueMax);
    bool set_autoScaleX(bool autoScaleX);
    bool set_connectPoints(bool connectPoints);

signals:
    void xChannelIdChanged(VardixId::Raw xChannelId);
    void xValueMinChanged(double xValueMin);
    void xValueMaxChanged(double xValueMax);
    void autoScaleXChanged(bool autoScaleX);
    void connectPointsChanged(bool connectPoints);

private:
    VardixId::Raw m_xChannelId = 0;
    double m_xValueMin = 0;
    double m_xValueMax = 0;
    bool m_autoScaleX = false;
    bool m_connectPoints = false;
};
