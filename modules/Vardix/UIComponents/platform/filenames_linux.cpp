#include "filenames.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <climits>
#include <unistd.h>

namespace vardix {

namespace {

// The folder's own limit, or the system's when the file system does not tell.
long limitOf(const QByteArray &folder, int pathconfLimit, long fallback)
{
    const long limit = pathconf(folder.constData(), pathconfLimit);
    return limit > 0 ? limit : fallback;
}

} // namespace

bool fileNameFits(const QString &folder, const QString &name, int spare)
{
    // Linux counts bytes of the names as they are written to disk.
    const QByteArray encodedFolder = QFile::encodeName(folder);
    const qsizetype nameBytes = QFile::encodeName(name).size() + spare;
    const qsizetype pathBytes = QFile::encodeName(QDir(folder).filePath(name)).size() + spare;
    // The path's limit counts its terminating zero.
    return nameBytes <= limitOf(encodedFolder, _PC_NAME_MAX, NAME_MAX)
        && pathBytes < limitOf(encodedFolder, _PC_PATH_MAX, PATH_MAX);
}

} // namespace vardix
