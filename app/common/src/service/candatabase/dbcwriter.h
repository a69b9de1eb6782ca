#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class ChannelManagerCommon;

namespace api {
class CanRxConfig;
class CanRxMessageGroup;
class CanTxConfig;
class CanTxMessageGroup;
class SignalConfig;
} // namespace api

// The text of a CAN database (DBC) for one message group of a device configuration, so
// that other CAN tools decode the same frames. A receive group writes every message with a
// DLC of 8; a transmit group writes its messages' lengths and marks extended identifiers.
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

// One message block: the BO_ line, a line per signal and an empty line.
QString dbcMessageText(const api::CanRxConfig &message, const ChannelManagerCommon *catalogue);
QString dbcMessageText(const api::CanTxConfig &message, const ChannelManagerCommon *catalogue);

// One SG_ line without its line end, for a message written with messageId.
QString dbcSignalText(const api::SignalConfig &signal, quint32 messageId, const ChannelManagerCommon *catalogue);

} // namespace vardix::dbc
