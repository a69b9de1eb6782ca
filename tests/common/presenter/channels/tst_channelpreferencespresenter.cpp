/*
 * Checks that preference requests made through the presenter reach the channel catalogue and come
 * back through the list the presenter offers to views. Most tests build a Preferences pair, ask
 * the presenter to change a unit, decimal places, a lowpass filter or the export flag, and read
 * the outcome from the ChannelManager or from the list's extra roles. Log lines under test are
 * announced before the request that writes them. The last tests use a manager without channels,
 * whose list is empty.
 */
#include "presenter/channels/channelpreferenceslistmodel.h"
#include "presenter/channels/channelpreferencespresenter.h"
#include "service/catalogue/channelflagfilter.h"
#include "service/catalogue/channelroles.h"

#include "loadedcatalogue.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>

namespace {

using namespace vardix::samplechannel;
constexpr quint32 tyrePressureFrontLeft = tyrePressures[0];
constexpr quint32 tyrePressureFrontRight = tyrePressures[1];
// Base identifier of the tyre pressures with index 3 and version 1: no catalogue row has it.
constexpr quint32 tyrePressureIndex3 = 0x01030050;

// The loaded catalogue and the presenter, as the program wires them.
struct Preferences
{
    Preferences() { QVERIFY(catalogue.manager.ready()); }

    // Finds the row by channel id on each call, so a test need not know the list order. A channel
    // that is not listed gives an invalid QVariant, which converts to 0, false or an empty list.
    QVariant roleOf(quint32 channelId, int role) const
    {
        const QAbstractItemModel &channels = *presenter.channels();
        const int row = rowOfChannel(channels, channelId);
        return row < 0 ? QVariant() : channels.index(row, 0).data(role);
    }

    // Declared before the presenter, which takes a pointer to the manager inside it: members are
    // built in this order and destroyed in reverse.
    LoadedCatalogue catalogue;
    ChannelPreferencesPresenter presenter{&catalogue.manager};
};

} // namespace

class TestChannelPreferencesPresenter : public QObject
{
    Q_OBJECT

private slots:
    void listsValueChannelsWithPreferenceRoles()
    {
        Preferences preferences;
        const QAbstractItemModel &channels = *preferences.presenter.channels();
        QAbstractItemModelTester tester(preferences.presenter.channels(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        // The list adds roles to the catalogue's channels but neither adds nor drops rows.
        QCOMPARE(channels.rowCount(), preferences.catalogue.manager.fixedChannels()->rowCount());
        const QHash<int, QByteArray> roles = channels.roleNames();
        // Four of these are the list's own roles, 284 to 287, the same four that
        // listWithoutSourceHasOnlyItsOwnRoles() finds alone; the other 28 come from the source.
        QCOMPARE(roles.size(), 32);
        QCOMPARE(roles.value(ChannelRole::Name), QByteArray("name"));
        QCOMPARE(roles.value(284), QByteArray("availableUnits"));
        QCOMPARE(roles.value(285), QByteArray("lowpassFilterHz"));
        QCOMPARE(roles.value(286), QByteArray("decimalPlaces"));
        QCOMPARE(roles.value(287), QByteArray("exportEnabled"));

        // The unit now shown, kPa, is left out of the choices. A channel whose unit has no
        // conversions, as below, gives an empty list.
        QCOMPARE(preferences.roleOf(tyrePressureFrontLeft, 284).toStringList(), (QStringList{"psi", "bar", "Pa"}));
        QCOMPARE(preferences.roleOf(engineSpeed, 284).toStringList(), QStringList());
        QCOMPARE(preferences.roleOf(tyrePressureFrontLeft, 285).toDouble(), 1.0);
        QCOMPARE(preferences.roleOf(batteryVoltage, 286).toInt(), 2);
        QCOMPARE(preferences.roleOf(tyrePressureFrontLeft, 287).toBool(), false);
        QCOMPARE(preferences.roleOf(tyrePressureFrontLeft, ChannelRole::Units).toString(), QStringLiteral("kPa"));
    }

    void requestsAreLoggedAndReachTheCatalogue()
    {
        Preferences preferences;
        ChannelPreferencesPresenter &presenter = preferences.presenter;
        const ChannelManager &manager = preferences.catalogue.manager;

        // ignoreMessage() must come before the call, and the test fails if the message never
        // appears. The log shows ids in decimal: 0x01030050 is 16973904.
        QTest::ignoreMessage(QtInfoMsg, "Unit change request 16973904 \"psi\"");
        presenter.overrideChannelUnit(tyrePressureIndex3, QStringLiteral("psi"));
        // The request named the base identifier, yet both tyre channels change: a unit is shared
        // between them.
        QCOMPARE(manager.units(tyrePressureFrontLeft), QStringLiteral("psi"));
        QCOMPARE(manager.units(tyrePressureFrontRight), QStringLiteral("psi"));

        QTest::ignoreMessage(QtInfoMsg, "Export enabled change request 16973904 true");
        presenter.setExportEnabled(tyrePressureIndex3, true);
        QVERIFY(manager.exportEnabled(tyrePressureIndex3));
        // Unlike the unit, the export flag stays with the exact identifier it was set for.
        QVERIFY(!manager.exportEnabled(tyrePressureFrontLeft));

        QTest::ignoreMessage(QtInfoMsg, "Decimal places change request 16777360 3");
        presenter.overrideDecimalPlaces(driveSpeed, 3);
        QCOMPARE(manager.decPlaces(driveSpeed), 3);
        QTest::ignoreMessage(QtInfoMsg, "Decimal places reset request 16777360");
        presenter.resetDecimalPlaces(driveSpeed);
        // Resetting drops the override of 3 and uncovers the catalogue's own value again.
        QCOMPARE(manager.decPlaces(driveSpeed), 1);

        QTest::ignoreMessage(QtInfoMsg, "Lowpass filter change request 16777360 2.5");
        presenter.overrideLowpassFilterHz(driveSpeed, 2.5);
        QCOMPARE(manager.lowpassFrequencyHz(VardixId(driveSpeed)), 2.5);
        QTest::ignoreMessage(QtInfoMsg, "Lowpass filter clear request 16777360");
        presenter.clearLowpassFilterHz(driveSpeed);
        QCOMPARE(manager.lowpassFrequencyHz(VardixId(driveSpeed)), 5.0);

        // Two channels are overridden so that the reset is seen to reach more than one, each
        // returning to its own default of 5 or 20 Hz.
        presenter.overrideLowpassFilterHz(driveSpeed, 2.5);
        presenter.overrideLowpassFilterHz(engineSpeed, 7);
        QTest::ignoreMessage(QtInfoMsg, "Reset all filters");
        presenter.resetAllFilters();
        QCOMPARE(manager.lowpassFrequencyHz(VardixId(driveSpeed)), 5.0);
        QCOMPARE(manager.lowpassFrequencyHz(VardixId(engineSpeed)), 20.0);
    }

    void overrideUnitMovesEveryChannelShownInThatUnit()
    {
        Preferences preferences;
        const ChannelManager &manager = preferences.catalogue.manager;
        // Takes this channel out of kPa first, so that the change from kPa to psi below has to
        // pass it by.
        preferences.presenter.overrideChannelUnit(tyrePressureFrontLeft, QStringLiteral("bar"));

        QTest::ignoreMessage(QtInfoMsg, "Unit change request \"kPa\" \"psi\"");
        preferences.presenter.overrideUnit(QStringLiteral("kPa"), QStringLiteral("psi"));

        QCOMPARE(manager.units(oilPressure), QStringLiteral("psi"));
        QCOMPARE(manager.units(brakePressureFront), QStringLiteral("psi"));
        QCOMPARE(manager.units(tyrePressureFrontLeft), QStringLiteral("bar"));
    }

    void rolesFollowThePreferences()
    {
        Preferences preferences;
        ChannelPreferencesPresenter &presenter = preferences.presenter;
        QSignalSpy changes(presenter.channels(), &QAbstractItemModel::dataChanged);

        presenter.overrideChannelUnit(tyrePressureFrontLeft, QStringLiteral("psi"));
        // The choices follow the current unit: psi itself is gone and kPa is now offered.
        QCOMPARE(preferences.roleOf(tyrePressureFrontLeft, 284).toStringList(), (QStringList{"kPa", "bar"}));

        presenter.overrideDecimalPlaces(driveSpeed, 4);
        QCOMPARE(preferences.roleOf(driveSpeed, 286).toInt(), 4);

        // A filter of 0 Hz does not show as 0: the role still reads the default of 5.
        presenter.overrideLowpassFilterHz(driveSpeed, 0);
        QCOMPARE(preferences.roleOf(driveSpeed, 285).toDouble(), 5.0);
        presenter.overrideLowpassFilterHz(driveSpeed, 0.25);
        QCOMPARE(preferences.roleOf(driveSpeed, 285).toDouble(), 0.25);

        // Drops the signals of the earlier requests, so that the count below belongs to the export
        // change alone.
        changes.clear();
        presenter.setExportEnabled(driveSpeed, true);
        QCOMPARE(preferences.roleOf(driveSpeed, 287).toBool(), true);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).value<QModelIndex>().data(ChannelRole::ChannelId).toUInt(), driveSpeed);
        // Naming just the changed role spares views from reading the row's other roles again.
        QCOMPARE(changes.first().at(2).value<QList<int>>(), (QList<int>{287}));
    }

    void refusedChangesAreReported()
    {
        Preferences preferences;
        ChannelPreferencesPresenter &presenter = preferences.presenter;
        const ChannelManager &manager = preferences.catalogue.manager;

        // Each request breaks a different rule: a unit that does not convert from km/h, a target
        // that does not convert from kPa, a negative count and a NaN. The values read afterwards
        // show that a refusal leaves the old ones in place.
        QVERIFY(!presenter.overrideChannelUnit(driveSpeed, QStringLiteral("°C")));
        QVERIFY(!presenter.overrideUnit(QStringLiteral("kPa"), QStringLiteral("rpm")));
        QVERIFY(!presenter.overrideDecimalPlaces(driveSpeed, -1));
        QVERIFY(!presenter.overrideLowpassFilterHz(driveSpeed, std::numeric_limits<double>::quiet_NaN()));
        QCOMPARE(manager.units(driveSpeed), QStringLiteral("km/h"));
        QCOMPARE(manager.units(oilPressure), QStringLiteral("kPa"));
        QCOMPARE(manager.decPlaces(driveSpeed), 1);
        QCOMPARE(manager.lowpassFrequencyHz(VardixId(driveSpeed)), 5.0);

        QVERIFY(presenter.overrideChannelUnit(driveSpeed, QStringLiteral("mph")));
        QVERIFY(presenter.overrideUnit(QStringLiteral("kPa"), QStringLiteral("psi")));
        // Zero is a valid number of decimal places; the refused -1 lies just below the limit.
        QVERIFY(presenter.overrideDecimalPlaces(driveSpeed, 0));
        QVERIFY(presenter.resetDecimalPlaces(driveSpeed));
        QVERIFY(presenter.overrideLowpassFilterHz(driveSpeed, 2));
        QVERIFY(presenter.clearLowpassFilterHz(driveSpeed));
        // The one filter override was cleared just above, so this also shows that a reset with
        // none left still succeeds.
        QVERIFY(presenter.resetAllFilters());
        QVERIFY(presenter.setExportEnabled(driveSpeed, true));
    }

    void conversionsForUnitName_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("conversions");

        QTest::newRow("unknown symbol") << "nope" << QStringList();
        QTest::newRow("unit without conversions") << "rpm" << QStringList();
        QTest::newRow("temperature") << "°C" << QStringList{"°F"};
        // The order is that of the unit ids, not the alphabet, which would put "bar" before "kPa".
        QTest::newRow("pressure, in unit id order") << "psi" << QStringList{"kPa", "bar"};
    }

    void conversionsForUnitName()
    {
        QFETCH(QString, unit);
        QFETCH(QStringList, conversions);

        Preferences preferences;
        QCOMPARE(preferences.presenter.conversionsForUnitName(unit), conversions);
    }

    void withoutCatalogueNothingIsListed()
    {
        // load() belongs to LoadedCatalogue, and nothing is read into this bare manager, so it
        // knows no channels or units.
        ChannelManager unloaded(QString(), QStringLiteral("en"));
        ChannelPreferencesPresenter presenter(&unloaded);
        QCOMPARE(presenter.channels()->rowCount(), 0);
        QCOMPARE(presenter.conversionsForUnitName(QStringLiteral("kPa")), QStringList());
        QVERIFY(!presenter.overrideDecimalPlaces(driveSpeed, 2));
        // A channel the manager does not know reads as 0 decimal places, so the refused 2 left no
        // trace.
        QCOMPARE(unloaded.decPlaces(driveSpeed), 0);
    }

    void listWithoutSourceHasOnlyItsOwnRoles()
    {
        ChannelManager unloaded(QString(), QStringLiteral("en"));
        ChannelPreferencesPresenter presenter(&unloaded);
        ChannelPreferencesListModel list(&unloaded);
        QCOMPARE(list.roleNames().size(), 4);
        // An invalid index gives an empty QVariant even for a role the list itself provides.
        QCOMPARE(list.data(QModelIndex(), ChannelPreferencesListModel::DecimalPlacesRole), QVariant());

        QSignalSpy channelsChanges(&presenter, &ChannelPreferencesPresenter::channelsChanged);
        // Setting the list already in use is no change, so it returns false and sends no signal;
        // the single signal counted below comes from the second call.
        QVERIFY(!presenter.set_channels(presenter.channels()));
        QVERIFY(presenter.set_channels(&list));
        QCOMPARE(channelsChanges.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestChannelPreferencesPresenter)
#include "tst_channelpreferencespresenter.moc"
