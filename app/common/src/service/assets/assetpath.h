#pragma once

#include <QtCore/QString>

#include <optional>

namespace vardix::assets {

// The path of `relativePath` inside the folder `root`, or nothing when it would lead out of
// it: an empty or absolute path, one that ".." takes up to the root or above, or one that a
// symbolic link on the way takes elsewhere (a link that leads nowhere counts as elsewhere).
// Paths come from views, file lists of other trees and callers of the library, so none is
// trusted to stay inside.
std::optional<QString> pathInside(const QString &root, const QString &relativePath);

} // namespace vardix::assets
