/*
 * Looks up an enum descriptor from a name and a configuration root, and lists its values as rows.
 * A change of either property runs updateEnum, which replaces the descriptor inside a model reset;
 * rows and both conversions then read straight from it. While nothing resolves the descriptor is
 * null, the list is empty, and the conversions return an empty text or -1.
 */
#include "presenter/configuration/configenumlistmodel.h"

#include "service/channels/propertysetter.h"

#include <google/protobuf/descriptor.h>

using google::protobuf::EnumDescriptor;
using google::protobuf::EnumValueDescriptor;

namespace vardix::configuration {

QString readableEnumText(const QString &valueName)
{
    QString text;
    // At most one space goes before each character, so twice the length is enough.
    text.reserve(valueName.size() * 2);
    for (qsizetype i = 0; i < valueName.size(); ++i) {
        const QChar character = valueName.at(i);
        if (i > 0) {
            const QChar previous = valueName.at(i - 1);
            // "Level12Max" becomes "Level 12 Max": digits stay together, and the M gets one space
            // although two conditions hold. A run of capitals is not split, so "HTTPServer" stays
            // as it is.
            const bool wordStarts = (character.isUpper() && !previous.isUpper())
                                    || (character.isNumber() && !previous.isNumber())
                                    || (character.isLetter() && previous.isNumber());
            if (wordStarts)
                text.append(u' ');
        }
        text.append(character);
    }
    return text;
}

} // namespace vardix::configuration

ConfigEnumListModel::ConfigEnumListModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(this, &ConfigEnumListModel::nameChanged, this, &ConfigEnumListModel::updateEnum);
    connect(this, &ConfigEnumListModel::rootChanged, this, &ConfigEnumListModel::updateEnum);
}

QString ConfigEnumListModel::name() const
{
    return m_name;
}

ConfigRoot *ConfigEnumListModel::root() const
{
    return m_root;
}

bool ConfigEnumListModel::set_name(const QString &name)
{
    return updateProperty(m_name, name, this, &ConfigEnumListModel::nameChanged);
}

bool ConfigEnumListModel::set_root(ConfigRoot *root)
{
    return updateProperty(m_root, root, this, &ConfigEnumListModel::rootChanged);
}

int ConfigEnumListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_enum ? 0 : m_enum->value_count();
}

QVariant ConfigEnumListModel::data(const QModelIndex &index, int role) const
{
    // Without an enum rowCount() is 0, so this check also keeps the null descriptor from being
    // used below.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const EnumValueDescriptor *value = m_enum->value(index.row());
    switch (role) {
    case NumberRole:
        return value->number();
    case TextRole:
        return vardix::configuration::readableEnumText(QString::fromStdString(value->name()));
    default:
        return {};
    }
}

QHash<int, QByteArray> ConfigEnumListModel::roleNames() const
{
    return {{NumberRole, "number"}, {TextRole, "text"}};
}

QString ConfigEnumListModel::numberToText(int number) const
{
    // When several names share a number, protobuf returns the one defined first.
    const EnumValueDescriptor *value = m_enum ? m_enum->FindValueByNumber(number) : nullptr;
    return value ? vardix::configuration::readableEnumText(QString::fromStdString(value->name())) : QString();
}

int ConfigEnumListModel::textToNumber(const QString &text) const
{
    if (!m_enum)
        return -1;
    QString name = text;
    // readableEnumText only inserts spaces, and protobuf names contain none, so removing them
    // restores the name. The lookup is case-sensitive.
    name.remove(u' ');
    const EnumValueDescriptor *value = m_enum->FindValueByName(name.toStdString());
    return value ? value->number() : -1;
}

void ConfigEnumListModel::updateEnum()
{
    // The anchor leads to the descriptor pool of the root's own schema, where the enum is
    // searched.
    const EnumDescriptor *anchor = m_root ? m_root->descriptorAnchor() : nullptr;
    const bool resolvable = !m_name.isEmpty() && anchor && !m_root->package().isEmpty();
    // The row count depends on m_enum, so the pointer changes only between the begin and end of a
    // reset.
    beginResetModel();
    // The pool wants the full name: package "a.b" and name "Mode" look up "a.b.Mode". An unknown
    // name gives null.
    m_enum = resolvable
                 ? anchor->file()->pool()->FindEnumTypeByName((m_root->package() + u'.' + m_name).toStdString())
                 : nullptr;
    endResetModel();
}
