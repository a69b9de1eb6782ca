#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>

// The four-digit number that today's hidden-mode access codes must start with.
QString dailyAccessNumber(QDate date);
