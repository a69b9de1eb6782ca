#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class ChannelManagerCommon;

namespace api {
class CanRxMessageGroup;
class CanTxConfig;
class CanTxMessageGroup;
class UserEnums;
} // namespace api

// CAN database (DBC) files for the configuration editor's DBC commands: a message group
// written to a file, and a file read into a new message group or into user enumerations.
namespace vardix::dbc {

// Writes the group to the local file of a file URL, replacing the file only once the
// whole text is written: false (logged, the old file kept) when the URL names no local
// file or the file cannot be written.
bool exportDbc(const api::CanRxMessageGroup &group, const QString &fileUrl, const ChannelManagerCommon *catalogue);
bool exportDbc(const api::CanTxMessageGroup &group, const QString &fileUrl, const ChannelManagerCommon *catalogue);

// The messages of a DBC file (see readDbcMessages); empty, with a warning, when the file
// cannot be read or is larger than MaxDbcFileSize.
QList<api::CanTxConfig> importDbc(const QString &fileName, const ChannelManagerCommon *catalogue);

// A new group of the file's messages, named groupName or, when that is empty, after the
// file (its name up to the first dot); null, with a warning, when the file gives none. A
// transmit group marks DBC's extended identifiers with extendedId and keeps their low 29
// bits; a receive group keeps the identifier as DBC writes it.
std::shared_ptr<api::CanRxMessageGroup> importDbcAsRxGroup(const QString &fileName, const ChannelManagerCommon *catalogue,
                                                            const QString &groupName);
std::shared_ptr<api::CanTxMessageGroup> importDbcAsTxGroup(const QString &fileName, const ChannelManagerCommon *catalogue,
                                                            const QString &groupName);

// The file's value tables as user enumerations numbered from firstId on (see
// readDbcValueTables); empty when the file cannot be read or holds none. Ids wrap past
// 2^32 - 1: callers check that firstId leaves room for them.
api::UserEnums importDbcEnums(const QString &fileName, quint32 firstId);

} // namespace vardix::dbc
