#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class JourneyDriver;
class QQuickItem;

// Steps of the layout journeys (data grids, logging pages, time plots), done as a person
// does them: the views' buttons, the setup pop-ups and their lists, mouse and keys only.
namespace vardix::journey {

// Waits until the item that `item` finds stands still, as after a pop-up's opening.
bool waitAtRest(JourneyDriver &ui, const std::function<QQuickItem *()> &item, const QString &what);
// Clicks the view's edit button and waits for its setup pop-up, which it returns through
// `setup` (the pop-up's frame).
bool openSetup(JourneyDriver &ui, const QString &editButton, const QString &popupName, QQuickItem *&setup);
// The frame of the open pop-up that shows the item of that name; null when none does. It
// finds the pop-ups of views made by repeaters too, which have no object parent to be
// found by.
QQuickItem *popupShowing(const JourneyDriver &ui, const QString &itemName);
// Turns the wheel over the open pop-up's page, near its left edge and away from its lists,
// until the item of that name lies whole inside the pop-up and the window.
bool wheelIntoView(JourneyDriver &ui, const QString &itemName, const QQuickItem *popupFrame);
// Escape closes the pop-up.
bool closePopup(JourneyDriver &ui, const QString &popupName);
// Opens the combo box and clicks the entry that reads `text`.
bool chooseInComboBox(JourneyDriver &ui, const QString &comboName, const QString &text, const QQuickItem *within);

// The cells of the data grid shown: their number in each row, top to bottom.
QList<int> gridRows(const JourneyDriver &ui);
// The shown tabs of a tab bar, in order, and their texts.
QList<QQuickItem *> tabs(const JourneyDriver &ui, const QString &barName);
QStringList tabTexts(const JourneyDriver &ui, const QString &barName);
// The labels of a setup list's shown items, in order.
QList<QQuickItem *> listItems(const JourneyDriver &ui, const QString &listName, const QQuickItem *within);
// The channel names in the legends of the shown time plots, plot by plot.
QList<QStringList> plottedChannels(const JourneyDriver &ui);

} // namespace vardix::journey
