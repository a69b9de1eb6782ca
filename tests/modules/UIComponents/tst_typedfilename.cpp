// The mend of Qt's file dialog is in place only where every connection it removes and makes
// was there to remove and could be made: a Qt that wires its dialog otherwise leaves the
// dialog as Qt made it, and says so, rather than claiming a mend that does nothing.

#include "typedfilename.h"
#include "waitceiling.h"

#include <QtCore/QRegularExpression>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

class TypedFileNameTest : public QObject
{
    Q_OBJECT

private slots:
    void mendedOnlyWhereQtWiredItsDialogAsExpected_data();
    void mendedOnlyWhereQtWiredItsDialogAsExpected();

private:
    // Shows the dialog and waits until Qt's part of it is on the screen.
    static bool show(QObject *dialog, QQuickWindow &window);
    static bool hide(QObject *dialog);
};

bool TypedFileNameTest::show(QObject *dialog, QQuickWindow &window)
{
    QMetaObject::invokeMethod(dialog, "open");
    return QTest::qWaitFor(
        [&] {
            const auto *field = window.findChild<QQuickItem *>(QStringLiteral("fileNameTextField"));
            return field && field->isVisible();
        },
        vardix::testwait::ceilingMs);
}

bool TypedFileNameTest::hide(QObject *dialog)
{
    QMetaObject::invokeMethod(dialog, "reject");
    return QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, vardix::testwait::ceilingMs);
}

void TypedFileNameTest::mendedOnlyWhereQtWiredItsDialogAsExpected_data()
{
    QTest::addColumn<QByteArray>("unwiredSignal");
    QTest::addColumn<bool>("mended");

    QTest::newRow("as Qt 6.4 wires it") << QByteArray() << true;
    // Qt's own reading of the typed name, which the mend takes away, is not where it was.
    QTest::newRow("the name read otherwise") << QByteArray(SIGNAL(editingFinished())) << false;
}

void TypedFileNameTest::mendedOnlyWhereQtWiredItsDialogAsExpected()
{
    QFETCH(QByteArray, unwiredSignal);
    QFETCH(bool, mended);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Dialogs\n"
                      "Window { width: 900; height: 700; visible: true\n"
                      "    property alias dialog: dialog\n"
                      "    FileDialog { id: dialog; fileMode: FileDialog.SaveFile; acceptLabel: \"Save\" } }",
                      QUrl());
    const std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QObject *dialog = window->property("dialog").value<QObject *>();
    // Qt builds and wires its dialog when it is first shown.
    QVERIFY(show(dialog, *window));
    QVERIFY(hide(dialog));
    if (!unwiredSignal.isEmpty()) {
        auto *field = window->findChild<QQuickItem *>(QStringLiteral("fileNameTextField"));
        QVERIFY(field);
        QVERIFY(QObject::disconnect(field, unwiredSignal.constData(), nullptr, nullptr));
    }

    TypedFileName mend;
    mend.setDialog(dialog);
    if (!mended)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[TypedFileName\\] .*")));
    QVERIFY(show(dialog, *window));
    QCOMPARE(mend.mended(), mended);
    QVERIFY(hide(dialog));
}

QTEST_MAIN(TypedFileNameTest)
#include "tst_typedfilename.moc"
