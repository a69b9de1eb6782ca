/*
 * Shows a window on the software scene graph, changes the item's colour over several frames, and
 * then checks that no renderer was created, the window stayed white and exactly one warning was
 * logged.
 */
#include "corneritem.h"
#include "messagelog.h"
#include "waitceiling.h"

#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGRendererInterface>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// The item layer on the software scene graph, which has no QRhi: the item shows
// nothing, makes no renderer and says so once.
class TestRhiItemSoftware : public QObject
{
    Q_OBJECT

private slots:
    void drawsNothingAndWarnsOnce();
};

void TestRhiItemSoftware::drawsNothingAndWarnsOnce()
{
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(120, 80);
    auto *item = new CornerItem(window.contentItem());
    item->setSize(QSizeF(100, 60));
    item->setColour(Qt::red);
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    // Made before show(), so that it is in place when the first frame may warn.
    const MessageLog messages;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, vardix::testwait::ceilingMs));
    QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    // Each colour change has to bring a further frame, which gives the warning the chance to be
    // repeated.
    for (Qt::GlobalColor colour : {Qt::green, Qt::blue}) {
        const qsizetype framesBefore = frames.size();
        item->setColour(colour);
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() > framesBefore, vardix::testwait::ceilingMs);
    }

    QCOMPARE(item->log()->created.load(), 0);
    // The point lies inside the 100 x 60 item, where red, green or blue would show if anything
    // were drawn.
    QCOMPARE(window.grabWindow().pixel(50, 30), qRgb(255, 255, 255));
    const QStringList warnings = messages.allMessages().filter(QStringLiteral("RhiItem"));
    QCOMPARE(warnings, QStringList{QStringLiteral("RhiItem: the scene graph does not render with QRhi; nothing is drawn")});
}

QTEST_MAIN(TestRhiItemSoftware)

#include "tst_rhiitemsoftware.moc"
