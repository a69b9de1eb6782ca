#pragma once

#include "service/catalogue/channelrecord.h"

#include <QtCore/QHash>
#include <QtCore/QList>

// A list of channel records with a hash from identifier to row, so that every
// lookup is one probe. List models show the list itself, without copying it.
class ChannelTable
{
public:
    const QList<ChannelRecord> &records() const { return m_records; }

    // Replaces every record; for equal identifiers the later row wins.
    void replace(QList<ChannelRecord> records);

    // The row of exactly this identifier, or -1.
    int rowOf(VardixId id) const;

    const ChannelRecord *find(VardixId id) const;

    // Lets `change` edit the record of `id` in place; gives its row, or -1
    // when no record has that identifier. The identifier keys the row, so the
    // record keeps it whatever `change` does.
    template <typename Change>
    int update(VardixId id, Change change)
    {
        const int row = rowOf(id);
        if (row >= 0) {
            ChannelRecord &record = m_records[row];
            change(record);
            record.id = id;
        }
        return row;
    }

private:
    QList<ChannelRecord> m_records;
    QHash<VardixId, int> m_rows;
};
