#pragma once

#include "cataloguefixture.h"
#include "service/catalogue/channelmanager.h"
#include "service/catalogue/channelroles.h"

#include <QtCore/QAbstractItemModel>

#include <array>

// A catalogue service over the sample catalogue in a temporary folder. The
// catalogue owns Qt's default database connection, so a test keeps one alive
// at a time.
struct LoadedCatalogue
{
    // `prepare` runs on the catalogue file before the first load.
    explicit LoadedCatalogue(const QString &prepare = {}, const QString &locale = QStringLiteral("en"))
        : manager(QString(), locale)
    {
        prepared = fixture.isValid() && (prepare.isEmpty() || fixture.execute(prepare));
        manager.setChannelsDatabaseFilePath(fixture.cataloguePath());
        manager.setPreferencesDatabaseFilePath(fixture.preferencesPath());
        manager.loadFixedChannelsFromDatabaseFile();
    }

    const QList<ChannelRecord> &fixed() const { return manager.records(ChannelManager::ChannelList::Fixed); }

    CatalogueFixture fixture;
    bool prepared = false; // the fixture and `prepare` succeeded
    ChannelManager manager;
};

// The row of `model` whose channelId role holds `channelId`, or -1.
inline int rowOfChannel(const QAbstractItemModel &model, VardixId::Raw channelId)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data(ChannelRole::ChannelId).toUInt() == channelId)
            return row;
    }
    return -1;
}

// Sample catalogue channels the tests talk about.
namespace vardix::samplechannel {
constexpr VardixId::Raw engineSpeed = 0x01000010;        // rpm, no conversions, 20 Hz
constexpr VardixId::Raw coolantTemperature = 0x01000020; // °C, 1 decimal
constexpr VardixId::Raw oilTemperature = 0x01000021;
constexpr VardixId::Raw oilPressure = 0x01000030;        // kPa, 0 decimals
constexpr VardixId::Raw manifoldPressure = 0x01000032;   // kPa, 1 decimal
constexpr VardixId::Raw batteryVoltage = 0x01000040;     // V, 2 decimals
constexpr VardixId::Raw driveSpeed = 0x01000090;         // km/h, 1 decimal, 5 Hz
constexpr VardixId::Raw brakePressureFront = 0x0100008D; // kPa
constexpr VardixId::Raw gForceLateral = 0x010000A1;      // g, 10 Hz
constexpr VardixId::Raw gpsLatitude = 0x01000A34;        // unfiltered
constexpr VardixId::Raw satellitesInUse = 0x01000A37;    // no units, 0 decimals
constexpr VardixId::Raw gear = 0x01000070;
constexpr VardixId::Raw loggingStatus = 0x01000B00;      // "0=Disabled;1=Armed;2=Logging;3=Idle", never stale
constexpr VardixId::Raw telemetryStatus = 0x01000B02;    // JSON enumeration
constexpr VardixId::Raw knockLevel = 0x01000082;         // Developer
constexpr VardixId::Raw coprocessorStatus = 0x01000B50;  // Internal
constexpr VardixId::Raw driverName = 0x41000B20;         // text
constexpr quint16 tyrePressureBase = 0x50;               // four instances, kPa, 0 decimals, 1 Hz
constexpr std::array<VardixId::Raw, 4> tyrePressures{0x016E0050, 0x016F0050, 0x01850050, 0x01860050};
} // namespace vardix::samplechannel
