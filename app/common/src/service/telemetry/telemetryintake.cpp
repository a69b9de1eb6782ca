/*
 * Turns each telemetry update into a batch of live values, capping both the values per update and
 * the distinct channels let in. admit() asks admitAt() about each sample; that answers from the
 * position cache when it can and otherwise from the channel set through admitChannel(). Nothing
 * here empties the set, and startConnection() resets only the logging flags.
 */
#include "service/telemetry/telemetryintake.h"

#include <QtCore/QDebug>

#include <algorithm>

LiveValues TelemetryIntake::admit(const TelemetrySamples &samples, qsizetype valuesSent)
{
    // With 70,000 values listed and 65,536 unpacked, sent is 70,000 and taken 65,536, so the
    // warning fires although every sample present is taken.
    const qsizetype sent = std::max(valuesSent, samples.size());
    const qsizetype taken = std::min(samples.size(), maxValuesPerUpdate);
    if (taken < sent && !m_longUpdateLogged) {
        m_longUpdateLogged = true;
        qWarning() << "Telemetry update with" << sent << "values: only the first" << taken << "are taken";
    }

    if (m_admittedByPosition.size() < std::min(taken, maxChannels))
        m_admittedByPosition.resize(std::min(taken, maxChannels), noChannelAdmitted);
    LiveValues &values = m_lists.next(taken);
    std::pair<VardixId, QVariant> *written = values.data();
    qsizetype admitted = 0;
    for (qsizetype i = 0; i < taken; ++i) {
        const TelemetrySample &sample = samples.at(i);
        if (!admitAt(i, sample.channelId))
            continue;
        written[admitted].first = VardixId(sample.channelId);
        // A number over a number: written in place.
        written[admitted].second.setValue(sample.value);
        // Never runs ahead of i, so kept values close the gaps left by dropped ones.
        ++admitted;
    }
    values.resize(admitted);
    // Copied before releaseOversized(), because `values` is a reference handed out by m_lists.
    const LiveValues batch = values;
    m_lists.releaseOversized();
    return batch;
}

void TelemetryIntake::startConnection()
{
    m_longUpdateLogged = false;
    m_channelExcessLogged = false;
}

bool TelemetryIntake::admitAt(qsizetype position, quint32 id)
{
    if (position >= m_admittedByPosition.size())
        return admitChannel(id);
    // Being qint64, an entry of -1 equals no quint32 id, not even 4,294,967,295.
    qint64 &admittedHere = m_admittedByPosition[position];
    if (admittedHere == qint64(id))
        return true;
    const bool admitted = admitChannel(id);
    admittedHere = admitted ? qint64(id) : noChannelAdmitted;
    return admitted;
}

bool TelemetryIntake::admitChannel(quint32 id)
{
    if (m_channels.contains(id))
        return true;
    if (m_channels.size() < maxChannels) {
        m_channels.insert(id);
        return true;
    }
    if (!m_channelExcessLogged) {
        m_channelExcessLogged = true;
        qWarning() << "Telemetry sends more than" << maxChannels << "channels: values of further channels are dropped";
    }
    return false;
}
