#include "service/catalogue/channeltable.h"

void ChannelTable::replace(QList<ChannelRecord> records)
{
    m_records = std::move(records);
    m_rows.clear();
    m_rows.reserve(m_records.size());
    for (int row = 0; row < m_records.size(); ++row)
        m_rows.insert(m_records.at(row).id, row);
}

int ChannelTable::rowOf(VardixId id) const
{
    return m_rows.value(id, -1);
}

const ChannelRecord *ChannelTable::find(VardixId id) const
{
    const int row = rowOf(id);
    return row < 0 ? nullptr : &m_records.at(row);
}
