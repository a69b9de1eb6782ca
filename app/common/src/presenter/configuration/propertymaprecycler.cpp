#include "presenter/configuration/propertymaprecycler.h"

namespace {

// Maps kept for use again; a burst of changes within one turn of the event loop releases
// more, which are deleted.
constexpr qsizetype MaxFreeMaps = 2;

} // namespace

PropertyMapRecycler::PropertyMapRecycler(QObject *owner) : m_owner(owner)
{
}

QQmlPropertyMap *PropertyMapRecycler::mapWith(const QVariantHash &entries, const void *keySet)
{
    while (!m_free.isEmpty()) {
        const FreeMap free = m_free.takeLast();
        if (!free.map)
            continue;
        // A map QML gave a key of its own is not taken again.
        if (free.keySet == keySet && free.map->count() == entries.size()) {
            free.map->insert(entries);
            return free.map;
        }
        m_keySets.remove(free.map);
        delete free.map;
    }
    auto *map = new QQmlPropertyMap(m_owner);
    map->insert(entries);
    m_keySets.insert(map, keySet);
    return map;
}

void PropertyMapRecycler::release(QQmlPropertyMap *map)
{
    // A token deleted later goes when deleteLater would have deleted the map itself.
    auto *token = new QObject(map);
    QObject::connect(token, &QObject::destroyed, map, [this, map] { makeFree(map); });
    token->deleteLater();
}

void PropertyMapRecycler::makeFree(QQmlPropertyMap *map)
{
    if (m_free.size() < MaxFreeMaps) {
        m_free.append({map, m_keySets.value(map)});
        return;
    }
    m_keySets.remove(map);
    map->deleteLater();
}
