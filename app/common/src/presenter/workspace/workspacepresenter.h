#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>

class ChannelManagerCommon;
class ConfigurationPresenter;
class SettingsInterface;

// Saves and loads a workspace: one file holding the client configuration, plainly
// serialized. Where the configuration's type declares the text fields "preferences" and
// "channelPreferencesDb", the file carries the settings and the bytes of the channel
// preferences database in them as well. None of the three objects is owned.
class WorkspacePresenter : public QObject
{
    Q_OBJECT

public:
    WorkspacePresenter(ConfigurationPresenter *configuration, SettingsInterface *settings,
                       ChannelManagerCommon *channels, QObject *parent = nullptr);

public slots:
    // Replaces the client configuration, the settings and the preferences database with
    // the file's; a file that cannot be read whole changes nothing.
    void loadFromFile(const QUrl &path);
    // Writes a copy of the client configuration: the live one never carries the settings.
    void saveToFile(const QUrl &path);

private:
    ConfigurationPresenter *m_configuration;
    SettingsInterface *m_settings;
    ChannelManagerCommon *m_channels;
};
