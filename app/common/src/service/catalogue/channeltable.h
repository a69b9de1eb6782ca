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

    // Lets `change(record, row)` edit every record of `id` in place, in list
    // order: a catalogue may list an identifier more than once, and each row
    // shows the same channel. The identifier keys the rows, so the records
    // keep it whatever `change` does.
    template <typename Change>
    void updateEach(VardixId id, Change change)
    {
        const int lastRow = rowOf(id);
        if (lastRow < 0)
            return;
        for (const int row : m_earlierRows.value(id))
            updateRow(row, change);
        updateRow(lastRow, change);
    }

private:
    template <typename Change>
    void updateRow(int row, Change &change)
    {
        ChannelRecord &record = m_records[row];
        const VardixId id = record.id;
        change(record, row);
        record.id = id;
    }

    QList<ChannelRecord> m_records;
    QHash<VardixId, int> m_rows; // the last row of each identifier
    QHash<VardixId, QList<int>> m_earlierRows; // only for identifiers listed more than once
};
