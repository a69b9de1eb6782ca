/*
 * Checks which plot types QML can create and what their defaults look like from there. After one
 * registration for the whole run, each table row becomes a small QML document that imports Vardix
 * 1.0 and is built in an engine of its own. One table expects an object whose "result" property is
 * compared, the other expects creation to be refused with a particular message.
 */
#include "presenter/plotdata/plotdatatypes.h"

#include <QtCore/QJsonValue>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QTest>

#include <memory>

class TstPlotDataTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void creatableTypes_data();
    void creatableTypes();
    void sourcesQmlCannotCreate_data();
    void sourcesQmlCannotCreate();
};

void TstPlotDataTypes::initTestCase()
{
    // QML registration is global to the process, so one call serves the new engine of each row; it
    // has to come before the first import.
    vardix::plotdata::registerTypes();
}

void TstPlotDataTypes::creatableTypes_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QVariant>("result");

    // Index 7 is the last of the 8 rows that ySeries reports.
    QTest::newRow("plot configuration and its lists")
        << QByteArray("PlotConfig { property var result: [xSeries.rowCount(), ySeries.rowCount(), "
                      "getYSeriesConfig(7).tag, yAxis.majorDivisions] }")
        << QVariant(QVariantList{1, 8, QStringLiteral("ySeries"), 10u});
    QTest::newRow("series") << QByteArray("PlotSeriesConfig { property var result: decPlaces + displayMax }")
                            << QVariant(103.0);
    QTest::newRow("axis") << QByteArray("PlotAxisConfig { property var result: minorDivisions }") << QVariant(5u);
    // The point (1, 2) is appended first, so the expected 0 is not merely the answer of an empty
    // presenter. The row also reads an enum value through PlotDataSource, a type QML may name but
    // not create.
    QTest::newRow("static presenter")
        << QByteArray("StaticPlotPresenter { property var result: { appendToSeries(1, 2); "
                      "return getValueAtTime(PlotDataSource.INDEX_REFERENCE, 0, 0) } }")
        << QVariant(0.0);
}

void TstPlotDataTypes::creatableTypes()
{
    QFETCH(QByteArray, qml);
    QFETCH(QVariant, result);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Vardix 1.0\n" + qml, QUrl());
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QVariant value = object->property("result");
    // A JavaScript array in a var property can arrive wrapped in a QJSValue, which has to be
    // unpacked before comparing.
    if (value.canConvert<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    // As JSON values all numbers have one type, so 10u matches a 10 that came back as int or
    // double.
    QCOMPARE(QJsonValue::fromVariant(value), QJsonValue::fromVariant(result));
}

void TstPlotDataTypes::sourcesQmlCannotCreate_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("plot data source") << QByteArray("PlotDataSource");
    QTest::newRow("data logger presenter") << QByteArray("DataLoggerPresenter");
}

void TstPlotDataTypes::sourcesQmlCannotCreate()
{
    QFETCH(QByteArray, type);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Vardix 1.0\n" + type + " {}", QUrl());
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY(!object);
    // A null object alone would also result from a misspelt type or a failed import; the message
    // pins down the refusal.
    QVERIFY2(component.errorString().contains(QStringLiteral("Can not create this class")),
             qPrintable(component.errorString()));
}

QTEST_GUILESS_MAIN(TstPlotDataTypes)
#include "tst_plotdatatypes.moc"
