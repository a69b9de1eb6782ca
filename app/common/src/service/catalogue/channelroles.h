#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/Qt>

// The role vocabulary of every channel list: the channel list models, the
// channel preferences list (which adds its own roles after LastChannelRole) and
// the configuration editor's channel list.
namespace ChannelRole {

enum Role : int {
    ChannelId = Qt::UserRole,
    BaseId,
    InstanceId,
    TypeName,
    TypeId,
    Name,
    Abbreviation,
    BaseUnits,
    BaseUnitsId,
    Units,
    UnitsId,
    Quantity,
    Version,
    IsEvent,
    IsString,
    IsPersistent,
    Category,
    Color,
    DecPlaces,
    DisplayMin,
    DisplayMax,
    WarningMin,
    WarningMax,
    Interpolate,
    VariableName,
    EnumerationText,
    AccessLevel,
    IsUser,
    LastChannelRole = IsUser,
};

// Role number to role name, for every role above.
const QHash<int, QByteArray> &names();

} // namespace ChannelRole
