// Thread descriptions as Linux keeps them: at most 15 bytes, cut between characters.

#include "platform/threadname.h"
#include "waitceiling.h"

#include <QtCore/QThread>
#include <QtTest/QTest>

#include <pthread.h>

class ThreadNameTest : public QObject
{
    Q_OBJECT

private slots:
    void nameIsCutToFifteenBytes_data();
    void nameIsCutToFifteenBytes();
};

void ThreadNameTest::nameIsCutToFifteenBytes_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("short") << "Worker" << QByteArray("Worker");
    QTest::newRow("exactly fifteen") << "123456789012345" << QByteArray("123456789012345");
    // The first fifteen bytes are "Data Stream RX " with a space at the end, which is dropped,
    // leaving fourteen.
    QTest::newRow("cut, no trailing space") << "Data Stream RX Thread" << QByteArray("Data Stream RX");
    // "é" takes two bytes; the fifteenth byte would split the second one.
    QTest::newRow("cut between characters") << QString::fromUtf8("abcdefghijklmn\xc3\xa9z")
                                            << QByteArray("abcdefghijklmn");
    // The length of 5 is given because the text would otherwise end at the NUL. A space takes the
    // NUL's place, so "cd" is not lost.
    QTest::newRow("NUL inside") << QString::fromUtf8("ab\0cd", 5) << QByteArray("ab cd");
}

void ThreadNameTest::nameIsCutToFifteenBytes()
{
    QFETCH(QString, description);
    // Fifteen bytes and the terminating NUL, the least pthread_getname_np() accepts on Linux.
    QByteArray name(16, '\0');
    // A thread of its own takes the name, so the test's main thread keeps its own. The lambda
    // refers to locals here, so it must have finished before name is read.
    QThread *thread = QThread::create([&] {
        vardix::describeCurrentThread(description);
        pthread_getname_np(pthread_self(), name.data(), std::size_t(name.size()));
    });
    thread->start();
    QVERIFY(thread->wait(vardix::testwait::ceilingMs));
    delete thread;
    // Going through constData() ends the text at the first NUL and leaves out the padding.
    QTEST(QByteArray(name.constData()), "expected");
}

QTEST_GUILESS_MAIN(ThreadNameTest)
#include "tst_threadname_linux.moc"
