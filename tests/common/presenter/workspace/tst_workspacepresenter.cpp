// Workspace files: the client configuration alone where its type has no room for more, the
// settings and the preferences database beside it where it has, and loads that change
// nothing when the file is broken.

#include "presenter/configuration/configlistmodel.h"
#include "presenter/configuration/configroot.h"
#include "presenter/configuration/configurationpresenter.h"
#include "presenter/settings/settingsinterface.h"
#include "presenter/settings/settingspresenter.h"
#include "service/catalogue/channelmanagercommon.h"
#include "presenter/workspace/workspacepresenter.h"

#include "apischema.h"
#include "configtest.pb.h"
#include "messagelog.h"
#include "messages_quillarc.pb.h"
#include "rawfile.h"
#include "settingsstore.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <optional>

using vardix::testfiles::readRaw;
using vardix::testfiles::writeRaw;

namespace {

using MessagePointer = ConfigurationPresenter::MessagePointer;

// Stands in for the settings: it counts the exports and keeps the imported strings in order. Only
// the string pair matters to these tests, so the two file functions simply answer false.
class RecordingSettings : public SettingsInterface
{
public:
    bool exportSettingsToFile(const QUrl &) override { return false; }
    bool importSettingsFromFile(const QUrl &) override { return false; }
    QString exportSettingsToString() override
    {
        ++exports;
        return exported;
    }
    void importSettingsFromString(const QString &settings) override
    {
        imported.append(settings);
        // The hook runs in the middle of the presenter's load, after the string was recorded. Most
        // tests leave it empty, and calling an empty std::function would throw.
        if (duringImport)
            duringImport();
    }

    QString exported = QStringLiteral(R"({"settings/locale":"en_AU","customSetting-note":"\u00e9t\u00e9"})");
    int exports = 0;
    QStringList imported;
    std::function<void()> duringImport; // what QML would do as the imported settings arrive
};

// Stands in for the channels: only the reading and writing of the preferences database is
// recorded. The other overrides give neutral answers because the interface requires them.
class RecordingChannels : public ChannelManagerCommon
{
public:
    QString name(VardixId::Raw) const override { return {}; }
    QString variableName(VardixId::Raw) const override { return {}; }
    QString displayValue(VardixId::Raw, const QVariant &, bool) const override { return {}; }
    QString units(VardixId::Raw) const override { return {}; }
    int decPlaces(VardixId::Raw) const override { return 0; }
    double value(VardixId::Raw, double rawValue) const override { return rawValue; }
    double rawValue(VardixId::Raw, double value) const override { return value; }
    AccessLevel::Level accessLevel(VardixId::Raw) const override { return AccessLevel::All; }
    bool exportEnabled(VardixId::Raw) const override { return false; }
    QByteArray getPreferencesDatabaseAsBytes() const override
    {
        ++reads;
        return database;
    }
    void setPreferencesDatabaseFromBytes(const QByteArray &data) override { written.append(data); }

    // Binary, as a database file is: NUL bytes and bytes that are no UTF-8.
    QByteArray database = QByteArray("SQLite format 3\0\xff\xfe\x80", 19);
    // Mutable because the getter that counts is const.
    mutable int reads = 0;
    QList<QByteArray> written;
};

// Adds one branch for each name, in the given order. It works for any message type with a repeated
// "branches" field whose elements have a name, and is used here with two such types.
template<class Message>
std::shared_ptr<Message> clientConfigOf(std::initializer_list<const char *> names)
{
    auto message = std::make_shared<Message>();
    for (const char *name : names)
        message->add_branches()->set_name(name);
    return message;
}

// A real client configuration with some nested content, so that its serialized form is not empty
// and a lost group would be noticed.
std::shared_ptr<api::QuillarcClientConfig> quillarcConfig()
{
    auto config = std::make_shared<api::QuillarcClientConfig>();
    auto *group = config->add_gridgroups();
    group->set_name("Pit wall");
    group->add_gridviews()->set_name("Engine");
    config->add_logginggroups()->set_name("Laps");
    return config;
}

} // namespace

class WorkspacePresenterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutRoomTheFileIsTheClientConfiguration();
    void settingsAndDatabaseTravelWithTheWorkspace();
    void savingLeavesTheLiveConfigurationAlone();
    void modelsStayValidWhileTheSettingsArrive();
    void brokenLoadChangesNothing_data();
    void brokenLoadChangesNothing();
    void fieldsOfOtherKindsAreNotText();
    void theSettingsHubTravelsWithTheWorkspace();
    void unwritableFileIsReported();

private:
    // Makes the message the live client configuration. The pointer is shared, not copied: what a
    // test later does to its own message also happens to the mounted one.
    void mount(const MessagePointer &config);
    QUrl fileUrl(const QString &name) const { return QUrl::fromLocalFile(m_dir->filePath(name)); }

    // Optionals let init() build everything anew for each test and let cleanup() choose the order
    // of destruction.
    std::optional<QTemporaryDir> m_dir;
    std::optional<ConfigurationPresenter> m_configuration;
    std::optional<RecordingSettings> m_settings;
    std::optional<RecordingChannels> m_channels;
    std::optional<WorkspacePresenter> m_workspace;
};

void WorkspacePresenterTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    m_configuration.emplace(nullptr, QStringLiteral("api"), api::reflectionEntry());
    m_settings.emplace();
    m_channels.emplace();
    // The presenter receives plain pointers to the three objects, so they have to be built before
    // it and outlive it.
    m_workspace.emplace(&*m_configuration, &*m_settings, &*m_channels);
}

void WorkspacePresenterTest::cleanup()
{
    // The reverse of the order in init(): the presenter goes first, as it points to the others,
    // and the folder goes last.
    m_workspace.reset();
    m_channels.reset();
    m_settings.reset();
    m_configuration.reset();
    m_dir.reset();
}

void WorkspacePresenterTest::mount(const MessagePointer &config)
{
    m_configuration->setBinaryClientConfiguration(config);
}

void WorkspacePresenterTest::withoutRoomTheFileIsTheClientConfiguration()
{
    const auto config = quillarcConfig();
    // Taken before saving, as the reference for both the file and the message loaded later.
    const std::string serialized = config->SerializeAsString();
    mount(config);

    m_workspace->saveToFile(fileUrl("client.workspace"));
    QCOMPARE(readRaw(m_dir->filePath("client.workspace")), QByteArray::fromStdString(serialized));
    // The settings are exported once even though this type cannot hold them, while the database is
    // not read at all.
    QCOMPARE(m_settings->exports, 1);
    QCOMPARE(m_channels->reads, 0);

    // Empties the live message, which the presenter shares. The comparison after the load can then
    // succeed only with content that came from the file.
    config->Clear();
    QSignalSpy mounted(&*m_configuration, &ConfigurationPresenter::configChanged);
    m_workspace->loadFromFile(fileUrl("client.workspace"));
    QCOMPARE(m_configuration->clientMessage()->SerializeAsString(), serialized);
    // One load announces the configuration exactly once.
    QCOMPARE(mounted.size(), 1);
    // The file carries neither settings nor a database, so the present ones must be left alone,
    // not overwritten with empty values.
    QCOMPARE(m_settings->imported, QStringList());
    QCOMPARE(m_channels->written, QList<QByteArray>());
}

void WorkspacePresenterTest::settingsAndDatabaseTravelWithTheWorkspace()
{
    mount(clientConfigOf<cfgtest::Workspace>({"grid", "logging"}));
    m_workspace->saveToFile(fileUrl("full.workspace"));

    cfgtest::Workspace saved;
    QVERIFY(saved.ParseFromString(readRaw(m_dir->filePath("full.workspace")).toStdString()));
    QCOMPARE(QString::fromStdString(saved.preferences()), m_settings->exported);
    // The database contains a NUL byte after its first 15 characters. Comparing all 19 bytes shows
    // that nothing on the way treats it as a C string.
    QCOMPARE(QByteArray::fromStdString(saved.channelpreferencesdb()), m_channels->database);
    QCOMPARE(saved.branches_size(), 2);

    // Another configuration, other settings and another database in the meantime.
    mount(clientConfigOf<cfgtest::Workspace>({"other"}));
    // Created after the second mount, so that only the signal of the load is counted.
    QSignalSpy mounted(&*m_configuration, &ConfigurationPresenter::configChanged);
    m_workspace->loadFromFile(fileUrl("full.workspace"));
    QCOMPARE(m_settings->imported, QStringList{m_settings->exported});
    QCOMPARE(m_channels->written, QList<QByteArray>{m_channels->database});
    QCOMPARE(mounted.size(), 1);
    // The cast to a reference throws if the loaded message is of another type, so the load has to
    // keep the type of the mounted configuration.
    const auto &loaded = dynamic_cast<const cfgtest::Workspace &>(*m_configuration->clientMessage());
    QCOMPARE(loaded.branches_size(), 2);
    // The loaded branches replace "other" and keep their order: "grid" is 0, "logging" is 1.
    QCOMPARE(loaded.branches(1).name(), std::string("logging"));
}

void WorkspacePresenterTest::savingLeavesTheLiveConfigurationAlone()
{
    const auto config = clientConfigOf<cfgtest::Workspace>({"grid"});
    mount(config);
    // Both spies start after the mount, which announces changes of its own.
    QSignalSpy published(&*m_configuration, &ConfigurationPresenter::configChanged);
    QSignalSpy rootChanges(m_configuration->clientRoot(), &ConfigRoot::messageChanged);
    m_workspace->saveToFile(fileUrl("copy.workspace"));

    // The settings and the database went into the file only, never into what client.bin
    // is written from.
    QCOMPARE(m_configuration->clientMessage().get(), config.get());
    // As the test's message is the mounted one, checking it here checks the live configuration.
    QVERIFY(config->preferences().empty());
    QVERIFY(config->channelpreferencesdb().empty());
    // Saving must also be silent: a change announced here would make listeners react to a
    // configuration that is still the same.
    QCOMPARE(published.size(), 0);
    QCOMPARE(rootChanges.size(), 0);
}

// The settings import makes QML read its models: until the presenter is handed the loaded
// message they must still see the configuration they were built on, and the loaded one
// then lives on without the settings and the database, as a saved one would be written.
void WorkspacePresenterTest::modelsStayValidWhileTheSettingsArrive()
{
    auto before = clientConfigOf<cfgtest::Workspace>({"other"});
    // One leaf here against two in the saved workspace: the row count alone tells which
    // configuration the model sees.
    before->mutable_branches(0)->add_leaves()->set_name("x");
    mount(before);
    ConfigListModel leaves;
    leaves.setRoot(m_configuration->clientRoot());
    // The path selects the leaves of the first branch, so the row count is the number of leaves
    // there.
    leaves.set_path(QStringLiteral("branches[0].leaves"));
    QCOMPARE(leaves.rowCount(), 1);

    auto saved = clientConfigOf<cfgtest::Workspace>({"grid", "logging"});
    saved->mutable_branches(0)->add_leaves()->set_name("a");
    saved->mutable_branches(0)->add_leaves()->set_name("b");
    mount(saved);
    m_workspace->saveToFile(fileUrl("full.workspace"));
    // Goes back to the first configuration, so that the load really has to switch from one leaf to
    // two.
    mount(before);
    QCOMPARE(leaves.rowCount(), 1);

    // -1 is no possible row count, so it would reveal that the hook was never called.
    int rowsSeen = -1;
    m_settings->duringImport = [&] { rowsSeen = leaves.rowCount(); };
    m_workspace->loadFromFile(fileUrl("full.workspace"));
    // During the import the model still shows the single leaf of the old configuration; the two
    // new ones are visible only after the load has finished.
    QCOMPARE(rowsSeen, 1);
    QCOMPARE(leaves.rowCount(), 2);
    const auto &loaded = dynamic_cast<const cfgtest::Workspace &>(*m_configuration->clientMessage());
    QVERIFY(loaded.preferences().empty());
    QVERIFY(loaded.channelpreferencesdb().empty());
}

void WorkspacePresenterTest::brokenLoadChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents"); // none for no file
    QTest::addColumn<bool>("folder");

    QTest::newRow("missing") << "missing.workspace" << QByteArray() << false;
    QTest::newRow("folder in its place") << "folder.workspace" << QByteArray() << true;
    // In protobuf's variable-length numbers a set high bit announces another byte. All six bytes
    // have it set, so the first field tag never ends.
    QTest::newRow("not protobuf") << "garbage.workspace" << QByteArray("\xff\xff\xff\xff\xff\xff", 6) << false;
    // Field 1 announced with 100 bytes of which 2 follow.
    QTest::newRow("cut short") << "short.workspace" << QByteArray("\x0a\x64\x0a\x00", 4) << false;
    // The preferences field holding bytes that are no UTF-8: a string field refuses them.
    QTest::newRow("preferences not UTF-8") << "utf8.workspace" << QByteArray("\x12\x02\xc3\x28", 4) << false;
}

void WorkspacePresenterTest::brokenLoadChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(bool, folder);
    // Sets up one of three cases: a folder under the file's name, a file with the given bytes, or
    // nothing at all.
    if (folder)
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    else if (!contents.isEmpty())
        QVERIFY(writeRaw(m_dir->filePath(name), contents));

    // The live message already holds settings and a database. A load that cleared them, or merged
    // part of a broken file into them, would change the serialized form compared below.
    auto config = clientConfigOf<cfgtest::Workspace>({"kept"});
    config->set_preferences("present settings");
    config->set_channelpreferencesdb("present database");
    const std::string before = config->SerializeAsString();
    mount(config);
    QSignalSpy published(&*m_configuration, &ConfigurationPresenter::configChanged);
    QSignalSpy rootChanges(m_configuration->clientRoot(), &ConfigRoot::messageChanged);
    const MessageLog log;
    m_workspace->loadFromFile(fileUrl(name));

    QCOMPARE(config->SerializeAsString(), before);
    // Equal content is not enough: the very same object has to stay mounted.
    QCOMPARE(m_configuration->clientMessage().get(), config.get());
    // Neither settings nor database may be handed on from a file that fails, so the whole file has
    // to be accepted before anything is passed to the others.
    QCOMPARE(m_settings->imported, QStringList());
    QCOMPARE(m_channels->written, QList<QByteArray>());
    QCOMPARE(published.size(), 0);
    QCOMPARE(rootChanges.size(), 0);
    // Each kind of failure gives exactly one message.
    QCOMPARE(log.infoMessages().size(), 1);
    QVERIFY(log.infoMessages().first().startsWith(QStringLiteral("Unable to load workspace file")));
}

void WorkspacePresenterTest::fieldsOfOtherKindsAreNotText()
{
    // This type has fields with the expected names but of other kinds: "preferences" is a number
    // and "channelpreferencesdb" a repeated field. Finding a field by its name alone must not lead
    // to writing text into it.
    auto config = clientConfigOf<cfgtest::ForeignWorkspace>({"a"});
    config->set_preferences(7);
    config->add_channelpreferencesdb("element");
    const std::string serialized = config->SerializeAsString();
    mount(config);

    m_workspace->saveToFile(fileUrl("foreign.workspace"));
    // The file equals the plain serialized message: the 7 and the single element went through
    // unchanged.
    QCOMPARE(readRaw(m_dir->filePath("foreign.workspace")), QByteArray::fromStdString(serialized));
    QCOMPARE(m_channels->reads, 0);

    m_workspace->loadFromFile(fileUrl("foreign.workspace"));
    // On the way back the two fields are not taken for settings or a database either; they remain
    // ordinary content of the configuration.
    QCOMPARE(m_settings->imported, QStringList());
    QCOMPARE(m_channels->written, QList<QByteArray>());
    QCOMPARE(m_configuration->clientMessage()->SerializeAsString(), serialized);
}

// The program's own settings hub serves a workspace as it is.
void WorkspacePresenterTest::theSettingsHubTravelsWithTheWorkspace()
{
    useFreshSettingsStore();
    SettingsPresenter hub;
    QVERIFY(hub.set_host(QStringLiteral("telemetry.test:8765")));
    hub.write(QStringLiteral("logpath"), QStringLiteral("laps"));
    // A second presenter with the real hub in place of the recording one, sharing the
    // configuration and channels from init(). It is declared after the hub and so is destroyed
    // before it.
    WorkspacePresenter workspace(&*m_configuration, &hub, &*m_channels);
    mount(clientConfigOf<cfgtest::Workspace>({"grid"}));
    workspace.saveToFile(fileUrl("hub.workspace"));

    // Both values are changed after saving, so the old ones can only return by way of the file.
    QVERIFY(hub.set_host(QStringLiteral("elsewhere:1")));
    hub.write(QStringLiteral("logpath"), QStringLiteral("elsewhere"));
    workspace.loadFromFile(fileUrl("hub.workspace"));

    QCOMPARE(hub.host(), QStringLiteral("telemetry.test:8765"));
    // The restored value has to be visible both through read() and in the map that custom() gives
    // out.
    QCOMPARE(hub.read(QStringLiteral("logpath")), QVariant(QStringLiteral("laps")));
    QCOMPARE(hub.custom()->value(QStringLiteral("logpath")), QVariant(QStringLiteral("laps")));
}

void WorkspacePresenterTest::unwritableFileIsReported()
{
    mount(quillarcConfig());
    const MessageLog log;
    // The parent folder does not exist, and saving must not create it, as the last check confirms.
    m_workspace->saveToFile(fileUrl("no-such-folder/a.workspace"));
    m_workspace->saveToFile(QUrl(QStringLiteral("https://example.invalid/a.workspace")));
    // A URL that names no local file gives no path to write to.
    const QStringList lines = log.infoMessages();
    // One line for each failed save, in the order of the calls. The two differ in wording, so they
    // come from different points of failure.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("Failed to open file for writing")), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("Failed to write file \"\"")), qPrintable(lines.at(1)));
    QVERIFY(!QFile::exists(m_dir->filePath("no-such-folder")));
}

QTEST_GUILESS_MAIN(WorkspacePresenterTest)
#include "tst_workspacepresenter.moc"
