#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class ChannelManagerCommon;

namespace api {
class CanRxMessageGroup;
class CanTxMessageGroup;
class SignalConfig;
} // namespace api

// The text of a CAN database (DBC) for one message group of a device configuration, so
// that other CAN tools decode the same frames: the header, then a block per message (its
// BO_ line, a line per signal and an empty line), then the group's note as a comment. A
// receive group writes every message with a DLC of 8; a transmit group writes its
// messages' lengths and marks extended identifiers.
// Names, units and the note are written as they are, unchecked.
//
// Signals are named after the catalogue channel they carry, else after their stored DBC
// name, else SIG_<message id>_<bitStart>; units likewise. The catalogue may be null.
namespace vardix::dbc {

QString dbcText(const api::CanRxMessageGroup &group, const ChannelManagerCommon *catalogue);
QString dbcText(const api::CanTxMessageGroup &group, const ChannelManagerCommon *catalogue);

// VERSION, the symbol list, BS_ and the node line: the given names, sorted by character
// code, then Vector__XXX unless among them.
QString dbcHeaderText(QStringList nodeNames);

// One SG_ line without its line end, for a message written with messageId.
QString dbcSignalText(const api::SignalConfig &signal, quint32 messageId, const ChannelManagerCommon *catalogue);

} // namespace vardix::dbc
