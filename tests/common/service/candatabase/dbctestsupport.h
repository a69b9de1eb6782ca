#pragma once

#include "messages.pb.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <google/protobuf/text_format.h>

// The sample catalogue's channel with the variable name "EngineSpeed".
constexpr quint32 EngineSpeedChannel = 0x01000010;

// Messages as one line of protobuf text, so that a table row states a whole result.
inline QString toText(const google::protobuf::Message &message)
{
    return QString::fromStdString(message.ShortDebugString());
}

inline QString toText(const QList<api::CanTxConfig> &messages)
{
    api::CanTxMessageGroup group;
    for (const api::CanTxConfig &message : messages)
        *group.add_configs() = message;
    return toText(group);
}

template<typename Message>
Message fromText(const QString &text)
{
    Message message;
    if (!google::protobuf::TextFormat::ParseFromString(text.toStdString(), &message))
        qFatal("test message does not parse: %s", qPrintable(text));
    return message;
}

// The warnings among logged messages that a DBC reader or writer wrote.
inline QStringList dbcWarnings(const QStringList &messages)
{
    QStringList warnings;
    for (const QString &message : messages) {
        if (message.startsWith(u"DBC "))
            warnings.append(message);
    }
    return warnings;
}
