#include "service/devicelogs/logdownloadpresenter.h"

#include "service/channels/propertysetter.h"
#include "service/devicelogs/logdownloadlistmodel.h"
#include "service/devicelogs/loglist.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkReply>

#include <algorithm>

namespace {

constexpr int RefreshAfterCommandMs = 500;
constexpr int KeepFinishedIdMs = 2000;
constexpr qint64 DownloadBufferBytes = 1024 * 1024;
// Far beyond any device's list; a larger answer is cut off and handled as a failed request.
constexpr qint64 MaxLogListBytes = 16 * 1024 * 1024;

const QString NotDownloaded = QStringLiteral("NotDownloaded");
const QString Synced = QStringLiteral("Synced");
const QString NotSynced = QStringLiteral("NotSynced");
const QString HashError = QStringLiteral("Error");

QString newDownloadId()
{
    return QString::number(QRandomGenerator::global()->generate(), 16) + u'-'
        + QString::number(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

LogDownloadPresenter::LogDownloadPresenter(QUrl deviceBaseUrl, QObject *parent)
    : QObject(parent)
    , m_baseUrl(std::move(deviceBaseUrl))
{
    m_availableLogsModel = new LogDownloadListModel(this);
    emit availableLogsModelChanged(m_availableLogsModel);
    connect(this, &LogDownloadPresenter::localDownloadPathChanged, this, &LogDownloadPresenter::checkLocalFiles);
    setWebInterfaceLink(m_baseUrl.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment) + u'/');
}

// Running downloads end without a word: their replies are aborted and their partial files
// discarded, so earlier copies stay as they were.
LogDownloadPresenter::~LogDownloadPresenter()
{
    const QHash<QString, ActiveDownload> downloads = std::exchange(m_downloads, {});
    for (const ActiveDownload &download : downloads) {
        download.reply->disconnect(this);
        download.reply->abort();
        download.reply->deleteLater();
        delete download.file;
    }
}

bool LogDownloadPresenter::set_localDownloadPath(const QUrl &localDownloadPath)
{
    return updateProperty(m_localDownloadPath, localDownloadPath, this, &LogDownloadPresenter::localDownloadPathChanged);
}

void LogDownloadPresenter::setBytesUsed(qlonglong bytesUsed)
{
    updateProperty(m_bytesUsed, bytesUsed, this, &LogDownloadPresenter::bytesUsedChanged);
}

void LogDownloadPresenter::setBytesTotal(qlonglong bytesTotal)
{
    updateProperty(m_bytesTotal, bytesTotal, this, &LogDownloadPresenter::bytesTotalChanged);
}

void LogDownloadPresenter::setRefreshing(bool refreshing)
{
    updateProperty(m_refreshing, refreshing, this, &LogDownloadPresenter::refreshingChanged);
}

void LogDownloadPresenter::setWebInterfaceLink(const QString &webInterfaceLink)
{
    updateProperty(m_webInterfaceLink, webInterfaceLink, this, &LogDownloadPresenter::webInterfaceLinkChanged);
}

// The base URL's path with the suffix appended as it is; a query of the request's own
// replaces the base URL's.
QUrl LogDownloadPresenter::requestUrl(const QString &suffix,
                                      const std::optional<std::pair<QString, QString>> &query) const
{
    QUrl url = m_baseUrl;
    url.setPath(m_baseUrl.path(QUrl::FullyDecoded) + suffix, QUrl::DecodedMode);
    if (query) {
        QUrlQuery items;
        items.addQueryItem(query->first, query->second);
        url.setQuery(items);
    }
    return url;
}

// The name travels as one path segment: every byte but letters, digits, "-", ".", "_" and
// "~" is percent-encoded.
QUrl LogDownloadPresenter::downloadUrl(const QString &logName) const
{
    QUrl url = m_baseUrl;
    const QByteArray path = QUrl::toPercentEncoding(m_baseUrl.path(QUrl::FullyDecoded), "/") + "/logs/"
        + QUrl::toPercentEncoding(logName);
    url.setPath(QString::fromLatin1(path), QUrl::StrictMode);
    return url;
}

void LogDownloadPresenter::refreshAvailableLogs()
{
    setRefreshing(true);
    QNetworkReply *reply = m_networkManager.get(QNetworkRequest(requestUrl(QStringLiteral("/logs.json"))));
    connect(reply, &QNetworkReply::finished, this, &LogDownloadPresenter::onListReplyFinished);
    connect(reply, &QNetworkReply::errorOccurred, this, [this] { setRefreshing(false); });
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > MaxLogListBytes || total > MaxLogListBytes)
            reply->abort();
    });
}

void LogDownloadPresenter::onListReplyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        setRefreshing(false);
        return;
    }
    reply->deleteLater();
    // The progress check may come too late when the whole answer arrives at once.
    if (reply->error() != QNetworkReply::NoError || reply->bytesAvailable() > MaxLogListBytes) {
        setRefreshing(false);
        return;
    }
    QString error;
    const std::optional<vardix::devicelogs::LogList> list = vardix::devicelogs::parseLogList(reply->readAll(), error);
    if (!list) {
        qWarning().noquote() << "logdownload: failed to parse logs.json" << error;
        setRefreshing(false);
        return;
    }
    if (list->isObject) {
        setBytesUsed(list->bytesUsed);
        setBytesTotal(list->bytesTotal);
    }
    m_availableLogsModel->setLogs(list->rows);
    checkLocalFiles();
    setRefreshing(false);
}

void LogDownloadPresenter::failToStart(const QString &id, const QUrl &destination, const QString &error)
{
    emit downloadFinished(id, destination, false, error);
}

QString LogDownloadPresenter::startDownload(const QString &logName)
{
    if (m_localDownloadPath.isEmpty()) {
        failToStart({}, {}, QStringLiteral("Local download path not set"));
        return {};
    }
    const QString id = newDownloadId();
    // Names come from the device: one that could leave the folder is never used.
    if (!vardix::devicelogs::isSafeLogName(logName)) {
        failToStart(id, {}, QStringLiteral("Invalid log name"));
        return {};
    }
    const QString folder = m_localDownloadPath.toLocalFile();
    const QString destination = folder + u'/' + logName;
    if (!QDir().mkpath(folder)) {
        failToStart(id, {}, QStringLiteral("Cannot create destination directory"));
        return {};
    }
    auto *file = new QSaveFile(destination);
    // Unbuffered: every write reaches the system and its count tells whether it fit. Bytes
    // left in a buffer would be written at the commit, which takes no note of their failure.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        delete file;
        failToStart(id, QUrl::fromLocalFile(destination), QStringLiteral("Unable to open destination file"));
        return {};
    }

    QNetworkReply *reply = m_networkManager.get(QNetworkRequest(downloadUrl(logName)));
    // The network waits while this much is unread, so a disk slower than the link never
    // lets the log pile up in memory.
    reply->setReadBufferSize(DownloadBufferBytes);
    m_availableLogsModel->setDownloadId(logName, id);
    ActiveDownload &download = m_downloads[id];
    download.reply = reply;
    download.file = file;
    download.destination = QUrl::fromLocalFile(destination);
    download.logName = logName;
    if (const LogFileEntry *listed = listedLog(logName)) {
        download.listedSize = listed->size;
        download.listedHash = listed->xxhash;
    }
    connect(reply, &QNetworkReply::downloadProgress, this, [this, id](qint64 received, qint64 total) {
        m_availableLogsModel->updateProgress(id, received, total);
        emit downloadProgress(id, received, total);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, id] { writeAvailable(id); });
    connect(reply, &QNetworkReply::finished, this, [this, id] { finishDownload(id); });
    return id;
}

// Data goes to disk as it arrives, so no log is ever held whole in memory.
void LogDownloadPresenter::writeAvailable(const QString &id)
{
    const auto download = m_downloads.find(id);
    if (download == m_downloads.end() || !download->reply || !download->file)
        return;
    const QByteArray data = download->reply->readAll();
    if (download->file->write(data) == data.size()) {
        download->written += data.size();
        download->writtenHash.add(data);
        return;
    }
    download->failure = QStringLiteral("Unable to write destination file");
    download->reply->abort(); // finishes the download at once
}

void LogDownloadPresenter::finishDownload(const QString &id)
{
    const auto found = m_downloads.constFind(id);
    if (found == m_downloads.cend())
        return;
    const ActiveDownload download = *found;
    QString error = download.failure;
    if (error.isEmpty() && download.reply->error() != QNetworkReply::NoError)
        error = download.reply->errorString();
    if (error.isEmpty())
        error = incompleteness(download);
    if (error.isEmpty() && !download.file->commit())
        error = QStringLiteral("Unable to write destination file");
    const bool success = error.isEmpty();
    if (success) {
        const QString hash = m_hashCache.hash(download.destination.toLocalFile());
        m_availableLogsModel->updateSyncStatus(download.logName,
                                               hash == expectedHash(download.logName) ? Synced : NotSynced);
    }
    download.reply->deleteLater();
    delete download.file; // an uncommitted file is discarded
    m_downloads.remove(id);
    emit downloadFinished(id, download.destination, success, error);
    checkLocalFiles();
    QTimer::singleShot(KeepFinishedIdMs, this, [this, id] { m_availableLogsModel->clearDownloadId(id); });
}

// A download that ended without error may still be cut short: a log sent without its
// length ends wherever the connection does, and the network layer does not always report
// a connection that closed before the announced length or the last chunk. It is known
// whole once it reached the length announced and the size the list gave (more than that
// is fine: the log being written grows after the list was read). A list with no usable
// size, or 0, which anything reaches, leaves the announced length or the list's hash to
// tell it.
QString LogDownloadPresenter::incompleteness(const ActiveDownload &download)
{
    const auto incomplete = [&download](qint64 expected) {
        const QLocale locale;
        // Counts beyond an int: no plural form can take them, so the words need none.
        return tr("The log arrived incomplete: %1 of %2 bytes.")
            .arg(locale.toString(download.written), locale.toString(expected));
    };
    // A negative length tells nothing: the network layer then reads up to wherever the
    // connection closes, though the reply still shows the length as it came.
    bool readable = false;
    const qint64 announced = download.reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&readable);
    const bool lengthTold = readable && announced >= 0;
    if (lengthTold && download.written < announced)
        return incomplete(announced);
    if (download.listedSize > 0)
        return download.written < download.listedSize ? incomplete(download.listedSize) : QString();
    const QString hash = download.writtenHash.hex();
    if (lengthTold || (!hash.isEmpty() && hash == download.listedHash))
        return {};
    return tr("The log may have arrived incomplete: the device sent it without its length and listed no size "
              "to check it against.");
}

void LogDownloadPresenter::cancelDownload(const QString &downloadId)
{
    const auto found = m_downloads.constFind(downloadId);
    if (found == m_downloads.cend())
        return;
    const ActiveDownload download = *found;
    m_downloads.remove(downloadId);
    download.reply->disconnect(this); // the abort reports nothing more of this download
    download.reply->abort();
    download.reply->deleteLater();
    delete download.file;
    m_availableLogsModel->clearDownloadId(downloadId);
    emit downloadFinished(downloadId, download.destination, false, QStringLiteral("Cancelled"));
}

void LogDownloadPresenter::deleteLog(const QString &logName)
{
    sendCommand(requestUrl(QStringLiteral("/logs-clear"), std::pair(QStringLiteral("file"), logName)), false);
}

void LogDownloadPresenter::deleteAllLogs()
{
    sendCommand(requestUrl(QStringLiteral("/logs-clear")), false);
}

void LogDownloadPresenter::finishCurrentLog()
{
    sendCommand(requestUrl(QStringLiteral("/log-control"), std::pair(QStringLiteral("action"), QStringLiteral("finish"))),
                true);
}

void LogDownloadPresenter::sendCommand(const QUrl &url, bool reportFailure)
{
    QNetworkReply *reply = m_networkManager.get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply, reportFailure] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            QTimer::singleShot(RefreshAfterCommandMs, this, &LogDownloadPresenter::refreshAvailableLogs);
        else if (reportFailure)
            qWarning().noquote() << "logdownload: network error sending start command" << reply->errorString();
    });
}

void LogDownloadPresenter::checkLocalFiles()
{
    if (m_localDownloadPath.isEmpty())
        return;
    const QDir folder(m_localDownloadPath.toLocalFile());
    if (!folder.exists())
        return;
    const QStringList listed = folder.entryList(QDir::Files, QDir::Unsorted);
    const QSet<QString> files(listed.cbegin(), listed.cend());
    QHash<QString, QString> statusByName;
    for (const LogFileEntry &row : m_availableLogsModel->logEntries()) {
        QString status = NotDownloaded;
        if (files.contains(row.name)) {
            const QString hash = m_hashCache.hash(folder.filePath(row.name));
            status = hash.isEmpty() ? HashError : hash == row.xxhash ? Synced : NotSynced;
        }
        // The status goes to the first row of the name, so of rows sharing a name the
        // last one decides it.
        statusByName.insert(row.name, status);
    }
    m_availableLogsModel->updateSyncStatuses(statusByName);
}

const LogFileEntry *LogDownloadPresenter::listedLog(const QString &logName) const
{
    const QList<LogFileEntry> &rows = m_availableLogsModel->logEntries();
    const auto row = std::find_if(rows.cbegin(), rows.cend(), [&logName](const LogFileEntry &entry) {
        return entry.name == logName;
    });
    return row == rows.cend() ? nullptr : &*row;
}

QString LogDownloadPresenter::expectedHash(const QString &logName) const
{
    const LogFileEntry *listed = listedLog(logName);
    return listed ? listed->xxhash : QString();
}
