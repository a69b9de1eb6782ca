#include "presenter/livedata/realtimechannelvaluesmodel.h"

#include <QtQml/QQmlPropertyMap>

RealtimeChannelValuesModel::RealtimeChannelValuesModel(RealtimeChannelData *, QObject *parent)
    : QObject(parent)
    , m_channelValues(new QQmlPropertyMap(this))
{
}

void RealtimeChannelValuesModel::updateChannelValues(qulonglong, const LiveValues &newValues)
{
    for (const auto &[id, value] : newValues)
        (*m_channelValues)[keyOf(id)] = value;
    emit channelValuesChanged(m_channelValues);
}

const QString &RealtimeChannelValuesModel::keyOf(VardixId id)
{
    auto key = m_keys.find(id);
    if (key == m_keys.end())
        key = m_keys.insert(id, QStringLiteral("id%1").arg(id.raw()));
    return *key;
}
