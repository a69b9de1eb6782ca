#include "presenter/access/dailyaccessnumber.h"

QString dailyAccessNumber(QDate date)
{
    // Spread consecutive days over 1000..9999 so that the number always has four
    // digits and yesterday's number says little about today's.
    const qint64 dayKey = (qint64(date.year()) * 13 + date.month()) * 32 + date.day();
    constexpr qint64 multiplier = 7919;
    constexpr qint64 spread = 9000;
    constexpr qint64 lowest = 1000;
    const qint64 folded = ((dayKey * multiplier) % spread + spread) % spread;
    return QString::number(folded + lowest);
}
