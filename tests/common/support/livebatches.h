#pragma once

#include "service/channels/livevalues.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QVariant>
#include <QtCore/QString>
#include <QtTest/QSignalSpy>

#include <initializer_list>
#include <utility>

// Live batches written out in tests: {{raw id, value}, ...}.
inline LiveValues liveValues(std::initializer_list<std::pair<VardixId::Raw, QVariant>> pairs)
{
    LiveValues values;
    for (const auto &[id, value] : pairs)
        values.append({VardixId(id), value});
    return values;
}

// The timestamp and list of a live-data signal caught by a QSignalSpy.
struct CaughtBatch
{
    qulonglong timestampMs = 0;
    LiveValues values;

    friend bool operator==(const CaughtBatch &, const CaughtBatch &) = default;
};

// What QCOMPARE prints for a batch that differs.
inline char *toString(const CaughtBatch &batch)
{
    QString text = QStringLiteral("%1: [").arg(batch.timestampMs);
    for (const auto &[id, value] : batch.values)
        text += QStringLiteral(" %1=%2").arg(id.raw(), 0, 16).arg(value.toString());
    return qstrdup(qPrintable(text + QStringLiteral(" ]")));
}

inline CaughtBatch caughtBatch(const QList<QVariant> &arguments)
{
    return {arguments.at(0).toULongLong(), arguments.at(1).value<LiveValues>()};
}

inline QList<CaughtBatch> caughtBatches(const QSignalSpy &spy)
{
    QList<CaughtBatch> batches;
    for (const QList<QVariant> &arguments : spy)
        batches.append(caughtBatch(arguments));
    return batches;
}

// A receiver of live batches that reads each one and lets go of it, as most stages
// do, but holds on to every second one, as the throttle does until its tick. A
// source may fill a new batch only into a list that no receiver holds.
struct LettingGoReceiver
{
    QList<LiveValues> read; // each batch as it was when it came, copied value by value
    QList<LiveValues> held; // every second batch, the list as it came

    void receive(qulonglong, const LiveValues &batch)
    {
        read.append(LiveValues(batch.cbegin(), batch.cend()));
        if (read.size() % 2 == 0)
            held.append(batch);
    }
};

Q_DECLARE_METATYPE(CaughtBatch)
