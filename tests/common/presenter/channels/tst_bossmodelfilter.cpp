/*
 * Exercises a filter model that narrows and reorders a source list while the user types. The tests
 * build a small source from Row values, attach a filter to it, set a pattern and compare the names
 * left, in the filter's own order. A new pattern takes effect through a timer, so typePattern()
 * waits on the event loop before results are read, while changed removed ids and role names are
 * checked straight after their setters. Signal spies and a counting subclass show how rows moved
 * and what that cost. A local source is declared before its filter, so the filter is destroyed
 * first.
 */
#include "presenter/channels/bossmodelfilter.h"
#include "waitceiling.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QAbstractItemModelTester>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>

namespace {

// The values start above Qt::UserRole so that they cannot clash with Qt's built-in roles. The
// filter learns of them by name, through the map set in sourceWith().
enum Role { NameRole = Qt::UserRole + 1, IdRole, ValueRole };

struct Row
{
    int id;
    QString name;
    // The non-empty default keeps a row visible when a test names "value" as the role that must
    // not be empty; rows meant to fall to that rule pass "" instead.
    QString value = QStringLiteral("v");
};

// The result is a bare pointer that the caller must hand to a model, because appendRow() and
// insertRow() take ownership. The display text comes from the id, "display 2" for id 2, so a test
// can tell whether the name or the display text was matched.
QStandardItem *itemFor(const Row &row)
{
    auto *item = new QStandardItem;
    item->setData(row.id, IdRole);
    item->setData(row.name, NameRole);
    item->setData(row.value, ValueRole);
    item->setData(QStringLiteral("display %1").arg(row.id), Qt::DisplayRole);
    return item;
}

std::unique_ptr<QStandardItemModel> sourceWith(const QList<Row> &rows)
{
    auto model = std::make_unique<QStandardItemModel>();
    // This map replaces the model's default role names, so "display" has to be listed again next
    // to the test's own roles.
    model->setItemRoleNames({{Qt::DisplayRole, "display"}, {NameRole, "name"}, {IdRole, "id"}, {ValueRole, "value"}});
    for (const Row &row : rows)
        model->appendRow(itemFor(row));
    return model;
}

// Reads through the filter's indexes, so the list shows both which rows passed and the order the
// filter gave them.
QStringList namesShown(const BossModelFilter &filter)
{
    QStringList names;
    for (int row = 0; row < filter.rowCount(); ++row)
        names << filter.index(row, 0).data(NameRole).toString();
    return names;
}

// A filter over `source` that re-filters as soon as events are processed.
void configure(BossModelFilter &filter, QStandardItemModel *source)
{
    filter.set_filterDelayMs(0);
    // The source comes before the role names here; roleNamesGivenBeforeTheSourceTakeEffect()
    // covers the opposite order.
    filter.setSourceModel(source);
    filter.set_filterTextRoleName(QStringLiteral("name"));
    filter.set_idRoleName(QStringLiteral("id"));
}

// Waits until the re-filtering that the last pattern scheduled has run: a re-filter that
// changes nothing says so by no signal, so the wait watches the filter's own timer.
void waitForRefilter(const BossModelFilter &filter)
{
    // Searching by type alone relies on the filter keeping its delay timer as a child object, with
    // no other QTimer below it. If none is found, QVERIFY returns before the pointer is used.
    const auto *timer = filter.findChild<QTimer *>();
    QVERIFY(timer);
    // If the timer is not running, the condition holds at the first check and the wait ends at
    // once. A timeout returns from this helper, not from the test that called it, so the caller's
    // own comparisons still run.
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), vardix::testwait::ceilingMs);
}

// Sets the pattern and waits for the re-filtering it schedules.
void typePattern(BossModelFilter &filter, const QString &pattern)
{
    filter.set_pattern(pattern);
    waitForRefilter(filter);
}

// layoutChanged carries the parents first and the hint second, hence index 1. The result has one
// entry per signal, so comparing it with an expected list checks the number of changes and their
// kind together.
QList<QAbstractItemModel::LayoutChangeHint> hintsOf(const QSignalSpy &layoutChanges)
{
    QList<QAbstractItemModel::LayoutChangeHint> hints;
    for (const QList<QVariant> &arguments : layoutChanges)
        hints << arguments.at(1).value<QAbstractItemModel::LayoutChangeHint>();
    return hints;
}

// Counts the work a change costs, which the signals alone do not show.
class CountingFilter : public BossModelFilter
{
public:
    // Mutable because the overrides that count are const. A test zeroes the counter after its
    // setup, since attaching the source and the first pattern filter rows too.
    mutable int rowsFiltered = 0;
    // Stays at zero as long as no two rows are compared, which shows that a change caused no
    // sorting.
    mutable int comparisons = 0;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        ++rowsFiltered;
        return BossModelFilter::filterAcceptsRow(sourceRow, sourceParent);
    }

    bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override
    {
        ++comparisons;
        return BossModelFilter::lessThan(sourceLeft, sourceRight);
    }
};

// "Oil Pressure" is the one name without a word starting with "speed". The names that begin with
// "Speed" have 5, 10 and 11 characters, so ordering them by length leaves no ties. Ids run one
// ahead of source rows: id 4 sits in row 3.
const QList<Row> dashboardRows = {
    {1, QStringLiteral("Engine Speed")},
    {2, QStringLiteral("Speed Limit")},
    {3, QStringLiteral("Oil Pressure")},
    {4, QStringLiteral("Speed")},
    {5, QStringLiteral("Front Engine Speed")},
    {6, QStringLiteral("Speed Trap")},
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. There is no shared setup, so each test builds its own source and filter.
class TestBossModelFilter : public QObject
{
    Q_OBJECT

private slots:
    // Pattern words must match neighbouring text words, each from its beginning. With "eng sp",
    // "Front Engine Speed" matches from its second word: "eng" begins "Engine" and "sp" begins
    // "Speed". In "Engine Oil Speed" the "sp" meets "Oil", so the row is hidden.
    void matchesTypedWordsAsPrefixes_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");

        QTest::newRow("consecutive prefixes") << "eng sp" << "Engine Speed" << true;
        QTest::newRow("consecutive prefixes later in text") << "eng sp" << "Front Engine Speed" << true;
        QTest::newRow("words in other order") << "eng sp" << "Speed Engine" << false;
        QTest::newRow("words not consecutive") << "eng sp" << "Engine Oil Speed" << false;
        QTest::newRow("case ignored") << "ENG" << "engine speed" << true;
        QTest::newRow("inside a word") << "gine" << "Engine" << false;
        QTest::newRow("several spaces count as one") << "  eng    sp " << "Engine   Speed" << true;
        QTest::newRow("pattern longer than text") << "eng sp oil" << "Engine Speed" << false;
        QTest::newRow("whole word") << "speed" << "Engine Speed" << true;
        QTest::newRow("pattern word longer than text word") << "speeds" << "Engine Speed" << false;
        QTest::newRow("spaces only, text has words") << "   " << "Engine" << true;
        // Spaces alone do not count as an empty pattern: the text still needs a word. A truly
        // empty pattern shows even a row with an empty name, as
        // emptyPatternShowsEveryRowButTheRemovedInSourceOrder() checks.
        QTest::newRow("spaces only, text is blanks") << "   " << "   " << false;
        QTest::newRow("empty text") << "e" << "" << false;
        QTest::newRow("blank text") << "e" << "    " << false;
        // A tab does not split words, so this text is a single word starting with "Engine", and
        // "sp" finds no word start.
        QTest::newRow("tab is not a separator") << "sp" << "Engine\tSpeed" << false;
        QTest::newRow("non-ASCII case folding") << "ÖL" << "Motor Öltemperatur" << true;
    }

    void matchesTypedWordsAsPrefixes()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, shown);

        auto source = sourceWith({{1, text}});
        BossModelFilter filter;
        configure(filter, source.get());
        typePattern(filter, pattern);

        // The source holds a single row, so the row count alone tells whether the text matched.
        QCOMPARE(filter.rowCount(), shown ? 1 : 0);
    }

    void ordersRowsThatStartWithThePatternFirstShortestFirst()
    {
        auto source = sourceWith(dashboardRows);
        BossModelFilter filter;
        configure(filter, source.get());

        typePattern(filter, QStringLiteral("speed"));
        // "Speed Trap" (10 characters, source row 5) comes before "Speed Limit" (11 characters,
        // source row 1), so length decides here and not source order. Names that hold the word
        // further on follow.
        QCOMPARE(namesShown(filter), (QStringList{"Speed", "Speed Trap", "Speed Limit", "Engine Speed",
                                                  "Front Engine Speed"}));

        // The whole pattern, spaces included, decides which rows come first.
        typePattern(filter, QStringLiteral("speed l"));
        QCOMPARE(namesShown(filter), (QStringList{"Speed Limit"}));
        // Neither name begins with the literal text "eng spe", so neither ranks as starting with
        // the pattern; both still match word by word.
        typePattern(filter, QStringLiteral("eng spe"));
        QCOMPARE(namesShown(filter), (QStringList{"Engine Speed", "Front Engine Speed"}));
    }

    // Removed identifiers stay out whatever the pattern: a channel already chosen is never
    // offered again, also before anything is typed.
    void emptyPatternShowsEveryRowButTheRemovedInSourceOrder()
    {
        // Row 2 has an empty value and row 3 an empty name, so either would be hidden as soon as a
        // pattern is set.
        auto source = sourceWith({{1, "Speed Limit"}, {2, "Speed", ""}, {3, ""}, {4, "Speed Trap"}});
        BossModelFilter filter;
        configure(filter, source.get());
        filter.set_ignoreEmptyRoleName(QStringLiteral("value"));
        filter.set_removedIds({4});

        QCOMPARE(namesShown(filter), (QStringList{"Speed Limit", "Speed", ""}));

        // With a pattern the other rules join in: row 2 falls to its empty value, row 3 has no
        // word to match, and row 4 is still removed.
        typePattern(filter, QStringLiteral("sp"));
        QCOMPARE(namesShown(filter), (QStringList{"Speed Limit"}));

        typePattern(filter, QString());
        QCOMPARE(namesShown(filter), (QStringList{"Speed Limit", "Speed", ""}));

        // The new list replaces the old one rather than adding to it, so id 4 returns while 1 and
        // 3 go.
        filter.set_removedIds({1, 3});
        QCOMPARE(namesShown(filter), (QStringList{"Speed", "Speed Trap"}));
    }

    void removedIdsAndEmptyValuesHideRowsWhilePatternIsSet()
    {
        auto source = sourceWith({{1, "Speed"}, {2, "Speed Limit", ""}, {3, "Speed Trap"}});
        BossModelFilter filter;
        configure(filter, source.get());
        typePattern(filter, QStringLiteral("sp"));
        QCOMPARE(filter.rowCount(), 3);

        // No wait is needed here: unlike a pattern, removed ids and role names take effect before
        // the setter returns.
        filter.set_removedIds({3});
        QCOMPARE(namesShown(filter), (QStringList{"Speed", "Speed Limit"}));

        filter.set_ignoreEmptyRoleName(QStringLiteral("value"));
        QCOMPARE(namesShown(filter), (QStringList{"Speed"}));

        // A role name the source does not know switches its check off instead of hiding rows. Row
        // 2 with the empty value and row 3 with the removed id therefore both come back.
        filter.set_ignoreEmptyRoleName(QStringLiteral("no such role"));
        filter.set_idRoleName(QStringLiteral("no such role"));
        QCOMPARE(filter.rowCount(), 3);
    }

    void roleNamesGivenBeforeTheSourceTakeEffect()
    {
        auto source = sourceWith({{1, "Speed"}, {2, "Speed Limit", ""}, {3, "Speed Trap"}});
        BossModelFilter filter;
        // There is no source yet to turn role names into role numbers, so the filter has to keep
        // the names and look them up when the source arrives.
        filter.set_filterDelayMs(0);
        filter.set_filterTextRoleName(QStringLiteral("name"));
        filter.set_idRoleName(QStringLiteral("id"));
        filter.set_ignoreEmptyRoleName(QStringLiteral("value"));
        filter.set_removedIds({3});
        // No componentComplete: setting the source alone must resolve every role.
        filter.setSourceModel(source.get());
        typePattern(filter, QStringLiteral("speed"));

        // Each role has to be resolved for this result: without the value role "Speed Limit" would
        // stay, and without the id role "Speed Trap" would.
        QCOMPARE(namesShown(filter), (QStringList{"Speed"}));
    }

    void worksAsADeclaredQmlObject()
    {
        // The registration has to come before the component's text is loaded, or the import and
        // the type name would not resolve.
        qmlRegisterType<BossModelFilter>("Vardix", 1, 0, "BossModelFilter");
        auto source = sourceWith({{1, "Speed"}, {2, "Speed Limit", ""}, {3, "Speed Trap"}, {4, "Oil"}});
        QQmlEngine engine;
        // Lets the QML text refer to the C++ model by name; the unique_ptr above remains its
        // owner.
        engine.rootContext()->setContextProperty(QStringLiteral("channels"), source.get());
        QQmlComponent component(&engine);
        component.setData(R"(
            import Vardix 1.0
            BossModelFilter {
                ignoreEmptyRoleName: "value"
                idRoleName: "id"
                filterTextRoleName: "name"
                removedIds: [3]
                filterDelayMs: 0
                pattern: "speed"
                sourceModel: channels
            }
        )",
                          QUrl());
        // Declared after the engine and the component, so the created object is destroyed before
        // them.
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *filter = qobject_cast<BossModelFilter *>(object.get());
        waitForRefilter(*filter);

        // Row 2 drops out for its empty value, row 3 for its id and row 4 for its name, so each
        // declared property has had its effect.
        QCOMPARE(namesShown(*filter), (QStringList{"Speed"}));
        QCOMPARE(filter->removedIds(), (QList<int>{3}));
    }

    // A live list changes values many times a second: only a change of what the
    // filter reads may move rows.
    void refiltersOnlyWhenARoleItReadsChanges()
    {
        auto source = sourceWith(dashboardRows);
        CountingFilter filter;
        // The tester follows the filter's signals and reports a broken model rule as a failure of
        // this test. Attaching it before configure() covers the arrival of the source as well.
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        configure(filter, source.get());
        typePattern(filter, QStringLiteral("speed"));
        const QStringList bestFirst{"Speed", "Speed Trap", "Speed Limit", "Engine Speed", "Front Engine Speed"};
        QCOMPARE(namesShown(filter), bestFirst);

        QSignalSpy layoutChanges(&filter, &QAbstractItemModel::layoutChanged);
        QSignalSpy dataChanges(&filter, &QAbstractItemModel::dataChanged);
        filter.rowsFiltered = filter.comparisons = 0;
        for (int row = 0; row < source->rowCount(); ++row)
            source->item(row)->setData(QStringLiteral("w"), ValueRole);
        QCOMPARE(filter.rowsFiltered, 0);
        QCOMPARE(filter.comparisons, 0);
        QCOMPARE(layoutChanges.count(), 0);
        // Six source rows were written but five signals arrive, because "Oil Pressure" is filtered
        // out and has no row here to announce.
        QCOMPARE(dataChanges.count(), bestFirst.size());
        QCOMPARE(dataChanges.first().at(2).value<QList<int>>(), (QList<int>{ValueRole}));
        QCOMPARE(namesShown(filter), bestFirst);

        // Row 0 loses its matching word and leaves. Row 2 gains one and enters, and its 6
        // characters place it between "Speed" with 5 and "Speed Trap" with 10.
        source->item(0)->setData(QStringLiteral("Oil Temperature"), NameRole);
        source->item(2)->setData(QStringLiteral("Speedo"), NameRole);
        QCOMPARE(namesShown(filter), (QStringList{"Speed", "Speedo", "Speed Trap", "Speed Limit", "Front Engine Speed"}));

        // "Speed Up" has 8 characters and lands between "Speedo" and "Speed Trap"; "Oil" does not
        // match and stays hidden.
        source->appendRow(itemFor({7, QStringLiteral("Speed Up")}));
        source->appendRow(itemFor({8, QStringLiteral("Oil")}));
        QCOMPARE(namesShown(filter), (QStringList{"Speed", "Speedo", "Speed Up", "Speed Trap", "Speed Limit",
                                                  "Front Engine Speed"}));

        filter.set_removedIds({7});
        QVERIFY(!namesShown(filter).contains(QStringLiteral("Speed Up")));
        // Source row 6 is the appended "Speed Up". Its id changes from the removed 7 to 9, so a
        // change of the id role alone has to bring the row back.
        source->item(6)->setData(9, IdRole);
        QVERIFY(namesShown(filter).contains(QStringLiteral("Speed Up")));
        // Views keep the delegates of the rows that stay only through a change they can follow.
        for (const QAbstractItemModel::LayoutChangeHint hint : hintsOf(layoutChanges))
            QCOMPARE(hint, QAbstractItemModel::VerticalSortHint);
    }

    void unknownTextRoleFiltersOnDisplayText()
    {
        auto source = sourceWith({{1, "Speed"}, {2, "Speed Limit"}});
        BossModelFilter filter;
        configure(filter, source.get());
        // configure() had already set a working role name, so this also checks that an unknown
        // name replaces it.
        filter.set_filterTextRoleName(QStringLiteral("no such role"));
        typePattern(filter, QStringLiteral("display 2"));

        QCOMPARE(namesShown(filter), (QStringList{"Speed Limit"}));
    }

    void refiltersOnceAfterTypingPauses()
    {
        auto source = sourceWith({{1, "alpha"}, {2, "abacus"}, {3, "beta"}});
        CountingFilter filter;
        configure(filter, source.get());
        typePattern(filter, QStringLiteral("b"));
        QCOMPARE(namesShown(filter), (QStringList{"beta"}));

        // A real delay from here on, so that the three patterns below fall within one pause.
        filter.set_filterDelayMs(50);
        filter.rowsFiltered = 0;
        filter.set_pattern(QStringLiteral("a"));
        filter.set_pattern(QStringLiteral("ab"));
        filter.set_pattern(QStringLiteral("a"));
        // Nothing has been filtered yet, so the rows of the old pattern are still shown.
        QCOMPARE(namesShown(filter), (QStringList{"beta"}));
        QCOMPARE(filter.rowsFiltered, 0);

        QTRY_COMPARE_WITH_TIMEOUT(namesShown(filter), (QStringList{"alpha", "abacus"}), vardix::testwait::ceilingMs);
        // One pass costs one call for each of the three source rows; a pass per pattern would have
        // cost nine.
        QCOMPARE(filter.rowsFiltered, source->rowCount());
        // Waiting twice the filter delay gives a second, unwanted pass time to show up in the
        // counter.
        QTest::qWait(100);
        QCOMPARE(filter.rowsFiltered, source->rowCount());
    }

    // A list view makes a row's delegate anew when the model leaves it no way to tell
    // where the row went; a drag begun on that row just before the typing paused then
    // lost its handle. Rows leave and arrive one by one instead, and a change of order
    // is announced as a sort, only when the order changes.
    void refilterKeepsTheRowsThatStay_data()
    {
        // "staying" names a row shown under both patterns, and "sorts" is the number of layout
        // changes expected on the way from one to the other.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("staying");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("sorts");

        QTest::newRow("narrowed") << "s" << "speed t" << "Speed Trap" << QStringList{"Speed Trap"} << 0;
        // Two rows join "Speed Trap". The order for "s" puts the 10 characters of "Speed Trap"
        // before the 12 of "Speed Engine", against source order, which takes one sort.
        QTest::newRow("widened") << "speed t" << "s" << "Speed Trap"
                                 << QStringList{"Speed Trap", "Speed Engine", "Engine Speed"} << 1;
        // "Speed Trap" leaves, and the two rows that stay swap places because "Engine Speed" now
        // begins with the pattern.
        QTest::newRow("reordered") << "s" << "e" << "Engine Speed" << QStringList{"Engine Speed", "Speed Engine"}
                                   << 1;
        QTest::newRow("same rows, same order") << "sp" << "speed" << "Speed Engine"
                                               << QStringList{"Speed Trap", "Speed Engine", "Engine Speed"} << 0;
        QTest::newRow("first typed") << "" << "s" << "Engine Speed"
                                     << QStringList{"Speed Trap", "Speed Engine", "Engine Speed"} << 1;
        // The single row shown is already in source order, so the others can arrive around it
        // without a sort.
        QTest::newRow("emptied") << "speed t" << "" << "Speed Trap"
                                 << QStringList{"Engine Speed", "Speed Engine", "Oil Pressure", "Speed Trap"} << 0;
        QTest::newRow("emptied, order restored") << "s" << "" << "Engine Speed"
                                                 << QStringList{"Engine Speed", "Speed Engine", "Oil Pressure",
                                                                "Speed Trap"}
                                                 << 1;
    }

    void refilterKeepsTheRowsThatStay()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, staying);
        QFETCH(QStringList, shown);
        QFETCH(int, sorts);

        auto source = sourceWith({{1, "Engine Speed"}, {2, "Speed Engine"}, {3, "Oil Pressure"}, {4, "Speed Trap"}});
        BossModelFilter filter;
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        configure(filter, source.get());
        typePattern(filter, before);
        // A persistent index follows its row through inserts, removals and announced moves, and
        // turns invalid if the row is removed. If the name is not shown, indexOf() gives -1 and
        // the next check fails.
        const QPersistentModelIndex stayingRow = filter.index(namesShown(filter).indexOf(staying), 0);
        QVERIFY(stayingRow.isValid());

        QSignalSpy layoutChanges(&filter, &QAbstractItemModel::layoutChanged);
        QSignalSpy resets(&filter, &QAbstractItemModel::modelReset);
        typePattern(filter, after);

        QCOMPARE(namesShown(filter), shown);
        QCOMPARE(resets.count(), 0);
        // The expected list holds "sorts" copies of the hint; with 0 it is empty, so any layout
        // change at all would fail.
        QCOMPARE(hintsOf(layoutChanges),
                 QList<QAbstractItemModel::LayoutChangeHint>(sorts, QAbstractItemModel::VerticalSortHint));
        QVERIFY(stayingRow.isValid());
        QCOMPARE(stayingRow.data(NameRole).toString(), staying);
    }

    void defaultDelayDefersRefiltering()
    {
        auto source = sourceWith({{1, "alpha"}, {2, "beta"}});
        BossModelFilter filter;
        QCOMPARE(filter.filterDelayMs(), 400);
        // configure() is not used here because it would replace the default delay with 0.
        filter.setSourceModel(source.get());
        filter.set_filterTextRoleName(QStringLiteral("name"));
        QCOMPARE(filter.rowCount(), 2); // shown, as a view would have them

        QElapsedTimer sinceTyped;
        sinceTyped.start();
        filter.set_pattern(QStringLiteral("be"));
        // Runs the events already pending, far short of 400 ms, to show that the pattern is not
        // applied on the next turn of the loop.
        QCoreApplication::processEvents();
        QCOMPARE(filter.rowCount(), 2);

        QTRY_COMPARE_WITH_TIMEOUT(filter.rowCount(), 1, vardix::testwait::ceilingMs);
        QVERIFY(sinceTyped.elapsed() >= 300); // a coarse timer may fire a little early
    }

    void negativeDelayStillRefilters()
    {
        auto source = sourceWith({{1, "alpha"}, {2, "beta"}});
        BossModelFilter filter;
        configure(filter, source.get());
        filter.set_filterDelayMs(-5);
        // The negative value is reported back as given, yet it must not keep the pattern from
        // being applied.
        QCOMPARE(filter.filterDelayMs(), -5);

        filter.set_pattern(QStringLiteral("be"));
        QTRY_COMPARE_WITH_TIMEOUT(filter.rowCount(), 1, vardix::testwait::ceilingMs);
    }

    void settersReportAndAnnounceOnlyChanges()
    {
        auto source = sourceWith(dashboardRows);
        BossModelFilter filter;
        configure(filter, source.get());
        typePattern(filter, QStringLiteral("speed"));
        QVERIFY(filter.set_removedIds({1, 2}));

        QSignalSpy removedIdsChanges(&filter, &BossModelFilter::removedIdsChanged);
        QSignalSpy rowRemovals(&filter, &QAbstractItemModel::rowsRemoved);
        QSignalSpy layoutChanges(&filter, &QAbstractItemModel::layoutChanged);
        // Built separately from the list set above, so the setter has to find the two equal by
        // content. The lowered "SPEED" below does the same for the pattern.
        QList<int> sameIds;
        sameIds << 1 << 2;
        QVERIFY(!filter.set_removedIds(sameIds));
        QVERIFY(!filter.set_pattern(QStringLiteral("SPEED").toLower()));
        QVERIFY(!filter.set_filterDelayMs(0));
        QCOMPARE(removedIdsChanges.count(), 0);
        QCOMPARE(rowRemovals.count(), 0);
        QCOMPARE(layoutChanges.count(), 0);

        QSignalSpy patternChanges(&filter, &BossModelFilter::patternChanged);
        // The same ids in another order count as a change, since lists are compared element by
        // element.
        QVERIFY(filter.set_removedIds({2, 1}));
        // The signal is checked without a wait: the new pattern is announced at once, even though
        // the filtering follows later.
        QVERIFY(filter.set_pattern(QStringLiteral("oil")));
        QCOMPARE(removedIdsChanges.count(), 1);
        QCOMPARE(removedIdsChanges.first().first().value<QList<int>>(), (QList<int>{2, 1}));
        QCOMPARE(patternChanges.first().first().toString(), QStringLiteral("oil"));
    }

    void rowHelpersMapBetweenFilteredAndSourceRows()
    {
        auto source = sourceWith(dashboardRows);
        BossModelFilter filter;
        configure(filter, source.get());
        typePattern(filter, QStringLiteral("speed"));

        QCOMPARE(filter.roleNameToRole("name"), int(NameRole));
        QCOMPARE(filter.roleNameToRole("no such role"), -1);
        // The filtered order is source rows 3, 5, 1, 0, 4. Filtered row 0 is therefore source row
        // 3, and filtered row 5 is one past the end.
        QCOMPARE(filter.filteredRowToSourceRow(0), 3);
        QCOMPARE(filter.filteredRowToSourceRow(5), -1);
        QCOMPARE(filter.sourceRowToFilteredRow(3), 0);
        QCOMPARE(filter.sourceRowToFilteredRow(2), -1); // Oil Pressure is filtered out
        QCOMPARE(filter.sourceRowToFilteredRow(17), -1);
        QCOMPARE(filter.indexOfValue(3, IdRole), 2); // found although filtered out
        // The search runs over source rows and compares whole values, so "Speed Limit" in row 1 is
        // passed over for "Speed" in row 3.
        QCOMPARE(filter.indexOfValue(QStringLiteral("Speed"), NameRole), 3);
        QCOMPARE(filter.indexOfValue(99, IdRole), -1);
    }

    void rowHelpersWithoutSource()
    {
        BossModelFilter filter;
        QCOMPARE(filter.roleNameToRole("display"), -1);
        QCOMPARE(filter.filteredRowToSourceRow(2), -1);
        QCOMPARE(filter.sourceRowToFilteredRow(2), 2);
        QCOMPARE(filter.indexOfValue(1, IdRole), -1);
        filter.componentComplete();
        QVERIFY(filter.set_pattern(QStringLiteral("x")));
        QCOMPARE(filter.rowCount(), 0);
    }

    void keepsModelContractWhileSourceAndPatternChange()
    {
        auto source = sourceWith(dashboardRows);
        BossModelFilter filter;
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        configure(filter, source.get());

        typePattern(filter, QStringLiteral("sp"));
        source->appendRow(itemFor({7, QStringLiteral("Spark Advance")}));
        source->insertRow(0, itemFor({8, QStringLiteral("Sp")}));
        // After the insert at the front, row 2 is "Speed Limit". Its new name still matches but no
        // longer begins with the pattern, so the row has to move.
        source->item(2)->setData(QStringLiteral("Pit Speed"), NameRole);
        source->removeRows(1, 2);
        filter.set_removedIds({4, 8});
        // Not waited for, so that the source is emptied while this re-filtering may still be
        // pending.
        filter.set_pattern(QStringLiteral("s"));
        source->clear();
        waitForRefilter(filter);
        source->appendRow(itemFor({9, QStringLiteral("Speed")}));
        typePattern(filter, QString());
        filter.setSourceModel(nullptr);

        QCOMPARE(filter.rowCount(), 0);
    }
};

// Creates a QCoreApplication, which gives the timers an event loop without needing a display.
QTEST_GUILESS_MAIN(TestBossModelFilter)
#include "tst_bossmodelfilter.moc"
