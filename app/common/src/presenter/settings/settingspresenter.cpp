/*
 * Keeps the settings properties, the settings store and QML in step, working from the meta-object
 * rather than from a list of names. Loading writes stored values through the property setters; a
 * changed property's notify signal is relayed to propertyChanged(), which saves all stored
 * properties at once. Custom values take another way: write() puts them into the store and the
 * map, and load() fills the map from the store. An import changes the store first and then loads
 * again, with m_loading holding back saves until the last value is in.
 */
#include "presenter/settings/settingspresenter.h"

#include "service/channels/propertysetter.h"
#include "service/localfiles/localfile.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QMetaProperty>
#include <QtCore/QSettings>

namespace {

using vardix::localfiles::shownName;

// The stored properties: every one of the meta-object, the inherited object name
// included, but the custom map, which is kept through its own keys.
template <typename Visit>
void forEachStoredProperty(const QMetaObject *meta, Visit visit)
{
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (qstrcmp(property.name(), "custom") != 0)
            visit(property);
    }
}

QString storeKey(const QMetaProperty &property)
{
    // The property name is part of the stored format: `locale` is kept under "settings/locale", so
    // renaming a property leaves its old value unread.
    return SettingsPresenter::settingsKeyPrefix + QLatin1StringView(property.name());
}

// A native settings file keeps every value as text: numbers come back as numbers, and
// "true" and "false" as booleans rather than as texts that would all read as true.
QVariant customValue(const QVariant &stored)
{
    // Tested before the number conversion, which would turn a stored true into 1.
    if (stored.typeId() == QMetaType::Bool)
        return stored;
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        if (text == QLatin1StringView("true"))
            return true;
        if (text == QLatin1StringView("false"))
            return false;
    }
    // Other values that convert become doubles: the text "42" and the integer 42 both give 42.0,
    // while "grid" fails to convert and is returned as stored.
    bool isNumber = false;
    const double number = stored.toDouble(&isNumber);
    return isNumber ? QVariant(number) : stored;
}

// The names QQmlPropertyMap refuses as properties of its own. One of them in a batch
// insert makes it refuse the whole batch, so they are left out beforehand.
bool propertyMapTakes(const QString &name)
{
    static const QStringList refused{QStringLiteral("keys"), QStringLiteral("valueChanged"),
                                     QStringLiteral("QObject"), QStringLiteral("destroyed"),
                                     QStringLiteral("deleteLater")};
    return !refused.contains(name);
}

} // namespace

SettingsPresenter::SettingsPresenter()
{
    // The signals are wired before load() so that changes made while loading are seen too;
    // m_loading then turns them into a mark instead of a save.
    connectNotifySignals();
    connect(this, &SettingsPresenter::propertyChanged, this, &SettingsPresenter::saveUnlessLoading);
    // The returned flag is ignored, which is what keeps construction from writing to the store.
    load();
}

// Like the setters below, passes the field, the new value and the notify signal to
// updateProperty() and returns its result. The setters contain no save of their own: that follows
// from the notify signal, through propertyChanged() and saveUnlessLoading(). load() comes through
// here as well, as this is the property's WRITE function.
bool SettingsPresenter::set_windowCount(int windowCount)
{
    return updateProperty(m_windowCount, windowCount, this, &SettingsPresenter::windowCountChanged);
}

bool SettingsPresenter::set_locale(const QString &locale)
{
    return updateProperty(m_locale, locale, this, &SettingsPresenter::localeChanged);
}

bool SettingsPresenter::set_host(const QString &host)
{
    return updateProperty(m_host, host, this, &SettingsPresenter::hostChanged);
}

bool SettingsPresenter::set_username(const QString &username)
{
    return updateProperty(m_username, username, this, &SettingsPresenter::usernameChanged);
}

bool SettingsPresenter::set_password(const QString &password)
{
    return updateProperty(m_password, password, this, &SettingsPresenter::passwordChanged);
}

bool SettingsPresenter::set_vehicleId(const QString &vehicleId)
{
    return updateProperty(m_vehicleId, vehicleId, this, &SettingsPresenter::vehicleIdChanged);
}

bool SettingsPresenter::set_useSSL(bool useSSL)
{
    return updateProperty(m_useSSL, useSSL, this, &SettingsPresenter::useSSLChanged);
}

bool SettingsPresenter::set_voiceHost(const QString &voiceHost)
{
    return updateProperty(m_voiceHost, voiceHost, this, &SettingsPresenter::voiceHostChanged);
}

bool SettingsPresenter::set_voiceUsername(const QString &voiceUsername)
{
    return updateProperty(m_voiceUsername, voiceUsername, this, &SettingsPresenter::voiceUsernameChanged);
}

bool SettingsPresenter::set_voicePassword(const QString &voicePassword)
{
    return updateProperty(m_voicePassword, voicePassword, this, &SettingsPresenter::voicePasswordChanged);
}

bool SettingsPresenter::set_voicePttKeyCode(int voicePttKeyCode)
{
    return updateProperty(m_voicePttKeyCode, voicePttKeyCode, this, &SettingsPresenter::voicePttKeyCodeChanged);
}

bool SettingsPresenter::set_pushToTalkMode(bool pushToTalkMode)
{
    return updateProperty(m_pushToTalkMode, pushToTalkMode, this, &SettingsPresenter::pushToTalkModeChanged);
}

bool SettingsPresenter::set_voiceUseSSL(bool voiceUseSSL)
{
    return updateProperty(m_voiceUseSSL, voiceUseSSL, this, &SettingsPresenter::voiceUseSSLChanged);
}

bool SettingsPresenter::set_voicePriority(int voicePriority)
{
    return updateProperty(m_voicePriority, voicePriority, this, &SettingsPresenter::voicePriorityChanged);
}

bool SettingsPresenter::set_textHost(const QString &textHost)
{
    return updateProperty(m_textHost, textHost, this, &SettingsPresenter::textHostChanged);
}

bool SettingsPresenter::set_textDisplayName(const QString &textDisplayName)
{
    return updateProperty(m_textDisplayName, textDisplayName, this, &SettingsPresenter::textDisplayNameChanged);
}

bool SettingsPresenter::set_textUsername(const QString &textUsername)
{
    return updateProperty(m_textUsername, textUsername, this, &SettingsPresenter::textUsernameChanged);
}

bool SettingsPresenter::set_textPassword(const QString &textPassword)
{
    return updateProperty(m_textPassword, textPassword, this, &SettingsPresenter::textPasswordChanged);
}

bool SettingsPresenter::set_textUseSSL(bool textUseSSL)
{
    return updateProperty(m_textUseSSL, textUseSSL, this, &SettingsPresenter::textUseSSLChanged);
}

bool SettingsPresenter::set_liveDrawerClosed(bool liveDrawerClosed)
{
    return updateProperty(m_liveDrawerClosed, liveDrawerClosed, this, &SettingsPresenter::liveDrawerClosedChanged);
}

bool SettingsPresenter::set_liveDrawerWidth(double liveDrawerWidth)
{
    return updateProperty(m_liveDrawerWidth, liveDrawerWidth, this, &SettingsPresenter::liveDrawerWidthChanged);
}

bool SettingsPresenter::set_liveValuesListHeight(double liveValuesListHeight)
{
    return updateProperty(m_liveValuesListHeight, liveValuesListHeight, this, &SettingsPresenter::liveValuesListHeightChanged);
}

bool SettingsPresenter::set_windowType0(const QString &windowType0)
{
    return updateProperty(m_windowType0, windowType0, this, &SettingsPresenter::windowType0Changed);
}

bool SettingsPresenter::set_windowType1(const QString &windowType1)
{
    return updateProperty(m_windowType1, windowType1, this, &SettingsPresenter::windowType1Changed);
}

bool SettingsPresenter::set_windowType2(const QString &windowType2)
{
    return updateProperty(m_windowType2, windowType2, this, &SettingsPresenter::windowType2Changed);
}

bool SettingsPresenter::set_windowType3(const QString &windowType3)
{
    return updateProperty(m_windowType3, windowType3, this, &SettingsPresenter::windowType3Changed);
}

bool SettingsPresenter::set_trackMapGeoJsonFilePath(const QString &trackMapGeoJsonFilePath)
{
    return updateProperty(m_trackMapGeoJsonFilePath, trackMapGeoJsonFilePath, this, &SettingsPresenter::trackMapGeoJsonFilePathChanged);
}

bool SettingsPresenter::set_gpxFilePath(const QString &gpxFilePath)
{
    return updateProperty(m_gpxFilePath, gpxFilePath, this, &SettingsPresenter::gpxFilePathChanged);
}

bool SettingsPresenter::set_connectGpxWaypoints(bool connectGpxWaypoints)
{
    return updateProperty(m_connectGpxWaypoints, connectGpxWaypoints, this, &SettingsPresenter::connectGpxWaypointsChanged);
}

// The map is not among the stored properties, but its notify signal is relayed like the others, so
// replacing the map also leads to a save of the "settings/" keys.
bool SettingsPresenter::set_custom(QQmlPropertyMap *custom)
{
    return updateProperty(m_custom, custom, this, &SettingsPresenter::customChanged);
}

QVariant SettingsPresenter::read(const QString &key) const
{
    // Goes to the store, not to the map, and returns the value as stored: a number that a native
    // file gives back as text stays text here, while `custom` holds it as a number.
    return QSettings().value(customKeyPrefix + key);
}

void SettingsPresenter::write(const QString &key, const QVariant &value)
{
    // The store is written first and the signal comes last, so a receiver of propertyWritten()
    // that calls read() gets the new value.
    QSettings().setValue(customKeyPrefix + key, value);
    // Without a map (QML set `custom` to null) the value is only stored.
    if (m_custom)
        m_custom->insert(key, value);
    emit propertyWritten(key);
}

void SettingsPresenter::writeFile(const QUrl &filename, const QString &data)
{
    vardix::settingstransfer::writeStringFile(filename, data);
}

QString SettingsPresenter::readFile(const QUrl &filename)
{
    return vardix::settingstransfer::readStringFile(filename);
}

bool SettingsPresenter::exportSettingsToFile(const QUrl &filename)
{
    // The export holds passwords as plain text, as the store does.
    const QString error = vardix::settingstransfer::writeWholeFile(filename, exportSettingsToString().toUtf8(),
                                                                   vardix::settingstransfer::FileAccess::OwnerOnly);
    if (!error.isEmpty()) {
        // Both texts go in with one arg() call, which replaces the markers in a single pass: a
        // file name that contains "%2" is not filled with the error.
        emit userErrorMessage(tr("Could not export the settings to %1: %2").arg(shownName(filename), error));
        return false;
    }
    emit userSuccessMessage(tr("Settings exported to %1").arg(shownName(filename)));
    return true;
}

bool SettingsPresenter::importSettingsFromFile(const QUrl &filename)
{
    const vardix::settingstransfer::FileRead file
        = vardix::settingstransfer::readWholeFile(filename, vardix::settingstransfer::maxImportBytes);
    // Without bytes the read error takes the place of an import result, and the store and the
    // properties stay untouched.
    const vardix::settingstransfer::ImportResult imported
        = file.bytes ? importSettings(QString::fromUtf8(*file.bytes)) : vardix::settingstransfer::ImportResult{file.error, {}};
    if (!imported.error.isEmpty()) {
        emit userErrorMessage(
            tr("Could not import the settings from %1: %2").arg(shownName(filename), imported.error));
        return false;
    }
    QString message = tr("Settings imported from %1").arg(shownName(filename));
    if (!imported.keptKeys.isEmpty())
        message += tr("; values of the wrong type left as they were: %1")
                       .arg(imported.keptKeys.join(QLatin1StringView(", ")));
    emit userSuccessMessage(message);
    return true;
}

QString SettingsPresenter::exportSettingsToString()
{
    return vardix::settingstransfer::exportStore(QSettings(), QDir::homePath());
}

void SettingsPresenter::importSettingsFromString(const QString &settings)
{
    // The result is dropped and no user message is emitted; importSettingsFromFile() is the one
    // that reports.
    importSettings(settings);
}

vardix::settingstransfer::ImportResult SettingsPresenter::importSettings(const QString &settings)
{
    vardix::settingstransfer::ImportResult imported;
    {
        QSettings store;
        imported = vardix::settingstransfer::importIntoStore(store, settings, keyTypes());
    }
    // Saving while loading would write the properties not loaded yet back over their
    // imported keys; the imported values are saved once, all loaded.
    if (load())
        saveAll();
    return imported;
}

void SettingsPresenter::saveUnlessLoading()
{
    // Marked for load() to return, so that many changes in one import end in a single save.
    if (m_loading)
        m_changedWhileLoading = true;
    else
        saveAll();
}

void SettingsPresenter::connectNotifySignals()
{
    const QMetaObject *meta = metaObject();
    // Looked up by its normalized signature as text: renaming propertyChanged() without changing
    // this gives -1, found only at run time.
    const int propertyChangedIndex = meta->indexOfSignal("propertyChanged()");
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Connects by index because the notify signals carry different arguments;
        // propertyChanged() takes none, so they are dropped. The inherited objectName has a notify
        // signal too and thus also leads to a save.
        if (property.hasNotifySignal())
            QMetaObject::connect(this, property.notifySignalIndex(), this, propertyChangedIndex);
    }
}

bool SettingsPresenter::load()
{
    const QSettings store;
    m_loading = true;
    m_changedWhileLoading = false;
    // property.write() converts where Qt can: the text "3" from a native file becomes 3 for
    // windowCount. A key missing from the store leaves the current value, which on a reload need
    // not be the default.
    forEachStoredProperty(metaObject(), [this, &store](const QMetaProperty &property) {
        const QString key = storeKey(property);
        // A value the property cannot take leaves it as it is.
        if (store.contains(key))
            property.write(this, store.value(key));
    });
    loadCustomValues(store);
    // Cleared only after the custom values are in, because set_custom() can lead to a notify
    // signal as well.
    m_loading = false;
    return m_changedWhileLoading;
}

void SettingsPresenter::loadCustomValues(const QSettings &store)
{
    // Keys inside a group (a custom name with "/") are not seen here; read() finds them.
    QVariantHash values;
    // childKeys() lists top-level keys only, so the "settings/" group does not turn up in the
    // loop.
    const QStringList keys = store.childKeys();
    for (const QString &key : keys) {
        if (!key.startsWith(customKeyPrefix))
            continue;
        // "customSetting-theme" less the 14 characters of the prefix gives the name "theme".
        const QString name = key.sliced(customKeyPrefix.size());
        if (propertyMapTakes(name))
            values.insert(name, customValue(store.value(key)));
        else
            qWarning() << "Custom setting kept in the store only, QML cannot show it under its name:" << name;
    }
    // An existing map is refilled rather than replaced, so QML objects that hold it see the new
    // values; the insert adds and overwrites names and removes none. A new map is a child of this
    // object and deleted with it.
    QQmlPropertyMap *map = m_custom ? m_custom : new QQmlPropertyMap(this);
    // All names in one insert: the map builds its meta-object anew for every name it has
    // not seen, so thousands of keys inserted one by one took minutes.
    map->insert(values);
    set_custom(map);
}

vardix::settingstransfer::KeyTypes SettingsPresenter::keyTypes() const
{
    vardix::settingstransfer::KeyTypes types;
    // For example "settings/windowCount" maps to int and "settings/locale" to QString. Custom keys
    // are absent, so the import gets no type for them.
    forEachStoredProperty(metaObject(),
                          [&types](const QMetaProperty &property) { types.insert(storeKey(property), property.metaType()); });
    return types;
}

void SettingsPresenter::saveAll() const
{
    QSettings store;
    // Writes properties still at their default too. After the first save each has a key, and a
    // default changed later in the code no longer shows for that user.
    forEachStoredProperty(metaObject(), [this, &store](const QMetaProperty &property) {
        store.setValue(storeKey(property), property.read(this));
    });
}
