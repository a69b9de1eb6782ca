#include "view/crashreport/asynccrashsender.h"

#include "platform/loginname.h"
#include "service/channels/displaytouser.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QSaveFile>

#include <curl/curl.h>

#include <memory>

namespace {

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MimeBody = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Two transfers never overlap: a second sender waits for the first to finish.
QMutex &transferMutex()
{
    static QMutex mutex;
    return mutex;
}

// What the download writes into, and how much it may.
struct DownloadTarget
{
    QSaveFile *file = nullptr;
    qint64 written = 0;
    qint64 limit = 0;
};

// A block that cannot be written, or one past the limit, ends the transfer as failed.
size_t writeBlock(char *data, size_t size, size_t count, void *userdata)
{
    auto *target = static_cast<DownloadTarget *>(userdata);
    const size_t length = size * count;
    if (qint64(length) > target->limit - target->written)
        return 0;
    if (target->file->write(data, qint64(length)) != qint64(length))
        return 0;
    target->written += qint64(length);
    return length;
}

// The service's answer is not kept (libcurl would print it to standard output).
size_t discardBlock(char *, size_t size, size_t count, void *)
{
    return size * count;
}

// Settings both transfers share: the URL, no progress meter, HTTP errors as failures,
// HTTP(S) only, and the time limits.
EasyHandle newTransfer(const QByteArray &url, const CrashReportTransfer &transfer)
{
    EasyHandle handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle)
        return handle;
    CURL *curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, transfer.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, transfer.stallSeconds);
    // The transfer runs on its own thread: no signals for time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    return handle;
}

// A header value as one line: control characters would end the header early.
QByteArray headerValue(const QString &text)
{
    QByteArray value = text.toUtf8();
    value.removeIf([](char c) { return uchar(c) < 0x20 || uchar(c) == 0x7f; });
    return value;
}

// "Name: value", or "Name;" for an empty value, which libcurl would otherwise not send.
QByteArray headerLine(const char *name, const QByteArray &value)
{
    return value.isEmpty() ? QByteArray(name) + ';' : QByteArray(name) + ": " + value;
}

// Adds a line to the list; false, leaving the list as it was, when there is no memory.
bool appendHeader(HeaderList &headers, const QByteArray &line)
{
    curl_slist *extended = curl_slist_append(headers.get(), line.constData());
    if (!extended)
        return false;
    // The list keeps its head; only the first line makes a new one.
    (void)headers.release();
    headers.reset(extended);
    return true;
}

void tellUser(const QString &message)
{
    qCInfo(displayToUser).noquote() << message;
}

} // namespace

CrashReportTransfer CrashReportTransfer::builtIn()
{
    CrashReportTransfer transfer;
    transfer.uploadUrl = QByteArrayLiteral(QUILLARC_CRASH_REPORT_SERVICE "/upload");
    transfer.accessToken = QByteArrayLiteral(QUILLARC_CRASH_REPORT_TOKEN);
    return transfer;
}

AsyncCrashSender::AsyncCrashSender(const QString &source, const QString &localPath, const QString &user,
                                   CrashReportTransfer transfer)
    : m_source(source)
    , m_localPath(localPath)
    , m_user(user)
    , m_transfer(std::move(transfer))
{
}

void AsyncCrashSender::run()
{
    const QMutexLocker lock(&transferMutex());
    tellUser(tr("Downloading Crash Report from Device"));
    if (!download()) {
        tellUser(tr("Download Failed"));
        return;
    }
    tellUser(tr("Uploading Crash Report to Server"));
    tellUser(upload() ? tr("Complete") : tr("Upload Failed"));
}

bool AsyncCrashSender::download() const
{
    EasyHandle handle = newTransfer(m_source.toUtf8(), m_transfer);
    if (!handle)
        return false;
    QSaveFile file(m_localPath);
    // Unbuffered: Qt commits a buffered write that ran out of room as if it were whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    DownloadTarget target{&file, 0, m_transfer.maxReportBytes};
    CURL *curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeBlock);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &target);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_transfer.maxReportBytes));
    return curl_easy_perform(curl) == CURLE_OK && file.commit();
}

bool AsyncCrashSender::upload() const
{
    EasyHandle handle = newTransfer(m_transfer.uploadUrl, m_transfer);
    if (!handle)
        return false;
    CURL *curl = handle.get();
    MimeBody body(curl_mime_init(curl), &curl_mime_free);
    curl_mimepart *part = body ? curl_mime_addpart(body.get()) : nullptr;
    // The part takes the file's base name as its file name.
    if (!part || curl_mime_name(part, "file") != CURLE_OK
        || curl_mime_filedata(part, QFile::encodeName(m_localPath).constData()) != CURLE_OK)
        return false;

    const QString user = m_user.isEmpty() ? vardix::loginName() : m_user;
    HeaderList headers(nullptr, &curl_slist_free_all);
    if (!appendHeader(headers, headerLine("Authorization", headerValue(QString::fromLatin1(m_transfer.accessToken))))
        || !appendHeader(headers, headerLine("User", headerValue(user))))
        return false;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discardBlock);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, body.get());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    return curl_easy_perform(curl) == CURLE_OK;
}
