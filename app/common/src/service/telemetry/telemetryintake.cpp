#include "service/telemetry/telemetryintake.h"

#include <QtCore/QDebug>

#include <algorithm>

LiveValues TelemetryIntake::admit(const api::TelemetryContent &content, qsizetype valuesSent)
{
    const qsizetype sent = std::max<qsizetype>(valuesSent, content.channels_size());
    const qsizetype taken = std::min<qsizetype>(content.channels_size(), maxValuesPerUpdate);
    if (taken < sent && !m_longUpdateLogged) {
        m_longUpdateLogged = true;
        qWarning() << "Telemetry update with" << sent << "values: only the first" << taken << "are taken";
    }

    LiveValues values;
    values.reserve(taken);
    for (qsizetype i = 0; i < taken; ++i) {
        const api::ChannelUpdate &update = content.channels(int(i));
        if (admitChannel(update.channel_id()))
            values.append({VardixId(update.channel_id()), QVariant(update.value())});
    }
    return values;
}

void TelemetryIntake::startConnection()
{
    m_longUpdateLogged = false;
    m_channelExcessLogged = false;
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
