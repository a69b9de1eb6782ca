#pragma once

// The GPU abstraction that Qt Quick renders with. Qt 6.4 ships it only as private
// API, so it enters the code base here and nowhere else.
#include <QtGui/private/qrhi_p.h>
#include <QtGui/private/qshader_p.h>
