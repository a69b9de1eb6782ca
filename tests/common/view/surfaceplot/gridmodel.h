#pragma once

#include <QtCore/QAbstractTableModel>

#include <functional>

// A table model whose counts, headers and cells come from functions, for tables of
// any shape and content (foreign values, sizes no store could hold). Counts the reads
// of the first column's header: one per full read of the table.
class GridModel : public QAbstractTableModel
{
public:
    using Header = std::function<QVariant(int section)>;
    using Cell = std::function<QVariant(int column, int row)>;

    GridModel(int columns, int rows, Header columnHeader, Header rowHeader, Cell cell)
        : m_columns(columns)
        , m_rows(rows)
        , m_columnHeader(std::move(columnHeader))
        , m_rowHeader(std::move(rowHeader))
        , m_cell(std::move(cell))
    {
    }

    // Headers 0, 1, 2 ... and the cells of `columns` (outer index column).
    static GridModel *fromColumns(const QList<QList<double>> &columns, QObject *parent = nullptr)
    {
        auto *model = new GridModel(int(columns.size()), columns.isEmpty() ? 0 : int(columns.first().size()),
                                    sectionNumber, sectionNumber,
                                    [columns](int column, int row) { return QVariant(columns.at(column).at(row)); });
        model->setParent(parent);
        return model;
    }

    static QVariant sectionNumber(int section) { return QVariant(double(section)); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? m_cell(index.column(), index.row()) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal) {
            if (section == 0)
                ++m_tableReads;
            return m_columnHeader(section);
        }
        return m_rowHeader(section);
    }

    // New cells, announced as an editor's model announces an edit.
    void setCells(Cell cell)
    {
        m_cell = std::move(cell);
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
    }

    int tableReads() const { return m_tableReads; }

private:
    int m_columns;
    int m_rows;
    Header m_columnHeader;
    Header m_rowHeader;
    Cell m_cell;
    mutable int m_tableReads = 0;
};
