/*
 * Passes a source model through and answers four extra roles by asking the manager, using the
 * channel or units id read from the source row. Values are not cached here, but a view asks again
 * only after dataChanged, which is why a change of the export mark has to be turned into that
 * signal for the matching rows.
 */
#include "presenter/channels/channelpreferenceslistmodel.h"

#include "service/catalogue/channelmanager.h"
#include "service/catalogue/channelroles.h"

// PreferenceRole starts at Qt::UserRole + 28, so the last source role must be Qt::UserRole + 27.
// If source roles grew past that, data() would answer them with preferences.
static_assert(ChannelPreferencesListModel::AvailableUnitsRole == ChannelRole::LastChannelRole + 1);

ChannelPreferencesListModel::ChannelPreferencesListModel(const ChannelManager *manager, QObject *parent)
    : QIdentityProxyModel(parent)
    , m_manager(manager)
{
    // The export mark lives outside the channel records, so the lists below
    // this model never announce its change.
    connect(manager, &ChannelManagerCommon::channelExportedChanged, this,
            [this](VardixId id) { announceExportChange(id.raw()); });
}

QVariant ChannelPreferencesListModel::data(const QModelIndex &index, int role) const
{
    if (!sourceModel() || !index.isValid())
        return {};
    const QModelIndex sourceIndex = mapToSource(index);
    // A lambda, so the id is fetched only for the roles that need it; AvailableUnitsRole works
    // from the units id instead.
    const auto channelId = [&sourceIndex] { return VardixId(sourceIndex.data(ChannelRole::ChannelId).toUInt()); };
    switch (role) {
    case AvailableUnitsRole:
        return m_manager->unitConversion().convertibleUnitSymbols(sourceIndex.data(ChannelRole::UnitsId).toInt());
    case LowpassFilterHzRole:
        return m_manager->lowpassFrequencyHz(channelId());
    case DecimalPlacesRole:
        return m_manager->decPlaces(channelId().raw());
    case ExportEnabledRole:
        return m_manager->exportEnabled(channelId().raw());
    default:
        return sourceIndex.data(role);
    }
}

QHash<int, QByteArray> ChannelPreferencesListModel::roleNames() const
{
    // Starts from the source's names so its roles stay usable from QML; without a source only the
    // four preference names remain.
    QHash<int, QByteArray> names = sourceModel() ? sourceModel()->roleNames() : QHash<int, QByteArray>();
    names.insert(AvailableUnitsRole, "availableUnits");
    names.insert(LowpassFilterHzRole, "lowpassFilterHz");
    names.insert(DecimalPlacesRole, "decimalPlaces");
    names.insert(ExportEnabledRole, "exportEnabled");
    return names;
}

void ChannelPreferencesListModel::announceExportChange(quint32 channelId)
{
    // The scan does not stop at the first hit, so every row showing this channel is announced.
    // Naming the single role spares views from re-reading the others.
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex changed = index(row, 0);
        if (changed.data(ChannelRole::ChannelId).toUInt() == channelId)
            emit dataChanged(changed, changed, {ExportEnabledRole});
    }
}
