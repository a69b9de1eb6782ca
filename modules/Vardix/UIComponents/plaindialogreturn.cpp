/*
 * Turns an unmodified Return in a focused text field of the watched window into the dialog's
 * accept, or into a move to the folder named. The event filter lets the key through and queues
 * takeName, which reads the dialog's properties afterwards. Both act only while the dialog set by
 * watch exists.
 */
#include "plaindialogreturn.h"

#include "filedialogrules.h"

#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

void PlainDialogReturn::watch(QObject *dialog, QQuickWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_dialog = dialog;
    m_window = dialog ? window : nullptr;
    if (m_window)
        m_window->installEventFilter(this);
}

bool PlainDialogReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress || !m_dialog)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Enter on the keypad carries KeypadModifier, so that bit is masked out; Ctrl+Return still
    // fails the test.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // A text field of a modal dialog is the dialog's: its name field, or its path bar,
    // which on Return goes to another folder and closes.
    QQuickItem *focused = m_window->activeFocusItem();
    if (!focused || !focused->inherits("QQuickTextInput"))
        return false;
    // The filter runs before the field gets the key, so reading selectedFile here would give the
    // name from before this edit.
    QMetaObject::invokeMethod(
        this, [this, field = QPointer<QQuickItem>(focused), folder = m_dialog->property("currentFolder").toUrl()] {
            takeName(field, folder);
        },
        Qt::QueuedConnection);
    return false;
}

void PlainDialogReturn::takeName(const QPointer<QQuickItem> &field, const QUrl &folder)
{
    // A folder that differs from the one captured at the key press means Return has already moved
    // the dialog, so nothing is accepted.
    if (!m_dialog || !m_dialog->property("visible").toBool() || !field || !field->isVisible()
        || !field->hasActiveFocus() || m_dialog->property("currentFolder").toUrl() != folder)
        return;
    const QUrl chosen = FileDialogRules::asLocalFile(m_dialog->property("selectedFile").toUrl());
    if (chosen.isLocalFile() && QFileInfo(chosen.toLocalFile()).isDir())
        m_dialog->setProperty("currentFolder", chosen);
    else
        QMetaObject::invokeMethod(m_dialog, "accept");
}
