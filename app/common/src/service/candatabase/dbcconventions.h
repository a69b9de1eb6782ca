#pragma once

#include <QtCore/QtGlobal>

// What a SignalConfig and a DBC signal agree on, in both directions: the scaling and the
// numbering of big-endian bits.
//
// A configuration scales raw ÷ factor − offset, a DBC raw × factor + offset, so the DBC
// factor is 1 ÷ factor (1 for a factor of 0) and the DBC offset −offset. Bit positions
// count 8 × byte + bit within the byte (bit 0 the least significant) in both byte orders;
// a configuration places every signal by its least significant bit, a DBC places a
// big-endian one by its most significant bit.
namespace vardix::dbc {

// DBC's mark of an extended (29-bit) identifier.
inline constexpr quint32 ExtendedIdFlag = 0x80000000u;
// Tools park signals that belong to no message under an identifier with this bit set.
inline constexpr quint32 UnassignedIdFlag = 0x40000000u;
inline constexpr quint32 ExtendedIdMask = 0x1FFFFFFFu;
inline constexpr quint32 LargestStandardId = 0x7FFu;

// The DBC factor of a configuration factor, and the configuration factor of a DBC one.
double dbcFactor(double configFactor);
double configFactor(double dbcFactor);

// Where a big-endian signal of `length` bits has its most significant bit when its least
// significant one sits at `lsb`, and the reverse. Each steps through the bits in
// transmission order (bit 7 of byte 0 first), in 64-bit arithmetic: lengths up to
// 2^31 − 1 cost no more than short ones, and positions before byte 0 count on downwards.
// A length of 1 or less leaves the position as it is.
qint64 bigEndianMsbFromLsb(qint64 lsb, qint64 length);
qint64 bigEndianLsbFromMsb(qint64 msb, qint64 length);

// The place of a bit position in transmission order of big-endian frames, and back (the
// mapping is its own inverse).
qint64 transmissionIndex(qint64 position);

} // namespace vardix::dbc
