/*
 * Copies a QObject's own properties to JSON and back by walking a meta-object, so a class needs no
 * list of its settings for saving. Writing takes each value as the property reads; reading first
 * asks propertyValue, which decides by the property's type whether the JSON value fits.
 */
#include "presenter/plotconfig/propertiesjson.h"

#include <QtCore/QMetaProperty>
#include <QtCore/QObject>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The value a JSON member gives a property of `type`, or nothing when it cannot take it.
std::optional<QVariant> propertyValue(QMetaType type, const QJsonValue &member)
{
    switch (type.id()) {
    case QMetaType::Bool:
        return member.isBool() ? std::optional<QVariant>(member.toBool()) : std::nullopt;
    case QMetaType::QString:
        return member.isString() ? std::optional<QVariant>(member.toString()) : std::nullopt;
    case QMetaType::Double:
        return member.isDouble() ? std::optional<QVariant>(member.toDouble()) : std::nullopt;
    case QMetaType::UInt: {
        // The fallback of -1 fails the range test as a negative number does. So 3 passes, while
        // -1, 2.5 and 4294967296 are refused before the cast, which is undefined for numbers out
        // of range.
        const double number = member.toDouble(-1.0);
        if (!member.isDouble() || number < 0 || number > std::numeric_limits<uint>::max()
            || number != std::trunc(number))
            return std::nullopt;
        return QVariant(uint(number));
    }
    default:
        return std::nullopt;
    }
}

} // namespace

namespace vardix::plotconfig {

QJsonObject propertiesToJson(const QObject &object, const QMetaObject &meta)
{
    QJsonObject json;
    // propertyOffset is the index of the first property the class itself declares, so QObject's
    // objectName is skipped.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        json.insert(QString::fromLatin1(property.name()), QJsonValue::fromVariant(property.read(&object)));
    }
    return json;
}

void propertiesFromJson(QObject &object, const QMetaObject &meta, const QJsonObject &json)
{
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const auto member = json.constFind(QString::fromLatin1(property.name()));
        if (member == json.constEnd())
            continue;
        if (const std::optional<QVariant> value = propertyValue(property.metaType(), *member))
            property.write(&object, *value);
    }
}

} // namespace vardix::plotconfig
