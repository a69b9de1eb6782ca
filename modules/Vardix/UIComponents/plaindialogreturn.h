#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>

class QQuickItem;
class QQuickWindow;

// Return in the name field of a file dialog left as Qt made it takes the name, as the
// accepting button does. Qt's dialog reads a typed name when its field finishes editing,
// which Return does, but takes nothing on Return. Only public interfaces are used: the
// window's key events and focus, and the dialog's properties and accept().
class PlainDialogReturn : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Watches the dialog's window while the dialog shows; null stops watching.
    void watch(QObject *dialog, QQuickWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // After the field had the key: a folder named is entered, a file taken.
    void takeName(const QPointer<QQuickItem> &field, const QUrl &folder);

    QPointer<QObject> m_dialog;
    QPointer<QQuickWindow> m_window;
};
