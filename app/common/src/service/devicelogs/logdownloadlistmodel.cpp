/*
 * Presents log files as list rows and patches single rows while downloads and synchronisation
 * proceed. setLogs() replaces everything; the other updates find a row by name or download id,
 * change it and announce just the affected roles. Recording details are not stored but parsed from
 * the name whenever one of their roles is read. The id set by setDownloadId() is what
 * updateProgress() and clearDownloadId() later search for, so it has to be set first.
 */
#include "service/devicelogs/logdownloadlistmodel.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include <algorithm>

namespace {

// What a log's name tells about the recording.
struct NameInfo
{
    // True once the name fits the pattern; time and date still stay empty when the stamp is no
    // real moment.
    bool matches = false;
    QString prefix;
    int duration = 0;
    QString time;
    QString date;
};

// 11, 12 and 13 take the default, "th", although they end in 1, 2 and 3.
QString ordinalSuffix(int day)
{
    switch (day) {
    case 1:
    case 21:
    case 31:
        return QStringLiteral("st");
    case 2:
    case 22:
        return QStringLiteral("nd");
    case 3:
    case 23:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

NameInfo nameInfo(const QString &name)
{
    // The prefix is greedy and may hold hyphens itself: "a-5s-b-90s-20240131-233000.zrl" gives
    // "a-5s-b" and 90. Static, so that the pattern is not rebuilt for each role read.
    static const QRegularExpression pattern(QStringLiteral("^(.+)-(\\d+)s-(\\d{8}-\\d{6})\\.zrl$"));
    const QRegularExpressionMatch match = pattern.match(name);
    NameInfo info;
    if (!match.hasMatch())
        return info;
    info.matches = true;
    info.prefix = match.captured(1);
    info.duration = match.captured(2).toInt(); // 0 when it does not fit
    const QString stamp = match.captured(3);
    // Date and time are parsed apart so that the stamp is read as UTC, never as a local
    // time that a daylight-saving change may skip; an impossible time alone would read as
    // midnight, so both are checked.
    const QDate date = QDate::fromString(stamp.left(8), QStringLiteral("yyyyMMdd"));
    // Position 9 skips the eight date digits and the hyphen.
    const QTime time = QTime::fromString(stamp.mid(9), QStringLiteral("HHmmss"));
    const QDateTime local = QDateTime(date, time, Qt::UTC).toLocalTime();
    if (date.isValid() && time.isValid() && local.isValid()) {
        // The C locale keeps month and day names English whatever the system language.
        const QLocale english = QLocale::c();
        info.time = english.toString(local.time(), QStringLiteral("h:mmAP"));
        // The suffix follows the local day, which can differ from the stamp's: 20240131-233000
        // read two hours ahead of UTC becomes "1:30AM" and "Thu 1st February 2024". The quotes
        // keep the d of "nd" and "rd" from being taken for a day field.
        const QString dayFormat = QStringLiteral("ddd d'%1' MMMM yyyy").arg(ordinalSuffix(local.date().day()));
        info.date = english.toString(local.date(), dayFormat);
    }
    return info;
}

} // namespace

LogDownloadListModel::LogDownloadListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int LogDownloadListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LogDownloadListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const LogFileEntry &row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return row.name;
    case SizeRole:
        return qlonglong(row.size);
    case SyncStatusRole:
        return row.syncStatus;
    case ExtraLogInfoAvailableRole:
        return nameInfo(row.name).matches;
    case LogPrefixRole:
        return nameInfo(row.name).prefix;
    case LogTimeRole:
        return nameInfo(row.name).time;
    case LogDateRole:
        return nameInfo(row.name).date;
    case LogDurationRole:
        return nameInfo(row.name).duration;
    case DownloadIdRole:
        return row.downloadId;
    case ProgressRole:
        return row.progress;
    case ReceivedRole:
        return qlonglong(row.received);
    case TotalRole:
        return qlonglong(row.total);
    default:
        return {};
    }
}

// QML delegates reach the roles by these names, so a renamed entry must be renamed there too.
QHash<int, QByteArray> LogDownloadListModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {SizeRole, "size"},
        {SyncStatusRole, "syncStatus"},
        {ExtraLogInfoAvailableRole, "extraLogInfoAvailable"},
        {LogPrefixRole, "logPrefix"},
        {LogTimeRole, "logTime"},
        {LogDateRole, "logDate"},
        {LogDurationRole, "logDuration"},
        {DownloadIdRole, "downloadId"},
        {ProgressRole, "progress"},
        {ReceivedRole, "received"},
        {TotalRole, "total"},
    };
}

void LogDownloadListModel::setLogs(const QList<LogFileEntry> &rows)
{
    // The reset makes views drop their state and read every row anew; download ids and progress
    // are then whatever the new rows carry.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

// Changes the first matching row only; without a match nothing changes and no signal goes out. The
// roles must cover every field that the change touches, or views keep showing the old value.
template <class Matches, class Change>
void LogDownloadListModel::updateFirst(Matches matches, Change change, const QList<int> &roles)
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), matches);
    if (found == m_rows.end())
        return;
    change(*found);
    const QModelIndex changed = index(int(found - m_rows.begin()));
    emit dataChanged(changed, changed, roles);
}

void LogDownloadListModel::setDownloadId(const QString &name, const QString &id)
{
    updateFirst([&](const LogFileEntry &row) { return row.name == name; },
                [&](LogFileEntry &row) {
                    row.downloadId = id;
                    // The counters restart with the new id, so that a repeated download does not
                    // begin with the numbers of the last one.
                    row.received = 0;
                    row.total = 0;
                    row.progress = 0;
                },
                {DownloadIdRole, ProgressRole, ReceivedRole, TotalRole});
}

void LogDownloadListModel::clearDownloadId(const QString &id)
{
    // Rows whose download was cleared hold an empty id, so searching for one would hit an
    // unrelated row.
    if (id.isEmpty())
        return;
    // Only the id goes; the last progress and byte counts stay on the row.
    updateFirst([&](const LogFileEntry &row) { return row.downloadId == id; },
                [](LogFileEntry &row) { row.downloadId.clear(); }, {DownloadIdRole});
}

void LogDownloadListModel::updateProgress(const QString &id, qint64 received, qint64 total)
{
    if (id.isEmpty())
        return;
    updateFirst([&](const LogFileEntry &row) { return row.downloadId == id; },
                [&](LogFileEntry &row) {
                    row.received = received;
                    row.total = total;
                    // 50 of 200 bytes gives 0.25; a total of 0 or less gives 0 instead of a
                    // division by zero.
                    row.progress = total > 0 ? double(received) / double(total) : 0.0;
                },
                {ProgressRole, ReceivedRole, TotalRole});
}

void LogDownloadListModel::updateSyncStatus(const QString &name, const QString &status)
{
    updateFirst([&](const LogFileEntry &row) { return row.name == name; },
                [&](LogFileEntry &row) { row.syncStatus = status; }, {SyncStatusRole});
}

void LogDownloadListModel::updateSyncStatuses(const QHash<QString, QString> &statusByName)
{
    // Names already served: with duplicate names only the first row changes, just as in
    // updateSyncStatus(). One pass over the rows replaces a search per name.
    QSet<QString> reached;
    for (int row = 0; row < m_rows.size(); ++row) {
        LogFileEntry &entry = m_rows[row];
        const auto status = statusByName.constFind(entry.name);
        // Rows whose name is not in the map keep their status.
        if (status == statusByName.cend() || reached.contains(entry.name))
            continue;
        reached.insert(entry.name);
        entry.syncStatus = *status;
        emit dataChanged(index(row), index(row), {SyncStatusRole});
    }
}
