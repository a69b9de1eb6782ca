// The CAN monitor's table of latest frames and its filter.

#include "service/canmonitor/canmessagefiltermodel.h"
#include "service/canmonitor/canmessagelistmodel.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// Takes the base class, so the table and its filter can both be read. A position off the table
// gives an invalid QVariant.
QVariant cell(const QAbstractItemModel &model, int row, int column, int role = CanMessageListModel::ValueRole)
{
    return model.index(row, column).data(role);
}

// One flag for each byte column: ten columns less device and address make eight. An invalid
// QVariant would read as false, so a column without a byte counts as unchanged.
QList<bool> changedFlags(const CanMessageListModel &model, int row)
{
    QList<bool> flags;
    for (int column = CanMessageListModel::FirstByteColumn; column < model.columnCount(); ++column)
        flags.append(cell(model, row, column, CanMessageListModel::ChangedRole).toBool());
    return flags;
}

} // namespace

// The class holds no data: each test builds its own models, so tests can be reordered freely.
// Where a QAbstractItemModelTester is attached, it listens to the model's signals and fails the
// test on a breach of the model rules, so it has to be in place before the changes it should
// watch.
class CanMonitorTest : public QObject
{
    Q_OBJECT

private slots:
    void rowShowsDeviceAddressAndBytes();
    void changedBytesAreMarkedBetweenFramesOfOneLength_data();
    void changedBytesAreMarkedBetweenFramesOfOneLength();
    void rowsSortByDeviceThenAddress();
    void rowsPerDeviceAreCapped();
    void devicesAreCapped_data();
    void devicesAreCapped();
    void pausedIgnoresFramesButClearWorks();
    void clearingAnEmptyTableSaysNothing();
    void idFilter_data();
    void idFilter();
    void deviceFilterAndCount();
};

void CanMonitorTest::rowShowsDeviceAddressAndBytes()
{
    CanMessageListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.roleNames(),
             (QHash<int, QByteArray>{{256, "value"}, {257, "changed"}, {258, "isNumber"}}));
    // Nine bytes against eight byte columns: device and address take columns 0 and 1, the first
    // eight bytes columns 2 to 9.
    model.addMessage(QStringLiteral("can0"), 0x100, {1, 2, 3, 4, 5, 6, 7, 8, 9});

    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 10);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    QCOMPARE(cell(model, 0, 0), QVariant(QStringLiteral("can0")));
    QCOMPARE(cell(model, 0, 1), QVariant(0x100));
    QCOMPARE(cell(model, 0, 2), QVariant(1u));
    QCOMPARE(cell(model, 0, 9), QVariant(8u)); // the ninth byte is kept but not shown
    QCOMPARE(cell(model, 0, 0, CanMessageListModel::IsNumberRole), QVariant(false));
    QCOMPARE(cell(model, 0, 5, CanMessageListModel::IsNumberRole), QVariant(true));
    // The display role is left empty, so a view has to ask for ValueRole.
    QVERIFY(!cell(model, 0, 0, Qt::DisplayRole).isValid());

    // A one-byte frame leaves its other byte cells invalid, not 0, so a missing byte can be told
    // from a zero one. Address 0x101 sorts after 0x100, hence row 1.
    model.addMessage(QStringLiteral("can0"), 0x101, {7});
    QCOMPARE(cell(model, 1, 2), QVariant(7u));
    QVERIFY(!cell(model, 1, 3).isValid());
    QVERIFY(!model.data(model.index(2, 0), CanMessageListModel::ValueRole).isValid());
}

void CanMonitorTest::changedBytesAreMarkedBetweenFramesOfOneLength_data()
{
    QTest::addColumn<QList<uint>>("first");
    QTest::addColumn<QList<uint>>("second");
    QTest::addColumn<QList<bool>>("changed");

    const QList<bool> none(8, false);
    QList<bool> middle = none;
    middle[1] = true;
    QTest::newRow("middle byte") << QList<uint>{1, 2, 3} << QList<uint>{1, 9, 3} << middle;
    QTest::newRow("same bytes") << QList<uint>{1, 2, 3} << QList<uint>{1, 2, 3} << none;
    // All three shared positions differ here, yet nothing is marked: bytes are compared only when
    // both frames have the same length.
    QTest::newRow("longer frame") << QList<uint>{1, 2, 3} << QList<uint>{4, 5, 6, 7} << none;
    QTest::newRow("shorter frame") << QList<uint>{1, 2} << QList<uint>{3} << none;
}

void CanMonitorTest::changedBytesAreMarkedBetweenFramesOfOneLength()
{
    QFETCH(QList<uint>, first);
    QFETCH(QList<uint>, second);
    CanMessageListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addMessage(QStringLiteral("can0"), 0x100, first);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy counts(&model, &CanMessageListModel::countChanged);
    model.addMessage(QStringLiteral("can0"), 0x100, second);

    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(counts.size(), 0);
    QTEST(changedFlags(model, 0), "changed");
    QCOMPARE(cell(model, 0, 2), QVariant(second.first()));
    // One signal spans the byte columns 2 to 9 in every data row, even when the bytes are the same
    // or the frame is shorter. It names the two roles a view has to read again, 256 for the value
    // and 257 for the mark.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex(), model.index(0, 2));
    QCOMPARE(changes.first().at(1).toModelIndex(), model.index(0, 9));
    QCOMPARE(changes.first().at(2).value<QList<int>>(), (QList<int>{256, 257}));
}

void CanMonitorTest::rowsSortByDeviceThenAddress()
{
    CanMessageListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy devices(&model, &CanMessageListModel::devicesChanged);
    QSignalSpy counts(&model, &CanMessageListModel::countChanged);
    // Five frames give four rows, as the last repeats can1 with address 7, and three devices, as
    // Can1 and can1 count as two. Names are ordered by character code, capital C before small c,
    // and addresses as signed numbers, -1 before 7. An empty frame still makes a row.
    model.addMessage(QStringLiteral("can2"), 5, {});
    model.addMessage(QStringLiteral("can1"), 7, {});
    model.addMessage(QStringLiteral("can1"), -1, {});
    model.addMessage(QStringLiteral("Can1"), 0, {});
    model.addMessage(QStringLiteral("can1"), 7, {1});

    QCOMPARE(model.devices(), (QStringList{"Can1", "can1", "can2"}));
    QCOMPARE(devices.size(), 3);
    QCOMPARE(counts.size(), 4);
    QCOMPARE(model.count(), 4);
    QList<std::pair<QString, int>> keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys.append({cell(model, row, 0).toString(), cell(model, row, 1).toInt()});
    QCOMPARE(keys, (QList<std::pair<QString, int>>{{"Can1", 0}, {"can1", -1}, {"can1", 7}, {"can2", 5}}));
}

void CanMonitorTest::rowsPerDeviceAreCapped()
{
    CanMessageListModel model;
    for (int address = 0; address < CanMessageListModel::MaxRowsPerDevice; ++address)
        model.addMessage(QStringLiteral("can0"), address, {0});
    QCOMPARE(model.rowCount(), 512);
    QSignalSpy counts(&model, &CanMessageListModel::countChanged);
    // A new address beyond the 512 rows of its device is dropped without a count signal.
    model.addMessage(QStringLiteral("can0"), 100000, {0});
    QCOMPARE(model.rowCount(), 512);
    QCOMPARE(counts.size(), 0);

    // A full device still takes updates of addresses it has. Addresses 0 to 511 sort into rows 0
    // to 511, so this one is the last row.
    model.addMessage(QStringLiteral("can0"), 511, {9});
    QCOMPARE(cell(model, 511, 2), QVariant(9u));
    // The limit belongs to each device, so another one starts with room of its own: 512 + 1 = 513
    // rows.
    model.addMessage(QStringLiteral("can1"), 0, {0});
    QCOMPARE(model.rowCount(), 513);
}

void CanMonitorTest::devicesAreCapped_data()
{
    QTest::addColumn<int>("sent");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("at the limit") << CanMessageListModel::MaxDevices << false;
    QTest::newRow("one more") << CanMessageListModel::MaxDevices + 1 << true;
    QTest::newRow("many more") << 1000 << true;
}

void CanMonitorTest::devicesAreCapped()
{
    QFETCH(int, sent);
    QFETCH(bool, dropped);
    const QRegularExpression warning(QStringLiteral("^canmonitor: more than 64 devices"));
    // ignoreMessage uses up one matching warning and fails the test if it never comes;
    // failOnWarning then fails on a further one. Together they demand exactly one warning when
    // devices are dropped and none at the limit.
    if (dropped)
        QTest::ignoreMessage(QtWarningMsg, warning); // once, however many are dropped
    QTest::failOnWarning(warning);
    CanMessageListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int device = 0; device < sent; ++device) {
        // Padding to four digits makes text order equal number order, so after 1000 devices the
        // last one kept is bus0063. Without it bus10 would sort before bus2.
        model.addMessage(QStringLiteral("bus%1").arg(device, 4, 10, QLatin1Char('0')), 1, {0});
        model.addMessage(QStringLiteral("bus%1").arg(device, 4, 10, QLatin1Char('0')), 2, {0});
    }
    const int kept = std::min(sent, CanMessageListModel::MaxDevices);
    QCOMPARE(model.devices().size(), kept);
    QCOMPARE(model.devices().last(), QStringLiteral("bus%1").arg(kept - 1, 4, 10, QLatin1Char('0')));
    QCOMPARE(model.rowCount(), 2 * kept);

    // Devices already shown still gain addresses and updates.
    model.addMessage(QStringLiteral("bus0000"), 3, {4});
    model.addMessage(QStringLiteral("bus0000"), 1, {5});
    QCOMPARE(model.rowCount(), 2 * kept + 1);
    QCOMPARE(cell(model, 0, 2), QVariant(5u));

    // Clearing frees the device slots as well, so a new name is accepted again.
    model.clearMessages();
    model.addMessage(QStringLiteral("other"), 1, {0});
    QCOMPARE(model.devices(), QStringList{"other"});
}

void CanMonitorTest::pausedIgnoresFramesButClearWorks()
{
    CanMessageListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addMessage(QStringLiteral("can0"), 1, {1});
    QSignalSpy paused(&model, &CanMessageListModel::pausedChanged);
    // Goes through the property system, as QML would; setting the same value again must not
    // signal.
    QVERIFY(model.setProperty("paused", true));
    model.setPaused(true);
    QCOMPARE(paused.size(), 1);

    model.addMessage(QStringLiteral("can0"), 1, {2});
    model.addMessage(QStringLiteral("can0"), 2, {2});
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(cell(model, 0, 2), QVariant(1u));

    QSignalSpy counts(&model, &CanMessageListModel::countChanged);
    QSignalSpy devices(&model, &CanMessageListModel::devicesChanged);
    // Clearing empties rows and devices despite the pause, with one signal for each.
    model.clearMessages();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.devices().isEmpty());
    QCOMPARE(counts.size(), 1);
    QCOMPARE(devices.size(), 1);
}

void CanMonitorTest::clearingAnEmptyTableSaysNothing()
{
    CanMessageListModel model;
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy counts(&model, &CanMessageListModel::countChanged);
    model.clearMessages();
    QCOMPARE(removed.size(), 0);
    QCOMPARE(counts.size(), 0);
}

void CanMonitorTest::idFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<int>>("accepted");

    const QList<int> all{26, 0x26, 0x11A, 0x7FF};
    QTest::newRow("none") << "" << all;
    // Part of an id is enough, so 1a finds 0x11A as well.
    QTest::newRow("hex any case") << "1a" << QList<int>{26, 0x11A}; // 26 is 0x1A
    // The text is searched in both the decimal and the hex form: 26 matches itself in decimal, and
    // 0x26 is 38 in decimal but 26 in hex. 0x11A, decimal 282, has it in neither.
    QTest::newRow("decimal and hex") << "26" << QList<int>{26, 0x26};
    QTest::newRow("upper hex") << "7F" << QList<int>{0x7FF};
    QTest::newRow("decimal of hex id") << "2047" << QList<int>{0x7FF};
    QTest::newRow("nothing") << "zz" << QList<int>{};
}

void CanMonitorTest::idFilter()
{
    QFETCH(QString, filter);
    QFETCH(QList<int>, accepted);
    CanMessageListModel source;
    for (const int address : {26, 0x26, 0x11A, 0x7FF})
        source.addMessage(QStringLiteral("can0"), address, {});
    CanMessageFilterModel filterModel;
    filterModel.setSourceModel(&source);
    QAbstractItemModelTester tester(&filterModel, QAbstractItemModelTester::FailureReportingMode::QtTest);

    filterModel.setIdFilter(filter);
    QList<int> shown;
    for (int row = 0; row < filterModel.rowCount(); ++row)
        shown.append(cell(filterModel, row, 1).toInt());
    QCOMPARE(shown, accepted);
    QCOMPARE(filterModel.count(), accepted.size());
}

void CanMonitorTest::deviceFilterAndCount()
{
    CanMessageListModel source;
    source.addMessage(QStringLiteral("can0"), 1, {});
    source.addMessage(QStringLiteral("CAN0"), 2, {});
    CanMessageFilterModel filterModel;
    QAbstractItemModelTester tester(&filterModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(filterModel.count(), 0);
    QSignalSpy counts(&filterModel, &CanMessageFilterModel::countChanged);
    QSignalSpy deviceFilters(&filterModel, &CanMessageFilterModel::deviceFilterChanged);
    filterModel.setSourceModel(&source);
    QCOMPARE(filterModel.count(), 2);

    // Names are matched with their case, so CAN0 drops out, and setting the same filter twice
    // signals once.
    filterModel.setDeviceFilter(QStringLiteral("can0"));
    filterModel.setDeviceFilter(QStringLiteral("can0"));
    QCOMPARE(deviceFilters.size(), 1);
    QCOMPARE(counts.size(), 1);
    QCOMPARE(filterModel.count(), 1);

    source.addMessage(QStringLiteral("can0"), 3, {});
    // The filter rejects this row, yet countChanged comes for it too: the two additions take the
    // signals from 1 to 3 while the count goes only from 1 to 2.
    source.addMessage(QStringLiteral("other"), 3, {});
    QCOMPARE(counts.size(), 3);
    QCOMPARE(filterModel.count(), 2);
    source.clearMessages();
    QCOMPARE(counts.size(), 4);
    QCOMPARE(filterModel.count(), 0);

    // A replaced source no longer drives the count.
    CanMessageListModel other;
    filterModel.setSourceModel(&other);
    // Taken after the swap, so signals raised by the swap itself do not matter.
    const qsizetype before = counts.size();
    source.addMessage(QStringLiteral("can0"), 1, {});
    QCOMPARE(counts.size(), before);
    other.addMessage(QStringLiteral("can0"), 1, {});
    QCOMPARE(counts.size(), before + 1);
}

QTEST_GUILESS_MAIN(CanMonitorTest)
#include "tst_canmonitor.moc"
