#pragma once

#include "service/channels/vardixid.h"

#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>

// How one channel is shown: names, units, colour, range, limits, decimals.
// A plain value; its setters only store (there is nobody to notify).
class ChannelProperties
{
    Q_GADGET
    Q_PROPERTY(QString name READ name WRITE set_name)
    Q_PROPERTY(QString abbreviation READ abbreviation WRITE set_abbreviation)
    Q_PROPERTY(QString units READ units WRITE set_units)
    Q_PROPERTY(QColor color READ color WRITE set_color)
    Q_PROPERTY(QString quantity READ quantity WRITE set_quantity)
    Q_PROPERTY(QString category READ category WRITE set_category)
    Q_PROPERTY(int decPlaces READ decPlaces WRITE set_decPlaces)
    Q_PROPERTY(double displayMin READ displayMin WRITE set_displayMin)
    Q_PROPERTY(double displayMax READ displayMax WRITE set_displayMax)
    Q_PROPERTY(double warningMin READ warningMin WRITE set_warningMin)
    Q_PROPERTY(double warningMax READ warningMax WRITE set_warningMax)
    Q_PROPERTY(bool interpolate READ interpolate WRITE set_interpolate)
    Q_PROPERTY(QString variableName READ variableName WRITE set_variableName)

public:
    QString name() const { return m_name; }
    QString abbreviation() const { return m_abbreviation; }
    QString units() const { return m_units; }
    QColor color() const { return m_color; }
    QString quantity() const { return m_quantity; }
    QString category() const { return m_category; }
    int decPlaces() const { return m_decPlaces; }
    double displayMin() const { return m_displayMin; }
    double displayMax() const { return m_displayMax; }
    double warningMin() const { return m_warningMin; }
    double warningMax() const { return m_warningMax; }
    bool interpolate() const { return m_interpolate; }
    QString variableName() const { return m_variableName; }

    Q_INVOKABLE void set_name(const QString &name) { m_name = name; }
    Q_INVOKABLE void set_abbreviation(const QString &abbreviation) { m_abbreviation = abbreviation; }
    Q_INVOKABLE void set_units(const QString &units) { m_units = units; }
    Q_INVOKABLE void set_color(const QColor &color) { m_color = color; }
    Q_INVOKABLE void set_quantity(const QString &quantity) { m_quantity = quantity; }
    Q_INVOKABLE void set_category(const QString &category) { m_category = category; }
    Q_INVOKABLE void set_decPlaces(int decPlaces) { m_decPlaces = decPlaces; }
    Q_INVOKABLE void set_displayMin(double displayMin) { m_displayMin = displayMin; }
    Q_INVOKABLE void set_displayMax(double displayMax) { m_displayMax = displayMax; }
    Q_INVOKABLE void set_warningMin(double warningMin) { m_warningMin = warningMin; }
    Q_INVOKABLE void set_warningMax(double warningMax) { m_warningMax = warningMax; }
    Q_INVOKABLE void set_interpolate(bool interpolate) { m_interpolate = interpolate; }
    Q_INVOKABLE void set_variableName(const QString &variableName) { m_variableName = variableName; }

    // The colour is written as "#rrggbb" (an invalid colour as "#000000").
    // variableName is neither written nor read: it identifies, it does not show.
    QJsonObject toJson() const;
    // Assigns every shown property, with fallbacks for missing keys; the colour
    // changes only when "color" names a valid colour other than "#000000",
    // the text toJson writes for no colour (so black is not read back).
    void fromJson(const QJsonObject &object);

    // variableName does not take part; NaN limits never compare equal.
    friend bool operator==(const ChannelProperties &a, const ChannelProperties &b);

private:
    QString m_name;
    QString m_abbreviation;
    QString m_units;
    QColor m_color;
    QString m_quantity;
    QString m_category;
    int m_decPlaces = 3;
    double m_displayMin = 0.0;
    double m_displayMax = 0.0;
    double m_warningMin = 0.0;
    double m_warningMax = 0.0;
    bool m_interpolate = true;
    QString m_variableName;
};

// Known to the meta-type system also under this name (registerChannelMetaTypes).
using ChannelIdToProperties = QMap<VardixId, ChannelProperties>;
