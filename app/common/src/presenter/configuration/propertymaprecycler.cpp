#include "presenter/configuration/propertymaprecycler.h"

#include <QtCore/private/qobject_p.h>
#include <QtQml/private/qqmlopenmetaobject_p.h>

namespace {

// Maps kept for use again; a burst of changes within one turn of the event loop releases
// more, which are deleted.
constexpr qsizetype MaxFreeMaps = 2;

} // namespace

PropertyMapRecycler::PropertyMapRecycler(QObject *owner) : m_owner(owner)
{
}

QQmlPropertyMap *PropertyMapRecycler::mapWith(const QList<QByteArray> &keys, const QVariantList &values)
{
    Q_ASSERT(keys.size() == values.size());
    while (!m_free.isEmpty()) {
        const FreeMap free = m_free.takeLast();
        if (!free.map)
            continue;
        // A map QML gave a key of its own is not taken again.
        if (free.keys == keys && free.map->count() == keys.size()) {
            // Each value by one lookup of its key. Nobody holds the map, so nobody hears
            // of its values: it is published as a whole.
            auto *stored = static_cast<QQmlOpenMetaObject *>(QObjectPrivate::get(free.map)->metaObject);
            for (qsizetype i = 0; i < keys.size(); ++i)
                stored->valueRef(keys.at(i)) = values.at(i);
            return free.map;
        }
        m_keys.remove(free.map);
        delete free.map;
    }
    QVariantHash entries;
    entries.reserve(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i)
        entries.insert(QString::fromUtf8(keys.at(i)), values.at(i));
    auto *map = new QQmlPropertyMap(m_owner);
    map->insert(entries);
    m_keys.insert(map, keys);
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
        m_free.append({map, m_keys.value(map)});
        return;
    }
    m_keys.remove(map);
    map->deleteLater();
}
