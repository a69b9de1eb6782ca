#pragma once

#include "service/channels/vardixid.h"

#include <QtCore/QMap>
#include <QtCore/QString>

class UnitConversion;

// Names of the values of an enumerated channel, by value.
using EnumValueNames = QMap<qint32, QString>;

// One channel or event, from the catalogue or from the user's configuration,
// with the user's preferences folded into the "active" and "effective" fields.
struct ChannelRecord
{
    VardixId id;
    QString name;
    QString abbreviation;
    quint32 unitsId = 0;         // the catalogue's (base) units
    quint32 activeUnitsId = 0;   // the units values are shown in
    quint32 overrideUnitsId = 0; // the user's choice, 0 for none
    QString units;               // the catalogue's units text
    QString activeUnits;         // symbol of activeUnitsId
    QString quantity;
    bool isEvent = false;
    bool isString = false;
    bool isRuntime = true;
    QString category;
    QString color;
    // Decimal places are bounded where they enter (vardix::decimals), so
    // their sums cannot overflow.
    qint32 decPlaces = 0;          // in the base units
    qint32 effectiveDecPlaces = 0; // in the active units
    qint32 decPlacesOffset = 0;    // the user's offset from effectiveDecPlaces
    double displayMin = 0;
    double displayMax = 100;
    double warningMin = 0;
    double warningMax = 100;
    bool neverStale = false;
    bool interpolate = false;
    double lowpassFrequencyHz = 0;
    double lowpassFrequencyOverrideHz = 0; // 0 for none
    double effectiveLowpassFrequencyHz = 0;
    double lowpassTimeConstant = 0; // seconds; 0 means unfiltered
    QString variableName;
    EnumValueNames enumValues; // empty: values are shown as numbers
    qint32 accessLevel = 0;

    // The decimal places the user asked to see; may be negative.
    qint32 shownDecPlaces() const { return decPlacesOffset + effectiveDecPlaces; }

    // Sets the user's lowpass override (0 for none) and derives the frequency
    // and time constant in effect.
    void setLowpassFrequencyOverride(double hz);

    // Shows the record in its override units when the catalogue can convert
    // to them from the base units, otherwise in the base units.
    void applyUnitsOverride(const UnitConversion &conversion);

    // Whether the record can be shown in `unitsId`: its own base units or a
    // unit the catalogue converts them to.
    bool canShowIn(quint32 targetUnitsId, const UnitConversion &conversion) const;
};

// Every member moves by its bytes, so lists of thousands of records grow
// without moving each one.
Q_DECLARE_TYPEINFO(ChannelRecord, Q_RELOCATABLE_TYPE);
