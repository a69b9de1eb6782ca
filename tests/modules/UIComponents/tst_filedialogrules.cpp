// Where the file dialog starts in a profile with and without a documents folder, which
// typed names get the chosen filter's extension, which names a save refuses, and that a
// name the rules let through can be written and replaced, while one they refuse cannot.

#include "filedialogrules.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>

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
    void localFile_data();
    void localFile();
    void isNameless_data();
    void isNameless();
    void fitsFileSystem_data();
    void fitsFileSystem();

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
    // A folder typed alone names no file to take along: the dialog, opening in the folder
    // that holds the file chosen, would otherwise open in the folder's parent.
    QCOMPARE(m_rules.movedInto(QUrl::fromLocalFile(QStringLiteral("/r/new folder/")), QUrl::fromLocalFile("/r")),
             QUrl::fromLocalFile(QStringLiteral("/r/")));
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

void FileDialogRulesTest::localFile_data()
{
    QTest::addColumn<QUrl>("chosen");
    QTest::addColumn<QUrl>("expected");

    const QUrl local = QUrl::fromLocalFile(QStringLiteral("/r/lap #1.dlf"));
    QTest::newRow("a local file") << local << local;
    // As Qt's dialog reads a typed name when it is left to itself.
    QTest::newRow("a path alone") << QUrl(QStringLiteral("/r/lap 1")) << QUrl::fromLocalFile(QStringLiteral("/r/lap 1"));
    QTest::newRow("# read as a fragment") << QUrl(QStringLiteral("/r/lap #1")) << QUrl();
    QTest::newRow("? read as a query") << QUrl(QStringLiteral("/r/lap ?1")) << QUrl();
    QTest::newRow("a relative path") << QUrl(QStringLiteral("lap 1")) << QUrl();
    QTest::newRow("another scheme") << QUrl(QStringLiteral("qrc:/r/lap 1")) << QUrl();
    QTest::newRow("nothing") << QUrl() << QUrl();
}

void FileDialogRulesTest::localFile()
{
    QFETCH(QUrl, chosen);
    QFETCH(QUrl, expected);
    QCOMPARE(m_rules.localFile(chosen), expected);
}

void FileDialogRulesTest::isNameless_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("nameless");

    QTest::newRow("no name") << "/r/" << true;
    QTest::newRow("blanks") << "/r/   " << true;
    QTest::newRow("a tab") << "/r/\t" << true;
    QTest::newRow("dots") << "/r/..." << true;
    QTest::newRow("blanks and dots") << "/r/ . " << true;
    QTest::newRow("a name") << "/r/x" << false;
    QTest::newRow("a name in blanks") << "/r/ x " << false;
    QTest::newRow("a dot file") << "/r/.dlf" << false;
}

void FileDialogRulesTest::isNameless()
{
    QFETCH(QString, file);
    QFETCH(bool, nameless);
    QCOMPARE(m_rules.isNameless(QUrl::fromLocalFile(file)), nameless);
}

void FileDialogRulesTest::fitsFileSystem_data()
{
    QTest::addColumn<int>("folderLength");
    QTest::addColumn<QString>("name");

    // Lengths in bytes as Linux file systems count them (most take 255 to a name).
    for (const int length : {200, 248, 249, 255, 256, 300})
        QTest::addRow("%d ASCII characters", length) << 0 << QString(length, u'x');
    QTest::newRow("124 two-byte characters") << 0 << QString(124, u'ä');
    QTest::newRow("125 two-byte characters") << 0 << QString(125, u'ä');
    // Most take 4096 to a path, its terminating zero counted.
    QTest::newRow("a short name in a deep folder") << 3950 << QString(120, u'x');
    QTest::newRow("a long name in a deep folder") << 3950 << QString(150, u'x');
}

// What the rules let through can be saved and saved again over itself, as the program's
// saves do (QSaveFile); what they refuse cannot.
void FileDialogRulesTest::fitsFileSystem()
{
    QFETCH(int, folderLength);
    QFETCH(QString, name);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QString folder = base.path();
    while (QFile::encodeName(folder).size() < folderLength) {
        const qsizetype missing = folderLength - QFile::encodeName(folder).size();
        folder += u'/' + QString(std::clamp<qsizetype>(missing - 1, 1, 200), u'd');
    }
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(name);
    const auto save = [&path] {
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("recording") == 9 && file.commit();
    };
    const bool savedTwice = save() && save();

    QCOMPARE(m_rules.fitsFileSystem(QUrl::fromLocalFile(path)), savedTwice);
}

QTEST_GUILESS_MAIN(FileDialogRulesTest)
#include "tst_filedialogrules.moc"
