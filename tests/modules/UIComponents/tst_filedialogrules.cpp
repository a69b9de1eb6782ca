// Where the file dialog starts in a profile with and without a documents folder, and which
// typed names get the chosen filter's extension.

#include "filedialogrules.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

class FileDialogRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void startFolder_data();
    void startFolder();
    void withExtension_data();
    void withExtension();
    void folderOf();
    void movedInto();
    void whatASaveMeets();

private:
    const FileDialogRules m_rules;
};

void FileDialogRulesTest::startFolder_data()
{
    QTest::addColumn<bool>("documentsExist");
    // "kept" names a folder that exists, "gone" one removed, "file" a file.
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none preferred, documents") << true << QStringList{} << "documents";
    QTest::newRow("none preferred, a fresh profile") << false << QStringList{} << "home";
    QTest::newRow("preferred") << true << QStringList{"kept"} << "kept";
    QTest::newRow("preferred, a fresh profile") << false << QStringList{"kept"} << "kept";
    QTest::newRow("the first that exists") << true << QStringList{"gone", "file", "kept"} << "kept";
    QTest::newRow("preferred folder gone") << true << QStringList{"gone"} << "documents";
    QTest::newRow("preferred folder gone, a fresh profile") << false << QStringList{"gone"} << "home";
    QTest::newRow("a file preferred") << false << QStringList{"file"} << "home";
    QTest::newRow("not a local folder") << true << QStringList{"qrc:/modules"} << "documents";
}

void FileDialogRulesTest::startFolder()
{
    QFETCH(bool, documentsExist);
    QFETCH(QStringList, preferred);
    QFETCH(QString, expected);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(documents.startsWith(QDir::homePath()));
    QVERIFY(documentsExist ? QDir().mkpath(documents) : QDir(documents).removeRecursively());
    QTemporaryDir folders;
    QVERIFY(QDir(folders.path()).mkdir(QStringLiteral("kept")));
    QVERIFY(QFile(folders.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly));
    const auto local = [&](const QString &name) { return QUrl::fromLocalFile(folders.filePath(name)); };
    const QHash<QString, QUrl> named{{"documents", QUrl::fromLocalFile(documents)},
                                     {"home", QUrl::fromLocalFile(QDir::homePath())},
                                     {"kept", local("kept")},
                                     {"gone", local("gone")},
                                     {"file", local("file")}};
    QList<QUrl> folderUrls;
    for (const QString &name : preferred)
        folderUrls.append(named.value(name, QUrl(name)));

    QCOMPARE(m_rules.startFolder(folderUrls), named.value(expected));
}

void FileDialogRulesTest::withExtension_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("filterExtensions");
    QTest::addColumn<QString>("expected");

    const QStringList dlf{"dlf"};
    const QStringList grids{"datagrid", "grid"};
    QTest::newRow("a plain name") << "/r/second lap" << dlf << "/r/second lap.dlf";
    QTest::newRow("blanks and #") << "/r/lap run #1 test" << dlf << "/r/lap run #1 test.dlf";
    QTest::newRow("with the extension") << "/r/journey-recording.dlf" << dlf << "/r/journey-recording.dlf";
    QTest::newRow("with the extension in capitals") << "/r/Final.DLF" << dlf << "/r/Final.DLF";
    QTest::newRow("with the extension in mixed case") << "/r/Final.Dlf" << dlf << "/r/Final.Dlf";
    // A dot elsewhere in the name is no extension of the filter's: the file would not be
    // listed under the filter it was saved with.
    QTest::newRow("with another extension") << "/r/notes.txt" << dlf << "/r/notes.txt.dlf";
    QTest::newRow("a dot inside") << "/r/v1.2 run" << dlf << "/r/v1.2 run.dlf";
    QTest::newRow("a date as Germans write it") << "/r/13.12.2026 Rennen" << dlf << "/r/13.12.2026 Rennen.dlf";
    QTest::newRow("the extension without its dot") << "/r/racedlf" << dlf << "/r/racedlf.dlf";
    QTest::newRow("the extension inside the name") << "/r/a.dlf backup" << dlf << "/r/a.dlf backup.dlf";
    QTest::newRow("the first of several") << "/r/layout" << grids << "/r/layout.datagrid";
    QTest::newRow("the second of several") << "/r/layout.GRID" << grids << "/r/layout.GRID";
    QTest::newRow("filter of everything") << "/r/layout" << QStringList{"*"} << "/r/layout";
    QTest::newRow("filter of no extension") << "/r/layout" << QStringList{} << "/r/layout";
    QTest::newRow("a folder") << "/r/" << dlf << "/r/";
}

void FileDialogRulesTest::withExtension()
{
    QFETCH(QString, file);
    QFETCH(QStringList, filterExtensions);
    QFETCH(QString, expected);

    const QUrl result = m_rules.withExtension(QUrl::fromLocalFile(file), filterExtensions);

    QCOMPARE(result, QUrl::fromLocalFile(expected));
    QCOMPARE(result.toLocalFile(), expected);
}

void FileDialogRulesTest::folderOf()
{
    QCOMPARE(m_rules.folderOf(QUrl::fromLocalFile(QStringLiteral("/r/lap #1.dlf"))), QUrl::fromLocalFile("/r"));
    QCOMPARE(m_rules.folderOf(QUrl::fromLocalFile(QStringLiteral("/r/sub/"))), QUrl::fromLocalFile("/r/sub"));
}

void FileDialogRulesTest::movedInto()
{
    QCOMPARE(m_rules.movedInto(QUrl::fromLocalFile(QStringLiteral("/gone/lap #1.dlf")), QUrl::fromLocalFile("/r")),
             QUrl::fromLocalFile(QStringLiteral("/r/lap #1.dlf")));
}

// A save asks before it replaces a file, and goes only into a folder that is there: a
// folder carrying the file's name is no file to replace, a file no folder to save into.
void FileDialogRulesTest::whatASaveMeets()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("named like a file.dlf")));
    QVERIFY(QFile(folder.filePath(QStringLiteral("race.dlf"))).open(QIODevice::WriteOnly));
    const auto local = [&](const QString &name) { return QUrl::fromLocalFile(folder.filePath(name)); };

    QVERIFY(m_rules.isFile(local(QStringLiteral("race.dlf"))));
    QVERIFY(!m_rules.isFile(local(QStringLiteral("named like a file.dlf"))));
    QVERIFY(!m_rules.isFile(local(QStringLiteral("missing.dlf"))));
    QVERIFY(!m_rules.isFile(QUrl(QStringLiteral("qrc:/modules/race.dlf"))));
    QVERIFY(m_rules.isFolder(QUrl::fromLocalFile(folder.path())));
    QVERIFY(!m_rules.isFolder(local(QStringLiteral("race.dlf"))));
    QVERIFY(!m_rules.isFolder(local(QStringLiteral("sub"))));
}

QTEST_GUILESS_MAIN(FileDialogRulesTest)
#include "tst_filedialogrules.moc"
