/*
 * Shows a repeated field by keeping pointers to the message and field its path resolves to. A new
 * path resolves them again inside a model reset. The root's notifications arrive as begin and end
 * pairs around a row change, or as a single data change. Those with the model's own path text
 * become row signals, while one from above the list, or with the list spelled differently, causes
 * a full reload.
 */
#include "presenter/configuration/configfieldlistmodel.h"

#include "presenter/configuration/modelsupport.h"
#include "presenter/configuration/protobufreflection.h"
#include "presenter/configuration/rootnotifications.h"
#include "service/channels/propertysetter.h"

#include <QtCore/QDebug>

#include <google/protobuf/message.h>

using namespace vardix::reflection;
using namespace vardix::configuration;

ConfigFieldListModel::ConfigFieldListModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(this, &ConfigFieldListModel::pathChanged, this, &ConfigFieldListModel::reload);
}

ConfigRoot *ConfigFieldListModel::root() const
{
    return m_root;
}

void ConfigFieldListModel::setRoot(ConfigRoot *root)
{
    // The reload slot is handed over here because the constructor connects it to pathChanged only.
    followRoot(this, m_root, root, &ConfigFieldListModel::reload);
}

QString ConfigFieldListModel::path() const
{
    return m_path;
}

bool ConfigFieldListModel::set_path(const QString &path)
{
    return updateProperty(m_path, path, this, &ConfigFieldListModel::pathChanged);
}

bool ConfigFieldListModel::valid() const
{
    return m_valid;
}

bool ConfigFieldListModel::isResolved() const
{
    return m_message && m_field;
}

int ConfigFieldListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !isResolved() ? 0 : fieldSize(*m_message, m_field);
}

QVariant ConfigFieldListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || !isResolved())
        return {};
    return getRepeatedFieldValue(*m_message, m_field, index.row());
}

void ConfigFieldListModel::setValid(bool valid)
{
    updateProperty(m_valid, valid, this, &ConfigFieldListModel::validChanged);
}

void ConfigFieldListModel::clear()
{
    m_message = nullptr;
    m_field = nullptr;
    setValid(false);
}

void ConfigFieldListModel::reload()
{
    // The reset replaces any row change still announced, so a later end notification must not
    // close it.
    m_insertAnnounced = m_removeAnnounced = false;
    beginResetModel();
    const FieldAtPath resolved = fieldAtPath(m_root, m_path);
    // The message is kept only together with its field, so isResolved() never sees half a result.
    m_message = resolved.field ? resolved.message : nullptr;
    m_field = resolved.field;
    endResetModel();
    // Validity is updated after the reset has ended, so a validChanged handler already finds the
    // new rows.
    if (resolved.field)
        setValid(true);
    else
        clear();
}

bool ConfigFieldListModel::needsReload(const QString &notifiedPath) const
{
    // The exact path text is left out because the row and data slots handle it themselves. Without
    // a root there is nothing to compare against.
    if (!m_root || notifiedPath == m_path)
        return false;
    const PathRelation relation = notifiedRelation(*m_root, notifiedPath, m_path);
    return relation == PathRelation::Same || isAncestor(relation);
}

void ConfigFieldListModel::rootBeginInsertRows(const QString &path, int first, int last)
{
    // The begin slots compare plain text. A different spelling of the same list announces no rows
    // here and is picked up by the end slot, which reloads.
    if (path != m_path || !isResolved())
        return;
    qInfo() << "ConfigFieldListModel::rootBeginInsertRows" << first << last;
    beginInsertRows(QModelIndex(), first, last);
    // Qt requires each beginInsertRows to be matched by one endInsertRows. The flag tells the end
    // slot that a begin was really made.
    m_insertAnnounced = true;
}

void ConfigFieldListModel::rootEndInsertRows(const QString &path)
{
    if (m_insertAnnounced && path == m_path) {
        // Cleared before endInsertRows, which runs the views' handlers, so that they find the
        // announcement already closed.
        m_insertAnnounced = false;
        endInsertRows();
    } else if (needsReload(path)) {
        reload();
    }
}

void ConfigFieldListModel::rootBeginRemoveRows(const QString &path, int first, int last)
{
    if (path != m_path || !isResolved())
        return;
    beginRemoveRows(QModelIndex(), first, last);
    m_removeAnnounced = true;
}

void ConfigFieldListModel::rootEndRemoveRows(const QString &path)
{
    // As with insertion, only a removal announced earlier is closed; otherwise the path may still
    // call for a reload.
    if (m_removeAnnounced && path == m_path) {
        m_removeAnnounced = false;
        endRemoveRows();
    } else if (needsReload(path)) {
        reload();
    }
}

void ConfigFieldListModel::rootDataChanged(const QString &path)
{
    // An empty model path would be a prefix of every notified path, so it is ruled out first.
    if (!m_path.isEmpty() && path.startsWith(m_path)) {
        if (rowCount() > 0)
            updateElements(path);
    } else if (needsReload(path)) {
        reload();
    }
}

// Only a notification of the form [i].field names one row; a scalar element has no field,
// so a change of one element and a change of the whole list both refresh every row.
void ConfigFieldListModel::updateElements(const QString &notifiedPath)
{
    qInfo() << "ConfigFieldListModel::rootDataChanged" << notifiedPath;
    // What follows the model's path is examined: with path columnHeaders, a notification for
    // columnHeaders[1] leaves [1].
    const ElementChange change = elementChange(QStringView(notifiedPath).mid(m_path.size()));
    const int count = rowCount();
    int row = change.row;
    // Negative rows count from the end: with four rows, -1 becomes 3, while -5 becomes -1 and is
    // dropped below.
    if (row < 0)
        row += count;
    if (row < 0 || row >= count)
        return;
    const QList<int> roles{Qt::DisplayRole};
    if (change.numbered)
        emit dataChanged(index(row), index(row), roles);
    else
        emit dataChanged(index(0), index(count - 1), roles);
}
