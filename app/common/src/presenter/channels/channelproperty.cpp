/*
 * Pushes one value from the channel manager into a QML property whenever something it depends on
 * changes. The QML engine calls setTarget, which finds the manager, subscribes to it and makes the
 * first write; later writes all go through update(). Until both manager and target are known,
 * update() does nothing, so the properties may be set in any order.
 */
#include "presenter/channels/channelproperty.h"

#include "service/channels/propertysetter.h"

#include "service/catalogue/channelmanager.h"

#include <QtCore/QDebug>

ChannelProperty::ChannelProperty(QObject *parent)
    : QObject(parent)
{
    connect(this, &ChannelProperty::propertyChanged, this, &ChannelProperty::update);
    connect(this, &ChannelProperty::channelIdChanged, this, &ChannelProperty::update);
}

void ChannelProperty::setTarget(const QQmlProperty &target)
{
    // The lookup waits until here because the QML context is not yet available in the constructor.
    if (!m_manager)
        m_manager = ChannelManager::fromQmlContext(this);
    if (!m_manager) {
        qWarning() << "ChannelProperty: ChannelManager instance not found in QML context";
        return;
    }
    // A repeated setTarget must not stack connections, or one signal would write several times.
    // Qt::UniqueConnection works with member function pointers but not with lambdas.
    connect(m_manager, &ChannelManagerCommon::channelUnitsChanged, this, &ChannelProperty::updateIfThisChannel,
            Qt::UniqueConnection);
    // Gauges take their decimal places from here, so a decimal-places preference
    // must reach them without waiting for a catalogue-wide change.
    connect(m_manager, &ChannelManagerCommon::channelDecimalPlacesChanged, this,
            &ChannelProperty::updateIfThisChannel, Qt::UniqueConnection);
    // Not filtered by id, unlike the two above.
    connect(m_manager, &ChannelManagerCommon::channelPropertiesChanged, this, &ChannelProperty::update,
            Qt::UniqueConnection);
    // Must precede update(), which writes to the stored target.
    m_target = target;
    update();
}

bool ChannelProperty::set_property(ChannelProperty::PropertyType property)
{
    return updateProperty(m_property, property, this, &ChannelProperty::propertyChanged);
}

bool ChannelProperty::set_channelId(int channelId)
{
    return updateProperty(m_channelId, channelId, this, &ChannelProperty::channelIdChanged);
}

void ChannelProperty::update()
{
    // The QPointer turns null if the manager is destroyed first, which ends the updates quietly.
    if (!m_manager || !m_target.isValid())
        return;
    switch (m_property) {
    case Name:
        m_target.write(m_manager->name(rawId()));
        break;
    case Units:
        m_target.write(m_manager->units(rawId()));
        break;
    case NameWithUnits:
        // Passing both values to one arg() call replaces them in a single pass: name "Load %2"
        // with units "kPa" gives "Load %2 (kPa)", where chained calls would give "Load kPa (kPa)".
        m_target.write(QStringLiteral("%1 (%2)").arg(m_manager->name(rawId()), m_manager->units(rawId())));
        break;
    case DecPlaces:
        m_target.write(m_manager->decPlaces(rawId()));
        break;
    }
}

void ChannelProperty::updateIfThisChannel(VardixId id)
{
    if (id.raw() == rawId())
        update();
}
