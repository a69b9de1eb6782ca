// The module's native types as QML sees them: the creatable ones, and one history for
// every engine that no engine may delete.

#include "view/colorpicker/colorhistorymodel.h"
#include "view/colorpicker/colorpickertypes.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class ColorPickerTypesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots, so names and types are in place for both tests.
    void initTestCase();
    void typesAreCreatable();
    void everyEngineSharesTheOneHistory();

private:
    static std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &body);
};

void ColorPickerTypesTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vardix"));
    QCoreApplication::setApplicationName(QStringLiteral("ColorPickerTypesTest"));
    // The engines below get no set-up of their own: this call is what lets "import ColorPicker
    // 1.0" resolve in them.
    vardix::colorpicker::registerColorPickerTypes();
}

std::unique_ptr<QObject> ColorPickerTypesTest::create(QQmlEngine &engine, const QByteArray &body)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport ColorPicker 1.0\n" + body, QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

void ColorPickerTypesTest::typesAreCreatable()
{
    QQmlEngine engine;
    // The two colour properties are bindings that read the fresh objects, so they also show the
    // defaults: white in the backend, red on the wheel.
    const auto object = create(engine, "Item {\n"
                                       "  property var backend: ColorPickerBackend {}\n"
                                       "  property var validator: TextFieldDoubleValidator { top: 1 }\n"
                                       "  ColorWheel { id: wheel }\n"
                                       "  property color initial: backend.currentColor\n"
                                       "  property color wheelColor: wheel.color\n"
                                       "}");
    QVERIFY(object);
    QCOMPARE(object->property("initial").value<QColor>(), QColor(Qt::white));
    QCOMPARE(object->property("wheelColor").value<QColor>(), QColor(Qt::red));
}

void ColorPickerTypesTest::everyEngineSharesTheOneHistory()
{
    // On the heap, so that it can be destroyed in mid-test while the second engine lives on.
    auto first = std::make_unique<QQmlEngine>();
    QQmlEngine second;
    const QByteArray body = "QtObject { property var history: ColorHistoryModel }";
    std::unique_ptr<QObject> inFirst = create(*first, body);
    const std::unique_ptr<QObject> inSecond = create(second, body);
    QVERIFY(inFirst && inSecond);
    auto *history = inFirst->property("history").value<ColorHistoryModel *>();
    QCOMPARE(history, &ColorHistoryModel::instance());
    QCOMPARE(inSecond->property("history").value<ColorHistoryModel *>(), history);

    QSignalSpy destroyed(history, &QObject::destroyed);
    // The object goes before the engine that made it. An engine deletes the singletons it owns,
    // and the spy would count that.
    inFirst.reset();
    first.reset();
    QCOMPARE(destroyed.size(), 0);
    // The history must still work with its first engine gone. A count of 1 also needs it to have
    // been empty until here.
    history->append(Qt::blue);
    QCOMPARE(history->rowCount(), 1);
}

QTEST_MAIN(ColorPickerTypesTest)

#include "tst_colorpickertypes.moc"
