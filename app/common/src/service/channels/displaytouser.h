#pragma once

#include <QtCore/QLoggingCategory>

// Progress messages meant for the user rather than for diagnosis.
Q_DECLARE_LOGGING_CATEGORY(displayToUser)
