#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

class QQuickAbstractButton;
class QQuickFileDialog;
class QQuickFileDialogImpl;
class QQuickTextField;

// Makes what a person types into the name field of Qt Quick's own file dialog the chosen
// file at once and whole, and lets Return take it as the accepting button does, as in any
// desktop dialog. Left to itself that dialog reads a typed name only when the field loses
// the focus, reads it as a URL in which "#" starts a fragment ("lap #1" becomes "lap "),
// shows that reading in the field, and keeps its accepting button disabled until then, so
// that a click on the button right after typing does nothing. The dialog opens with no
// file chosen, so that Return or the accepting button never takes the file of the last
// time unasked (in a save dialog, writing over it). A native dialog is left as it is.
class TypedFileName : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The QtQuick.Dialogs FileDialog to look after.
    Q_PROPERTY(QObject *dialog READ dialog WRITE setDialog NOTIFY dialogChanged)

public:
    using QObject::QObject;

    QObject *dialog() const;
    void setDialog(QObject *dialog);

signals:
    void dialogChanged();

private:
    void dialogShownOrHidden();
    // Qt builds the dialog's window when it is first shown, and anew for another window.
    void takeOverShownDialog();
    void nameEdited();
    void showChosenFile(const QUrl &file);
    void acceptTypedName();

    QPointer<QQuickFileDialog> m_dialog;
    QPointer<QQuickFileDialogImpl> m_shown;
    QPointer<QQuickTextField> m_nameField;
    QPointer<QQuickAbstractButton> m_acceptButton;
    // The file the typed name stands for, told apart from a file chosen in the list.
    QUrl m_typedFile;
};
