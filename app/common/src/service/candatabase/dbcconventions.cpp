/*
 * Converts scale factors and bit positions between the two notations; the big-endian conversions
 * step along transmission order and map back through transmissionIndex.
 */
#include "service/candatabase/dbcconventions.h"

namespace {

// Division and remainder rounding towards minus infinity, so that the numbering continues
// evenly before byte 0.
qint64 floorDiv(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    // C++ division truncates towards zero: -1 / 8 gives 0 with remainder -1, corrected here to -1.
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

namespace vardix::dbc {

double dbcFactor(double configFactor)
{
    return configFactor == 0.0 ? 1.0 : 1.0 / configFactor;
}

double configFactor(double dbcFactor)
{
    return dbcFactor == 0.0 ? 1.0 : 1.0 / dbcFactor;
}

qint64 transmissionIndex(qint64 position)
{
    const qint64 byte = floorDiv(position, 8);
    const qint64 bit = position - byte * 8;
    return byte * 8 + (7 - bit);
}

qint64 bigEndianMsbFromLsb(qint64 lsb, qint64 length)
{
    if (length <= 1)
        return lsb;
    // For lsb 8 and length 16: index 15, less 15 is 0, which is position 7.
    return transmissionIndex(transmissionIndex(lsb) - (length - 1));
}

qint64 bigEndianLsbFromMsb(qint64 msb, qint64 length)
{
    if (length <= 1)
        return msb;
    return transmissionIndex(transmissionIndex(msb) + (length - 1));
}

} // namespace vardix::dbc
