#pragma once

#include "service/catalogue/accesslevel.h"
#include "service/channels/vardixid.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

// The channel catalogue as the rest of the program holds it: lookups by
// identifier that never fail (an unknown channel gets a neutral answer) and
// the signals that tell when a channel's presentation changed.
class ChannelManagerCommon : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    virtual QString name(VardixId::Raw id) const = 0;
    virtual QString variableName(VardixId::Raw id) const = 0;
    // The value as the user sees it: a word of an enumeration, a string
    // channel's text, or a number in the units and decimal places in effect.
    virtual QString displayValue(VardixId::Raw id, const QVariant &value, bool convertUnits) const = 0;
    QString displayValue(VardixId::Raw id, const QVariant &value) const
    {
        return displayValue(id, value, true);
    }
    virtual QString units(VardixId::Raw id) const = 0;
    virtual int decPlaces(VardixId::Raw id) const = 0;
    // From the catalogue's units into the units in effect, and back.
    virtual double value(VardixId::Raw id, double rawValue) const = 0;
    virtual double rawValue(VardixId::Raw id, double value) const = 0;
    virtual AccessLevel::Level accessLevel(VardixId::Raw id) const = 0;
    virtual QByteArray getPreferencesDatabaseAsBytes() const = 0;
    virtual void setPreferencesDatabaseFromBytes(const QByteArray &data) = 0;
    virtual bool exportEnabled(VardixId::Raw id) const = 0;

signals:
    void channelUnitsChanged(VardixId id);
    void channelLowpassFilterChanged(VardixId id);
    void channelDecimalPlacesChanged(VardixId id);
    void channelExportedChanged(VardixId id);
    void channelPropertiesChanged();
};
