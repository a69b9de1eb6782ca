#include "service/devicelogs/logdownloadlistmodel.h"
#include "service/devicelogs/loglist.h"

#include <QtCore/QDir>

#include <cstddef>
#include <cstdint>

// The device's list of logs is untrusted: whatever the body, reading it must not crash,
// every row starts without a download, every role of every row can be shown, and a name
// accepted as a local file name must stay inside the download folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const auto list = vardix::devicelogs::parseLogList(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), error);
    if (!list)
        return error.isEmpty() ? (__builtin_trap(), 0) : 0;
    if (!list->isObject && (!list->rows.isEmpty() || list->bytesUsed != 0 || list->bytesTotal != 0))
        __builtin_trap();
    if (list->rows.size() > vardix::devicelogs::MaxListedLogs)
        __builtin_trap();
    static const QString folder = QStringLiteral("/downloads/device");
    for (const LogFileEntry &row : list->rows) {
        if (row.syncStatus != u"NotDownloaded" || !row.downloadId.isEmpty() || row.received != 0)
            __builtin_trap();
        if (!vardix::devicelogs::isSafeLogName(row.name))
            continue;
        const QString path = QDir::cleanPath(folder + u'/' + row.name);
        if (!path.startsWith(folder + u'/') || path.indexOf(u'/', folder.size() + 1) >= 0)
            __builtin_trap();
    }
    LogDownloadListModel model;
    model.setLogs(list->rows);
    if (model.rowCount() != list->rows.size())
        __builtin_trap();
    const QList<int> roles = model.roleNames().keys();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (const int role : roles) {
            if (!model.data(model.index(row), role).isValid())
                __builtin_trap();
        }
    }
    return 0;
}
