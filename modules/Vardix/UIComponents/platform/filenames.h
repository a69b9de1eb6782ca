#pragma once

#include <QtCore/QString>

namespace vardix {

// Whether the file system that holds the existing folder takes a file of that name in it,
// with `spare` more characters for a temporary name beside it (a save that replaces a file
// safely writes first under the file's name and a suffix). Names and paths are measured as
// the file system counts them.
bool fileNameFits(const QString &folder, const QString &name, int spare);

} // namespace vardix
