/*
 * Checks what a presenter does when whole configurations are mounted, updated and closed, with the
 * order of its signals as the main evidence. SignalOrder collects the signals of the presenter and
 * its four roots in one list, so a test can compare complete sequences. The function root gets
 * special treatment on mounting: unknown fields are dropped, and checks compare user channels,
 * enums and associations with what was last seen. Further tests trace the undo history through
 * these steps and show that roots share the caller's message instead of copying it.
 */
#include "configfixture.h"
#include "messagelog.h"

#include "messages.pb.h"

#include <google/protobuf/unknown_field_set.h>

namespace {

using Cmd = ConfigurationCommand::Cmd;

// The presenter's and the roots' signals in the order they came.
class SignalOrder : public QObject
{
public:
    // Construct it after any mounting that should not be recorded. The recorder is the context
    // object of the connections, so they end with it.
    explicit SignalOrder(ConfigurationPresenter &presenter)
    {
        connect(&presenter, &ConfigurationPresenter::justBeforeMountingConfig, this, [this] { lines << "before"; });
        connect(&presenter, &ConfigurationPresenter::justAfterMountingConfig, this, [this] { lines << "after"; });
        connect(&presenter, &ConfigurationPresenter::configChanged, this, [this] { lines << "config"; });
        // arg() prints the flag as a number, so becoming inactive is recorded as "active 0".
        connect(&presenter, &ConfigurationPresenter::activeChanged, this,
                [this](bool active) { lines << QStringLiteral("active %1").arg(active); });
        connect(&presenter, &ConfigurationPresenter::currentFilenameChanged, this, [this] { lines << "filename"; });
        connect(&presenter, &ConfigurationPresenter::userChannelsChanged, this, [this] { lines << "channels"; });
        connect(&presenter, &ConfigurationPresenter::userEnumsChanged, this, [this] { lines << "enums"; });
        connect(&presenter, &ConfigurationPresenter::enumAssociationsChanged, this, [this] { lines << "associations"; });
        const std::pair<ConfigRoot *, QString> roots[] = {{presenter.root(), "function"},
                                                          {presenter.volatileRoot(), "volatile"},
                                                          {presenter.deviceRoot(), "device"},
                                                          {presenter.clientRoot(), "client"}};
        // The name gets an explicit initialiser in the capture, because not every compiler accepts
        // a structured binding captured directly.
        for (const auto &[root, name] : roots)
            connect(root, &ConfigRoot::messageChanged, this, [this, name = name] { lines << name + " message"; });
    }

    QStringList lines;
};

// Builds a message holding a field that its type does not define, so that tests can see whether
// mounting strips it. Such a field has no accessor and has to be added through reflection.
std::shared_ptr<cfgtest::Device> withUnknownField(const QString &text)
{
    auto device = fromText(text);
    device->GetReflection()->MutableUnknownFields(device.get())->AddVarint(999, 5);
    return device;
}

} // namespace

class ConfigurationMountingTest : public QObject
{
    Q_OBJECT

private slots:
    void mountingTheFunctionRoot();
    void mountingAnotherRoot();
    void mountingClearsTheUndoHistory();
    void updateKeepsTheUndoHistory();
    void changeChecksAnnounceRealChanges();
    void changeChecksTakeANanForUnchanged();
    void rootsWithoutCheckedFieldsLogEachCheck();
    void closeKeepsTheClientConfiguration();
    void rootsShareTheMountedMessage();
};

void ConfigurationMountingTest::mountingTheFunctionRoot()
{
    ConfigurationPresenter presenter(nullptr, "api", api::reflectionEntry());
    SignalOrder order(presenter);
    ConfigurationPresenter::MessagePointer published;
    connect(&presenter, &ConfigurationPresenter::configChanged, this,
            [&](const ConfigurationPresenter::MessagePointer &message) { published = message; });
    const auto config = withUnknownField("userEnums { enums { id: 1 } }");
    MessageLog messages;
    presenter.setBinaryConfiguration(config);

    // The enums are announced because they differ from the empty state before; channels and
    // associations were empty and still are, so they stay silent. The presenter publishes last,
    // after the checks.
    QCOMPARE(order.lines, (QStringList{"before", "function message", "after", "enums", "config"}));
    QCOMPARE(messages.infoMessages().size(), 1);
    // The elapsed time varies from run to run, so the text is compared around the number.
    QVERIFY(messages.infoMessages().first().startsWith("Set configuration took "));
    QVERIFY(messages.infoMessages().first().endsWith(" ms"));
    QCOMPARE(presenter.functionMessage().get(), config.get());
    // The copy is taken before the checks.
    QVERIFY(published.get() != config.get());
    // The published text shows the state before the checks added their empty sub-messages to the
    // mounted message.
    QCOMPARE(toText(*published), QString("userEnums { enums { id: 1 } }"));
    // Unknown fields are dropped; the checks made their sub-messages present.
    QCOMPARE(config->GetReflection()->GetUnknownFields(*config).field_count(), 0);
    QVERIFY(config->has_userchannels() && config->has_enumassociations());
}

// Mounting the client root skips the surrounding signals, the timing line, the stripping of
// unknown fields and the checks.
void ConfigurationMountingTest::mountingAnotherRoot()
{
    ConfigurationPresenter presenter(nullptr, "api", api::reflectionEntry());
    SignalOrder order(presenter);
    const auto config = withUnknownField("userEnums { enums { id: 1 } }");
    MessageLog messages;
    presenter.setBinaryClientConfiguration(config);
    QCOMPARE(order.lines, (QStringList{"client message", "config"}));
    QCOMPARE(messages.infoMessages(), QStringList());
    QCOMPARE(presenter.clientMessage().get(), config.get());
    QCOMPARE(presenter.functionMessage(), nullptr);
    // The unknown field survives, and no sub-messages were added, since neither the stripping nor
    // the checks ran.
    QCOMPARE(config->GetReflection()->GetUnknownFields(*config).field_count(), 1);
    QVERIFY(!config->has_userchannels());
}

// The history is cleared by mounting any root tried here, even another one than the edit was made
// on: undo() finds nothing, and the value stays 2 instead of returning to 1.
void ConfigurationMountingTest::mountingClearsTheUndoHistory()
{
    PresenterFixture fixture("scalars { anInt32: 1 }", ConfigurationPresenter::Function);
    fixture.modify(Cmd::Edit, "scalars.anInt32", 2);
    fixture.presenter.setBinaryClientConfiguration(fromText(""));
    fixture.presenter.undo(nullptr);
    QCOMPARE(fixture.config->scalars().anint32(), 2);
}

// Updating swaps the function message but keeps the history, so earlier edits can be undone on the
// replacement.
void ConfigurationMountingTest::updateKeepsTheUndoHistory()
{
    PresenterFixture fixture("scalars { anInt32: 1 }", ConfigurationPresenter::Function);
    fixture.modify(Cmd::Edit, "scalars.anInt32", 2);
    SignalOrder order(fixture.presenter);
    const auto replacement = fromText("scalars { anInt32: 7 aString: \"new\" }");
    fixture.presenter.updateBinaryConfiguration(replacement);
    // In contrast to mounting, an update does not publish.
    QCOMPARE(order.lines, (QStringList{"before", "function message", "after"}));
    fixture.presenter.undo(nullptr);
    // Undo writes the old value 1 to the edited path, although the replacement held 7 there. The
    // other field keeps its new text, so a step restores one value and not a whole message.
    QCOMPARE(replacement->scalars().anint32(), 1);
    QCOMPARE(replacement->scalars().astring(), "new");
}

void ConfigurationMountingTest::changeChecksAnnounceRealChanges()
{
    PresenterFixture fixture("userEnums { enums { id: 1 name: \"gear\" } }", ConfigurationPresenter::Function);
    QList<std::shared_ptr<api::UserEnums>> announced;
    connect(&fixture.presenter, &ConfigurationPresenter::userEnumsChanged, this,
            [&](const std::shared_ptr<api::UserEnums> &enums) { announced.append(enums); });

    // Another object with equal content: the checks compare content, not addresses.
    fixture.presenter.setBinaryConfiguration(fromText("userEnums { enums { id: 1 name: \"gear\" } }"));
    QVERIFY(announced.isEmpty());

    // Mounts the fixture's own message again, so that the direct write further down reaches the
    // function root.
    fixture.presenter.setBinaryConfiguration(fixture.config);
    fixture.modify(Cmd::Edit, "userEnums.enums[0].name", "mode");
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first()->enums(0).name(), "mode");

    // The checks look at the Function root after a command on any root.
    fixture.config->mutable_userenums()->mutable_enums(0)->set_id(5);
    // The direct write bypassed the presenter and went unnoticed. Mounting a client configuration
    // runs no checks, so the count stays at 1.
    fixture.presenter.setBinaryClientConfiguration(fromText(""));
    QCOMPARE(announced.size(), 1);
    // A command on the client root does run them, and they find the id changed from 1 to 5.
    fixture.presenter.modify(Cmd::Copy, "", {}, ConfigurationPresenter::Client);
    QCOMPARE(announced.size(), 2);
    // The same object is refreshed and announced again, so a receiver that kept the first pointer
    // sees the new id through it.
    QCOMPARE(announced.last().get(), announced.first().get());
    QCOMPARE(announced.last()->enums(0).id(), 5u);
}

// A NaN is unequal to itself, so a naive comparison would announce the channels after each
// command.
void ConfigurationMountingTest::changeChecksTakeANanForUnchanged()
{
    PresenterFixture fixture("userChannels { channels { displayMin: nan } }", ConfigurationPresenter::Function);
    int announced = 0;
    connect(&fixture.presenter, &ConfigurationPresenter::userChannelsChanged, this, [&] { ++announced; });

    // Unrelated edits, made just to have the checks run twice over the NaN.
    fixture.modify(Cmd::Edit, "scalars.anInt32", 2);
    fixture.modify(Cmd::Edit, "scalars.anInt32", 3);
    QCOMPARE(announced, 0);

    // A real change beside the NaN must still be noticed.
    fixture.modify(Cmd::Edit, "userChannels.channels[0].displayMax", 4);
    QCOMPARE(announced, 1);
}

// The message type lacks the three checked fields, so each check logs its path once per command.
void ConfigurationMountingTest::rootsWithoutCheckedFieldsLogEachCheck()
{
    ConfigurationPresenter presenter(nullptr, "api", api::reflectionEntry());
    presenter.setBinaryConfiguration(fromText<cfgtest::SignedIteration>(""));
    // Started after mounting, so that the lines counted belong to the one command.
    MessageLog messages;
    presenter.modify(Cmd::Append, "leaves", QVariantMap());
    QCOMPARE(messages.infoMessages(),
             (QStringList{R"(Invalid path "userChannels")", R"(Invalid path "userEnums")",
                          R"(Invalid path "enumAssociations")"}));
}

void ConfigurationMountingTest::closeKeepsTheClientConfiguration()
{
    PresenterFixture fixture("", ConfigurationPresenter::Function);
    fixture.presenter.setBinaryVolatileConfiguration(fromText(""));
    fixture.presenter.setBinaryDeviceConfiguration(fromText(""));
    const auto client = fromText("values: 1");
    fixture.presenter.setBinaryClientConfiguration(client);
    fixture.presenter.set_currentFilename("layout.grid");
    SignalOrder order(fixture.presenter);
    fixture.presenter.close();
    // The client root is missing from the sequence because closing leaves it mounted.
    QCOMPARE(order.lines, (QStringList{"active 0", "function message", "volatile message", "device message", "filename"}));
    QCOMPARE(fixture.presenter.currentFilename(), QString());
    QCOMPARE(fixture.presenter.clientMessage().get(), client.get());
    QCOMPARE(fixture.presenter.functionMessage(), nullptr);

    // A second close announces the three roots again although they are empty, but not the file
    // name, which did not change.
    order.lines.clear();
    fixture.presenter.close();
    QCOMPARE(order.lines, (QStringList{"active 0", "function message", "volatile message", "device message"}));
    MessageLog messages;
    // The client configuration still holds values, yet read() without a type does not fall back on
    // it.
    QCOMPARE(fixture.presenter.read("values"), QVariant());
    QCOMPARE(messages.infoMessages(), QStringList{"No config"});
}

// The root shares the mounted message: a change through the caller's pointer shows.
void ConfigurationMountingTest::rootsShareTheMountedMessage()
{
    // A root works on its own, without a presenter around it.
    ConfigRoot root(ConfigurationPresenter::Client, "api", api::reflectionEntry());
    RootSignals announced(&root);
    QVERIFY(!root.isValid());
    const auto message = fromText("values: 1");
    root.setMessage(message);
    // Setting the same message again is announced again; the root does not compare pointers first.
    root.setMessage(message);
    message->add_values(2);
    QCOMPARE(root.message(), message.get());
    QCOMPARE(toText(*root.message()), QString("values: 1 values: 2"));
    root.clearMessage();
    root.clearMessage();
    // Two calls to set and two to clear give four signals, even where nothing changed. The value
    // added through the caller's pointer gave none, so whoever writes that way has to announce it.
    QCOMPARE(announced.lines, (QStringList{"message", "message", "message", "message"}));
    QCOMPARE(root.message(), nullptr);
    // The property also has to yield a null pointer once the message is gone.
    QCOMPARE(root.property("message").value<google::protobuf::Message *>(), nullptr);
    QVERIFY(!root.isValid());
    QCOMPARE(root.type(), int(ConfigurationPresenter::Client));
    QCOMPARE(root.package(), QString("api"));
    QCOMPARE(root.descriptorAnchor(), api::reflectionEntry());
}

QTEST_MAIN(ConfigurationMountingTest)
#include "tst_configurationmounting.moc"
