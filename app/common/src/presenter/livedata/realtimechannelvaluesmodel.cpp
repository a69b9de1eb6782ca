#include "presenter/livedata/realtimechannelvaluesmodel.h"

#include <QtCore/private/qobject_p.h>
#include <QtQml/QQmlPropertyMap>
#include <QtQml/private/qqmlopenmetaobject_p.h>

namespace {

// The stored value of a key the map holds. The map's own subscript first searches
// its key list from the start, which costs microseconds per value once it holds
// thousands of channels; writing through the reference notifies nothing, as the
// subscript does not. The reference stays valid until keys are added.
QVariant &storedValue(QQmlPropertyMap *map, const QByteArray &key)
{
    auto *metaObject = static_cast<QQmlOpenMetaObject *>(QObjectPrivate::get(map)->metaObject);
    return metaObject->valueRef(key);
}

} // namespace

RealtimeChannelValuesModel::RealtimeChannelValuesModel(RealtimeChannelData *, QObject *parent)
    : QObject(parent)
    , m_channelValues(new QQmlPropertyMap(this))
{
}

void RealtimeChannelValuesModel::updateChannelValues(qulonglong, const LiveValues &newValues)
{
    // Known channels cost one lookup in a hash of identifiers each, not one by
    // key text: hashing the text took most of the time of the whole live path.
    // QML reading a key the map does not hold adds it, and adding may move the
    // stored values the slots point at.
    if (m_channelValues->count() != m_mapKeyCount)
        refreshSlots();
    QHash<VardixId, QVariant> newChannels;
    for (const auto &[id, value] : newValues) {
        const auto slot = m_slots.constFind(id);
        if (slot != m_slots.cend())
            *slot->value = value;
        else
            newChannels.insert(id, value);
    }
    if (!newChannels.isEmpty())
        addChannels(newChannels);
    emit channelValuesChanged(m_channelValues);
}

void RealtimeChannelValuesModel::addChannels(const QHash<VardixId, QVariant> &newChannels)
{
    // Each key added on its own rebuilds the map's meta-object, which makes a
    // first batch of thousands of channels take seconds: new keys go in together.
    QVariantHash added;
    added.reserve(newChannels.size());
    for (auto channel = newChannels.cbegin(); channel != newChannels.cend(); ++channel) {
        const QString key = QStringLiteral("id%1").arg(channel.key().raw());
        m_slots.insert(channel.key(), {key.toUtf8(), nullptr});
        added.insert(key, *channel);
    }
    m_channelValues->insert(added);
    // The map may have moved its values to make room.
    refreshSlots();
}

void RealtimeChannelValuesModel::refreshSlots()
{
    for (Slot &slot : m_slots)
        slot.value = &storedValue(m_channelValues, slot.key);
    m_mapKeyCount = m_channelValues->count();
}
