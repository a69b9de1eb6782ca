/*
 * Declares the settings object so that the meta-object can do the bookkeeping: loading, saving,
 * relaying of changes and the expected types for an import run over the properties, not over a
 * list kept by hand. A new setting therefore needs a Q_PROPERTY whose READ, WRITE and NOTIFY are a
 * getter, a set_ slot and a signal, plus a field with its default; its name becomes part of its
 * key. A change goes from setter to signal to store, and an import goes from the store back
 * through the setters.
 */
#pragma once

#include "presenter/settings/settingsinterface.h"
#include "presenter/settings/settingstransfer.h"

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtQml/QQmlPropertyMap>

class QSettings;

// The one object through which the program keeps the user's settings between runs: one
// property per setting, stored under "settings/" + its name in the application's default
// settings store, and free-form custom values under "customSetting-" + a name, which QML
// reads through the map `custom`. Every change of a property rewrites all "settings/"
// keys. Each operation opens the store for its own length only.
class SettingsPresenter : public SettingsInterface
{
    Q_OBJECT
    Q_PROPERTY(int windowCount READ windowCount WRITE set_windowCount NOTIFY windowCountChanged)
    Q_PROPERTY(QString locale READ locale WRITE set_locale NOTIFY localeChanged)
    Q_PROPERTY(QString host READ host WRITE set_host NOTIFY hostChanged)
    Q_PROPERTY(QString username READ username WRITE set_username NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE set_password NOTIFY passwordChanged)
    Q_PROPERTY(QString vehicleId READ vehicleId WRITE set_vehicleId NOTIFY vehicleIdChanged)
    Q_PROPERTY(bool useSSL READ useSSL WRITE set_useSSL NOTIFY useSSLChanged)
    Q_PROPERTY(QString voiceHost READ voiceHost WRITE set_voiceHost NOTIFY voiceHostChanged)
    Q_PROPERTY(QString voiceUsername READ voiceUsername WRITE set_voiceUsername NOTIFY voiceUsernameChanged)
    Q_PROPERTY(QString voicePassword READ voicePassword WRITE set_voicePassword NOTIFY voicePasswordChanged)
    Q_PROPERTY(int voicePttKeyCode READ voicePttKeyCode WRITE set_voicePttKeyCode NOTIFY voicePttKeyCodeChanged)
    Q_PROPERTY(bool pushToTalkMode READ pushToTalkMode WRITE set_pushToTalkMode NOTIFY pushToTalkModeChanged)
    Q_PROPERTY(bool voiceUseSSL READ voiceUseSSL WRITE set_voiceUseSSL NOTIFY voiceUseSSLChanged)
    Q_PROPERTY(int voicePriority READ voicePriority WRITE set_voicePriority NOTIFY voicePriorityChanged)
    Q_PROPERTY(QString textHost READ textHost WRITE set_textHost NOTIFY textHostChanged)
    Q_PROPERTY(QString textDisplayName READ textDisplayName WRITE set_textDisplayName NOTIFY textDisplayNameChanged)
    Q_PROPERTY(QString textUsername READ textUsername WRITE set_textUsername NOTIFY textUsernameChanged)
    Q_PROPERTY(QString textPassword READ textPassword WRITE set_textPassword NOTIFY textPasswordChanged)
    Q_PROPERTY(bool textUseSSL READ textUseSSL WRITE set_textUseSSL NOTIFY textUseSSLChanged)
    Q_PROPERTY(bool liveDrawerClosed READ liveDrawerClosed WRITE set_liveDrawerClosed NOTIFY liveDrawerClosedChanged)
    Q_PROPERTY(double liveDrawerWidth READ liveDrawerWidth WRITE set_liveDrawerWidth NOTIFY liveDrawerWidthChanged)
    Q_PROPERTY(double liveValuesListHeight READ liveValuesListHeight WRITE set_liveValuesListHeight NOTIFY liveValuesListHeightChanged)
    Q_PROPERTY(QString windowType0 READ windowType0 WRITE set_windowType0 NOTIFY windowType0Changed)
    Q_PROPERTY(QString windowType1 READ windowType1 WRITE set_windowType1 NOTIFY windowType1Changed)
    Q_PROPERTY(QString windowType2 READ windowType2 WRITE set_windowType2 NOTIFY windowType2Changed)
    Q_PROPERTY(QString windowType3 READ windowType3 WRITE set_windowType3 NOTIFY windowType3Changed)
    Q_PROPERTY(QString trackMapGeoJsonFilePath READ trackMapGeoJsonFilePath WRITE set_trackMapGeoJsonFilePath NOTIFY trackMapGeoJsonFilePathChanged)
    Q_PROPERTY(QString gpxFilePath READ gpxFilePath WRITE set_gpxFilePath NOTIFY gpxFilePathChanged)
    Q_PROPERTY(bool connectGpxWaypoints READ connectGpxWaypoints WRITE set_connectGpxWaypoints NOTIFY connectGpxWaypointsChanged)
    Q_PROPERTY(QQmlPropertyMap *custom READ custom WRITE set_custom NOTIFY customChanged)

public:
    // The slash makes these keys a group of the store, which keeps them out of childKeys() when
    // the custom values are collected.
    static constexpr QLatin1StringView settingsKeyPrefix{"settings/"};
    // Has no slash, so "customSetting-theme" is a top-level key and loadCustomValues() finds it.
    // Changing either prefix would leave the values already stored unread.
    static constexpr QLatin1StringView customKeyPrefix{"customSetting-"};

    // Takes the defaults, then what the store holds; writes nothing.
    SettingsPresenter();

    // The getters return the field in memory and do not open the store. saveAll() reaches them
    // through the property system, so what a getter returns is what gets stored.
    int windowCount() const { return m_windowCount; }
    QString locale() const { return m_locale; }
    QString host() const { return m_host; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    QString vehicleId() const { return m_vehicleId; }
    bool useSSL() const { return m_useSSL; }
    QString voiceHost() const { return m_voiceHost; }
    QString voiceUsername() const { return m_voiceUsername; }
    QString voicePassword() const { return m_voicePassword; }
    int voicePttKeyCode() const { return m_voicePttKeyCode; }
    bool pushToTalkMode() const { return m_pushToTalkMode; }
    bool voiceUseSSL() const { return m_voiceUseSSL; }
    int voicePriority() const { return m_voicePriority; }
    QString textHost() const { return m_textHost; }
    QString textDisplayName() const { return m_textDisplayName; }
    QString textUsername() const { return m_textUsername; }
    QString textPassword() const { return m_textPassword; }
    bool textUseSSL() const { return m_textUseSSL; }
    bool liveDrawerClosed() const { return m_liveDrawerClosed; }
    double liveDrawerWidth() const { return m_liveDrawerWidth; }
    double liveValuesListHeight() const { return m_liveValuesListHeight; }
    QString windowType0() const { return m_windowType0; }
    QString windowType1() const { return m_windowType1; }
    QString windowType2() const { return m_windowType2; }
    QString windowType3() const { return m_windowType3; }
    QString trackMapGeoJsonFilePath() const { return m_trackMapGeoJsonFilePath; }
    QString gpxFilePath() const { return m_gpxFilePath; }
    bool connectGpxWaypoints() const { return m_connectGpxWaypoints; }
    // Null once QML has set it so; the next load() then creates a new map. To store a value, call
    // write(): this class does not listen to the map's own changes.
    QQmlPropertyMap *custom() const { return m_custom; }

public slots:
    // The setters are slots, so QML can call them as well as assign the property. They return the
    // result of updateProperty() and contain no range check of their own.
    bool set_windowCount(int windowCount);
    bool set_locale(const QString &locale);
    bool set_host(const QString &host);
    bool set_username(const QString &username);
    bool set_password(const QString &password);
    bool set_vehicleId(const QString &vehicleId);
    bool set_useSSL(bool useSSL);
    bool set_voiceHost(const QString &voiceHost);
    bool set_voiceUsername(const QString &voiceUsername);
    bool set_voicePassword(const QString &voicePassword);
    bool set_voicePttKeyCode(int voicePttKeyCode);
    bool set_pushToTalkMode(bool pushToTalkMode);
    bool set_voiceUseSSL(bool voiceUseSSL);
    bool set_voicePriority(int voicePriority);
    bool set_textHost(const QString &textHost);
    bool set_textDisplayName(const QString &textDisplayName);
    bool set_textUsername(const QString &textUsername);
    bool set_textPassword(const QString &textPassword);
    bool set_textUseSSL(bool textUseSSL);
    bool set_liveDrawerClosed(bool liveDrawerClosed);
    bool set_liveDrawerWidth(double liveDrawerWidth);
    bool set_liveValuesListHeight(double liveValuesListHeight);
    bool set_windowType0(const QString &windowType0);
    bool set_windowType1(const QString &windowType1);
    bool set_windowType2(const QString &windowType2);
    bool set_windowType3(const QString &windowType3);
    bool set_trackMapGeoJsonFilePath(const QString &trackMapGeoJsonFilePath);
    bool set_gpxFilePath(const QString &gpxFilePath);
    bool set_connectGpxWaypoints(bool connectGpxWaypoints);
    // The map is held by a plain pointer that is not cleared when the map is destroyed, so a map
    // handed in must outlive its use here; write() and load() insert into it. Null is allowed.
    bool set_custom(QQmlPropertyMap *custom);

    // The custom value stored under the name, read from the store; invalid when none is.
    QVariant read(const QString &key) const;
    // Stores a custom value and puts it into `custom`.
    void write(const QString &key, const QVariant &value);

    // One string to and from a local file, for QML.
    void writeFile(const QUrl &filename, const QString &data);
    // No user message goes out from this or writeFile(), unlike from the two file operations
    // below.
    QString readFile(const QUrl &filename);

    // Each tells the user how it went (userSuccessMessage or userErrorMessage).
    bool exportSettingsToFile(const QUrl &filename) override;
    // False when the file cannot be read or the import reports an error. Values left out for their
    // type still count as success and are named in the message.
    bool importSettingsFromFile(const QUrl &filename) override;
    // Reads the store, not the fields, and so includes the custom values; passwords are in the
    // string as plain text.
    QString exportSettingsToString() override;
    void importSettingsFromString(const QString &settings) override;

signals:
    // Each property signal is also relayed to propertyChanged(). A property declared without
    // NOTIFY would be loaded, but a change of it alone would not be saved.
    void windowCountChanged(int windowCount);
    void localeChanged(const QString &locale);
    void hostChanged(const QString &host);
    void usernameChanged(const QString &username);
    void passwordChanged(const QString &password);
    void vehicleIdChanged(const QString &vehicleId);
    void useSSLChanged(bool useSSL);
    void voiceHostChanged(const QString &voiceHost);
    void voiceUsernameChanged(const QString &voiceUsername);
    void voicePasswordChanged(const QString &voicePassword);
    void voicePttKeyCodeChanged(int voicePttKeyCode);
    void pushToTalkModeChanged(bool pushToTalkMode);
    void voiceUseSSLChanged(bool voiceUseSSL);
    void voicePriorityChanged(int voicePriority);
    void textHostChanged(const QString &textHost);
    void textDisplayNameChanged(const QString &textDisplayName);
    void textUsernameChanged(const QString &textUsername);
    void textPasswordChanged(const QString &textPassword);
    void textUseSSLChanged(bool textUseSSL);
    void liveDrawerClosedChanged(bool liveDrawerClosed);
    void liveDrawerWidthChanged(double liveDrawerWidth);
    void liveValuesListHeightChanged(double liveValuesListHeight);
    void windowType0Changed(const QString &windowType0);
    void windowType1Changed(const QString &windowType1);
    void windowType2Changed(const QString &windowType2);
    void windowType3Changed(const QString &windowType3);
    void trackMapGeoJsonFilePathChanged(const QString &trackMapGeoJsonFilePath);
    void gpxFilePathChanged(const QString &gpxFilePath);
    void connectGpxWaypointsChanged(bool connectGpxWaypoints);
    // Tells that another map was set, not that a value in the map changed.
    void customChanged(QQmlPropertyMap *custom);
    // Any property changed.
    void propertyChanged();
    // write() stored a custom value.
    void propertyWritten(const QString &name);
    // How an export or import to or from a file the user chose went, in words for the user.
    void userSuccessMessage(const QString &message);
    void userErrorMessage(const QString &message);

private slots:
    // Receives propertyChanged(): saves at once, or only marks the change while load() runs.
    void saveUnlessLoading();

private:
    // Called once, by the constructor: a second call would add second connections, and each change
    // would then save twice.
    void connectNotifySignals();
    // Returns whether a property changed.
    bool load();
    // Gets the store that load() has open. Runs inside load(), with m_loading still set, since it
    // ends in set_custom().
    void loadCustomValues(const QSettings &store);
    void saveAll() const;
    vardix::settingstransfer::KeyTypes keyTypes() const;
    // Shared by both imports. The fields are reloaded whatever the result; only the file import
    // passes the error and the kept keys on to the user.
    vardix::settingstransfer::ImportResult importSettings(const QString &settings);

    // The initial values from here on are the defaults; each holds until the store has a usable
    // value for it or a setter changes it.
    int m_windowCount = 1;
    QString m_locale;
    QString m_host;
    QString m_username;
    QString m_password;
    QString m_vehicleId;
    // Starts off, while voice and text start with SSL on; a store without the key leaves it so.
    bool m_useSSL = false;
    QString m_voiceHost;
    QString m_voiceUsername;
    QString m_voicePassword;
    // A Qt::Key value held as a plain int, so the stored number is Qt's key code.
    int m_voicePttKeyCode = Qt::Key_F1;
    bool m_pushToTalkMode = true;
    bool m_voiceUseSSL = true;
    int m_voicePriority = 1;
    QString m_textHost;
    QString m_textDisplayName;
    QString m_textUsername;
    QString m_textPassword;
    bool m_textUseSSL = true;
    bool m_liveDrawerClosed = false;
    double m_liveDrawerWidth = 350.0;
    double m_liveValuesListHeight = 400.0;
    QString m_windowType0 = QStringLiteral("grid");
    QString m_windowType1 = QStringLiteral("plots");
    QString m_windowType2 = QStringLiteral("plots");
    QString m_windowType3 = QStringLiteral("plots");
    QString m_trackMapGeoJsonFilePath;
    QString m_gpxFilePath;
    bool m_connectGpxWaypoints = true;
    // Null until the constructor's load() and after set_custom(nullptr), so code that uses it has
    // to check.
    QQmlPropertyMap *m_custom = nullptr;
    // True from the start of load() until the custom values are in; saveUnlessLoading() then marks
    // instead of saving, because a save halfway would put old field values over keys not read yet.
    bool m_loading = false;
    // Cleared when load() starts and returned at its end; outside of load() nothing reads it.
    bool m_changedWhileLoading = false;
};
