/*
 * Runs commands against one of four configuration messages and tells the rest of the program about
 * the outcome. modify finds the undo tag and the root; executeCommand then captures the old value,
 * calls the handler, records the change and publishes a copy, while undo and redo enter at
 * executeCommand directly. Whole messages arrive through separate slots that replace what a root
 * holds. The roots share one undo history, and cached sub-messages of the Function root decide
 * whether the channel and enumeration signals go out.
 */
#include "presenter/configuration/configurationpresenter.h"

#include "presenter/configuration/commandhandlers.h"
#include "presenter/configuration/configurationcommands.h"
#include "presenter/configuration/contentdifferencer.h"
#include "presenter/configuration/protobufreflection.h"
#include "service/channels/propertysetter.h"

#include "messages.pb.h"

#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickItem>

#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace vardix::reflection;

// New() makes an empty message of the same dynamic type, so this works for whatever type a root
// holds. The copy shares nothing with the source, and receivers may keep it while later commands
// change the root in place.
ConfigurationPresenter::MessagePointer deepCopy(const Message &message)
{
    ConfigurationPresenter::MessagePointer copy(message.New());
    copy->CopyFrom(message);
    return copy;
}

// The counter a root message may carry; one of another kind than uint32 is not counted.
const FieldDescriptor *iterationField(const Message &message)
{
    static const std::string name = "iteration";
    const FieldDescriptor *field = message.GetDescriptor()->FindFieldByName(name);
    return field && !field->is_repeated() && field->type() == FieldDescriptor::TYPE_UINT32 ? field : nullptr;
}

// Messages without a usable counter are left alone. The counter is unsigned and goes from
// 4294967295 back to 0, so a reader should compare for difference rather than for greater.
void advanceIteration(Message &message)
{
    if (const FieldDescriptor *field = iterationField(message)) {
        const google::protobuf::Reflection *reflection = message.GetReflection();
        reflection->SetUInt32(&message, field, reflection->GetUInt32(message, field) + 1);
    }
}

quint32 iterationCount(const ConfigRoot &root, bool *hasIterationCount)
{
    Q_ASSERT(hasIterationCount);
    const FieldDescriptor *field = root.isValid() ? iterationField(*root.message()) : nullptr;
    // The flag separates a counter that stands at 0 from no counter at all, as both return 0. A
    // root without a message also counts as having none.
    if (hasIterationCount)
        *hasIterationCount = field != nullptr;
    return field ? root.message()->GetReflection()->GetUInt32(*root.message(), field) : 0;
}

// The clipboard needs a QGuiApplication. Under a plain QCoreApplication, or with no application
// object, this returns null and the caller has to give up.
QClipboard *systemClipboard()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

// The three caches start as empty messages, never null, because refreshCache dereferences them
// without a test. The roots are created with this object as parent, which deletes them with it.
ConfigurationPresenter::ConfigurationPresenter(ChannelManager *channelManager, const QString &package,
                                               const google::protobuf::EnumDescriptor *descriptorAnchor)
    : m_userChannels(std::make_shared<api::Channels>()),
      m_userEnums(std::make_shared<api::UserEnums>()),
      m_enumAssociations(std::make_shared<api::EnumAssociations>()),
      m_channelManager(channelManager)
{
    m_root = new ConfigRoot(Function, package, descriptorAnchor, this);
    emit rootChanged(m_root);
    m_volatileRoot = new ConfigRoot(Volatile, package, descriptorAnchor, this);
    emit volatileRootChanged(m_volatileRoot);
    m_deviceRoot = new ConfigRoot(Device, package, descriptorAnchor, this);
    emit deviceRootChanged(m_deviceRoot);
    m_clientRoot = new ConfigRoot(Client, package, descriptorAnchor, this);
    emit clientRootChanged(m_clientRoot);
}

ConfigurationPresenter::~ConfigurationPresenter() = default;

QString ConfigurationPresenter::currentFilename() const
{
    return m_currentFilename;
}

bool ConfigurationPresenter::set_currentFilename(const QString &currentFilename)
{
    return updateProperty(m_currentFilename, currentFilename, this, &ConfigurationPresenter::currentFilenameChanged);
}

bool ConfigurationPresenter::active() const
{
    return m_active;
}

// Emits on every call, also when the value stays the same.
void ConfigurationPresenter::setActive(bool active)
{
    m_active = active;
    emit activeChanged(m_active);
}

ConfigRoot *ConfigurationPresenter::root() const
{
    return m_root;
}

ConfigRoot *ConfigurationPresenter::volatileRoot() const
{
    return m_volatileRoot;
}

ConfigRoot *ConfigurationPresenter::deviceRoot() const
{
    return m_deviceRoot;
}

ConfigRoot *ConfigurationPresenter::clientRoot() const
{
    return m_clientRoot;
}

ChannelManager *ConfigurationPresenter::channelManager() const
{
    return m_channelManager;
}

// Takes a plain int because undo records and root types pass through here as numbers. A number
// outside the four gives null, which modify, read and size test for; the undo code dereferences
// the result directly, relying on records being made with the type of an existing root.
ConfigRoot *ConfigurationPresenter::rootOfType(int type) const
{
    switch (type) {
    case Volatile:
        return m_volatileRoot;
    case Function:
        return m_root;
    case Device:
        return m_deviceRoot;
    case Client:
        return m_clientRoot;
    }
    return nullptr;
}

void ConfigurationPresenter::configUpdated(int type, MessagePointer config)
{
    switch (type) {
    case Volatile:
        return volatileConfigUpdated(std::move(config));
    case Function:
        return functionConfigUpdated(std::move(config));
    case Device:
        return deviceConfigUpdated(std::move(config));
    case Client:
        return clientConfigUpdated(std::move(config));
    }
}

void ConfigurationPresenter::functionConfigUpdated(MessagePointer)
{
}

void ConfigurationPresenter::volatileConfigUpdated(MessagePointer)
{
}

void ConfigurationPresenter::deviceConfigUpdated(MessagePointer)
{
}

void ConfigurationPresenter::clientConfigUpdated(MessagePointer)
{
}

// The way in for user commands, which are recorded for undo because the last argument of
// executeCommand is false. The update hook of the root's type runs only from here and from
// mounting, so undo and redo reach listeners through configChanged but do not call it.
void ConfigurationPresenter::modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, const QString &path,
                                    const QVariant &value, ConfigType type)
{
    const QString tag = undoTagFor(context);
    ConfigRoot *root = rootOfType(type);
    if (!root)
        return;
    if (!root->isValid()) {
        qInfo() << (type == Volatile ? "No rt config" : "No config");
        return;
    }
    // The hook gets a deep copy of its own, separate from the one configChanged carried, so
    // changing it affects neither the root nor the receivers of the signal.
    if (executeCommand(*root, tag, cmd, path, value, false) && root->isValid())
        configUpdated(type, deepCopy(*root->message()));
}

// Overloads without a type work on the Function root, and those without a value pass an invalid
// QVariant.
void ConfigurationPresenter::modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, const QString &path,
                                    const QVariant &value)
{
    modify(context, cmd, path, value, Function);
}

void ConfigurationPresenter::modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, const QString &path)
{
    modify(context, cmd, path, QVariant(), Function);
}

// Without a context item the command is recorded under the empty tag, so it can be undone only
// from a context that also resolves to the empty tag.
void ConfigurationPresenter::modify(ConfigurationCommand::Cmd cmd, const QString &path, const QVariant &value,
                                    ConfigType type)
{
    modify(nullptr, cmd, path, value, type);
}

void ConfigurationPresenter::modify(ConfigurationCommand::Cmd cmd, const QString &path, const QVariant &value)
{
    modify(nullptr, cmd, path, value, Function);
}

void ConfigurationPresenter::modify(ConfigurationCommand::Cmd cmd, const QString &path)
{
    modify(nullptr, cmd, path, QVariant(), Function);
}

bool ConfigurationPresenter::executeCommand(ConfigRoot &root, const QString &undoTag, ConfigurationCommand::Cmd cmd,
                                            const QString &path, const QVariant &value, bool replaying)
{
    const CommandHandler handler = vardix::configuration::commandHandler(cmd);
    if (!handler) {
        qInfo() << "Unknown command" << int(cmd);
        return false;
    }
    if (!root.isValid()) {
        qInfo() << "No config";
        return false;
    }
    const bool isEdit = cmd == ConfigurationCommand::Edit;
    if (isWellFormedPath(path)) {
        // Has to be read before the handler runs, since handlers change the message in place and
        // the old value would be gone.
        const QVariant before = undoValue(root, cmd, path, value);
        QList<ListShift> shifts;
        CommandRequest request{root, path, value, shifts, m_channelManager, {}, {}};
        // An Edit that changed nothing stops here: no undo record, no counter step and no signal.
        if (!handler(request))
            return false;
        if (!request.userError.isEmpty())
            emit userErrorMessage(request.userError);
        if (!request.savedFile.isEmpty())
            emit fileSaved(request.savedFile);
        // before is valid for a Resize only when a list of messages was resized to a number. A
        // list of 5 resized to 3 compares 5 with 3 and is recorded; resized to 5 it is not, so
        // undo has no step without effect.
        const bool resized =
            before.isValid() && !isEdit && before.value<ListTail>().count != repeatedSizeAtPath(root, path);
        // A replay must not record itself, or each undo would add a new step to the history it is
        // working through.
        if ((isEdit || resized) && !replaying)
            m_undoHistory.record(undoTag, {path, before, cmd, root.type(), false});
        // Not limited to new commands: a replayed Resize shifts elements too. Records hold paths
        // with indexes, so after a shift "list[3].x" may name another element, and undoing such a
        // record would write to the wrong place.
        for (const ListShift &shift : std::as_const(shifts))
            m_undoHistory.forgetShifted(root.type(), *root.mutableMessage(), shift);
    } else {
        // Refused like a path that designates nothing: the models, which compare paths as
        // text, would not recognise what it changed.
        qInfo() << "Invalid path" << path;
        // An Edit with a malformed path counts as unchanged. Other commands go on to the steps
        // below and return true, although no handler ran.
        if (isEdit)
            return false;
    }

    // The counter goes up before the copy is made, so the published message carries the new count.
    // The change checks come last, so configChanged goes out ahead of the channel and enumeration
    // signals.
    advanceIteration(*root.mutableMessage());
    emit configChanged(deepCopy(*root.message()));
    runChangeChecks();
    return true;
}

// What undo puts back for a command: the value an Edit replaces; the length and the lost
// elements of a message list that a Resize to a number changes. Nothing for other commands.
QVariant ConfigurationPresenter::undoValue(ConfigRoot &root, ConfigurationCommand::Cmd cmd, const QString &path,
                                           const QVariant &value) const
{
    if (cmd == ConfigurationCommand::Edit)
        return readAtPath(root, path);
    // A replayed Resize carries a ListTail, not a number, so isNumber stays false and nothing is
    // captured. Its way back comes from currentValue instead.
    bool isNumber = false;
    const int count = value.toInt(&isNumber);
    if (cmd != ConfigurationCommand::Resize || !isNumber)
        return {};
    const std::optional<ListTail> tail = vardix::commands::messageListTail(root, path, count);
    return tail ? QVariant::fromValue(*tail) : QVariant();
}

// What a record's path holds now, kept for the way back.
QVariant ConfigurationPresenter::currentValue(const UndoEntry &entry) const
{
    ConfigRoot &root = *rootOfType(entry.rootType);
    if (entry.cmd != ConfigurationCommand::Resize)
        return readAtPath(root, entry.path);
    // Asks for the tail against the length the record will restore. If a list grew from 3 to 5,
    // the record holds count 3, so elements 3 and 4 are kept now and redo can bring them back with
    // their content.
    const std::optional<ListTail> tail =
        vardix::commands::messageListTail(root, entry.path, entry.value.value<ListTail>().count);
    return tail ? QVariant::fromValue(*tail) : QVariant();
}

// Returns an invalid QVariant whenever there is no message, the parent path leads nowhere or the
// field does not exist. Callers cannot tell these cases apart except through the log.
QVariant ConfigurationPresenter::readAtPath(ConfigRoot &root, const QString &path) const
{
    if (!root.isValid())
        return {};
    const auto [target, parent, last] = vardix::commands::resolveTarget(root, path);
    if (!target)
        return {};
    const vardix::commands::NamedField named = vardix::commands::namedField(*target, last);
    return named.field ? vardix::commands::readNamedField(*target, named) : QVariant();
}

// Gives 0 for an empty list as well as for a path that names no list, so 0 does not prove that the
// list exists.
int ConfigurationPresenter::repeatedSizeAtPath(ConfigRoot &root, const QString &path) const
{
    if (!root.isValid())
        return 0;
    const auto [target, parent, last] = vardix::commands::resolveTarget(root, path);
    if (!target)
        return 0;
    // The last component is looked up whole, without splitting off an index as namedField does, so
    // the path must name the list itself and not one of its elements.
    const FieldDescriptor *field = findField(*target->GetDescriptor(), last);
    if (!field || !field->is_repeated()) {
        qInfo() << "Invalid field or field not repeated" << last;
        return 0;
    }
    return fieldSize(*target, field);
}

QVariant ConfigurationPresenter::read(const QString &path, ConfigType type)
{
    ConfigRoot *root = rootOfType(type);
    if (!root)
        return {};
    if (!root->isValid()) {
        qInfo() << "No config";
        return {};
    }
    return readAtPath(*root, path);
}

QVariant ConfigurationPresenter::read(const QString &path)
{
    return read(path, Function);
}

int ConfigurationPresenter::size(const QString &path, ConfigType type)
{
    ConfigRoot *root = rootOfType(type);
    if (!root)
        return 0;
    if (!root->isValid()) {
        qInfo() << "No config";
        return 0;
    }
    return repeatedSizeAtPath(*root, path);
}

int ConfigurationPresenter::size(const QString &path)
{
    return size(path, Function);
}

// This and the three methods below pass on the root's shared message without the deep copy that
// configChanged makes. Whoever keeps the pointer may see later commands change it.
ConfigurationPresenter::MessagePointer ConfigurationPresenter::functionMessage() const
{
    return m_root->sharedMessage();
}

ConfigurationPresenter::MessagePointer ConfigurationPresenter::volatileMessage() const
{
    return m_volatileRoot->sharedMessage();
}

ConfigurationPresenter::MessagePointer ConfigurationPresenter::deviceMessage() const
{
    return m_deviceRoot->sharedMessage();
}

ConfigurationPresenter::MessagePointer ConfigurationPresenter::clientMessage() const
{
    return m_clientRoot->sharedMessage();
}

quint32 ConfigurationPresenter::functionIterationCount(bool *hasIterationCount) const
{
    return iterationCount(*m_root, hasIterationCount);
}

quint32 ConfigurationPresenter::volatileIterationCount(bool *hasIterationCount) const
{
    return iterationCount(*m_volatileRoot, hasIterationCount);
}

quint32 ConfigurationPresenter::deviceIterationCount(bool *hasIterationCount) const
{
    return iterationCount(*m_deviceRoot, hasIterationCount);
}

// Starts with the item itself and climbs through its visual parents. A control in a dialog tagged
// "B" on a page tagged "A" gets "B".
QString ConfigurationPresenter::undoTagFor(QQuickItem *item)
{
    for (QQuickItem *current = item; current; current = current->parentItem()) {
        // property() returns an invalid QVariant only where the property is missing. An undoTag
        // that is set to an empty string therefore ends the search too.
        const QVariant tag = current->property("undoTag");
        if (tag.isValid())
            return tag.toString();
    }
    return {};
}

// The history picks the records for the tag and works through two callbacks: the first reads what
// a record's path holds at present, the second carries the record out. The value must be read
// before the record is applied, or the opposite direction would have nothing to restore.
void ConfigurationPresenter::replay(UndoHistory::Direction direction, QQuickItem *context)
{
    m_undoHistory.replay(
        direction, undoTagFor(context),
        [this](const UndoEntry &entry) { return currentValue(entry); },
        [this](const UndoEntry &entry) {
            // The tag is left empty because it is used only for recording, which the final true
            // switches off.
            executeCommand(*rootOfType(entry.rootType), QString(), ConfigurationCommand::Cmd(entry.cmd), entry.path,
                           entry.value, true);
        });
}

void ConfigurationPresenter::undo(QQuickItem *context)
{
    replay(UndoHistory::Direction::Undo, context);
}

void ConfigurationPresenter::redo(QQuickItem *context)
{
    replay(UndoHistory::Direction::Redo, context);
}

void ConfigurationPresenter::clearUndoStack()
{
    m_undoHistory.clear();
}

// Start and end push the same kind of marker, so a group is bounded only by position and tag. Both
// calls need contexts that resolve to the same tag, or the markers will not belong together.
void ConfigurationPresenter::startUndoGroup(QQuickItem *context)
{
    const QString tag = undoTagFor(context);
    qInfo() << "Start undo group" << tag;
    m_undoHistory.pushGroupMarker(tag);
}

void ConfigurationPresenter::endUndoGroup(QQuickItem *context)
{
    const QString tag = undoTagFor(context);
    qInfo() << "End undo group" << tag;
    m_undoHistory.pushGroupMarker(tag);
}

void ConfigurationPresenter::putConfigOnClipboardAsJson()
{
    QClipboard *clipboard = systemClipboard();
    if (!clipboard)
        return;
    clipboard->clear();
    if (!m_root->isValid())
        return;
    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = true;
    // Keeps the field names as written in the .proto file; by default the JSON printer turns them
    // into lowerCamelCase.
    options.preserve_proto_field_names = true;
    std::string json;
    (void)google::protobuf::util::MessageToJsonString(*m_root->message(), &json, options);
    clipboard->setText(QString::fromStdString(json));
}

// The empty string stands for a missing message and for failed serialization, but a message with
// no field set also serializes to nothing.
std::string ConfigurationPresenter::getPartialConfigSerializedString(const QString &path)
{
    const Message *message = configMessageAt(path);
    if (!message)
        return {};
    std::string bytes;
    if (!message->SerializeToString(&bytes))
        return {};
    return bytes;
}

void ConfigurationPresenter::setBinaryConfiguration(MessagePointer config)
{
    if (!config) {
        qWarning() << "No configuration to mount";
        return;
    }
    // Records refer to places in the outgoing message by path, and replaying them on the new one
    // would put old values into unrelated content.
    clearUndoStack();
    QElapsedTimer timer;
    timer.start();
    // Works on the caller's own object, and before the first signal, so listeners already see the
    // message without its unknown fields.
    config->DiscardUnknownFields();
    // Carries the very object that is mounted next, not a copy, so what a directly connected slot
    // changes in it ends up in the root.
    emit justBeforeMountingConfig(config);
    m_root->setMessage(config);
    emit justAfterMountingConfig(m_root->sharedMessage());
    // Taken after both mounting signals, so it includes what their listeners changed. The hook and
    // configChanged share this one copy: a change made by the hook is visible to the receivers of
    // the signal.
    const MessagePointer copy = deepCopy(*config);
    runChangeChecks();
    functionConfigUpdated(copy);
    emit configChanged(copy);
    qInfo() << "Set configuration took" << timer.elapsed() << "ms";
}

// Mounts into the roots other than Function, without the mounting signals and without dropping
// unknown fields. The change checks are left out because they look only at the Function root. The
// undo history is common to all roots, so this clears the records of the others too.
void ConfigurationPresenter::mountQuietly(ConfigRoot &root, MessagePointer config)
{
    if (!config) {
        qWarning() << "No configuration to mount";
        return;
    }
    clearUndoStack();
    // Copied before the root takes the message over, so the published copy holds the configuration
    // as delivered, whatever the hook does to the mounted one.
    const MessagePointer copy = deepCopy(*config);
    root.setMessage(config);
    configUpdated(root.type(), root.sharedMessage());
    emit configChanged(copy);
}

void ConfigurationPresenter::setBinaryVolatileConfiguration(MessagePointer config)
{
    mountQuietly(*m_volatileRoot, std::move(config));
}

void ConfigurationPresenter::setBinaryDeviceConfiguration(MessagePointer config)
{
    mountQuietly(*m_deviceRoot, std::move(config));
}

void ConfigurationPresenter::setBinaryClientConfiguration(MessagePointer config)
{
    mountQuietly(*m_clientRoot, std::move(config));
}

// Neither configChanged nor the change checks follow, so the caches keep their old content until
// the next command or Function mount compares them. Since the undo records stay, a later undo
// writes into the new message.
void ConfigurationPresenter::updateBinaryConfiguration(MessagePointer config)
{
    emit justBeforeMountingConfig(config);
    m_root->setMessage(config);
    emit justAfterMountingConfig(m_root->sharedMessage());
}

// activeChanged goes out first, while the roots still hold their messages, so its listeners can
// still read them. The cached channels and enumerations are not emptied, and no signal is sent for
// them.
void ConfigurationPresenter::close()
{
    m_active = false;
    emit activeChanged(false);
    m_root->clearMessage();
    m_volatileRoot->clearMessage();
    m_deviceRoot->clearMessage();
    set_currentFilename(QString());
    clearUndoStack();
}

// The pointer leads into the root's own message and is not owned by the caller. Use it at once, as
// a command or a mount may invalidate it.
Message *ConfigurationPresenter::configMessageAt(const QString &path) const
{
    return m_root->isValid() ? vardix::commands::messageAt(*m_root, path) : nullptr;
}

// Compares one sub-message of the Function root with its cached copy and takes it over
// when it differs; a sub-message of another type than the cache's is not looked at.
template<typename Cached>
bool ConfigurationPresenter::refreshCache(const char *path, Cached &cache) const
{
    const Message *current = configMessageAt(QString::fromLatin1(path));
    // Comparing descriptors also protects CopyFrom below, which requires both messages to be of
    // the same type.
    if (!current || current->GetDescriptor() != Cached::element_type::descriptor())
        return false;
    if (ContentDifferencer::equal(*current, *cache))
        return false;
    // Overwrites the cache in place, so receivers that kept the pointer from an earlier signal see
    // the new content as well.
    cache->CopyFrom(*current);
    return true;
}

// Runs after commands on any root but reads only the Function root. Each signal is sent before the
// next cache is refreshed, so a slot for userChannelsChanged may run while the enumeration caches
// still hold older content.
void ConfigurationPresenter::runChangeChecks()
{
    if (refreshCache("userChannels", m_userChannels))
        emit userChannelsChanged(m_userChannels);
    if (refreshCache("userEnums", m_userEnums))
        emit userEnumsChanged(m_userEnums);
    if (refreshCache("enumAssociations", m_enumAssociations))
        emit enumAssociationsChanged(m_enumAssociations);
}
