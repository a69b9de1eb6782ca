#include "presenter/livedata/realtimechannelvaluesmodel.h"

#include "service/livedata/livevalueassign.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/private/qobject_p.h>
#include <QtQml/QQmlPropertyMap>
#include <QtQml/private/qqmlopenmetaobject_p.h>

#include <algorithm>
#include <chrono>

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
    m_addLater.setSingleShot(true);
    connect(&m_addLater, &QTimer::timeout, this, &RealtimeChannelValuesModel::addWaitingChannelsLater);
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
    m_waitingValues.resize(m_channelSlots.size() - knownSlots);
    for (qsizetype i = 0; i < newValues.size(); ++i) {
        const qsizetype slot = valueSlots.at(i);
        if (slot < knownSlots)
            vardix::livedata::assignLiveValue(*m_slots.at(slot).value, newValues.at(i).second);
        else
            m_waitingValues[slot - knownSlots] = newValues.at(i).second;
    }
    if (!m_waitingValues.isEmpty() && !m_addLater.isActive())
        addWaitingChannels();
    emit channelValuesChanged(m_channelValues);
}

void RealtimeChannelValuesModel::addWaitingChannels()
{
    QElapsedTimer adding;
    adding.start();
    const qsizetype knownSlots = m_slots.size();
    const qsizetype count = std::min(m_waitingValues.size(), maxKeysAddedAtOnce);
    // Each key added on its own rebuilds the map's meta-object, which makes a
    // first batch of thousands of channels take seconds: new keys go in together.
    QVariantHash added;
    added.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        QByteArray key = "id" + QByteArray::number(m_channelSlots.id(knownSlots + i).raw());
        added.insert(QString::fromLatin1(key), m_waitingValues.at(i));
        m_slots.append({std::move(key), nullptr});
    }
    m_waitingValues.remove(0, count);
    m_channelValues->insert(added);
    // The map may have moved its values to make room.
    refreshSlots();
    if (!m_waitingValues.isEmpty())
        m_addLater.start(std::chrono::milliseconds(adding.elapsed()));
}

void RealtimeChannelValuesModel::addWaitingChannelsLater()
{
    if (m_channelValues->count() != m_mapKeyCount)
        refreshSlots();
    addWaitingChannels();
    emit channelValuesChanged(m_channelValues);
}

void RealtimeChannelValuesModel::refreshSlots()
{
    for (Slot &slot : m_slots)
        slot.value = &storedValue(m_channelValues, slot.key);
    m_mapKeyCount = m_channelValues->count();
}
