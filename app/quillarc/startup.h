#pragma once

#include <QtCore/QDir>

// The steps that bring the process up around the services, in the order the entry point
// runs them, and the answer the program gives where it cannot open windows.
namespace vardix::startup {

// Debug messages are detail for whoever develops or diagnoses the program: the build users
// run leaves them out of the terminal. QT_LOGGING_RULES (and QT_LOGGING_CONF) outrank this
// and bring them back, e.g. QT_LOGGING_RULES="*.debug=true;qt.*.debug=false".
void leaveOutDebugMessages();
// Before the application object: file writes past the size limit, network library, QML
// file access, resources, scaling.
void prepareProcess();
// Where the colour-picker QML module is registered, right after the application object.
void registerColorPicker();
// Organisation and application names decide where settings and data live.
void setApplicationIdentity();
// Rendering defaults for every window created later.
void setSurfaceDefaults();
// The writable application data folder, created with its parents when missing.
QDir prepareAppDataFolder();
// The channel catalogue shipped beside the executable.
QString bundledCataloguePath();
// The folder "device" in the application data folder, with a copy of the channel
// catalogue shipped beside the executable unless one is there already.
QDir prepareDeviceFolder(const QDir &appDataFolder);

// After the event loop: releases what prepareProcess acquired.
void releaseProcess();

// Without a display the program still answers its command line (help, version, errors);
// a start that would open windows says in one line that it cannot and returns 1.
int answerWithoutDisplay(int argc, char **argv);

} // namespace vardix::startup
