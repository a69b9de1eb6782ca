#pragma once

#include "service/channels/livevalues.h"
#include "service/livedata/channelslots.h"

#include <QtCore/QList>
#include <QtCore/QObject>

// Keeps the live views up with a telemetry flood. A batch passes on at once when it
// is the first of its event-loop turn; the batches that follow it in the same turn
// (the socket had several waiting) are held and pass on at the turn's end as one
// batch: each channel's newest value, at the place where the channel first came,
// and every event, in the order they came, stamped with the newest batch's time.
// While batches keep queuing up, each turn's batches pass on as one; a turn without
// any ends the holding. What the views show costs a turn's worth instead of a
// batch's worth, so they no longer fall further and further behind.
class LiveDataCoalescer : public QObject
{
    Q_OBJECT

public:
    explicit LiveDataCoalescer(QObject *parent = nullptr);

public slots:
    void inputValues(qulonglong monotonicTimestampMs, const LiveValues &data);

signals:
    void outputValues(qulonglong monotonicTimestampMs, const LiveValues &data);

private:
    // Where a channel's value stands in the held batch, valid in one holding only.
    struct HeldPlace
    {
        quint64 holding = 0;
        qsizetype position = 0;
    };

    void markTurnEnd();
    void endTurn();
    void hold(qulonglong monotonicTimestampMs, const LiveValues &data);

    bool m_turnEndMarked = false;
    bool m_holding = false;
    quint64 m_holdings = 0; // numbers each holding, so that places of older ones are stale
    qulonglong m_heldTimestampMs = 0;
    LiveValues m_held;
    ChannelSlots m_slots;
    QList<HeldPlace> m_places; // by slot
};
