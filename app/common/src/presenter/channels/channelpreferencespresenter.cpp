/*
 * Translates calls from QML into changes on the channel manager, logging each request before
 * passing it on, so refused requests appear in the log too. Most per-channel calls first reduce
 * the channel id to its base id. The slots do not touch the list model; it reads the new values
 * from the manager when asked.
 */
#include "presenter/channels/channelpreferencespresenter.h"

#include "presenter/channels/channelpreferenceslistmodel.h"
#include "service/catalogue/channelflagfilter.h"
#include "service/catalogue/channelmanager.h"
#include "service/channels/propertysetter.h"

#include <QtCore/QDebug>

namespace {

// Drops what distinguishes instances of a channel, so an override stored under the 16-bit result
// is shared by them all.
quint16 baseIdOf(uint channelId)
{
    return VardixId(channelId).baseId();
}

} // namespace

ChannelPreferencesPresenter::ChannelPreferencesPresenter(ChannelManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
{
    // The list is a child of the presenter, so it lives until the presenter goes, even if
    // set_channels later installs another one.
    auto *list = new ChannelPreferencesListModel(manager, this);
    // The source is set before the list is published, so a reader of channels() never meets it
    // without rows to draw on.
    list->setSourceModel(manager->fixedChannels());
    set_channels(list);
}

bool ChannelPreferencesPresenter::set_channels(QAbstractItemModel *channels)
{
    return updateProperty(m_channels, channels, this, &ChannelPreferencesPresenter::channelsChanged);
}

bool ChannelPreferencesPresenter::overrideChannelUnit(uint channelId, QString newUnitName)
{
    qInfo() << "Unit change request" << channelId << newUnitName;
    return m_manager->setUnitsOverride(baseIdOf(channelId), newUnitName);
}

bool ChannelPreferencesPresenter::overrideUnit(QString oldUnitName, QString newUnitName)
{
    qInfo() << "Unit change request" << oldUnitName << newUnitName;
    // Keyed by unit name rather than by channel, so no base id is involved.
    return m_manager->setUnitsOverrideForUnit(oldUnitName, newUnitName);
}

QStringList ChannelPreferencesPresenter::conversionsForUnitName(QString unit) const
{
    // Conversions are looked up by unit id, so the name is translated first and the symbols come
    // back from that id.
    const UnitConversion &conversion = m_manager->unitConversion();
    return conversion.convertibleUnitSymbols(conversion.unitId(unit));
}

bool ChannelPreferencesPresenter::overrideLowpassFilterHz(uint channelId, double hz)
{
    qInfo() << "Lowpass filter change request" << channelId << hz;
    // The frequency is passed on as given; the manager's return value tells whether it was
    // accepted.
    return m_manager->setLowpassFilterOverride(baseIdOf(channelId), hz);
}

bool ChannelPreferencesPresenter::clearLowpassFilterHz(uint channelId)
{
    qInfo() << "Lowpass filter clear request" << channelId;
    return m_manager->clearLowpassFilterOverride(baseIdOf(channelId));
}

bool ChannelPreferencesPresenter::resetAllFilters()
{
    qInfo() << "Reset all filters";
    return m_manager->clearAllLowpassFilterOverrides();
}

bool ChannelPreferencesPresenter::overrideDecimalPlaces(uint channelId, int places)
{
    qInfo() << "Decimal places change request" << channelId << places;
    return m_manager->setDecimalPlacesOverride(baseIdOf(channelId), places);
}

bool ChannelPreferencesPresenter::resetDecimalPlaces(uint channelId)
{
    qInfo() << "Decimal places reset request" << channelId;
    return m_manager->clearDecimalPlacesOverride(baseIdOf(channelId));
}

bool ChannelPreferencesPresenter::setExportEnabled(uint channelId, bool enabled)
{
    qInfo() << "Export enabled change request" << channelId << enabled;
    // Uses the full id, unlike the overrides above, so two instances with the same base id can
    // differ in their export mark. The list model likewise compares full ids when it announces the
    // change.
    return m_manager->setExportEnabled(VardixId(channelId), enabled);
}
