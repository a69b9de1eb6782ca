#pragma once

#include <QtCore/QTemporaryDir>

// The folder a fuzz target keeps its files in for the whole run, made at the first call; a
// run that cannot make it stops at once instead of reporting the files it failed to write.
inline const QTemporaryDir &scratchFolder()
{
    static const QTemporaryDir folder;
    if (!folder.isValid())
        __builtin_trap();
    return folder;
}
