#include "vardixidswriter.h"

#include "service/channels/catalogueenumeration.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

struct NamedNumber
{
    const char *name;
    int value;
};

// Named instance indices of channels that exist several times (bits 16-23).
constexpr std::array<NamedNumber, 64> NamedIndices{{
    {"Actual", 100},     {"Average", 101},      {"Back", 102},         {"Cold", 103},        {"Corrected", 104},
    {"Derivative", 105}, {"Effective", 106},    {"Error", 107},        {"Forward", 108},     {"Front", 109},
    {"FrontLeft", 110},  {"FrontRight", 111},   {"High", 112},         {"Horizontal", 113},  {"Hot", 114},
    {"Inlet", 115},      {"Inner", 116},        {"Inside", 117},       {"Integral", 118},    {"Lateral", 119},
    {"Left", 120},       {"Longitudinal", 121}, {"Low", 122},          {"Lower", 123},       {"Main", 124},
    {"Max", 125},        {"Min", 126},          {"Outer", 127},        {"Outlet", 128},      {"Outside", 129},
    {"Pitch", 130},      {"Proportional", 131}, {"Rear", 132},         {"RearLeft", 133},    {"RearRight", 134},
    {"Receive", 135},    {"Request", 136},      {"Response", 137},     {"Reverse", 138},     {"Right", 139},
    {"Roll", 140},       {"Sub", 141},          {"Target", 142},       {"Transmit", 143},    {"Uncorrected", 144},
    {"Upper", 145},      {"Vertical", 146},     {"Yaw", 147},          {"Enabled", 148},     {"Disabled", 149},
    {"X", 150},          {"Y", 151},            {"Z", 152},            {"Width", 153},       {"Length", 154},
    {"N", 156},          {"F", 157},            {"R", 158},            {"FL", 159},          {"FR", 160},
    {"RL", 161},         {"RR", 162},           {"Center", 163},       {"Wildcard", 255},
}};
constexpr int NumberedIndices = 64;

constexpr std::array<NamedNumber, 6> Devices{{
    {"None", 0}, {"ECU", 1}, {"Logger", 2}, {"Display", 3}, {"Accessory", 4}, {"Expander", 5},
}};

// Texts shown to people become identifier parts: signs and points are spelled
// out so that "-Int Clamp" and "+Int Clamp" stay apart, everything else that
// is not a letter or digit is dropped.
QString identifierPart(const QString &text)
{
    static const std::array<std::pair<QChar, QLatin1String>, 5> spelled{{
        {QLatin1Char('-'), QLatin1String("NEG")},
        {QLatin1Char('+'), QLatin1String("POS")},
        {QLatin1Char('.'), QLatin1String("dot")},
        {QLatin1Char('<'), QLatin1String("lessthan")},
        {QLatin1Char('>'), QLatin1String("greaterthan")},
    }};
    QString part;
    for (const QChar c : text) {
        const auto word = std::find_if(spelled.cbegin(), spelled.cend(), [c](const auto &s) { return s.first == c; });
        if (word != spelled.cend())
            part += word->second;
        else if (c.isLetterOrNumber() && c.unicode() < 128)
            part += c;
    }
    return part;
}

class QmlBuilder
{
public:
    bool addConstant(const char *type, const QString &name, qint64 value)
    {
        static const QRegularExpression identifier(QStringLiteral("^[a-z][A-Za-z0-9_]*$"));
        if (!identifier.match(name).hasMatch()) {
            m_error = QStringLiteral("\"%1\" is not a QML property name").arg(name);
            return false;
        }
        if (m_names.contains(name)) {
            m_error = QStringLiteral("\"%1\" is defined twice").arg(name);
            return false;
        }
        m_names.insert(name);
        m_lines.append(QStringLiteral("    readonly property %1 %2: %3").arg(QLatin1String(type), name).arg(value));
        return true;
    }

    void addComment(const QString &text) { m_lines.append(QStringLiteral("    // ") + text); }
    QString error() const { return m_error; }

    QString text() const
    {
        return QStringLiteral("pragma Singleton\nimport QtQuick\n\n"
                              "// Generated from the channel catalogue (channels.db); do not edit.\n"
                              "QtObject {\n")
               + m_lines.join(QLatin1Char('\n')) + QStringLiteral("\n}\n");
    }

private:
    QStringList m_lines;
    QSet<QString> m_names;
    QString m_error;
};

std::optional<QSqlQuery> select(const QSqlDatabase &catalogue, const char *statement, QString *error)
{
    QSqlQuery query(catalogue);
    query.setForwardOnly(true);
    if (!query.exec(QString::fromLatin1(statement))) {
        *error = query.lastError().text();
        return std::nullopt;
    }
    return query;
}

bool addChannels(QmlBuilder &builder, const QSqlDatabase &catalogue, QString *error)
{
    auto channels = select(catalogue,
                           "SELECT qualified_id, variable_name FROM base "
                           "ORDER BY qualified_id & 65535, (qualified_id >> 16) & 255",
                           error);
    if (!channels)
        return false;
    while (channels->next()) {
        const QString name = QStringLiteral("id") + channels->value(1).toString();
        if (!builder.addConstant("var", name, channels->value(0).toUInt())) {
            *error = builder.error();
            return false;
        }
    }
    return true;
}

void addIndicesAndDevices(QmlBuilder &builder)
{
    builder.addComment(QStringLiteral("Instance Indices"));
    for (int index = 0; index < NumberedIndices; ++index)
        builder.addConstant("int", QStringLiteral("index%1").arg(index), index);
    for (const NamedNumber &index : NamedIndices)
        builder.addConstant("int", QStringLiteral("index") + QLatin1String(index.name), index.value);

    builder.addComment(QStringLiteral("Devices"));
    for (const NamedNumber &device : Devices)
        builder.addConstant("int", QStringLiteral("device") + QLatin1String(device.name), device.value);
}

bool addEnumerations(QmlBuilder &builder, const QSqlDatabase &catalogue, QString *error)
{
    builder.addComment(QStringLiteral("Enum Channel Values"));
    auto enums = select(catalogue, "SELECT id, name, definition FROM enums ORDER BY id", error);
    if (!enums)
        return false;
    while (enums->next()) {
        const std::optional<CatalogueEnumeration> enumeration = CatalogueEnumeration::fromRow(
            enums->value(0).toUInt(), enums->value(1).toString(), enums->value(2).toString());
        if (!enumeration)
            continue;
        builder.addComment(enumeration->name);
        const QString prefix = QStringLiteral("enum") + identifierPart(enumeration->name);
        for (const EnumEntry &entry : enumeration->entries) {
            if (!builder.addConstant("int", prefix + identifierPart(entry.name), entry.value)) {
                *error = builder.error();
                return false;
            }
        }
    }
    return true;
}

} // namespace

namespace vardix::vardixidswriter {

QString qml(const QSqlDatabase &catalogue, QString *error)
{
    QmlBuilder builder;
    if (!addChannels(builder, catalogue, error))
        return {};
    addIndicesAndDevices(builder);
    if (!addEnumerations(builder, catalogue, error))
        return {};
    return builder.text();
}

} // namespace vardix::vardixidswriter
