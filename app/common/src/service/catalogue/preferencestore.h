#pragma once

#include "service/channels/vardixid.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <optional>

// A preference table of schema "prefs" keyed by base identifier: its value
// column, and the name the catalogue query gives that column.
struct PreferenceColumn
{
    const char *table;
    const char *column;
    const char *alias;
};

namespace Preference {
inline constexpr PreferenceColumn Units{"units_override", "units_id", "override_units_id"};
inline constexpr PreferenceColumn DecimalPlacesOffset{"decimal_places_override", "dec_places_offset",
                                                      "dec_places_offset"};
inline constexpr PreferenceColumn LowpassFrequency{"lowpass_filter_override", "lowpass_frequency_hz",
                                                   "lowpass_frequency_override_hz"};
} // namespace Preference

// The SQL of the user's channel preferences in schema "prefs" of the open
// catalogue connection. Units, decimal places and lowpass preferences are
// keyed by base identifier, the export flag by the whole identifier.
// Failures are logged; writers return whether the statement ran.
class PreferenceStore
{
public:
    // One catalogue instance and its stored preference (NULL when none).
    struct InstanceValue
    {
        VardixId id;
        QVariant value;
    };
    using InstanceValues = QList<InstanceValue>;

    explicit PreferenceStore(QString tablePrefix);

    // Stores the id of the unit with this symbol; an unknown symbol stores nothing.
    bool storeUnitsOverride(quint16 baseId, const QString &unitSymbol) const;

    bool store(const PreferenceColumn &preference, quint16 baseId, const QVariant &value) const;
    bool clear(const PreferenceColumn &preference, quint16 baseId) const;
    bool clearAll(const PreferenceColumn &preference) const;
    // The preference of every catalogue instance, or of the instances of one
    // base identifier.
    std::optional<InstanceValues> values(const PreferenceColumn &preference,
                                         std::optional<quint16> baseId = std::nullopt) const;

    bool storeExportEnabled(VardixId id, bool enabled) const;
    std::optional<QSet<VardixId::Raw>> exportedChannels() const;

private:
    QString m_baseView;
};
