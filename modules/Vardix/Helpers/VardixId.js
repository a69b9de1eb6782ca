.pragma library

// Channel and event identifier, 32 bits, most significant bit first:
//
//   31  30  29  28  27 26 25  24  23 ........ 16  15 ............... 0
//  +---+---+---+---+---------+---+--------------+--------------------+
//  | R | S | E | U | device  | V |    index     |  base identifier   |
//  +---+---+---+---+---------+---+--------------+--------------------+
//   R reserved (0), S string-valued, E event, U user channel, V version.
//
// Indices: 0 single channel, 0-63 numbered, 100-163 named instances, 255 wildcard.

function isUser(channelID) {
    return ((channelID >>> 28) & 1) === 1
}

function isEvent(channelID) {
    return ((channelID >>> 29) & 1) === 1
}

function baseId(channelID) {
    return channelID & 0xFFFF
}

function setEvent(channelID) {
    return (channelID | (1 << 29)) >>> 0
}

function setUser(channelID) {
    return (channelID | (1 << 28)) >>> 0
}

function setVersion(channelID, version) {
    return ((channelID & ~(1 << 24)) | ((version & 1) << 24)) >>> 0
}

// index must be 0-255.
function withNewIndex(channelID, index) {
    return ((channelID & 0xFF00FFFF) | (index << 16)) >>> 0
}
