/*
 * Reads, writes and addresses protobuf fields at run time, with QVariant as the value type on the
 * Qt side. Paths such as "items[2].name" are taken component by component: step resolves one to a
 * sub-message, and messageAtPath and the index resolvers chain such steps downwards from a given
 * message. The value functions check that the field belongs to the message and that its kind and
 * index fit, then hand a small accessor to readValue or writeValue, which choose the conversion by
 * declared type. isWellFormedPath and comparePaths work on text alone.
 */
#include "presenter/configuration/protobufreflection.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStringTokenizer>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <string>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Types with up to this many fields are searched field by field.
constexpr int FieldScanLimit = 16;

// Goes through protobuf's JSON form, so nested values follow its rules and differ from those
// readValue gives directly: 64-bit integers arrive as strings, bytes as base64 text, enum values
// as names, and proto3 scalars without presence are missing while at their default. A failed
// conversion gives an empty hash.
QVariantHash jsonHash(const Message &message)
{
    google::protobuf::util::JsonPrintOptions options;
    // Without this the keys would be in lower camel case, "maxSpeed" for a field max_speed, and
    // would not match the names findField looks up.
    options.preserve_proto_field_names = true;
    std::string json;
    if (!google::protobuf::util::MessageToJsonString(message, &json, options).ok())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    return document.isObject() ? document.object().toVariantHash() : QVariantHash();
}

QVariantList byteList(const std::string &bytes)
{
    QVariantList list;
    list.reserve(qsizetype(bytes.size()));
    // The step through an unsigned byte keeps 0xff at 255; where char is signed it would become
    // -1.
    for (const char byte : bytes)
        list.append(int(std::uint8_t(byte)));
    return list;
}

std::string bytesFromList(const QVariantList &list)
{
    std::string bytes;
    bytes.reserve(std::size_t(list.size()));
    // The low eight bits are kept: 256 becomes 0 and -1 becomes 255. An entry that is no number
    // becomes 0.
    for (const QVariant &value : list)
        bytes.push_back(char(value.toInt() & 0xff));
    return bytes;
}

std::string utf8(const QVariant &value)
{
    return value.toString().toStdString();
}

// A singular field and one element of a repeated field, behind the same accessors, so
// that one conversion table serves both.
struct SingularField
{
    // Tells the conversion templates at compile time whether this accessor carries bytes fields;
    // those of the repeated accessors are neither read nor written.
    static constexpr bool HasBytes = true;
    const Message &message;
    const FieldDescriptor *field;
    // Initialised from message, which must therefore stay declared above it.
    const Reflection *reflection = message.GetReflection();

    double getDouble() const { return reflection->GetDouble(message, field); }
    float getFloat() const { return reflection->GetFloat(message, field); }
    qint64 getInt64() const { return reflection->GetInt64(message, field); }
    quint64 getUInt64() const { return reflection->GetUInt64(message, field); }
    qint32 getInt32() const { return reflection->GetInt32(message, field); }
    quint32 getUInt32() const { return reflection->GetUInt32(message, field); }
    bool getBool() const { return reflection->GetBool(message, field); }
    int getEnum() const { return reflection->GetEnumValue(message, field); }
    // Reflection returns either the stored string or the scratch after filling it, so the scratch
    // must live as long as the result is used.
    const std::string &getString(std::string *scratch) const { return reflection->GetStringReference(message, field, scratch); }
    const Message &getMessage() const { return reflection->GetMessage(message, field); }
};

// The index must lie within the field's current size: reflection does not accept one beyond it,
// and the functions creating this accessor check or loop within that range.
struct RepeatedElement
{
    static constexpr bool HasBytes = false;
    const Message &message;
    const FieldDescriptor *field;
    int index;
    const Reflection *reflection = message.GetReflection();

    double getDouble() const { return reflection->GetRepeatedDouble(message, field, index); }
    float getFloat() const { return reflection->GetRepeatedFloat(message, field, index); }
    qint64 getInt64() const { return reflection->GetRepeatedInt64(message, field, index); }
    quint64 getUInt64() const { return reflection->GetRepeatedUInt64(message, field, index); }
    qint32 getInt32() const { return reflection->GetRepeatedInt32(message, field, index); }
    quint32 getUInt32() const { return reflection->GetRepeatedUInt32(message, field, index); }
    bool getBool() const { return reflection->GetRepeatedBool(message, field, index); }
    int getEnum() const { return reflection->GetRepeatedEnumValue(message, field, index); }
    const std::string &getString(std::string *scratch) const
    {
        return reflection->GetRepeatedStringReference(message, field, index, scratch);
    }
    const Message &getMessage() const { return reflection->GetRepeatedMessage(message, field, index); }
};

// The writing counterpart of SingularField. It refers to the message without owning it and serves
// for a single write.
struct SingularTarget
{
    static constexpr bool HasBytes = true;
    Message &message;
    const FieldDescriptor *field;
    const Reflection *reflection = message.GetReflection();

    void setDouble(double value) { reflection->SetDouble(&message, field, value); }
    void setFloat(float value) { reflection->SetFloat(&message, field, value); }
    void setInt64(qint64 value) { reflection->SetInt64(&message, field, value); }
    void setUInt64(quint64 value) { reflection->SetUInt64(&message, field, value); }
    void setInt32(qint32 value) { reflection->SetInt32(&message, field, value); }
    void setUInt32(quint32 value) { reflection->SetUInt32(&message, field, value); }
    void setBool(bool value) { reflection->SetBool(&message, field, value); }
    void setEnum(int value) { reflection->SetEnumValue(&message, field, value); }
    void setString(std::string value) { reflection->SetString(&message, field, std::move(value)); }
};

// Replaces an element that already exists; it cannot append, so the caller has to check the index
// against the field's size first.
struct ElementTarget
{
    static constexpr bool HasBytes = false;
    Message &message;
    const FieldDescriptor *field;
    int index;
    const Reflection *reflection = message.GetReflection();

    void setDouble(double value) { reflection->SetRepeatedDouble(&message, field, index, value); }
    void setFloat(float value) { reflection->SetRepeatedFloat(&message, field, index, value); }
    void setInt64(qint64 value) { reflection->SetRepeatedInt64(&message, field, index, value); }
    void setUInt64(quint64 value) { reflection->SetRepeatedUInt64(&message, field, index, value); }
    void setInt32(qint32 value) { reflection->SetRepeatedInt32(&message, field, index, value); }
    void setUInt32(quint32 value) { reflection->SetRepeatedUInt32(&message, field, index, value); }
    void setBool(bool value) { reflection->SetRepeatedBool(&message, field, index, value); }
    void setEnum(int value) { reflection->SetRepeatedEnumValue(&message, field, index, value); }
    void setString(std::string value) { reflection->SetRepeatedString(&message, field, index, std::move(value)); }
};

template<typename Source>
QVariant readValue(const Source &source)
{
    // The declared type decides rather than the C++ type, since string and bytes share one C++
    // type but become text and a list of numbers.
    switch (source.field->type()) {
    case FieldDescriptor::TYPE_DOUBLE:
        return source.getDouble();
    case FieldDescriptor::TYPE_FLOAT:
        return source.getFloat();
    case FieldDescriptor::TYPE_INT64:
    case FieldDescriptor::TYPE_SFIXED64:
    case FieldDescriptor::TYPE_SINT64:
        return qlonglong(source.getInt64());
    case FieldDescriptor::TYPE_UINT64:
    case FieldDescriptor::TYPE_FIXED64:
        return qulonglong(source.getUInt64());
    case FieldDescriptor::TYPE_INT32:
    case FieldDescriptor::TYPE_SFIXED32:
    case FieldDescriptor::TYPE_SINT32:
        return int(source.getInt32());
    case FieldDescriptor::TYPE_FIXED32:
    case FieldDescriptor::TYPE_UINT32:
        return uint(source.getUInt32());
    case FieldDescriptor::TYPE_BOOL:
        return source.getBool();
    case FieldDescriptor::TYPE_STRING: {
        // Declared outside the call because text may refer to it until the QString has been made.
        std::string scratch;
        const std::string &text = source.getString(&scratch);
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    case FieldDescriptor::TYPE_GROUP:
        return {};
    case FieldDescriptor::TYPE_MESSAGE:
        return jsonHash(source.getMessage());
    case FieldDescriptor::TYPE_BYTES: {
        // A repeated bytes field thus yields one empty value per element, and the list keeps the
        // length of the field.
        if constexpr (!Source::HasBytes)
            return {};
        std::string scratch;
        return byteList(source.getString(&scratch));
    }
    case FieldDescriptor::TYPE_ENUM:
        // The number is passed on, not the name, so a value the enum does not declare survives as
        // well.
        return source.getEnum();
    }
    Q_ASSERT(false);
    return {};
}

template<typename Target>
void writeValue(Target &&target, const QVariant &value)
{
    // QVariant's conversions give zero, false or an empty string for a value that does not
    // convert, and that result is written like any other: the text "abc" sets an integer field to
    // 0.
    switch (target.field->type()) {
    case FieldDescriptor::TYPE_DOUBLE:
        return target.setDouble(value.toDouble());
    case FieldDescriptor::TYPE_FLOAT:
        return target.setFloat(value.toFloat());
    case FieldDescriptor::TYPE_INT64:
    case FieldDescriptor::TYPE_SFIXED64:
    case FieldDescriptor::TYPE_SINT64:
        return target.setInt64(value.toLongLong());
    case FieldDescriptor::TYPE_UINT64:
    case FieldDescriptor::TYPE_FIXED64:
        return target.setUInt64(value.toULongLong());
    case FieldDescriptor::TYPE_INT32:
    case FieldDescriptor::TYPE_SFIXED32:
    case FieldDescriptor::TYPE_SINT32:
        return target.setInt32(value.toInt());
    case FieldDescriptor::TYPE_FIXED32:
    case FieldDescriptor::TYPE_UINT32:
        return target.setUInt32(value.toUInt());
    case FieldDescriptor::TYPE_BOOL:
        return target.setBool(value.toBool());
    case FieldDescriptor::TYPE_STRING:
        return target.setString(utf8(value));
    case FieldDescriptor::TYPE_GROUP:
    case FieldDescriptor::TYPE_MESSAGE:
        // Whole messages cannot be assigned through a value; their fields are written one at a
        // time, after finding the sub-message by its path.
        return;
    case FieldDescriptor::TYPE_BYTES:
        if constexpr (Target::HasBytes)
            target.setString(bytesFromList(value.toList()));
        return;
    case FieldDescriptor::TYPE_ENUM:
        return target.setEnum(value.toInt());
    }
    Q_ASSERT(false);
}

// Reflection aborts the process on a field of another type; our callers look fields up
// in the message's own type, so this only guards against a programming error.
bool belongsTo(const FieldDescriptor *field, const Message &message)
{
    Q_ASSERT(field && field->containing_type() == message.GetDescriptor());
    return field && field->containing_type() == message.GetDescriptor();
}

bool isMessageField(const FieldDescriptor *field)
{
    // Accepts null so that a result of findField can be tested directly. Groups count as messages
    // here.
    return field && field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
}

bool isNameCharacter(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9')
           || code == u'_';
}

// -?(0|[1-9][0-9]*) within int.
bool isWellFormedIndex(QStringView index)
{
    const bool negative = index.startsWith(u'-');
    const QStringView digits = negative ? index.mid(1) : index;
    const bool onlyDigits =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // Refuses "01" and "-0", which leaves one spelling for each number; comparePaths compares text
    // and would take two spellings for two elements.
    if (!onlyDigits || (digits.front() == u'0' && (digits.size() > 1 || negative)))
        return false;
    // The digits alone do not bound the value: "2147483648" passes up to here and is refused
    // because it exceeds int.
    bool fits = false;
    (void)index.toInt(&fits);
    return fits;
}

// name or name[index].
bool isWellFormedComponent(QStringView component)
{
    // The first bracket ends the name. In "a[0][1]" the supposed index is then "0][1", which fails
    // as a number, so a second index is refused.
    const qsizetype bracket = component.indexOf(u'[');
    const QStringView name = bracket < 0 ? component : component.left(bracket);
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isNameCharacter))
        return false;
    if (bracket < 0)
        return true;
    // The length leaves out the name and both brackets: for "a[12]" it is 5 - 1 - 2 = 2, giving
    // "12". An empty pair of brackets fails as an index.
    return component.endsWith(u']') && isWellFormedIndex(component.mid(bracket + 1, component.size() - bracket - 2));
}

// One component of a path taken from a message of the given type: the sub-message with
// the field that leads to it.
struct Step
{
    vardix::reflection::SubMessage subMessage;
    const FieldDescriptor *field = nullptr;
};

// The type must be the message's own, since the field found in it goes to the message's
// reflection, which aborts on a foreign one. A component that does not resolve gives a null
// message and a null field.
Step step(Message &message, const google::protobuf::Descriptor &type, QStringView component)
{
    using namespace vardix::reflection;
    const Reflection *reflection = message.GetReflection();
    if (component.contains(u'[')) {
        const auto [name, index] = splitIndex(component);
        const FieldDescriptor *field = findField(type, name);
        // An index on a singular field does not resolve, just as a repeated field without an index
        // does not below.
        if (!isMessageField(field) || !field->is_repeated())
            return {};
        const int size = reflection->FieldSize(message, field);
        // With three elements the indexes -3 to 2 resolve; 3 and -4 do not. An empty list accepts
        // none.
        if (index >= size || index < -size)
            return {};
        // Counts from the end: with three elements -1 becomes 2 and -3 becomes 0. The absolute
        // index is returned along with the message, for resolveLeadingIndices to write into the
        // path.
        const int element = index < 0 ? index + size : index;
        return {{reflection->MutableRepeatedMessage(&message, field, element), element}, field};
    }
    const FieldDescriptor *field = findField(type, component);
    if (!isMessageField(field) || field->is_repeated())
        return {};
    // MutableMessage creates a sub-message that is not set yet, so walking a path through such a
    // field makes it present. Repeated fields, by contrast, do not grow.
    return {{reflection->MutableMessage(&message, field), 0}, field};
}

} // namespace

namespace vardix::reflection {

// "a.b.c" gives "a.b" and "c"; without a dot the parent is empty, which messageAtPath takes as the
// starting message itself.
PathSplit splitLastComponent(QStringView path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        return {QStringView(), path};
    return {path.left(dot), path.mid(dot + 1)};
}

IndexedName splitIndex(QStringView component)
{
    const qsizetype bracket = component.lastIndexOf(u'[');
    // The shortest indexed component, such as "a[0]", has four characters. Anything shorter gives
    // an empty name, which matches no field.
    if (bracket < 0 || component.size() <= 3)
        return {};
    const qsizetype indexLength = component.size() - bracket - 2;
    // For "items[12]" the bracket is at 5 and the size 9, so two characters are read. Empty
    // brackets or text that is no number read as 0; the strict check is isWellFormedPath.
    const int index = indexLength > 0 ? component.mid(bracket + 1, indexLength).toInt() : 0;
    return {component.left(bracket), index};
}

const FieldDescriptor *findField(const google::protobuf::Descriptor &type, QStringView name)
{
    // Configuration messages have few fields each: comparing the names in place is faster
    // than hashing a copy of the name, which larger types are left to.
    const int fieldCount = type.field_count();
    if (fieldCount <= FieldScanLimit) {
        for (int i = 0; i < fieldCount; ++i) {
            const std::string &fieldName = type.field(i)->name();
            // Compares the Latin-1 bytes with the UTF-16 name directly, without building a string.
            if (QLatin1String(fieldName.data(), qsizetype(fieldName.size())) == name)
                return type.field(i);
        }
        return nullptr;
    }
    // Field names are ASCII: any other character matches none. The buffer keeps its
    // capacity from lookup to lookup.
    thread_local std::string key;
    // Sized anew and overwritten from the start on each lookup, so what an earlier name left
    // behind, even one abandoned halfway, does not matter.
    key.resize(std::size_t(name.size()));
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t character = name[i].unicode();
        if (character == 0 || character > 0x7f)
            return nullptr;
        key[std::size_t(i)] = char(character);
    }
    return type.FindFieldByName(key);
}

SubMessage subMessage(Message &message, QStringView component)
{
    return step(message, *message.GetDescriptor(), component).subMessage;
}

// Returns null as soon as one component does not resolve. The pointer leads into the given
// message, which keeps ownership, and goes stale when the part it points to is removed.
Message *messageAtPath(Message &message, QStringView path)
{
    Message *current = &message;
    if (path.isEmpty())
        return current;
    // Each step's field gives the next message's type, which saves asking the message.
    const google::protobuf::Descriptor *type = message.GetDescriptor();
    // Empty parts are kept by the tokenizer, so "a..b" or a trailing dot produces an empty
    // component, which matches no field and ends the walk with null.
    for (const QStringView component : qTokenize(path, u'.')) {
        const Step next = step(*current, *type, component);
        current = next.subMessage.message;
        if (!current)
            return nullptr;
        // A step with a message also has its field, so this is not null. The type has to move on
        // together with current, as step needs both to match.
        type = next.field->message_type();
    }
    return current;
}

// Gives one converted value for a singular field and a list for a repeated one, which is an empty
// list, not an empty value, when there are no elements.
QVariant getFieldValue(const Message &message, const FieldDescriptor *field)
{
    if (!belongsTo(field, message))
        return {};
    if (!field->is_repeated())
        return readValue(SingularField{message, field});
    const int size = message.GetReflection()->FieldSize(message, field);
    QVariantList list;
    list.reserve(size);
    for (int index = 0; index < size; ++index)
        list.append(readValue(RepeatedElement{message, field, index}));
    return list;
}

QVariant getRepeatedFieldValue(const Message &message, const FieldDescriptor *field, int index)
{
    if (!belongsTo(field, message) || !field->is_repeated())
        return {};
    // Negative indexes do not count from the end here, unlike those in a path; they give an empty
    // value.
    if (index < 0 || index >= message.GetReflection()->FieldSize(message, field))
        return {};
    return readValue(RepeatedElement{message, field, index});
}

// A repeated field is left untouched, without a report to the caller; its elements go through
// setRepeatedFieldValue one by one.
void setFieldValue(Message &message, const FieldDescriptor *field, const QVariant &value)
{
    if (belongsTo(field, message) && !field->is_repeated())
        writeValue(SingularTarget{message, field}, value);
}

void setRepeatedFieldValue(Message &message, const FieldDescriptor *field, int index, const QVariant &value)
{
    if (!belongsTo(field, message) || !field->is_repeated())
        return;
    // Writing at the index one past the end does not append; an index out of range leaves the
    // message as it is.
    if (index >= 0 && index < message.GetReflection()->FieldSize(message, field))
        writeValue(ElementTarget{message, field, index}, value);
}

int fieldSize(const Message &message, const FieldDescriptor *field)
{
    // Asking reflection for the size of a singular field would abort, so it counts as 0 here.
    if (!belongsTo(field, message) || !field->is_repeated())
        return 0;
    return message.GetReflection()->FieldSize(message, field);
}

namespace {

// The negative indexes of all components but the last `kept` ones replaced by absolute
// ones; the path unchanged when one of those components does not resolve.
QString resolveLeadingIndices(Message &message, const QString &path, qsizetype kept)
{
    // A dash occurs in no field name, so a path without one has no negative index. Leaving at once
    // also spares the walk, which could create unset sub-messages.
    if (!path.contains(u'-'))
        return path;
    QStringList components = path.split(u'.');
    Message *current = &message;
    // With kept 1 and "items[-1].name" the loop handles the first component alone; with kept 0 it
    // goes on to the last, which must then lead to a message too.
    for (qsizetype k = 0; k + kept < components.size(); ++k) {
        QString &component = components[k];
        const SubMessage step = subMessage(*current, component);
        // Gives back the original text, dropping replacements already made, so the result is not a
        // half-resolved path.
        if (!step.message)
            return path;
        if (const qsizetype dash = component.indexOf(u'-'); dash >= 0) {
            const qsizetype close = component.indexOf(u']', dash);
            // Replaces from the dash up to the closing bracket: in "items[-1]" with three elements
            // two characters from position 6 become "2", giving "items[2]".
            component.replace(dash, (close < 0 ? component.size() : close) - dash, QString::number(step.index));
        }
        current = step.message;
    }
    return components.join(u'.');
}

} // namespace

// The last component stays as written, since it may name a scalar field, which is no step to a
// message. A lone "items[-1]" therefore comes back unchanged.
QString resolveNegativeIndices(Message &message, const QString &path)
{
    return resolveLeadingIndices(message, path, 1);
}

// For paths that lead to a message as a whole: the last component is resolved as well, so
// "items[-1]" becomes "items[2]" with three elements.
QString resolveMessagePath(Message &message, const QString &path)
{
    return resolveLeadingIndices(message, path, 0);
}

bool isWellFormedPath(QStringView path)
{
    // One trailing dot is allowed, so "a." passes. In "a.." the second dot remains and leaves an
    // empty component, which fails.
    if (path.endsWith(u'.'))
        path.chop(1);
    else if (path.isEmpty())
        return true;
    // The path was a single dot; the empty path itself has already been accepted above.
    if (path.isEmpty())
        return false;
    for (const QStringView component : qTokenize(path, u'.')) {
        if (!isWellFormedComponent(component))
            return false;
    }
    return true;
}

// The result says where test stands as seen from reference: Parent when test lies above it, Child
// when below. The texts are compared as they are, so negative indexes have to be resolved
// beforehand.
PathRelation comparePaths(QStringView test, QStringView reference)
{
    if (test == reference)
        return PathRelation::Same;
    // One path starts with the other: the dots of the rest count the levels between them.
    // Without such a prefix the component counts matter only for siblings, whose equal
    // parents imply them.
    if (test.startsWith(reference)) {
        // For "a.b.c" against "a" the rest is ".b.c" with two dots, hence ChildLevel2. No dot
        // means the same level, as with "items[2]" against "items", and is settled further down.
        const qsizetype levels = test.mid(reference.size()).count(u'.');
        if (levels > 0) {
            return levels == 1   ? PathRelation::ChildLevel1
                   : levels == 2 ? PathRelation::ChildLevel2
                                 : PathRelation::ChildLevel3OrMore;
        }
    } else if (reference.startsWith(test)) {
        const qsizetype levels = reference.mid(test.size()).count(u'.');
        if (levels > 0) {
            return levels == 1   ? PathRelation::ParentLevel1
                   : levels == 2 ? PathRelation::ParentLevel2
                                 : PathRelation::ParentLevel3OrMore;
        }
    }
    const PathSplit testSplit = splitLastComponent(test);
    const PathSplit referenceSplit = splitLastComponent(reference);
    const bool testIndexed = testSplit.last.contains(u'[');
    if (testIndexed != referenceSplit.last.contains(u'[')) {
        const QStringView indexed = testIndexed ? test : reference;
        const QStringView plain = testIndexed ? reference : test;
        // A list and one of its elements count as the same place: "items[2]" against "items" is
        // Same, in either order. Two different elements, "items[1]" and "items[2]", both carry an
        // index and come out as siblings below.
        if (plain == indexed.left(indexed.lastIndexOf(u'[')))
            return PathRelation::Same;
    }
    // Equal parents mean as many components, except where both are empty: a single
    // component and one behind a leading "." differ.
    const bool testHasDot = testSplit.last.size() != test.size();
    const bool referenceHasDot = referenceSplit.last.size() != reference.size();
    // "a.b" and "a.c" share the parent "a" and are siblings; "a.b" and "x.c" are unrelated.
    return testSplit.parent == referenceSplit.parent && testHasDot == referenceHasDot ? PathRelation::Sibling
                                                                                      : PathRelation::Unrelated;
}

} // namespace vardix::reflection
