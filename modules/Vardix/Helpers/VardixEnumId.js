.pragma library

// Enumeration identifier, 32 bits, most significant bit first:
//
//   31 .......... 21  20  19 ........................ 0
//  +----------------+---+----------------------------+
//  |  reserved (0)  | U |     enumeration number     |
//  +----------------+---+----------------------------+
//   U user-defined enumeration.
//
//   raw = (user << 20) | enumeration number

function EnumId(enumId, user = false) {
    return ((enumId & 0xFFFFF) | (user ? (1 << 20) : 0)) >>> 0
}

function enumIdValue(enumId) {
    return enumId & 0xFFFFF
}

function enumIdUser(enumId) {
    return ((enumId >>> 20) & 1) === 1
}

function enumIdValid(enumId) {
    return enumId !== 0
}

function enumIdFromRaw(enumId) {
    return enumId
}

function enumIdToRaw(enumId) {
    return enumId
}
