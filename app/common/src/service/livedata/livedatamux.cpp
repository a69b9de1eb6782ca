/*
 * Forwards batches from whichever of two inputs m_primaryInput selects, within the same call;
 * switching sends no batch itself, so the output stays silent until the newly chosen input
 * delivers.
 */
#include "service/livedata/livedatamux.h"

#include "service/channels/propertysetter.h"

LiveDataMux::LiveDataMux(QObject *parent)
    : QObject(parent)
{
}

bool LiveDataMux::set_primaryInput(bool primaryInput)
{
    return updateProperty(m_primaryInput, primaryInput, this, &LiveDataMux::primaryInputChanged);
}

void LiveDataMux::inputValuesPrimary(qulonglong monotonicTimestampMs, const LiveValues &data)
{
    if (m_primaryInput)
        emit outputValues(monotonicTimestampMs, data);
}

void LiveDataMux::inputValuesSecondary(qulonglong monotonicTimestampMs, const LiveValues &data)
{
    if (!m_primaryInput)
        emit outputValues(monotonicTimestampMs, data);
}
