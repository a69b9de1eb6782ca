// The settings store as one JSON object and back, and the one-string files of QML,
// against our own output and against damaged and foreign files.

#include "messagelog.h"
#include "platform/filewrites.h"
#include "rawfile.h"
#include "sizelimitedchild.h"
#include "presenter/settings/settingspresenter.h"
#include "presenter/settings/settingstransfer.h"
#include "settingsstore.h"

#include <QtCore/QDataStream>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// Takes settings out through the presenter as JSON text or a file and feeds them back, usually
// into a freshly emptied store so that whatever is found there came from the import. The other
// half aims bad input at the same calls: wrong JSON types, damaged string files, missing paths,
// pipes and devices. Outcomes are checked by the store and the properties, by the return value,
// and by what is reported, either as log lines caught by MessageLog or as user messages caught by
// signal spies. init must have run before fileUrl or fileOfKind is used, because both depend on
// the temporary folder.
class SettingsTransferTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exportLeavesOutWindowsAndHomePaths();
    void exportThenImportRestoresEveryKey();
    void valuesWithoutTextSurviveExportAndImport();
    void importKeepsKeysOfTheWrongType_data();
    void importKeepsKeysOfTheWrongType();
    void importOfNoObjectWritesNothing_data();
    void importOfNoObjectWritesNothing();
    void exportAndImportThroughFiles();
    void exportedFileIsOwnerOnly_data();
    void exportedFileIsOwnerOnly();
    void unreachableFilesAreReported();
    void fileTransfersTellTheUser_data();
    void fileTransfersTellTheUser();
    void exportBeyondTheFileSizeLimitFailsAndSaysWhy();
    void oneStringFileRoundTrip_data();
    void oneStringFileRoundTrip();
    void damagedStringFilesReadAsEmpty_data();
    void damagedStringFilesReadAsEmpty();
    void filesItCannotTakeAreRefusedUnread_data();
    void filesItCannotTakeAreRefusedUnread();

private:
    // The kinds of path that must be turned down before their content is read; fileOfKind creates
    // or names one of each.
    enum class FileKind { Oversized, Pipe, Device };

    QUrl fileOfKind(FileKind kind) const;
    QUrl fileUrl(const QString &name) const { return QUrl::fromLocalFile(m_folder->filePath(name)); }

    // Optional so that init can replace it: emplace destroys the previous folder together with its
    // files and creates a new one for the next test or data row.
    std::optional<QTemporaryDir> m_folder;
};

namespace {

// Text that does not parse gives an empty object, in which every key is missing. A test for absent
// keys therefore needs a check for a present key beside it.
QJsonObject exported(SettingsPresenter &settings)
{
    return QJsonDocument::fromJson(settings.exportSettingsToString().toUtf8()).object();
}

} // namespace

// When the folder cannot be created the check fails here, and Qt Test then skips the test function
// instead of running it without a folder.
void SettingsTransferTest::init()
{
    useFreshSettingsStore();
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
}

void SettingsTransferTest::exportLeavesOutWindowsAndHomePaths()
{
    SettingsPresenter settings;
    settings.set_windowCount(2);
    // Placed below the home folder on purpose: a value pointing there is left out of the export,
    // whatever its key.
    settings.set_gpxFilePath(QUrl::fromLocalFile(QDir::homePath() + QStringLiteral("/tracks/a.gpx")).toString());
    QSettings store;
    store.setValue(QStringLiteral("window0/x"), 40);
    // Keys are left out when they begin with "window", so this one goes although it names no
    // window number. The test is on the start of the whole key, which keeps "settings/windowCount"
    // in the export.
    store.setValue(QStringLiteral("windowsAnything"), 1);
    store.setValue(QStringLiteral("credentials/saved"), QByteArray(R"([{"name":"car-7","password":"s3cret"}])"));
    // A list with a single entry can still be read as text, so it is exported as that one entry.
    store.setValue(QStringLiteral("ColorPicker/history"), QStringList{QStringLiteral("#ff00ff00")});
    // Differs from the excluded keys only by its capital letter and must stay, because the
    // comparison minds the case.
    store.setValue(QStringLiteral("Window1/x"), 3);

    const QJsonObject settingsJson = exported(settings);

    QCOMPARE(settingsJson.value(QStringLiteral("settings/windowCount")).toString(), QStringLiteral("2"));
    QCOMPARE(settingsJson.value(QStringLiteral("settings/windowType0")).toString(), QStringLiteral("grid"));
    QCOMPARE(settingsJson.value(QStringLiteral("settings/useSSL")).toString(), QStringLiteral("false"));
    QCOMPARE(settingsJson.value(QStringLiteral("credentials/saved")).toString(),
             QStringLiteral(R"([{"name":"car-7","password":"s3cret"}])"));
    QCOMPARE(settingsJson.value(QStringLiteral("ColorPicker/history")).toString(), QStringLiteral("#ff00ff00"));
    QVERIFY(!settingsJson.contains(QStringLiteral("window0/x")));
    QVERIFY(!settingsJson.contains(QStringLiteral("windowsAnything")));
    QVERIFY(settingsJson.contains(QStringLiteral("Window1/x")));
    QVERIFY(!settingsJson.contains(QStringLiteral("settings/gpxFilePath")));
    // Pins the layout too: one member to a line, indented by four spaces.
    QVERIFY(settings.exportSettingsToString().contains(QStringLiteral("\n    \"settings/windowCount\": \"2\"")));
}

void SettingsTransferTest::exportThenImportRestoresEveryKey()
{
    QString exportedText;
    QJsonObject exportedJson;
    {
        // This presenter lives only inside the block, so it is gone before the store is replaced
        // and cannot save into the new one.
        SettingsPresenter settings;
        settings.set_voicePassword(QStringLiteral("pa ss"));
        settings.write(QStringLiteral("logpath"), QStringLiteral("file:///srv/logs"));
        exportedText = settings.exportSettingsToString();
        exportedJson = exported(settings);
    }
    // Empties the store, so that the values compared below can only come from the import or from a
    // save that followed it.
    useFreshSettingsStore();
    SettingsPresenter settings;

    settings.importSettingsFromString(exportedText);

    const QSettings store;
    // Walks the exported members, so new settings are included without listing them here.
    for (auto member = exportedJson.constBegin(); member != exportedJson.constEnd(); ++member) {
        const QString text = member.value().toString();
        const QVariant stored = store.value(member.key());
        // The import turns exactly these two texts into booleans, so they are compared as such;
        // everything else must read back as the exported text.
        if (text == QLatin1StringView("true") || text == QLatin1StringView("false"))
            QCOMPARE(stored, QVariant(text == QLatin1StringView("true")));
        else
            QCOMPARE(stored.toString(), text);
    }
    QCOMPARE(settings.voicePassword(), QStringLiteral("pa ss"));
    QCOMPARE(settings.custom()->value(QStringLiteral("logpath")).toString(), QStringLiteral("file:///srv/logs"));
}

// A list of two or more texts has no text form; exported as the empty text, an import
// would write that over the list.
void SettingsTransferTest::valuesWithoutTextSurviveExportAndImport()
{
    const QStringList history{QStringLiteral("#ff00ff00"), QStringLiteral("#ff0000ff")};
    const QStringList columns{QStringLiteral("time"), QStringLiteral("speed"), QStringLiteral("rpm")};
    SettingsPresenter settings;
    // A changed setting causes a save, which gives the export ordinary keys to carry beside the
    // two lists.
    settings.set_textHost(QStringLiteral("chat.example"));
    {
        QSettings store;
        store.setValue(QStringLiteral("ColorPicker/history"), history);
        store.setValue(QStringLiteral("customSetting-columns"), columns);
    }

    const QString exportedText = settings.exportSettingsToString();
    // Imported over the same store, where the lists still are. Since the export leaves their keys
    // out, the import has nothing to write over them.
    settings.importSettingsFromString(exportedText);

    const QJsonObject settingsJson = QJsonDocument::fromJson(exportedText.toUtf8()).object();
    QVERIFY(!settingsJson.contains(QStringLiteral("ColorPicker/history")));
    QVERIFY(!settingsJson.contains(QStringLiteral("customSetting-columns")));
    QCOMPARE(settingsJson.value(QStringLiteral("settings/textHost")).toString(), QStringLiteral("chat.example"));
    const QSettings store;
    QCOMPARE(store.value(QStringLiteral("ColorPicker/history")).toStringList(), history);
    QCOMPARE(store.value(QStringLiteral("customSetting-columns")).toStringList(), columns);
}

// Each row imports one member and tells whether its JSON type is accepted. Keys that belong to a
// setting are judged by the type of that property; any other key takes text only.
void SettingsTransferTest::importKeepsKeysOfTheWrongType_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");     // as JSON
    QTest::addColumn<QVariant>("expected"); // a setting's property, else the stored value
    QTest::addColumn<bool>("kept");         // left as it was, and named in the log

    // Before the import: "imported/key" holds "before"; password "old", windowCount 2,
    // useSSL true, liveDrawerWidth 300.
    const QString untyped = QStringLiteral("imported/key");
    const QVariant before = QStringLiteral("before");
    QTest::newRow("text") << untyped << R"("plain")" << QVariant(QStringLiteral("plain")) << false;
    QTest::newRow("true") << untyped << R"("true")" << QVariant(true) << false;
    QTest::newRow("false") << untyped << R"("false")" << QVariant(false) << false;
    // Only the exact lower-case words become booleans; other spellings stay text.
    QTest::newRow("True is text") << untyped << R"("True")" << QVariant(QStringLiteral("True")) << false;
    // Without a property there is no type to check a bare number against, so the old value is
    // kept.
    QTest::newRow("number, no setting") << untyped << "42" << before << true;
    QTest::newRow("boolean, no setting") << untyped << "true" << before << true;
    QTest::newRow("null") << untyped << "null" << before << true;
    QTest::newRow("array") << untyped << R"(["a"])" << before << true;
    QTest::newRow("object") << untyped << R"({"a": "b"})" << before << true;

    // A number is not turned into text for a text setting. The same digits in quotes, as in the
    // next row, are accepted.
    QTest::newRow("number, text setting") << "settings/password" << "12345" << QVariant(QStringLiteral("old")) << true;
    QTest::newRow("text, text setting") << "settings/password" << R"("12345")" << QVariant(QStringLiteral("12345"))
                                        << false;
    QTest::newRow("whole number, int setting") << "settings/windowCount" << "3" << QVariant(3) << false;
    // 2.5 is neither rounded nor cut to fit; windowCount keeps the 2 it had before.
    QTest::newRow("fraction, int setting") << "settings/windowCount" << "2.5" << QVariant(2) << true;
    // 1e10 is a whole number but larger than 2147483647, the highest 32-bit int, so it is refused
    // and not wrapped or clamped.
    QTest::newRow("beyond int, int setting") << "settings/windowCount" << "1e10" << QVariant(2) << true;
    QTest::newRow("boolean, int setting") << "settings/windowCount" << "true" << QVariant(2) << true;
    QTest::newRow("boolean, bool setting") << "settings/useSSL" << "false" << QVariant(false) << false;
    // 0 does not pass for false: useSSL was set to true beforehand and has to stay so.
    QTest::newRow("number, bool setting") << "settings/useSSL" << "0" << QVariant(true) << true;
    QTest::newRow("number, double setting") << "settings/liveDrawerWidth" << "412.5" << QVariant(412.5) << false;
}

void SettingsTransferTest::importKeepsKeysOfTheWrongType()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QVariant, expected);
    QFETCH(bool, kept);
    QSettings().setValue(QStringLiteral("imported/key"), QStringLiteral("before"));
    SettingsPresenter settings;
    settings.set_password(QStringLiteral("old"));
    settings.set_windowCount(2);
    settings.set_useSSL(true);
    settings.set_liveDrawerWidth(300);
    // Starts listening after the preparation, so the warnings counted below belong to the import.
    const MessageLog log;

    // The value goes in as raw JSON, so its quotes decide between text and number. The second
    // member is always valid and shows that one refused key does not stop the others.
    settings.importSettingsFromString(QStringLiteral(R"({"%1": %2, "settings/textHost": "chat.example"})")
                                          .arg(key, value));

    const QString prefix = SettingsPresenter::settingsKeyPrefix;
    // For a setting the property is read, with the prefix cut off, so "settings/useSSL" asks for
    // "useSSL". Any other key has no property and is read from the store.
    const QVariant result = key.startsWith(prefix) ? settings.property(key.mid(prefix.size()).toUtf8())
                                                   : QSettings().value(key);
    QCOMPARE(result, expected);
    QCOMPARE(settings.textHost(), QStringLiteral("chat.example"));
    const QStringList warnings = log.allMessages().filter(QStringLiteral("of the wrong type"));
    // A refused key gives exactly one warning, and an accepted one gives none.
    QCOMPARE(warnings.size(), kept ? 1 : 0);
    if (kept)
        QVERIFY(warnings.first().endsWith(key));
}

void SettingsTransferTest::importOfNoObjectWritesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("array") << QStringLiteral(R"([{"settings/windowCount": "3"}])");
    // The closing brace is missing. The one complete member must not be imported from a text that
    // is not valid as a whole.
    QTest::newRow("cut off") << QStringLiteral(R"({"settings/windowCount": "3")");
    QTest::newRow("not JSON") << QStringLiteral("settings/windowCount=3");
}

void SettingsTransferTest::importOfNoObjectWritesNothing()
{
    QFETCH(QString, text);
    SettingsPresenter settings;

    settings.importSettingsFromString(text);

    QCOMPARE(settings.windowCount(), 1);
    // No key at all may appear, which also rules out a save of the defaults set off by the failed
    // import.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void SettingsTransferTest::exportAndImportThroughFiles()
{
    const QUrl file = fileUrl(QStringLiteral("settings.json"));
    {
        SettingsPresenter settings;
        settings.set_textHost(QStringLiteral("chat.example"));
        settings.exportSettingsToFile(file);
    }
    // Removes the exported setting from the store, leaving the file as the only source of
    // "chat.example".
    useFreshSettingsStore();
    SettingsPresenter settings;

    settings.importSettingsFromFile(file);

    QCOMPARE(settings.textHost(), QStringLiteral("chat.example"));
}

// The second row matters because writing into an existing file normally keeps its permissions,
// which would leave the passwords readable to others.
void SettingsTransferTest::exportedFileIsOwnerOnly_data()
{
    QTest::addColumn<bool>("replacesReadableFile");

    QTest::newRow("new file") << false;
    QTest::newRow("replacing a file others may read") << true;
}

// The export holds the passwords as plain text.
void SettingsTransferTest::exportedFileIsOwnerOnly()
{
    QFETCH(bool, replacesReadableFile);
    const QString path = m_folder->filePath(QStringLiteral("settings.json"));
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (replacesReadableFile) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // Lets group and others read the old file, so the test can see whether these rights carry
        // over to the export.
        QVERIFY(old.setPermissions(ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    SettingsPresenter settings;
    settings.set_voicePassword(QStringLiteral("s3cret"));

    settings.exportSettingsToFile(QUrl::fromLocalFile(path));

    QVERIFY(QFileInfo(path).size() > 0);
    // Qt reports the rights of the current user beside those of the owner. These user bits are
    // masked out, so that only owner, group and others are compared.
    QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), ownerOnly);
}

// All four file calls get a path whose folder does not exist. Two of them write and two read,
// hence two messages of each kind, and none may alter a setting.
void SettingsTransferTest::unreachableFilesAreReported()
{
    SettingsPresenter settings;
    const QUrl missingFolder = fileUrl(QStringLiteral("missing/settings.json"));
    const MessageLog log;

    settings.exportSettingsToFile(missingFolder);
    settings.importSettingsFromFile(missingFolder);
    settings.writeFile(missingFolder, QStringLiteral("x"));
    const QString read = settings.readFile(missingFolder);

    QVERIFY(read.isEmpty());
    const QStringList messages = log.allMessages();
    QCOMPARE(messages.filter(QStringLiteral("Failed to open file for writing:")).size(), 2);
    QCOMPARE(messages.filter(QStringLiteral("Failed to open file for reading:")).size(), 2);
    QVERIFY(messages.first().contains(missingFolder.toString()));
    QCOMPARE(settings.windowCount(), 1);
}

// Each row is one export or import with the single message the user should see. The expected text
// contains the reason for a failure, so the wording is part of the check.
void SettingsTransferTest::fileTransfersTellTheUser_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QString>("file"); // in a folder holding "saved.json", "text.json", "typed.json" and "huge.json"
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("message"); // %1: the file's native path

    QTest::newRow("export") << true << "new.json" << true << "Settings exported to %1";
    QTest::newRow("import") << false << "saved.json" << true << "Settings imported from %1";
    QTest::newRow("export into a missing folder")
        << true << "missing/new.json" << false << "Could not export the settings to %1: No such file or directory";
    QTest::newRow("import of a missing file")
        << false << "none.json" << false << "Could not import the settings from %1: No such file or directory";
    // An empty name makes the test use the temporary folder itself as the file to import.
    QTest::newRow("import of a folder") << false << "" << false << "Could not import the settings from %1: Not a regular file";
    QTest::newRow("import of no JSON") << false << "text.json" << false
                                       << "Could not import the settings from %1: it is not JSON (illegal value)";
    // Still a success: the usable values are taken over, and the message lists the keys that were
    // left alone.
    QTest::newRow("import of values of the wrong type")
        << false << "typed.json" << true
        << "Settings imported from %1; values of the wrong type left as they were: settings/password, settings/useSSL";
    QTest::newRow("import of a file far larger than any settings")
        << false << "huge.json" << false << "Could not import the settings from %1: Larger than 4194304 bytes";
}

void SettingsTransferTest::fileTransfersTellTheUser()
{
    QFETCH(bool, exporting);
    QFETCH(QString, file);
    QFETCH(bool, succeeds);
    QFETCH(QString, message);
    SettingsPresenter settings;
    // Done before the spies exist, so that its own success message is not counted.
    QVERIFY(settings.exportSettingsToFile(fileUrl(QStringLiteral("saved.json"))));
    vardix::testfiles::writeRawInto(*m_folder, QStringLiteral("text.json"), "windowCount=3");
    vardix::testfiles::writeRawInto(*m_folder, QStringLiteral("typed.json"),
                                    R"({"settings/password": 1, "settings/useSSL": 1, "settings/textHost": "a"})");
    // The value alone fills the import limit, and the JSON around it adds 21 bytes, so the file is
    // just too large.
    const QByteArray hugeValue(vardix::settingstransfer::maxImportBytes, 'x');
    vardix::testfiles::writeRawInto(*m_folder, QStringLiteral("huge.json"), R"({"settings/host": ")" + hugeValue + R"("})");
    const QString path = file.isEmpty() ? m_folder->path() : m_folder->filePath(file);
    QSignalSpy successes(&settings, &SettingsPresenter::userSuccessMessage);
    QSignalSpy errors(&settings, &SettingsPresenter::userErrorMessage);

    const QUrl url = QUrl::fromLocalFile(path);
    const bool done = exporting ? settings.exportSettingsToFile(url) : settings.importSettingsFromFile(url);

    QCOMPARE(done, succeeds);
    // One message in total, so a success reported together with an error would fail even when the
    // expected text is right.
    QCOMPARE(successes.count() + errors.count(), 1);
    const QSignalSpy &told = succeeds ? successes : errors;
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toString(), message.arg(QDir::toNativeSeparators(path)));
}

// Beyond the file-size limit the system would end the program; the export must fail
// instead, leave no file and say why.
void SettingsTransferTest::exportBeyondTheFileSizeLimitFailsAndSaysWhy()
{
    const QString path = m_folder->filePath(QStringLiteral("limited.json"));
    SettingsPresenter settings;
    // 4096 characters in one value make the export certain to exceed the limit of 1024 bytes set
    // below.
    settings.set_textDisplayName(QString(4096, QLatin1Char('x')));
    QString told;
    connect(&settings, &SettingsPresenter::userErrorMessage, this, [&told](const QString &error) { told = error; });

    // All conditions are joined into the callback's result: the export returns false, the message
    // ends with the system's reason, and no partly written file remains. prepareFileWrites has to
    // be called first, before anything is written under the limit.
    const vardix::testfiles::ChildEnd end = vardix::testfiles::runUnderFileSizeLimit(1024, [&] {
        vardix::prepareFileWrites();
        return !settings.exportSettingsToFile(QUrl::fromLocalFile(path)) && told.endsWith(QStringLiteral(": File too large"))
               && !QFile::exists(path);
    });

    QVERIFY2(end.succeeded(), qPrintable(end.describe()));
}

// Null and empty are separate rows because the file format has to keep them apart. The last row
// has a character that takes two UTF-16 units, so a count of characters instead of units would cut
// it.
void SettingsTransferTest::oneStringFileRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("text") << QStringLiteral("layout\nsecond line");
    QTest::newRow("empty") << QStringLiteral("");
    QTest::newRow("null") << QString();
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("\xf0\x9f\x8f\x81 lap");
}

void SettingsTransferTest::oneStringFileRoundTrip()
{
    QFETCH(QString, text);
    SettingsPresenter settings;
    const QUrl file = fileUrl(QStringLiteral("text.bin"));

    settings.writeFile(file, text);
    const QString read = settings.readFile(file);

    QCOMPARE(read, text);
    // A null and an empty QString compare as equal, so the comparison above cannot tell them apart
    // and this one is needed.
    QCOMPARE(read.isNull(), text.isNull());
}

// Each content breaks the expected form of a length followed by the text at another point.
void SettingsTransferTest::damagedStringFilesReadAsEmpty_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("length cut off") << QByteArray::fromHex("0000");
    QTest::newRow("odd byte length") << QByteArray::fromHex("00000003004100");
    // The length announces eight bytes, but only four follow.
    QTest::newRow("text cut off") << QByteArray::fromHex("0000000800410042");
    // A length of almost 4 GiB over a few bytes: nothing that large may be allocated.
    QTest::newRow("forged length") << QByteArray::fromHex("fffffffe00410042");
    // The first bytes of any file would be taken as a length, so a file of another kind has to be
    // turned down like a damaged one.
    QTest::newRow("a foreign file") << QByteArray("PK\x03\x04 not a string file at all");
}

void SettingsTransferTest::damagedStringFilesReadAsEmpty()
{
    QFETCH(QByteArray, content);
    const QUrl url = fileUrl(QStringLiteral("damaged.bin"));
    QFile file(url.toLocalFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    SettingsPresenter settings;
    const MessageLog log;

    const QString read = settings.readFile(url);

    QVERIFY(read.isEmpty());
    // Exactly one log line for each damaged file: the failure is neither silent nor reported
    // twice.
    QCOMPARE(log.allMessages().size(), 1);
}

// The kinds are refused with different messages: the oversized file is a regular one that fails on
// its size, while pipe and device are already refused when the file is to be opened.
void SettingsTransferTest::filesItCannotTakeAreRefusedUnread_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QString>("warning");
    QTest::newRow("larger than the limit") << FileKind::Oversized << QStringLiteral("File too large to read:");
    // Opening a pipe for reading waits for a writer: a reader that opens it never returns.
    QTest::newRow("named pipe") << FileKind::Pipe << QStringLiteral("Failed to open file for reading:");
    QTest::newRow("endless device") << FileKind::Device << QStringLiteral("Failed to open file for reading:");
}

void SettingsTransferTest::filesItCannotTakeAreRefusedUnread()
{
    QFETCH(FileKind, kind);
    QFETCH(QString, warning);
    const QUrl url = fileOfKind(kind);
    // fileOfKind returns an empty URL when it could not create the oversized file; going on would
    // then test an empty path.
    QVERIFY(!url.isEmpty());
    SettingsPresenter settings;
    const MessageLog log;

    settings.importSettingsFromFile(url);
    const QString read = settings.readFile(url);

    QVERIFY(read.isEmpty());
    // One warning each from the import and from readFile, which shows that both apply the same
    // checks.
    QCOMPARE(log.allMessages().filter(warning).size(), 2);
    // A refused import must not cause a save either, so the store still has no file.
    QVERIFY(!storeFileExists());
}

QUrl SettingsTransferTest::fileOfKind(FileKind kind) const
{
    switch (kind) {
    case FileKind::Oversized: {
        const QUrl url = fileUrl(QStringLiteral("huge.json"));
        QFile file(url.toLocalFile());
        // One byte over the limit is the smallest size that has to be refused. Resizing gives the
        // file that size without its content being built in memory.
        return file.open(QIODevice::WriteOnly) && file.resize(vardix::settingstransfer::maxFileBytes + 1) ? url
                                                                                                           : QUrl();
    }
    case FileKind::Pipe:
        return QUrl::fromLocalFile(vardix::testfiles::makeFifoInto(m_folder->path(), QStringLiteral("pipe.json")));
    case FileKind::Device:
        // Reading it never reaches an end, and the system reports its size as 0, so a check of the
        // size alone would let it through.
        return QUrl::fromLocalFile(QStringLiteral("/dev/zero"));
    }
    return {};
}

// Sets up a QCoreApplication without any GUI, so the tests run where there is no display.
QTEST_GUILESS_MAIN(SettingsTransferTest)
#include "tst_settingstransfer.moc"
