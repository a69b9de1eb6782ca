#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include "view/crashreport/asynccrashsender.h"

// Starts crash-report transfers; the outcome shows only in the messages for the user.
class CrashReporter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Downloads the report at `source` into "<app data>/<executable>-crash.zip" and uploads
    // it in the name of `user` (the login name when empty), on a sender thread that
    // deletes itself when done. Returns at once.
    static void CrashReporterSend(const QString &source, const QString &user,
                                  const CrashReportTransfer &transfer = CrashReportTransfer::builtIn());

    // The local file every transfer downloads into.
    static QString localReportPath();
};
