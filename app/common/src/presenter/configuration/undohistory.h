#pragma once

#include "presenter/configuration/configurationcommands.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>

namespace google::protobuf {
class Message;
}

// One undo or redo record: an edited path with the value to restore (for a resized list
// its ListTail), or a group marker.
struct UndoEntry
{
    QString path;
    QVariant value; // undo list: the value before the command; redo list: before the undo
    int cmd = ConfigurationCommand::None;
    int rootType = 1;
    bool groupMarker = false;
};

// The undo and redo lists of every undo tag. A tag separates independent editing areas;
// the empty tag serves every call without one.
class UndoHistory
{
public:
    enum class Direction { Undo, Redo };

    // Pushes a changed edit on the tag's undo list and empties its redo list.
    void record(const QString &tag, UndoEntry entry);
    // Opening and closing a group push the same marker; the redo list stays.
    void pushGroupMarker(const QString &tag);
    void clear();

    // Moves one step of the tag from one list to the other: one record, or the records
    // between the top marker and the next. currentValue gives the value a record's path
    // holds now (kept for the way back), apply replays a record.
    void replay(Direction direction, const QString &tag,
                const std::function<QVariant(const UndoEntry &)> &currentValue,
                const std::function<void(const UndoEntry &)> &apply);

    // Drops the records of a root whose paths reach, through the shifted list, an element
    // that now stands elsewhere or is gone: replaying them would write into another one.
    void forgetShifted(int rootType, google::protobuf::Message &rootMessage, const ListShift &shift);

private:
    QHash<QString, QList<UndoEntry>> m_undo;
    QHash<QString, QList<UndoEntry>> m_redo;
    quint64 m_generation = 0; // advanced by clear()
};
