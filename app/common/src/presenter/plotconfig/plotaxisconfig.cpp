/*
 * Stores the settings of one plot axis and announces their changes. Each setter goes through
 * updateProperty with its own change signal, and three of those signals are chained to updated,
 * the single signal a plot needs to watch.
 */
#include "presenter/plotconfig/plotaxisconfig.h"

#include "service/channels/propertysetter.h"

PlotAxisConfig::PlotAxisConfig(QObject *parent)
    : QObject(parent)
{
    // Signal to signal: updated carries no argument, so receivers read the new value from the
    // getters.
    connect(this, &PlotAxisConfig::majorDivisionsChanged, this, &PlotAxisConfig::updated);
    connect(this, &PlotAxisConfig::minorDivisionsChanged, this, &PlotAxisConfig::updated);
    connect(this, &PlotAxisConfig::isVisibleChanged, this, &PlotAxisConfig::updated);
}

bool PlotAxisConfig::set_majorDivisions(uint majorDivisions)
{
    return updateProperty(m_majorDivisions, majorDivisions, this, &PlotAxisConfig::majorDivisionsChanged);
}

bool PlotAxisConfig::set_minorDivisions(uint minorDivisions)
{
    return updateProperty(m_minorDivisions, minorDivisions, this, &PlotAxisConfig::minorDivisionsChanged);
}

bool PlotAxisConfig::set_isVisible(bool isVisible)
{
    return updateProperty(m_isVisible, isVisible, this, &PlotAxisConfig::isVisibleChanged);
}

bool PlotAxisConfig::set_additionalScaleVisible(bool additionalScaleVisible)
{
    return updateProperty(m_additionalScaleVisible, additionalScaleVisible, this,
                          &PlotAxisConfig::additionalScaleVisibleChanged);
}
