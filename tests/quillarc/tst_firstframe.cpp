// A fresh start on a real display (Xvfb, OpenGL): window0 is titled, placed at the
// desktop's origin and draws its first frame in the root's colour; the picture is kept.

#include "firstframewatch.h"
#include "programfixture.h"

#include "view/window/vxquickview.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QTest>

class FirstFrameTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ProgramFixture::prepareProcess(); }

private slots:
    void freshStartShowsWindow0();
};

void FirstFrameTest::freshStartShowsWindow0()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QVERIFY2(desktop.width() >= 1400 && desktop.height() >= 1000, "the screen must hold 1400 x 1000");
    QElapsedTimer clock;
    clock.start();
    const FirstFrameWatch watch(clock);
    ProgramFixture fixture;
    vardix::startup::setApplicationIdentity();

    QuillarcProgram &program = fixture.start();
    VxQuickView &window0 = *program.windows().front();

    QCOMPARE(window0.title(), QStringLiteral("Quillarc"));
    QCOMPARE(window0.position(), desktop.topLeft());
    QCOMPARE(window0.size(), QSize(1400, 1000));
    QTRY_VERIFY_WITH_TIMEOUT(watch.swapped(&window0), 20000);
    const QImage frame = window0.grabWindow();
    QVERIFY(QDir().mkpath(QStringLiteral(QUILLARC_SCREENSHOT_DIR)));
    QVERIFY(frame.save(QStringLiteral(QUILLARC_SCREENSHOT_DIR "/first-frame.png")));

    // The menu bar paints no background: the root shows through it, right of the menus.
    QCOMPARE(frame.size(), QSize(1400, 1000) * window0.devicePixelRatio());
    const QColor rootColour = window0.rootObject()->property("color").value<QColor>();
    auto *menuRow = window0.rootObject()->findChild<QQuickItem *>(QStringLiteral("menuRow"));
    QVERIFY(menuRow);
    const QPointF uncovered = menuRow->mapToScene(QPointF(menuRow->width() / 2 - 20, menuRow->height() / 2));
    QCOMPARE(frame.pixelColor((uncovered * window0.devicePixelRatio()).toPoint()), rootColour);
}

QTEST_MAIN(FirstFrameTest)
#include "tst_firstframe.moc"
