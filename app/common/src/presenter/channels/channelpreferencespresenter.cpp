#include "presenter/channels/channelpreferencespresenter.h"

#include "presenter/channels/channelpreferenceslistmodel.h"
#include "presenter/channels/unitchoices.h"
#include "service/catalogue/channelflagfilter.h"
#include "service/catalogue/channelmanager.h"
#include "service/channels/propertysetter.h"

#include <QDebug>

namespace {

quint16 baseIdOf(uint channelId)
{
    return VardixId(channelId).baseId();
}

} // namespace

ChannelPreferencesPresenter::ChannelPreferencesPresenter(ChannelManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
{
    auto *list = new ChannelPreferencesListModel(manager, this);
    list->setSourceModel(manager->fixedChannels());
    set_channels(list);
}

bool ChannelPreferencesPresenter::set_channels(QAbstractItemModel *channels)
{
    return updateProperty(m_channels, channels, this, &ChannelPreferencesPresenter::channelsChanged);
}

void ChannelPreferencesPresenter::overrideChannelUnit(uint channelId, QString newUnitName)
{
    qInfo() << "Unit change request" << channelId << newUnitName;
    m_manager->setUnitsOverride(baseIdOf(channelId), newUnitName);
}

void ChannelPreferencesPresenter::overrideUnit(QString oldUnitName, QString newUnitName)
{
    qInfo() << "Unit change request" << oldUnitName << newUnitName;
    m_manager->setUnitsOverrideForUnit(oldUnitName, newUnitName);
}

QStringList ChannelPreferencesPresenter::conversionsForUnitName(QString unit) const
{
    const UnitConversion &conversion = m_manager->unitConversion();
    return convertibleUnitSymbols(conversion, conversion.unitId(unit));
}

void ChannelPreferencesPresenter::overrideLowpassFilterHz(uint channelId, double hz)
{
    qInfo() << "Lowpass filter change request" << channelId << hz;
    m_manager->setLowpassFilterOverride(baseIdOf(channelId), hz);
}

void ChannelPreferencesPresenter::clearLowpassFilterHz(uint channelId)
{
    qInfo() << "Lowpass filter clear request" << channelId;
    m_manager->clearLowpassFilterOverride(baseIdOf(channelId));
}

void ChannelPreferencesPresenter::resetAllFilters()
{
    qInfo() << "Reset all filters";
    m_manager->clearAllLowpassFilterOverrides();
}

void ChannelPreferencesPresenter::overrideDecimalPlaces(uint channelId, int places)
{
    qInfo() << "Decimal places change request" << channelId << places;
    m_manager->setDecimalPlacesOverride(baseIdOf(channelId), places);
}

void ChannelPreferencesPresenter::resetDecimalPlaces(uint channelId)
{
    qInfo() << "Decimal places reset request" << channelId;
    m_manager->clearDecimalPlacesOverride(baseIdOf(channelId));
}

void ChannelPreferencesPresenter::setExportEnabled(uint channelId, bool enabled)
{
    qInfo() << "Export enabled change request" << channelId << enabled;
    m_manager->setExportEnabled(VardixId(channelId), enabled);
}
