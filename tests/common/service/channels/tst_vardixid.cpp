/*
 * Checks the bit layout, ordering, debug text and meta-type behaviour of the 32-bit identifiers
 * VardixId and VardixEnum. The table-driven slots wrap a raw number and compare what the accessors
 * or the debug stream give with the columns of the current row. Meta-types are registered once
 * before the test slots run, because the lookups by name depend on it. Apart from that
 * registration the slots share no state.
 */
#include "service/channels/channelmetatypes.h"
#include "service/channels/vardixid.h"

#include <QtCore/QHash>
#include <QtCore/QMetaType>
#include <QtCore/QVariant>
#include <QtTest/QTest>

class TestVardixId : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase ahead of the test slots, even when a single slot is picked on the
    // command line, so metaTypesByName finds its names registered.
    void initTestCase() { registerChannelMetaTypes(); }

    void fields_data();
    void fields();
    void defaultIsZeroAndFirst();
    void ordersUnsigned();
    void debugForm_data();
    void debugForm();
    void debugFormKeepsStreamSpacing();
    void enumFields_data();
    void enumFields();
    void metaTypesByName();
    void rawPropertyIsReadOnly();
    void hashKeysSeparateInstances();
};

// The rows fix the layout: bits 0-15 base, 16-23 index, 24 version, 28 user, 29 event, 30 string.
// Bits 25-27 and bit 31 must change none of these fields.
void TestVardixId::fields_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<int>("baseId");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("event");
    QTest::addColumn<bool>("string");

    QTest::newRow("zero") << 0u << 0 << 0 << 0 << false << false << false;
    QTest::newRow("first catalogue channel") << 0x01000001u << 1 << 0 << 1 << false << false << false;
    QTest::newRow("no channel") << VardixId::NoChannel << 2 << 0 << 1 << false << true << false;
    QTest::newRow("second pedal instance") << 0x0102006Bu << 0x6B << 2 << 1 << false << false << false;
    // 0x0186FFFF splits into version 1, index 0x86 and base 0xFFFF; a base with all its bits set
    // must not spill into the index.
    QTest::newRow("named instance rear right") << 0x0186FFFFu << 0xFFFF << 0x86 << 1 << false << false << false;
    QTest::newRow("wildcard index") << 0x01FF0010u << 0x10 << 255 << 1 << false << false << false;
    QTest::newRow("user channel") << 0x11000005u << 5 << 0 << 1 << true << false << false;
    QTest::newRow("string channel") << 0x41000B01u << 0xB01 << 0 << 1 << false << false << true;
    // The device field sits between version and user and must not leak into either.
    QTest::newRow("device bits only") << 0x0E000000u << 0 << 0 << 0 << false << false << false;
    QTest::newRow("reserved bit only") << 0x80000000u << 0 << 0 << 0 << false << false << false;
    // The version reads 1 here, not 15: it is one bit wide, and the three device bits above it
    // have to be masked off.
    QTest::newRow("all bits") << 0xFFFFFFFFu << 0xFFFF << 255 << 1 << true << true << true;
}

void TestVardixId::fields()
{
    QFETCH(quint32, raw);
    const VardixId id(raw);
    QCOMPARE(id.raw(), raw);
    // QTEST fetches the column with the type of its first argument, so the casts to int must match
    // the int columns declared in fields_data().
    QTEST(int(id.baseId()), "baseId");
    QTEST(int(id.index()), "index");
    QTEST(int(id.version()), "version");
    QTEST(id.isUser(), "user");
    QTEST(id.isEvent(), "event");
    QTEST(id.isString(), "string");
}

void TestVardixId::defaultIsZeroAndFirst()
{
    QCOMPARE(VardixId().raw(), 0u);
    QCOMPARE(VardixId(), VardixId(0));
    QVERIFY(VardixId() < VardixId(1));
    QVERIFY(VardixId() < VardixId(0xFFFFFFFFu));
    QCOMPARE(VardixEnum().raw(), 0u);
    QCOMPARE(VardixEnum(), VardixEnum(0));
    QVERIFY(VardixEnum() < VardixEnum(1));
}

void TestVardixId::ordersUnsigned()
{
    // As signed 32-bit numbers 0x80000000 would be negative and sort first; these pairs fail if
    // the comparison ever goes through int.
    QVERIFY(VardixId(0x7FFFFFFFu) < VardixId(0x80000000u));
    QVERIFY(VardixEnum(0x7FFFFFFFu) < VardixEnum(0x80000000u));
    // Same base 0x64, but index 0 against index 1: equality covers the whole raw value, not just
    // the base.
    QVERIFY(VardixId(0x01000064u) != VardixId(0x01010064u));

    // Meta-type comparison is what QVariant-based code (sorting proxies) relies on.
    const QVariant low = QVariant::fromValue(VardixId(0x7FFFFFFFu));
    const QVariant high = QVariant::fromValue(VardixId(0x80000000u));
    // QVariant::compare gives Unordered when it has no ordering for the type, so Less also shows
    // that the meta-type knows the comparison.
    QCOMPARE(QVariant::compare(low, high), QPartialOrdering::Less);
    QCOMPARE(low, QVariant::fromValue(VardixId(0x7FFFFFFFu)));
}

void TestVardixId::debugForm_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("catalogue channel")
        << QVariant::fromValue(VardixId(0x01000064u)) << "(baseID=100, index=0, user=false, version=1)";
    QTest::newRow("event bit not shown")
        << QVariant::fromValue(VardixId(VardixId::NoChannel)) << "(baseID=2, index=0, user=false, version=1)";
    // 0x1086006B has bit 28 set and bit 24 clear, which gives user=true and version=0; index 0x86
    // prints as 134 and base 0x6B as 107.
    QTest::newRow("instance and user")
        << QVariant::fromValue(VardixId(0x1086006Bu)) << "(baseID=107, index=134, user=true, version=0)";
    QTest::newRow("user enumeration")
        << QVariant::fromValue(VardixEnum(0x00100005u)) << "VardixEnum(id=5, user=true)";
    // 0x000FFFFF fills the 20 number bits, 1048575, and leaves the user bit just above them clear.
    QTest::newRow("fixed enumeration")
        << QVariant::fromValue(VardixEnum(0x000FFFFFu)) << "VardixEnum(id=1048575, user=false)";
}

void TestVardixId::debugForm()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);

    QString text;
    QDebug stream(&text);
    // The value column carries both identifier types in a QVariant, so the stored meta-type
    // decides which stream operator is exercised.
    if (value.metaType() == QMetaType::fromType<VardixId>())
        stream << value.value<VardixId>();
    else
        stream << value.value<VardixEnum>();
    // QDebug puts a space after each streamed item; trimming keeps that trailing space out of the
    // comparison.
    QCOMPARE(text.trimmed(), expected);
}

void TestVardixId::debugFormKeepsStreamSpacing()
{
    QString spaced;
    // An operator that switched automatic spacing off without restoring it would join the 7 to its
    // neighbours, and one that always added a space would leave a blank before the list's closing
    // bracket.
    QDebug(&spaced) << VardixId(1) << 7 << QList<VardixId>{VardixId(0x01000002u)};
    QCOMPARE(spaced.trimmed(),
             QStringLiteral("(baseID=1, index=0, user=false, version=0) 7 QList((baseID=2, index=0, user=false, version=1))"));
}

void TestVardixId::enumFields_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<quint32>("enumId");
    QTest::addColumn<bool>("user");

    QTest::newRow("zero") << 0u << 0u << false;
    QTest::newRow("fixed") << 0x00000011u << 0x11u << false;
    QTest::newRow("user") << 0x00100005u << 5u << true;
    QTest::newRow("largest number") << 0x000FFFFFu << 0xFFFFFu << false;
    // 0xFFF00003 sets bits 20 to 31: bit 20 gives user=true, bits 21 to 31 are ignored, and the
    // number stays 3.
    QTest::newRow("reserved bits ignored") << 0xFFF00003u << 3u << true;
}

void TestVardixId::enumFields()
{
    QFETCH(quint32, raw);
    const VardixEnum id(raw);
    QCOMPARE(id.raw(), raw);
    QTEST(id.enumId(), "enumId");
    QTEST(id.isUser(), "user");
}

void TestVardixId::metaTypesByName()
{
    // Also the map of channel properties, though nothing here uses it: the
    // registration must not hang on which objects the linker keeps.
    for (const char *name : {"VardixId", "VardixEnum", "QList<VardixId>", "ChannelIdToProperties"})
        QVERIFY2(QMetaType::fromName(name).isValid(), name);

    const QList<VardixId> ids{VardixId(1), VardixId(VardixId::NoChannel)};
    const QVariant list = QVariant::fromValue(ids);
    // The type found by name must be the very type the template produces, otherwise a list passed
    // by name would not convert back.
    QCOMPARE(list.metaType(), QMetaType::fromName("QList<VardixId>"));
    QCOMPARE(list.value<QList<VardixId>>(), ids);
}

void TestVardixId::rawPropertyIsReadOnly()
{
    for (const QMetaObject *meta : {&VardixId::staticMetaObject, &VardixEnum::staticMetaObject}) {
        // propertyCount() includes inherited properties, so 1 means that raw is the only one and
        // property(0) is sure to be it.
        QCOMPARE(meta->propertyCount(), 1);
        const QMetaProperty raw = meta->property(0);
        QCOMPARE(raw.name(), "raw");
        QVERIFY(!raw.isWritable());
        QVERIFY(!raw.hasNotifySignal());
    }
    const VardixId id(0x0102006Bu);
    // Gadgets are not QObjects, so the property is read through a pointer to the value itself.
    QCOMPARE(VardixId::staticMetaObject.property(0).readOnGadget(&id).toUInt(), 0x0102006Bu);
}

void TestVardixId::hashKeysSeparateInstances()
{
    // Keys 0x0101006B and 0x0102006B share base 0x6B and differ in the index. The third insert
    // repeats the first key and replaces its value, which leaves two entries with 3 under the
    // first.
    QHash<VardixId, int> byId;
    byId.insert(VardixId(0x0101006Bu), 1);
    byId.insert(VardixId(0x0102006Bu), 2);
    byId.insert(VardixId(0x0101006Bu), 3);
    QCOMPARE(byId.size(), 2);
    QCOMPARE(byId.value(VardixId(0x0101006Bu)), 3);
    QCOMPARE(VardixId(0x0101006Bu).baseId(), VardixId(0x0102006Bu).baseId());
}

QTEST_GUILESS_MAIN(TestVardixId)
#include "tst_vardixid.moc"
