/*
 * Serves the rows of the base configuration list under channel roles. Whenever the base list
 * resets, the role maps are rebuilt by matching field names with the base role names, so both
 * directions of translation follow the element type now shown. A read either goes through the map
 * to the base list or is worked out from the bits of the element's id. A base dataChanged is
 * caught, its roles are translated, and it goes out again through the signal this class declares
 * under the same name.
 */
#include "presenter/configuration/configchannellistmodel.h"

#include "service/catalogue/channelroles.h"

namespace {

// The channel roles read straight from an element field, with the field's name.
struct ChannelField
{
    ChannelRole::Role role;
    QByteArrayView field;
};

constexpr ChannelField channelFields[] = {
    {ChannelRole::ChannelId, "id"},
    {ChannelRole::Name, "name"},
    {ChannelRole::Abbreviation, "abbreviation"},
    {ChannelRole::Units, "units"},
    {ChannelRole::Quantity, "quantity"},
    {ChannelRole::Category, "category"},
    {ChannelRole::Color, "color"},
    {ChannelRole::DisplayMin, "displayMin"},
    {ChannelRole::DisplayMax, "displayMax"},
    {ChannelRole::WarningMin, "warningMin"},
    {ChannelRole::WarningMax, "warningMax"},
    {ChannelRole::Interpolate, "interpolate"},
    {ChannelRole::DecPlaces, "decPlaces"},
    {ChannelRole::EnumerationText, "enumerationText"},
    {ChannelRole::VariableName, "variableName"},
    {ChannelRole::TypeId, "type"},
};

// The position must lie within 0 to 31, because shifting a 32-bit value further is undefined.
bool bit(quint32 id, int position)
{
    return (id >> position) & 1u;
}

} // namespace

ConfigChannelListModel::ConfigChannelListModel(QObject *parent) : ConfigListModel(parent)
{
    // The signal is named through QAbstractItemModel on purpose: connecting to this class's own
    // dataChanged would make the slot trigger itself when it emits.
    connect(this, &QAbstractItemModel::dataChanged, this, &ConfigChannelListModel::interceptBaseDataChanged);
    // The base list emits modelReset at the end of its reload, when its role names are already
    // rebuilt. Before the first reset the maps are empty.
    connect(this, &QAbstractItemModel::modelReset, this, &ConfigChannelListModel::rebuildRoleMaps);
}

QHash<int, QByteArray> ConfigChannelListModel::roleNames() const
{
    return ChannelRole::names();
}

void ConfigChannelListModel::rebuildRoleMaps()
{
    // The qualified call gets the element's names; the override in this class would return the
    // channel names.
    m_elementRoles = ConfigListModel::roleNames();
    m_channelToElementRole.clear();
    for (const ChannelField &fieldRole : channelFields) {
        int elementRole = 0;
        for (auto it = m_elementRoles.cbegin(); it != m_elementRoles.cend(); ++it) {
            // A QHash has no fixed order, so among equal names the lowest role number is taken to
            // keep the result repeatable. 0 means none found yet.
            if (it.value() == fieldRole.field && (elementRole == 0 || it.key() < elementRole))
                elementRole = it.key();
        }
        m_channelToElementRole.insert(fieldRole.role, elementRole);
    }
    m_elementToChannelRole.clear();
    for (auto it = m_channelToElementRole.cbegin(); it != m_channelToElementRole.cend(); ++it)
        m_elementToChannelRole.insert(it.value(), it.key());
}

quint32 ConfigChannelListModel::channelId(const QModelIndex &index) const
{
    // Bits of a 32-bit identifier, also when it comes as a negative int.
    return quint32(ConfigListModel::data(index, m_channelToElementRole.value(ChannelRole::ChannelId)).toLongLong());
}

QVariant ConfigChannelListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // Mapped roles are answered here, so the switch below is reached only by roles without an
    // entry in channelFields.
    const auto mapped = m_channelToElementRole.constFind(role);
    if (mapped != m_channelToElementRole.cend())
        return ConfigListModel::data(index, mapped.value());
    switch (role) {
    // For example, id 0x21020005 gives base id 5, instance 2, version 1 and, through bit 29, an
    // event.
    case ChannelRole::BaseId:
        return channelId(index) & 0xFFFFu;
    case ChannelRole::InstanceId:
        return (channelId(index) >> 16) & 0xFFu;
    case ChannelRole::Version:
        return (channelId(index) >> 24) & 1u;
    case ChannelRole::IsEvent:
        return bit(channelId(index), 29);
    case ChannelRole::IsString:
        return bit(channelId(index), 30);
    case ChannelRole::IsUser:
        return bit(channelId(index), 28);
    case ChannelRole::TypeName:
        return QString();
    case ChannelRole::IsPersistent:
        return false;
    default:
        return {};
    }
}

void ConfigChannelListModel::interceptBaseDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                                      const QList<int> &roles)
{
    QList<int> channelRoles;
    channelRoles.reserve(roles.size());
    // A role without a channel counterpart passes through unchanged. An empty list stays empty,
    // which Qt reads as all roles changed.
    for (int role : roles)
        channelRoles.append(m_elementToChannelRole.value(role, role));
    emit dataChanged(topLeft, bottomRight, channelRoles);
}
