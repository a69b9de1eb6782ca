// The mend of Qt's file dialog is in place only where every connection it removes and makes
// was there to remove and could be made: a Qt that wires its dialog otherwise leaves the
// dialog as Qt made it, and says so, rather than claiming a mend that does nothing. The
// dialog's listing shows files whatever the case of their extension, even when it is told
// so while it is still reading the folder (Qt's listing thread loses such a change).
// A dialog left as Qt made it keeps its name field as Qt wired it.

#include "typedfilename.h"
#include "waitceiling.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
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
    void aDialogWiredOtherwiseKeepsItsNameFieldFollowingTheChosenFile();
    void listsWhateverTheCaseWhileReadingTheFolder();

private:
    // A window holding a save FileDialog shown once, so that Qt has built its part of it.
    static std::unique_ptr<QObject> saveDialogShownOnce(QQmlEngine &engine, QObject *&dialog);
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

std::unique_ptr<QObject> TypedFileNameTest::saveDialogShownOnce(QQmlEngine &engine, QObject *&dialog)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Dialogs\n"
                      "Window { width: 900; height: 700; visible: true\n"
                      "    property alias dialog: dialog\n"
                      "    FileDialog { id: dialog; fileMode: FileDialog.SaveFile; acceptLabel: \"Save\" } }",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    dialog = root ? root->property("dialog").value<QObject *>() : nullptr;
    if (!window || !dialog) {
        qWarning() << component.errorString();
        return nullptr;
    }
    // Qt builds and wires its dialog when it is first shown.
    if (!QTest::qWaitForWindowExposed(window) || !show(dialog, *window) || !hide(dialog))
        return nullptr;
    return root;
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
    QObject *dialog = nullptr;
    const std::unique_ptr<QObject> root = saveDialogShownOnce(engine, dialog);
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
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

// Qt's name field shows the name of the file Qt's dialog has chosen, such as one picked in
// its list, through a binding that the mend replaces: where the mend is not made, that
// binding is still in place.
void TypedFileNameTest::aDialogWiredOtherwiseKeepsItsNameFieldFollowingTheChosenFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QUrl picked = QUrl::fromLocalFile(folder.filePath(QStringLiteral("picked.dlf")));
    QVERIFY(QFile(picked.toLocalFile()).open(QIODevice::WriteOnly));
    QQmlEngine engine;
    QObject *dialog = nullptr;
    const std::unique_ptr<QObject> root = saveDialogShownOnce(engine, dialog);
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    auto *field = window->findChild<QQuickItem *>(QStringLiteral("fileNameTextField"));
    QVERIFY(field);
    QVERIFY(QObject::disconnect(field, SIGNAL(editingFinished()), nullptr, nullptr));
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));

    TypedFileName mend;
    mend.setDialog(dialog);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[TypedFileName\\] .*")));
    QVERIFY(show(dialog, *window));
    QVERIFY(!mend.mended());
    QObject *shown = field->parent();
    while (shown && !shown->inherits("QQuickFileDialogImpl"))
        shown = shown->parent();
    QVERIFY(shown);
    shown->setProperty("selectedFile", picked);
    QCOMPARE(field->property("text").toString(), QStringLiteral("picked.dlf"));
    QVERIFY(hide(dialog));
}

void TypedFileNameTest::listsWhateverTheCaseWhileReadingTheFolder()
{
    // A folder that takes a while to read, so that the change comes while it is read.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (int file = 0; file < 2000; ++file)
        QVERIFY(QFile(folder.filePath(QStringLiteral("lap %1.dlf").arg(file))).open(QIODevice::WriteOnly));
    QVERIFY(QFile(folder.filePath(QStringLiteral("Final.DLF"))).open(QIODevice::WriteOnly));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Qt.labs.folderlistmodel\n"
                      "FolderListModel { nameFilters: [\"*.dlf\"]; sortCaseSensitive: false }",
                      QUrl());
    const auto listsFinal = [](QObject *listing) {
        const int count = listing->property("count").toInt();
        for (int row = 0; row < count; ++row) {
            QVariant name;
            QMetaObject::invokeMethod(listing, "get", Q_RETURN_ARG(QVariant, name), Q_ARG(int, row),
                                      Q_ARG(QString, QStringLiteral("fileName")));
            if (name.toString() == QLatin1String("Final.DLF"))
                return true;
        }
        return false;
    };

    // The change comes at another moment of the reading each time.
    for (int round = 0; round < 40; ++round) {
        const std::unique_ptr<QObject> listing(component.create());
        QVERIFY2(listing, qPrintable(component.errorString()));
        listing->setProperty("folder", QUrl::fromLocalFile(folder.path()));
        QTest::qWait(round % 10);
        QVERIFY(TypedFileName::listWhateverTheCase(listing.get()));
        QVERIFY2(QTest::qWaitFor([&] { return listsFinal(listing.get()); }, vardix::testwait::ceilingMs),
                 qPrintable(QStringLiteral("round %1: Final.DLF listed").arg(round)));
    }
}

QTEST_MAIN(TypedFileNameTest)
#include "tst_typedfilename.moc"
