#pragma once

#include "service/channels/livevalues.h"
#include "service/livedata/channelslots.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QByteArray>
#include <QtCore/QVariant>

class QQmlPropertyMap;
class RealtimeChannelData;

// The latest value of every channel in one property map, under the key "id"
// followed by the channel's raw identifier in decimal ("id17").
class RealtimeChannelValuesModel : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QtQml/QQmlPropertyMap>)
    Q_PROPERTY(QQmlPropertyMap *channelValues READ channelValues NOTIFY channelValuesChanged)

public:
    // The model does not connect itself: the composition root feeds it the
    // batches that `source` announces.
    explicit RealtimeChannelValuesModel(RealtimeChannelData *source = nullptr, QObject *parent = nullptr);

    QQmlPropertyMap *channelValues() const { return m_channelValues; }

public slots:
    // Sets the batch's values without a notification per key, then announces the map once.
    void updateChannelValues(qulonglong timestampMonotonic, const LiveValues &newValues);

signals:
    void channelValuesChanged(QQmlPropertyMap *channelValues);

private:
    // Where the map keeps one channel's value.
    struct Slot
    {
        QByteArray key;
        QVariant *value = nullptr; // moves whenever keys are added
    };

    void addChannels(const LiveValues &values, const QList<qsizetype> &valueSlots, qsizetype knownSlots);
    void refreshSlots();

    QQmlPropertyMap *m_channelValues;
    ChannelSlots m_channelSlots;
    QList<Slot> m_slots; // of the channels in the map, by channel slot
    int m_mapKeyCount = 0; // the map's keys when the slots were last found
};
