#pragma once

#include "presenter/plotconfig/listmodel.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

// One named keyboard shortcut: a Qt key code and its text for display.
// A plain value; its setters only store (there is nobody to notify).
class KeyboardShortcut
{
    Q_GADGET
    Q_PROPERTY(QString name READ name WRITE set_name)
    Q_PROPERTY(QString description READ description WRITE set_description)
    Q_PROPERTY(uint key READ key WRITE set_key)
    Q_PROPERTY(QString keyName READ keyName WRITE set_keyName)

public:
    QString name() const { return m_name; }
    QString description() const { return m_description; }
    uint key() const { return m_key; }
    QString keyName() const { return m_keyName; }

    Q_INVOKABLE void set_name(const QString &name) { m_name = name; }
    Q_INVOKABLE void set_description(const QString &description) { m_description = description; }
    Q_INVOKABLE void set_key(uint key) { m_key = key; }
    Q_INVOKABLE void set_keyName(const QString &keyName) { m_keyName = keyName; }

private:
    QString m_name;
    QString m_description;
    uint m_key = 0;
    QString m_keyName;
};

// The named shortcuts as a list for QML, and `shortcuts`, a map from each name to its
// key code that follows every row change, so that QML can look a key up by name. Rows
// are edited through the list's own operations; edits from QML are only asked for
// (changeRequested), for the rows' owner to apply.
class KeyboardShortcuts : public ListModel<KeyboardShortcut, true>
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap shortcuts READ shortcuts NOTIFY shortcutsChanged)

public:
    explicit KeyboardShortcuts(QObject *parent = nullptr);

    QVariantMap shortcuts() const { return m_shortcuts; }

public slots:
    // Rebuilds the map from the rows; a later row with the same name wins.
    void updateShortcutMap();

signals:
    void shortcutsChanged(const QVariantMap &shortcuts);

private:
    QVariantMap m_shortcuts;
};
