#pragma once

#include "presenter/configuration/configroot.h"
#include "presenter/configuration/configurationcommand.h"
#include "presenter/configuration/undohistory.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
// Complete, so that QML can match its items to the context parameters of modify.
#include <QtQuick/QQuickItem>

#include <memory>
#include <string>

class ChannelManager;

namespace api {
class Channels;
class EnumAssociations;
class UserEnums;
} // namespace api

// The one object through which the user interface changes configuration. It owns four
// configuration roots and carries out commands on paths inside them; after every command
// it advances the root message's iteration counter, publishes a copy of the root message
// through configChanged and checks the user channels, user enumerations and enumeration
// associations of the Function root for changes. Changed edits can be undone per undo tag.
class ConfigurationPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentFilename READ currentFilename WRITE set_currentFilename NOTIFY currentFilenameChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(ConfigRoot *root READ root NOTIFY rootChanged)
    Q_PROPERTY(ConfigRoot *volatileRoot READ volatileRoot NOTIFY volatileRootChanged)
    Q_PROPERTY(ConfigRoot *deviceRoot READ deviceRoot NOTIFY deviceRootChanged)
    Q_PROPERTY(ConfigRoot *clientRoot READ clientRoot NOTIFY clientRootChanged)

public:
    enum ConfigType {
        Volatile = 0,
        Function = 1,
        Device = 2,
        Client = 3,
    };
    Q_ENUM(ConfigType)

    using MessagePointer = std::shared_ptr<google::protobuf::Message>;

    // The channel manager is only handed on to the CAN database commands.
    ConfigurationPresenter(ChannelManager *channelManager, const QString &package,
                           const google::protobuf::EnumDescriptor *descriptorAnchor);
    ~ConfigurationPresenter() override;

    QString currentFilename() const;
    bool active() const;
    void setActive(bool active);
    ConfigRoot *root() const;
    ConfigRoot *volatileRoot() const;
    ConfigRoot *deviceRoot() const;
    ConfigRoot *clientRoot() const;
    ChannelManager *channelManager() const;

    // Carries out one command on a root that holds a message, then the steps that follow
    // every command. False only for an Edit that changed nothing (no steps follow) and for
    // values that are no command (nothing happens). Changed edits, and resizes that changed
    // the length of a list of messages, are recorded under the tag unless they are replays
    // of the undo history.
    bool executeCommand(ConfigRoot &root, const QString &undoTag, ConfigurationCommand::Cmd cmd,
                        const QString &path, const QVariant &value, bool replaying);
    QVariant readAtPath(ConfigRoot &root, const QString &path) const;
    int repeatedSizeAtPath(ConfigRoot &root, const QString &path) const;

    MessagePointer functionMessage() const;
    MessagePointer volatileMessage() const;
    MessagePointer deviceMessage() const;
    MessagePointer clientMessage() const;

    // The root message's "iteration" counter; hasIterationCount tells whether it has one.
    quint32 functionIterationCount(bool *hasIterationCount) const;
    quint32 volatileIterationCount(bool *hasIterationCount) const;
    quint32 deviceIterationCount(bool *hasIterationCount) const;

    // The "undoTag" property of the item or of its nearest ancestor item that has one;
    // the empty tag without any.
    static QString undoTagFor(QQuickItem *item);

    Q_INVOKABLE void modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, const QString &path,
                            const QVariant &value, ConfigurationPresenter::ConfigType type);
    Q_INVOKABLE void modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, const QString &path,
                            const QVariant &value);
    Q_INVOKABLE void modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, const QString &path);
    Q_INVOKABLE void modify(ConfigurationCommand::Cmd cmd, const QString &path, const QVariant &value,
                            ConfigurationPresenter::ConfigType type);
    Q_INVOKABLE void modify(ConfigurationCommand::Cmd cmd, const QString &path, const QVariant &value);
    Q_INVOKABLE void modify(ConfigurationCommand::Cmd cmd, const QString &path);
    Q_INVOKABLE QVariant read(const QString &path, ConfigurationPresenter::ConfigType type);
    Q_INVOKABLE QVariant read(const QString &path);
    Q_INVOKABLE int size(const QString &path, ConfigurationPresenter::ConfigType type);
    Q_INVOKABLE int size(const QString &path);

    Q_INVOKABLE void undo(QQuickItem *context);
    Q_INVOKABLE void redo(QQuickItem *context);
    Q_INVOKABLE void clearUndoStack();
    Q_INVOKABLE void startUndoGroup(QQuickItem *context);
    Q_INVOKABLE void endUndoGroup(QQuickItem *context);

    // The Function root as indented JSON text on the clipboard (the clipboard is cleared
    // first and stays empty without a Function configuration).
    Q_INVOKABLE void putConfigOnClipboardAsJson();
    // The wire-format serialization of the message at path in the Function root.
    Q_INVOKABLE std::string getPartialConfigSerializedString(const QString &path);

public slots:
    bool set_currentFilename(const QString &currentFilename);

    // Mounts a message into the Function root: unknown fields are dropped, the undo
    // history is cleared, the change checks run and a copy is published.
    void setBinaryConfiguration(ConfigurationPresenter::MessagePointer config);
    void setBinaryVolatileConfiguration(ConfigurationPresenter::MessagePointer config);
    void setBinaryDeviceConfiguration(ConfigurationPresenter::MessagePointer config);
    void setBinaryClientConfiguration(ConfigurationPresenter::MessagePointer config);
    // Swaps the Function root's message quietly, keeping the undo history.
    void updateBinaryConfiguration(ConfigurationPresenter::MessagePointer config);
    // Empties every root but the Client one.
    void close();

signals:
    void currentFilenameChanged(const QString &currentFilename);
    void activeChanged(bool active);
    void rootChanged(ConfigRoot *root);
    void volatileRootChanged(ConfigRoot *root);
    void deviceRootChanged(ConfigRoot *root);
    void clientRootChanged(ConfigRoot *root);
    void justBeforeMountingConfig(ConfigurationPresenter::MessagePointer config);
    void justAfterMountingConfig(ConfigurationPresenter::MessagePointer config);
    // A deep copy of a root message after a command or a mount.
    void configChanged(ConfigurationPresenter::MessagePointer msg);
    // A FileSave wrote the file (a local path).
    void fileSaved(const QString &file);
    // A command failed in a way the user has to hear of, in a sentence for them.
    void userErrorMessage(const QString &message);
    // Each carries the presenter's own cached copy.
    void userChannelsChanged(std::shared_ptr<api::Channels> channels);
    void userEnumsChanged(std::shared_ptr<api::UserEnums> enums);
    void enumAssociationsChanged(std::shared_ptr<api::EnumAssociations> associations);

protected:
    // Called with a deep copy of the root message after every command that changed
    // something through modify, and after mounting; they do nothing here.
    virtual void functionConfigUpdated(ConfigurationPresenter::MessagePointer config);
    virtual void volatileConfigUpdated(ConfigurationPresenter::MessagePointer config);
    virtual void deviceConfigUpdated(ConfigurationPresenter::MessagePointer config);
    virtual void clientConfigUpdated(ConfigurationPresenter::MessagePointer config);

private:
    ConfigRoot *rootOfType(int type) const;
    QVariant undoValue(ConfigRoot &root, ConfigurationCommand::Cmd cmd, const QString &path,
                       const QVariant &value) const;
    QVariant currentValue(const UndoEntry &entry) const;
    void configUpdated(int type, MessagePointer config);
    void mountQuietly(ConfigRoot &root, MessagePointer config);
    void replay(UndoHistory::Direction direction, QQuickItem *context);
    google::protobuf::Message *configMessageAt(const QString &path) const;
    template<typename Cached>
    bool refreshCache(const char *path, Cached &cache) const;
    void runChangeChecks();

    QString m_currentFilename;
    bool m_active = false;
    ConfigRoot *m_root = nullptr;
    ConfigRoot *m_volatileRoot = nullptr;
    ConfigRoot *m_deviceRoot = nullptr;
    ConfigRoot *m_clientRoot = nullptr;
    UndoHistory m_undoHistory;
    std::shared_ptr<api::Channels> m_userChannels;
    std::shared_ptr<api::UserEnums> m_userEnums;
    std::shared_ptr<api::EnumAssociations> m_enumAssociations;
    ChannelManager *m_channelManager = nullptr;
};
