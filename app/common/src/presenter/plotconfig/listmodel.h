#pragma once

#include "presenter/plotconfig/propertiesjson.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QJsonArray>
#include <QtCore/QMetaProperty>

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// The meta-object part of every ListModel: what QML sees of the lists.
class ListModelSignals : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

public slots:
    // Both find the role by its name; setRowRoleData reports false whatever happens.
    virtual bool setRowRoleData(int rowIndex, const QVariant &value, const QString &roleName) = 0;
    virtual QVariant getRowRoleData(int rowIndex, const QString &roleName) const = 0;

signals:
    // Asks the items' owner to make a change the list does not make itself.
    void changeRequested(int pos, const QString &property, const QVariant &value);
};

// A list model that owns items of class T: QObjects, or values of a gadget type.
// Its roles are 256 + i for the i-th property T declares itself, named after the
// property. With RequestChanges, edits through setData are only asked for
// (changeRequested).
// QObject items also have a QObject parent (the object asking for them); the list
// deletes its items before that parent would, as long as the list itself is
// created before them among the parent's children.
// Value items are placed, replaced, moved and removed one row at a time, each
// change announced with the standard row signals, never as a reset.
template <typename T, bool RequestChanges>
class ListModel : public ListModelSignals
{
    static constexpr bool holdsObjects = std::is_base_of_v<QObject, T>;

public:
    static constexpr int firstRole = Qt::UserRole;

    explicit ListModel(QObject *parent = nullptr)
        : ListModelSignals(parent)
    {
    }

    int rowCount(const QModelIndex & = QModelIndex()) const override { return int(m_items.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const std::optional<QMetaProperty> property = propertyOf(index, role);
        if (!property)
            return {};
        const T *item = m_items[std::size_t(index.row())].get();
        if constexpr (holdsObjects)
            return property->read(item);
        else
            return property->readOnGadget(item);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        const std::optional<QMetaProperty> property = propertyOf(index, role);
        if (!property)
            return false;
        if constexpr (RequestChanges) {
            emit changeRequested(index.row(), QString::fromLatin1(property->name()), value);
            return false;
        } else {
            T *item = m_items[std::size_t(index.row())].get();
            bool written = false;
            if constexpr (holdsObjects)
                written = property->write(item, value);
            else
                written = property->writeOnGadget(item, value);
            if (!written)
                return false;
            emit dataChanged(index, index);
            return true;
        }
    }

    // Rows are editable; the root, which has no item, is not.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        const Qt::ItemFlags flags = ListModelSignals::flags(index);
        return index.isValid() ? flags | Qt::ItemIsEditable : flags;
    }

    QHash<int, QByteArray> roleNames() const override { return itemRoles(); }

    bool setRowRoleData(int rowIndex, const QVariant &value, const QString &roleName) override
    {
        if (const int role = itemRoles().key(roleName.toUtf8(), -1); role >= 0)
            setData(index(rowIndex, 0), value, role);
        return false;
    }

    QVariant getRowRoleData(int rowIndex, const QString &roleName) const override
    {
        const int role = itemRoles().key(roleName.toUtf8(), -1);
        return role >= 0 ? data(index(rowIndex, 0), role) : QVariant();
    }

    // The item of a row, or null.
    T *at(int row) const { return row >= 0 && row < rowCount() ? m_items[std::size_t(row)].get() : nullptr; }

    // Places a value item at the row (clamped into the list).
    void insertItem(int row, T item)
        requires(!holdsObjects)
    {
        row = std::clamp(row, 0, rowCount());
        beginInsertRows(QModelIndex(), row, row);
        m_items.insert(m_items.begin() + row, std::make_unique<T>(std::move(item)));
        endInsertRows();
    }

    // Replaces the value item of an existing row.
    void replaceItem(int row, T item)
        requires(!holdsObjects)
    {
        if (!at(row))
            return;
        *m_items[std::size_t(row)] = std::move(item);
        emit dataChanged(index(row, 0), index(row, 0));
    }

    // Takes the value item of an existing row to another existing row.
    void moveItem(int from, int to)
        requires(!holdsObjects)
    {
        if (!at(from) || !at(to) || from == to)
            return;
        // The destination names the row before which the item lands, counted before the move.
        beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
        auto item = std::move(m_items[std::size_t(from)]);
        m_items.erase(m_items.begin() + from);
        m_items.insert(m_items.begin() + to, std::move(item));
        endMoveRows();
    }

    // Removes one existing row.
    void removeItem(int row)
        requires(!holdsObjects)
    {
        if (!at(row))
            return;
        beginRemoveRows(QModelIndex(), row, row);
        m_items.erase(m_items.begin() + row);
        endRemoveRows();
    }

    // Shrinks the list from its end, or grows it with new items of `parent`.
    void resize(int count, QObject *parent)
    {
        beginResetModel();
        resizeItems(count, parent);
        endResetModel();
    }

    // As many items as the array has elements, each updated in place from its
    // element's members; members an element lacks leave the item's values.
    void itemsFromJson(const QJsonArray &array, QObject *parent)
    {
        beginResetModel();
        resizeItems(int(array.size()), parent);
        for (int row = 0; row < rowCount(); ++row)
            vardix::plotconfig::propertiesFromJson(*m_items[std::size_t(row)], T::staticMetaObject,
                                                   array.at(row).toObject());
        endResetModel();
    }

    QJsonArray itemsToJson() const
    {
        QJsonArray array;
        for (const auto &item : m_items)
            array.append(vardix::plotconfig::propertiesToJson(*item, T::staticMetaObject));
        return array;
    }

private:
    static const QHash<int, QByteArray> &itemRoles()
    {
        static const QHash<int, QByteArray> roles = [] {
            QHash<int, QByteArray> names;
            const QMetaObject &meta = T::staticMetaObject;
            for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
                names.insert(firstRole + i - meta.propertyOffset(), meta.property(i).name());
            return names;
        }();
        return roles;
    }

    std::optional<QMetaProperty> propertyOf(const QModelIndex &index, int role) const
    {
        if (!index.isValid() || index.row() >= rowCount() || !itemRoles().contains(role))
            return std::nullopt;
        const QMetaObject &meta = T::staticMetaObject;
        return meta.property(meta.propertyOffset() + role - firstRole);
    }

    void resizeItems(int count, QObject *parent)
    {
        const auto size = std::size_t(std::max(count, 0));
        if (size < m_items.size())
            m_items.resize(size);
        while (m_items.size() < size)
            m_items.push_back(std::make_unique<T>(parent));
    }

    std::vector<std::unique_ptr<T>> m_items;
};
