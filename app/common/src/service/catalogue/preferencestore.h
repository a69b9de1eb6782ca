#pragma once

#include "service/channels/vardixid.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

#include <optional>
#include <utility>

// A preference table of schema "prefs" keyed by base identifier: its value
// column, the name the catalogue query gives that column, and what a stored
// value means (nothing when the setters would have refused it).
struct PreferenceColumn
{
    const char *table;
    const char *column;
    const char *alias;
    std::optional<QVariant> (*read)(const QVariant &stored);
};

namespace vardix::preference {
extern const PreferenceColumn Units;
extern const PreferenceColumn DecimalPlacesOffset;
extern const PreferenceColumn LowpassFrequency;
} // namespace vardix::preference

// Stored preferences that the setters would have refused (a preference file
// from elsewhere may hold any value) are not applied. Each one skipped is
// logged once per screen, however many instances of its channel there are.
class PreferenceScreen
{
public:
    // The stored value as the records take it, or a null value when there is
    // none or it is skipped.
    QVariant applicable(const PreferenceColumn &preference, quint16 baseId, const QVariant &stored);

private:
    QSet<std::pair<const PreferenceColumn *, quint16>> m_skipped;
};

// The SQL of the user's channel preferences in schema "prefs" of a catalogue
// connection. Units, decimal places and lowpass preferences are keyed by base
// identifier, the export flag by the whole identifier. Failures are logged;
// writers return whether the statement ran.
class PreferenceStore
{
public:
    // One catalogue instance and its stored preference (null when none).
    struct InstanceValue
    {
        VardixId id;
        QVariant value;
    };
    using InstanceValues = QList<InstanceValue>;

    // `tablePrefix` names the catalogue's views.
    PreferenceStore(QSqlDatabase database, const QString &tablePrefix);

    bool store(const PreferenceColumn &preference, quint16 baseId, const QVariant &value) const;
    bool clear(const PreferenceColumn &preference, quint16 baseId) const;
    bool clearAll(const PreferenceColumn &preference) const;
    // The applicable preference of every catalogue instance, or of the
    // instances of one base identifier; nothing when they cannot all be read.
    std::optional<InstanceValues> values(const PreferenceColumn &preference,
                                         std::optional<quint16> baseId = std::nullopt) const;

    bool storeExportEnabled(VardixId id, bool enabled) const;
    std::optional<QSet<VardixId::Raw>> exportedChannels() const;

private:
    QSqlDatabase m_database;
    QString m_baseView;
};
