/*
 * Gives tests uint8_t pointers into a QByteArray's own storage and fills arrays with random bytes.
 * The mutable overload detaches shared data first, so writes through it leave other copies
 * unchanged.
 */
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QRandomGenerator>

#include <cstdint>

// Byte-array views for the byte-oriented interfaces, and random test input.

inline const std::uint8_t *bytes(const QByteArray &array)
{
    return reinterpret_cast<const std::uint8_t *>(array.constData());
}

inline std::uint8_t *bytes(QByteArray &array)
{
    return reinterpret_cast<std::uint8_t *>(array.data());
}

inline QByteArray randomBytes(qsizetype count)
{
    QByteArray result(count, Qt::Uninitialized);
    for (char &byte : result)
        byte = char(QRandomGenerator::global()->bounded(256));
    return result;
}
