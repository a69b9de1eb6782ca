#pragma once

#include "service/devicelogs/logfileentry.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QHash>
#include <QtCore/QList>

// The device's logs, one row each in the device's order, with size, sync status and the
// progress of a running download, and names of the form "<prefix>-<seconds>s-<yyyyMMdd-
// HHmmss UTC>.zrl" split into prefix, duration and local start date and time. Every row
// operation reaches the first row of the name or id.
class LogDownloadListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        SizeRole,
        SyncStatusRole,
        ExtraLogInfoAvailableRole,
        LogPrefixRole,
        LogTimeRole,
        LogDateRole,
        LogDurationRole,
        DownloadIdRole,
        ProgressRole,
        ReceivedRole,
        TotalRole,
    };

    explicit LogDownloadListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setLogs(const QList<LogFileEntry> &rows);
    const QList<LogFileEntry> &logEntries() const { return m_rows; }
    void setDownloadId(const QString &name, const QString &id);
    // Keeps the last counters, so a finished row still shows them.
    void clearDownloadId(const QString &id);
    void updateProgress(const QString &id, qint64 received, qint64 total);
    void updateSyncStatus(const QString &name, const QString &status);
    // Many names at once, in one pass over the rows: the rows and their dataChanged
    // signals as from one updateSyncStatus call per name, without a search per name.
    void updateSyncStatuses(const QHash<QString, QString> &statusByName);

private:
    template <class Matches, class Change>
    void updateFirst(Matches matches, Change change, const QList<int> &roles);

    QList<LogFileEntry> m_rows;
};
