/*
 * Prints the decoded fields of both identifier types with automatic spacing off; the state saver
 * then restores the settings of the caller's stream.
 */
#include "service/channels/vardixid.h"

QDebug operator<<(QDebug debug, VardixId id)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "(baseID=" << id.baseId() << ", index=" << uint(id.index())
                    << ", user=" << id.isUser() << ", version=" << uint(id.version()) << ')';
    return debug;
}

QDebug operator<<(QDebug debug, VardixEnum id)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "VardixEnum(id=" << id.enumId() << ", user=" << id.isUser() << ')';
    return debug;
}
