#pragma once

#include "service/channels/livevalues.h"

#include <QtCore/QObject>

// Splits each live batch into its events and its channel values, so that events
// reach the event list untouched while values go on through filtering and
// throttling. Events of a batch are always delivered before its values.
class LiveValueDispatcher : public QObject
{
    Q_OBJECT

public:
    explicit LiveValueDispatcher(QObject *parent = nullptr);

public slots:
    void updateLiveValues(qulonglong monotonicTimestampMs, const LiveValues &values);

signals:
    // Each carries one half of a batch in batch order; an empty half is not sent.
    void liveDataValuesRecieved(qulonglong monotonicTimestampMs, const LiveValues &values);
    void liveEventsRecieved(qulonglong monotonicTimestampMs, const LiveValues &values);
};
