#include "service/assets/assetpath.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace vardix::assets {
namespace {

bool isBelow(const QString &path, const QString &folder)
{
    return path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

// Links can only be followed as far as the path exists: the deepest existing part of it,
// with every link resolved, decides.
bool linksStayBelow(const QString &path, const QString &root)
{
    QFileInfo existing(path);
    while (!existing.exists()) {
        if (existing.isSymLink())
            return false;
        existing = QFileInfo(existing.absolutePath());
    }
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonical = existing.canonicalFilePath();
    return !canonicalRoot.isEmpty() && (canonical == canonicalRoot || isBelow(canonical, canonicalRoot));
}

} // namespace

std::optional<QString> pathInside(const QString &root, const QString &relativePath)
{
    const QString relative = QDir::fromNativeSeparators(relativePath);
    const QString folder = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    const QString path = QDir::cleanPath(folder + u'/' + relative);
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || !isBelow(path, folder) || !linksStayBelow(path, folder))
        return std::nullopt;
    return path;
}

} // namespace vardix::assets
