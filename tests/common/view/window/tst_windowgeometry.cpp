// Window geometry restored from the store against the screen's virtual desktop, and
// what the saver keeps as the window changes.

#include "settingsstore.h"
#include "view/window/windowsaver.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>

// Drives restoreWindowGeometry with windows that are never shown, so the geometry read back is
// what was set on them. A test puts values into QSettings under a window's name, restores a window
// by that name and compares the window or the store. The call also keeps watching the window:
// later changes of geometry and state reach the store under the same name. Each test starts from a
// fresh store.
class WindowGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void restore_data();
    void restore();
    void restoredValuesAreWrittenBackAtOnce();
    void changesWhileNotNormalKeepTheLastNormalGeometry();
    void anotherWindowsKeysAreNotTouched();
};

namespace {

// Differs from the offsets the rows use, so a position left alone can be told from one that was
// restored.
const QPoint defaultPosition(50, 40);
const QSize defaultSize(300, 200);

QRect desktop()
{
    // The virtual desktop spans all screens and need not start at 0,0, so expected positions are
    // worked out from its edges.
    return QGuiApplication::primaryScreen()->virtualGeometry();
}

// A window as the factory has it before the restore: default position and size.
void prepare(QWindow &window)
{
    window.setPosition(defaultPosition);
    window.resize(defaultSize);
}

} // namespace

void WindowGeometryTest::init()
{
    // Runs before each row as well, so values stored under window0 by one row cannot reach the
    // next.
    useFreshSettingsStore();
}

void WindowGeometryTest::restore_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Qt::WindowStates>("states");

    const QRect rect = desktop();
    const QVariant x = rect.left() + 10;
    const QVariant y = rect.top() + 20;
    // With no stored position the window moves to the desktop's top left corner and leaves its
    // default 50,40, while the default size stays.
    QTest::newRow("nothing stored: the origin") << QVariantMap{} << rect.topLeft() << defaultSize
                                                << Qt::WindowStates();
    QTest::newRow("position and size")
        << QVariantMap{{"x", x}, {"y", y}, {"width", 400}, {"height", 300}} << QPoint(x.toInt(), y.toInt())
        << QSize(400, 300) << Qt::WindowStates();
    // QRect::right() is left + width - 1: on a desktop 1920 wide that starts at 0 it is 1919, the
    // last column still inside.
    QTest::newRow("the desktop's far corner counts as on it")
        << QVariantMap{{"x", rect.right()}, {"y", rect.bottom()}} << rect.bottomRight() << defaultSize
        << Qt::WindowStates();
    // One pixel further is outside, and the valid y is dropped along with x. The width of 400
    // still applies, and the missing height stays 200.
    QTest::newRow("off the desktop: position ignored, size applied")
        << QVariantMap{{"x", rect.right() + 1}, {"y", y}, {"width", 400}} << defaultPosition
        << QSize(400, defaultSize.height()) << Qt::WindowStates();
    // Each side is cut to the desktop's own: width + 1000 becomes width, and height + 1 becomes
    // height.
    QTest::newRow("wider and taller than the desktop")
        << QVariantMap{{"width", rect.width() + 1000}, {"height", rect.height() + 1}} << rect.topLeft() << rect.size()
        << Qt::WindowStates();
    // Every value falls back by itself: x becomes the desktop's left edge, y is kept and the width
    // stays 300.
    QTest::newRow("texts that are no numbers")
        << QVariantMap{{"x", "left"}, {"y", y}, {"width", "wide"}} << QPoint(rect.left(), y.toInt()) << defaultSize
        << Qt::WindowStates();
    QTest::newRow("sizes that are no size") << QVariantMap{{"width", 0}, {"height", -200}} << rect.topLeft()
                                            << defaultSize << Qt::WindowStates();
    // The number is the value of Qt's window state flag: 2 is WindowMaximized, and 1 in the next
    // row is WindowMinimized.
    QTest::newRow("maximised") << QVariantMap{{"state", 2}} << rect.topLeft() << defaultSize
                               << Qt::WindowStates(Qt::WindowMaximized);
    QTest::newRow("minimised") << QVariantMap{{"state", 1}} << rect.topLeft() << defaultSize
                               << Qt::WindowStates(Qt::WindowMinimized);
    // 0x7ff8 has none of the bits 1, 2 and 4 (minimised, maximised, full screen), so no state is
    // left to apply.
    QTest::newRow("states that no window has") << QVariantMap{{"state", 0x7ff8}} << rect.topLeft() << defaultSize
                                               << Qt::WindowStates();
}

void WindowGeometryTest::restore()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    QFETCH(Qt::WindowStates, states);
    {
        QSettings store;
        for (auto value = stored.cbegin(); value != stored.cend(); ++value)
            store.setValue(QStringLiteral("window0/") + value.key(), value.value());
    }
    QWindow window;
    prepare(window);

    vardix::windowgeometry::restoreWindowGeometry(&window, QStringLiteral("window0"));

    QCOMPARE(window.position(), position);
    QCOMPARE(window.size(), size);
    QCOMPARE(window.windowStates(), states);
}

void WindowGeometryTest::restoredValuesAreWrittenBackAtOnce()
{
    QWindow window;
    prepare(window);

    // Nothing is stored for window1 and the test changes nothing afterwards, so the values read
    // below were written by this call.
    vardix::windowgeometry::restoreWindowGeometry(&window, QStringLiteral("window1"));

    const QSettings store;
    QCOMPARE(store.value(QStringLiteral("window1/x")).toInt(), desktop().left());
    QCOMPARE(store.value(QStringLiteral("window1/y")).toInt(), desktop().top());
    QCOMPARE(store.value(QStringLiteral("window1/state")).toInt(), 0);
}

void WindowGeometryTest::changesWhileNotNormalKeepTheLastNormalGeometry()
{
    QWindow window;
    prepare(window);
    vardix::windowgeometry::restoreWindowGeometry(&window, QStringLiteral("window2"));
    // Becomes the last normal geometry: 320 x 240, at 30,30 from the desktop's corner.
    window.setGeometry(QRect(desktop().topLeft() + QPoint(30, 30), QSize(320, 240)));

    // The state has to change before the geometry does. In the other order the desktop's size
    // would be saved as the normal one.
    window.setWindowStates(Qt::WindowMaximized);
    window.setGeometry(desktop());

    const QSettings store;
    QCOMPARE(store.value(QStringLiteral("window2/width")).toInt(), 320);
    QCOMPARE(store.value(QStringLiteral("window2/height")).toInt(), 240);
    QCOMPARE(store.value(QStringLiteral("window2/x")).toInt(), desktop().left() + 30);
    QCOMPARE(store.value(QStringLiteral("window2/state")).toInt(), 2);

    // A second window under the same name plays the program's next start. It gets both the
    // maximised state and the normal size.
    QWindow nextRun;
    prepare(nextRun);
    vardix::windowgeometry::restoreWindowGeometry(&nextRun, QStringLiteral("window2"));
    QCOMPARE(nextRun.windowStates(), Qt::WindowStates(Qt::WindowMaximized));
    QCOMPARE(nextRun.size(), QSize(320, 240));
}

void WindowGeometryTest::anotherWindowsKeysAreNotTouched()
{
    QSettings().setValue(QStringLiteral("window3/width"), 500);
    QWindow window;
    prepare(window);

    vardix::windowgeometry::restoreWindowGeometry(&window, QStringLiteral("window4"));
    // Shows that saving goes on after the restore: the new width of 333 is expected under window4
    // alone.
    window.resize(333, 222);

    QCOMPARE(QSettings().value(QStringLiteral("window3/width")).toInt(), 500);
    QCOMPARE(QSettings().value(QStringLiteral("window4/width")).toInt(), 333);
}

// The application object this creates is needed before the rows are built, since desktop() asks it
// for the primary screen.
QTEST_MAIN(WindowGeometryTest)
#include "tst_windowgeometry.moc"
