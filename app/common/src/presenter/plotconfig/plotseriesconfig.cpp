/*
 * Stores the settings of one plotted series through setters of the same shape: each hands its
 * member, the new value and the matching change signal to updateProperty and passes the result
 * back. No setter checks its value against another setting or changes a second one. Code that
 * wants several settings altered together calls several setters, and listeners hear of the changes
 * one at a time.
 */
#include "presenter/plotconfig/plotseriesconfig.h"

#include "service/channels/propertysetter.h"

// The starting values come from the initializers in the class; a parent, when given, deletes the
// series along with itself.
PlotSeriesConfig::PlotSeriesConfig(QObject *parent)
    : QObject(parent)
{
}

// A new channel keeps the name, units, colour and limits set for the former one, so whoever
// changes it must also set those that no longer fit.
bool PlotSeriesConfig::set_seriesId(uint seriesId)
{
    return updateProperty(m_seriesId, seriesId, this, &PlotSeriesConfig::seriesIdChanged);
}

bool PlotSeriesConfig::set_overrideChannelManager(bool overrideChannelManager)
{
    return updateProperty(m_overrideChannelManager, overrideChannelManager, this,
                          &PlotSeriesConfig::overrideChannelManagerChanged);
}

bool PlotSeriesConfig::set_nameOverride(const QString &nameOverride)
{
    return updateProperty(m_nameOverride, nameOverride, this, &PlotSeriesConfig::nameOverrideChanged);
}

bool PlotSeriesConfig::set_unitsOverride(const QString &unitsOverride)
{
    return updateProperty(m_unitsOverride, unitsOverride, this, &PlotSeriesConfig::unitsOverrideChanged);
}

// No upper limit is applied here.
bool PlotSeriesConfig::set_decPlaces(uint decPlaces)
{
    return updateProperty(m_decPlaces, decPlaces, this, &PlotSeriesConfig::decPlacesChanged);
}

bool PlotSeriesConfig::set_tag(const QString &tag)
{
    return updateProperty(m_tag, tag, this, &PlotSeriesConfig::tagChanged);
}

bool PlotSeriesConfig::set_displayColor(const QString &displayColor)
{
    return updateProperty(m_displayColor, displayColor, this, &PlotSeriesConfig::displayColorChanged);
}

// The new value is not compared with m_displayMax: moving the range from 0..100 to 200..300 passes
// through 200..100 when the minimum is set first.
bool PlotSeriesConfig::set_displayMin(double displayMin)
{
    return updateProperty(m_displayMin, displayMin, this, &PlotSeriesConfig::displayMinChanged);
}

bool PlotSeriesConfig::set_displayMax(double displayMax)
{
    return updateProperty(m_displayMax, displayMax, this, &PlotSeriesConfig::displayMaxChanged);
}

bool PlotSeriesConfig::set_warningMin(double warningMin)
{
    return updateProperty(m_warningMin, warningMin, this, &PlotSeriesConfig::warningMinChanged);
}

bool PlotSeriesConfig::set_warningMax(double warningMax)
{
    return updateProperty(m_warningMax, warningMax, this, &PlotSeriesConfig::warningMaxChanged);
}

bool PlotSeriesConfig::set_referenceLineMin(double referenceLineMin)
{
    return updateProperty(m_referenceLineMin, referenceLineMin, this, &PlotSeriesConfig::referenceLineMinChanged);
}

bool PlotSeriesConfig::set_referenceLineMax(double referenceLineMax)
{
    return updateProperty(m_referenceLineMax, referenceLineMax, this, &PlotSeriesConfig::referenceLineMaxChanged);
}

// Showing the line and placing it are separate, so hiding it keeps m_referenceLineMin for when it
// is shown again.
bool PlotSeriesConfig::set_referenceLineMinVisible(bool referenceLineMinVisible)
{
    return updateProperty(m_referenceLineMinVisible, referenceLineMinVisible, this,
                          &PlotSeriesConfig::referenceLineMinVisibleChanged);
}

bool PlotSeriesConfig::set_referenceLineMaxVisible(bool referenceLineMaxVisible)
{
    return updateProperty(m_referenceLineMaxVisible, referenceLineMaxVisible, this,
                          &PlotSeriesConfig::referenceLineMaxVisibleChanged);
}

bool PlotSeriesConfig::set_additionalScaleVisible(bool additionalScaleVisible)
{
    return updateProperty(m_additionalScaleVisible, additionalScaleVisible, this,
                          &PlotSeriesConfig::additionalScaleVisibleChanged);
}

// Stored whether or not the second scale is visible; setting it does not turn the scale on.
bool PlotSeriesConfig::set_additionalScaleMultiplier(double additionalScaleMultiplier)
{
    return updateProperty(m_additionalScaleMultiplier, additionalScaleMultiplier, this,
                          &PlotSeriesConfig::additionalScaleMultiplierChanged);
}

bool PlotSeriesConfig::set_additionalScaleName(const QString &additionalScaleName)
{
    return updateProperty(m_additionalScaleName, additionalScaleName, this,
                          &PlotSeriesConfig::additionalScaleNameChanged);
}

bool PlotSeriesConfig::set_additionalScaleUnits(const QString &additionalScaleUnits)
{
    return updateProperty(m_additionalScaleUnits, additionalScaleUnits, this,
                          &PlotSeriesConfig::additionalScaleUnitsChanged);
}
