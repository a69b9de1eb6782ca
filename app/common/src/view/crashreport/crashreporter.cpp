/*
 * Starts each crash-report transfer on a sender thread and names the file it downloads into.
 */
#include "view/crashreport/crashreporter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

QString CrashReporter::localReportPath()
{
    // The folder is not made here: without it the download fails before any traffic.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
           + QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral("-crash.zip");
}

void CrashReporter::CrashReporterSend(const QString &source, const QString &user,
                                      const CrashReportTransfer &transfer)
{
    auto *sender = new AsyncCrashSender(source, localReportPath(), user, transfer);
    // The sender has no parent, so this is what frees it; the deletion runs in the thread that
    // created it, which needs an event loop, after run has ended.
    connect(sender, &QThread::finished, sender, &QObject::deleteLater);
    sender->start(QThread::InheritPriority);
}
