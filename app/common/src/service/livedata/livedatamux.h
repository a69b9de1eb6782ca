#pragma once

#include "service/channels/livevalues.h"

#include <QtCore/QObject>

// Chooses what the live views show: the live batches (primary input) while the
// data logger records, its historic values at the cursor (secondary input)
// while it does not. The input not chosen is dropped, never buffered.
class LiveDataMux : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool primaryInput READ primaryInput WRITE set_primaryInput NOTIFY primaryInputChanged)

public:
    explicit LiveDataMux(QObject *parent = nullptr);

    bool primaryInput() const { return m_primaryInput; }

public slots:
    bool set_primaryInput(bool primaryInput);
    void inputValuesPrimary(qulonglong monotonicTimestampMs, const LiveValues &data);
    void inputValuesSecondary(qulonglong monotonicTimestampMs, const LiveValues &data);

signals:
    void primaryInputChanged(bool primaryInput);
    void outputValues(qulonglong monotonicTimestampMs, const LiveValues &data);

private:
    bool m_primaryInput = true;
};
