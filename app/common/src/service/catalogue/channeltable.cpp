#include "service/catalogue/channeltable.h"

void ChannelTable::replace(QList<ChannelRecord> records)
{
    m_records = std::move(records);
    m_rows.clear();
    m_earlierRows.clear();
    m_rows.reserve(m_records.size());
    for (int row = 0; row < m_records.size(); ++row) {
        const VardixId id = m_records.at(row).id;
        const auto previous = m_rows.constFind(id);
        if (previous != m_rows.cend())
            m_earlierRows[id].append(*previous);
        m_rows.insert(id, row);
    }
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
