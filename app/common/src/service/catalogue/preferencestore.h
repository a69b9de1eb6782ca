#pragma once

#include "service/channels/vardixid.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <optional>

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

    bool storeUnitsOverride(quint16 baseId, const QString &unitSymbol) const;
    // The units override of every instance of one base identifier.
    std::optional<InstanceValues> unitsOverrides(quint16 baseId) const;

    bool storeDecimalPlacesOffset(quint16 baseId, qint32 offset) const;
    bool clearDecimalPlacesOffset(quint16 baseId) const;
    std::optional<InstanceValues> decimalPlacesOffsets() const;

    bool storeLowpassFrequency(quint16 baseId, double hz) const;
    bool clearLowpassFrequency(quint16 baseId) const;
    bool clearAllLowpassFrequencies() const;
    std::optional<InstanceValues> lowpassFrequencies() const;

    bool storeExportEnabled(VardixId id, bool enabled) const;
    std::optional<QSet<VardixId::Raw>> exportedChannels() const;

private:
    std::optional<InstanceValues> readInstances(const QString &table, const QString &column,
                                                const QString &alias,
                                                std::optional<quint16> baseId = {}) const;

    QString m_baseView;
};
