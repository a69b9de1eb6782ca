#include "presenter/livedata/realtimechannelvaluesmodel.h"

#include "service/livedata/livevalueassign.h"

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
    // Known channels cost no lookup by key text: hashing the text took most of
    // the time of the whole live path. QML reading a key the map does not hold
    // adds it, and adding may move the stored values the valueSlots point at.
    if (m_channelValues->count() != m_mapKeyCount)
        refreshSlots();
    const qsizetype knownSlots = m_slots.size();
    const QList<qsizetype> &valueSlots = m_channelSlots.resolve(newValues);
    for (qsizetype i = 0; i < newValues.size(); ++i) {
        if (valueSlots.at(i) < knownSlots)
            vardix::livedata::assignLiveValue(*m_slots.at(valueSlots.at(i)).value, newValues.at(i).second);
    }
    if (m_channelSlots.size() > knownSlots)
        addChannels(newValues, valueSlots, knownSlots);
    emit channelValuesChanged(m_channelValues);
}

void RealtimeChannelValuesModel::addChannels(const LiveValues &values, const QList<qsizetype> &valueSlots,
                                             qsizetype knownSlots)
{
    for (qsizetype slot = knownSlots; slot < m_channelSlots.size(); ++slot)
        m_slots.append({"id" + QByteArray::number(m_channelSlots.id(slot).raw()), nullptr});
    // Each key added on its own rebuilds the map's meta-object, which makes a
    // first batch of thousands of channels take seconds: new keys go in together,
    // each with the channel's last value in the batch.
    QVariantHash added;
    added.reserve(m_slots.size() - knownSlots);
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (valueSlots.at(i) >= knownSlots)
            added.insert(QString::fromLatin1(m_slots.at(valueSlots.at(i)).key), values.at(i).second);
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
