/*
 * Runs the numeric values of each batch through per-channel filter states and emits the result
 * under the batch's own timestamp. Resolving the slots comes first, because the states and time
 * constants are then grown to match before smooth() indexes both. One clock reading serves the
 * whole batch. The catalogue's signals only reset a counter: the constants are fetched again with
 * the next batch, while the filter states carry on.
 */
#include "service/livedata/livedatafilter.h"

#include "service/catalogue/channelmanager.h"

#include <cmath>

LiveDataFilter::LiveDataFilter(ChannelManager *channelManager, QObject *parent,
                               vardix::livedata::MillisecondClock clock)
    : QObject(parent)
    , m_channelManager(channelManager)
    , m_clock(std::move(clock))
{
    Q_ASSERT(m_channelManager);
    // Any change of a filter frequency, or a catalogue loaded anew, may change any time constant.
    const auto forgetTimeConstants = [this] { m_timeConstantsKnown = 0; };
    connect(channelManager, &ChannelManagerCommon::channelLowpassFilterChanged, this, forgetTimeConstants);
    connect(channelManager, &ChannelManagerCommon::channelPropertiesChanged, this, forgetTimeConstants);
}

void LiveDataFilter::inputValues(qulonglong monotonicTimestampMs, const LiveValues &data)
{
    const auto nowMs = quint64(m_clock());
    const QList<qsizetype> &valueSlots = m_slots.resolve(data);
    m_states.resize(m_slots.size());
    learnTimeConstants();
    LiveValues &filtered = m_outputs.next(data.size());
    std::pair<VardixId, QVariant> *written = filtered.data();
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto &[id, value] = data.at(i);
        written[i].first = id;
        // A string channel takes up a slot as well, which leaves its state unstepped but keeps
        // valueSlots aligned with the positions in data.
        if (id.isString())
            written[i].second = value;
        else
            smooth(value, valueSlots.at(i), nowMs, written[i].second);
    }
    const LiveValues output = filtered;
    m_outputs.releaseOversized();
    emit outputValues(monotonicTimestampMs, output);
}

void LiveDataFilter::smooth(const QVariant &value, qsizetype slot, quint64 nowMs, QVariant &output)
{
    const double x = value.toDouble();
    if (std::isfinite(x))
        output.setValue(m_states[slot].step(nowMs, x, m_timeConstants.at(slot))); // in place over a number
    else
        output = value;
}

void LiveDataFilter::learnTimeConstants()
{
    m_timeConstants.resize(m_slots.size());
    // Slots are only ever added, so just the new ones are asked for: with 40 known and 42 slots,
    // 40 and 41; after a reset to 0, all 42.
    for (; m_timeConstantsKnown < m_slots.size(); ++m_timeConstantsKnown)
        m_timeConstants[m_timeConstantsKnown] = m_channelManager->lowpassTimeConstant(m_slots.id(m_timeConstantsKnown));
}
