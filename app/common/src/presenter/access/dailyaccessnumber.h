#pragma once

#include <QDate>
#include <QString>

// The four-digit number that today's hidden-mode access codes must start with.
QString dailyAccessNumber(QDate date);
