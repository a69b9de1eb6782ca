#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QVariantHash>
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

    // A map holding exactly these entries: a free one made for the same key set (any
    // identity of it, such as the message type the keys come from), or a new child of the
    // owner.
    QQmlPropertyMap *mapWith(const QVariantHash &entries, const void *keySet);

    // Takes back a map of the owner that was replaced.
    void release(QQmlPropertyMap *map);

private:
    struct FreeMap
    {
        QPointer<QQmlPropertyMap> map;
        const void *keySet;
    };

    void makeFree(QQmlPropertyMap *map);

    QObject *const m_owner;
    QHash<const QQmlPropertyMap *, const void *> m_keySets; // of the maps made here, until deleted
    QList<FreeMap> m_free;
};
