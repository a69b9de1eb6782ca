// Whether a display is named at all, as the program decides before its GUI starts.

#include "platform/display.h"

#include <QtTest/QTest>

#include <vector>

class DisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void displayConfigured_data();
    void displayConfigured();
};

// A null QByteArray stands for an unset variable and an empty one for a variable set to nothing;
// the rows rely on that difference, and setOrUnset() acts on it.
void DisplayTest::displayConfigured_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<bool>("expected");

    const QList<QByteArray> none;
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << none << false;
    QTest::newRow("X display") << QByteArray(":0") << QByteArray() << QByteArray() << none << true;
    QTest::newRow("Wayland display") << QByteArray() << QByteArray("wayland-0") << QByteArray() << none << true;
    QTest::newRow("platform variable") << QByteArray() << QByteArray() << QByteArray("offscreen") << none << true;
    QTest::newRow("-platform argument") << QByteArray() << QByteArray() << QByteArray()
                                        << QList<QByteArray>{"-platform", "offscreen"} << true;
    // Neither word is the -platform option: "platform" without its dash names no platform, so the
    // answer stays false.
    QTest::newRow("other arguments") << QByteArray() << QByteArray() << QByteArray()
                                     << QList<QByteArray>{"--help", "platform"} << false;
    // QByteArray("") is not null, so DISPLAY really exists here with an empty value, which must
    // count the same as no display.
    QTest::newRow("empty X display") << QByteArray("") << QByteArray() << QByteArray() << none << false;
}

void DisplayTest::displayConfigured()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, platform);
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(bool, expected);

    const auto setOrUnset = [](const char *name, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    // All three variables are written for each row, so neither the desktop session running the
    // test nor the row before can decide the result.
    setOrUnset("DISPLAY", display);
    setOrUnset("WAYLAND_DISPLAY", waylandDisplay);
    setOrUnset("QT_QPA_PLATFORM", platform);
    // The program's own name comes first, as in main(), so "-platform offscreen" gives a count of
    // 3. The pointers borrow from arguments, which must stay unchanged until the call is done.
    std::vector<const char *> argv{"quillarc"};
    for (const QByteArray &argument : arguments)
        argv.push_back(argument.constData());

    QCOMPARE(vardix::displayConfigured(int(argv.size()), argv.data()), expected);
}

QTEST_GUILESS_MAIN(DisplayTest)
#include "tst_display_linux.moc"
