/*
 * Keeps a window's geometry from one run of the program to the next. restoreWindowGeometry
 * attaches a WindowSaver and then applies the stored values; from then on the window's change
 * signals lead through the slots into the settings store. Both directions build their keys from
 * the same suffixes, so a changed suffix orphans what earlier runs stored. Values read back are
 * checked against the desktop or a mask before they reach the window.
 */
#include "view/window/windowsaver.h"

#include <QtGui/QScreen>
#include <QtGui/QWindow>

#include <optional>

namespace {

constexpr QLatin1StringView xKey("/x");
constexpr QLatin1StringView yKey("/y");
constexpr QLatin1StringView widthKey("/width");
constexpr QLatin1StringView heightKey("/height");
constexpr QLatin1StringView stateKey("/state");

// The states a window can be restored to; anything else stored is dropped.
constexpr Qt::WindowStates restorableStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

std::optional<int> storedInteger(const QSettings &store, const QString &key)
{
    bool isInteger = false;
    // A missing key gives an invalid QVariant, for which toInt reports failure, so absence stays
    // distinct from a stored 0.
    const int value = store.value(key).toInt(&isInteger);
    return isInteger ? std::optional<int>(value) : std::nullopt;
}

// A stored size that is no size at all is left out; a larger one shrinks to the desktop.
std::optional<int> storedExtent(const QSettings &store, const QString &key, int desktopExtent)
{
    const std::optional<int> extent = storedInteger(store, key);
    if (!extent || *extent < 1)
        return std::nullopt;
    // On a desktop 1920 wide, a stored 2500 becomes 1920 and a stored 800 stays 800.
    return std::min(*extent, desktopExtent);
}

} // namespace

WindowSaver::WindowSaver(QString name, QWindow *window, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_window(window)
{
    connect(window, &QWindow::xChanged, this, &WindowSaver::onXChanged);
    connect(window, &QWindow::yChanged, this, &WindowSaver::onYChanged);
    connect(window, &QWindow::widthChanged, this, &WindowSaver::onWidthChanged);
    connect(window, &QWindow::heightChanged, this, &WindowSaver::onHeightChanged);
    connect(window, &QWindow::windowStateChanged, this, &WindowSaver::onStateChanged);
}

void WindowSaver::onXChanged(int x)
{
    storeWhileNormal(xKey, x);
}

void WindowSaver::onYChanged(int y)
{
    storeWhileNormal(yKey, y);
}

void WindowSaver::onWidthChanged(int width)
{
    storeWhileNormal(widthKey, width);
}

void WindowSaver::onHeightChanged(int height)
{
    storeWhileNormal(heightKey, height);
}

void WindowSaver::onStateChanged(Qt::WindowState state)
{
    m_store.setValue(m_name + stateKey, int(state));
}

void WindowSaver::storeWhileNormal(QLatin1StringView key, int value)
{
    if (m_window->windowState() == Qt::WindowNoState)
        m_store.setValue(m_name + key, value);
}

namespace vardix::windowgeometry {

void restoreWindowGeometry(QWindow *window, const QString &name)
{
    // Attached first, so what is restored is written back at once.
    new WindowSaver(name, window, window);

    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QSettings store;
    const QRect desktop = screen->virtualGeometry();
    const QPoint position(storedInteger(store, name + xKey).value_or(0), storedInteger(store, name + yKey).value_or(0));
    // The virtual desktop can start at negative coordinates when a screen lies left of the primary
    // one, so a negative position may be valid.
    if (desktop.contains(position))
        window->setPosition(position);
    if (const std::optional<int> width = storedExtent(store, name + widthKey, desktop.width()))
        window->setWidth(*width);
    if (const std::optional<int> height = storedExtent(store, name + heightKey, desktop.height()))
        window->setHeight(*height);
    const int state = storedInteger(store, name + stateKey).value_or(Qt::WindowNoState);
    // The state comes last: once the window is maximised, storeWhileNormal would drop the position
    // and size set above. The mask keeps the three lowest bits, so a stored 10 (8 + 2) restores as
    // 2, maximised.
    window->setWindowStates(Qt::WindowStates(state) & restorableStates);
}

} // namespace vardix::windowgeometry
