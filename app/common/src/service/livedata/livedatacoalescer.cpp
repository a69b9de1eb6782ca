#include "service/livedata/livedatacoalescer.h"

#include "service/livedata/livevalueassign.h"

#include <QtCore/QMetaObject>

#include <utility>

LiveDataCoalescer::LiveDataCoalescer(QObject *parent)
    : QObject(parent)
{
}

void LiveDataCoalescer::inputValues(qulonglong monotonicTimestampMs, const LiveValues &data)
{
    if (m_turnEndMarked) {
        hold(monotonicTimestampMs, data);
        return;
    }
    markTurnEnd();
    emit outputValues(monotonicTimestampMs, data);
}

void LiveDataCoalescer::markTurnEnd()
{
    // A posted call runs once the event loop has handled what was due when it was
    // posted: all that the socket had waiting has been read by then.
    m_turnEndMarked = true;
    QMetaObject::invokeMethod(this, &LiveDataCoalescer::endTurn, Qt::QueuedConnection);
}

void LiveDataCoalescer::endTurn()
{
    m_turnEndMarked = false;
    if (!m_holding)
        return;
    m_holding = false;
    // Behind: the next turn's batches are held too, to pass on as one.
    markTurnEnd();
    const LiveValues merged = std::exchange(m_held, {});
    emit outputValues(m_heldTimestampMs, merged);
}

void LiveDataCoalescer::hold(qulonglong monotonicTimestampMs, const LiveValues &data)
{
    if (!m_holding) {
        m_holding = true;
        ++m_holdings;
    }
    m_heldTimestampMs = monotonicTimestampMs;
    const QList<qsizetype> &valueSlots = m_slots.resolve(data);
    m_places.resize(m_slots.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto &pair = data.at(i);
        // Each event is one of its own; only a channel's value replaces an older one.
        if (pair.first.isEvent()) {
            m_held.append(pair);
            continue;
        }
        HeldPlace &place = m_places[valueSlots.at(i)];
        if (place.holding == m_holdings) {
            vardix::livedata::assignLiveValue(m_held[place.position].second, pair.second);
        } else {
            place = {m_holdings, m_held.size()};
            m_held.append(pair);
        }
    }
}
