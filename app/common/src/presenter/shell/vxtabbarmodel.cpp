/*
 * Serves a flat list of tabs to a view: each row is one Tab, and the role picks the field handed
 * out. The list is replaced whole by setTabs or altered one entry at a time through changeTab.
 * Both wrap the write in a model reset, so a view drops its old rows and reads the new ones
 * afterwards.
 */
#include "presenter/shell/vxtabbarmodel.h"

int VxTabBarModel::rowCount(const QModelIndex &) const
{
    return int(m_tabs.size());
}

QVariant VxTabBarModel::data(const QModelIndex &index, int role) const
{
    // isValid rules out negative rows and a missing model, but not a row past the end, such as row
    // 3 once the list has shrunk to two tabs.
    if (!index.isValid() || index.row() >= m_tabs.size())
        return {};
    const Tab &tab = m_tabs.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return tab.name;
    case LeftIconImageFileRole:
        return tab.leftIconImageFile;
    case RightIconImageFileRole:
        return tab.rightIconImageFile;
    case LeftIconMaxSizeRole:
        return tab.leftIconMaxSize;
    case RightIconMaxSizeRole:
        return tab.rightIconMaxSize;
    case LeftIconCodePointRole:
        return tab.leftIconCodePoint;
    case RightIconCodePointRole:
        return tab.rightIconCodePoint;
    case RightFontIconColorRole:
        return tab.rightFontIconColor;
    default:
        return {};
    }
}

QHash<int, QByteArray> VxTabBarModel::roleNames() const
{
    // Replaces the base class's names, so the display role has no name in QML; delegates use
    // "name" for the same text.
    static const QHash<int, QByteArray> names{
        {LeftIconImageFileRole, "leftIconImageFile"},
        {RightIconImageFileRole, "rightIconImageFile"},
        {NameRole, "name"},
        {LeftIconMaxSizeRole, "leftIconMaxSize"},
        {RightIconMaxSizeRole, "rightIconMaxSize"},
        {LeftIconCodePointRole, "leftIconCodePoint"},
        {RightIconCodePointRole, "rightIconCodePoint"},
        {RightFontIconColorRole, "rightFontIconColor"},
    };
    return names;
}

void VxTabBarModel::setTabs(QList<Tab> tabs)
{
    beginResetModel();
    m_tabs = std::move(tabs);
    endResetModel();
}

template <typename Change>
void VxTabBarModel::changeTab(int index, Change change)
{
    // Checked before the reset begins, so a bad index sends no reset to the view.
    if (index < 0 || index >= m_tabs.size())
        return;
    beginResetModel();
    change(m_tabs[index]);
    endResetModel();
}

void VxTabBarModel::updateRightIcon(int index, const QString &iconFilename, double iconMaxSize)
{
    changeTab(index, [&](Tab &tab) {
        tab.rightIconImageFile = iconFilename;
        tab.rightIconMaxSize = iconMaxSize;
    });
}

void VxTabBarModel::updateRightFontIcon(int index, const QString &iconCodePoint, const QString &iconColor,
                                        double iconMaxSize)
{
    changeTab(index, [&](Tab &tab) {
        tab.rightIconCodePoint = iconCodePoint;
        tab.rightFontIconColor = iconColor;
        tab.rightIconMaxSize = iconMaxSize;
    });
}
