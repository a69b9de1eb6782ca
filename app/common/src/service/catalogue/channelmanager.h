#pragma once

#include "service/catalogue/channelmanagercommon.h"
#include "service/catalogue/channeltable.h"
#include "service/catalogue/enumerationtable.h"
#include "service/catalogue/preferencestore.h"
#include "service/channels/unitconversion.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <memory>
#include <optional>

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
// List models show the record lists without copying them: they follow
// channelListAboutToBeReplaced/channelListReplaced (a reset) and
// channelRecordChanged (one row changed in place).
class ChannelManager : public ChannelManagerCommon
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QtCore/QStringListModel>)
    Q_MOC_INCLUDE(<QtSql/QSqlQueryModel>)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(QStringListModel *allUnits READ allUnits NOTIFY allUnitsChanged)
    Q_PROPERTY(QSqlQueryModel *queryResult READ queryResult NOTIFY queryResultChanged)
    Q_PROPERTY(QString sqlError READ sqlError NOTIFY sqlErrorChanged)

public:
    enum class ChannelList { Fixed, User };
    Q_ENUM(ChannelList)

    // `tablePrefix` names the catalogue's views; `locale` picks its language.
    ChannelManager(const QString &tablePrefix, const QString &locale, QObject *parent = nullptr);
    ~ChannelManager() override;

    // The catalogue language for a locale name: the first of en, ja, es, zh, fr
    // and de found in it, else en.
    static QString supportedLanguage(const QString &locale);

    bool ready() const { return m_ready; }
    QStringListModel *allUnits() const { return m_allUnits; }
    QSqlQueryModel *queryResult() const { return m_queryResult; }
    QString sqlError() const { return m_sqlError; }
    QString language() const { return m_language; }
    QString channelsDatabaseFilePath() const { return m_cataloguePath; }
    QString preferencesDatabaseFilePath() const { return m_preferencesPath; }

    // The catalogue file's bytes, or nothing when it cannot be read.
    QByteArray getChannelsDatabaseAsBytes() const;

    // Chooses the catalogue language and reloads when it changed.
    void setLanguage(const QString &locale);

    const QList<ChannelRecord> &records(ChannelList list) const;
    const EnumerationTable &enumerations(ChannelList list) const;

    // Lookups of ChannelManagerCommon.
    QString name(VardixId::Raw id) const override;
    QString variableName(VardixId::Raw id) const override;
    using ChannelManagerCommon::displayValue;
    QString displayValue(VardixId::Raw id, const QVariant &value, bool convertUnits) const override;
    QString units(VardixId::Raw id) const override;
    int decPlaces(VardixId::Raw id) const override;
    double value(VardixId::Raw id, double rawValue) const override;
    double rawValue(VardixId::Raw id, double value) const override;
    AccessLevel::Level accessLevel(VardixId::Raw id) const override;
    QByteArray getPreferencesDatabaseAsBytes() const override;
    void setPreferencesDatabaseFromBytes(const QByteArray &data) override;
    bool exportEnabled(VardixId::Raw id) const override;

    // Units the channel can be shown in: its base units first, then every unit
    // the catalogue converts them to.
    Q_INVOKABLE QStringList availableUnits(VardixId::Raw id) const;
    Q_INVOKABLE QString enumName(quint32 enumId) const;
    // The first fixed, then user, channel with exactly this variable name, or 0.
    Q_INVOKABLE VardixId::Raw findChannelIdByVariableName(const QString &variableName) const;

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
    void setUnitsOverrideForUnit(const QString &oldSymbol, const QString &newSymbol);
    bool setDecimalPlacesOverride(quint16 baseId, int places);
    bool clearDecimalPlacesOverride(quint16 baseId);
    bool setLowpassFilterOverride(quint16 baseId, double hz);
    bool clearLowpassFilterOverride(quint16 baseId);
    bool clearAllLowpassFilterOverrides();
    bool setExportEnabled(VardixId id, bool enabled);

    void setEnumAssociations(const std::shared_ptr<const api::EnumAssociations> &associations);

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
    // Runs any statement on the catalogue connection into queryResult.
    void sqlQuery(const QString &query);

signals:
    void readyChanged(bool ready);
    void allUnitsChanged(QStringListModel *allUnits);
    void queryResultChanged(QSqlQueryModel *queryResult);
    void sqlErrorChanged(const QString &sqlError);
    void userErrorMessage(const QString &error);

    void channelListAboutToBeReplaced(ChannelManager::ChannelList list);
    void channelListReplaced(ChannelManager::ChannelList list);
    void channelRecordChanged(ChannelManager::ChannelList list, int row);
    void enumerationsReplaced(ChannelManager::ChannelList list);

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
    void replaceDatabaseAndReload(const QString &path, const QByteArray &data);

    bool preferencesAvailable() const;
    bool canShowInstancesIn(quint16 baseId, int unitsId) const;
    qint32 referenceDecPlaces(quint16 baseId) const;
    void reloadUnitsOverride(quint16 baseId);
    void reloadDecimalPlacesOverrides();
    void reloadLowpassFilterOverrides();
    // Applies stored preferences (when they could be read) to the fixed
    // instances they name; `apply` returns whether the preference changed,
    // which `changed` then announces.
    template <typename Apply>
    void applyToFixedInstances(const std::optional<PreferenceStore::InstanceValues> &instances,
                               Apply apply, ChannelChangedSignal changed);

    bool m_ready = false;
    QStringListModel *m_allUnits;
    QSqlQueryModel *m_queryResult;
    QString m_sqlError;
    QString m_tablePrefix;
    UnitConversion m_unitConversion;
    PreferenceStore m_preferences;
    EnumerationTable m_fixedEnumerations;
    EnumerationTable m_userEnumerations;
    QHash<VardixId, quint32> m_enumAssociations;
    ChannelTable m_fixedChannels;
    ChannelTable m_userChannels;
    QString m_cataloguePath;
    QString m_preferencesPath;
    QSet<VardixId::Raw> m_exportedChannels;
    QString m_language;
};
