// What QML sees of the program's types in "Vardix" 1.0: which it may create, which only
// name (and why not create), and the one notifier reached from every window's engine.

#include "qmltypes.h"

#include "presenter/toast/toastmanager.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExpression>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

// The test table functions feed the slot of the same name, which runs once for each row. A slot
// makes its own engines, so nothing loaded for one row is still there for the next.
class QmlTypesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. QML registrations belong to the process and not to an
    // engine, so the engines made later in the tests all see them.
    void initTestCase() { vardix::qmltypes::registerQmlTypes(); }
    void creatableTypes_data();
    void creatableTypes();
    void typesQmlMayOnlyName_data();
    void typesQmlMayOnlyName();
    void typesQmlDoesNotKnow_data();
    void typesQmlDoesNotKnow();
    void enumerationsAreUsable_data();
    void enumerationsAreUsable();
    void everyEngineReachesTheOneNotifier();

private:
    // Compiles `document` from memory and creates its root object, or returns null when either
    // step fails. The caller owns the object. The engine is passed in because it has to outlive
    // the component and serve the object afterwards.
    static std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &document, QString *errors = nullptr)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Vardix 1.0\n" + document, QUrl());
        std::unique_ptr<QObject> object(component.create());
        // Read after create(), so that errors of creation are included as well as those of
        // compilation, and before the component goes out of scope with them.
        if (errors)
            *errors = component.errorString();
        return object;
    }
};

void QmlTypesTest::creatableTypes_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("PlotXYView") << QByteArray("PlotXYView {}");
    QTest::newRow("BossModelFilter") << QByteArray("BossModelFilter {}");
    QTest::newRow("TableSurfacePlot") << QByteArray("TableSurfacePlot {}");
    QTest::newRow("RealtimeChannelValueModel") << QByteArray("RealtimeChannelValueModel {}");
    QTest::newRow("ConfigListModel") << QByteArray("ConfigListModel {}");
    QTest::newRow("ConfigModel") << QByteArray("ConfigModel {}");
    QTest::newRow("GpxFileParser") << QByteArray("GpxFileParser {}");
    QTest::newRow("StaticPlotPresenter") << QByteArray("StaticPlotPresenter {}");
    QTest::newRow("PlotConfig") << QByteArray("PlotConfig {}");
    QTest::newRow("PlotSeriesConfig") << QByteArray("PlotSeriesConfig {}");
    QTest::newRow("PlotAxisConfig") << QByteArray("PlotAxisConfig {}");
    QTest::newRow("GpuTimePlot") << QByteArray("GpuTimePlot {}");
    // The `on` form attaches an object to a property of another, so this type needs a host with a
    // property to sit on, here `decimals`.
    QTest::newRow("ChannelProperty") << QByteArray("QtObject { property int decimals: 0; ChannelProperty on decimals {} }");
}

void QmlTypesTest::creatableTypes()
{
    QFETCH(QByteArray, document);
    QQmlEngine engine;
    QString errors;

    const std::unique_ptr<QObject> object = create(engine, document, &errors);

    QVERIFY2(object, qPrintable(errors));
}

void QmlTypesTest::typesQmlMayOnlyName_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("reason");

    // Taken from the registration's own constant, so a change of its wording needs no change here.
    const QString cannot = QString::fromLatin1(vardix::qmltypes::uncreatableReason);
    // Without a reason of its own, the engine says only this.
    QTest::newRow("ConfigurationCommand") << QByteArray("ConfigurationCommand")
                                          << QStringLiteral("Element is not creatable.");
    QTest::newRow("DataLoggerPresenter") << QByteArray("DataLoggerPresenter") << cannot;
    QTest::newRow("PlotDataSource") << QByteArray("PlotDataSource") << cannot;
    QTest::newRow("VoiceClient") << QByteArray("VoiceClient") << cannot;
    QTest::newRow("TextClient") << QByteArray("TextClient") << cannot;
    QTest::newRow("ChannelPreferencesPresenter") << QByteArray("ChannelPreferencesPresenter") << cannot;
    QTest::newRow("HelpPresenter") << QByteArray("HelpPresenter") << cannot;
    QTest::newRow("ConfigurationPresenter") << QByteArray("ConfigurationPresenter") << cannot;
}

void QmlTypesTest::typesQmlMayOnlyName()
{
    QFETCH(QByteArray, type);
    QFETCH(QString, reason);
    QQmlEngine engine;
    QString errors;

    const std::unique_ptr<QObject> object = create(engine, type + " {}", &errors);

    QVERIFY(!object);
    // The engine puts the place of the error before the reason and may end with a line break,
    // hence the trimming and the comparison of the end only.
    QVERIFY2(errors.trimmed().endsWith(reason), qPrintable(errors));
}

void QmlTypesTest::typesQmlDoesNotKnow_data()
{
    QTest::addColumn<QByteArray>("type");
    // Built and complete, but no view of the program offers it.
    QTest::newRow("GpuXyPlot") << QByteArray("GpuXyPlot");
}

void QmlTypesTest::typesQmlDoesNotKnow()
{
    QFETCH(QByteArray, type);
    QQmlEngine engine;
    QString errors;

    const std::unique_ptr<QObject> object = create(engine, type + " {}", &errors);

    QVERIFY(!object);
    // A null object alone could also come from a failed import or a type that may only be named;
    // the text tells these cases apart.
    QVERIFY2(errors.contains(QString::fromLatin1(type + " is not a type")), qPrintable(errors));
}

void QmlTypesTest::enumerationsAreUsable_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("expected");
    // The numbers are written out instead of taken from the C++ enumerations, so renumbering an
    // enumerator fails here. The first row also shows that a type which cannot be created still
    // gives its enumerators to QML.
    QTest::newRow("ConfigurationCommand.Move") << QStringLiteral("ConfigurationCommand.Move") << 8;
    QTest::newRow("ConfigurationPresenter.Client") << QStringLiteral("ConfigurationPresenter.Client") << 3;
    QTest::newRow("ToastManager.Error") << QStringLiteral("ToastManager.Error") << 2;
    QTest::newRow("PlotDataSource.INDEX_COUNT") << QStringLiteral("PlotDataSource.INDEX_COUNT") << 17;
}

void QmlTypesTest::enumerationsAreUsable()
{
    QFETCH(QString, expression);
    QFETCH(int, expected);
    QQmlEngine engine;
    const std::unique_ptr<QObject> object =
        create(engine, "QtObject { property var value: " + expression.toLatin1() + " }");
    QVERIFY(object);

    const QVariant value = object->property("value");

    // A name the type lacks evaluates to undefined, and the document still loads. Without this
    // check toInt() would turn such a value into 0, which looks like an enumerator.
    QVERIFY2(value.canConvert<int>(), qPrintable(expression));
    QCOMPARE(value.toInt(), expected);
}

// Each window has an engine of its own; every one reaches the same program-owned instance.
void QmlTypesTest::everyEngineReachesTheOneNotifier()
{
    // The spy has to listen before the documents are created, because Component.onCompleted
    // already runs inside create().
    QSignalSpy toasts(&ToastManager::instance(), &ToastManager::toastRequested);
    // Held by pointer so that this engine can be destroyed in mid-test while the second lives on.
    auto first = std::make_unique<QQmlEngine>();
    QQmlEngine second;
    const std::unique_ptr<QObject> inFirst =
        create(*first, "QtObject { Component.onCompleted: ToastManager.show(\"first\", ToastManager.Warning) }");
    const std::unique_ptr<QObject> inSecond = create(second, "QtObject { Component.onCompleted: ToastManager.show(\"second\") }");
    QVERIFY(inFirst && inSecond);

    QCOMPARE(toasts.count(), 2);
    // Warning arrives as 1. The second call names no kind and arrives as 3, and both signals carry
    // 6000, which neither call gives.
    QCOMPARE(toasts.at(0), (QVariantList{QStringLiteral("first"), 1, 6000}));
    QCOMPARE(toasts.at(1), (QVariantList{QStringLiteral("second"), 3, 6000}));
    // With JavaScript ownership an engine could delete the instance that the others still use.
    // This is read after both engines have reached the notifier.
    QCOMPARE(QQmlEngine::objectOwnership(&ToastManager::instance()), QQmlEngine::CppOwnership);

    // The end of one engine must leave the notifier alive and reachable from the other: the next
    // call raises the count from 2 to 3.
    first.reset();
    const std::unique_ptr<QObject> afterwards = create(second, "QtObject { Component.onCompleted: ToastManager.show(\"again\") }");
    QCOMPARE(toasts.count(), 3);
}

QTEST_MAIN(QmlTypesTest)
#include "tst_qmltypes.moc"
