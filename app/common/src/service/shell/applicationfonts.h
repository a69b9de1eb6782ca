#pragma once

#include <QtCore/QStringList>

// The fonts compiled into the program and the application-wide font defaults built on them.
namespace vardix::applicationfonts {

// The font resources, in the order they are added to the font database.
QStringList resourcePaths();

// The system's families that draw what the shipped text fonts lack: Hangul, kana and
// Chinese, which the language menu and the translations write. The installer brings them
// (tools/install-deps.sh).
QStringList scriptFallbacks();

// Adds every font resource (one that does not load is skipped), makes scriptFallbacks the
// first fallback of each shipped text font, lets "Inconsolata" stand in for "monospace"
// and makes 13-pixel "Inter" the application font. Needs the application object and the
// registered font resources.
void install();

} // namespace vardix::applicationfonts
