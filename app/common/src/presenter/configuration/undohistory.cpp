/*
 * Keeps undo and redo records per tag, the newest at the end of each list. New edits and group
 * markers are appended to the undo list; a replay takes one record or one group off the end of a
 * list, runs it through the caller's callbacks and appends the reverse to the other list. After a
 * list in the configuration has shifted, records whose paths would reach another element are
 * removed from both sides. A generation count lets a running replay notice that the history was
 * cleared meanwhile.
 */
#include "presenter/configuration/undohistory.h"

#include "presenter/configuration/protobufreflection.h"

#include <QtCore/QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace {

using google::protobuf::Message;
using namespace vardix::reflection;

// Recognised by its flag alone: replay moves it without applying it and forgetShifted passes over
// it, so its root type has no effect.
const UndoEntry GroupMarker{QString(), QVariant(), ConfigurationCommand::None, 1, true};

// Records of other root types still move between the lists in replay, but are neither read nor
// applied.
bool isRootType(int type)
{
    return type >= 0 && type <= 3;
}

// The element index a step addresses in a list of the message, negative ones resolved.
int resolvedIndex(const Message &message, QStringView name, int index)
{
    if (index >= 0)
        return index;
    const google::protobuf::FieldDescriptor *field = findField(*message.GetDescriptor(), name);
    // In a list of four, -1 becomes 3. For an unknown field the index stays negative.
    return field ? index + fieldSize(message, field) : index;
}

// Whether two path components designate the same field or element of the message.
bool sameStep(const Message &message, QStringView a, QStringView b)
{
    const bool aIndexed = a.contains(u'[');
    if (aIndexed != b.contains(u'['))
        return false;
    if (!aIndexed)
        return a == b;
    const IndexedName first = splitIndex(a);
    const IndexedName second = splitIndex(b);
    return first.name == second.name
           && resolvedIndex(message, first.name, first.index) == resolvedIndex(message, second.name, second.index);
}

// Whether the path runs through an element of the shifted list that moved or went.
bool crossesShift(Message &root, const QString &path, const ListShift &shift)
{
    const QList<QStringView> listSteps = QStringView(shift.listPath).split(u'.');
    const QList<QStringView> steps = QStringView(path).split(u'.');
    if (steps.size() < listSteps.size())
        return false;
    Message *current = &root;
    // Walks the parents of the list only; each message reached is needed to resolve negative
    // indexes in the next step. For list "a.b" and path "a.b[2].c", the loop compares "a", and
    // "b[2]" is examined below.
    for (qsizetype k = 0; k + 1 < listSteps.size(); ++k) {
        if (!sameStep(*current, listSteps[k], steps[k]))
            return false;
        current = subMessage(*current, listSteps[k]).message;
        if (!current)
            return false;
    }
    const QStringView step = steps[listSteps.size() - 1];
    const IndexedName element = splitIndex(step);
    // A path that names the list as a whole does not depend on element positions, so it does not
    // cross.
    if (!step.contains(u'[') || element.name != listSteps.last())
        return false;
    // A negative index counts from the end, so a change of size makes it mean another element
    // wherever the shift took place.
    if (element.index < 0 && shift.sizeChanged)
        return true;
    const int index = resolvedIndex(*current, element.name, element.index);
    return index >= shift.first && index <= shift.last;
}

} // namespace

void UndoHistory::record(const QString &tag, UndoEntry entry)
{
    m_undo[tag].append(std::move(entry));
    // Redo records belong to the state before this edit and no longer fit after it.
    m_redo.remove(tag);
}

void UndoHistory::pushGroupMarker(const QString &tag)
{
    m_undo[tag].append(GroupMarker);
}

void UndoHistory::clear()
{
    ++m_generation;
    m_undo.clear();
    m_redo.clear();
}

void UndoHistory::replay(Direction direction, const QString &tag,
                         const std::function<QVariant(const UndoEntry &)> &currentValue,
                         const std::function<void(const UndoEntry &)> &apply)
{
    QHash<QString, QList<UndoEntry>> &sources = direction == Direction::Undo ? m_undo : m_redo;
    QHash<QString, QList<UndoEntry>> &destinations = direction == Direction::Undo ? m_redo : m_undo;
    const auto found = sources.find(tag);
    if (found == sources.end() || found->isEmpty())
        return;
    // Replaying runs commands whose listeners may clear the history: work on copies and
    // store them only when the history is still the one they came from.
    QList<UndoEntry> source = *found;
    QList<UndoEntry> moved;
    const quint64 generation = m_generation;
    const bool grouped = source.last().groupMarker;
    if (grouped)
        moved.append(source.takeLast());
    while (!source.isEmpty()) {
        const UndoEntry entry = source.takeLast();
        // The closing marker moves along, so the group stays bracketed. Undoing M a b M takes M,
        // b, a, M and leaves M b a M on the redo list, from which a is replayed before b.
        if (grouped && entry.groupMarker) {
            moved.append(entry);
            break;
        }
        UndoEntry reverse = entry;
        if (isRootType(entry.rootType))
            reverse.value = currentValue(entry);
        moved.append(reverse);
        qInfo() << "Undo/Redo" << ConfigurationCommand::Cmd(entry.cmd) << entry.path << entry.value;
        if (isRootType(entry.rootType))
            apply(entry);
        if (!grouped)
            break;
    }
    // The history was cleared during the replay, so storing the copies would bring dropped records
    // back.
    if (generation != m_generation)
        return;
    sources[tag] = source;
    destinations[tag].append(moved);
}

void UndoHistory::forgetShifted(int rootType, Message &rootMessage, const ListShift &shift)
{
    const auto crosses = [&](const UndoEntry &entry) {
        return !entry.groupMarker && entry.rootType == rootType && crossesShift(rootMessage, entry.path, shift);
    };
    for (QList<UndoEntry> &entries : m_undo)
        entries.removeIf(crosses);
    for (QList<UndoEntry> &entries : m_redo)
        entries.removeIf(crosses);
}
