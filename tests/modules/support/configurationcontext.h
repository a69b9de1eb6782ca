#pragma once

#include "loadedcatalogue.h"
#include "messages_quillarc.pb.h"
#include "presenter/configuration/configurationpresenter.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "presenter/settings/settingspresenter.h"
#include "service/datalogger/datalogger.h"
#include "service/livedata/realtimechanneldata.h"

#include <QtCore/QObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include <memory>

class QQmlEngine;

// The program's own services behind the configuration views: the configuration presenter
// holding a client configuration, the sample channel catalogue, the real-time channel
// data, the data logger with the presenter its time plots read, and the settings hub.
// publish() hands them to an engine under the names the program uses (config,
// channelManager, realtimeChannelData, dataLoggerPresenter, settingsPresenter), and
// itself as testContext, whose calls arrange and inspect them from QML.
class ConfigurationContext : public QObject
{
    Q_OBJECT

public:
    ConfigurationContext();

    // The QML types the views create, as the program registers them.
    static void registerTypes();
    void publish(QQmlEngine *engine);

    // A new client configuration from protobuf text; the undo history goes with the old.
    Q_INVOKABLE void mountClient(const QString &text);
    // The client configuration as one line of protobuf text.
    Q_INVOKABLE QString clientText() const;
    // One value of a channel, as the live chain hands it to the gauges.
    Q_INVOKABLE void pushValue(double channelId, const QVariant &value);
    // One batch of values (one per channel id) into the data logger. Its clock stands
    // still: the present moment is the time last logged.
    Q_INVOKABLE void logValues(double timeMs, const QVariantList &channelIds, const QVariantList &values);
    // A custom setting as the settings store holds it, read past the settings hub.
    Q_INVOKABLE QVariant storedCustomSetting(const QString &key) const;
    Q_INVOKABLE void setClipboardText(const QString &text);
    // Chooses a file in the open file dialog and accepts it, as the user would: the
    // dialog's own implementation hands the file to its FileDialog. False when no file
    // dialog is open or it cannot show the file.
    Q_INVOKABLE bool acceptFileDialog(const QUrl &file);
    // The file dialog on screen (its Qt Quick implementation, an item a test can click and
    // type into), or null.
    Q_INVOKABLE QObject *shownFileDialog() const;

    // Files in a folder of the test's own, named without folders.
    Q_INVOKABLE QString filePath(const QString &name) const;
    Q_INVOKABLE QUrl fileUrl(const QString &name) const;
    Q_INVOKABLE void makeFolder(const QString &name);
    Q_INVOKABLE QUrl writeFile(const QString &name, const QString &hexBytes);
    // The file's bytes in hexadecimal; empty when it cannot be read.
    Q_INVOKABLE QString readFile(const QString &name) const;
    // The wire form of a message of the schema given as protobuf text, in hexadecimal.
    Q_INVOKABLE QString serialize(const QString &typeName, const QString &text) const;
    // An exported configuration file: the header block and the payload, sealed.
    Q_INVOKABLE QUrl packageFile(const QString &name, const QString &header, const QString &payloadHex);
    // What an exported configuration file holds: ok, header, and the payload as protobuf
    // text of the type the header names.
    Q_INVOKABLE QVariantMap readPackagedFile(const QString &name) const;

private:
    LoadedCatalogue m_catalogue;
    ConfigurationPresenter m_presenter;
    RealtimeChannelData m_realtimeData;
    DataLogger m_logger;
    DataLoggerPresenter m_loggerPresenter;
    SettingsPresenter m_settings;
    QTemporaryDir m_folder;
    std::shared_ptr<api::QuillarcClientConfig> m_client;
    qulonglong m_time = 0;
};
