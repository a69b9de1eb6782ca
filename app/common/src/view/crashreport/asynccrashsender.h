#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QThread>

// Where a crash report goes and how long a transfer may take. Neither transfer follows
// redirects or speaks anything but HTTP and HTTPS.
struct CrashReportTransfer
{
    QByteArray uploadUrl;   // the service's "/upload"
    QByteArray accessToken; // sent as the whole Authorization header value
    long connectTimeoutSeconds = 30;
    // A transfer that moves no byte for this long is given up.
    long stallSeconds = 60;
    qint64 maxReportBytes = qint64(256) * 1024 * 1024;

    // The service and token built into the program.
    static CrashReportTransfer builtIn();
};

// Copies a crash report from the device to a local file, then uploads that file to the
// crash-report service, on a thread of its own, telling the user how far it got through
// the category displayToUser. Senders run one at a time.
class AsyncCrashSender : public QThread
{
    Q_OBJECT

public:
    AsyncCrashSender(const QString &source, const QString &localPath, const QString &user,
                     CrashReportTransfer transfer = CrashReportTransfer::builtIn());

protected:
    void run() override;

private:
    // The local file is replaced only by a whole report.
    bool download() const;
    bool upload() const;

    const QString m_source;
    const QString m_localPath;
    const QString m_user;
    const CrashReportTransfer m_transfer;
};
