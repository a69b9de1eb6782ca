#pragma once

#include "presenter/configuration/configroot.h"

#include "messages.pb.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QPointer>
#include <QtGui/QColor>

// One api::Table of a configuration root as a table model for a heat-map editor: each cell
// its value, on a background from a colour scale over the table's value range, with a text
// colour that stands out against it. The model keeps its own copy of the table and, when
// the root announces a change inside it, compares the two: a change of shape resets the
// model, a change of values refreshes every cell (one value may move the range and with it
// every colour), a change of headers also the headers. Edits go through the presenter's
// commands (Edit of a cell or header, TableResize, TableSortColumns, TableSortRows).
class ConfigTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(int columnChannelId READ columnChannelId NOTIFY columnChannelIdChanged)
    Q_PROPERTY(int rowChannelId READ rowChannelId NOTIFY rowChannelIdChanged)
    Q_PROPERTY(QColor textColorLight READ textColorLight WRITE set_textColorLight NOTIFY textColorLightChanged)
    Q_PROPERTY(QColor textColorDark READ textColorDark WRITE set_textColorDark NOTIFY textColorDarkChanged)
    Q_PROPERTY(QList<QColor> tableColors READ tableColors WRITE set_tableColors NOTIFY tableColorsChanged)

public:
    enum Role {
        BackgroundRole = Qt::BackgroundRole,
        ForegroundRole = Qt::ForegroundRole,
        CellColorsRole = Qt::UserRole + 1,
    };

    explicit ConfigTableModel(QObject *parent = nullptr);

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const;
    bool valid() const;
    int columnChannelId() const;
    int rowChannelId() const;
    QColor textColorLight() const;
    QColor textColorDark() const;
    QList<QColor> tableColors() const;

    // The declared counts, at most MaxTableAxisCells each.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void pathChanged(const QString &path);
    void validChanged(bool valid);
    void columnChannelIdChanged(int columnChannelId);
    void rowChannelIdChanged(int rowChannelId);
    void textColorLightChanged(const QColor &textColorLight);
    void textColorDarkChanged(const QColor &textColorDark);
    void tableColorsChanged(const QList<QColor> &tableColors);
    void rootChanged(ConfigRoot *root);

public slots:
    bool set_path(const QString &path);
    bool set_textColorLight(const QColor &textColorLight);
    bool set_textColorDark(const QColor &textColorDark);
    bool set_tableColors(const QList<QColor> &tableColors);
    // Replaces the stop at index, or appends the colour for an index at or past the end.
    void setOrAddTableColor(int index, const QColor &color);
    void clearTableColors();

    void rootDataChanged(const QString &path);
    void rootEndInsertRows(const QString &path);
    void rootEndRemoveRows(const QString &path);

protected:
    // The table as last shown to views.
    const api::Table &cachedTable() const;
    static int clampedCount(quint32 declared);

private:
    void reload();
    void clear();
    void updateValueRange();
    void publishChannelIds();
    void setValid(bool valid);

    QString m_path;
    bool m_valid = false;
    int m_columnChannelId = 0;
    int m_rowChannelId = 0;
    QColor m_textColorLight;
    QColor m_textColorDark;
    QList<QColor> m_tableColors;
    QPointer<ConfigRoot> m_root;
    api::Table *m_liveTable = nullptr;
    api::Table m_cachedTable;
    double m_lowest = 0.0;
    double m_highest = 100.0;
};
