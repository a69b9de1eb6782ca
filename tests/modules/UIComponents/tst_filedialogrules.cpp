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
    QTest::newRow("a plain name") << "/r/second lap" << dlf << "/r/second lap.dlf";
    QTest::newRow("blanks and #") << "/r/lap run #1 test" << dlf << "/r/lap run #1 test.dlf";
    QTest::newRow("with the extension") << "/r/journey-recording.dlf" << dlf << "/r/journey-recording.dlf";
    QTest::newRow("with another extension") << "/r/notes.txt" << dlf << "/r/notes.txt";
    QTest::newRow("a dot inside") << "/r/v1.2 run" << dlf << "/r/v1.2 run";
    QTest::newRow("the first of several") << "/r/layout" << QStringList{"datagrid", "grid"} << "/r/layout.datagrid";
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

QTEST_GUILESS_MAIN(FileDialogRulesTest)
#include "tst_filedialogrules.moc"
