#include "view/window/vxquickview.h"

#include "platform/nativewindowmessage.h"

#include <QtGui/QKeyEvent>

VxQuickView::VxQuickView(QWindow *parent)
    : QQuickView(parent)
    , m_visibilityHistory(visibility())
{
    connect(this, &QWindow::visibilityChanged, this, &VxQuickView::onVisibilityChanged);
}

VxQuickView::~VxQuickView()
{
    // The base window hides itself as it is destroyed, after this part of the view is gone.
    disconnect(this, &QWindow::visibilityChanged, this, &VxQuickView::onVisibilityChanged);
}

void VxQuickView::keyPressEvent(QKeyEvent *event)
{
    QQuickView::keyPressEvent(event);
    if (!event->isAccepted() && event->key() == Qt::Key_Escape) {
        emit unhandledEscape();
        event->accept();
    }
}

bool VxQuickView::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // Only Windows sends messages of this kind; every other event is the framework's.
    if (eventType == "windows_generic_MSG") {
        if (const std::optional<bool> handled = vardix::handleWindowsMessage(message, result))
            return *handled;
    }
    return QQuickView::nativeEvent(eventType, message, result);
}

void VxQuickView::onVisibilityChanged(QWindow::Visibility visibility)
{
    // Maximising changes the visibility again; that change is recorded like any other.
    if (m_visibilityHistory.record(visibility, this->visibility()))
        setVisibility(QWindow::Maximized);
}
