#pragma once

#include "service/catalogue/channelrecord.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QMap>

#include <optional>

// Lists enumerations, the named value sets of enumerated channels, in
// identifier order, with the names and short names of their values.
class EnumListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum EnumRole {
        EnumIdRole = Qt::UserRole + 1,
        ValuesRole,
        EnumNameRole,
    };
    Q_ENUM(EnumRole)

    explicit EnumListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row: one row per key of `valuesById` (an empty map of
    // values still gets its row), named from `namesById` or, without a name
    // there, by its identifier. A name without values gets no row.
    void setEnumerations(const QMap<quint32, EnumValueNames> &valuesById, const QMap<quint32, QString> &namesById,
                         const QMap<quint32, EnumValueNames> &shortNamesById);
    void clear();

private:
    struct EnumListEntry
    {
        quint32 enumId = 0;
        QString name;
        EnumValueNames values; // shared with the owner's maps
        std::optional<EnumValueNames> shortNames;
    };

    static QVariantList valueList(const EnumListEntry &entry);

    QList<EnumListEntry> m_entries;
};
