#pragma once

#include <QtCore/QDebug>
#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>

#include <compare>

// Identifier of one channel or event: a packed 32-bit word.
//   bit 31    reserved (0)
//   bit 30    string-valued channel
//   bit 29    event
//   bit 28    user channel
//   bits 25-27 owning device (carried, never interpreted)
//   bit 24    format version
//   bits 16-23 instance index
//   bits 0-15 base identifier (the catalogue number shared by all instances)
// Identifiers always arrive whole; code only reads fields, compares and hashes.
class VardixId
{
    Q_GADGET
    Q_PROPERTY(quint32 raw READ raw)

public:
    using Raw = quint32;

    // Channel selections that name no channel carry this value.
    static constexpr Raw NoChannel = 0x21000002u;

    constexpr VardixId() noexcept = default;
    constexpr explicit VardixId(Raw raw) noexcept
        : m_raw(raw)
    {
    }

    constexpr Raw raw() const noexcept { return m_raw; }
    constexpr quint16 baseId() const noexcept { return quint16(m_raw & 0xFFFFu); }
    constexpr quint8 index() const noexcept { return quint8((m_raw >> 16) & 0xFFu); }
    constexpr quint8 version() const noexcept { return quint8((m_raw >> 24) & 1u); }
    constexpr bool isUser() const noexcept { return (m_raw >> 28) & 1u; }
    constexpr bool isEvent() const noexcept { return (m_raw >> 29) & 1u; }
    constexpr bool isString() const noexcept { return (m_raw >> 30) & 1u; }

    friend constexpr bool operator==(VardixId, VardixId) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(VardixId, VardixId) noexcept = default;

private:
    Raw m_raw = 0;
};

// Identifier of one enumeration: bits 0-19 the enumeration number, bit 20 set
// for an enumeration defined by the user in the device configuration.
class VardixEnum
{
    Q_GADGET
    Q_PROPERTY(quint32 raw READ raw)

public:
    using Raw = quint32;

    constexpr VardixEnum() noexcept = default;
    constexpr explicit VardixEnum(Raw raw) noexcept
        : m_raw(raw)
    {
    }

    constexpr Raw raw() const noexcept { return m_raw; }
    constexpr quint32 enumId() const noexcept { return m_raw & 0xFFFFFu; }
    constexpr bool isUser() const noexcept { return (m_raw >> 20) & 1u; }

    friend constexpr bool operator==(VardixEnum, VardixEnum) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(VardixEnum, VardixEnum) noexcept = default;

private:
    Raw m_raw = 0;
};

inline size_t qHash(VardixId id, size_t seed = 0) noexcept
{
    return qHash(id.raw(), seed);
}

inline size_t qHash(VardixEnum id, size_t seed = 0) noexcept
{
    return qHash(id.raw(), seed);
}

QDebug operator<<(QDebug debug, VardixId id);
QDebug operator<<(QDebug debug, VardixEnum id);
