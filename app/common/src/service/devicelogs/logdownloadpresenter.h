#pragma once

#include "service/devicelogs/filehashcache.h"
#include "service/devicelogs/logfileentry.h"
#include "service/devicelogs/runninghash.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>

#include <optional>
#include <utility>

class LogDownloadListModel;
class QNetworkReply;
class QSaveFile;

// The device's logs through its web interface: lists them, downloads them into a local
// folder with progress and cancel, deletes them, closes the log being written, and shows
// whether each local copy matches the device's. A download replaces the local file only
// once it is known to have arrived whole: a failure, a cancel or a log whose end cannot be
// told leaves an earlier copy as it was.
class LogDownloadPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LogDownloadListModel *availableLogsModel READ availableLogsModel NOTIFY availableLogsModelChanged)
    Q_PROPERTY(QUrl localDownloadPath READ localDownloadPath WRITE set_localDownloadPath NOTIFY localDownloadPathChanged)
    Q_PROPERTY(qlonglong bytesUsed READ bytesUsed NOTIFY bytesUsedChanged)
    Q_PROPERTY(qlonglong bytesTotal READ bytesTotal NOTIFY bytesTotalChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString webInterfaceLink READ webInterfaceLink NOTIFY webInterfaceLinkChanged)

public:
    explicit LogDownloadPresenter(QUrl deviceBaseUrl, QObject *parent = nullptr);
    ~LogDownloadPresenter() override;

    LogDownloadListModel *availableLogsModel() const { return m_availableLogsModel; }
    QUrl localDownloadPath() const { return m_localDownloadPath; }
    qlonglong bytesUsed() const { return m_bytesUsed; }
    qlonglong bytesTotal() const { return m_bytesTotal; }
    bool refreshing() const { return m_refreshing; }
    QString webInterfaceLink() const { return m_webInterfaceLink; }

    Q_INVOKABLE void refreshAvailableLogs();
    // The id of the started download, or an empty string when it did not start (the reason
    // then comes with downloadFinished).
    Q_INVOKABLE QString startDownload(const QString &logName);
    Q_INVOKABLE void cancelDownload(const QString &downloadId);
    Q_INVOKABLE void deleteLog(const QString &logName);
    Q_INVOKABLE void deleteAllLogs();
    Q_INVOKABLE void finishCurrentLog();

signals:
    void availableLogsModelChanged(LogDownloadListModel *availableLogsModel);
    void localDownloadPathChanged(const QUrl &localDownloadPath);
    void bytesUsedChanged(qlonglong bytesUsed);
    void bytesTotalChanged(qlonglong bytesTotal);
    void refreshingChanged(bool refreshing);
    void webInterfaceLinkChanged(const QString &webInterfaceLink);
    void downloadProgress(const QString &downloadId, qlonglong bytesReceived, qlonglong bytesTotal);
    void downloadFinished(const QString &downloadId, const QUrl &destPath, bool success, const QString &errorString);

public slots:
    bool set_localDownloadPath(const QUrl &localDownloadPath);
    void onListReplyFinished();
    // Sets every row's sync status from the download folder.
    void checkLocalFiles();

private:
    struct ActiveDownload
    {
        QNetworkReply *reply = nullptr;
        QSaveFile *file = nullptr;
        QUrl destination;
        QString logName;
        QString failure; // set when writing failed, before the reply is aborted
        // What the list said of the log when the download started.
        qint64 listedSize = UnknownLogSize;
        QString listedHash;
        qint64 written = 0;
        RunningHash writtenHash;
    };

    QUrl requestUrl(const QString &suffix, const std::optional<std::pair<QString, QString>> &query = {}) const;
    QUrl downloadUrl(const QString &logName) const;
    void sendCommand(const QUrl &url, bool reportFailure);
    void failToStart(const QString &id, const QUrl &destination, const QString &error);
    void writeAvailable(const QString &id);
    void finishDownload(const QString &id);
    static QString incompleteness(const ActiveDownload &download);
    const LogFileEntry *listedLog(const QString &logName) const;
    QString expectedHash(const QString &logName) const;
    void setBytesUsed(qlonglong bytesUsed);
    void setBytesTotal(qlonglong bytesTotal);
    void setRefreshing(bool refreshing);
    void setWebInterfaceLink(const QString &webInterfaceLink);

    LogDownloadListModel *m_availableLogsModel = nullptr;
    QUrl m_localDownloadPath;
    qlonglong m_bytesUsed = 0;
    qlonglong m_bytesTotal = 0;
    bool m_refreshing = false;
    QString m_webInterfaceLink;
    QNetworkAccessManager m_networkManager;
    QHash<QString, ActiveDownload> m_downloads;
    FileHashCache m_hashCache;
    const QUrl m_baseUrl;
};
