// A program that names no message class still finds every type of package "api" by
// name through the reflection entry, as the configuration editor does. This test
// deliberately includes no generated header.

#include "apischema.h"

#include <google/protobuf/descriptor.h>

#include <QtTest/QTest>

class SchemaRegistrationTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFileIsRegistered_data();
    void everyFileIsRegistered();
};

void SchemaRegistrationTest::everyFileIsRegistered_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");

    QTest::newRow("constants") << "constants.proto" << "api.BrightnessMode";
    QTest::newRow("serial") << "serial.proto" << "api.CanBitRate";
    QTest::newRow("messages") << "messages.proto" << "api.GridViewGroup";
    QTest::newRow("messages_quillarc") << "messages_quillarc.proto" << "api.QuillarcClientConfig";
    QTest::newRow("telemetry") << "telemetry.proto" << "api.TelemetryUpdate";
}

void SchemaRegistrationTest::everyFileIsRegistered()
{
    QFETCH(QString, file);
    QFETCH(QString, type);

    const auto &pool = *api::reflectionEntry()->file()->pool();
    const auto *descriptor = pool.FindFileByName(file.toStdString());
    QVERIFY(descriptor);
    const std::string name = type.toStdString();
    if (const auto *message = pool.FindMessageTypeByName(name)) {
        QVERIFY(message->file() == descriptor);
    } else {
        const auto *enumeration = pool.FindEnumTypeByName(name);
        QVERIFY(enumeration && enumeration->file() == descriptor);
    }
}

QTEST_GUILESS_MAIN(SchemaRegistrationTest)
#include "tst_schemaregistration.moc"
