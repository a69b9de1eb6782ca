#pragma once

#include "service/devicelogs/logfileentry.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

// The device's list of logs ("logs.json") and the names it may give them.
namespace vardix::devicelogs {

// A device keeps far fewer logs; a list beyond this is damaged or hostile, and every row
// costs a file check and a view item on the GUI thread. The first ones are kept.
inline constexpr qsizetype MaxListedLogs = 10000;

// No device stores a log this large; a listed size beyond it is damage, not a log.
inline constexpr qint64 MaxPlausibleLogBytes = qint64(1) << 40;

struct LogList
{
    // A document that is not an object lists nothing and leaves the storage figures alone.
    bool isObject = false;
    qint64 bytesUsed = 0;
    qint64 bytesTotal = 0;
    // Each "NotDownloaded", without download; at most MaxListedLogs. A size that is no
    // whole number of bytes from 0 to MaxPlausibleLogBytes is listed as UnknownLogSize.
    QList<LogFileEntry> rows;
};

// The list in the body, or nothing with the parser's error text when it is no JSON.
std::optional<LogList> parseLogList(const QByteArray &body, QString &error);

// Whether a listed name can be used as a file name inside the download folder: not empty,
// not "." or "..", and without "/", "\" or NUL.
bool isSafeLogName(const QString &name);

} // namespace vardix::devicelogs
