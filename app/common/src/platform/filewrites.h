#pragma once

#include <QtCore/QString>

// Writing files that may not fit: a full disk, a quota or the process's file-size limit.
namespace vardix {

// Call once at start-up, before any file is written. A write past the process's file-size
// limit then fails with an error the program can report, instead of ending the program
// with everything unsaved.
void prepareFileWrites();

// The operating system's words for the error of the file operation that has just failed
// on this thread. Read it at once, before any other call can replace the error.
QString lastFileErrorText();

} // namespace vardix
