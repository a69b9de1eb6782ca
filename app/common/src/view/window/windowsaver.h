#pragma once

#include <QtCore/QObject>
#include <QtCore/QSettings>
#include <QtCore/QString>

class QWindow;

// Writes a window's normal position and size and its state to the default settings
// store under the window's name ("<name>/x", "/y", "/width", "/height", "/state"), as
// they change. Position and size are kept only while the window is in no special state,
// so the keys hold the last normal geometry of a maximised window.
class WindowSaver : public QObject
{
    Q_OBJECT

public:
    // The window is not owned; the saver holds the store open for its whole life.
    WindowSaver(QString name, QWindow *window, QObject *parent);

public slots:
    void onXChanged(int x);
    void onYChanged(int y);
    void onWidthChanged(int width);
    void onHeightChanged(int height);
    void onStateChanged(Qt::WindowState state);

private:
    void storeWhileNormal(QLatin1StringView key, int value);

    const QString m_name;
    QWindow *const m_window;
    QSettings m_store;
};

namespace vardix::windowgeometry {

// Attaches a saver (a child of the window) and applies what is stored under the name:
// the position when the virtual desktop contains it (a missing one reads as the origin),
// the stored size reduced to the desktop's, and the stored state.
void restoreWindowGeometry(QWindow *window, const QString &name);

} // namespace vardix::windowgeometry
