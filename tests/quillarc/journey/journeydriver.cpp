/*
 * Plays a person at a Qt Quick window: finds items in the scene, aims the pointer at them and
 * sends mouse, wheel and key events. Lookups accept an item only if isShown says that a person
 * could see it, and pointer steps measure the place again after a frame has been drawn. Waits end
 * in waitFor, which keeps a screenshot when time runs out. A failed step returns false and leaves
 * its reason in one shared string, so a test should stop at the first false and read failure
 * before a later step overwrites it.
 */
#include "journeydriver.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QCoreApplication>
#include <QtCore/QQueue>
#include <QtGui/QWheelEvent>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <algorithm>

namespace {

// The reason of the latest failed step, shared by the drivers of the process. Success does not
// clear it, so it tells something only after a step has returned false.
QString lastFailure;

// A bar entry shows its menu, a menu row its sub-menu or action, a button its action.
bool showsName(const QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return true;
    // The item's own name did not match, so the name of the object it stands for is tried. An item
    // without that property gives a null object and does not match.
    const char *shownObject = item->inherits("QQuickMenuBarItem") ? "menu"
                            : item->inherits("QQuickMenuItem") && item->property("subMenu").value<QObject *>()
                                ? "subMenu"
                                : "action";
    const auto *shown = item->property(shownObject).value<QObject *>();
    return shown && shown->objectName() == name;
}

bool isPopupFrame(const QQuickItem *item)
{
    return item->inherits("QQuickPopupItem");
}

// The frame that a pop-up's content sits in.
QQuickItem *frameOf(const QObject *popup)
{
    // A pop-up without a content item has no frame to give.
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    return content ? content->parentItem() : nullptr;
}

// Takes null too, so a message can still be built for an item that was destroyed meanwhile.
QString describe(const QQuickItem *item)
{
    return item ? QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(item->metaObject()->className()),
                                                  item->objectName())
                : QStringLiteral("nothing");
}

} // namespace

// With a threaded render loop frameSwapped comes from the render thread; the direct connection
// counts there at once, without waiting for the window's event loop. The lambda copies
// m_framesSwapped, so that member has to be initialised before m_frameCounting.
JourneyDriver::JourneyDriver(QQuickWindow &window)
    : m_window(window)
    , m_frameCounting(QObject::connect(
          &window, &QQuickWindow::frameSwapped, &window, [frames = m_framesSwapped] { ++*frames; },
          Qt::DirectConnection))
{
}

JourneyDriver::~JourneyDriver()
{
    // The window is both sender and context of the connection, so without this the counting would
    // go on for as long as the window lives.
    QObject::disconnect(m_frameCounting);
}

// Walks the item tree breadth first, so of several matches the one nearest the root wins. The item
// given as within is not a candidate itself; without one the search starts at the window's content
// item. Children of items that do not match, or are not shown, are still searched.
QQuickItem *JourneyDriver::find(const std::function<bool(const QQuickItem *)> &matches,
                                const QQuickItem *within) const
{
    QQueue<QQuickItem *> queue;
    queue.enqueue(within ? const_cast<QQuickItem *>(within) : m_window.contentItem());
    while (!queue.isEmpty()) {
        QQuickItem *candidate = queue.dequeue();
        if (candidate != within && matches(candidate) && isShown(candidate))
            return candidate;
        for (QQuickItem *child : candidate->childItems())
            queue.enqueue(child);
    }
    return nullptr;
}

QQuickItem *JourneyDriver::item(const QString &name, const QQuickItem *within) const
{
    return find([&name](const QQuickItem *candidate) { return showsName(candidate, name); }, within);
}

// Uses find as a plain walk: the predicate collects and then answers false, so the search does not
// stop at the first match. It has to ask isShown itself, since find asks that only after a match.
// The result is in breadth-first order.
QList<QQuickItem *> JourneyDriver::items(const QString &name, const QQuickItem *within) const
{
    QList<QQuickItem *> found;
    find(
        [&](const QQuickItem *candidate) {
            if (showsName(candidate, name) && isShown(candidate))
                found.append(const_cast<QQuickItem *>(candidate));
            return false;
        },
        within);
    return found;
}

// A pop-up is an object and not an item, so it is looked up among the window's child objects
// instead of the item tree. The result is its frame, which other lookups can take as within. A
// closed pop-up of the same name is passed over because its frame is not shown.
QQuickItem *JourneyDriver::popup(const QString &name) const
{
    const QList<QObject *> named = m_window.findChildren<QObject *>(name);
    for (const QObject *candidate : named) {
        if (!candidate->inherits("QQuickPopup"))
            continue;
        QQuickItem *frame = frameOf(candidate);
        if (frame && isShown(frame))
            return frame;
    }
    return nullptr;
}

// Recognises the dialog by its list of files: from the shown list it climbs to the nearest pop-up
// frame. If no such list is shown the loop does not run and the result is null.
QQuickItem *JourneyDriver::fileDialog() const
{
    QQuickItem *files = item(QStringLiteral("fileDialogListView"));
    for (QQuickItem *frame = files; frame; frame = frame->parentItem()) {
        if (isPopupFrame(frame))
            return frame;
    }
    return nullptr;
}

// Judges an item by its centre, the point that a click would hit. A row 40 high at y -15 in a
// clipping list has its centre at 5 and counts as shown; at y -25 the centre is at -5 and it does
// not. Null is accepted and is not shown.
bool JourneyDriver::isShown(const QQuickItem *item) const
{
    if (!item || item->window() != &m_window || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    const QPointF centre = centreOf(item);
    if (!QRectF(QPointF(0, 0), QSizeF(m_window.size())).contains(centre))
        return false;
    // isVisible already takes the parents into account, but opacity is each item's own value, so
    // the parents are checked one by one. The same walk finds a parent that clips the centre away.
    for (const QQuickItem *level = item; level; level = level->parentItem()) {
        if (level->opacity() <= 0)
            return false;
        if (level != item && level->clip() && !sceneRect(level).contains(centre))
            return false;
    }
    return true;
}

QRectF JourneyDriver::sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// A missing item and an item with an empty text both read as an empty string.
QString JourneyDriver::text(const QString &name, const QQuickItem *within) const
{
    const QQuickItem *found = item(name, within);
    return found ? found->property("text").toString() : QString();
}

// An item without a text property reads as empty, so the text looked for must not be empty: it
// would match an item of another kind.
QQuickItem *JourneyDriver::itemWithText(const QString &text, const QQuickItem *within) const
{
    return find([&text](const QQuickItem *candidate) { return candidate->property("text").toString() == text; },
                within);
}

// Lists the shown texts below an item that a person cannot read whole, each with its reasons, such
// as "Speed" elided narrow. The item must not be null, and the part of it outside the window does
// not count as room.
QStringList JourneyDriver::cutTexts(const QQuickItem *within) const
{
    const QRectF bounds = sceneRect(within).intersected(QRectF(QPointF(0, 0), QSizeF(m_window.size())));
    QStringList cut;
    find(
        [&](const QQuickItem *candidate) {
            if (!candidate->inherits("QQuickText") || !isShown(candidate))
                return false;
            const QString shown = candidate->property("text").toString();
            if (shown.isEmpty())
                return false;
            // Half a pixel of rounding is not a cut.
            const bool elided = candidate->property("truncated").toBool();
            // A text that wants 80.4 pixels in a width of 80 passes; one that wants 81 is narrow.
            const bool narrow = candidate->implicitWidth() > candidate->width() + 0.5;
            const bool outside = !bounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(candidate));
            if (elided || narrow || outside)
                cut.append(QStringLiteral("\"%1\"%2%3%4").arg(shown, elided ? QStringLiteral(" elided") : QString(),
                                                           narrow ? QStringLiteral(" narrow") : QString(),
                                                           outside ? QStringLiteral(" outside") : QString()));
            return false;
        },
        within);
    return cut;
}

// Read once and kept, so a later change of the environment variable has no effect. Unset, not a
// number, zero or negative gives 4.
int JourneyDriver::timeScale()
{
    static const int scale = [] {
        bool ok = false;
        const int fromEnvironment = qEnvironmentVariableIntValue("QUILLARC_JOURNEY_TIME_SCALE", &ok);
        return ok && fromEnvironment > 0 ? fromEnvironment : 4;
    }();
    return scale;
}

// Polls the condition while events keep being handled, so the condition may run many times and
// must bear that. It may wait itself, as waitAtRest and aimAtSteady do.
bool JourneyDriver::waitFor(const std::function<bool()> &condition, const QString &what, int timeoutMs)
{
    const int ceilingMs = scaled(timeoutMs);
    if (QTest::qWaitFor(condition, ceilingMs))
        return true;
    // What the window showed when the wait gave up tells more than its condition.
    const char *dataTag = QTest::currentDataTag();
    // The test function and its data tag name the picture: the tag "two rows" in opensMap gives
    // journey-failed-opensMap-two-rows. A second failure under the same name replaces the first
    // picture.
    screenshot(QStringLiteral("journey-failed-%1%2")
                   .arg(QString::fromLatin1(QTest::currentTestFunction()),
                        dataTag ? QStringLiteral("-") + QString::fromLatin1(dataTag).replace(u' ', u'-') : QString()));
    return fail(QStringLiteral("after %1 ms still not: %2").arg(ceilingMs).arg(what));
}

// Clicks while a pop-up still grows to its place, or before its rows are laid out, land
// elsewhere than where a person aims. Layouts and animations move an item only when the
// window makes a frame, so it is at rest when a frame and a little time did not move it.
bool JourneyDriver::waitAtRest(const std::function<QQuickItem *()> &item, const QString &what, int timeoutMs)
{
    QRectF last;
    return waitFor(
        [&] {
            // The item is looked up anew at each look, so one that is replaced meanwhile does no
            // harm. Two looks in a row must agree: seen at y 100, 120 and 120, it settles at the
            // third. The first look cannot settle, as there is nothing to compare it with.
            const QQuickItem *found = item();
            const QRectF now = found ? sceneRect(found) : QRectF();
            const bool settled = !now.isEmpty() && now == last;
            last = now;
            if (!settled) {
                QTest::qWait(50);
                waitFrame(timeoutMs);
            }
            return settled;
        },
        what + QStringLiteral(" at rest"), timeoutMs);
}

bool JourneyDriver::waitFrame(int timeoutMs)
{
    // The count is read before the update is asked for, so the frame cannot slip by unnoticed.
    // Without the update, a window where nothing changes might draw no frame at all.
    const int before = *m_framesSwapped;
    m_window.update();
    return waitFor([&] { return *m_framesSwapped > before; }, QStringLiteral("a frame drawn"), timeoutMs);
}

// Checks at once, without waiting; what has still to happen belongs in waitFor.
bool JourneyDriver::expect(bool condition, const QString &what)
{
    return condition || fail(QStringLiteral("not so: %1").arg(what));
}

bool JourneyDriver::waitShown(const QString &name, int timeoutMs)
{
    return waitShown(name, nullptr, timeoutMs);
}

// The item given as within is used at every poll, so it must stay alive until the wait ends. Null
// searches the whole window.
bool JourneyDriver::waitShown(const QString &name, const QQuickItem *within, int timeoutMs)
{
    return waitFor([&] { return item(name, within) != nullptr; }, name + QStringLiteral(" shown"), timeoutMs);
}

// Passes at once if the item was not shown to begin with. To prove that it disappears, wait for it
// to be shown first; the same goes for waitPopupClosed.
bool JourneyDriver::waitGone(const QString &name, int timeoutMs)
{
    return waitFor([&] { return item(name) == nullptr; }, name + QStringLiteral(" gone"), timeoutMs);
}

bool JourneyDriver::waitPopup(const QString &name, int timeoutMs)
{
    return waitFor([&] { return popup(name) != nullptr; }, name + QStringLiteral(" open"), timeoutMs);
}

bool JourneyDriver::waitPopupClosed(const QString &name, int timeoutMs)
{
    return waitFor([&] { return popup(name) == nullptr; }, name + QStringLiteral(" closed"), timeoutMs);
}

// Waiting for an empty text also passes while no item of that name is shown, because text gives an
// empty string for both.
bool JourneyDriver::waitText(const QString &name, const QString &expected, int timeoutMs)
{
    return waitFor([&] { return text(name) == expected; },
                   QStringLiteral("%1 reads \"%2\" (it reads \"%3\")").arg(name, expected, text(name)), timeoutMs);
}

bool JourneyDriver::click(const QString &name, const QQuickItem *within)
{
    QQuickItem *target = item(name, within);
    if (!target)
        return fail(QStringLiteral("nothing shown named %1 to click").arg(name));
    return click(target);
}

// Null is refused along with hidden items, by isShown. The click goes to the point that aimAt
// measured after the pointer arrived, not to where the item was before.
bool JourneyDriver::click(QQuickItem *target)
{
    if (!isShown(target))
        return fail(QStringLiteral("%1 is not shown, cannot click it").arg(describe(target)));
    if (!target->isEnabled())
        return fail(QStringLiteral("%1 is disabled").arg(describe(target)));
    QPointF point;
    return aimAt(target, point) && clickAt(point);
}

bool JourneyDriver::doubleClick(QQuickItem *target)
{
    if (!isShown(target))
        return fail(QStringLiteral("%1 is not shown, cannot double-click it").arg(describe(target)));
    QPointF point;
    if (!aimAt(target, point))
        return false;
    QTest::mouseDClick(&m_window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    return true;
}

// Moves the pointer to the item, lets a frame pass and measures again, since the hover may move or
// resize it. If the centre goes from x 100 to 108, the pointer follows to 108. The point is
// written only on success.
bool JourneyDriver::aimAt(QQuickItem *target, QPointF &point)
{
    // Held weakly: what the pointer's arrival changes may replace the item.
    const QPointer<QQuickItem> aimedAt(target);
    QTest::mouseMove(&m_window, centreOf(target).toPoint());
    if (!waitFrame())
        return false;
    if (!aimedAt || !isShown(aimedAt))
        return fail(QStringLiteral("%1 went away under the pointer").arg(describe(aimedAt)));
    point = centreOf(aimedAt);
    QTest::mouseMove(&m_window, point.toPoint());
    return true;
}

// Where aimAt fails, this tries again: for rows that are being rebuilt, or items not yet shown or
// enabled. It takes a lookup and not an item, because the item itself may be replaced between two
// tries.
bool JourneyDriver::aimAtSteady(const std::function<QQuickItem *()> &find, const QString &what, QPointF &point)
{
    return waitFor(
        [&] {
            QQuickItem *target = find();
            if (!target || !isShown(target) || !target->isEnabled()) {
                // Paces the polling by frames; the next try then sees a newer state of the scene.
                waitFrame();
                return false;
            }
            const QPointer<QQuickItem> aimedAt(target);
            QTest::mouseMove(&m_window, centreOf(target).toPoint());
            // The lookup must still give the very item that the pointer was moved to. Otherwise
            // another one has taken its place and the measured point would be out of date.
            if (!waitFrame() || !aimedAt || find() != aimedAt || !isShown(aimedAt))
                return false;
            point = centreOf(aimedAt);
            return true;
        },
        what + QStringLiteral(" steady under the pointer"));
}

bool JourneyDriver::click(const std::function<QQuickItem *()> &find, const QString &what)
{
    QPointF point;
    return aimAtSteady(find, what, point) && clickAt(point);
}

bool JourneyDriver::doubleClick(const std::function<QQuickItem *()> &find, const QString &what)
{
    QPointF point;
    if (!aimAtSteady(find, what, point))
        return false;
    QTest::mouseDClick(&m_window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    return true;
}

// Scene coordinates are the window's own, rounded here to whole pixels. The result is always true,
// so that the call can end a chain of steps.
bool JourneyDriver::clickAt(QPointF scenePoint)
{
    const QPoint point = scenePoint.toPoint();
    QTest::mouseMove(&m_window, point);
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

bool JourneyDriver::hover(const QString &name, const QQuickItem *within)
{
    QQuickItem *target = item(name, within);
    if (!target)
        return fail(QStringLiteral("nothing shown named %1 to hover").arg(name));
    return hover(target);
}

bool JourneyDriver::hover(QQuickItem *target)
{
    if (!isShown(target))
        return fail(QStringLiteral("%1 is not shown, cannot hover it").arg(describe(target)));
    // From a little aside, so that the item sees the pointer enter.
    const QPoint point = centreOf(target).toPoint();
    QTest::mouseMove(&m_window, point - QPoint(2, 0));
    QTest::mouseMove(&m_window, point);
    return true;
}

// Moves in 12 equal steps: from x 0 to 120 the pointer stops at 10, 20 and so on up to 120. The
// waits between them let the window handle each position, as with a hand's movement, instead of
// one jump.
bool JourneyDriver::drag(QPointF from, QPointF to)
{
    constexpr int steps = 12;
    QTest::mouseMove(&m_window, from.toPoint());
    // The press comes only after a frame has been drawn with the pointer at the start.
    if (!waitFrame())
        return false;
    QTest::mousePress(&m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int step = 1; step <= steps; ++step) {
        QTest::qWait(15);
        QTest::mouseMove(&m_window, (from + (to - from) * step / steps).toPoint());
    }
    QTest::qWait(15);
    QTest::mouseRelease(&m_window, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    return true;
}

bool JourneyDriver::drag(QQuickItem *from, QQuickItem *to)
{
    if (!isShown(from))
        return fail(QStringLiteral("%1 is not shown, cannot drag it").arg(describe(from)));
    if (!isShown(to))
        return fail(QStringLiteral("%1 is not shown, cannot drop on it").arg(describe(to)));
    // Both centres are taken before the press. If the target shifts during the drag, the release
    // still goes to where it was.
    return drag(centreOf(from), centreOf(to));
}

bool JourneyDriver::drag(const QString &from, const QString &to)
{
    QQuickItem *source = item(from);
    QQuickItem *target = item(to);
    if (!source || !target)
        return fail(QStringLiteral("nothing shown named %1").arg(source ? to : from));
    return drag(source, target);
}

void JourneyDriver::turnWheel(QPointF scenePoint, int notches)
{
    // One notch of an ordinary mouse wheel.
    constexpr int notchAngle = 120;
    QTest::mouseMove(&m_window, scenePoint.toPoint());
    // Positive notches turn towards the person, which scrolls down: 3 notches give an angle of
    // -360, sent as a single event.
    QWheelEvent turn(scenePoint, m_window.mapToGlobal(scenePoint), QPoint(), QPoint(0, -notchAngle * notches),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Stamped with the time of the turn, as a device's events are: a list paces its glide
    // by the time between turns and ignores a turn that comes at the instant of the last,
    // which every unstamped one seems to once the list has come to rest.
    static const QElapsedTimer sinceFirstTurn = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    // The 1 keeps the stamp of the very first turn, when the clock may still read 0, above zero.
    turn.setTimestamp(ulong(sinceFirstTurn.elapsed()) + 1);
    QCoreApplication::sendEvent(&m_window, &turn);
}

bool JourneyDriver::openMenu(const QString &menuName)
{
    // Only an entry of the menu bar will do: a row that opens a sub-menu of the same name would
    // match showsName too.
    QQuickItem *entry = find([&menuName](const QQuickItem *candidate) {
        return candidate->inherits("QQuickMenuBarItem") && showsName(candidate, menuName);
    });
    if (!entry)
        return fail(QStringLiteral("no menu bar entry for %1").arg(menuName));
    return click(entry) && waitPopup(menuName);
}

// The path names the menu, then the sub-menus, then the row to click. With fileMenu, recentMenu,
// clearRecent it opens the first, hovers the row of the second until that menu is open, and clicks
// the third. A menu that is already open is used as it is.
bool JourneyDriver::chooseMenu(const QStringList &path)
{
    if (path.size() < 2)
        return fail(QStringLiteral("a menu choice names a menu and a row"));
    if (!popup(path.first()) && !openMenu(path.first()))
        return false;
    for (qsizetype level = 1; level < path.size(); ++level) {
        const QQuickItem *menu = popup(path.at(level - 1));
        QQuickItem *row = menu ? item(path.at(level), menu) : nullptr;
        if (!row)
            return fail(QStringLiteral("menu %1 shows no row %2").arg(path.at(level - 1), path.at(level)));
        // Rows made anew, as after a change of language, are laid out only once their menu opens.
        if (!waitAtRest([&] { return item(path.at(level), popup(path.at(level - 1))); }, path.at(level)))
            return false;
        // One name serves twice here: showsName finds the row by the name of its sub-menu, and
        // waitPopup then waits for the sub-menu itself.
        if (level + 1 < path.size()) {
            if (!hover(row) || !waitPopup(path.at(level)))
                return false;
        } else if (!click(row)) {
            return false;
        }
    }
    return true;
}

void JourneyDriver::pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&m_window, Qt::Key(key), modifiers);
}

// The key stays down until releaseKey is called with the same key.
void JourneyDriver::holdKey(int key)
{
    QTest::keyPress(&m_window, Qt::Key(key));
}

void JourneyDriver::releaseKey(int key)
{
    QTest::keyRelease(&m_window, Qt::Key(key));
}

void JourneyDriver::typeText(const QString &text)
{
    for (const QChar character : text) {
        // Printable ASCII has the key codes of its upper case; the text is what a field inserts.
        const int key = character.unicode() < 0x7f ? character.toUpper().unicode() : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Click, &m_window, Qt::Key(key), QString(character), Qt::NoModifier);
    }
}

bool JourneyDriver::typeInto(const QString &fieldName, const QString &text, const QQuickItem *within)
{
    QQuickItem *field = item(fieldName, within);
    if (!field)
        return fail(QStringLiteral("nothing shown named %1 to type into").arg(fieldName));
    // A labelled field: the person clicks where the text goes, not on the label.
    if (auto *input = field->property("textField").value<QQuickItem *>())
        field = input;
    if (!click(field))
        return false;
    // Key events go to the item that has the focus, so typing earlier could end up elsewhere.
    if (!waitFor([field] { return field->hasActiveFocus(); }, fieldName + QStringLiteral(" has the focus")))
        return false;
    // Selects the old text, so that the first typed character replaces it. With an empty text
    // nothing is typed and the old one stays, selected.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeText(text);
    return true;
}

// Being found is not enough: the dialog must lie wholly inside the window and measure at least 300
// by 200. One that is 640 wide in a window of 600 does not pass.
bool JourneyDriver::waitFileDialog(int timeoutMs)
{
    const QRectF window(QPointF(0, 0), QSizeF(m_window.size()));
    return waitFor(
        [&] {
            const QQuickItem *dialog = fileDialog();
            return dialog && window.contains(sceneRect(dialog)) && dialog->width() >= 300 && dialog->height() >= 200;
        },
        QStringLiteral("a file dialog shown whole in the window"), timeoutMs);
}

bool JourneyDriver::typeFileName(const QString &name)
{
    const QQuickItem *dialog = fileDialog();
    QQuickItem *nameField = dialog ? item(QStringLiteral("fileNameTextField"), dialog) : nullptr;
    if (!nameField)
        return fail(QStringLiteral("no save dialog with a name field is open"));
    if (!click(nameField)
        || !waitFor([nameField] { return nameField->hasActiveFocus(); }, QStringLiteral("the name field has the focus")))
        return false;
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeText(name);
    return true;
}

// Goes to the file's folder first, because the dialog lists, or saves under, a bare file name.
// After that a dialog with a name field gets the name typed and Return; one without gets the file
// clicked in its list and then the accepting button. Success means that the dialog has closed.
bool JourneyDriver::chooseFile(const QString &path)
{
    const QQuickItem *dialog = fileDialog();
    if (!dialog)
        return fail(QStringLiteral("no file dialog is open"));
    const QFileInfo file(path);
    if (!openFolder(file.absolutePath()))
        return false;
    if (item(QStringLiteral("fileNameTextField"), dialog)) {
        if (!typeFileName(file.fileName()))
            return false;
        pressKey(Qt::Key_Return);
    } else {
        const auto shownFile = [&] {
            return find([&](const QQuickItem *candidate) { return candidate->property("fileName") == file.fileName(); },
                        dialog);
        };
        // Clicked by lookup, since the rows may still be changing after the move to another
        // folder.
        if (!click(shownFile, file.fileName() + QStringLiteral(" listed")))
            return false;
        QQuickItem *accept = fileDialogButton(false);
        if (!accept)
            return fail(QStringLiteral("the file dialog shows no accepting button"));
        // The click on the file has to take effect before the button can be pressed.
        if (!waitFor([accept] { return accept->isEnabled(); }, QStringLiteral("the accepting button enabled"))
            || !click(accept))
            return false;
    }
    return waitFor([this] { return fileDialog() == nullptr; }, QStringLiteral("the file dialog closed"));
}

bool JourneyDriver::cancelFileDialog()
{
    QQuickItem *cancel = fileDialogButton(true);
    if (!cancel)
        return fail(QStringLiteral("no file dialog with a cancel button is open"));
    return click(cancel) && waitFor([this] { return fileDialog() == nullptr; }, QStringLiteral("the file dialog closed"));
}

// Counts the item's pixels that the given test accepts, in a fresh picture of the window, leaving
// out those under the skipped items. An item that lies outside the picture counts 0.
int JourneyDriver::countPixels(const QQuickItem *item, const std::function<bool(const QColor &)> &counts,
                               const QList<const QQuickItem *> &skipping) const
{
    const QImage picture = m_window.grabWindow();
    const qreal scale = picture.devicePixelRatio();
    // The picture is in device pixels and items are not: at a ratio of 2, an item at (10, 20) of
    // 100 by 30 covers 200 by 60 pixels from (20, 40). Fractions are rounded outwards.
    const auto pixelRect = [scale](const QQuickItem *of) {
        const QRectF rect = sceneRect(of);
        return QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect();
    };
    QList<QRect> skipped;
    for (const QQuickItem *over : skipping) {
        // An item that is null or not shown covers nothing, so it takes no pixels away.
        if (over && isShown(over))
            skipped.append(pixelRect(over));
    }
    // Cut to the picture, so that pixelColor is not asked for a pixel outside it.
    const QRect area = pixelRect(item) & picture.rect();
    int counted = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool inSkipped = std::any_of(skipped.cbegin(), skipped.cend(),
                                               [x, y](const QRect &rect) { return rect.contains(x, y); });
            counted += !inSkipped && counts(picture.pixelColor(x, y));
        }
    }
    return counted;
}

QImage JourneyDriver::screenshot(const QString &name)
{
    // A window the program has closed draws nothing more, and grabbing it would wait for
    // a frame that never comes.
    if (!m_window.isVisible()) {
        qWarning("no screenshot %s: the window has closed", qPrintable(name));
        // The caller gets a null image here, which has no pixels to look at.
        return QImage();
    }
    const QImage picture = m_window.grabWindow();
    const QDir folder(QStringLiteral(QUILLARC_SCREENSHOT_DIR));
    // The folder is made if need be. Failing to save only warns: the picture is still returned, so
    // a test can go on examining it.
    if (!folder.mkpath(QStringLiteral(".")) || !picture.save(folder.filePath(name + QStringLiteral(".png"))))
        qWarning("could not keep the screenshot %s in %s", qPrintable(name), qPrintable(folder.path()));
    return picture;
}

QString JourneyDriver::failure()
{
    return lastFailure;
}

// Returns false so that a step can record its reason and give up in one statement.
bool JourneyDriver::fail(const QString &why) const
{
    lastFailure = why;
    return false;
}

QPointF JourneyDriver::centreOf(const QQuickItem *item) const
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

bool JourneyDriver::openFolder(const QString &folder)
{
    const QQuickItem *dialog = fileDialog();
    // The folder's path typed over the path bar, which Ctrl+L opens for editing.
    const QQuickItem *pathBar =
        find([](const QQuickItem *candidate) { return candidate->inherits("QQuickFolderBreadcrumbBar"); }, dialog);
    if (!pathBar)
        return fail(QStringLiteral("the file dialog shows no path bar"));
    // The text field exists in the bar only while the path is being edited, so finding it tells
    // that Ctrl+L has worked, and missing it below that the entry is over.
    const auto pathField = [&] {
        return find([](const QQuickItem *candidate) { return candidate->inherits("QQuickTextField"); }, pathBar);
    };
    pressKey(Qt::Key_L, Qt::ControlModifier);
    if (!waitFor([&] { return pathField() != nullptr; }, QStringLiteral("the path bar open for editing")))
        return false;
    QQuickItem *field = pathField();
    // Clicks only when the field did not take the focus by itself.
    if (!field->hasActiveFocus() && !click(field))
        return false;
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeText(folder);
    pressKey(Qt::Key_Return);
    // The path bar shows the folder's name as its last part.
    const QString folderName = QFileInfo(folder).fileName();
    // For a folder /tmp/maps this waits until the field is gone and the dialog shows "maps".
    return waitFor([&] { return !pathField() && itemWithText(folderName, dialog); },
                   QStringLiteral("the file dialog in %1").arg(folder));
}

// Finds the cancelling button or, when cancelling is false, the first shown one that is not it.
// Null if no dialog or no such button is shown.
QQuickItem *JourneyDriver::fileDialogButton(bool cancelling) const
{
    const QQuickItem *dialog = fileDialog();
    const QQuickItem *buttons =
        dialog ? find([](const QQuickItem *candidate) { return candidate->inherits("QQuickDialogButtonBox"); }, dialog)
               : nullptr;
    if (!buttons)
        return nullptr;
    // The reject button reads what Qt's own catalogue calls it in the language shown.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    return find(
        [cancelling, &cancel](const QQuickItem *candidate) {
            return candidate->inherits("QQuickAbstractButton")
                && (candidate->property("text").toString() == cancel) == cancelling;
        },
        buttons);
}
