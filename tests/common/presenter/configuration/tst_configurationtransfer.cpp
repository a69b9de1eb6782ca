/*
 * Checks how parts of a configuration leave the presenter and come back: over the clipboard, as
 * JSON or serialized bytes, through exported files, and through the client configuration file kept
 * between starts. Most tests put a configuration into a presenter, run commands, and then compare
 * its text, the signals at the root, the log and what the user was told. Damaged, foreign or
 * missing input must leave the configuration as it was, apart from the iteration counter. The
 * tests share the application's clipboard, emptied before each run, and one temporary folder,
 * where file names are reused and so have to be removed or overwritten first.
 */
#include "presenter/configuration/messagefiles.h"
#include "presenter/configuration/transferformat.h"
#include "service/container/packagedconfig.h"

#include "configfixture.h"
#include "messagelog.h"

#include "messages_quillarc.pb.h"
#include "rawfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>

#include <google/protobuf/util/json_util.h>

using namespace vardix;
using vardix::testfiles::readRaw;
using vardix::testfiles::writeRaw;

namespace {

using Cmd = ConfigurationCommand::Cmd;

// The names a, b and c show the order of the elements after an insertion or a replacement.
const QString ThreeBranches = R"(branches { name: "a" } branches { name: "b" } branches { name: "c" })";

// The clipboard belongs to the application object, not to a test, so its content outlives a single
// test.
QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

// Replaces the whole clipboard content with one entry. setMimeData() takes ownership of the
// object, so it is not deleted here.
void putOnClipboard(const QString &format, const QByteArray &bytes)
{
    auto *mimeData = new QMimeData;
    mimeData->setData(format, bytes);
    clipboard()->setMimeData(mimeData);
}

// Derived from the message descriptor, so a test can place its own bytes under the format that
// pasting a Branch looks for.
QString branchFormat()
{
    return configuration::clipboardFormat(*cfgtest::Branch::descriptor());
}

// An all-default message gives an empty array, as does a failed serialization.
QByteArray serialized(const google::protobuf::Message &message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

// The configuration without its iteration counter, which every command advances.
QByteArray contentOf(const cfgtest::Device &device)
{
    // Clears the counter on a copy, so the fixture's own configuration is not altered by looking
    // at it.
    cfgtest::Device copy = device;
    copy.clear_iteration();
    return serialized(copy);
}

QString url(const QString &file)
{
    return QUrl::fromLocalFile(file).toString();
}

// Takes the first argument of each recorded emission, in order, so a test can check the number and
// the wording of the errors in one comparison.
QStringList toldTexts(const QSignalSpy &errors)
{
    QStringList texts;
    for (const QList<QVariant> &emission : errors)
        texts.append(emission.first().toString());
    return texts;
}

} // namespace

class ConfigurationTransferTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test; if a check in it fails, Qt Test runs none of the tests.
    void initTestCase();
    // Runs before each test and also before each data row.
    void init();

    void copyAndPaste_data();
    void copyAndPaste();
    void cutAndPasteOfAnAllDefaultElement();
    void hostileClipboards_data();
    void hostileClipboards();
    void jsonAndSerializedForms();

    void saveAndLoad_data();
    void saveAndLoad();
    void exportedFileHeader();
    void fileCommandOutcome_data();
    void fileCommandOutcome();
    void hostileFiles_data();
    void hostileFiles();

    void messageFiles();
    void clientConfigurationFile();
    void damagedClientConfigurationIsKept();

private:
    // Created with the test object, because the _data functions already build paths and write
    // files in it. The folder and its content are removed when the object is destroyed.
    QTemporaryDir m_folder;
};

void ConfigurationTransferTest::initTestCase()
{
    QCoreApplication::setApplicationName("Quillarc Test");
    QVERIFY(m_folder.isValid());
}

// Without this a row could paste what an earlier row copied. The row that copies an invalid path
// depends on it: it expects "No mime data", not a Branch left over from the row before.
void ConfigurationTransferTest::init()
{
    clipboard()->clear();
}

// Pasting at an index inserts after that element: [0] gives position 1, and [-1] gives position 0,
// the front. A list without an index appends. The two numbers in an insert announcement are the
// first and last new positions, equal here because one element is pasted.
void ConfigurationTransferTest::copyAndPaste_data()
{
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("pasteAt");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("announcements");
    QTest::addColumn<QStringList>("log");

    // The results are compared as they stand, without being parsed first, so the single spaces
    // where pieces are joined count.
    const QString c = R"(branches { name: "c" })";
    const QStringList none;
    QTest::newRow("append to the list") << "branches[2]" << "branches"
                                        << R"(branches { name: "a" } branches { name: "b" } branches { name: "c" } )" + c
                                        << QStringList{"insert branches 3 3", "inserted branches"} << none;
    QTest::newRow("after the first") << "branches[2]" << "branches[0]"
                                     << R"(branches { name: "a" } branches { name: "c" } branches { name: "b" } )" + c
                                     << QStringList{"insert branches 1 1", "inserted branches"} << none;
    QTest::newRow("at the front") << "branches[2]" << "branches[-1]"
                                  << c + R"( branches { name: "a" } branches { name: "b" } branches { name: "c" })"
                                  << QStringList{"insert branches 0 0", "inserted branches"} << none;
    QTest::newRow("after the last") << "branches[0]" << "branches[2]"
                                    << ThreeBranches + R"( branches { name: "a" })"
                                    << QStringList{"insert branches 3 3", "inserted branches"} << none;
    // The leaf comes from the fixture, which adds one with count 4. The nested list is empty, so
    // the element lands at position 0.
    QTest::newRow("into a nested list") << "leaf" << "branches[1].leaves"
                                        << R"(branches { name: "a" } branches { name: "b" leaves { count: 4 } } branches { name: "c" })"
                                        << QStringList{"insert branches[1].leaves 0 0", "inserted branches[1].leaves"} << none;
    // With three elements, 2 is the last index to paste after; position 3 is reached through
    // branches[2] or the bare list.
    QTest::newRow("past the end") << "branches[0]" << "branches[3]" << ThreeBranches << none
                                  << QStringList{"Index out of bounds 3"};
    // Only -1 has a meaning below zero here. Negative indexes do not count from the end, as they
    // do for the destination of RecursizeOverwrite.
    QTest::newRow("below minus one") << "branches[0]" << "branches[-2]" << ThreeBranches << none
                                     << QStringList{"Index out of bounds -2"};
    // The clipboard holds a Leaf under the Leaf's own format, so a list of branches finds nothing
    // under the format it asks for.
    QTest::newRow("another type") << "leaf" << "branches" << ThreeBranches << none << QStringList{"Mime data empty"};
    // A singular field has no position to insert at; the paste is dropped without a log line.
    QTest::newRow("a singular field") << "branches[0]" << "branch" << ThreeBranches << none << none;
    // One log line from each command: the copy fails on the path, and the paste then finds the
    // clipboard still empty.
    QTest::newRow("copy of an invalid path") << "branches[9]" << "branches" << ThreeBranches << none
                                             << QStringList{R"(Invalid path "branches[9]")", "No mime data"};
}

// The log starts before the copy, so failures of both commands are seen, while the signals are
// recorded only from the paste on. The leaf serves just as a source of another type and is cleared
// with the counter, so the expected results list branches alone.
void ConfigurationTransferTest::copyAndPaste()
{
    QFETCH(QString, copied);
    QFETCH(QString, pasteAt);
    QFETCH(QString, result);
    QFETCH(QStringList, announcements);
    QFETCH(QStringList, log);

    PresenterFixture fixture(ThreeBranches + R"( leaf { count: 4 })");
    MessageLog messages;
    fixture.modify(Cmd::Copy, copied);
    RootSignals announced(fixture.root());
    fixture.modify(Cmd::Paste, pasteAt);
    fixture.config->clear_iteration();
    fixture.config->clear_leaf();
    QCOMPARE(fixture.text(), result);
    QCOMPARE(announced.lines, announcements);
    QCOMPARE(messages.infoMessages(), log);
}

// An element whose fields all hold their defaults serializes to no bytes at all; cutting
// it (copy, then remove) and pasting it back must not lose it.
void ConfigurationTransferTest::cutAndPasteOfAnAllDefaultElement()
{
    // The first branch has no field set, so its payload is zero bytes long.
    PresenterFixture fixture("branches { } branches { name: \"b\" }");
    fixture.modify(Cmd::Copy, "branches[0]");
    fixture.modify(Cmd::Remove, "branches[0]");
    MessageLog messages;
    // Only b is left at this point; pasting at -1 puts the empty branch back in front of it.
    fixture.modify(Cmd::Paste, "branches[-1]");
    // An empty payload must not be mistaken for a failed unpacking, which logs "DecodeMime data
    // empty".
    QCOMPARE(messages.infoMessages(), QStringList());
    fixture.config->clear_iteration();
    QCOMPARE(fixture.text(), QString(R"(branches { } branches { name: "b" })"));
}

// Each row holds a function instead of ready clipboard content. The rows are all built before the
// first one runs, and init() empties the clipboard before each of them, so content placed here
// would be gone.
void ConfigurationTransferTest::hostileClipboards_data()
{
    QTest::addColumn<std::function<void()>>("prepare");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("cleared") << std::function<void()>([] { clipboard()->clear(); }) << QStringList{"No mime data"};
    // The text would parse as a configuration, but it is not stored under the Branch format and is
    // never looked at.
    QTest::newRow("plain text") << std::function<void()>([] { clipboard()->setText("branches { }"); })
                                << QStringList{"Mime data empty"};
    // The bytes are packed properly and hold a Branch; the foreign format name alone keeps them
    // from being used.
    QTest::newRow("another program") << std::function<void()>([] {
        putOnClipboard("application/Other/Branch", container::packConfigString(serialized(cfgtest::Branch())));
    }) << QStringList{"Mime data empty"};
    // The format is right, so unpacking is tried, and it fails because the bytes were never
    // packed.
    QTest::newRow("not a container") << std::function<void()>([] { putOnClipboard(branchFormat(), "name: \"x\""); })
                                     << QStringList{"Attemping to open a tampered with string", "DecodeMime data empty"};
    // Flips one bit in an otherwise good string; the unpacking has to notice it before anything is
    // parsed.
    QTest::newRow("tampered") << std::function<void()>([] {
        cfgtest::Branch branch;
        branch.set_name("x");
        QByteArray sealed = container::packConfigString(serialized(branch));
        sealed[30] = char(sealed[30] ^ 0x10);
        putOnClipboard(branchFormat(), sealed);
    }) << QStringList{"Attemping to open a tampered with string", "DecodeMime data empty"};
    // Packed properly, so unpacking succeeds and the failure comes one step later, from parsing
    // the message.
    QTest::newRow("sealed bytes that do not parse") << std::function<void()>([] {
        putOnClipboard(branchFormat(), container::packConfigString("\xff\xff\xff\xff"));
    }) << QStringList{"Failed to parse clipboard contents"};
}

// The counter is left out of the comparison because a refused paste advances it too. Everything
// else has to be byte for byte the same, with nothing announced.
void ConfigurationTransferTest::hostileClipboards()
{
    QFETCH(std::function<void()>, prepare);
    QFETCH(QStringList, log);
    PresenterFixture fixture(ThreeBranches);
    const QByteArray before = contentOf(*fixture.config);
    prepare();
    RootSignals announced(fixture.root());
    MessageLog messages;
    fixture.modify(Cmd::Paste, "branches[0]");
    QCOMPARE(contentOf(*fixture.config), before);
    QCOMPARE(announced.lines, QStringList());
    QCOMPARE(messages.infoMessages(), log);
}

void ConfigurationTransferTest::jsonAndSerializedForms()
{
    PresenterFixture fixture(R"(scalars { aString: "x" anInt64: 5 } branches { name: "b" })", ConfigurationPresenter::Function);
    // A known old text, so that the comparison below proves the clipboard was replaced.
    clipboard()->setText("old");
    fixture.presenter.putConfigOnClipboardAsJson();
    std::string json;
    // The expected text is printed with the same options the presenter must use: indented, with
    // field names as the proto file spells them.
    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = true;
    options.preserve_proto_field_names = true;
    QVERIFY(google::protobuf::util::MessageToJsonString(*fixture.config, &json, options).ok());
    QCOMPARE(clipboard()->text(), QString::fromStdString(json));
    // The JSON form of protobuf writes 64-bit integers as strings, hence the quotes around 5.
    QVERIFY(clipboard()->text().contains("\"anInt64\": \"5\""));

    // An empty path stands for the whole configuration.
    QCOMPARE(fixture.presenter.getPartialConfigSerializedString(""), fixture.config->SerializeAsString());
    QCOMPARE(fixture.presenter.getPartialConfigSerializedString("branches[0]"),
             fixture.config->branches(0).SerializeAsString());
    MessageLog messages;
    // An invalid path gives an empty string, just as an all-default message would; only the log
    // line tells the two apart.
    QCOMPARE(fixture.presenter.getPartialConfigSerializedString("branches[4]"), std::string());
    QCOMPARE(messages.infoMessages(), QStringList{R"(Invalid path "branches[4]")"});

    // Once closed, the presenter has no configuration to hand out. The JSON call then empties the
    // clipboard text instead of leaving "old" there, and the empty path logs nothing: the single
    // line counted is the one from branches[4].
    fixture.presenter.close();
    clipboard()->setText("old");
    fixture.presenter.putConfigOnClipboardAsJson();
    QCOMPARE(clipboard()->text(), QString());
    QCOMPARE(fixture.presenter.getPartialConfigSerializedString(""), std::string());
    QCOMPARE(messages.infoMessages().size(), 1);
}

// An index means something else here than for pasting: loading at branches[0] replaces that
// element, while pasting there inserts after it. An empty told column means that the user must see
// no error.
void ConfigurationTransferTest::saveAndLoad_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("loadAt");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("announcements");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("told");

    const QStringList none;
    // The path is part of the expected message, so the file name has to match the one used in
    // saveAndLoad().
    const QString anotherKind = "Could not load " + m_folder.filePath("saved.datagrid")
                                + ": the file holds another kind of layout";
    QTest::newRow("append to the list") << "branches[1]" << "branches"
                                        << ThreeBranches + R"( branches { name: "b" })"
                                        << QStringList{"insert branches 3 3", "inserted branches"} << none << "";
    QTest::newRow("replace an element") << "branches[2]" << "branches[0]"
                                        << R"(branches { name: "c" } branches { name: "b" } branches { name: "c" })"
                                        << QStringList{"data branches[0]"} << none << "";
    // Paths that lead nowhere are the program's fault, not the file's: only the log hears of them.
    QTest::newRow("element past the end") << "branches[1]" << "branches[7]" << ThreeBranches << none
                                          << QStringList{"Index out of bounds 7"} << "";
    QTest::newRow("another type onto a list") << "leaf" << "branches" << ThreeBranches << none
                                              << QStringList{"Incorrect message type"} << anotherKind;
    // The file holds a Branch and so does this field. It was unset, so loading creates it and
    // announces it as changed data.
    QTest::newRow("another type onto a singular field")
        << "branches[0]" << "branch" << R"(branch { name: "a" } )" + ThreeBranches << QStringList{"data branch"}
        << none << "";
    // A Leaf's name has the number of a Branch's name: parsed, it would replace the element.
    QTest::newRow("another type onto an element") << "leaf" << "branches[0]" << ThreeBranches << none
                                                  << QStringList{"Incorrect message type"} << anotherKind;
    // An empty path loads over the whole configuration, so the file must hold the type of the
    // configuration itself.
    QTest::newRow("another type onto the whole configuration") << "leaf" << "" << ThreeBranches << none
                                                               << QStringList{"Incorrect message type"} << anotherKind;
    // Replacing everything is announced once, as "message", not field by field.
    QTest::newRow("the whole configuration") << "" << "" << ThreeBranches << QStringList{"message"} << none << "";
    // Refused because iteration is not a list; the log has the reason, and the user is told
    // nothing.
    QTest::newRow("an index on a singular field") << "branches[0]" << "iteration[0]" << ThreeBranches << none
                                                  << QStringList{R"(Illegal file load on non-repeated message field :  "iteration[0]")"}
                                                  << "";
    // Neither the log nor the user hears of a field that does not exist.
    QTest::newRow("an unknown field") << "branches[0]" << "twig" << ThreeBranches << none << none << "";
}

// Each row saves to the same file, then loads it into the same presenter at another place. The
// save is checked by its own empty log first, so a failure there is not taken for a loading error.
void ConfigurationTransferTest::saveAndLoad()
{
    QFETCH(QString, saved);
    QFETCH(QString, loadAt);
    QFETCH(QString, result);
    QFETCH(QStringList, announcements);
    QFETCH(QStringList, log);
    QFETCH(QString, told);

    const QString file = m_folder.filePath("saved.datagrid");
    PresenterFixture fixture(ThreeBranches + R"( leaf { name: "l" })");
    MessageLog saving;
    fixture.modify(Cmd::FileSave, saved, url(file));
    QCOMPARE(saving.infoMessages(), QStringList());
    // Cleared only after the save, so the file still holds the leaf for the rows that need it.
    fixture.config->clear_leaf();
    RootSignals announced(fixture.root());
    MessageLog messages;
    QSignalSpy errors(&fixture.presenter, &ConfigurationPresenter::userErrorMessage);
    fixture.modify(Cmd::FileLoad, loadAt, url(file));
    fixture.config->clear_iteration();
    // Needed a second time: loading the whole configuration brings back the leaf that was saved
    // with it.
    fixture.config->clear_leaf();
    QCOMPARE(fixture.text(), result);
    QCOMPARE(announced.lines, announcements);
    QCOMPARE(messages.infoMessages(), log);
    QCOMPARE(toldTexts(errors), told.isEmpty() ? QStringList() : QStringList{told});
}

// Reads an export back without the presenter, to fix its layout: the header is the full type name
// followed by 1, and the payload is the plain serialized message, here the second logging group
// alone.
void ConfigurationTransferTest::exportedFileHeader()
{
    const QString file = m_folder.filePath("group.logginggroup");
    ConfigurationPresenter presenter(nullptr, "api", api::reflectionEntry());
    // Client configuration is set and addressed apart from the main one; the Client argument below
    // makes the path resolve in it.
    presenter.setBinaryClientConfiguration(fromText<api::QuillarcClientConfig>(
        R"(loggingGroups { name: "first" } loggingGroups { name: "second" pages { name: "p" } })"));
    presenter.modify(Cmd::FileSave, "loggingGroups[1]", url(file), ConfigurationPresenter::Client);
    const PackagedConfigFile saved = container::loadPackagedConfigFile(file);
    QVERIFY(saved.ok);
    QCOMPARE(saved.header, QString("api.LoggingViewGroup 1"));
    api::LoggingViewGroup group;
    QVERIFY(group.ParseFromString(saved.payload.toStdString()));
    QCOMPARE(group.name(), "second");
    QCOMPARE(group.pages(0).name(), "p");
}

// What the user is told of an export: the file written, or the file and why not; and of an
// import from what is no file here. File dialogs may hand over a plain path as well as a
// file URL.
void ConfigurationTransferTest::fileCommandOutcome_data()
{
    // In each row exactly one of saved and error is filled, which tells fileCommandOutcome() which
    // signal to expect.
    QTest::addColumn<Cmd>("command");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("error");
    const QString file = m_folder.filePath("out.datagrid");
    const QString missing = m_folder.filePath("missing/out.datagrid");
    QTest::newRow("file URL") << Cmd::FileSave << url(file) << file << "";
    // The same file through a path with a needless "/./"; the name reported back is the cleaned
    // one.
    QTest::newRow("plain path") << Cmd::FileSave << m_folder.path() + "/./out.datagrid" << file << "";
    // The text after the path is the system's own reason for the failed open.
    QTest::newRow("no such folder") << Cmd::FileSave << url(missing) << ""
                                    << "Could not save " + missing + ": No such file or directory";
    // The address is quoted back as it was given, since it has no local path to show.
    QTest::newRow("not a local file") << Cmd::FileSave << "http://example.com/out.datagrid" << ""
                                      << "Could not save http://example.com/out.datagrid: not a file on this computer";
    QTest::newRow("import of no local file") << Cmd::FileLoad << "http://example.com/in.datagrid" << ""
                                             << "Could not load http://example.com/in.datagrid: not a file on this computer";
}

void ConfigurationTransferTest::fileCommandOutcome()
{
    QFETCH(Cmd, command);
    QFETCH(QString, target);
    QFETCH(QString, saved);
    QFETCH(QString, error);
    // Rows share this name; a file left by the row before could otherwise pass for one written
    // now.
    QFile::remove(m_folder.filePath("out.datagrid"));
    PresenterFixture fixture(ThreeBranches);
    QSignalSpy savedSpy(&fixture.presenter, &ConfigurationPresenter::fileSaved);
    QSignalSpy errorSpy(&fixture.presenter, &ConfigurationPresenter::userErrorMessage);
    fixture.modify(command, "branches[1]", target);
    // The counts are compared before first() is called, which must not be used on an empty spy.
    QCOMPARE(savedSpy.count(), saved.isEmpty() ? 0 : 1);
    QCOMPARE(errorSpy.count(), error.isEmpty() ? 0 : 1);
    if (!saved.isEmpty()) {
        QCOMPARE(savedSpy.first().first().toString(), saved);
        // The signal alone does not prove a file was written; loading it back does.
        QVERIFY(container::loadPackagedConfigFile(saved).ok);
    } else {
        QCOMPARE(errorSpy.first().first().toString(), error);
    }
}

// Builds two properly packed files, one with a good payload and one whose payload does not parse,
// and derives the damaged contents from their bytes.
void ConfigurationTransferTest::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("loadAt");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("told");

    cfgtest::Branch branch;
    branch.set_name("x");
    const QString header = "cfgtest.Branch 1";
    const QString goodFile = m_folder.filePath("good.bin");
    QVERIFY(container::packageConfigFile(goodFile, header, serialized(branch)));
    const QByteArray good = readRaw(goodFile);
    // The copy shares its data with good until the first write, which detaches it, so good stays
    // intact for the rows below.
    QByteArray tampered = good;
    tampered[40] = char(tampered[40] ^ 1);
    const QString badPayloadFile = m_folder.filePath("bad-payload.bin");
    QVERIFY(container::packageConfigFile(badPayloadFile, header, "\xff\xff\xff\xff"));
    const QByteArray badPayload = readRaw(badPayloadFile);

    const QString told = "Could not load " + m_folder.filePath("hostile.bin") + ": ";
    const QString missing = told + "the file is missing or cannot be read";
    const QString damaged = told + "the file is damaged or is not a layout file";
    const QString anotherKind = told + "the file holds another kind of layout";
    const QStringList tamperedLog{"Attemping to open a tampered with file", "Failed to load file"};
    // The list, one element and the whole configuration must all report a missing or damaged file
    // in the same way.
    for (const QString &loadAt : {QString("branches"), QString("branches[0]"), QString()}) {
        // The empty path needs a word of its own to give the row a readable name.
        const QByteArray at = loadAt.isEmpty() ? QByteArray("whole") : loadAt.toUtf8();
        QTest::addRow("missing, %s", at.constData())
            << QByteArray() << loadAt << QStringList{"Failed to load file"} << missing;
        QTest::addRow("plain text, %s", at.constData()) << QByteArray("branches { }") << loadAt << tamperedLog << damaged;
        QTest::addRow("truncated, %s", at.constData()) << good.left(good.size() - 1) << loadAt << tamperedLog << damaged;
        QTest::addRow("tampered, %s", at.constData()) << tampered << loadAt << tamperedLog << damaged;
    }
    QTest::newRow("payload that does not parse, list")
        << badPayload << "branches" << QStringList{"Failed to parse load file contents"} << damaged;
    QTest::newRow("payload that does not parse, element")
        << badPayload << "branches[0]" << QStringList{"Failed to parse load file contents"} << damaged;
    // The header says Branch, so the type check turns the file away before its payload is parsed.
    // That is why the message differs from the two rows above, where the type fits.
    QTest::newRow("payload that does not parse, whole")
        << badPayload << "" << QStringList{"Incorrect message type"} << anotherKind;
    // A sound Branch file offered to a list of leaves.
    QTest::newRow("wrong type, list")
        << good << "branches[0].leaves" << QStringList{"Incorrect message type"} << anotherKind;
}

void ConfigurationTransferTest::hostileFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, loadAt);
    QFETCH(QStringList, log);
    QFETCH(QString, told);
    const QString file = m_folder.filePath("hostile.bin");
    // Removed first, so that an empty content really means a missing file and not the one from the
    // row before.
    QFile::remove(file);
    if (!content.isEmpty())
        QVERIFY(writeRaw(file, content));

    PresenterFixture fixture(ThreeBranches);
    const QByteArray before = contentOf(*fixture.config);
    RootSignals announced(fixture.root());
    MessageLog messages;
    QSignalSpy errors(&fixture.presenter, &ConfigurationPresenter::userErrorMessage);
    fixture.modify(Cmd::FileLoad, loadAt, url(file));
    QCOMPARE(contentOf(*fixture.config), before);
    QCOMPARE(announced.lines, QStringList());
    QCOMPARE(messages.infoMessages(), log);
    // Exactly one error per load, with the wording that fits the cause.
    QCOMPARE(toldTexts(errors), QStringList{told});
}

// Covers the plain helpers that write and read a single message, with no presenter involved.
void ConfigurationTransferTest::messageFiles()
{
    const QString file = m_folder.filePath("message.bin");
    const auto written = fromText(ThreeBranches);
    QVERIFY(configuration::writeMessageToFile(file, written));
    const auto read = std::make_shared<cfgtest::Device>();
    QVERIFY(configuration::readMessageFromFile(file, read));
    QCOMPARE(toText(*read), toText(*written));

    // A file that does not parse leaves the message as it was.
    QVERIFY(writeRaw(file, "\xff\xff\xff\xff"));
    QVERIFY(!configuration::readMessageFromFile(file, read));
    QCOMPARE(toText(*read), toText(*written));
    QVERIFY(!configuration::readMessageFromFile(m_folder.filePath("missing.bin"), read));

    // One byte above the limit. resize() sets the length without the test having to write that
    // much data.
    QFile huge(m_folder.filePath("huge.bin"));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(configuration::MaxMessageFileSize + 1));
    huge.close();
    QVERIFY(!configuration::readMessageFromFile(huge.fileName(), read));

    // Started only now, so that lines from the failed reads above do not count.
    MessageLog messages;
    const QString nowhere = m_folder.filePath("no/such/folder/message.bin");
    QVERIFY(!configuration::writeMessageToFile(nowhere, written));
    QCOMPARE(messages.infoMessages(), QStringList{QString("Failed to open file for writing \"%1\"").arg(nowhere)});

    // A failed replacement keeps what was there.
    const QString folderInTheWay = m_folder.filePath("taken");
    // A folder with content stands where the file should go, and a file cannot take its place.
    QVERIFY(QDir().mkpath(folderInTheWay + "/inside"));
    QVERIFY(!configuration::writeMessageToFile(folderInTheWay, written));
    QVERIFY(QFileInfo(folderInTheWay + "/inside").isDir());
}

void ConfigurationTransferTest::clientConfigurationFile()
{
    const QString file = m_folder.filePath("client.bin");
    // Starts as on a first run, with nothing stored yet.
    QFile::remove(file);
    ConfigurationPresenter presenter(nullptr, "api", api::reflectionEntry());
    // No text for the user: a missing file is an ordinary start with an empty configuration, not
    // an error. Attaching does not create the file either.
    QCOMPARE(configuration::attachClientConfiguration(presenter, file), std::nullopt);
    QVERIFY(presenter.clientMessage());
    QCOMPARE(toText(*presenter.clientMessage()), QString());
    QVERIFY(!QFile::exists(file));

    // No save command follows: a change to the client configuration is written to the attached
    // file by itself.
    presenter.modify(Cmd::Append, "gridGroups", QVariantMap{{"name", "Group"}}, ConfigurationPresenter::Client);
    api::QuillarcClientConfig saved;
    QVERIFY(saved.ParseFromString(readRaw(file).toStdString()));
    QCOMPARE(saved.gridgroups(0).name(), "Group");

    // Messages of other types are not written there.
    presenter.setBinaryConfiguration(fromText(ThreeBranches));
    presenter.modify(Cmd::Remove, "branches[0]");
    // ParseFromString() clears the message before reading, so the count of 1 comes from the file
    // and not from the earlier parse.
    QVERIFY(saved.ParseFromString(readRaw(file).toStdString()));
    QCOMPARE(saved.gridgroups_size(), 1);

    // The next start reads it back.
    ConfigurationPresenter next(nullptr, "api", api::reflectionEntry());
    QCOMPARE(configuration::attachClientConfiguration(next, file), std::nullopt);
    QCOMPARE(toText(*next.clientMessage()), QString(R"(gridGroups { name: "Group" })"));
}

// Set aside beside the copy an earlier start set aside, and the user is told where.
void ConfigurationTransferTest::damagedClientConfigurationIsKept()
{
    // A subfolder of its own keeps the .bad names apart from other tests.
    const QString file = m_folder.filePath("damaged/client.bin");
    QVERIFY(QDir().mkpath(m_folder.filePath("damaged")));
    const QByteArray damaged("\x0a\xff\xff\xff\x0f", 5);
    QVERIFY(writeRaw(file, damaged));
    // The first backup name is already taken, so the damaged file has to go to .bad.1 without
    // overwriting the older copy.
    QVERIFY(writeRaw(file + ".bad", "an older damaged file"));
    ConfigurationPresenter presenter(nullptr, "api", api::reflectionEntry());
    const std::optional<QString> told = configuration::attachClientConfiguration(presenter, file);
    // The presenter still gets a usable, empty configuration.
    QCOMPARE(toText(*presenter.clientMessage()), QString());
    QCOMPARE(readRaw(file + ".bad"), QByteArray("an older damaged file"));
    QCOMPARE(readRaw(file + ".bad.1"), damaged);
    // The damaged file is moved, not copied, so nothing is left under the original name.
    QVERIFY(!QFile::exists(file));
    // The user sees the path with the separators of the platform, so the expected text converts it
    // too.
    QCOMPARE(told, QString("The grids and pages could not be read (the file is damaged) and start afresh. "
                           "The old file was kept as %1.")
                       .arg(QDir::toNativeSeparators(file + ".bad.1")));
}

// QGuiApplication::clipboard() needs a GUI application object, which this main() creates when the
// test is built with Qt Gui.
QTEST_MAIN(ConfigurationTransferTest)
#include "tst_configurationtransfer.moc"
