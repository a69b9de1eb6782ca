#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <atomic>
#include <functional>
#include <memory>

class QQuickItem;
class QQuickWindow;

// Drives one window as a person does: it finds what the person would look at by its
// objectName and acts on it only with mouse and key events at its place on the screen.
// It never calls a presenter or sets a property; reading is for checking what is shown.
//
// A name is an item's objectName or, for the rows and bar entries that Qt Quick Controls
// make for actions and menus, the objectName of the action, menu or sub-menu they show.
// Only items a person can see count: visible, not transparent, not empty, with their
// centre inside the window and not clipped away.
//
// Steps return false when they cannot be done and then say why in failure(); use
// JOURNEY_STEP(step) in a test.
class JourneyDriver
{
public:
    // Every wait's ceiling is multiplied by timeScale(): a wait ends once its condition
    // holds, so a ceiling costs nothing on a quick machine and must hold on a slow one.
    static constexpr int defaultTimeoutMs = 5000;

    // How many times its nominal ceiling a wait may take: 4, or the number in
    // QUILLARC_JOURNEY_TIME_SCALE for a machine slower still.
    static int timeScale();
    static int scaled(int milliseconds) { return milliseconds * timeScale(); }

    explicit JourneyDriver(QQuickWindow &window);
    ~JourneyDriver();

    JourneyDriver(const JourneyDriver &) = delete;
    JourneyDriver &operator=(const JourneyDriver &) = delete;

    QQuickWindow &window() const { return m_window; }

    // --- Looking
    // The first shown item of that name, searched below `within` (the whole window when null).
    QQuickItem *item(const QString &name, const QQuickItem *within = nullptr) const;
    // Every shown item of that name.
    QList<QQuickItem *> items(const QString &name, const QQuickItem *within = nullptr) const;
    // The first shown item that `matches`.
    QQuickItem *find(const std::function<bool(const QQuickItem *)> &matches,
                     const QQuickItem *within = nullptr) const;
    // The shown frame of the pop-up, menu or dialog of that name; null while it is closed.
    QQuickItem *popup(const QString &name) const;
    // The shown frame of the file dialog that is open; null when none is.
    QQuickItem *fileDialog() const;
    bool isShown(const QQuickItem *item) const;
    // Where the item lies in the window, in scene coordinates.
    static QRectF sceneRect(const QQuickItem *item);
    // The "text" of the shown item of that name ("" when there is none).
    QString text(const QString &name, const QQuickItem *within = nullptr) const;
    // A shown item whose "text" is exactly `text`.
    QQuickItem *itemWithText(const QString &text, const QQuickItem *within = nullptr) const;
    // The shown texts below `within` that a person cannot read whole: elided, wider than
    // their item, or reaching out of `within` or the window.
    QStringList cutTexts(const QQuickItem *within) const;

    // --- Waiting (the event loop runs meanwhile)
    bool waitShown(const QString &name, int timeoutMs = defaultTimeoutMs);
    bool waitShown(const QString &name, const QQuickItem *within, int timeoutMs = defaultTimeoutMs);
    bool waitGone(const QString &name, int timeoutMs = defaultTimeoutMs);
    bool waitPopup(const QString &name, int timeoutMs = defaultTimeoutMs);
    bool waitPopupClosed(const QString &name, int timeoutMs = defaultTimeoutMs);
    bool waitText(const QString &name, const QString &text, int timeoutMs = defaultTimeoutMs);
    bool waitFor(const std::function<bool()> &condition, const QString &what, int timeoutMs = defaultTimeoutMs);
    // Until the item that `item` finds stands still where it is shown: it lies where it lay
    // a frame before.
    bool waitAtRest(const std::function<QQuickItem *()> &item, const QString &what,
                    int timeoutMs = defaultTimeoutMs);
    // Until the window has drawn a frame that shows what changed so far: pending layouts
    // done, animations a step further. A busy machine may draw none for a long while.
    bool waitFrame(int timeoutMs = defaultTimeoutMs);
    // A check inside a step: false, with `what` as the failure, unless `condition` holds.
    bool expect(bool condition, const QString &what);

    // --- Mouse
    // The pointer goes onto the item first, and the press waits for the frame that shows
    // what the pointer's arrival changed, as a person sees it before pressing.
    bool click(const QString &name, const QQuickItem *within = nullptr);
    bool click(QQuickItem *item);
    bool doubleClick(QQuickItem *item);
    // For rows of a list that may reload meanwhile: the row `find` names at the time, once
    // the same row stays under the pointer for a frame, as a person clicks what is shown.
    bool click(const std::function<QQuickItem *()> &find, const QString &what);
    bool doubleClick(const std::function<QQuickItem *()> &find, const QString &what);
    bool clickAt(QPointF scenePoint);
    bool hover(const QString &name, const QQuickItem *within = nullptr);
    bool hover(QQuickItem *item);
    // Press on `from`, move in steps and release on `to` (centres, scene coordinates).
    bool drag(QPointF from, QPointF to);
    bool drag(QQuickItem *from, QQuickItem *to);
    bool drag(const QString &from, const QString &to);
    // Turns the mouse wheel there by whole notches: positive ones move the page up, as
    // when a person reads on down.
    void turnWheel(QPointF scenePoint, int notches);

    // --- Menus
    // Clicks the menu bar entry and waits for the menu to open.
    bool openMenu(const QString &menuName);
    // Opens the first menu, hovers each sub-menu's row until it opens, clicks the last
    // row: chooseMenu({"viewMenu", "windowTypeMenu", "windowType_track"}).
    bool chooseMenu(const QStringList &path);

    // --- Keyboard
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The key goes down and stays down until releaseKey.
    void holdKey(int key);
    void releaseKey(int key);
    void typeText(const QString &text);
    // Clicks into the field, selects what it holds and types over it.
    bool typeInto(const QString &fieldName, const QString &text, const QQuickItem *within = nullptr);

    // --- Files
    // Until a file dialog is open and lies whole inside the window, at a size one can use.
    bool waitFileDialog(int timeoutMs = defaultTimeoutMs);
    // In the open file dialog: types the folder's path over the path bar (Ctrl+L) and
    // waits until the dialog shows the folder.
    bool openFolder(const QString &folder);
    // In the open save dialog: clicks into the name field and types the name over what it
    // holds.
    bool typeFileName(const QString &name);
    // In the open file dialog: goes to the file's folder, then either types the name and
    // presses Return (saving) or clicks the listed file and the accepting button (opening).
    bool chooseFile(const QString &path);
    // Presses the file dialog's cancel button.
    bool cancelFileDialog();
    // The open file dialog's cancel button, or its accepting one, in the language shown.
    QQuickItem *fileDialogButton(bool cancelling) const;

    // --- Pictures
    // How many pixels of the item, as drawn now, `counts` takes; where one of the items in
    // `skipping` lies over it (a legend, a floating panel) is left out.
    int countPixels(const QQuickItem *item, const std::function<bool(const QColor &)> &counts,
                    const QList<const QQuickItem *> &skipping = {}) const;
    // The window as drawn now, kept as <name>.png in the build's screenshots folder; none
    // once the window has closed.
    QImage screenshot(const QString &name);

    // Why the last step that returned false could not be done.
    static QString failure();

private:
    bool fail(const QString &why) const;
    // Moves the pointer onto the item and waits for the frame that shows what its arrival
    // changed; `point` is then where the item lies.
    bool aimAt(QQuickItem *target, QPointF &point);
    bool aimAtSteady(const std::function<QQuickItem *()> &find, const QString &what, QPointF &point);
    QPointF centreOf(const QQuickItem *item) const;

    QQuickWindow &m_window;
    // Frames the window swapped, counted on its render thread.
    std::shared_ptr<std::atomic<int>> m_framesSwapped = std::make_shared<std::atomic<int>>(0);
    QMetaObject::Connection m_frameCounting;
};

#define JOURNEY_STEP(step) QVERIFY2((step), qPrintable(JourneyDriver::failure()))
