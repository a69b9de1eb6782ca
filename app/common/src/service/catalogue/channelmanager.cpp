/*
 * Holds the fixed channels of the catalogue database and the user channels given as protobuf,
 * answers lookups on both and stores the user's overrides. A load reads the channels first, then
 * replaces units, enumerations and records, and reports ready last. An override is checked,
 * stored, read back and then applied to the records in place, with signals only for real changes.
 * Loads, preferences and the SQL console share one connection, which must be released before a
 * database file is replaced. Filters and combined lists are built on the two record models.
 */
#include "service/catalogue/channelmanager.h"

#include "messages.pb.h"
#include "service/catalogue/backgroundpagecheck.h"
#include "service/catalogue/catalogueconnection.h"
#include "service/catalogue/cataloguereader.h"
#include "service/catalogue/channelflagfilter.h"
#include "service/catalogue/channellistmodel.h"
#include "service/catalogue/channelrows.h"
#include "service/catalogue/databasecandidate.h"
#include "service/catalogue/databasefile.h"
#include "service/catalogue/enumlistmodel.h"
#include "service/catalogue/listmodelconcatenator.h"
#include "service/catalogue/userchannels.h"
#include "service/channels/decimalplaces.h"
#include "service/channels/propertysetter.h"
#include "service/localfiles/localfile.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringListModel>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlQueryModel>

#include <algorithm>
#include <array>
#include <cmath>

namespace connection = vardix::catalogueconnection;
namespace databasefile = vardix::databasefile;
namespace localfiles = vardix::localfiles;
namespace preference = vardix::preference;
using vardix::databasecandidate::Refusal;

namespace {

const char *const loadFailedMessage = QT_TRANSLATE_NOOP("ChannelManager",
    "Unable to load channels. Please try writing to a device, reading back and then saving.");

// What the user reads when offered bytes were refused: `faultyData` when the
// bytes are at fault, `failedTrial` when they could not be tried.
QString refusalMessage(const Refusal &refusal, const char *faultyData, const char *failedTrial)
{
    // The literals were only marked for translation where they are written; the lookup happens
    // here, in the language in force when the message is shown.
    return ChannelManager::tr(refusal.cause == Refusal::Cause::Data ? faultyData : failedTrial)
        .arg(refusal.reason);
}

} // namespace

// Sets up the paths and the chain of models without touching a database: the lists stay empty
// until a load or a set of user channels fills them. The models are children of this object and go
// with it.
ChannelManager::ChannelManager(const QString &tablePrefix, const QString &locale, QObject *parent)
    : ChannelManagerCommon(parent)
    , m_fixedChannelsAndEvents(new ChannelListModel(this))
    , m_fixedChannels(new ChannelOnlyFilter(this))
    , m_fixedEvents(new EventOnlyFilter(this))
    , m_persistentChannels(new PersistentFilter(this))
    , m_userChannelsAndEvents(new ChannelListModel(this))
    , m_userChannels(new ChannelOnlyFilter(this))
    , m_userEvents(new EventOnlyFilter(this))
    , m_allChannelsAndEvents(new ListModelConcatenator(this))
    , m_allChannels(new ListModelConcatenator(this))
    , m_allEvents(new ListModelConcatenator(this))
    , m_allUnits(new QStringListModel(this))
    , m_fixedEnums(new EnumListModel(this))
    , m_userEnums(new EnumListModel(this))
    , m_queryResult(new QSqlQueryModel(this))
    , m_tablePrefix(tablePrefix)
    , m_language(supportedLanguage(locale))
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    m_cataloguePath = dataFolder + QStringLiteral("/device/channels.db");
    m_preferencesPath = dataFolder + QStringLiteral("/channels-prefs.db");
    // Creates the data folder on the way to "device", and the preference file needs that folder
    // too.
    QDir().mkpath(dataFolder + QStringLiteral("/device"));

    // Wired once. Later loads reset the source models and the filters follow their signals, so no
    // filter has to be set up again.
    m_fixedChannels->setSourceModel(m_fixedChannelsAndEvents);
    m_fixedEvents->setSourceModel(m_fixedChannelsAndEvents);
    m_persistentChannels->setSourceModel(m_fixedChannelsAndEvents);
    m_userChannels->setSourceModel(m_userChannelsAndEvents);
    m_userEvents->setSourceModel(m_userChannelsAndEvents);
    m_allChannelsAndEvents->addSourceModel(m_fixedChannelsAndEvents);
    m_allChannelsAndEvents->addSourceModel(m_userChannelsAndEvents);
    m_allChannels->addSourceModel(m_fixedChannels);
    m_allChannels->addSourceModel(m_userChannels);
    m_allEvents->addSourceModel(m_fixedEvents);
    m_allEvents->addSourceModel(m_userEvents);
}

ChannelManager::~ChannelManager()
{
    releaseConnection();
}

// Takes the first listed code found anywhere in the locale: "ja_JP" gives ja, while "pt_BR"
// contains none and gives en. The test is case-sensitive, and where two codes would match, the
// order of the list decides.
QString ChannelManager::supportedLanguage(const QString &locale)
{
    static const std::array languages{QStringLiteral("en"), QStringLiteral("ja"), QStringLiteral("es"),
                                      QStringLiteral("zh"), QStringLiteral("fr"), QStringLiteral("de")};
    const auto found = std::find_if(languages.cbegin(), languages.cend(),
                                    [&](const QString &code) { return locale.contains(code); });
    return found == languages.cend() ? languages.front() : *found;
}

void ChannelManager::setLanguage(const QString &locale)
{
    const QString language = supportedLanguage(locale);
    // Different locales can map to one language, as pt_BR and it_IT both give en. The rows then
    // stay as they are and only the placeholder's name is looked up anew; a real change needs a
    // reload, since the language picks the rows of a translated catalogue.
    if (language == m_language) {
        renamePlaceholder();
        return;
    }
    m_language = language;
    loadFixedChannelsFromDatabaseFile();
}

const QList<ChannelRecord> &ChannelManager::records(ChannelList list) const
{
    return (list == ChannelList::Fixed ? m_fixedRecords : m_userRecords).records();
}

const EnumerationTable &ChannelManager::enumerations(ChannelList list) const
{
    return list == ChannelList::Fixed ? m_fixedEnumerations : m_userEnumerations;
}

// --- Loading ---------------------------------------------------------------

void ChannelManager::setChannelsDatabaseFilePath(const QString &filePath)
{
    // Only noted here: an open connection stays on the old file until the next load.
    m_cataloguePath = filePath;
}

void ChannelManager::setPreferencesDatabaseFilePath(const QString &filePath)
{
    m_preferencesPath = filePath;
}

// Either replaces everything with a freshly read catalogue or leaves the old channels on show.
// After a failure the old records can still be looked up, but ready stays false and the connection
// stays closed, so preference changes are refused until a load succeeds.
void ChannelManager::loadFixedChannelsFromDatabaseFile()
{
    setReady(false);
    // The console's rows belong to the connection being replaced.
    releaseConnection();
    // Read before anything is replaced: a catalogue that opens but cannot be
    // queried (corrupt, or of another layout) must not wipe the channels shown.
    std::optional<QList<ChannelRecord>> records = openAndReadChannels();
    // One retry at most, and only if a file was really replaced; reading the same files again
    // would just fail again.
    if (!records && replaceDamagedFiles())
        records = openAndReadChannels();
    if (!records) {
        emit userErrorMessage(tr(loadFailedMessage));
        return;
    }
    const CatalogueReader reader(connection::database(), m_tablePrefix, m_language);
    // The conversions have to be in place before applyUnitsOverride() runs on the new records
    // further down, as it works out their active units from them.
    m_unitConversion.load(connection::database());
    m_allUnits->setStringList(m_unitConversion.allUnitSymbols());

    std::optional<EnumerationTable> enumerations = reader.readEnumerations();
    if (enumerations) {
        replaceEnumerations(ChannelList::Fixed, std::move(*enumerations));
        qInfo() << "Fixed enums model updated with" << m_fixedEnums->rowCount() << "items";
    } else {
        m_fixedEnumerations.clear(); // the list keeps showing the last enumerations read
    }

    for (ChannelRecord &record : *records)
        record.applyUnitsOverride(m_unitConversion);
    replaceChannels(ChannelList::Fixed, std::move(*records));

    reloadExportedChannels();
    emit channelPropertiesChanged();
    // Comes last, so whoever reacts to readyChanged finds units, enumerations, channels and export
    // flags already replaced.
    setReady(true);
}

// Opens the connection and reads the channels without changing any list. On success the connection
// stays open for the units, the enumerations and later preference changes.
std::optional<QList<ChannelRecord>> ChannelManager::openAndReadChannels()
{
    // Reading stops at a damaged page only when a query reaches it; with every
    // page checked, a damaged catalogue fails before anything is replaced.
    BackgroundPageCheck pages(m_cataloguePath);
    if (!connection::open(m_cataloguePath, m_preferencesPath)) {
        qInfo() << "Failed to setup database";
        return std::nullopt;
    }
    std::optional<QList<ChannelRecord>> records
        = CatalogueReader(connection::database(), m_tablePrefix, m_language).readChannels();
    // Asked after the read, and its answer outweighs it: channels that were read without an error
    // are dropped again if damage is reported.
    if (const std::optional<QString> damage = pages.damage(connection::database())) {
        qInfo() << "The catalogue is damaged:" << m_cataloguePath << *damage;
        records.reset();
    }
    if (!records) {
        qInfo() << "Failed to read the channels of" << m_cataloguePath;
        // A catalogue that opened but could not be read is closed again, so that an open
        // connection means a readable catalogue. preferencesAvailable() relies on this.
        releaseConnection();
    }
    return records;
}

// True when at least one file was replaced, which is what makes a second load attempt worthwhile.
// The results are kept in variables because joining the calls with || would skip the second after
// the first succeeded.
bool ChannelManager::replaceDamagedFiles()
{
    // Both are looked at: each may be what failed the load.
    const bool preferencesReplaced = replaceDamagedPreferences();
    const bool catalogueReplaced = replaceDamagedCatalogue();
    return preferencesReplaced || catalogueReplaced;
}

bool ChannelManager::replaceDamagedPreferences()
{
    // Only a file whose content is at fault goes; one that merely cannot be
    // read now (rights, a full disk) is the user's to mend.
    const std::optional<QByteArray> bytes = databasefile::read(m_preferencesPath);
    if (!bytes)
        return false;
    const std::optional<Refusal> refusal = vardix::databasecandidate::refusePreferences(*bytes, m_preferencesPath);
    // No refusal means the file is sound and something else failed the load. Any cause but Data
    // means the trial itself could not be carried out, which says nothing about the content.
    if (!refusal || refusal->cause != Refusal::Cause::Data)
        return false;
    // If the old file cannot be kept, nothing is changed and the load simply fails; the user's
    // preferences are not given up for a fresh start.
    const std::optional<localfiles::SetAsideCopy> kept = localfiles::setAside(m_preferencesPath);
    if (!kept)
        return false;
    // The next load makes a fresh one.
    emit userWarningMessage(tr("The channel preferences could not be used (%1) and start afresh.").arg(refusal->reason)
                            + localfiles::whereKept(*kept));
    return true;
}

// Puts the program's own catalogue in place of a missing or unusable one. Nothing happens while no
// bundled path is set. As with the preferences, an existing file is touched only when its content
// is at fault.
bool ChannelManager::replaceDamagedCatalogue()
{
    if (m_bundledCataloguePath.isEmpty())
        return false;
    // Holds only if the file does not exist; otherwise the reason of the refusal takes its place
    // in the warning.
    QString cause = tr("it is missing");
    std::optional<localfiles::SetAsideCopy> kept;
    if (QFileInfo::exists(m_cataloguePath)) {
        const std::optional<QByteArray> bytes = databasefile::read(m_cataloguePath);
        if (!bytes)
            return false;
        const std::optional<Refusal> refusal
            = vardix::databasecandidate::refuseCatalogue(*bytes, m_cataloguePath, m_tablePrefix, m_language);
        if (!refusal || refusal->cause != Refusal::Cause::Data)
            return false;
        cause = refusal->reason;
        // Comes before the replacement, which would otherwise overwrite the only copy of the
        // user's file. Without a kept copy the restore is called off.
        kept = localfiles::setAside(m_cataloguePath);
        if (!kept)
            return false;
    }
    const std::optional<QByteArray> bundled = databasefile::read(m_bundledCataloguePath);
    // An empty text means success. An unreadable bundled copy puts its own reason into the same
    // variable, so the one test below covers both failures.
    const QString error = bundled ? databasefile::replace(m_cataloguePath, *bundled)
                                  : tr("the program's own copy cannot be read");
    if (!error.isEmpty()) {
        qInfo() << "Could not restore the catalogue from" << m_bundledCataloguePath << error;
        return false;
    }
    QString warning = tr("The channel catalogue could not be used (%1) and was replaced by the "
                                     "program's own.")
                          .arg(cause);
    // Nothing was kept when the file was missing, so the warning then names no place.
    if (kept)
        warning += localfiles::whereKept(*kept);
    emit userWarningMessage(warning);
    return true;
}

void ChannelManager::setBundledCatalogueFilePath(const QString &filePath)
{
    m_bundledCataloguePath = filePath;
}

// The bytes are tried before anything is closed or written, so refused data leaves the file on
// disk, the open connection and the channels shown as they were.
void ChannelManager::loadFixedChannelsFromDatabaseData(const QByteArray &fileData)
{
    qInfo() << "Loading fixed channels from database";
    // A catalogue cannot start afresh: without its tables there are no channels.
    if (const std::optional<Refusal> refusal = vardix::databasecandidate::refuseCatalogue(
            fileData, m_cataloguePath, m_tablePrefix, m_language)) {
        refuseDatabaseData(m_cataloguePath, refusalMessage(*refusal, QT_TRANSLATE_NOOP("ChannelManager", "The file is not a channel database: %1."),
                                                           QT_TRANSLATE_NOOP("ChannelManager", "Unable to check the channel database: %1.")));
        return;
    }
    replaceDatabaseAndReload(m_cataloguePath, fileData);
}

void ChannelManager::loadPreferencesFromDatabaseData(const QByteArray &fileData)
{
    if (const std::optional<Refusal> refusal
        = vardix::databasecandidate::refusePreferences(fileData, m_preferencesPath)) {
        refuseDatabaseData(m_preferencesPath,
                           refusalMessage(*refusal, QT_TRANSLATE_NOOP("ChannelManager", "The file is not a channel preferences database: %1."),
                                          QT_TRANSLATE_NOOP("ChannelManager", "Unable to check the channel preferences: %1.")));
        return;
    }
    // The whole catalogue is read again although only preferences changed: they are attached to
    // the same connection, and the channel query joins their values into its rows.
    replaceDatabaseAndReload(m_preferencesPath, fileData);
}

void ChannelManager::setPreferencesDatabaseFromBytes(const QByteArray &data)
{
    loadPreferencesFromDatabaseData(data);
}

void ChannelManager::refuseDatabaseData(const QString &path, const QString &userMessage)
{
    // Replacing a good database with bytes that cannot be one would lose the
    // user's data and leave every later load failing.
    qInfo() << "Refused to replace" << path << userMessage;
    emit userErrorMessage(userMessage);
}

void ChannelManager::replaceDatabaseAndReload(const QString &path, const QByteArray &data)
{
    setReady(false);
    // The connection has to let go of its files before one of them is replaced underneath it.
    releaseConnection();
    const QString error = databasefile::replace(path, data);
    if (!error.isEmpty()) {
        qInfo() << "Failed to replace" << path << error;
        emit userErrorMessage(tr("Unable to save %1: %2").arg(path, error));
    }
    // Runs after a failed replacement as well. The connection was closed above, so without this
    // load the manager would stay not ready even though the old file may still be usable.
    loadFixedChannelsFromDatabaseFile();
}

// An unreadable file gives empty bytes, so the caller cannot tell that case from a file that is
// empty.
QByteArray ChannelManager::getChannelsDatabaseAsBytes() const
{
    return databasefile::read(m_cataloguePath).value_or(QByteArray());
}

QByteArray ChannelManager::getPreferencesDatabaseAsBytes() const
{
    return databasefile::read(m_preferencesPath).value_or(QByteArray());
}

void ChannelManager::readPreferencesFromFile(const QUrl &filepath)
{
    const QString path = filepath.toLocalFile();
    const std::optional<QByteArray> data = databasefile::read(path);
    if (!data) {
        qInfo() << "Failed to read preferences from" << filepath;
        emit userErrorMessage(tr("Unable to read the channel preferences from %1.").arg(path));
        return;
    }
    // From here on a chosen file goes through the same trial as bytes from elsewhere before it may
    // replace the current preferences.
    loadPreferencesFromDatabaseData(*data);
}

void ChannelManager::writePreferencesToFile(const QUrl &filepath)
{
    const QString path = filepath.toLocalFile();
    const std::optional<QByteArray> data = databasefile::read(m_preferencesPath);
    const QString error = data ? databasefile::replace(path, *data)
                               : tr("the preferences cannot be read");
    if (!error.isEmpty()) {
        qInfo() << "Failed to write preferences to" << filepath << error;
        emit userErrorMessage(tr("Unable to write the channel preferences to %1: %2").arg(path, error));
    }
}

// The console's model holds a statement on this connection, so it is emptied before the connection
// is closed.
void ChannelManager::releaseConnection()
{
    m_queryResult->clear();
    connection::close();
}

void ChannelManager::setReady(bool ready)
{
    updateProperty(m_ready, ready, this, &ChannelManager::readyChanged);
}

void ChannelManager::replaceChannels(ChannelList list, QList<ChannelRecord> records)
{
    ChannelTable &table = list == ChannelList::Fixed ? m_fixedRecords : m_userRecords;
    ChannelListModel *model = list == ChannelList::Fixed ? m_fixedChannelsAndEvents : m_userChannelsAndEvents;
    // The table changes inside the model's reset. The model keeps the address of the list passed
    // here, so ChannelTable::replace() must refill that same list object rather than put another
    // in its place.
    model->setChannelList(table.records(), [&] { table.replace(std::move(records)); });
}

void ChannelManager::replaceEnumerations(ChannelList list, EnumerationTable enumerations)
{
    EnumerationTable &table = list == ChannelList::Fixed ? m_fixedEnumerations : m_userEnumerations;
    // Moved into the member before the model is filled from it, so that the list shown and the
    // lookups by id draw on the same data.
    table = std::move(enumerations);
    (list == ChannelList::Fixed ? m_fixedEnums : m_userEnums)
        ->setEnumerations(table.values, table.names, table.shortNames);
}

void ChannelManager::reloadExportedChannels()
{
    // If the stored flags cannot be read, the last set stays in force instead of every channel
    // losing its export flag.
    if (std::optional<QSet<VardixId::Raw>> exported = preferences().exportedChannels())
        m_exportedChannels = std::move(*exported);
}

void ChannelManager::renamePlaceholder()
{
    const QString name = vardix::channelrows::noChannelName();
    bool renamed = false;
    // Id 0 marks the placeholder. Rows that already carry the name are left alone, so a repeated
    // call sends no signals.
    m_fixedRecords.updateEach(VardixId(0), [&](ChannelRecord &record, int row) {
        if (record.name == name)
            return;
        record.name = name;
        record.abbreviation = name;
        m_fixedChannelsAndEvents->recordChanged(row);
        renamed = true;
    });
    if (renamed)
        emit channelPropertiesChanged();
}

// --- User channels ---------------------------------------------------------

void ChannelManager::setUserChannelsFromProtobuf(const std::shared_ptr<api::Channels> &channels)
{
    // A null pointer means there are no user channels: the old ones are removed, not kept.
    QList<ChannelRecord> records = channels ? vardix::userchannels::records(*channels) : QList<ChannelRecord>();
    for (ChannelRecord &record : records)
        record.applyUnitsOverride(m_unitConversion);
    // Counted before the list is moved away, after which its size can no longer be relied on.
    const qsizetype count = records.size();
    replaceChannels(ChannelList::User, std::move(records));
    qInfo() << "Loaded" << count << "user channels.";
    emit channelPropertiesChanged();
}

void ChannelManager::setUserEnumsFromProtobuf(const std::shared_ptr<api::UserEnums> &userEnums)
{
    if (!userEnums) {
        qInfo() << "User enums is null";
        // As with the user channels, null empties the list instead of leaving the last one in
        // place.
        replaceEnumerations(ChannelList::User, {});
        return;
    }
    EnumerationTable enumerations = vardix::userchannels::enumerations(*userEnums);
    qInfo() << "Loaded" << enumerations.size() << "user enums from protobuf";
    replaceEnumerations(ChannelList::User, std::move(enumerations));
}

void ChannelManager::setEnumAssociations(const std::shared_ptr<const api::EnumAssociations> &associations)
{
    // Cleared ahead of the null test, so a null pointer also drops the associations set earlier.
    m_enumAssociations.clear();
    if (!associations) {
        qInfo() << "No enum associations to load";
        return;
    }
    m_enumAssociations = vardix::userchannels::associations(*associations);
    qInfo() << "Loaded" << m_enumAssociations.size() << "channel-to-enum associations";
}

// --- Lookups ---------------------------------------------------------------

const ChannelRecord *ChannelManager::findChannel(VardixId id) const
{
    // The kind of the id alone decides which table is searched; an id missing there is not looked
    // for in the other one. The pointer leads into a table that later loads replace, so it should
    // not be kept.
    return (id.isUser() ? m_userRecords : m_fixedRecords).find(id);
}

QString ChannelManager::name(VardixId::Raw id) const
{
    const VardixId channel(id);
    if (const ChannelRecord *record = findChannel(channel))
        return record->name;
    // An id without a record still gives a readable name, for example "Unknown - 12 1" for base 12
    // and index 1.
    return tr("Unknown - %1 %2").arg(channel.baseId()).arg(channel.index());
}

QString ChannelManager::variableName(VardixId::Raw id) const
{
    const ChannelRecord *record = findChannel(VardixId(id));
    return record ? record->variableName : QString();
}

QString ChannelManager::units(VardixId::Raw id) const
{
    const ChannelRecord *record = findChannel(VardixId(id));
    return record ? record->activeUnits : QString();
}

int ChannelManager::decPlaces(VardixId::Raw id) const
{
    const ChannelRecord *record = findChannel(VardixId(id));
    return record ? record->shownDecPlaces() : 0;
}

AccessLevel::Level ChannelManager::accessLevel(VardixId::Raw id) const
{
    const ChannelRecord *record = findChannel(VardixId(id));
    return record ? AccessLevel::Level(record->accessLevel) : AccessLevel::All;
}

bool ChannelManager::exportEnabled(VardixId::Raw id) const
{
    return m_exportedChannels.contains(id);
}

double ChannelManager::lowpassTimeConstant(VardixId id) const
{
    const ChannelRecord *record = findChannel(id);
    return record ? record->lowpassTimeConstant : 0.0;
}

double ChannelManager::lowpassFrequencyHz(VardixId id) const
{
    const ChannelRecord *record = findChannel(id);
    return record ? record->effectiveLowpassFrequencyHz : 0.0;
}

bool ChannelManager::neverStale(VardixId id) const
{
    const ChannelRecord *record = findChannel(id);
    return record && record->neverStale;
}

// Nothing is returned for an unknown channel and also when the active units are the catalogue's
// own. A caller cannot tell the two apart, and in both cases has no conversion to apply.
std::optional<ConversionValues> ChannelManager::unitConversionFor(VardixId id) const
{
    const ChannelRecord *record = findChannel(id);
    if (!record || record->unitsId == record->activeUnitsId)
        return std::nullopt;
    return m_unitConversion.conversion(int(record->unitsId), int(record->activeUnitsId));
}

// Without a known conversion the number comes back unchanged, still in the units it came in. Equal
// units skip the lookup, so no rounding creeps in.
double ChannelManager::convertOrKeep(quint32 fromUnitsId, quint32 toUnitsId, double value) const
{
    if (fromUnitsId == toUnitsId)
        return value;
    return m_unitConversion.convert(int(fromUnitsId), int(toUnitsId), value).value_or(value);
}

double ChannelManager::value(VardixId::Raw id, double rawValue) const
{
    const ChannelRecord *record = findChannel(VardixId(id));
    return record ? convertOrKeep(record->unitsId, record->activeUnitsId, rawValue) : rawValue;
}

// The reverse of value(): the same records and the same fallback with the two units swapped. Both
// leave the number alone when the channel is unknown.
double ChannelManager::rawValue(VardixId::Raw id, double value) const
{
    const ChannelRecord *record = findChannel(VardixId(id));
    return record ? convertOrKeep(record->activeUnitsId, record->unitsId, value) : value;
}

std::optional<QString> ChannelManager::associatedValueName(VardixId id, const QVariant &value) const
{
    const auto association = m_enumAssociations.constFind(id);
    if (association == m_enumAssociations.constEnd())
        return std::nullopt;
    const quint32 enumId = *association;
    // A bit in the enumeration's id picks the table, not the kind of the channel, so a fixed
    // channel can be tied to a user enumeration.
    const EnumerationTable &table = (enumId & vardix::userchannels::userEnumerationBit) ? m_userEnumerations
                                                                                 : m_fixedEnumerations;
    return table.valueName(enumId, value.toInt());
}

// Tries the forms in a fixed order: plain text, the word from an association, the word from the
// record's own enumeration, and last a number. An association therefore wins over the enumeration
// that came with the channel.
QString ChannelManager::displayValue(VardixId::Raw id, const QVariant &value, bool convertUnits) const
{
    const VardixId channel(id);
    if (channel.isString())
        return value.toString();
    const ChannelRecord *record = findChannel(channel);
    if (!record)
        return value.toString();
    if (std::optional<QString> word = associatedValueName(channel, value))
        return *word;
    if (!record->enumValues.isEmpty())
        return record->enumValues.value(value.toInt(),
                                        QStringLiteral("Unknown: ") + value.toString());
    double number = value.toDouble();
    // The caller knows which units the value is in. With convertUnits it is in the record's base
    // units and is converted here; without it the value is taken to be in the shown units already,
    // and a second conversion would falsify it.
    if (convertUnits)
        number = convertOrKeep(record->unitsId, record->activeUnitsId, number);
    // An offset below the catalogue's decimals asks for "fewer than none":
    // show none, while decPlaces() keeps reporting the sum.
    return QString::number(number, 'F', vardix::decimals::bounded(record->shownDecPlaces()));
}

// The channel's own unit comes first, followed by those it converts to. These are the symbols a
// caller can hand back to setUnitsOverride().
QStringList ChannelManager::availableUnits(VardixId::Raw id) const
{
    const ChannelRecord *record = findChannel(VardixId(id));
    if (!record)
        return {};
    return QStringList{m_unitConversion.unitSymbol(int(record->unitsId))}
           + m_unitConversion.convertibleUnitSymbols(int(record->unitsId));
}

QString ChannelManager::enumName(quint32 enumId) const
{
    // The fixed table is asked first, so an id present in both gives the fixed name. The suffix
    // marks names that come from the user's table.
    if (const auto fixed = m_fixedEnumerations.names.constFind(enumId);
        fixed != m_fixedEnumerations.names.constEnd())
        return *fixed;
    if (const auto user = m_userEnumerations.names.constFind(enumId);
        user != m_userEnumerations.names.constEnd())
        return *user + QStringLiteral(" (User)");
    return QStringLiteral("Unknown Enum: %1").arg(enumId);
}

VardixId::Raw ChannelManager::findChannelIdByVariableName(const QString &variableName) const
{
    // An empty name would match the first channel that has no variable name. The result 0 means
    // "not found", and is also the id of the placeholder.
    if (variableName.isEmpty())
        return 0;
    for (const ChannelTable *table : {&m_fixedRecords, &m_userRecords}) {
        for (const ChannelRecord &record : table->records()) {
            if (record.variableName == variableName)
                return record.id.raw();
        }
    }
    return 0;
}

ChannelManagerCommon *ChannelManager::fromQmlContext(QObject *object)
{
    const QQmlContext *context = QQmlEngine::contextForObject(object);
    if (!context)
        return nullptr;
    // A missing property or an object of another type ends as a null pointer here, just as a
    // missing context does above, so callers have one case to test.
    return qobject_cast<ChannelManagerCommon *>(
        context->contextProperty(QStringLiteral("channelManager")).value<QObject *>());
}

// --- Preferences -----------------------------------------------------------

PreferenceStore ChannelManager::preferences() const
{
    // Made anew for each use, so no store outlives a reload that reopened the connection on
    // another file.
    return PreferenceStore(connection::database(), m_tablePrefix);
}

bool ChannelManager::preferencesAvailable() const
{
    // After a failed load the channels of an earlier one may still be on show while the connection
    // is closed. The setters ask here first and refuse in that state.
    if (connection::isOpen())
        return true;
    qInfo() << "Channel preferences are unavailable: the catalogue is not loaded";
    return false;
}

bool ChannelManager::canShowInstancesIn(quint16 baseId, int unitsId) const
{
    const QList<ChannelRecord> &fixed = m_fixedRecords.records();
    // An override is stored for a base id and reaches each instance of it, so one instance that
    // cannot be shown in the unit rules it out. The placeholder is passed over, and all_of() also
    // says yes when no record has this base id.
    return std::all_of(fixed.cbegin(), fixed.cend(), [&](const ChannelRecord &record) {
        return record.id.raw() == 0 || record.id.baseId() != baseId
               || record.canShowIn(quint32(unitsId), m_unitConversion);
    });
}

std::optional<int> ChannelManager::unitsForOverride(quint16 baseId, const QString &unitSymbol) const
{
    // Several units may share a symbol; the one to store is the one the
    // channel's unit list offers under it, the one its values convert to.
    const QList<int> candidates = m_unitConversion.unitIds(unitSymbol);
    // If a symbol belongs to units 4 and 9 and the instances can be shown only in 9, then 9 is
    // chosen. Where both would do, the first candidate wins.
    const auto shown = std::find_if(candidates.cbegin(), candidates.cend(),
                                    [&](int unitsId) { return canShowInstancesIn(baseId, unitsId); });
    return shown == candidates.cend() ? std::nullopt : std::optional<int>(*shown);
}

bool ChannelManager::setUnitsOverride(quint16 baseId, const QString &unitSymbol)
{
    if (!preferencesAvailable())
        return false;
    // Storing a unit the catalogue cannot convert to would show the base
    // values under the wrong unit until the next load dropped it again.
    const std::optional<int> unitsId = unitsForOverride(baseId, unitSymbol);
    if (!unitsId) {
        qInfo() << "Units override refused: channel" << baseId << "cannot be shown in" << unitSymbol;
        return false;
    }
    const bool stored = preferences().store(preference::Units, baseId, *unitsId);
    // Read back even when storing failed, so the records show what the database holds and not what
    // was asked for.
    reloadUnitsOverride(baseId);
    return stored;
}

bool ChannelManager::setUnitsOverrideForUnit(const QString &oldSymbol, const QString &newSymbol)
{
    bool allStored = true;
    const QList<ChannelRecord> &fixed = m_fixedRecords.records();
    // setUnitsOverride() changes this same list during the walk. Once it has moved a base channel
    // to the new unit, further instances of it no longer match the old symbol and are passed over.
    // A refusal does not stop the walk; it only makes the result false.
    for (int row = 0; row < fixed.size(); ++row) {
        if (fixed.at(row).activeUnits == oldSymbol)
            allStored &= setUnitsOverride(fixed.at(row).id.baseId(), newSymbol);
    }
    return allStored;
}

qint32 ChannelManager::referenceDecPlaces(quint16 baseId) const
{
    // Catalogue identifiers carry the version bit, so the reference instance is
    // found by its base identifier, not by the whole identifier.
    const QList<ChannelRecord> &fixed = m_fixedRecords.records();
    const auto reference = std::find_if(fixed.cbegin(), fixed.cend(), [&](const ChannelRecord &record) {
        return record.id.raw() != 0 && record.id.baseId() == baseId;
    });
    // The first instance in list order serves as the reference for the whole base channel; 0 is
    // used when there is none.
    return reference == fixed.cend() ? 0 : reference->effectiveDecPlaces;
}

// Stores the distance from the reference, not the number asked for: 1 place where the reference
// has 3 is stored as -2. Instances whose own count differs from the reference shift by the same
// amount, so they need not end up at the requested number.
bool ChannelManager::setDecimalPlacesOverride(quint16 baseId, int places)
{
    if (places < 0 || places > vardix::decimals::maxPlaces) {
        qInfo() << "Decimal places override refused: channel" << baseId << "places" << places;
        return false;
    }
    if (!preferencesAvailable()
        || !preferences().store(preference::DecimalPlacesOffset, baseId,
                                qint32(places - referenceDecPlaces(baseId))))
        return false;
    reloadDecimalPlacesOverrides(baseId);
    return true;
}

bool ChannelManager::clearDecimalPlacesOverride(quint16 baseId)
{
    if (!preferencesAvailable() || !preferences().clear(preference::DecimalPlacesOffset, baseId))
        return false;
    // The records are refreshed from the database instead of being set to 0 here, so they follow
    // what is really stored.
    reloadDecimalPlacesOverrides(baseId);
    return true;
}

bool ChannelManager::setLowpassFilterOverride(quint16 baseId, double hz)
{
    // NaN fails every comparison, so "hz < 0" alone would let it through; isfinite() stops it
    // together with infinity. Zero is accepted.
    if (!std::isfinite(hz) || hz < 0) {
        qInfo() << "Lowpass override refused: channel" << baseId << "frequency" << hz;
        return false;
    }
    if (!preferencesAvailable() || !preferences().store(preference::LowpassFrequency, baseId, hz))
        return false;
    reloadLowpassFilterOverrides(baseId);
    return true;
}

bool ChannelManager::clearLowpassFilterOverride(quint16 baseId)
{
    if (!preferencesAvailable() || !preferences().clear(preference::LowpassFrequency, baseId))
        return false;
    reloadLowpassFilterOverrides(baseId);
    return true;
}

bool ChannelManager::clearAllLowpassFilterOverrides()
{
    if (!preferencesAvailable() || !preferences().clearAll(preference::LowpassFrequency))
        return false;
    // Without a base id the read-back is not limited to one channel, to match the clearing of all
    // of them.
    reloadLowpassFilterOverrides(std::nullopt);
    return true;
}

// Works on the full id, so instances of one base channel can differ, unlike the overrides above.
// The flags live in a set of their own and not in the records, which is why no model row is
// announced.
bool ChannelManager::setExportEnabled(VardixId id, bool enabled)
{
    if (!preferencesAvailable() || !preferences().storeExportEnabled(id, enabled))
        return false;
    reloadExportedChannels();
    emit channelExportedChanged(id);
    emit channelPropertiesChanged();
    return true;
}

// The shared last step of the override setters. `apply` writes a stored value into a record and
// returns whether that changed anything; only then are the row and the `changed` signal sent. If
// the stored values could not be read, the records keep what they have. User channels are not
// touched.
template <typename Apply>
void ChannelManager::applyToFixedInstances(
    const std::optional<PreferenceStore::InstanceValues> &instances, Apply apply,
    ChannelChangedSignal changed)
{
    if (!instances)
        return;
    for (const PreferenceStore::InstanceValue &instance : *instances) {
        if (instance.id.raw() == 0)
            continue; // the "NO CHANNEL" placeholder holds no preferences
        m_fixedRecords.updateEach(instance.id, [&](ChannelRecord &record, int row) {
            if (!apply(record, instance.value))
                return;
            m_fixedChannelsAndEvents->recordChanged(row);
            emit(this->*changed)(instance.id);
        });
    }
}

void ChannelManager::reloadUnitsOverride(quint16 baseId)
{
    applyToFixedInstances(
        preferences().values(preference::Units, baseId),
        [this](ChannelRecord &record, const QVariant &stored) {
            const quint32 previous = record.overrideUnitsId;
            record.overrideUnitsId = stored.toUInt();
            // Must follow the new override id, from which it derives the active units, and come
            // before the row is announced, or views would fetch the old units.
            record.applyUnitsOverride(m_unitConversion);
            return record.overrideUnitsId != previous;
        },
        &ChannelManagerCommon::channelUnitsChanged);
}

void ChannelManager::reloadDecimalPlacesOverrides(quint16 baseId)
{
    applyToFixedInstances(
        preferences().values(preference::DecimalPlacesOffset, baseId),
        [](ChannelRecord &record, const QVariant &stored) {
            const qint32 previous = record.decPlacesOffset;
            // A null value reads as 0, which is no offset, so the record returns to its own
            // decimal places.
            record.decPlacesOffset = stored.toInt();
            return record.decPlacesOffset != previous;
        },
        &ChannelManagerCommon::channelDecimalPlacesChanged);
}

void ChannelManager::reloadLowpassFilterOverrides(std::optional<quint16> baseId)
{
    applyToFixedInstances(
        preferences().values(preference::LowpassFrequency, baseId),
        [](ChannelRecord &record, const QVariant &stored) {
            // Kept for the comparison after the setter has run, which looks at the override the
            // record ended up with rather than at the stored number.
            const double previous = record.lowpassFrequencyOverrideHz;
            // A stored 0 reads as "no override", as the load reads it, so the
            // filter in force does not change across a restart.
            record.setLowpassFrequencyOverride(stored.toDouble());
            return !(record.lowpassFrequencyOverrideHz == previous);
        },
        &ChannelManagerCommon::channelLowpassFilterChanged);
}

// --- SQL console -----------------------------------------------------------

void ChannelManager::sqlQuery(const QString &query)
{
    // Rows of the previous query go first, so they cannot stand beside an error that belongs to
    // this one.
    m_queryResult->clear();
    if (!connection::isOpen()) {
        setSqlError(QStringLiteral("The channel catalogue is not loaded."));
        return;
    }
    QSqlDatabase database = connection::database();
    QSqlQuery statement(database);
    if (!statement.exec(query)) {
        setSqlError(statement.lastError().text());
        return;
    }
    // Has to be asked before the statement is moved into the model on the next line; it also keeps
    // statements without rows out of the fetch loop.
    const bool givesRows = statement.isSelect();
    m_queryResult->setQuery(std::move(statement));
    // Every row now, so a damaged page further down shows as an error here
    // instead of as a table that silently ends.
    while (givesRows && m_queryResult->canFetchMore())
        m_queryResult->fetchMore();
    // The model keeps only the error of the first batch; the query knows the rest.
    QSqlError error = m_queryResult->lastError();
    if (!error.isValid())
        error = m_queryResult->query().lastError();
    // A transaction left open would hold every later preference write, each
    // reported as stored, until the next load closed the connection and
    // discarded them all. Starting one tells whether one is open; either way
    // the connection ends up without one.
    const bool leftOpen = !database.transaction();
    database.rollback();
    // An error of the statement itself takes precedence over the note about an open transaction,
    // since only one text can be shown.
    if (error.isValid())
        setSqlError(error.text());
    else if (leftOpen)
        setSqlError(QStringLiteral("The statement left a transaction open; it was rolled back."));
    else
        setSqlError(QStringLiteral("OK"));
}

void ChannelManager::setSqlError(const QString &sqlError)
{
    updateProperty(m_sqlError, sqlError, this, &ChannelManager::sqlErrorChanged);
}
