#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QVariantList>
#include <QtQml/QQmlPropertyMap>

// Property maps of one owner, used again once nobody can hold them any more. Giving a
// new map its keys builds a meta-object, which costs far more than setting the values,
// and a configuration model publishes a new map for every change it hears of. A released
// map keeps its values until control returns to the event loop, as deleteLater would
// keep it alive until then, and only afterwards serves again.
class PropertyMapRecycler
{
public:
    explicit PropertyMapRecycler(QObject *owner);

    // A map holding these values under these keys (the same list for the same key set): a
    // free one made with the same keys, or a new child of the owner.
    QQmlPropertyMap *mapWith(const QList<QByteArray> &keys, const QVariantList &values);

    // Takes back a map of the owner that was replaced.
    void release(QQmlPropertyMap *map);

private:
    struct FreeMap
    {
        QPointer<QQmlPropertyMap> map;
        QList<QByteArray> keys;
    };

    void makeFree(QQmlPropertyMap *map);

    QObject *const m_owner;
    QHash<const QQmlPropertyMap *, QList<QByteArray>> m_keys; // of the maps made here, until deleted
    QList<FreeMap> m_free;
};
