// The main window class: the maximised-then-minimised restore rule, Escape presses the
// scene leaves, and native events that are no Windows messages.

#include "view/window/vxquickview.h"
#include "waitceiling.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Visibilities = QList<QWindow::Visibility>;

// Checks the window at two levels. The restore rule first runs on a bare VisibilityHistory, fed
// with lists of changes and no window, and then on a shown VxQuickView that really changes its
// visibility. The key and native event tests each build their own view, so no state passes from
// one test to the next. Qt Test runs a slot once for each row that the _data slot of the same name
// adds.
class VxQuickViewTest : public QObject
{
    Q_OBJECT

private slots:
    void restoreRule_data();
    void restoreRule();
    void aWindowRestoredAsNormalIsMaximisedAgain();
    void escapeTheSceneLeaves_data();
    void escapeTheSceneLeaves();
    void otherSystemsEventsGoToTheFramework_data();
    void otherSystemsEventsGoToTheFramework();
};

// What the view does: every change records the visibility after it; the rule's change
// back to maximised is recorded like any other.
static int runChanges(VisibilityHistory &history, const Visibilities &changes)
{
    int maximisedAgain = 0;
    for (QWindow::Visibility change : changes) {
        // A true result means that this change calls for maximising again. It has to be asked for
        // each change in turn, as the answer depends on the entries recorded before it.
        if (history.record(change, change)) {
            ++maximisedAgain;
            // Without this second record the history would end in Minimized, Windowed instead of
            // Windowed, Maximized. Its result is dropped, so only the changes from the list are
            // counted.
            history.record(QWindow::Maximized, QWindow::Maximized);
        }
    }
    return maximisedAgain;
}

void VxQuickViewTest::restoreRule_data()
{
    QTest::addColumn<QWindow::Visibility>("initial");
    QTest::addColumn<Visibilities>("changes");
    QTest::addColumn<int>("maximisedAgain");
    QTest::addColumn<Visibilities>("history");

    // After the first two changes the history holds Maximized, Minimized. Windowed then triggers
    // the rule, and the Maximized that follows pushes out the older entries, which leaves
    // Windowed, Maximized.
    QTest::newRow("maximised, minimised, restored as normal")
        << QWindow::Windowed << Visibilities{QWindow::Maximized, QWindow::Minimized, QWindow::Windowed} << 1
        << Visibilities{QWindow::Windowed, QWindow::Maximized};
    // Two more entries at the start alter nothing: only the last two are kept, so the outcome
    // equals that of the row above.
    QTest::newRow("first shown, then maximised, minimised, restored")
        << QWindow::Hidden << Visibilities{QWindow::Windowed, QWindow::Maximized, QWindow::Minimized, QWindow::Windowed}
        << 1 << Visibilities{QWindow::Windowed, QWindow::Maximized};
    // The entry before Minimized is Windowed here, so going back to normal is right and the count
    // stays 0.
    QTest::newRow("normal, minimised, restored") << QWindow::Windowed
                                                 << Visibilities{QWindow::Minimized, QWindow::Windowed} << 0
                                                 << Visibilities{QWindow::Minimized, QWindow::Windowed};
    QTest::newRow("restored straight to maximised")
        << QWindow::Windowed << Visibilities{QWindow::Maximized, QWindow::Minimized, QWindow::Maximized} << 0
        << Visibilities{QWindow::Minimized, QWindow::Maximized};
    // Full screen does not count as maximised: FullScreen, Minimized, Windowed leaves the window
    // normal.
    QTest::newRow("full screen, minimised, restored as normal")
        << QWindow::Windowed << Visibilities{QWindow::FullScreen, QWindow::Minimized, QWindow::Windowed} << 0
        << Visibilities{QWindow::Minimized, QWindow::Windowed};
    // A single earlier entry is too little for the rule to look back on, and the initial Hidden
    // stays in the list as the older of two.
    QTest::newRow("first change") << QWindow::Hidden << Visibilities{QWindow::Windowed} << 0
                                  << Visibilities{QWindow::Hidden, QWindow::Windowed};
    QTest::newRow("nothing yet") << QWindow::Hidden << Visibilities{} << 0 << Visibilities{QWindow::Hidden};
}

void VxQuickViewTest::restoreRule()
{
    QFETCH(QWindow::Visibility, initial);
    QFETCH(Visibilities, changes);
    QFETCH(int, maximisedAgain);
    QFETCH(Visibilities, history);
    VisibilityHistory visibilityHistory(initial);

    // This comparison has to come first, since runChanges fills the history that the next line
    // reads.
    QCOMPARE(runChanges(visibilityHistory, changes), maximisedAgain);
    QCOMPARE(visibilityHistory.entries(), history);
}

void VxQuickViewTest::aWindowRestoredAsNormalIsMaximisedAgain()
{
    VxQuickView view;
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, vardix::testwait::ceilingMs));

    // Each change is waited for before the next is asked for, because the window system may apply
    // them late. If one were skipped, the history would lack the Maximized, Minimized pair that
    // the rule needs.
    view.showMaximized();
    QTRY_COMPARE_WITH_TIMEOUT(view.visibility(), QWindow::Maximized, vardix::testwait::ceilingMs);
    view.showMinimized();
    QTRY_COMPARE_WITH_TIMEOUT(view.visibility(), QWindow::Minimized, vardix::testwait::ceilingMs);
    view.showNormal();

    // The test asked for a normal window, so Maximized can only come from the view's own reaction.
    QTRY_COMPARE_WITH_TIMEOUT(view.visibility(), QWindow::Maximized, vardix::testwait::ceilingMs);
    // Windowed as the older entry shows that the window did pass through normal. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    QCOMPARE(view.visibilityHistory().entries(), (Visibilities{QWindow::Windowed, QWindow::Maximized}));
}

void VxQuickViewTest::escapeTheSceneLeaves_data()
{
    QTest::addColumn<bool>("sceneAccepts");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expectedSignals");

    // The modifier rows expect the same single signal as the plain key: Shift or Control held down
    // does not stop Escape from being reported.
    QTest::newRow("left by the scene") << false << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("with Shift") << false << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    QTest::newRow("with Control") << false << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                  << 1;
    QTest::newRow("taken by the scene") << true << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("another key") << false << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 0;
}

void VxQuickViewTest::escapeTheSceneLeaves()
{
    QFETCH(bool, sceneAccepts);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expectedSignals);
    VxQuickView view;
    // The view is the component's parent, so the component is deleted with it.
    auto *component = new QQmlComponent(view.engine(), &view);
    component->setData(R"(import QtQuick
        Item {
            property bool acceptsEscape: false
            width: 100; height: 100; focus: true
            Keys.onEscapePressed: (event) => event.accepted = acceptsEscape
        })", QUrl());
    // The property is set during creation, so the key handler has the row's value from the start.
    // A null result means that the QML failed to load, and the component's error text then
    // explains the failure.
    QObject *scene = component->createWithInitialProperties({{QStringLiteral("acceptsEscape"), sceneAccepts}});
    QVERIFY2(scene, qPrintable(component->errorString()));
    view.setContent(QUrl(), component, scene);
    QVERIFY(view.rootObject());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, vardix::testwait::ceilingMs));
    view.requestActivate();
    // The spy starts just before the key press and counts nothing from the setup.
    QSignalSpy unhandled(&view, &VxQuickView::unhandledEscape);

    QTest::keyPress(&view, Qt::Key(key), modifiers);

    QCOMPARE(unhandled.count(), expectedSignals);
}

// Calls the view's handler of native events directly.
class NativeEventProbe : public VxQuickView
{
public:
    using VxQuickView::nativeEvent;
};

void VxQuickViewTest::otherSystemsEventsGoToTheFramework_data()
{
    QTest::addColumn<QByteArray>("eventType");
    QTest::newRow("X11") << QByteArray("xcb_generic_event_t");
    QTest::newRow("Windows message on another system") << QByteArray("windows_generic_MSG");
    QTest::newRow("macOS") << QByteArray("NSEvent");
}

void VxQuickViewTest::otherSystemsEventsGoToTheFramework()
{
    QFETCH(QByteArray, eventType);
    NativeEventProbe view;
    // Bytes that no system event resembles: nothing may read them as one.
    QByteArray message(64, '\x5a');
    // A value other than 0 is chosen so that a handler that merely clears the result is noticed
    // too.
    qintptr result = 7;

    // False tells Qt that the event was not handled here, so Qt goes on to process it itself.
    QVERIFY(!view.nativeEvent(eventType, message.data(), &result));

    QCOMPARE(result, qintptr(7));
    QCOMPARE(message, QByteArray(64, '\x5a'));
}

// The macro creates the application object that windows need before any slot runs. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(VxQuickViewTest)
#include "tst_vxquickview.moc"
