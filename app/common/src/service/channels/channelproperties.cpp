#include "service/channels/channelproperties.h"

#include <tuple>

namespace {

// What toJson writes for an invalid colour.
QString noColorName()
{
    return QColor().name();
}

auto comparedFields(const ChannelProperties &p)
{
    return std::make_tuple(p.name(), p.abbreviation(), p.units(), p.color(), p.quantity(), p.category(),
                           p.decPlaces(), p.displayMin(), p.displayMax(), p.warningMin(), p.warningMax(),
                           p.interpolate());
}

} // namespace

bool operator==(const ChannelProperties &a, const ChannelProperties &b)
{
    return comparedFields(a) == comparedFields(b);
}

QJsonObject ChannelProperties::toJson() const
{
    return {{QLatin1String("name"), m_name},
            {QLatin1String("abbreviation"), m_abbreviation},
            {QLatin1String("units"), m_units},
            {QLatin1String("color"), m_color.name()},
            {QLatin1String("quantity"), m_quantity},
            {QLatin1String("category"), m_category},
            {QLatin1String("decPlaces"), m_decPlaces},
            {QLatin1String("displayMin"), m_displayMin},
            {QLatin1String("displayMax"), m_displayMax},
            {QLatin1String("warningMin"), m_warningMin},
            {QLatin1String("warningMax"), m_warningMax},
            {QLatin1String("interpolate"), m_interpolate}};
}

void ChannelProperties::fromJson(const QJsonObject &object)
{
    const auto text = [&](const char *key) { return object.value(QLatin1String(key)).toString(); };
    const auto number = [&](const char *key) { return object.value(QLatin1String(key)).toDouble(); };

    m_name = text("name");
    m_abbreviation = text("abbreviation");
    m_units = text("units");
    m_quantity = text("quantity");
    m_category = text("category");
    m_decPlaces = object.value(QLatin1String("decPlaces")).toInt();
    m_displayMin = number("displayMin");
    m_displayMax = number("displayMax");
    m_warningMin = number("warningMin");
    m_warningMax = number("warningMax");
    m_interpolate = object.value(QLatin1String("interpolate")).toBool(true);

    // Without this the colour written by toJson would be lost on the way back.
    // toJson writes "no colour" as "#000000", so that text reads as no colour
    // (it keeps the colour held) and a default object comes back unchanged.
    const QString colorName = text("color");
    const QColor color = QColor::fromString(colorName);
    if (color.isValid() && colorName != noColorName())
        m_color = color;
}
