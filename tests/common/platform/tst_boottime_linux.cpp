// The clock that counts the machine's sleep: it reads in milliseconds what the kernel
// reports as the time since boot, the time asleep included, and never steps back.

#include "platform/boottime.h"

#include <QtCore/QFile>
#include <QtTest/QTest>

class TstBootTimeLinux : public QObject
{
    Q_OBJECT

private slots:
    void readsTheTimeSinceBootInMilliseconds();
};

void TstBootTimeLinux::readsTheTimeSinceBootInMilliseconds()
{
    QFile uptime(QStringLiteral("/proc/uptime"));
    QVERIFY(uptime.open(QIODevice::ReadOnly));
    const qint64 beforeMs = vardix::millisecondsIncludingSleep();
    const double uptimeSeconds = uptime.readAll().split(' ').first().toDouble();
    const qint64 afterMs = vardix::millisecondsIncludingSleep();

    QVERIFY(afterMs >= beforeMs);
    // /proc/uptime counts the sleep too, in hundredths of a second.
    QVERIFY2(qAbs(double(beforeMs) / 1000.0 - uptimeSeconds) < 1.0,
             qPrintable(QStringLiteral("%1 ms against %2 s since boot").arg(beforeMs).arg(uptimeSeconds)));
}

QTEST_GUILESS_MAIN(TstBootTimeLinux)
#include "tst_boottime_linux.moc"
