/*
 * Mirrors one channel of a data source into properties a view can bind to. A new source passes
 * through followSource, which swaps the signal connections and then refreshes everything; a new
 * channel number triggers the same three refreshes directly. After that the source's value and
 * status signals and its channel manager's unit signal drive the update methods, which read the
 * current state afresh instead of using signal arguments.
 */
#include "presenter/livedata/realtimechannelvaluemodel.h"

#include "service/catalogue/channelmanager.h"
#include "service/channels/propertysetter.h"
#include "service/livedata/realtimechanneldata.h"

RealtimeChannelValueModel::RealtimeChannelValueModel(QObject *parent)
    : QObject(parent)
{
    // Connected first and directly, so followSource has finished before slots connected later to
    // the same signal run, and they find properties that already belong to the new source.
    connect(this, &RealtimeChannelValueModel::realTimeDataSourceChanged, this,
            &RealtimeChannelValueModel::followSource, Qt::DirectConnection);
    connect(this, &RealtimeChannelValueModel::channelIdChanged, this, &RealtimeChannelValueModel::updateChannelValue);
    connect(this, &RealtimeChannelValueModel::channelIdChanged, this, &RealtimeChannelValueModel::updateChannelStatus);
    connect(this, &RealtimeChannelValueModel::channelIdChanged, this, &RealtimeChannelValueModel::updateUnits);
}

bool RealtimeChannelValueModel::set_realTimeDataSource(RealtimeChannelData *realTimeDataSource)
{
    if (m_realTimeDataSource == realTimeDataSource)
        return false;
    // Stored before the signal goes out, because the updates that followSource runs read this
    // member, not the signal's argument.
    m_realTimeDataSource = realTimeDataSource;
    emit realTimeDataSourceChanged(realTimeDataSource);
    return true;
}

bool RealtimeChannelValueModel::set_channelId(VardixId::Raw channelId)
{
    return updateProperty(m_channelId, channelId, this, &RealtimeChannelValueModel::channelIdChanged);
}

void RealtimeChannelValueModel::followSource(RealtimeChannelData *source)
{
    // Only the current source may drive this model.
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    if (source) {
        // The handles are kept so that the next change of source can cut exactly these
        // connections. Units come from the source's channel manager, a separate sender.
        m_sourceConnections = {
            connect(source, &RealtimeChannelData::realtimeChannelValuesChanged, this,
                    &RealtimeChannelValueModel::updateChannelValue),
            connect(source, &RealtimeChannelData::realtimeChannelStatusChanged, this,
                    &RealtimeChannelValueModel::updateChannelStatus),
            connect(source->channelManager(), &ChannelManagerCommon::channelUnitsChanged, this,
                    &RealtimeChannelValueModel::channelManagerChannelUnitsChanging, Qt::UniqueConnection),
        };
    }
    // The signals only report later changes, so the present state is fetched now. With a null
    // source the same calls reset the properties.
    updateChannelValue();
    updateChannelStatus();
    updateUnits();
}

bool RealtimeChannelValueModel::isFollowing() const
{
    // The guarded pointer turns null when the source is destroyed, so a lost source counts as
    // none.
    return m_realTimeDataSource && m_channelId != 0;
}

void RealtimeChannelValueModel::updateChannelValue()
{
    QVariant value;
    QString text;
    if (isFollowing()) {
        value = m_realTimeDataSource->getChannelValue(m_channelId);
        text = m_realTimeDataSource->channelManager()->displayValue(m_channelId, value, true);
    }
    // An invalid value from a followed source is treated like having no source: the text fetched
    // with it is dropped.
    if (value.isValid()) {
        updateProperty(m_value, value, this, &RealtimeChannelValueModel::valueChanged);
        updateProperty(m_displayValue, text, this, &RealtimeChannelValueModel::displayValueChanged);
        // Set last here but first in the other branch, so whoever reacts to validChanged never
        // sees valid as true while value and text are still missing.
        updateProperty(m_valid, true, this, &RealtimeChannelValueModel::validChanged);
    } else {
        updateProperty(m_valid, false, this, &RealtimeChannelValueModel::validChanged);
        updateProperty(m_value, QVariant(), this, &RealtimeChannelValueModel::valueChanged);
        updateProperty(m_displayValue, QString(), this, &RealtimeChannelValueModel::displayValueChanged);
    }
}

void RealtimeChannelValueModel::updateChannelStatus()
{
    // Without a source or channel the status counts as Active, which clears both flags below.
    // Going from Stale to TimedOut first drops stale, then raises timedOut.
    const RealtimeChannelData::ChannelStatus status = isFollowing()
        ? m_realTimeDataSource->channelStatus(VardixId(m_channelId))
        : RealtimeChannelData::Active;
    updateProperty(m_stale, status == RealtimeChannelData::Stale, this, &RealtimeChannelValueModel::staleChanged);
    updateProperty(m_timedOut, status == RealtimeChannelData::TimedOut, this,
                   &RealtimeChannelValueModel::timedOutChanged);
}

void RealtimeChannelValueModel::updateUnits()
{
    const QString units = m_realTimeDataSource ? m_realTimeDataSource->channelManager()->units(m_channelId) : QString();
    updateProperty(m_units, units, this, &RealtimeChannelValueModel::unitsChanged);
}

void RealtimeChannelValueModel::channelManagerChannelUnitsChanging(VardixId id)
{
    // The manager announces unit changes for its other channels too; with channel 17 followed, a
    // change to 18 is ignored.
    if (id.raw() == m_channelId)
        updateUnits();
}
