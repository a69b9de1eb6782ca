/*
 * Checks the functions that take field paths such as "branches[-1].leaves[0]" apart, follow them
 * through a message, and read or write fields through protobuf reflection. Most tests are table
 * driven: a function ending in _data fills the rows and its namesake fetches one row at a time.
 * The path tests on plain text need no message, while the others parse one from text, act on it
 * and compare the result. Path comparison is tested twice, with chosen rows and against a slow
 * reference computation over all short strings of a small alphabet.
 */
#include "presenter/configuration/protobufreflection.h"

#include "configfixture.h"

#include "messages.pb.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <cstdlib>

using namespace vardix::reflection;
using google::protobuf::Message;

// Makes the enum known to Qt's meta-type system, so that the rows of comparePaths_data() can carry
// it as a variant.
Q_DECLARE_METATYPE(PathRelation)

namespace {

// Never returns null: a name the message type does not have ends the whole run, so a typing error
// in a test cannot reach a reflection call. The descriptor belongs to the message type and not to
// the message passed in.
const google::protobuf::FieldDescriptor *field(const Message &message, const char *name)
{
    const google::protobuf::FieldDescriptor *found = message.GetDescriptor()->FindFieldByName(name);
    if (!found)
        qFatal("no field %s", name);
    return found;
}

// Four branches, the last with two leaves: enough to count from either end.
const QString FourBranches = R"(branches { name: "b0" } branches { name: "b1" } branches { name: "b2" }
                                branches { name: "b3" leaves { name: "l0" } leaves { name: "l1" } })";

} // namespace

class ProtobufReflectionTest : public QObject
{
    Q_OBJECT

private slots:
    void splitLastComponent_data();
    void splitLastComponent();
    void splitIndex_data();
    void splitIndex();
    void messageAtPath_data();
    void messageAtPath();
    void resolutionCreatesAbsentSubMessages();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void bytesAreListsOfByteValues();
    void messagesReadAsTheirJsonForm();
    void repeatedFields();
    void refusedReadsAndWrites();
    void resolveNegativeIndices_data();
    void resolveNegativeIndices();
    void comparePaths_data();
    void comparePaths();
    void comparePathsAsDefinedOnEveryShortPath();
    void wellFormedPaths_data();
    void wellFormedPaths();
};

void ProtobufReflectionTest::splitLastComponent_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("last");
    QTest::newRow("three") << "a.b[1].c" << "a.b[1]" << "c";
    QTest::newRow("one") << "a" << "" << "a";
    QTest::newRow("empty") << "" << "" << "";
    // The cut is at the last dot, which goes to neither side. A trailing dot therefore leaves an
    // empty last component.
    QTest::newRow("trailing dot") << "a." << "a" << "";
    // Gives the same two parts as plain "a", so the leading dot cannot be recovered from the
    // split.
    QTest::newRow("leading dot") << ".a" << "" << "a";
}

void ProtobufReflectionTest::splitLastComponent()
{
    QFETCH(QString, path);
    QFETCH(QString, parent);
    QFETCH(QString, last);
    // The namespace is needed here and in the tests below, because inside the class the bare name
    // finds the test function itself.
    const PathSplit split = vardix::reflection::splitLastComponent(path);
    QCOMPARE(split.parent.toString(), parent);
    QCOMPARE(split.last.toString(), last);
}

void ProtobufReflectionTest::splitIndex_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("indexed") << "a[1]" << "a" << 1;
    QTest::newRow("negative") << "ab[-2]" << "ab" << -2;
    // Without a name in front of the bracket the index is not read either: 0 and not 1.
    QTest::newRow("no name") << "[1]" << "" << 0;
    // An index that is no number reads as 0, so the result looks the same as for "ab[0]".
    QTest::newRow("not a number") << "ab[x]" << "ab" << 0;
    QTest::newRow("empty index") << "ab[]" << "ab" << 0;
    // Too short to be split: "a[]" yields no name, whereas "ab[]", one character longer, yields
    // "ab".
    QTest::newRow("three characters") << "a[]" << "" << 0;
    QTest::newRow("no bracket") << "abcd" << "" << 0;
    QTest::newRow("last bracket counts") << "a[b][3]" << "a[b]" << 3;
    // The final character is dropped without a look at what it is. Here that is the 2, which
    // leaves "1" as the index.
    QTest::newRow("final character taken as ]") << "ab[12" << "ab" << 1;
}

void ProtobufReflectionTest::splitIndex()
{
    QFETCH(QString, component);
    QFETCH(QString, name);
    QFETCH(int, index);
    const IndexedName split = vardix::reflection::splitIndex(component);
    QCOMPARE(split.name.toString(), name);
    QCOMPARE(split.index, index);
}

void ProtobufReflectionTest::messageAtPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("found"); // the name of the message found, "null" for none
    QTest::newRow("element") << "branches[1]" << "b1";
    QTest::newRow("last element") << "branches[-1]" << "b3";
    // Negative indices count from the end. With four branches, -1 is element 3 and -4 is element
    // 0, so -4 to 3 is the accepted range and the next two rows lie just outside it.
    QTest::newRow("first counted from the end") << "branches[-4]" << "b0";
    QTest::newRow("below minus size") << "branches[-5]" << "null";
    QTest::newRow("at size") << "branches[4]" << "null";
    QTest::newRow("nested from the end") << "branches[-1].leaves[-2]" << "l0";
    // Follows from splitIndex(), where "x" becomes 0, hence the first branch.
    QTest::newRow("index not a number") << "branches[x]" << "b0";
    QTest::newRow("empty component inside") << "branches[3]..leaves[0]" << "null";
    // No message is found here, although isWellFormedPath() accepts a single trailing dot: being
    // well formed does not mean that a path resolves.
    QTest::newRow("trailing dot") << "branches[3]." << "null";
    QTest::newRow("leading dot") << ".branches[3]" << "null";
    // A repeated field needs an index and a singular one refuses it, as the next row shows.
    QTest::newRow("list without index") << "branches" << "null";
    QTest::newRow("index on a singular message") << "branch[0]" << "null";
    QTest::newRow("index on a scalar list") << "values[0]" << "null";
    QTest::newRow("through a scalar") << "iteration.name" << "null";
    QTest::newRow("unknown field") << "twigs[0]" << "null";
    QTest::newRow("case matters") << "Branches[0]" << "null";
    QTest::newRow("not ASCII") << QString::fromUtf8("bränches[0]") << "null";
}

void ProtobufReflectionTest::messageAtPath()
{
    QFETCH(QString, path);
    QFETCH(QString, found);
    const auto device = fromText(FourBranches);
    const Message *message = vardix::reflection::messageAtPath(*device, path);
    if (found == "null") {
        QCOMPARE(message, nullptr);
        return;
    }
    QVERIFY(message);
    QCOMPARE(getFieldValue(*message, field(*message, "name")).toString(), found);
    // The empty path names the starting message itself, so the same address comes back.
    QCOMPARE(vardix::reflection::messageAtPath(*device, u""), device.get());
}

void ProtobufReflectionTest::resolutionCreatesAbsentSubMessages()
{
    const auto device = fromText("");
    // Following a path is not a pure read: neither branch nor leaf is set in the empty device, and
    // both exist afterwards. A caller that only wants to look gets a message that serialises
    // differently.
    QVERIFY(vardix::reflection::messageAtPath(*device, u"branch.leaf"));
    QVERIFY(device->has_branch() && device->branch().has_leaf());
    QCOMPARE(toText(*device), QString("branch { leaf { } }"));
}

void ProtobufReflectionTest::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("read");
    QTest::newRow("double") << "aDouble" << QVariant(2.5) << QVariant(2.5);
    // The written and the read variant may differ in type: text goes in, and the field's own type
    // comes out.
    QTest::newRow("float") << "aFloat" << QVariant(QString("1.5")) << QVariant(1.5f);
    // Too large for 32 bits, so a conversion through int would show.
    QTest::newRow("int64") << "anInt64" << QVariant(QString("-9000000000")) << QVariant(qlonglong(-9000000000));
    // The largest 64-bit unsigned value. It fits no signed type, and a double cannot hold it
    // exactly.
    QTest::newRow("uint64") << "aUint64" << QVariant(qulonglong(18446744073709551615ULL))
                            << QVariant(qulonglong(18446744073709551615ULL));
    QTest::newRow("int32 from text") << "anInt32" << QVariant(QString("5")) << QVariant(5);
    QTest::newRow("fixed64") << "aFixed64" << QVariant(12) << QVariant(qulonglong(12));
    // Above 2147483647, so it would not survive a signed 32-bit conversion.
    QTest::newRow("fixed32") << "aFixed32" << QVariant(4000000000u) << QVariant(4000000000u);
    QTest::newRow("bool") << "aBool" << QVariant(1) << QVariant(true);
    QTest::newRow("string") << "aString" << QVariant(QString::fromUtf8("grüße")) << QVariant(QString::fromUtf8("grüße"));
    // A QML number may arrive as a double, yet the value must come back as an unsigned int.
    QTest::newRow("uint32 from a QML number") << "aUint32" << QVariant(7.0) << QVariant(7u);
    QTest::newRow("enum") << "anEnum" << QVariant(2) << QVariant(2);
    // A number without a declared enum value is stored and read back unchanged, also after the
    // parsing in the test below.
    QTest::newRow("enum number not declared") << "anEnum" << QVariant(42) << QVariant(42);
    QTest::newRow("sfixed32") << "anSfixed32" << QVariant(-3) << QVariant(-3);
    QTest::newRow("sfixed64") << "anSfixed64" << QVariant(-4) << QVariant(qlonglong(-4));
    QTest::newRow("sint32") << "anSint32" << QVariant(-5) << QVariant(-5);
    QTest::newRow("sint64") << "anSint64" << QVariant(-6) << QVariant(qlonglong(-6));
}

void ProtobufReflectionTest::valuesRoundTrip()
{
    QFETCH(QString, fieldName);
    QFETCH(QVariant, written);
    QFETCH(QVariant, read);
    cfgtest::Scalars scalars;
    const auto *scalar = field(scalars, qPrintable(fieldName));
    setFieldValue(scalars, scalar, written);
    const QVariant value = getFieldValue(scalars, scalar);
    // Types are compared first, because variants holding different number types can compare equal:
    // an int 2 equals a double 2.0.
    QCOMPARE(value.metaType(), read.metaType());
    QCOMPARE(value, read);
    // The stored value survives the wire format.
    cfgtest::Scalars parsed;
    QVERIFY(parsed.ParseFromString(scalars.SerializeAsString()));
    QCOMPARE(getFieldValue(parsed, field(parsed, qPrintable(fieldName))), read);
}

void ProtobufReflectionTest::bytesAreListsOfByteValues()
{
    cfgtest::Scalars scalars;
    scalars.set_somebytes(std::string("\xff\x01", 2));
    const auto *bytes = field(scalars, "someBytes");
    // Byte values are unsigned: 0xff reads as 255 and not as -1.
    QCOMPARE(getFieldValue(scalars, bytes), QVariant(QVariantList{255, 1}));
    // Only the low eight bits of a list entry are kept: 256 becomes 0 and -1 becomes 255.
    setFieldValue(scalars, bytes, QVariantList{256, -1});
    // The explicit length is needed, since a string built from the bare literal would end at its
    // leading zero byte.
    QCOMPARE(scalars.somebytes(), std::string("\x00\xff", 2));

    const auto device = fromText(R"(blobs: "\001\002")");
    const auto *blobs = field(*device, "blobs");
    // Elements of a repeated bytes field are not supported: reading gives an empty variant, and
    // the write below leaves the stored bytes as they were.
    QCOMPARE(getRepeatedFieldValue(*device, blobs, 0), QVariant());
    setRepeatedFieldValue(*device, blobs, 0, QVariantList{9});
    QCOMPARE(device->blobs(0), std::string("\x01\x02"));
}

void ProtobufReflectionTest::messagesReadAsTheirJsonForm()
{
    // In this form numbers are doubles and enums are names, so count is 2.0 and colour is "Blue".
    // Reading an enum field directly gives its number instead.
    const auto device = fromText(R"(leaf { name: "x" count: 2 colour: Blue } branch { })");
    QCOMPARE(getFieldValue(*device, field(*device, "leaf")),
             QVariant(QVariantHash{{"name", "x"}, {"count", 2.0}, {"colour", "Blue"}}));
    // Fields that are not set are left out, which leaves an empty hash for the empty branch.
    QCOMPARE(getFieldValue(*device, field(*device, "branch")), QVariant(QVariantHash()));
    // Writes to message fields are ignored.
    setFieldValue(*device, field(*device, "leaf"), QVariantHash{{"name", "y"}});
    QCOMPARE(device->leaf().name(), std::string("x"));

    api::CanRxMessageGroup group;
    group.add_configs()->set_groupname_obsolete("old");
    const QVariantHash element = getRepeatedFieldValue(group, field(group, "configs"), 0).toHash();
    // The key keeps the spelling of the field name, underscore included. Protobuf's default JSON
    // name would drop the underscore and give groupNameOBSOLETE.
    QCOMPARE(element.value("groupName_OBSOLETE"), QVariant("old"));
}

void ProtobufReflectionTest::repeatedFields()
{
    const auto device = fromText("values: 1.5 values: 2.5 counts: 7");
    const auto *values = field(*device, "values");
    QCOMPARE(fieldSize(*device, values), 2);
    QCOMPARE(getFieldValue(*device, values), QVariant(QVariantList{1.5, 2.5}));
    QCOMPARE(getRepeatedFieldValue(*device, values, 1), QVariant(2.5));
    // The int is converted to the field's type, double.
    setRepeatedFieldValue(*device, values, 1, 9);
    QCOMPARE(device->values(1), 9.0);
    QCOMPARE(getRepeatedFieldValue(*device, field(*device, "counts"), 0), QVariant(7u));
    const auto branches = fromText(FourBranches);
    // A repeated message field becomes a list too, with one entry for each branch.
    QCOMPARE(getFieldValue(*branches, field(*branches, "branches")).toList().size(), 4);
}

// None of these may reach a reflection call that aborts or overruns.
void ProtobufReflectionTest::refusedReadsAndWrites()
{
    const auto device = fromText("values: 1.5 values: 2.5 iteration: 3");
    const auto *values = field(*device, "values");
    const auto *iteration = field(*device, "iteration");
    // Here -1 is out of range. Counting from the end belongs to paths, not to this function.
    QCOMPARE(getRepeatedFieldValue(*device, values, -1), QVariant());
    QCOMPARE(getRepeatedFieldValue(*device, values, 2), QVariant());
    QCOMPARE(getRepeatedFieldValue(*device, iteration, 0), QVariant());
    setRepeatedFieldValue(*device, values, 2, 5.0);
    setRepeatedFieldValue(*device, values, -1, 5.0);
    setRepeatedFieldValue(*device, iteration, 0, 5);
    // A repeated field cannot be replaced as a whole through setFieldValue(): the list stays,
    // neither cleared nor extended.
    setFieldValue(*device, values, QVariantList{7.0});
    // A singular field has size 0, whether it is set or not.
    QCOMPARE(fieldSize(*device, iteration), 0);
    // Comparing the whole text after all the refused writes also catches a change to a field that
    // was not the target.
    QCOMPARE(toText(*device), QString("iteration: 3 values: 1.5 values: 2.5"));
}

void ProtobufReflectionTest::resolveNegativeIndices_data()
{
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("resolved");
    // Resolved from left to right: -1 of four branches is 3, and -1 of the two leaves in that
    // branch is 1.
    QTest::newRow("nested") << FourBranches << "branches[-1].leaves[-1].name" << "branches[3].leaves[1].name";
    // Only components before the last are made absolute, so the final -1 stays although the branch
    // exists.
    QTest::newRow("last component keeps its index") << FourBranches << "branches[-2].leaves[-1]"
                                                    << "branches[2].leaves[-1]";
    QTest::newRow("absolute stays") << FourBranches << "branches[1].name" << "branches[1].name";
    // An index that finds no element is handed back as written, not reported as an error.
    QTest::newRow("no branches") << "" << "branches[-1].name" << "branches[-1].name";
    QTest::newRow("below minus size") << FourBranches << "branches[-5].name" << "branches[-5].name";
}

void ProtobufReflectionTest::resolveNegativeIndices()
{
    QFETCH(QString, configuration);
    QFETCH(QString, path);
    QFETCH(QString, resolved);
    const auto device = fromText(configuration);
    QCOMPARE(vardix::reflection::resolveNegativeIndices(*device, path), resolved);
}

void ProtobufReflectionTest::comparePaths_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<PathRelation>("relation");
    // The result tells what the first path is to the second. A list and one of its elements count
    // as the same in either order.
    QTest::newRow("element of the list") << "a.b" << "a.b[2]" << PathRelation::Same;
    QTest::newRow("list of the element") << "a.b[2]" << "a.b" << PathRelation::Same;
    QTest::newRow("equal") << "a.b" << "a.b" << PathRelation::Same;
    QTest::newRow("empty") << "" << "" << PathRelation::Same;
    QTest::newRow("sibling") << "a.c" << "a.b" << PathRelation::Sibling;
    QTest::newRow("single components") << "x" << "y" << PathRelation::Sibling;
    // Equal depth and equal last names are not enough: the parents a[1] and a[2] differ.
    QTest::newRow("other element's child") << "a[1].b" << "a[2].b" << PathRelation::Unrelated;
    QTest::newRow("child") << "a.b.c" << "a.b" << PathRelation::ChildLevel1;
    QTest::newRow("grandchild") << "a.b.c" << "a" << PathRelation::ChildLevel2;
    QTest::newRow("deeper") << "a.b.c.d" << "a" << PathRelation::ChildLevel3OrMore;
    // The prefix is compared as text and not by component: "a.bc.d" begins with "a.b" and has one
    // component more, which makes it a child at level 1.
    QTest::newRow("plain text prefix") << "a.bc.d" << "a.b" << PathRelation::ChildLevel1;
    QTest::newRow("parent") << "a" << "a.b" << PathRelation::ParentLevel1;
    QTest::newRow("grandparent") << "a" << "a.b.c" << PathRelation::ParentLevel2;
    QTest::newRow("far above") << "a" << "a.b.c.d" << PathRelation::ParentLevel3OrMore;
    QTest::newRow("other branch") << "q.b" << "a.b" << PathRelation::Unrelated;
    QTest::newRow("other depth and branch") << "a.b" << "a.c.d" << PathRelation::Unrelated;
    QTest::newRow("longer last name") << "a.bc" << "a.b" << PathRelation::Sibling;
    QTest::newRow("shorter last name") << "a.b" << "a.bc" << PathRelation::Sibling;
    // The empty path counts as one component, like "a", and both have an empty parent.
    QTest::newRow("empty and single") << "" << "a" << PathRelation::Sibling;
    // Both last components carry an index, so the rule for a list and its element does not apply.
    // The common parent "a" makes them siblings.
    QTest::newRow("index prefix") << "a.b[1]" << "a.b[12]" << PathRelation::Sibling;
    // The leading dot adds an empty first component, so the depths differ, and neither text begins
    // with the other.
    QTest::newRow("leading dot") << ".a" << "a" << PathRelation::Unrelated;
    QTest::newRow("leading dots") << ".a" << ".b" << PathRelation::Sibling;
}

namespace {

// The relation as its definition computes it, step by step, for comparison with the
// faster computation.
PathRelation definedRelation(const QString &test, const QString &reference)
{
    // One component more than there are dots, so the empty path has one.
    const qsizetype testCount = test.count(u'.') + 1;
    const qsizetype referenceCount = reference.count(u'.') + 1;
    const qsizetype difference = std::abs(testCount - referenceCount);
    const auto level = [difference](PathRelation one, PathRelation two, PathRelation more) {
        return difference == 1 ? one : difference == 2 ? two : more;
    };
    // With different depths only a text prefix makes a relation, and the difference gives its
    // level: "a.b.c" against "a" has 3 and 1 components and is ChildLevel2. Every text begins with
    // the empty one, so "a.b" against "" is ChildLevel1.
    if (difference != 0) {
        if (test.startsWith(reference))
            return level(PathRelation::ChildLevel1, PathRelation::ChildLevel2, PathRelation::ChildLevel3OrMore);
        if (reference.startsWith(test))
            return level(PathRelation::ParentLevel1, PathRelation::ParentLevel2, PathRelation::ParentLevel3OrMore);
        return PathRelation::Unrelated;
    }
    const auto last = [](const QString &path) { return path.split(u'.').last(); };
    // Without a dot lastIndexOf() gives -1, and left(-1) would return the whole path. The lower
    // bound of 0 makes the parent empty instead.
    const auto parent = [](const QString &path) { return path.left(std::max<qsizetype>(path.lastIndexOf(u'.'), 0)); };
    const bool testIndexed = last(test).contains(u'[');
    // Entered when exactly one of the last components has a bracket. That path is cut at its last
    // bracket, so "a.b[2]" becomes "a.b" and is compared with the other one.
    if (testIndexed != last(reference).contains(u'[')) {
        const QString &indexed = testIndexed ? test : reference;
        if ((testIndexed ? reference : test) == indexed.left(indexed.lastIndexOf(u'[')))
            return PathRelation::Same;
    }
    if (test == reference)
        return PathRelation::Same;
    // Both paths have the same number of components here, so a count of 1 holds for both.
    if (testCount == 1 || parent(test) == parent(reference))
        return PathRelation::Sibling;
    return PathRelation::Unrelated;
}

} // namespace

void ProtobufReflectionTest::comparePathsAsDefinedOnEveryShortPath()
{
    QStringList paths{QString()};
    // Builds the strings length by length: first to end spans those of the previous length, and
    // each is extended by every character. That gives 1 + 6 + 36 + 216 + 1296 = 1555 paths and
    // about 2.4 million pairs, so a greater length soon becomes slow.
    for (qsizetype first = 0, length = 1; length <= 4; ++length) {
        // Taken before the loop, because the loop itself makes the list longer.
        const qsizetype end = paths.size();
        for (qsizetype i = first; i < end; ++i) {
            // Few characters, but enough for name prefixes, empty components and unbalanced
            // brackets.
            for (const QChar character : QStringLiteral("ab.[]1"))
                paths.append(paths.at(i) + character);
        }
        first = end;
    }
    for (const QString &test : std::as_const(paths)) {
        for (const QString &reference : std::as_const(paths)) {
            // Compared by hand so that the failure message can name the two paths; the first
            // difference ends the test.
            if (vardix::reflection::comparePaths(test, reference) != definedRelation(test, reference))
                QFAIL(qPrintable(QStringLiteral("\"%1\" against \"%2\"").arg(test, reference)));
        }
    }
}

void ProtobufReflectionTest::comparePaths()
{
    QFETCH(QString, test);
    QFETCH(QString, reference);
    QFETCH(PathRelation, relation);
    QCOMPARE(vardix::reflection::comparePaths(test, reference), relation);
}

void ProtobufReflectionTest::wellFormedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("wellFormed");
    // Covers both ends of the 32-bit int range; 2147483648, one above it, is among the malformed
    // paths. One trailing dot is accepted, two are not.
    const QStringList wellFormed{"", "a", "a.b", "a_b[0]", "a[12].b9", "a[-1].b[-20]", "a[2147483647]",
                                 "a[-2147483648]", "a.", "a[1].b."};
    // Leading zeros, a plus sign, spaces and a negative zero are refused, so an index has a single
    // spelling.
    const QStringList malformed{".",      ".a",      "a..b",  "a.b..", "a[01]", "a[+1]",  "a[ 1]",         "a[1 ]",
                                "a[x]",   "a[]",     "a[-0]", "a[-]",  "a[1",   "a[1]b",  "a[1][2]",       "[1]",
                                "a[2147483648]", "a b", "a.\u00e9", "a[-01]"};
    // The empty path gets a row name of its own, as a blank one would not tell which row failed.
    for (const QString &path : wellFormed)
        QTest::addRow("%s", qPrintable(path.isEmpty() ? QStringLiteral("(empty)") : path)) << path << true;
    for (const QString &path : malformed)
        QTest::addRow("%s", qPrintable(path)) << path << false;
}

void ProtobufReflectionTest::wellFormedPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, wellFormed);
    QCOMPARE(vardix::reflection::isWellFormedPath(path), wellFormed);
}

// Creates no application object, so a test added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(ProtobufReflectionTest)
#include "tst_protobufreflection.moc"
