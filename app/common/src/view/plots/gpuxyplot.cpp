/*
 * Adds a horizontal channel, its value range and the choice of lines or points to the shared plot
 * item. Each setter passes its change signal to updateProperty, and the constructor connects those
 * signals to update(), so a changed setting asks for a new frame. Drawing is left to
 * XYPlotRenderer.
 */
#include "view/plots/gpuxyplot.h"

#include "service/channels/propertysetter.h"
#include "view/plots/xyplotrenderer.h"

GpuXyPlot::GpuXyPlot(QQuickItem *parent)
    : GpuPlotItem(parent)
{
    // The base constructor has already connected the shared settings. A setting added to this
    // class needs its own line here, or its change shows only when something else asks for a
    // frame.
    connect(this, &GpuXyPlot::xChannelIdChanged, this, &QQuickItem::update);
    connect(this, &GpuXyPlot::xValueMinChanged, this, &QQuickItem::update);
    connect(this, &GpuXyPlot::xValueMaxChanged, this, &QQuickItem::update);
    connect(this, &GpuXyPlot::autoScaleXChanged, this, &QQuickItem::update);
    connect(this, &GpuXyPlot::connectPointsChanged, this, &QQuickItem::update);
}

RhiItemRenderer *GpuXyPlot::createRenderer()
{
    return new XYPlotRenderer;
}

bool GpuXyPlot::set_xChannelId(VardixId::Raw xChannelId)
{
    return updateProperty(m_xChannelId, xChannelId, this, &GpuXyPlot::xChannelIdChanged);
}

bool GpuXyPlot::set_xValueMin(double xValueMin)
{
    return updateProperty(m_xValueMin, xValueMin, this, &GpuXyPlot::xValueMinChanged);
}

bool GpuXyPlot::set_xValueMax(double xValueMax)
{
    return updateProperty(m_xValueMax, xValueMax, this, &GpuXyPlot::xValueMaxChanged);
}

bool GpuXyPlot::set_autoScaleX(bool autoScaleX)
{
    return updateProperty(m_autoScaleX, autoScaleX, this, &GpuXyPlot::autoScaleXChanged);
}

bool GpuXyPlot::set_connectPoints(bool connectPoints)
{
    return updateProperty(m_connectPoints, connectPoints, this, &GpuXyPlot::connectPointsChanged);
}
