/*
 * Checks the item models through which a ChannelManager publishes its channels, events,
 * enumerations and query results, both from C++ and from QML. The fixed rows come from the loaded
 * catalogue and the user rows from protobuf messages; filters split each set into channels and
 * events, and joined lists put the user rows after the fixed ones. The tests go from the published
 * interface and its order, through single roles and row positions, to the signals sent on changes
 * and reloads. No manager is shared between tests, so a changed preference or user list does not
 * reach the next one.
 */
#include "loadedcatalogue.h"
#include "service/catalogue/channelflagfilter.h"
#include "service/catalogue/channellistmodel.h"
#include "service/catalogue/channelroles.h"
#include "service/catalogue/enumlistmodel.h"
#include "service/catalogue/listmodelconcatenator.h"

#include "messages.pb.h"

#include <QtCore/QStringListModel>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExpression>
#include <QtSql/QSqlQueryModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

// Made of parts: the low bits are the base id, 0x50, and the second byte is the instance, 0x6F, as
// rolesOfOneChannel expects.
constexpr quint32 tyrePressureFrontRight = 0x016F0050;
constexpr quint32 coolantTemperature = 0x01000020;
// The id itself tells channel from event: the two starting with 0x11 end up in the channel lists
// and the one starting with 0x31 in the event lists. The last id is sent among the events of a
// message and must still come out as a channel.
constexpr quint32 userChannelId = 0x11000201;
constexpr quint32 userEventId = 0x31000202;
constexpr quint32 userChannelListedAsEventId = 0x11000203;

// Builds a fresh message on each call, so a test may add to it without touching another. The
// pointers from add_channels and add_events belong to the message and must not be deleted.
std::shared_ptr<api::Channels> oneUserChannelAndEvent()
{
    auto channels = std::make_shared<api::Channels>();
    api::ChannelProperties *channel = channels->add_channels();
    channel->set_id(userChannelId);
    channel->set_name("Brake Bias");
    channel->set_variablename("BrakeBias");
    api::ChannelProperties *event = channels->add_events();
    event->set_id(userEventId);
    event->set_name("Bias Changed");
    event->set_variablename("BiasChanged");
    return channels;
}

QList<QAbstractItemModel *> everyList(const ChannelManager &manager)
{
    return {manager.fixedChannelsAndEvents(), manager.fixedChannels(),        manager.fixedEvents(),
            manager.persistentChannels(),     manager.userChannelsAndEvents(), manager.userChannels(),
            manager.userEvents(),             manager.allChannelsAndEvents(),  manager.allChannels(),
            manager.allEvents()};
}

// Looks the row up by id first, as its position depends on the list. A list without the channel
// gives an invalid QVariant.
QVariant roleOfChannel(const QAbstractItemModel &model, quint32 channelId, int role)
{
    const int row = rowOfChannel(model, channelId);
    return row < 0 ? QVariant() : model.index(row, 0).data(role);
}

// The manager's object-valued properties with their types, in the order QML
// and the meta-object list them, which is also the order of creation.
const QList<QPair<QByteArray, QByteArray>> publishedModels{
    {"fixedChannelsAndEvents", "ChannelListModel*"},
    {"fixedChannels", "ChannelOnlyFilter*"},
    {"fixedEvents", "EventOnlyFilter*"},
    {"persistentChannels", "PersistentFilter*"},
    {"userChannelsAndEvents", "ChannelListModel*"},
    {"userChannels", "ChannelOnlyFilter*"},
    {"userEvents", "EventOnlyFilter*"},
    {"allChannelsAndEvents", "ListModelConcatenator*"},
    {"allChannels", "ListModelConcatenator*"},
    {"allEvents", "ListModelConcatenator*"},
    {"allUnits", "QStringListModel*"},
    {"fixedEnums", "EnumListModel*"},
    {"userEnums", "EnumListModel*"},
    {"queryResult", "QSqlQueryModel*"},
};

// The methods of `type` itself, without those of its bases, of one kind.
QByteArrayList ownMethods(const QMetaObject &type, QMetaMethod::MethodType kind)
{
    QByteArrayList signatures;
    for (int i = type.methodOffset(); i < type.methodCount(); ++i) {
        if (type.method(i).methodType() == kind)
            signatures << type.method(i).methodSignature();
    }
    return signatures;
}

} // namespace

class TestChannelListModels : public QObject
{
    Q_OBJECT

private slots:
    // A manager that has loaded nothing must already give its role names, since a view may ask for
    // them before any row exists.
    void emptyUntilLoadedButRolesKnown()
    {
        const ChannelManager manager(QString(), QStringLiteral("en"));

        for (QAbstractItemModel *list : everyList(manager))
            QCOMPARE(list->rowCount(), 0);
        QCOMPARE(manager.allChannels()->roleNames(), ChannelRole::names());
        // Roles run from 256, channelId, to 283, isUser: 283 - 256 + 1 = 28 names.
        QCOMPARE(manager.allChannelsAndEvents()->roleNames().size(), 28);
        QCOMPARE(ListModelConcatenator().roleNames(), (QHash<int, QByteArray>()));
        QCOMPARE(ChannelRole::names().value(256), QByteArray("channelId"));
        QCOMPARE(ChannelRole::names().value(283), QByteArray("isUser"));
    }

    // Compares the meta-object with lists built from publishedModels, so a model that is added,
    // renamed or moved has to be changed there too. No instance is needed, as staticMetaObject
    // describes the class.
    void managerPublishesItsModelsInOrder()
    {
        const QMetaObject &type = ChannelManager::staticMetaObject;
        QByteArrayList signalList{"readyChanged(bool)"};
        QByteArrayList propertyList{"bool ready"};
        // Each model adds a signal and a property, for example
        // fixedChannelsChanged(ChannelOnlyFilter*) and ChannelOnlyFilter* fixedChannels. The ready
        // entries come before them and the SQL error after them.
        for (const auto &[name, typeName] : publishedModels) {
            signalList << name + "Changed(" + typeName + ")";
            propertyList << typeName + ' ' + name;
        }
        signalList << "sqlErrorChanged(QString)"
                   << "userErrorMessage(QString)"
                   << "userWarningMessage(QString)";
        propertyList << "QString sqlError";
        QCOMPARE(ownMethods(type, QMetaMethod::Signal), signalList);

        QByteArrayList slotNames;
        for (const QByteArray &signature : ownMethods(type, QMetaMethod::Slot))
            slotNames << signature.left(signature.indexOf('('));
        QCOMPARE(slotNames, (QByteArrayList{"setChannelsDatabaseFilePath", "setPreferencesDatabaseFilePath",
                                            "loadFixedChannelsFromDatabaseData", "loadPreferencesFromDatabaseData",
                                            "loadFixedChannelsFromDatabaseFile", "setUserChannelsFromProtobuf",
                                            "setUserEnumsFromProtobuf", "readPreferencesFromFile",
                                            "writePreferencesToFile", "sqlQuery"}));

        QCOMPARE(ownMethods(type, QMetaMethod::Method),
                 (QByteArrayList{"name(VardixId::Raw)", "variableName(VardixId::Raw)",
                                 "displayValue(VardixId::Raw,QVariant,bool)", "displayValue(VardixId::Raw,QVariant)",
                                 "units(VardixId::Raw)", "availableUnits(VardixId::Raw)", "decPlaces(VardixId::Raw)",
                                 "accessLevel(VardixId::Raw)", "value(VardixId::Raw,double)",
                                 "rawValue(VardixId::Raw,double)", "exportEnabled(VardixId::Raw)", "enumName(uint)",
                                 "findChannelIdByVariableName(QString)"}));

        QByteArrayList properties;
        for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
            const QMetaProperty property = type.property(i);
            properties << QByteArray(property.typeName()) + ' ' + property.name();
            // QML may read and watch the models but not replace them, so a property has no setter
            // and has a notify signal named after it.
            QVERIFY2(!property.isWritable(), property.name());
            QCOMPARE(property.notifySignal().name(), QByteArray(property.name()) + "Changed");
        }
        QCOMPARE(properties, propertyList);
    }

    void modelsAreTheManagersChildrenInCreationOrder()
    {
        const ChannelManager manager(QString(), QStringLiteral("en"));
        QObjectList published;
        for (const auto &[name, typeName] : publishedModels) {
            QObject *model = manager.property(name).value<QObject *>();
            QVERIFY2(model, name);
            QCOMPARE(model->parent(), &manager);
            published << model;
        }
        // QObject lists its children in the order they were attached, so this also fails if the
        // manager gains any other child, such as a helper object given it as parent.
        QCOMPARE(manager.children(), published);
    }

    void qmlReadsTheModelsThroughTheManager_data()
    {
        QTest::addColumn<QByteArray>("property");
        for (const auto &[name, typeName] : publishedModels)
            QTest::newRow(name.constData()) << name;
    }

    void qmlReadsTheModelsThroughTheManager()
    {
        QFETCH(QByteArray, property);
        // Declared before the engine and so destroyed after it, which keeps the manager alive as
        // long as QML can reach it.
        LoadedCatalogue catalogue;
        ChannelManager &manager = catalogue.manager;
        // Gives the user channel lists and the query result some rows, so that their match is not
        // merely 0 against 0.
        manager.setUserChannelsFromProtobuf(oneUserChannelAndEvent());
        manager.sqlQuery(QStringLiteral("SELECT name FROM base LIMIT 3"));
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("channelManager"), &manager);

        // With %1 replaced, the expression reads for example
        // channelManager.fixedChannels.rowCount(). It yields a number only if the property and the
        // model's method can both be reached from QML; otherwise it has an error or a value that
        // is not an int.
        QQmlExpression rows(engine.rootContext(), nullptr,
                            QStringLiteral("channelManager.%1.rowCount()").arg(QString::fromUtf8(property)));
        const QVariant qmlRows = rows.evaluate();

        QVERIFY2(!rows.hasError(), qPrintable(rows.error().toString()));
        QCOMPARE(qmlRows.typeId(), QMetaType::Int);
        QCOMPARE(qmlRows.toInt(), manager.property(property).value<QAbstractItemModel *>()->rowCount());
    }

    void listsSplitChannelsFromEvents()
    {
        LoadedCatalogue catalogue;
        ChannelManager &manager = catalogue.manager;
        QVERIFY(manager.ready());

        const QAbstractItemModel &fixed = *manager.fixedChannelsAndEvents();
        QVERIFY(fixed.rowCount() > 100);
        // Row 0 holds id 0, the entry for no channel. It counts as a channel, so it leads the
        // channel lists too and is absent from the events, where the lookup gives -1.
        const QModelIndex first = fixed.index(0, 0);
        QCOMPARE(first.data(ChannelRole::ChannelId), QVariant(0u));
        QCOMPARE(first.data(ChannelRole::Name).toString(), QStringLiteral("NO CHANNEL"));
        QCOMPARE(first.data(ChannelRole::Abbreviation).toString(), QStringLiteral("NO CHANNEL"));
        QCOMPARE(first.data(ChannelRole::IsEvent).toBool(), false);
        QCOMPARE(manager.fixedChannels()->index(0, 0).data(ChannelRole::Name).toString(), QStringLiteral("NO CHANNEL"));
        QCOMPARE(manager.allChannels()->index(0, 0).data(ChannelRole::ChannelId), QVariant(0u));
        QCOMPARE(rowOfChannel(*manager.fixedEvents(), 0), -1);

        // The two filters split the list without gap or overlap: their sizes add up to the whole,
        // and the loops check each row's kind.
        QCOMPARE(manager.fixedChannels()->rowCount() + manager.fixedEvents()->rowCount(), fixed.rowCount());
        for (int row = 0; row < manager.fixedEvents()->rowCount(); ++row)
            QVERIFY(manager.fixedEvents()->index(row, 0).data(ChannelRole::IsEvent).toBool());
        for (int row = 0; row < manager.fixedChannels()->rowCount(); ++row)
            QVERIFY(!manager.fixedChannels()->index(row, 0).data(ChannelRole::IsEvent).toBool());
        QCOMPARE(manager.persistentChannels()->rowCount(), 0);
        QCOMPARE(manager.allChannelsAndEvents()->rowCount(), fixed.rowCount());
    }

    void rolesOfOneChannel_data()
    {
        QTest::addColumn<quint32>("channelId");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");

        const quint32 tyre = tyrePressureFrontRight;
        QTest::newRow("channelId") << tyre << int(ChannelRole::ChannelId) << QVariant(tyre);
        QTest::newRow("baseId") << tyre << int(ChannelRole::BaseId) << QVariant(0x50u);
        QTest::newRow("instanceId") << tyre << int(ChannelRole::InstanceId) << QVariant(0x6Fu);
        // An invalid QVariant stands for a role that has no value for this channel, unlike color
        // below, which is a valid but empty string.
        QTest::newRow("typeName") << tyre << int(ChannelRole::TypeName) << QVariant();
        QTest::newRow("typeId") << tyre << int(ChannelRole::TypeId) << QVariant();
        QTest::newRow("name") << tyre << int(ChannelRole::Name) << QVariant("Tyre Pressure Front Right");
        QTest::newRow("abbreviation") << tyre << int(ChannelRole::Abbreviation) << QVariant("TPFR");
        QTest::newRow("baseUnits") << tyre << int(ChannelRole::BaseUnits) << QVariant("kPa");
        QTest::newRow("baseUnitsId") << tyre << int(ChannelRole::BaseUnitsId) << QVariant(5u);
        QTest::newRow("units") << tyre << int(ChannelRole::Units) << QVariant("kPa");
        QTest::newRow("unitsId") << tyre << int(ChannelRole::UnitsId) << QVariant(5u);
        QTest::newRow("quantity") << tyre << int(ChannelRole::Quantity) << QVariant("Pressure");
        QTest::newRow("version") << tyre << int(ChannelRole::Version) << QVariant(0);
        QTest::newRow("isEvent") << tyre << int(ChannelRole::IsEvent) << QVariant(false);
        QTest::newRow("isString") << tyre << int(ChannelRole::IsString) << QVariant(false);
        QTest::newRow("isPersistent") << tyre << int(ChannelRole::IsPersistent) << QVariant();
        QTest::newRow("category") << tyre << int(ChannelRole::Category) << QVariant("Tyres");
        QTest::newRow("color") << tyre << int(ChannelRole::Color) << QVariant(QString());
        QTest::newRow("decPlaces") << tyre << int(ChannelRole::DecPlaces) << QVariant(0);
        QTest::newRow("displayMin") << tyre << int(ChannelRole::DisplayMin) << QVariant(0.0);
        QTest::newRow("displayMax") << tyre << int(ChannelRole::DisplayMax) << QVariant(400.0);
        QTest::newRow("warningMin") << tyre << int(ChannelRole::WarningMin) << QVariant(150.0);
        QTest::newRow("warningMax") << tyre << int(ChannelRole::WarningMax) << QVariant(300.0);
        QTest::newRow("interpolate") << tyre << int(ChannelRole::Interpolate) << QVariant(true);
        QTest::newRow("variableName") << tyre << int(ChannelRole::VariableName) << QVariant("TyrePressureFrontRight");
        QTest::newRow("enumerationText") << 0x01000B00u << int(ChannelRole::EnumerationText) << QVariant();
        QTest::newRow("accessLevel") << 0x01000082u << int(ChannelRole::AccessLevel) << QVariant(3);
        QTest::newRow("isUser") << tyre << int(ChannelRole::IsUser) << QVariant(false);
        QTest::newRow("string channel") << 0x41000B20u << int(ChannelRole::IsString) << QVariant(true);
        QTest::newRow("first catalogue channel") << 0x01000001u << int(ChannelRole::ChannelId) << QVariant(16777217u);
        QTest::newRow("first catalogue channel base") << 0x01000001u << int(ChannelRole::BaseId) << QVariant(1u);
        QTest::newRow("display role") << tyre << int(Qt::DisplayRole) << QVariant();
        // IsUser is the last role, so one past it must give nothing, as must the display role
        // above.
        QTest::newRow("role past the table") << tyre << int(ChannelRole::IsUser + 1) << QVariant();
    }

    void rolesOfOneChannel()
    {
        QFETCH(quint32, channelId);
        QFETCH(int, role);
        QFETCH(QVariant, expected);

        LoadedCatalogue catalogue;
        ChannelManager &manager = catalogue.manager;
        QVERIFY(manager.ready());

        const QVariant actual = roleOfChannel(*manager.fixedChannelsAndEvents(), channelId, role);
        QCOMPARE(actual, expected);
        // QVariant compares numbers of different types by value, so 5 as int would equal 5u; the
        // type is therefore checked on its own. An invalid QVariant has no type to compare.
        if (expected.isValid())
            QCOMPARE(actual.metaType(), expected.metaType());
    }

    void preferenceChangesShowInTheirRow()
    {
        LoadedCatalogue catalogue;
        ChannelManager &manager = catalogue.manager;
        QVERIFY(manager.ready());
        const QAbstractItemModel &fixed = *manager.fixedChannelsAndEvents();
        const int row = rowOfChannel(fixed, coolantTemperature);
        // Listens on the joined list, so a change in the fixed rows has to be passed on by it to
        // be seen.
        QSignalSpy changes(manager.allChannels(), &QAbstractItemModel::dataChanged);

        // Overrides are keyed by the base id, 0x20, not by the full channel id 0x01000020.
        QVERIFY(manager.setUnitsOverride(0x20, QStringLiteral("°F")));
        QVERIFY(manager.setDecimalPlacesOverride(0x20, 3));

        const QModelIndex coolant = fixed.index(row, 0);
        QCOMPARE(coolant.data(ChannelRole::BaseUnits).toString(), QStringLiteral("°C"));
        QCOMPARE(coolant.data(ChannelRole::BaseUnitsId).toUInt(), 3u);
        QCOMPARE(coolant.data(ChannelRole::Units).toString(), QStringLiteral("°F"));
        QCOMPARE(coolant.data(ChannelRole::UnitsId).toUInt(), 4u);
        // The list shows the decimals of the units in effect, without the user's offset.
        QCOMPARE(coolant.data(ChannelRole::DecPlaces).toInt(), 1);
        QCOMPARE(manager.decPlaces(coolantTemperature), 3);

        QVERIFY(changes.count() >= 2);
        // The first signal is for one row, as both corners are the same index, and its empty role
        // list means that any role may have changed. No row moves in between, so the stored index
        // still points to the same channel.
        const QModelIndex changedIndex = changes.first().at(0).value<QModelIndex>();
        QCOMPARE(changedIndex.data(ChannelRole::ChannelId).toUInt(), coolantTemperature);
        QCOMPARE(changes.first().at(1).value<QModelIndex>(), changedIndex);
        QVERIFY(changes.first().at(2).value<QList<int>>().isEmpty());
    }

    void userRowsFollowFixedRows()
    {
        LoadedCatalogue catalogue;
        ChannelManager &manager = catalogue.manager;
        QVERIFY(manager.ready());
        std::shared_ptr<api::Channels> channels = oneUserChannelAndEvent();
        // The identifier, not the list a message came in, says what it is.
        api::ChannelProperties *listedAsEvent = channels->add_events();
        // The id starts with 0x11, so this entry is treated as a channel: the user events stay at
        // 1, and the user channels become 2, with this one at row 1.
        listedAsEvent->set_id(userChannelListedAsEventId);
        listedAsEvent->set_name("Lap Marker");
        manager.setUserChannelsFromProtobuf(channels);

        const int fixedRows = manager.fixedChannelsAndEvents()->rowCount();
        QCOMPARE(manager.userChannelsAndEvents()->rowCount(), 3);
        QCOMPARE(manager.allChannelsAndEvents()->rowCount(), fixedRows + 3);
        const QModelIndex firstUserRow = manager.allChannelsAndEvents()->index(fixedRows, 0);
        QCOMPARE(firstUserRow.data(ChannelRole::ChannelId).toUInt(), userChannelId);
        QCOMPARE(firstUserRow.data(ChannelRole::Name).toString(), QStringLiteral("Brake Bias"));
        QCOMPARE(firstUserRow.data(ChannelRole::IsUser), QVariant(false));

        QAbstractItemModel &allChannels = *manager.allChannels();
        // Two of the three user rows are channels and close the joined channel list, at its last
        // two rows; the event is missing there and ends the joined event list instead.
        QCOMPARE(rowOfChannel(allChannels, userChannelId), allChannels.rowCount() - 2);
        QCOMPARE(rowOfChannel(allChannels, userChannelListedAsEventId), allChannels.rowCount() - 1);
        QCOMPARE(rowOfChannel(allChannels, userEventId), -1);
        QAbstractItemModel &allEvents = *manager.allEvents();
        QCOMPARE(rowOfChannel(allEvents, userEventId), allEvents.rowCount() - 1);
        QCOMPARE(manager.userEvents()->rowCount(), 1);
        QCOMPARE(rowOfChannel(*manager.userEvents(), userChannelListedAsEventId), -1);
        QCOMPARE(rowOfChannel(*manager.userChannels(), userChannelListedAsEventId), 1);
    }

    void reloadKeepsTheOldRowsUntilTheReset()
    {
        LoadedCatalogue catalogue;
        ChannelManager &manager = catalogue.manager;
        const ChannelListModel &user = *manager.userChannelsAndEvents();
        QList<int> rowsWhenResetStarts;
        // Runs before the model swaps its rows, so rowCount must still report the old ones; a view
        // may read them until the reset has begun.
        connect(&user, &QAbstractItemModel::modelAboutToBeReset, this,
                [&] { rowsWhenResetStarts << user.rowCount(); });

        manager.setUserChannelsFromProtobuf(oneUserChannelAndEvent());
        manager.setUserChannelsFromProtobuf(nullptr);

        // The first reset starts from the empty list, the second from the channel and event put in
        // before.
        QCOMPARE(rowsWhenResetStarts, (QList<int>{0, 2}));
    }

    void listsHaveNoChildren()
    {
        LoadedCatalogue catalogue;
        ChannelManager &manager = catalogue.manager;
        QVERIFY(manager.ready());
        QAbstractItemModel &fixed = *manager.fixedChannelsAndEvents();

        QCOMPARE(fixed.rowCount(fixed.index(1, 0)), 0);
        // Row rowCount() is one past the end, so this index is invalid, like the
        // default-constructed one below, and both read as an empty QVariant.
        QCOMPARE(fixed.index(fixed.rowCount(), 0).data(ChannelRole::Name), QVariant());
        QCOMPARE(fixed.data(QModelIndex(), ChannelRole::Name), QVariant());
    }

    void everyListKeepsTheModelContract()
    {
        LoadedCatalogue catalogue;
        ChannelManager &manager = catalogue.manager;
        // The testers come after the catalogue, so they are destroyed first, while the models they
        // watch still exist. They follow the whole sequence below: loading, filling, emptying and
        // filling again.
        std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
        for (QAbstractItemModel *list : everyList(manager))
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                list, QAbstractItemModelTester::FailureReportingMode::QtTest));

        // The catalogue is already loaded, so this replaces existing rows while the testers are
        // watching.
        manager.loadFixedChannelsFromDatabaseFile();
        QVERIFY(manager.ready());
        manager.setUserChannelsFromProtobuf(oneUserChannelAndEvent());
        QVERIFY(manager.setUnitsOverride(0x50, QStringLiteral("psi")));
        // Comes after the override, so the psi found at the end, in place of the catalogue's kPa,
        // shows that unit preferences outlive a reload.
        manager.loadFixedChannelsFromDatabaseFile();
        manager.setUserChannelsFromProtobuf(std::make_shared<api::Channels>());
        manager.setUserChannelsFromProtobuf(oneUserChannelAndEvent());

        QCOMPARE(roleOfChannel(*manager.allChannels(), tyrePressureFrontRight, ChannelRole::Units).toString(),
                 QStringLiteral("psi"));
        QCOMPARE(manager.userChannels()->rowCount(), 1);
    }

    void catalogueEnumerationsAreListed()
    {
        LoadedCatalogue catalogue;
        ChannelManager &manager = catalogue.manager;
        QAbstractItemModelTester tester(manager.fixedEnums(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        manager.loadFixedChannelsFromDatabaseFile();
        QVERIFY(manager.ready());

        const EnumListModel &enums = *manager.fixedEnums();
        QList<quint32> ids;
        for (int row = 0; row < enums.rowCount(); ++row)
            ids << enums.index(row, 0).data(EnumListModel::EnumIdRole).toUInt();
        // Rows are in ascending id order, which the row numbers below depend on: row 8 is id 60
        // and row 6 is id 52.
        QCOMPARE(ids, (QList<quint32>{4, 9, 11, 42, 43, 50, 52, 58, 60}));
        QCOMPARE(enums.index(8, 0).data(EnumListModel::EnumNameRole).toString(), QStringLiteral("Enum 60"));
        const QVariantList telemetryValues = enums.index(6, 0).data(EnumListModel::ValuesRole).toList();
        QCOMPARE(telemetryValues.size(), 4);
        QCOMPARE(telemetryValues.at(2).toMap().value("shortName").toString(), QStringLiteral("On"));
        // Loading the catalogue fills only the fixed enumerations; setUserEnumsFromProtobuf is not
        // called here.
        QCOMPARE(manager.userEnums()->rowCount(), 0);
    }
};

// Runs under QCoreApplication without a GUI, which is enough for item models and a QML engine that
// shows nothing. The moc file is included because a Q_OBJECT class is declared in this source
// file.
QTEST_GUILESS_MAIN(TestChannelListModels)
#include "tst_channellistmodels.moc"
