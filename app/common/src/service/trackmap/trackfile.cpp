/*
 * Tells file URLs from plain paths by whether QUrl yields a local path.
 */
#include "service/trackmap/trackfile.h"

#include <QtCore/QUrl>

namespace vardix::trackmap {

QString localFilePath(const QString &pathOrUrl)
{
    const QString local = QUrl(pathOrUrl, QUrl::TolerantMode).toLocalFile();
    return local.isEmpty() ? pathOrUrl : local;
}

} // namespace vardix::trackmap
