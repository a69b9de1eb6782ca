/*
 * Turns channel records into a Qt list model through one table that pairs each role with its name
 * and a function reading its value. data() finds the entry by the role's number, and the role
 * names given to QML are built from the same table, so the two cannot disagree. The model only
 * points at a list owned elsewhere and shows no rows until it has been given one.
 */
#include "service/catalogue/channellistmodel.h"

#include "service/catalogue/channelroles.h"

#include <array>

namespace {

using RoleValue = QVariant (*)(const ChannelRecord &);

// One entry of the role table. The entries must follow the numbering in ChannelRole, since a
// swapped pair would give each role the other's value. An entry left out at the end would hold
// null pointers, and data() calls `value` without a check.
struct RoleDefinition
{
    const char *name;
    RoleValue value;
};

// Stands in for roles that have a name but no value here, such as typeName and isPersistent. Their
// entries must stay, or the later ones would move to the wrong role.
QVariant none(const ChannelRecord &)
{
    return {};
}

// Indexed by role number minus ChannelRole::ChannelId.
constexpr std::array<RoleDefinition, ChannelRole::LastChannelRole - ChannelRole::ChannelId + 1> roleDefinitions{{
    {"channelId", [](const ChannelRecord &r) { return QVariant(r.id.raw()); }},
    {"baseId", [](const ChannelRecord &r) { return QVariant(uint(r.id.baseId())); }},
    {"instanceId", [](const ChannelRecord &r) { return QVariant(uint(r.id.index())); }},
    {"typeName", none},
    {"typeId", none},
    {"name", [](const ChannelRecord &r) { return QVariant(r.name); }},
    {"abbreviation", [](const ChannelRecord &r) { return QVariant(r.abbreviation); }},
    {"baseUnits", [](const ChannelRecord &r) { return QVariant(r.units); }},
    {"baseUnitsId", [](const ChannelRecord &r) { return QVariant(r.unitsId); }},
    {"units", [](const ChannelRecord &r) { return QVariant(r.activeUnits); }},
    {"unitsId", [](const ChannelRecord &r) { return QVariant(r.activeUnitsId); }},
    {"quantity", [](const ChannelRecord &r) { return QVariant(r.quantity); }},
    {"version", [](const ChannelRecord &) { return QVariant(0); }},
    {"isEvent", [](const ChannelRecord &r) { return QVariant(r.isEvent); }},
    {"isString", [](const ChannelRecord &r) { return QVariant(r.isString); }},
    {"isPersistent", none},
    {"category", [](const ChannelRecord &r) { return QVariant(r.category); }},
    {"color", [](const ChannelRecord &r) { return QVariant(r.color); }},
    {"decPlaces", [](const ChannelRecord &r) { return QVariant(r.effectiveDecPlaces); }},
    {"displayMin", [](const ChannelRecord &r) { return QVariant(r.displayMin); }},
    {"displayMax", [](const ChannelRecord &r) { return QVariant(r.displayMax); }},
    {"warningMin", [](const ChannelRecord &r) { return QVariant(r.warningMin); }},
    {"warningMax", [](const ChannelRecord &r) { return QVariant(r.warningMax); }},
    {"interpolate", [](const ChannelRecord &r) { return QVariant(r.interpolate); }},
    {"variableName", [](const ChannelRecord &r) { return QVariant(r.variableName); }},
    {"enumerationText", none},
    {"accessLevel", [](const ChannelRecord &r) { return QVariant(r.accessLevel); }},
    {"isUser", [](const ChannelRecord &) { return QVariant(false); }},
}};

// Role ChannelId + 5 gives position 5, the entry for "name". The sign is tested before the cast to
// size_t, which would turn a negative position into a huge index.
const RoleDefinition *definitionOf(int role)
{
    const int position = role - ChannelRole::ChannelId;
    if (position < 0 || position >= int(roleDefinitions.size()))
        return nullptr;
    return &roleDefinitions[size_t(position)];
}

QHash<int, QByteArray> buildRoleNames()
{
    QHash<int, QByteArray> names;
    for (size_t position = 0; position < roleDefinitions.size(); ++position)
        names.insert(ChannelRole::ChannelId + int(position), roleDefinitions[position].name);
    return names;
}

} // namespace

const QHash<int, QByteArray> &ChannelRole::names()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QHash<int, QByteArray> roleNames = buildRoleNames();
    return roleNames;
}

ChannelListModel::ChannelListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ChannelListModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children: a valid parent must report none, or views and
    // proxies would see every row repeated under every row.
    if (parent.isValid() || !m_records)
        return 0;
    return int(m_records->size());
}

QVariant ChannelListModel::data(const QModelIndex &index, int role) const
{
    // An index of another model, such as a proxy's that was not mapped back, is refused because
    // its row may mean a different record here. rowCount() is 0 while no list is set, so this test
    // also guards the m_records pointer below.
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() >= rowCount())
        return {};
    const RoleDefinition *definition = definitionOf(role);
    if (!definition)
        return {};
    return definition->value(m_records->at(index.row()));
}

QHash<int, QByteArray> ChannelListModel::roleNames() const
{
    return ChannelRole::names();
}

void ChannelListModel::recordChanged(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const QModelIndex changed = index(row, 0);
    // Qt reads an empty role list as "any role may have changed".
    emit dataChanged(changed, changed, {});
}
