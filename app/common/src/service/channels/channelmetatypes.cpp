/*
 * Registers the channel types under fixed names.
 */
#include "service/channels/channelmetatypes.h"

#include "service/channels/channelproperties.h"
#include "service/channels/vardixid.h"

#include <QtCore/QMetaType>

void registerChannelMetaTypes()
{
    qRegisterMetaType<VardixId>("VardixId");
    qRegisterMetaType<VardixEnum>("VardixEnum");
    qRegisterMetaType<QList<VardixId>>("QList<VardixId>");
    // The alias is registered explicitly because the type's own name is that of the QMap.
    qRegisterMetaType<ChannelIdToProperties>("ChannelIdToProperties");
}
