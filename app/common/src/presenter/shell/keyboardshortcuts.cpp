/*
 * Keeps a map from shortcut name to key code in step with the list's rows. Each of the four row
 * signals leads to the same full rebuild, which hands the new map to updateProperty.
 */
#include "presenter/shell/keyboardshortcuts.h"

#include "service/channels/propertysetter.h"

KeyboardShortcuts::KeyboardShortcuts(QObject *parent)
    : ListModel(parent)
{
    // The list reports every change of its rows with these signals, never with a reset.
    connect(this, &QAbstractItemModel::dataChanged, this, &KeyboardShortcuts::updateShortcutMap);
    connect(this, &QAbstractItemModel::rowsInserted, this, &KeyboardShortcuts::updateShortcutMap);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &KeyboardShortcuts::updateShortcutMap);
    connect(this, &QAbstractItemModel::rowsMoved, this, &KeyboardShortcuts::updateShortcutMap);
}

void KeyboardShortcuts::updateShortcutMap()
{
    // Starting from an empty map means that a renamed or removed row leaves no old name behind.
    QVariantMap shortcuts;
    for (int row = 0; row < rowCount(); ++row) {
        const KeyboardShortcut *shortcut = at(row);
        shortcuts.insert(shortcut->name(), shortcut->key());
    }
    updateProperty(m_shortcuts, std::move(shortcuts), this, &KeyboardShortcuts::shortcutsChanged);
}
