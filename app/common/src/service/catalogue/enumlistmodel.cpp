/*
 * Turns the enumeration maps into a flat list of rows for views. setEnumerations() joins the three
 * maps by identifier into m_entries within a model reset, and data() answers from those rows,
 * building the nested value list only when it is asked for.
 */
#include "service/catalogue/enumlistmodel.h"

EnumListModel::EnumListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int EnumListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent must report zero rows.
    if (parent.isValid())
        return 0;
    return int(m_entries.size());
}

QVariant EnumListModel::data(const QModelIndex &index, int role) const
{
    // Keeps an index of another model, or a row beyond the current list, from reaching at().
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() >= rowCount())
        return {};
    const EnumListEntry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case EnumNameRole:
        return entry.name;
    case EnumIdRole:
        return entry.enumId;
    case ValuesRole:
        return valueList(entry);
    default:
        return {};
    }
}

QHash<int, QByteArray> EnumListModel::roleNames() const
{
    // The override replaces the base class's names, so "display" is listed again to stay reachable
    // by name.
    return {
        {EnumIdRole, "enumId"},
        {EnumNameRole, "enumName"},
        {ValuesRole, "values"},
        {Qt::DisplayRole, "display"},
    };
}

void EnumListModel::setEnumerations(const QMap<quint32, EnumValueNames> &valuesById,
                                    const QMap<quint32, QString> &namesById,
                                    const QMap<quint32, EnumValueNames> &shortNamesById)
{
    beginResetModel();
    m_entries.clear();
    m_entries.reserve(valuesById.size());
    // QMap iterates in ascending key order, which gives the rows their identifier order.
    for (auto it = valuesById.cbegin(); it != valuesById.cend(); ++it) {
        const auto shortNames = shortNamesById.constFind(it.key());
        m_entries.append({
            it.key(),
            namesById.value(it.key(), QString::number(it.key())),
            it.value(),
            shortNames == shortNamesById.cend() ? std::nullopt : std::optional(shortNames.value()),
        });
    }
    endResetModel();
}

void EnumListModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

QVariantList EnumListModel::valueList(const EnumListEntry &entry)
{
    QVariantList values;
    values.reserve(entry.values.size());
    for (auto it = entry.values.cbegin(); it != entry.values.cend(); ++it) {
        // Empty both when the enumeration has no short names and when just this value lacks one,
        // so the "shortName" key is present either way.
        const QString shortName = entry.shortNames ? entry.shortNames->value(it.key()) : QString();
        values.append(QVariantMap{
            {QStringLiteral("value"), it.key()},
            {QStringLiteral("name"), it.value()},
            {QStringLiteral("shortName"), shortName},
        });
    }
    return values;
}
