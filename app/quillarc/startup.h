#pragma once

#include <QtCore/QDir>

// The steps that bring the process up before the services exist, in the order the
// entry point runs them.
namespace Startup {

// Before the application object: network library, QML file access, resources, scaling.
void prepareProcess();
// Organisation and application names decide where settings and data live.
void setApplicationIdentity();
// Rendering defaults for every window created later.
void setSurfaceDefaults();
// The writable application data folder, created with its parents when missing.
QDir prepareAppDataFolder();

// After the event loop: releases what prepareProcess acquired.
void releaseProcess();

} // namespace Startup
