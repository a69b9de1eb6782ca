#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtCore/QVariant>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
} // namespace google::protobuf

// Field paths into a protobuf message tree, such as gridGroups[2].gridViews[0].name:
// field names (as declared, case-sensitive) joined by ".", with [i] selecting an element
// of a repeated field. Splitting keeps empty components, which match no field. In every
// component but the last a negative index counts from the end; the last component
// designates the target of a read or write, where a negative index is out of range.
//
// The functions know no message type; they work through reflection, log nothing and
// refuse every path that would make reflection abort or overrun (an index below -size,
// a step through a field that is no message, [i] on a field that is not repeated).

// How a notified path (test) stands to a listener's own path (reference).
enum class PathRelation {
    Same,               // equal, or equal once a trailing [i] is taken off one of them
    Sibling,            // as many components, with the same parent
    ChildLevel1,        // test is longer by 1 component and starts with the reference
    ChildLevel2,        // by 2
    ChildLevel3OrMore,  // by 3 or more
    ParentLevel1,       // test is shorter by 1 component and the reference starts with it
    ParentLevel2,
    ParentLevel3OrMore,
    Unrelated,
};

namespace vardix::reflection {

struct PathSplit
{
    QStringView parent; // empty for a path of one component
    QStringView last;
};

struct IndexedName
{
    QStringView name; // empty when the component has no "[" or is 3 characters or shorter
    int index = 0;    // 0 when the index text is not a number
};

struct SubMessage
{
    google::protobuf::Message *message = nullptr;
    int index = 0; // the element index used, negative ones resolved
};

// Splits at the last ".".
PathSplit splitLastComponent(QStringView path);

// name[i]: the name is the text before the last "[", the index the text after it
// without the component's final character.
IndexedName splitIndex(QStringView component);

// The message one component designates: the element of a repeated message field, or a
// singular message field, created when absent. Null for anything else.
SubMessage subMessage(google::protobuf::Message &message, QStringView component);

// The message a path designates (the message itself for the empty path), creating absent
// singular sub-messages on the way; null when any component fails.
google::protobuf::Message *messageAtPath(google::protobuf::Message &message, QStringView path);

// The field of that name in the type, without allocating per lookup; null when none.
const google::protobuf::FieldDescriptor *findField(const google::protobuf::Descriptor &type, QStringView name);

// A field's value as a QVariant: numbers as the matching C++ type, strings decoded from
// UTF-8, enums as their number, bytes as a list of ints, messages as a hash of their JSON
// form (proto field names), repeated fields as a list of element values.
QVariant getFieldValue(const google::protobuf::Message &message, const google::protobuf::FieldDescriptor *field);

// One element's value; invalid for an index outside 0 to size - 1, a bytes element or a
// field that is not repeated.
QVariant getRepeatedFieldValue(const google::protobuf::Message &message,
                               const google::protobuf::FieldDescriptor *field, int index);

// Converts and stores a singular field's value; message fields and whole repeated fields
// are not written.
void setFieldValue(google::protobuf::Message &message, const google::protobuf::FieldDescriptor *field,
                   const QVariant &value);

// Converts and stores one element's value when the index lies in 0 to size - 1; message
// and bytes elements are not written.
void setRepeatedFieldValue(google::protobuf::Message &message, const google::protobuf::FieldDescriptor *field,
                           int index, const QVariant &value);

// The element count of a repeated field; 0 for a singular one.
int fieldSize(const google::protobuf::Message &message, const google::protobuf::FieldDescriptor *field);

// The path with the negative indexes of its non-final components replaced by absolute
// ones; unchanged when a component does not resolve.
QString resolveNegativeIndices(google::protobuf::Message &message, const QString &path);

// The path of a message with the negative indexes of all its components resolved, the
// last one included: the one spelling of it that listeners recognise. Unchanged when a
// component does not resolve.
QString resolveMessagePath(google::protobuf::Message &message, const QString &path);

PathRelation comparePaths(QStringView test, QStringView reference);

// Whether a path is written the one way the editor writes it: field names (letters,
// digits, "_") joined by single dots, each perhaps with an index in plain decimal (an
// optional "-", no leading zeros, within int); the empty path; or such a path with one
// "." behind, the whole-message form of a file load. Paths are compared as text to tell
// who a change concerns, so a path that designates an element in another spelling
// (branches[01], branches[x], .branches) would change it behind its listeners' backs.
bool isWellFormedPath(QStringView path);

} // namespace vardix::reflection
