#include "service/catalogue/channeltable.h"

void ChannelTable::replace(QList<ChannelRecord> records)
{
    m_records = std::move(records);
    m_rows.clear();
    m_earlierRows.clear();
    m_rows.reserve(m_records.size());
    for (int row = 0; row < m_records.size(); ++row) {
        const VardixId id = m_records.at(row).id;
        // One probe per row: a row of a known identifier leaves the size as it was.
        const qsizetype known = m_rows.size();
        int &lastRow = m_rows[id];
        if (m_rows.size() == known)
            m_earlierRows[id].append(lastRow);
        lastRow = row;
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
