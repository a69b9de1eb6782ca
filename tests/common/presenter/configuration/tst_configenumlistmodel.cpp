/*
 * Tests a list model that offers the values of a protobuf enumeration as number and readable text,
 * and converts between the two. The model needs a root, which supplies the package and the schema,
 * and an enumeration name within that package; setting either one looks the values up again and
 * resets the model. The contents depend on the schema alone, so changes to the mounted
 * configuration leave the list untouched. Names that cannot be resolved give an empty list.
 */
#include "presenter/configuration/configenumlistmodel.h"

#include "configfixture.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

namespace {

using Row = std::pair<int, QString>;

// Collects number and text of each row in model order. The row is not the number: an enumeration
// with gaps can have number 10 in row 6.
QList<Row> rows(const ConfigEnumListModel &model)
{
    QList<Row> result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        result.append({model.data(index, ConfigEnumListModel::NumberRole).toInt(),
                       model.data(index, ConfigEnumListModel::TextRole).toString()});
    }
    return result;
}

} // namespace

class ConfigEnumListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void readableText_data();
    void readableText();
    void valuesOfAnEnumeration_data();
    void valuesOfAnEnumeration();
    void conversions_data();
    void conversions();
    void rootsWithoutSchema();
    void resetsOnlyOnChange();
    void followsNoConfiguration();
};

void ConfigEnumListModelTest::readableText_data()
{
    // The rows fix where spaces go: before a capital that follows something other than a capital,
    // and at each change between letters and digits. "CAN1Bus" therefore keeps CAN together and
    // becomes "CAN 1 Bus".
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << "VisibleOnHover" << "Visible On Hover";
    QTest::newRow("digits between words") << "Periodic10Hz" << "Periodic 10 Hz";
    QTest::newRow("capitals run together") << "CAN1Bus" << "CAN 1 Bus";
    QTest::newRow("lower case after digits") << "x2y" << "x 2 y";
    QTest::newRow("one word") << "Hidden" << "Hidden";
    // The underscore is no capital, so the S after it gets a space, and the underscore itself
    // stays.
    QTest::newRow("underscore kept") << "Lin_Slave" << "Lin_ Slave";
    QTest::newRow("empty") << "" << "";
}

void ConfigEnumListModelTest::readableText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(vardix::configuration::readableEnumText(name), text);
}

void ConfigEnumListModelTest::valuesOfAnEnumeration_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<Row>>("expected");
    QTest::newRow("axis visibility") << "AxisVisibility"
                                     << QList<Row>{{0, "Always Visible"}, {1, "Visible On Hover"}, {2, "Hidden"}};
    QTest::newRow("trigger types, numbers with gaps")
        << "TxCanTriggerType"
        << QList<Row>{{0, "Disabled"},         {1, "Periodic 10 Hz"},   {2, "Periodic 50 Hz"},   {3, "Periodic 100 Hz"},
                      {4, "Periodic 500 Hz"},  {5, "Periodic 1000 Hz"}, {10, "On Change"}};
    QTest::newRow("not in the schema") << "NoSuchEnum" << QList<Row>{};
    // The name exists in the schema, but only enumerations count.
    QTest::newRow("a message, not an enumeration") << "Table" << QList<Row>{};
    // The root already supplies the package, so a name that repeats it finds nothing.
    QTest::newRow("qualified name") << "api.AxisVisibility" << QList<Row>{};
    QTest::newRow("empty") << "" << QList<Row>{};
}

void ConfigEnumListModelTest::valuesOfAnEnumeration()
{
    QFETCH(QString, name);
    QFETCH(QList<Row>, expected);
    PresenterFixture fixture;
    ConfigEnumListModel model;
    // Attached while the model is still empty, so it also watches the resets caused by the two
    // setters below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.set_root(fixture.root());
    model.set_name(name);
    QCOMPARE(rows(model), expected);
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{256, "number"}, {257, "text"}}));
    // There is no display role; views have to ask for "number" or "text".
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole), QVariant());
}

void ConfigEnumListModelTest::conversions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("textOfNumber");
    QTest::newRow("readable text") << "AxisVisibility" << "Visible On Hover" << 1 << "Visible On Hover";
    // Spaces are ignored in the comparison, so the name from the schema and its readable form lead
    // to the same number, and the way back gives the readable form.
    QTest::newRow("value name") << "AxisVisibility" << "VisibleOnHover" << 1 << "Visible On Hover";
    // Without its spaces this is "Hidden", which is number 2.
    QTest::newRow("spaces anywhere") << "AxisVisibility" << " Hid den " << 2 << "Hidden";
    QTest::newRow("case matters") << "AxisVisibility" << "hidden" << -1 << "";
    QTest::newRow("no such value") << "AxisVisibility" << "Sometimes" << -1 << "";
    QTest::newRow("digits") << "TxCanTriggerType" << "Periodic 10 Hz" << 1 << "Periodic 10 Hz";
    QTest::newRow("no enumeration") << "NoSuchEnum" << "Hidden" << -1 << "";
}

void ConfigEnumListModelTest::conversions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(QString, textOfNumber);
    PresenterFixture fixture;
    ConfigEnumListModel model;
    model.set_root(fixture.root());
    model.set_name(name);
    QCOMPARE(model.textToNumber(text), number);
    // For rows without a match this asks for the text of -1, which has to be empty.
    QCOMPARE(model.numberToText(number), textOfNumber);
    // In none of the enumerations used: AxisVisibility ends at 2, and 7 falls into the gap of
    // TxCanTriggerType between 5 and 10.
    QCOMPARE(model.numberToText(7), QString());
}

void ConfigEnumListModelTest::rootsWithoutSchema()
{
    // Each of these two roots lacks one half of what a lookup needs: the first has no package, the
    // second no reflection entry to start from.
    ConfigRoot noPackage(ConfigurationPresenter::Client, QString(), api::reflectionEntry());
    ConfigRoot noAnchor(ConfigurationPresenter::Client, QStringLiteral("api"), nullptr);
    for (ConfigRoot *root : {&noPackage, &noAnchor}) {
        ConfigEnumListModel model;
        // Name before root, the reverse of the other tests: the lookup must cope with either
        // order.
        model.set_name(QStringLiteral("AxisVisibility"));
        model.set_root(root);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.textToNumber(QStringLiteral("Hidden")), -1);
    }

    // A root that goes away leaves the list it resolved; a later change empties it.
    auto root = std::make_unique<ConfigRoot>(ConfigurationPresenter::Client, QStringLiteral("api"), api::reflectionEntry());
    ConfigEnumListModel model;
    model.set_root(root.get());
    model.set_name(QStringLiteral("AxisVisibility"));
    // Destroying the root makes the model's pointer null but does not trigger a new lookup, so the
    // three values stay. The next name is looked up without a root and therefore gives no rows.
    root.reset();
    QCOMPARE(model.root(), nullptr);
    QCOMPARE(model.rowCount(), 3);
    model.set_name(QStringLiteral("TxCanTriggerType"));
    QCOMPARE(model.rowCount(), 0);
}

void ConfigEnumListModelTest::resetsOnlyOnChange()
{
    PresenterFixture fixture;
    ConfigEnumListModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy nameChanged(&model, &ConfigEnumListModel::nameChanged);
    QSignalSpy rootChanged(&model, &ConfigEnumListModel::rootChanged);
    QVERIFY(model.set_root(fixture.root()));
    QVERIFY(model.set_name(QStringLiteral("AxisVisibility")));
    // One reset for each setter, although the root alone, without a name, does not yield any
    // values yet.
    QCOMPARE(resets.count(), 2);
    QCOMPARE(rootChanged.count(), 1);
    // takeFirst removes the recorded signal, which is why the count below starts again from 0.
    QCOMPARE(nameChanged.takeFirst().first(), QVariant("AxisVisibility"));

    // Setting the current value returns false and neither resets the model nor emits a signal, so
    // views keep their selection and scroll position.
    QVERIFY(!model.set_name(QStringLiteral("AxisVisibility")));
    QVERIFY(!model.set_root(fixture.root()));
    QCOMPARE(resets.count(), 2);
    QCOMPARE(nameChanged.count(), 0);

    // Clearing the name counts as a change: it resets once more and empties the list.
    QVERIFY(model.set_name(QString()));
    QCOMPARE(resets.count(), 3);
    QCOMPARE(model.rowCount(), 0);
}

void ConfigEnumListModelTest::followsNoConfiguration()
{
    PresenterFixture fixture(R"(branches { name: "a" })");
    ConfigEnumListModel model;
    model.set_root(fixture.root());
    model.set_name(QStringLiteral("Colour"));
    QCOMPARE(model.rowCount(), 0); // the tests' own package is not the root's
    model.set_name(QStringLiteral("AxisVisibility"));
    // Starts after the root and name are set, so a count of 0 means that neither command below
    // caused a reset.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    fixture.modify(ConfigurationCommand::Append, QStringLiteral("branches"));
    // Replaces the whole message on the same root with an empty one. The root object stays, and
    // with it the schema from which the values were taken.
    fixture.presenter.setBinaryClientConfiguration(fromText(QString()));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(model.rowCount(), 3);
}

QTEST_MAIN(ConfigEnumListModelTest)
#include "tst_configenumlistmodel.moc"
