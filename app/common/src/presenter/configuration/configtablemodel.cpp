/*
 * Shows a table message through a private copy, so that a change can be told from what views last
 * saw. reload resolves the path, points m_liveTable at the table inside the root's message and
 * copies it to m_cachedTable, which rowCount, data and headerData read. Commands edit the live
 * table in place; rootDataChanged then compares it with the copy and either resets the model or
 * announces new values. The value range for the cell colours is computed anew with each copy.
 * m_liveTable is not owned, so changes above the table must lead to reload.
 */
#include "presenter/configuration/configtablemodel.h"

#include "presenter/configuration/configdifferencereporter.h"
#include "presenter/configuration/contentdifferencer.h"
#include "presenter/configuration/modelsupport.h"
#include "presenter/configuration/rootnotifications.h"
#include "presenter/configuration/tablecolours.h"
#include "presenter/configuration/tableoperations.h"
#include "service/channels/propertysetter.h"

#include <algorithm>
#include <cmath>
#include <limits>

using google::protobuf::FieldDescriptor;
using namespace vardix::configuration;
using namespace vardix::tablecolours;

namespace {

bool anyContains(const QStringList &paths, QStringView text)
{
    return std::any_of(paths.cbegin(), paths.cend(), [text](const QString &path) { return path.contains(text); });
}

} // namespace

ConfigTableModel::ConfigTableModel(QObject *parent)
    : QAbstractTableModel(parent),
      m_textColorLight(Qt::white),
      m_textColorDark(Qt::black),
      m_tableColors(defaultTableColors())
{
    connect(this, &ConfigTableModel::pathChanged, this, &ConfigTableModel::reload);
}

ConfigRoot *ConfigTableModel::root() const
{
    return m_root;
}

void ConfigTableModel::setRoot(ConfigRoot *root)
{
    followRoot(this, m_root, root, &ConfigTableModel::reload);
}

QString ConfigTableModel::path() const
{
    return m_path;
}

bool ConfigTableModel::set_path(const QString &path)
{
    return updateProperty(m_path, path, this, &ConfigTableModel::pathChanged);
}

bool ConfigTableModel::valid() const
{
    return m_valid;
}

int ConfigTableModel::columnChannelId() const
{
    return m_columnChannelId;
}

int ConfigTableModel::rowChannelId() const
{
    return m_rowChannelId;
}

QColor ConfigTableModel::textColorLight() const
{
    return m_textColorLight;
}

bool ConfigTableModel::set_textColorLight(const QColor &textColorLight)
{
    return updateProperty(m_textColorLight, textColorLight, this, &ConfigTableModel::textColorLightChanged);
}

QColor ConfigTableModel::textColorDark() const
{
    return m_textColorDark;
}

bool ConfigTableModel::set_textColorDark(const QColor &textColorDark)
{
    return updateProperty(m_textColorDark, textColorDark, this, &ConfigTableModel::textColorDarkChanged);
}

QList<QColor> ConfigTableModel::tableColors() const
{
    return m_tableColors;
}

bool ConfigTableModel::set_tableColors(const QList<QColor> &tableColors)
{
    return updateProperty(m_tableColors, tableColors, this, &ConfigTableModel::tableColorsChanged);
}

void ConfigTableModel::setOrAddTableColor(int index, const QColor &color)
{
    if (index < 0)
        return;
    // An index past the end appends instead of leaving a gap: with 3 colours, index 10 adds the
    // fourth at position 3. Filling an empty list therefore works by calling with 0, 1, 2 in
    // order.
    if (index < m_tableColors.size())
        m_tableColors[index] = color;
    else
        m_tableColors.append(color);
}

void ConfigTableModel::clearTableColors()
{
    m_tableColors.clear();
}

const api::Table &ConfigTableModel::cachedTable() const
{
    return m_cachedTable;
}

int ConfigTableModel::clampedCount(quint32 declared)
{
    // The limit is applied while the value is still unsigned. A declared count such as 4294967295
    // would not fit an int, and an unbounded one would have a view lay out cells the table does
    // not hold.
    return int(std::min<quint32>(declared, MaxTableAxisCells));
}

int ConfigTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : clampedCount(m_cachedTable.rowcount());
}

int ConfigTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : clampedCount(m_cachedTable.columncount());
}

QVariant ConfigTableModel::data(const QModelIndex &index, int role) const
{
    // Declared counts and stored cells are independent, and rows may differ in length. With 4
    // declared rows and 2 stored ones, rows 2 and 3 exist in the view but return empty values.
    if (!index.isValid() || index.row() >= m_cachedTable.rows_size())
        return {};
    const api::TableRow &row = m_cachedTable.rows(index.row());
    if (index.column() >= row.columns_size())
        return {};
    const double value = row.columns(index.column());
    if (role == Qt::DisplayRole)
        return value;
    if (role != BackgroundRole && role != ForegroundRole && role != CellColorsRole)
        return {};
    // The colour is derived from where the value lies between the lowest and highest cell, so it
    // depends on the whole table and not on this cell alone.
    const QColor background = colourScaleColor(value, m_lowest, m_highest, m_tableColors);
    if (role == BackgroundRole)
        return background;
    const QColor foreground = contrastTextColor(background, m_textColorLight, m_textColorDark);
    if (role == ForegroundRole)
        return foreground;
    // Both colours in one answer spare a delegate that needs the pair a second pass through the
    // colour scale.
    return QVariantList{background, foreground};
}

QVariant ConfigTableModel::headerData(int section, Qt::Orientation orientation, int) const
{
    const google::protobuf::RepeatedField<double> &headers =
        orientation == Qt::Horizontal ? m_cachedTable.columnheaders() : m_cachedTable.rowheaders();
    if (section >= 0 && section < headers.size())
        return headers.Get(section);
    // A section without a stored header shows its position counted from 0: with 2 headers, section
    // 3 gives 3.
    return section;
}

QHash<int, QByteArray> ConfigTableModel::roleNames() const
{
    // The inherited names are kept, so delegates can still use display beside the colour roles.
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert(BackgroundRole, "background");
    names.insert(ForegroundRole, "foreground");
    names.insert(CellColorsRole, "cellColors");
    return names;
}

void ConfigTableModel::setValid(bool valid)
{
    updateProperty(m_valid, valid, this, &ConfigTableModel::validChanged);
}

// The channel ids keep their values.
void ConfigTableModel::clear()
{
    m_liveTable = nullptr;
    m_cachedTable.Clear();
    m_lowest = 0.0;
    m_highest = 0.0;
    setValid(false);
}

void ConfigTableModel::reload()
{
    const FieldAtPath resolved = fieldAtPath(m_root, m_path);
    beginResetModel();
    const FieldDescriptor *field = resolved.field;
    // A scalar field has no message type and fails the last test. Descriptors are compared by
    // address, so a type of the same name from another descriptor pool does not match and the
    // model is cleared.
    if (field && !field->is_repeated() && field->message_type() == api::Table::descriptor()) {
        // MutableMessage creates the field when it is unset, so m_liveTable also points at a table
        // that is still empty and sees later edits made in place.
        m_liveTable = google::protobuf::DynamicCastToGenerated<api::Table>(
            resolved.message->GetReflection()->MutableMessage(resolved.message, field));
        publishChannelIds();
        m_cachedTable.CopyFrom(*m_liveTable);
        updateValueRange();
    } else {
        clear();
    }
    endResetModel();
    // valid turns true only after the reset has ended, so a handler of validChanged finds the new
    // rows in place.
    setValid(m_liveTable != nullptr);
}

void ConfigTableModel::publishChannelIds()
{
    // Needs a live table; both callers make sure of it. The ids are read from the live table, not
    // from the copy.
    updateProperty(m_columnChannelId, int(m_liveTable->columnchannelid()), this,
                   &ConfigTableModel::columnChannelIdChanged);
    updateProperty(m_rowChannelId, int(m_liveTable->rowchannelid()), this, &ConfigTableModel::rowChannelIdChanged);
}

// Cells that are not finite have no place on the scale and leave the range alone.
void ConfigTableModel::updateValueRange()
{
    // The range starts inverted, so the first finite cell sets both ends: cells 3, NaN and -1 give
    // -1 to 3. Without a finite cell, lowest stays above highest.
    m_lowest = std::numeric_limits<double>::max();
    m_highest = std::numeric_limits<double>::lowest();
    for (const api::TableRow &row : m_liveTable->rows()) {
        for (const double value : row.columns()) {
            if (!std::isfinite(value))
                continue;
            m_lowest = std::min(m_lowest, value);
            m_highest = std::max(m_highest, value);
        }
    }
}

// Insertions and removals are followed only above the table: a list element that holds it
// may move or go.
void ConfigTableModel::rootEndInsertRows(const QString &path)
{
    // For the path maps[2].table, a row inserted into maps at 0 makes the path name another
    // element's table, and m_liveTable would go on following the old one.
    if (m_root && changesAncestor(*m_root, path, m_path))
        reload();
}

void ConfigTableModel::rootEndRemoveRows(const QString &path)
{
    // After a removal m_liveTable may point into an element that is gone. reload replaces or nulls
    // it without reading through it.
    rootEndInsertRows(path);
}

void ConfigTableModel::rootDataChanged(const QString &path)
{
    if (!m_root)
        return;
    const PathRelation relation = notifiedRelation(*m_root, path, m_path);
    // Tested before the null check below, because a change above the path is what can bring a
    // missing table into being.
    if (isAncestor(relation)) {
        reload();
        return;
    }
    if (!m_liveTable)
        return;
    if (relation != PathRelation::Same && relation != PathRelation::ChildLevel1 && relation != PathRelation::ChildLevel2
        && relation != PathRelation::ChildLevel3OrMore)
        return;

    // Done before the comparison, so new ids are published even when the code below returns early.
    publishChannelIds();
    ConfigDifferenceReporter reporter;
    ContentDifferencer comparison;
    comparison.differencer().ReportDifferencesTo(&reporter);
    // The order of the arguments matters: the copy is the old state and the live table the new
    // one, so added paths are those only the live table has. The reporter must be attached before
    // this call.
    comparison.differencer().Compare(m_cachedTable, *m_liveTable);

    // Added or deleted entries count as a change of shape even when the declared counts stay the
    // same, as when a row gains one stored cell. A reset then makes views fetch everything again.
    const bool shapeChanged = anyContains(reporter.modifiedPaths, u"columnCount")
                              || anyContains(reporter.modifiedPaths, u"rowCount") || !reporter.addedPaths.isEmpty()
                              || !reporter.deletedPaths.isEmpty();
    if (shapeChanged) {
        beginResetModel();
        m_cachedTable.CopyFrom(*m_liveTable);
        updateValueRange();
        endResetModel();
        return;
    }
    // These calls are virtual: ConfigTableAxisModel answers with 1 row and the length of its axis,
    // so the range announced below fits either model. With no rows or columns there is no last
    // cell to name.
    const int rows = rowCount();
    const int columns = columnCount();
    if (reporter.modifiedPaths.isEmpty() || rows == 0 || columns == 0)
        return;
    // Copy and range come before the signals, because views call data while handling them.
    m_cachedTable.CopyFrom(*m_liveTable);
    updateValueRange();
    // One edited cell can recolour the others: if the range 0 to 10 becomes 0 to 20, an untouched
    // 10 moves from the top of the scale to its middle. The whole table is therefore announced.
    emit dataChanged(index(0, 0), index(rows - 1, columns - 1), {Qt::DisplayRole, CellColorsRole});
    // dataChanged does not cover headers, so views that show them need a signal of their own for
    // each orientation.
    if (anyContains(reporter.modifiedPaths, u"columnHeaders"))
        emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    if (anyContains(reporter.modifiedPaths, u"rowHeaders"))
        emit headerDataChanged(Qt::Vertical, 0, rows - 1);
}
