#pragma once

// Makes the channel types known to the meta-type system by name, for queued
// connections, QML signal arguments and QVariant: "VardixId", "VardixEnum",
// "QList<VardixId>" and "ChannelIdToProperties". Called once at start-up,
// before any of them crosses a queued connection or is looked up by name.
void registerChannelMetaTypes();
