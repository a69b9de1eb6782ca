#include "presenter/livedata/realtimechannelvaluesmodel.h"

#include <QtCore/private/qobject_p.h>
#include <QtQml/QQmlPropertyMap>
#include <QtQml/private/qqmlopenmetaobject_p.h>

namespace {

// The stored value of a key the map holds, found by one hash lookup. The map's
// own subscript first searches its key list from the start, which costs
// microseconds per value once it holds thousands of channels; writing through
// the reference notifies nothing, as the subscript does not.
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
    // Each key added on its own rebuilds the map's meta-object, which makes a
    // first batch of thousands of channels take seconds: new keys go in together.
    QHash<VardixId, QVariant> newChannels;
    for (const auto &[id, value] : newValues) {
        const auto key = m_keys.constFind(id);
        if (key != m_keys.cend())
            storedValue(m_channelValues, *key) = value;
        else
            newChannels.insert(id, value);
    }
    if (!newChannels.isEmpty()) {
        QVariantHash added;
        added.reserve(newChannels.size());
        for (auto channel = newChannels.cbegin(); channel != newChannels.cend(); ++channel) {
            const QString key = QStringLiteral("id%1").arg(channel.key().raw());
            m_keys.insert(channel.key(), key.toUtf8());
            added.insert(key, *channel);
        }
        m_channelValues->insert(added);
    }
    emit channelValuesChanged(m_channelValues);
}
