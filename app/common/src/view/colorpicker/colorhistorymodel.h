#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtGui/QColor>

// The recently picked colours, most recent first, kept in the user's settings (group
// "ColorPicker", key "history") and saved after every change. Every entry is a valid
// colour held as RGB.
class ColorHistoryModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int historySize READ historySize WRITE set_historySize NOTIFY historySizeChanged)

public:
    static constexpr int ColorRole = Qt::UserRole + 1;
    // Loading keeps every stored entry up to this many, whatever the history size.
    static constexpr qsizetype maxLoadedEntries = 1000;

    // The one instance every QML engine shares, created at the first call.
    static ColorHistoryModel &instance();

    // Loads the stored history.
    explicit ColorHistoryModel(QObject *parent = nullptr);

    int historySize() const { return m_historySize; }
    bool set_historySize(int historySize);

    // Puts the colour first: moved there when the list has it (same RGB and alpha),
    // else added, the last entry giving way when the list is full.
    Q_INVOKABLE void append(const QColor &newColor);
    Q_INVOKABLE void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void historySizeChanged();

private:
    bool holdsRow(const QModelIndex &index) const;
    void load();
    void save() const;

    QList<QColor> m_colors;
    int m_historySize = 20;
};
