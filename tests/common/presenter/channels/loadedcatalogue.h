#pragma once

#include "catalogueFixture.h"
#include "service/catalogue/channelmanager.h"

#include <QTest>

// A catalogue service over the shipped sample catalogue in a temporary folder.
// Call load() to read it; until then the service holds no channels.
struct LoadedCatalogue
{
    LoadedCatalogue()
    {
        manager.setChannelsDatabaseFilePath(fixture.cataloguePath());
        manager.setPreferencesDatabaseFilePath(fixture.preferencesPath());
    }

    bool load()
    {
        if (!fixture.isValid()) {
            qWarning() << "Catalogue fixture:" << fixture.errorString();
            return false;
        }
        manager.loadFixedChannelsFromDatabaseFile();
        return manager.ready();
    }

    CatalogueFixture fixture;
    ChannelManager manager{QString(), QStringLiteral("en")};
};

// The row of `model` whose channelId role holds `channelId`, or -1.
inline int rowOfChannel(const QAbstractItemModel &model, quint32 channelId)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data(Qt::UserRole).toUInt() == channelId)
            return row;
    }
    return -1;
}
