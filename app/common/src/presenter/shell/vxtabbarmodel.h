#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QString>

// The tabs of a tab view whose tabs carry a name and optional icons on either side.
// The role names are the ones the tab view reads: image icons are file names under
// "qrc:/assets/", code points are glyphs of the icon font, and an empty glyph colour
// means the tab's foreground colour.
class VxTabBarModel : public QAbstractListModel
{
    Q_OBJECT

public:
    struct Tab
    {
        QString leftIconImageFile;
        QString leftIconCodePoint;
        QString rightIconImageFile;
        QString rightIconCodePoint;
        QString rightFontIconColor;
        QString name;
        double leftIconMaxSize = 0.0;
        double rightIconMaxSize = 0.0;
    };

    enum Role {
        LeftIconImageFileRole = Qt::UserRole,
        RightIconImageFileRole,
        NameRole,
        LeftIconMaxSizeRole,
        RightIconMaxSizeRole,
        LeftIconCodePointRole,
        RightIconCodePointRole,
        RightFontIconColorRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setTabs(QList<Tab> tabs);

public slots:
    // Both change one tab and announce it as a reset of the whole model, so the view
    // rebuilds every tab; an index out of range changes nothing.
    void updateRightIcon(int index, const QString &iconFilename, double iconMaxSize);
    void updateRightFontIcon(int index, const QString &iconCodePoint, const QString &iconColor,
                             double iconMaxSize);

private:
    template <typename Change>
    void changeTab(int index, Change change);

    QList<Tab> m_tabs;
};
