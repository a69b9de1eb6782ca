/*
 * Generates VardixIds.qml from a catalogue database, loads it as a QML singleton and checks the
 * constants it offers. initTestCase() writes the file, registers it and keeps a pointer to the
 * singleton, which the two slots that check constants then read. The refusal tests do not use that
 * instance: each row adds rows to a fixture of its own and expects the writer to return no text
 * and a given error.
 */
#include "cataloguefixture.h"
#include "vardixidswriter.h"

#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtSql/QSqlDatabase>
#include <QtTest/QTest>

#include <memory>

namespace {

// Writes VardixIds.qml from a catalogue file; the text is empty when the writer refuses.
QString writeIds(const QString &cataloguePath, QString *error)
{
    // Stays empty when the database cannot be opened; in that case the error string is left as the
    // caller passed it.
    QString text;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ids"));
        database.setDatabaseName(cataloguePath);
        if (database.open())
            text = vardix::vardixidswriter::qml(database, error);
    }
    // Removal comes after the inner scope because Qt wants no QSqlDatabase object left for a
    // connection when it is removed. It also frees the name "ids" for the next call.
    QSqlDatabase::removeDatabase(QStringLiteral("ids"));
    return text;
}

} // namespace

class TestVardixIds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constants_data();
    void constants();
    void channelConstantsAreVar();
    void refusesNamesThatAreNoIdentifiers_data();
    void refusesNamesThatAreNoIdentifiers();

private:
    // Members are destroyed in reverse order, so the holder goes before the engine that created
    // it, and the folder with the generated file goes last.
    QTemporaryDir m_folder;
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_holder;
    // Not owned here: it points to the singleton instance, which lives with m_engine.
    QObject *m_ids = nullptr;
};

void TestVardixIds::initTestCase()
{
    CatalogueFixture catalogue;
    QVERIFY2(catalogue.isValid(), qPrintable(catalogue.errorString()));
    QString error;
    const QString text = writeIds(catalogue.cataloguePath(), &error);
    // A failed check in initTestCase makes QtTest skip the test slots, so they can use m_ids
    // without testing it for null.
    QVERIFY2(!text.isEmpty(), qPrintable(error));

    QSaveFile file(m_folder.filePath(QStringLiteral("VardixIds.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // QSaveFile writes to a temporary file and puts VardixIds.qml in place only on commit, so this
    // has to precede loading through the engine.
    QVERIFY(file.commit());

    // A singleton file is reached through an import, as the views reach it.
    qmlRegisterSingletonType(QUrl::fromLocalFile(file.fileName()), "Catalogue.Test", 1, 0, "VardixIds");
    QQmlComponent component(&m_engine);
    component.setData("import QtQml\nimport Catalogue.Test\nQtObject { readonly property QtObject ids: VardixIds }",
                      QUrl());
    // create() returns null when the text or its import does not compile; the component's
    // errorString() then tells why.
    m_holder.reset(component.create());
    QVERIFY2(m_holder, qPrintable(component.errorString()));
    // Reading the property hands out the singleton as a plain QObject, so the tests can look up
    // constants by name.
    m_ids = m_holder->property("ids").value<QObject *>();
    QVERIFY(m_ids);
}

// Names are built from a prefix (id, index, device or enum) and the catalogue's wording. The
// values are qint64 because constants() compares them with toLongLong().
void TestVardixIds::constants_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<qint64>("value");

    // The channels the track view reads.
    QTest::newRow("latitude") << QByteArray("idGPSLatitude") << qint64(0x01000A34);
    QTest::newRow("longitude") << QByteArray("idGPSLongitude") << qint64(0x01000A35);
    QTest::newRow("speed") << QByteArray("idDriveSpeed") << qint64(0x01000090);
    QTest::newRow("steering") << QByteArray("idSteeringWheelAngle") << qint64(0x01000700);
    QTest::newRow("accelerator") << QByteArray("idPedalPositionSensor1") << qint64(0x0101006B);
    QTest::newRow("brake") << QByteArray("idBrakePressureFront") << qint64(0x0100008D);
    QTest::newRow("gear") << QByteArray("idGear") << qint64(0x01000070);
    QTest::newRow("power") << QByteArray("idEnginePower") << qint64(0x010000D1);
    QTest::newRow("torque") << QByteArray("idEngineTorque") << qint64(0x010000C8);
    QTest::newRow("lateral") << QByteArray("idGForceLateral") << qint64(0x010000A1);
    QTest::newRow("longitudinal") << QByteArray("idGForceLongitude") << qint64(0x010000A2);

    QTest::newRow("first channel") << QByteArray("idZero") << qint64(0x01000001);
    QTest::newRow("no channel") << QByteArray("idNone") << qint64(0x21000002);
    // 0x61000B40 combines the string bit 0x40000000, the event bit 0x20000000 and version bit
    // 0x01000000 with base 0xB40.
    QTest::newRow("string event") << QByteArray("idAlarmRaised") << qint64(0x61000B40);
    // The index byte 0x32 is 50, the number at the end of the constant's name.
    QTest::newRow("numbered instance") << QByteArray("idMathCompileError50") << qint64(0x41320C00);
    QTest::newRow("index") << QByteArray("index63") << qint64(63);
    QTest::newRow("named index") << QByteArray("indexFrontLeft") << qint64(110);
    QTest::newRow("last named index") << QByteArray("indexCenter") << qint64(163);
    QTest::newRow("wildcard index") << QByteArray("indexWildcard") << qint64(255);
    QTest::newRow("device") << QByteArray("deviceExpander") << qint64(5);
    QTest::newRow("enumeration value") << QByteArray("enumLoggingStatusIdle") << qint64(3);
    // Signs cannot stand in a QML property name, so minus becomes NEG and plus becomes POS;
    // without this the two clamp values would collide.
    QTest::newRow("minus sign") << QByteArray("enumDBWPIDStatusNEGIntClamp") << qint64(4);
    QTest::newRow("plus sign") << QByteArray("enumDBWPIDStatusPOSIntClamp") << qint64(5);
    QTest::newRow("point and comparison")
        << QByteArray("enumLambdaSystemStateFaultNernstCellVoltageLowlessthan0dot1V") << qint64(8);
    QTest::newRow("JSON enumeration") << QByteArray("enumTelemetryProviderStatusConnected") << qint64(2);
    QTest::newRow("unnamed enumeration") << QByteArray("enumEnum60High") << qint64(2);
}

void TestVardixIds::constants()
{
    QFETCH(QByteArray, name);
    const QVariant value = m_ids->property(name.constData());
    // A name the singleton lacks gives an invalid QVariant, which toLongLong() would turn into a
    // plain 0; checking first reports the name instead.
    QVERIFY2(value.isValid(), name.constData());
    QTEST(value.toLongLong(), "value");
}

void TestVardixIds::channelConstantsAreVar()
{
    const QMetaObject *meta = m_ids->metaObject();
    int channels = 0;
    int named = 0;
    // Starting at propertyOffset() leaves out properties inherited from the base type, such as
    // objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        QVERIFY2(!property.isWritable(), property.name());
        if (QByteArray(property.name()).startsWith("id")) {
            QCOMPARE(property.metaType(), QMetaType::fromType<QVariant>());
            // "index" begins with "in", so the "id" test does not catch it and the two counters
            // stay apart.
            ++channels;
        } else if (QByteArray(property.name()).startsWith("index")) {
            ++named;
        }
    }
    QCOMPARE(named, 128);
    QVERIFY(channels > 100);
    QVERIFY(!m_ids->property("enumReserved").isValid());
}

void TestVardixIds::refusesNamesThatAreNoIdentifiers_data()
{
    QTest::addColumn<QString>("extraRows");
    QTest::addColumn<QString>("error");

    // The writer puts "id" before variable_name, so the blank in 'Bad Name' survives into the name
    // quoted in the error.
    QTest::newRow("blank in variable name")
        << "INSERT INTO base (base_id, qualified_id, name, abbreviation, variable_name) "
           "VALUES (4000, 0x01000FA0, 'Bad', 'Bad', 'Bad Name');"
        << "\"idBad Name\" is not a QML property name";
    // 'A B' loses its blank and becomes AB, the same as the second entry, so both would be called
    // enumTwiceAB.
    QTest::newRow("values that read alike")
        << "INSERT INTO enums (id, name, definition) VALUES (70, 'Twice', '0=A B;1=AB');"
        << "\"enumTwiceAB\" is defined twice";
}

void TestVardixIds::refusesNamesThatAreNoIdentifiers()
{
    QFETCH(QString, extraRows);
    // A new fixture for each row keeps the bad entries of one row away from the next.
    CatalogueFixture catalogue;
    QVERIFY2(catalogue.execute(extraRows), qPrintable(catalogue.errorString()));

    QString error;
    QVERIFY(writeIds(catalogue.cataloguePath(), &error).isEmpty());
    QTEST(error, "error");
}

QTEST_MAIN(TestVardixIds)
#include "tst_vardixids.moc"
