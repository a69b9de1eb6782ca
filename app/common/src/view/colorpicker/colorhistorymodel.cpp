/*
 * Serves a list of colours to views, the latest appended one at row 0, and keeps it in the
 * application's settings. The constructor fills the list through load(). After that append(),
 * clear(), setData() and removeRows() change it, tell the views and write the whole list back with
 * save(), while calls that would change nothing return before any write.
 */
#include "view/colorpicker/colorhistorymodel.h"

#include "service/channels/propertysetter.h"

#include <QtCore/QDebug>
#include <QtCore/QSettings>

#include <algorithm>

namespace {

const QString settingsGroup = QStringLiteral("ColorPicker");
const QString historyKey = QStringLiteral("history");

} // namespace

ColorHistoryModel &ColorHistoryModel::instance()
{
    // The first call builds the model and reads the settings, so the application and organization
    // names that QSettings relies on must be set before it.
    static ColorHistoryModel model;
    return model;
}

ColorHistoryModel::ColorHistoryModel(QObject *parent)
    : QAbstractListModel(parent)
{
    load();
}

bool ColorHistoryModel::set_historySize(int historySize)
{
    return updateProperty(m_historySize, historySize, this, &ColorHistoryModel::historySizeChanged);
}

void ColorHistoryModel::load()
{
    beginResetModel();
    m_colors.clear();
    QSettings settings;
    settings.beginGroup(settingsGroup);
    QStringList names = settings.value(historyKey).toStringList();
    settings.endGroup();
    if (names.size() > maxLoadedEntries) {
        qInfo() << "[ColorHistoryModel] Kept the first" << maxLoadedEntries << "of" << names.size()
                << "stored colours";
        // Names are stored in row order, so the cut takes those at the end of the list.
        names.resize(maxLoadedEntries);
    }
    for (const QString &name : std::as_const(names)) {
        // Text that is no colour gives an invalid QColor, which toRgb() leaves invalid, and the
        // entry is dropped.
        const QColor color = QColor::fromString(name).toRgb();
        if (color.isValid())
            m_colors.append(color);
    }
    endResetModel();
}

void ColorHistoryModel::save() const
{
    QStringList names;
    names.reserve(m_colors.size());
    // The alpha part is written too: half-transparent red becomes "#80ff0000" and would otherwise
    // come back opaque.
    for (const QColor &color : m_colors)
        names.append(color.name(QColor::HexArgb));
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(historyKey, names);
    settings.endGroup();
    settings.sync();
}

void ColorHistoryModel::append(const QColor &newColor)
{
    if (!newColor.isValid())
        return;
    const QColor color = newColor.toRgb();
    // rgb() reports every colour as opaque, so alpha is compared on its own. Both work in 8 bits
    // per channel, the precision save() stores.
    const auto found = std::find_if(m_colors.cbegin(), m_colors.cend(), [&](const QColor &entry) {
        return entry.rgb() == color.rgb() && entry.alpha() == color.alpha();
    });
    const int row = int(found - m_colors.cbegin());
    if (found != m_colors.cend()) {
        // Already in front: there is nothing to store, and beginMoveRows() refuses to move a row
        // onto itself.
        if (row == 0)
            return;
        // Appending C to A, B, C moves row 2 before row 0 and gives C, A, B.
        beginMoveRows({}, row, row, {}, 0);
        m_colors.move(row, 0);
        endMoveRows();
    } else {
        // A full list gives up its last row before the new one enters: with a limit of 3, adding D
        // to C, B, A leaves D, C, B. The empty check keeps removeLast() off an empty list when the
        // limit is 0.
        if (!m_colors.isEmpty() && m_colors.size() >= m_historySize) {
            const int last = int(m_colors.size()) - 1;
            beginRemoveRows({}, last, last);
            m_colors.removeLast();
            endRemoveRows();
        }
        beginInsertRows({}, 0, 0);
        m_colors.prepend(color);
        endInsertRows();
    }
    save();
}

void ColorHistoryModel::clear()
{
    beginResetModel();
    m_colors.clear();
    endResetModel();
    save();
}

bool ColorHistoryModel::holdsRow(const QModelIndex &index) const
{
    // The row is compared with the current size because a plain index may date from before the
    // list shrank.
    return index.isValid() && index.model() == this && index.row() < m_colors.size();
}

int ColorHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_colors.size());
}

QVariant ColorHistoryModel::data(const QModelIndex &index, int role) const
{
    if (role != ColorRole || !holdsRow(index))
        return {};
    return m_colors.at(index.row());
}

bool ColorHistoryModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !holdsRow(index))
        return false;
    // Entries stay valid colours held as RGB.
    const QColor color = value.value<QColor>().toRgb();
    if (!color.isValid() || color == m_colors.at(index.row()))
        return false;
    m_colors[index.row()] = color;
    // Without a list of roles this covers all of them, which matters as edits arrive under
    // EditRole but are read under ColorRole.
    emit dataChanged(index, index);
    save();
    return true;
}

bool ColorHistoryModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // The count is held against the rows left rather than added to `row`, a sum that could
    // overflow. Of 5 rows, row 3 allows a count of at most 2.
    if (parent.isValid() || count < 1 || row < 0 || row >= m_colors.size() || count > m_colors.size() - row)
        return false;
    beginRemoveRows({}, row, row + count - 1);
    m_colors.remove(row, count);
    endRemoveRows();
    save();
    return true;
}

Qt::ItemFlags ColorHistoryModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

QHash<int, QByteArray> ColorHistoryModel::roleNames() const
{
    return {{ColorRole, "colorRole"}};
}
