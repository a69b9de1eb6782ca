/*
 * Tests the chat history model: its roles, the signals for appended rows, arrival times, and the
 * two limits on its size, one in lines and one in bytes of text. Each slot builds its own model,
 * feeds it through addMessage() or addMessages() and reads it back through data(). The history
 * tests number the lines in sending order, so the text of a row tells whether the newest lines
 * were kept and in which order. Those tests also watch olderLinesDropped, which must come once
 * however often lines are lost.
 */
#include "service/chat/chatmessagemodel.h"

#include <QtCore/QDateTime>
#include <QtCore/QMetaEnum>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>

class tst_ChatMessageModel : public QObject
{
    Q_OBJECT

private slots:
    void newModelIsEmpty();
    void rowData_data();
    void rowData();
    void roleNamesAreExactlyTheFive();
    void appendsAnnounceOneRowAtTheEnd();
    void linesKeepTheTimeTheyArrived();
    void historyKeepsTheNewestLines_data();
    void historyKeepsTheNewestLines();
    void historyKeepsItsTextWithinTheBudget_data();
    void historyKeepsItsTextWithinTheBudget();
};

namespace {

// The memory the text of the history's rows takes.
qsizetype textBytes(const ChatMessageModel &model)
{
    qsizetype bytes = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        bytes += (model.data(index, ChatMessageModel::SenderNameRole).toString().size()
                  + model.data(index, ChatMessageModel::TextRole).toString().size())
                 * qsizetype(sizeof(QChar));
    }
    return bytes;
}

} // namespace

void tst_ChatMessageModel::newModelIsEmpty()
{
    ChatMessageModel model;
    QCOMPARE(model.rowCount(), 0);
    // On an empty model index(0, 0) is itself invalid, so this asks data() to cope with an invalid
    // index, as the next check does with another role.
    QVERIFY(!model.data(model.index(0, 0), ChatMessageModel::SenderNameRole).isValid());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
}

void tst_ChatMessageModel::rowData_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("own");
    QTest::addColumn<QString>("display");

    QTest::newRow("someone else's line") << "Pit wall" << "Box this lap" << false << "Pit wall: Box this lap";
    QTest::newRow("own line") << "Car 7" << "Copy" << true << "Car 7: Copy";
    // The separator is there even when both parts are empty, which leaves just ": ".
    QTest::newRow("empty sender and text") << "" << "" << false << ": ";
}

void tst_ChatMessageModel::rowData()
{
    QFETCH(QString, sender);
    QFETCH(QString, text);
    QFETCH(bool, own);
    QFETCH(QString, display);

    ChatMessageModel model;
    model.addMessage({sender, text, own});
    const QModelIndex row = model.index(0, 0);

    QCOMPARE(model.data(row, ChatMessageModel::DisplayRole).toString(), display);
    QCOMPARE(model.data(row, ChatMessageModel::SenderNameRole).toString(), sender);
    QCOMPARE(model.data(row, ChatMessageModel::TextRole).toString(), text);
    // toBool() would also accept a number or a string, so the type is checked on its own.
    QCOMPARE(model.data(row, ChatMessageModel::IsOwnRole).typeId(), QMetaType::Bool);
    QCOMPARE(model.data(row, ChatMessageModel::IsOwnRole).toBool(), own);
    QVERIFY(!model.data(row, Qt::DecorationRole).isValid());
    // Row 1 is one past the only line, so it must give no data.
    QVERIFY(!model.data(model.index(1, 0), ChatMessageModel::SenderNameRole).isValid());
    // A flat list has no children: asked with a row as parent, the count is 0 although the model
    // holds a line.
    QCOMPARE(model.rowCount(row), 0);
}

void tst_ChatMessageModel::roleNamesAreExactlyTheFive()
{
    ChatMessageModel model;
    // 0 is Qt::DisplayRole and 257 is Qt::UserRole + 1. Comparing the whole hash fails on an extra
    // role as well as on a lost or renumbered one.
    const QHash<int, QByteArray> expected{
        {0, "display"}, {257, "senderName"}, {258, "messageText"}, {259, "isOwn"}, {260, "arrivedAt"}};
    QCOMPARE(model.roleNames(), expected);
    const QMetaEnum roles = QMetaEnum::fromType<ChatMessageModel::MessageRole>();
    QCOMPARE(roles.keyCount(), 5);
    QCOMPARE(roles.keyToValue("IsOwnRole"), 259);
    QCOMPARE(roles.keyToValue("ArrivedAtRole"), 260);
}

void tst_ChatMessageModel::appendsAnnounceOneRowAtTheEnd()
{
    ChatMessageModel model;
    // The tester listens to the model's signals and checks its consistency on each change; in
    // QtTest mode a breach counts as a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    for (int i = 0; i < 3; ++i)
        model.addMessage({QStringLiteral("Pit wall"), QString::number(i), false});

    QCOMPARE(inserted.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // rowsInserted carries parent, first and last. An invalid parent means the top level, and
        // first equal to last equal to i means one row appended after the i rows already there.
        QVERIFY(!inserted.at(i).at(0).toModelIndex().isValid());
        QCOMPARE(inserted.at(i).at(1).toInt(), i);
        QCOMPARE(inserted.at(i).at(2).toInt(), i);
    }
    QCOMPARE(model.data(model.index(2, 0), ChatMessageModel::TextRole).toString(), QStringLiteral("2"));
}

// Each line keeps the time the history took it, one at a time or in a batch, while the
// clock goes on.
void tst_ChatMessageModel::linesKeepTheTimeTheyArrived()
{
    ChatMessageModel model;
    QDateTime now(QDate(2024, 5, 1), QTime(11, 32));
    // The lambda holds a reference to now, so moving now forward later moves the model's clock
    // too.
    model.setClock([&now] { return now; });
    const auto arrivedAt = [&model](int row) {
        return model.data(model.index(row, 0), ChatMessageModel::ArrivedAtRole).toDateTime();
    };

    model.addMessage({QStringLiteral("Car 7"), QStringLiteral("Box this lap"), true});
    now = now.addSecs(120);
    model.addMessages({{QStringLiteral("Pit wall"), QStringLiteral("Copy"), false},
                       {QStringLiteral("Pit wall"), QStringLiteral("Softs"), false}});
    // The clock reads 11:36 when the rows are checked. A model that asked for the time in data()
    // instead of on arrival would show that in all three rows.
    now = now.addSecs(120);

    QCOMPARE(model.data(model.index(0, 0), ChatMessageModel::ArrivedAtRole).typeId(), QMetaType::QDateTime);
    QCOMPARE(arrivedAt(0), QDateTime(QDate(2024, 5, 1), QTime(11, 32)));
    QCOMPARE(arrivedAt(1), QDateTime(QDate(2024, 5, 1), QTime(11, 34)));
    // Both lines of the batch carry 11:34, the time of their insertion.
    QCOMPARE(arrivedAt(2), QDateTime(QDate(2024, 5, 1), QTime(11, 34)));
}

void tst_ChatMessageModel::historyKeepsTheNewestLines_data()
{
    QTest::addColumn<QList<int>>("batches"); // how many lines each insertion brings
    constexpr int cap = ChatMessageModel::maxLines;

    // Parentheses matter: QList<int>(cap + 3, 1) is cap + 3 insertions of one line, while braces
    // would make a list of two numbers.
    QTest::newRow("one at a time past the cap") << QList<int>(cap + 3, 1);
    // Sends cap + 15 lines in all, so the first 15 go and row 0 must read "15".
    QTest::newRow("a batch that crosses the cap") << QList<int>{cap - 10, 25};
    QTest::newRow("one batch larger than the cap") << QList<int>{3 * cap + 7};
    // The first batch fills the history without a loss; each later one drops 400 lines, but only
    // the first of them may be announced.
    QTest::newRow("full, then more batches") << QList<int>{cap, 400, 400, 400};
}

// A flood keeps the newest lines in their order; the first loss is told once.
void tst_ChatMessageModel::historyKeepsTheNewestLines()
{
    QFETCH(QList<int>, batches);
    ChatMessageModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy dropped(&model, &ChatMessageModel::olderLinesDropped);

    // Runs on across batches, so each line's text is its place in the whole sequence.
    int sent = 0;
    for (const int size : batches) {
        QList<ChatMessage> lines;
        for (int i = 0; i < size; ++i)
            lines.append({QStringLiteral("Pit wall"), QString::number(sent++), false});
        // Batches of one go through addMessage(), so the limit is tested on both ways of adding.
        if (size == 1)
            model.addMessage(lines.first());
        else
            model.addMessages(lines);
        QVERIFY(model.rowCount() <= ChatMessageModel::maxLines);
    }

    const int kept = std::min(sent, int(ChatMessageModel::maxLines));
    QCOMPARE(model.rowCount(), kept);
    // Checks the two ends of the history. With cap + 15 lines sent, row 0 holds "15" and the last
    // row holds the number cap + 14.
    for (const int row : {0, kept - 1})
        QCOMPARE(model.data(model.index(row, 0), ChatMessageModel::TextRole).toString(),
                 QString::number(sent - kept + row));
    QCOMPARE(dropped.size(), sent > ChatMessageModel::maxLines ? 1 : 0);
}

void tst_ChatMessageModel::historyKeepsItsTextWithinTheBudget_data()
{
    QTest::addColumn<QList<int>>("batches"); // how many lines each insertion brings
    QTest::addColumn<qsizetype>("lineLength");
    // A line just under what a client takes off the wire.
    constexpr qsizetype longest = 64 * 1024 - 64;
    // How many of the longest lines fit by text alone, rounded down. One such line is 65472
    // characters, or 130944 bytes.
    constexpr qsizetype budgetInLongest = ChatMessageModel::maxTextBytes / (longest * qsizetype(sizeof(QChar)));

    QTest::newRow("long lines one at a time") << QList<int>(int(budgetInLongest) + 20, 1) << longest;
    QTest::newRow("one batch of long lines") << QList<int>{int(budgetInLongest) * 3} << longest;
    QTest::newRow("long lines after a full budget") << QList<int>{int(budgetInLongest), 5, 5} << longest;
    // lineLength counts characters, so a line of maxTextBytes characters takes twice the budget.
    // Three arrive and one stays; the fourth then replaces it.
    QTest::newRow("a line larger than the budget stays alone")
        << QList<int>{3, 1} << qsizetype(ChatMessageModel::maxTextBytes);
}

// However long the lines, the history's text stays within its budget: the newest lines
// are kept in their order, the newest always, and the first loss is told once with the
// number of lines kept.
void tst_ChatMessageModel::historyKeepsItsTextWithinTheBudget()
{
    QFETCH(QList<int>, batches);
    QFETCH(qsizetype, lineLength);
    ChatMessageModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy dropped(&model, &ChatMessageModel::olderLinesDropped);

    int sent = 0;
    // Stays -1 until the first loss, so the row count is noted only once.
    int keptAtFirstLoss = -1;
    for (const int size : batches) {
        QList<ChatMessage> lines;
        for (int i = 0; i < size; ++i) {
            const QString serial = QString::number(sent++);
            // The serial number leads and x pads the line to exactly lineLength characters.
            lines.append({QStringLiteral("Pit wall"), serial + QString(lineLength - serial.size(), u'x'), false});
        }
        model.addMessages(lines);
        // Has to be read right after the batch that caused the loss, since later batches may
        // change the row count.
        if (keptAtFirstLoss < 0 && !dropped.isEmpty())
            keptAtFirstLoss = model.rowCount();
        QVERIFY(model.rowCount() >= 1);
        // A single remaining line may exceed the budget, because the newest is kept whatever its
        // length; the limit applies from two rows on.
        if (model.rowCount() > 1)
            QVERIFY2(textBytes(model) <= ChatMessageModel::maxTextBytes, qPrintable(QString::number(textBytes(model))));
    }

    const int kept = model.rowCount();
    // Makes sure the row really lost lines; otherwise the checks below would say nothing about
    // dropping.
    QVERIFY(kept < sent);
    // The x after the number ends it: without it a line numbered 12 would also pass for 1.
    for (int row = 0; row < kept; ++row)
        QVERIFY(model.data(model.index(row, 0), ChatMessageModel::TextRole)
                    .toString()
                    .startsWith(QString::number(sent - kept + row) + u'x'));
    QCOMPARE(dropped.size(), 1);
    // The signal's argument is the number of lines left at the first loss, not at the end of the
    // test.
    QCOMPARE(dropped.first().first().toInt(), keptAtFirstLoss);
}

// The moc file is included at the end because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(tst_ChatMessageModel)
#include "tst_chatmessagemodel.moc"
