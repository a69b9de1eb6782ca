#pragma once

#include <QtCore/QByteArray>

// Bytes `from` up to `from + count` of a stream in which every byte differs from its
// neighbours, so that audio reordered, lost or repeated on its way shows.
inline QByteArray numbered(int from, int count)
{
    QByteArray bytes;
    bytes.reserve(count);
    for (int i = from; i < from + count; ++i)
        bytes += char(i % 251);
    return bytes;
}
