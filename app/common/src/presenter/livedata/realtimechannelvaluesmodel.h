#pragma once

#include "service/channels/livevalues.h"
#include "service/livedata/channelslots.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QByteArray>
#include <QtCore/QTimer>
#include <QtCore/QVariant>

class QQmlPropertyMap;
class RealtimeChannelData;

// The latest value of every channel in one property map, under the key "id"
// followed by the channel's raw identifier in decimal ("id17").
// The map takes at most `maxKeysAddedAtOnce` new channels at a time: every addition
// rebuilds the map's meta-object with all its keys, so a batch naming thousands of new
// channels at once (a hostile peer may name 16 384) would hold the window for a tenth
// of a second and more. The rest join later, each with its latest value, and the map
// makes room for them in at most half of the thread's time, so that the live values
// and the window's frames go on between the additions.
class RealtimeChannelValuesModel : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QtQml/QQmlPropertyMap>)
    Q_PROPERTY(QQmlPropertyMap *channelValues READ channelValues NOTIFY channelValuesChanged)

public:
    static constexpr qsizetype maxKeysAddedAtOnce = 1024;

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

    // Adds the first of the waiting channels, up to the limit, in order of arrival, and
    // leaves the thread to other work for as long as that took before adding more.
    void addWaitingChannels();
    void addWaitingChannelsLater();
    void refreshSlots();

    QQmlPropertyMap *m_channelValues;
    ChannelSlots m_channelSlots;
    QList<Slot> m_slots; // of the channels in the map, by channel slot
    QList<QVariant> m_waitingValues; // of the channels not yet in the map, from slot m_slots.size() on
    QTimer m_addLater;
    int m_mapKeyCount = 0; // the map's keys when the slots were last found
};
