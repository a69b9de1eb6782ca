#pragma once

#include "service/channels/livevalues.h"
#include "service/channels/recycledlivevalues.h"
#include "service/telemetry/telemetrysample.h"

#include <QtCore/QList>
#include <QtCore/QSet>

// Bounds what a telemetry peer can make the program keep. Every channel that
// reaches the live models stays there for the whole run, so the distinct
// channels admitted are counted for the whole run too, across reconnects.
class TelemetryIntake
{
public:
    // Far above what a vehicle sends in one update or has as channels.
    static constexpr qsizetype maxValuesPerUpdate = 65'536;
    static constexpr qsizetype maxChannels = 16'384;

    // The update's values in order, its first maxValuesPerUpdate at most; values
    // of channels beyond the first maxChannels ever admitted are left out.
    // `valuesSent` is how many the update listed, more than `samples` holds when
    // the unpacking stopped at the values taken.
    LiveValues admit(const TelemetrySamples &samples, qsizetype valuesSent);

    // Each excess is logged once per connection.
    void startConnection();

private:
    // A sender lists its channels in the same order from update to update: a value
    // at the position of an admitted value of the same channel in the last update
    // is known admitted without a lookup.
    static constexpr qint64 noChannelAdmitted = -1;

    bool admitAt(qsizetype position, quint32 id);
    bool admitChannel(quint32 id);

    QSet<quint32> m_channels;
    // The channel admitted at each position of the last update, its first maxChannels positions.
    QList<qint64> m_admittedByPosition;
    RecycledLiveValues m_lists;
    bool m_longUpdateLogged = false;
    bool m_channelExcessLogged = false;
};
