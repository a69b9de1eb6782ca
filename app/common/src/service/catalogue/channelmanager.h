#pragma once

#include "service/catalogue/channelmanagercommon.h"
#include "service/catalogue/channeltable.h"
#include "service/catalogue/enumerationtable.h"
#include "service/catalogue/preferencestore.h"
#include "service/channels/decimalplaces.h"
#include "service/channels/unitconversion.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <memory>
#include <optional>

class ChannelListModel;
class ChannelOnlyFilter;
class EnumListModel;
class EventOnlyFilter;
class ListModelConcatenator;
class PersistentFilter;
class QSqlQueryModel;
class QStringListModel;

namespace api {
class Channels;
class UserEnums;
class EnumAssociations;
} // namespace api

// The channel catalogue service: every fixed channel and event of the vehicle
// from the SQLite catalogue, with the user's per-channel preferences joined in
// from the preference database, and the user's own channels and enumerations
// from the device configuration. Lookups work on the in-memory records; only
// loads and preference changes touch the database (Qt's default connection,
// GUI thread only).
//
// QML sees the records through the manager's own list models, views on the
// record lists without copies. The models never change after construction;
// their notify signals exist for QML and are never emitted.
class ChannelManager : public ChannelManagerCommon
{
    Q_OBJECT
    Q_MOC_INCLUDE("service/catalogue/channelflagfilter.h")
    Q_MOC_INCLUDE("service/catalogue/channellistmodel.h")
    Q_MOC_INCLUDE("service/catalogue/enumlistmodel.h")
    Q_MOC_INCLUDE("service/catalogue/listmodelconcatenator.h")
    Q_MOC_INCLUDE(<QtCore/QStringListModel>)
    Q_MOC_INCLUDE(<QtSql/QSqlQueryModel>)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(ChannelListModel *fixedChannelsAndEvents READ fixedChannelsAndEvents NOTIFY fixedChannelsAndEventsChanged)
    Q_PROPERTY(ChannelOnlyFilter *fixedChannels READ fixedChannels NOTIFY fixedChannelsChanged)
    Q_PROPERTY(EventOnlyFilter *fixedEvents READ fixedEvents NOTIFY fixedEventsChanged)
    Q_PROPERTY(PersistentFilter *persistentChannels READ persistentChannels NOTIFY persistentChannelsChanged)
    Q_PROPERTY(ChannelListModel *userChannelsAndEvents READ userChannelsAndEvents NOTIFY userChannelsAndEventsChanged)
    Q_PROPERTY(ChannelOnlyFilter *userChannels READ userChannels NOTIFY userChannelsChanged)
    Q_PROPERTY(EventOnlyFilter *userEvents READ userEvents NOTIFY userEventsChanged)
    Q_PROPERTY(ListModelConcatenator *allChannelsAndEvents READ allChannelsAndEvents NOTIFY allChannelsAndEventsChanged)
    Q_PROPERTY(ListModelConcatenator *allChannels READ allChannels NOTIFY allChannelsChanged)
    Q_PROPERTY(ListModelConcatenator *allEvents READ allEvents NOTIFY allEventsChanged)
    Q_PROPERTY(QStringListModel *allUnits READ allUnits NOTIFY allUnitsChanged)
    Q_PROPERTY(EnumListModel *fixedEnums READ fixedEnums NOTIFY fixedEnumsChanged)
    Q_PROPERTY(EnumListModel *userEnums READ userEnums NOTIFY userEnumsChanged)
    Q_PROPERTY(QSqlQueryModel *queryResult READ queryResult NOTIFY queryResultChanged)
    Q_PROPERTY(QString sqlError READ sqlError NOTIFY sqlErrorChanged)

public:
    enum class ChannelList { Fixed, User };

    static constexpr int maxDecimalPlaces = vardix::decimals::maxPlaces;

    // `tablePrefix` names the catalogue's views; `locale` picks its language.
    ChannelManager(const QString &tablePrefix, const QString &locale, QObject *parent = nullptr);
    ~ChannelManager() override;

    // The catalogue language for a locale name: the first of en, ja, es, zh, fr
    // and de found in it, else en.
    static QString supportedLanguage(const QString &locale);

    bool ready() const { return m_ready; }
    ChannelListModel *fixedChannelsAndEvents() const { return m_fixedChannelsAndEvents; }
    ChannelOnlyFilter *fixedChannels() const { return m_fixedChannels; }
    EventOnlyFilter *fixedEvents() const { return m_fixedEvents; }
    PersistentFilter *persistentChannels() const { return m_persistentChannels; }
    ChannelListModel *userChannelsAndEvents() const { return m_userChannelsAndEvents; }
    ChannelOnlyFilter *userChannels() const { return m_userChannels; }
    EventOnlyFilter *userEvents() const { return m_userEvents; }
    ListModelConcatenator *allChannelsAndEvents() const { return m_allChannelsAndEvents; }
    ListModelConcatenator *allChannels() const { return m_allChannels; }
    ListModelConcatenator *allEvents() const { return m_allEvents; }
    QStringListModel *allUnits() const { return m_allUnits; }
    EnumListModel *fixedEnums() const { return m_fixedEnums; }
    EnumListModel *userEnums() const { return m_userEnums; }
    QSqlQueryModel *queryResult() const { return m_queryResult; }
    QString sqlError() const { return m_sqlError; }
    QString language() const { return m_language; }

    // The catalogue file's bytes, or nothing when it cannot be read.
    QByteArray getChannelsDatabaseAsBytes() const;

    // Chooses the catalogue language and reloads when it changed; otherwise gives the
    // "NO CHANNEL" placeholder its name in the translations now loaded.
    void setLanguage(const QString &locale);

    const QList<ChannelRecord> &records(ChannelList list) const;
    const EnumerationTable &enumerations(ChannelList list) const;

    // The lookups QML calls, in the order QML sees them; those of
    // ChannelManagerCommon are listed again so the manager's own meta-object
    // offers them all.
    Q_INVOKABLE QString name(VardixId::Raw id) const override;
    Q_INVOKABLE QString variableName(VardixId::Raw id) const override;
    Q_INVOKABLE QString displayValue(VardixId::Raw id, const QVariant &value, bool convertUnits) const override;
    Q_INVOKABLE QString displayValue(VardixId::Raw id, const QVariant &value) const
    {
        return ChannelManagerCommon::displayValue(id, value);
    }
    Q_INVOKABLE QString units(VardixId::Raw id) const override;
    // Units the channel can be shown in: its base units first, then every unit
    // the catalogue converts them to.
    Q_INVOKABLE QStringList availableUnits(VardixId::Raw id) const;
    Q_INVOKABLE int decPlaces(VardixId::Raw id) const override;
    Q_INVOKABLE AccessLevel::Level accessLevel(VardixId::Raw id) const override;
    Q_INVOKABLE double value(VardixId::Raw id, double rawValue) const override;
    Q_INVOKABLE double rawValue(VardixId::Raw id, double value) const override;
    Q_INVOKABLE bool exportEnabled(VardixId::Raw id) const override;
    Q_INVOKABLE QString enumName(quint32 enumId) const;
    // The first fixed, then user, channel with exactly this variable name, or 0.
    Q_INVOKABLE VardixId::Raw findChannelIdByVariableName(const QString &variableName) const;

    QByteArray getPreferencesDatabaseAsBytes() const override;
    void setPreferencesDatabaseFromBytes(const QByteArray &data) override;

    // Seconds; 0 for an unfiltered or unknown channel.
    double lowpassTimeConstant(VardixId id) const;
    double lowpassFrequencyHz(VardixId id) const;
    bool neverStale(VardixId id) const;
    // How to turn the channel's recorded (catalogue-unit) samples into the
    // units in effect; nothing when they are the same. Also called from the
    // render thread while the GUI thread waits.
    std::optional<ConversionValues> unitConversionFor(VardixId id) const;
    const UnitConversion &unitConversion() const { return m_unitConversion; }

    // The catalogue published as "channelManager" in the object's QML context.
    static ChannelManagerCommon *fromQmlContext(QObject *object);

    // The user's preferences, applied at once and kept in the preference
    // database. Units, decimal places and lowpass filter apply to every
    // instance of a base identifier. Each returns whether it was stored.
    bool setUnitsOverride(quint16 baseId, const QString &unitSymbol);
    // True when every channel shown in `oldSymbol` took the new unit.
    bool setUnitsOverrideForUnit(const QString &oldSymbol, const QString &newSymbol);
    // `places` from 0 to maxDecimalPlaces; others are refused.
    bool setDecimalPlacesOverride(quint16 baseId, int places);
    bool clearDecimalPlacesOverride(quint16 baseId);
    bool setLowpassFilterOverride(quint16 baseId, double hz);
    bool clearLowpassFilterOverride(quint16 baseId);
    bool clearAllLowpassFilterOverrides();
    bool setExportEnabled(VardixId id, bool enabled);

    void setEnumAssociations(const std::shared_ptr<const api::EnumAssociations> &associations);

    // The catalogue shipped with the program. When a load finds the catalogue
    // file missing, damaged or unreadable as a catalogue, the file is set aside
    // and this one copied in its place. Without it such a load just fails.
    void setBundledCatalogueFilePath(const QString &filePath);

public slots:
    void setChannelsDatabaseFilePath(const QString &filePath);
    void setPreferencesDatabaseFilePath(const QString &filePath);
    void loadFixedChannelsFromDatabaseData(const QByteArray &fileData);
    void loadPreferencesFromDatabaseData(const QByteArray &fileData);
    void loadFixedChannelsFromDatabaseFile();
    void setUserChannelsFromProtobuf(const std::shared_ptr<api::Channels> &channels);
    void setUserEnumsFromProtobuf(const std::shared_ptr<api::UserEnums> &userEnums);
    void readPreferencesFromFile(const QUrl &filepath);
    void writePreferencesToFile(const QUrl &filepath);
    // Runs any one statement on the catalogue connection into queryResult;
    // sqlError tells "OK" only when it ran to its last row. A transaction it
    // leaves open is rolled back, so preference writes keep reaching the file.
    void sqlQuery(const QString &query);

signals:
    void readyChanged(bool ready);
    void fixedChannelsAndEventsChanged(ChannelListModel *fixedChannelsAndEvents);
    void fixedChannelsChanged(ChannelOnlyFilter *fixedChannels);
    void fixedEventsChanged(EventOnlyFilter *fixedEvents);
    void persistentChannelsChanged(PersistentFilter *persistentChannels);
    void userChannelsAndEventsChanged(ChannelListModel *userChannelsAndEvents);
    void userChannelsChanged(ChannelOnlyFilter *userChannels);
    void userEventsChanged(EventOnlyFilter *userEvents);
    void allChannelsAndEventsChanged(ListModelConcatenator *allChannelsAndEvents);
    void allChannelsChanged(ListModelConcatenator *allChannels);
    void allEventsChanged(ListModelConcatenator *allEvents);
    void allUnitsChanged(QStringListModel *allUnits);
    void fixedEnumsChanged(EnumListModel *fixedEnums);
    void userEnumsChanged(EnumListModel *userEnums);
    void queryResultChanged(QSqlQueryModel *queryResult);
    void sqlErrorChanged(const QString &sqlError);
    void userErrorMessage(const QString &error);
    // Something the user should know that did not stop the catalogue, such as a
    // damaged file set aside.
    void userWarningMessage(const QString &warning);

private:
    using ChannelChangedSignal = void (ChannelManagerCommon::*)(VardixId);

    const ChannelRecord *findChannel(VardixId id) const;
    double convertOrKeep(quint32 fromUnitsId, quint32 toUnitsId, double value) const;
    std::optional<QString> associatedValueName(VardixId id, const QVariant &value) const;

    void setReady(bool ready);
    void setSqlError(const QString &sqlError);
    void replaceChannels(ChannelList list, QList<ChannelRecord> records);
    void replaceEnumerations(ChannelList list, EnumerationTable enumerations);
    void reloadExportedChannels();
    void renamePlaceholder();
    void refuseDatabaseData(const QString &path, const QString &userMessage);
    // Clears the SQL console, whose rows belong to the connection, and closes it.
    void releaseConnection();
    void replaceDatabaseAndReload(const QString &path, const QByteArray &data);
    // Opens the connection and reads the channels; nothing, with the connection
    // released, when either fails.
    std::optional<QList<ChannelRecord>> openAndReadChannels();
    // A damaged file fails every load until it is gone: sets aside the files
    // that cannot be used and puts sound ones in their place, telling the user
    // about each. Returns whether any was replaced.
    bool replaceDamagedFiles();
    bool replaceDamagedPreferences();
    bool replaceDamagedCatalogue();

    PreferenceStore preferences() const;
    bool preferencesAvailable() const;
    bool canShowInstancesIn(quint16 baseId, int unitsId) const;
    // The unit with this symbol that every instance of the channel can be
    // shown in, or nothing.
    std::optional<int> unitsForOverride(quint16 baseId, const QString &unitSymbol) const;
    qint32 referenceDecPlaces(quint16 baseId) const;
    void reloadUnitsOverride(quint16 baseId);
    void reloadDecimalPlacesOverrides(quint16 baseId);
    // All base identifiers when none is given.
    void reloadLowpassFilterOverrides(std::optional<quint16> baseId);
    // Applies stored preferences (when they could be read) to the fixed
    // instances they name; `apply` returns whether the preference changed,
    // and only such a record is announced, to its list and through `changed`.
    template <typename Apply>
    void applyToFixedInstances(const std::optional<PreferenceStore::InstanceValues> &instances,
                               Apply apply, ChannelChangedSignal changed);

    bool m_ready = false;
    ChannelListModel *m_fixedChannelsAndEvents;
    ChannelOnlyFilter *m_fixedChannels;
    EventOnlyFilter *m_fixedEvents;
    PersistentFilter *m_persistentChannels;
    ChannelListModel *m_userChannelsAndEvents;
    ChannelOnlyFilter *m_userChannels;
    EventOnlyFilter *m_userEvents;
    ListModelConcatenator *m_allChannelsAndEvents;
    ListModelConcatenator *m_allChannels;
    ListModelConcatenator *m_allEvents;
    QStringListModel *m_allUnits;
    EnumListModel *m_fixedEnums;
    EnumListModel *m_userEnums;
    QSqlQueryModel *m_queryResult;
    QString m_sqlError;
    QString m_tablePrefix;
    UnitConversion m_unitConversion;
    EnumerationTable m_fixedEnumerations;
    EnumerationTable m_userEnumerations;
    QHash<VardixId, quint32> m_enumAssociations;
    ChannelTable m_fixedRecords;
    ChannelTable m_userRecords;
    QString m_cataloguePath;
    QString m_preferencesPath;
    QString m_bundledCataloguePath;
    QSet<VardixId::Raw> m_exportedChannels;
    QString m_language;
};
