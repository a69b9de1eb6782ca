#include "service/chat/refusalbody.h"

#include <QtTest/QTest>

class tst_RefusalBody : public QObject
{
    Q_OBJECT

private slots:
    void cutOffBodies_data();
    void cutOffBodies();
};

// A body cut off after its start yields the error text only when the "error" member ended
// within that start; the nesting and the strings before it must not mislead the reading.
void tst_RefusalBody::cutOffBodies_data()
{
    QTest::addColumn<QByteArray>("bodyStart");
    QTest::addColumn<QString>("text");

    QTest::newRow("error first") << QByteArray(R"({"error":"Bad creds","detail":"xx)") << "Bad creds";
    QTest::newRow("cut inside the error") << QByteArray(R"({"error":"Bad cr)") << "Connection failed";
    QTest::newRow("error not yet ended") << QByteArray(R"({"error":"Bad creds")") << "Connection failed";
    QTest::newRow("after nested members") << QByteArray(R"({"a":{"b":[1,2]},"error":"No","c":[3,)") << "No";
    QTest::newRow("commas, braces and quotes in strings")
        << QByteArray(R"({"a":"x,}\",","error":"Say \"no\", {ok}","b":"y)") << R"(Say "no", {ok})";
    QTest::newRow("error only nested") << QByteArray(R"({"a":{"error":"inner"},"b":"y)") << "Connection failed";
    QTest::newRow("whole object then more") << QByteArray(R"({"error":"Done"}   xx)") << "Done";
    QTest::newRow("an array") << QByteArray(R"([{"error":"x"},{"y)") << "Connection failed";
    QTest::newRow("not JSON") << QByteArray("<html>, oops") << "Connection failed";
    QTest::newRow("empty error") << QByteArray(R"({"error":"","b":"y)") << "Connection failed";
}

void tst_RefusalBody::cutOffBodies()
{
    QFETCH(QByteArray, bodyStart);
    QFETCH(QString, text);
    QCOMPARE(vardix::chat::refusalText(bodyStart, true), text);
}

QTEST_GUILESS_MAIN(tst_RefusalBody)
#include "tst_refusalbody.moc"
