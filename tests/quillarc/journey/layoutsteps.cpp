#include "layoutsteps.h"

#include "journeydriver.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <map>

namespace vardix::journey {

namespace {

// Shown items of that name, ordered as a person reads them: top to bottom, left to right.
QList<QQuickItem *> inReadingOrder(QList<QQuickItem *> items)
{
    std::sort(items.begin(), items.end(), [](const QQuickItem *a, const QQuickItem *b) {
        const QRectF first = JourneyDriver::sceneRect(a);
        const QRectF second = JourneyDriver::sceneRect(b);
        return qRound(first.y()) != qRound(second.y()) ? first.y() < second.y() : first.x() < second.x();
    });
    return items;
}

} // namespace

bool waitAtRest(JourneyDriver &ui, const std::function<QQuickItem *()> &item, const QString &what)
{
    return ui.waitAtRest(item, what);
}

bool openSetup(JourneyDriver &ui, const QString &editButton, const QString &popupName, QQuickItem *&setup)
{
    if (!ui.click(editButton) || !ui.waitPopup(popupName))
        return false;
    setup = ui.popup(popupName);
    const QString addGroup = QStringLiteral("addGroupButton");
    const QQuickItem *frame = setup;
    return ui.waitShown(addGroup, setup) && waitAtRest(ui, [&] { return ui.item(addGroup, frame); }, popupName);
}

QQuickItem *popupShowing(const JourneyDriver &ui, const QString &itemName)
{
    for (QQuickItem *level = ui.item(itemName); level; level = level->parentItem()) {
        if (level->inherits("QQuickPopupItem"))
            return level;
    }
    return nullptr;
}

namespace {

// The item of that name below `root` in the scene, visible or not.
QQuickItem *itemInTree(const QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = itemInTree(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

bool wheelIntoView(JourneyDriver &ui, const QString &itemName, const QQuickItem *popupFrame)
{
    // Past this many notches the page does not scroll to it.
    constexpr int mostNotches = 40;
    const QRectF frame = JourneyDriver::sceneRect(popupFrame);
    const QRectF window(QPointF(0, 0), QSizeF(ui.window().size()));
    const QPointF pointer(frame.left() + 10, frame.center().y());
    // Whole inside the window and inside every clipping view around it; half a pixel of
    // rounding is not out of view.
    const auto inView = [&] {
        const QQuickItem *found = ui.item(itemName, popupFrame);
        if (!found)
            return false;
        const QRectF place = JourneyDriver::sceneRect(found).adjusted(0.5, 0.5, -0.5, -0.5);
        for (const QQuickItem *level = found->parentItem(); level; level = level->parentItem()) {
            if (level->clip() && !JourneyDriver::sceneRect(level).contains(place))
                return false;
        }
        return frame.contains(place) && window.contains(place);
    };
    // Wherever it lies, shown or scrolled away.
    const auto anywhere = [&] { return itemInTree(popupFrame, itemName); };
    for (int notch = 0; notch <= mostNotches; ++notch) {
        // The page glides after each notch: look once it stands still, and turn towards the
        // item, back too when a glide on a slow machine carried the page past it.
        if (!ui.waitAtRest(anywhere, itemName))
            return false;
        if (inView())
            return true;
        const bool below = JourneyDriver::sceneRect(anywhere()).center().y() > frame.center().y();
        ui.turnWheel(pointer, below ? 1 : -1);
    }
    return ui.expect(false, QStringLiteral("%1 brought whole into the pop-up by %2 notches of the wheel")
                                .arg(itemName).arg(mostNotches));
}

bool closePopup(JourneyDriver &ui, const QString &popupName)
{
    ui.pressKey(Qt::Key_Escape);
    return ui.waitPopupClosed(popupName);
}

bool chooseInComboBox(JourneyDriver &ui, const QString &comboName, const QString &text, const QQuickItem *within)
{
    // An entry of the open list: the text a row of the combo box's list shows.
    const auto entry = [&ui, &text] {
        return ui.find([&text](const QQuickItem *candidate) {
            return candidate->property("text").toString() == text && candidate->parentItem()
                   && candidate->parentItem()->inherits("QQuickItemDelegate");
        });
    };
    const QString what = QStringLiteral("the entry %1 of %2").arg(text, comboName);
    return ui.click(comboName, within) && ui.waitFor([&entry] { return entry() != nullptr; }, what)
           && waitAtRest(ui, entry, what) && ui.click(entry());
}

QList<int> gridRows(const JourneyDriver &ui)
{
    const QQuickItem *grid = ui.item(QStringLiteral("dataGrid"));
    if (!grid)
        return {};
    std::map<int, int> cellsPerRow;
    for (const QQuickItem *cell : ui.items(QStringLiteral("cell"), grid))
        ++cellsPerRow[qRound(JourneyDriver::sceneRect(cell).y())];
    QList<int> rows;
    for (const auto &[top, cells] : cellsPerRow)
        rows.append(cells);
    return rows;
}

QList<QQuickItem *> tabs(const JourneyDriver &ui, const QString &barName)
{
    const QQuickItem *bar = ui.item(barName);
    if (!bar)
        return {};
    QList<QQuickItem *> found;
    ui.find(
        [&found, &ui](const QQuickItem *candidate) {
            if (candidate->inherits("QQuickTabButton") && ui.isShown(candidate))
                found.append(const_cast<QQuickItem *>(candidate));
            return false;
        },
        bar);
    return inReadingOrder(found);
}

QStringList tabTexts(const JourneyDriver &ui, const QString &barName)
{
    QStringList texts;
    for (const QQuickItem *tab : tabs(ui, barName))
        texts.append(tab->property("text").toString());
    return texts;
}

QList<QQuickItem *> listItems(const JourneyDriver &ui, const QString &listName, const QQuickItem *within)
{
    const QQuickItem *list = ui.item(listName, within);
    return list ? inReadingOrder(ui.items(QStringLiteral("itemLabel"), list)) : QList<QQuickItem *>();
}

QList<QStringList> plottedChannels(const JourneyDriver &ui)
{
    QList<QStringList> plots;
    for (const QQuickItem *plot : inReadingOrder(ui.items(QStringLiteral("plotItem")))) {
        QStringList names;
        for (const QQuickItem *name : inReadingOrder(ui.items(QStringLiteral("legendName"), plot)))
            names.append(name->property("text").toString());
        plots.append(names);
    }
    return plots;
}

} // namespace vardix::journey
