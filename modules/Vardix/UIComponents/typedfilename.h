#pragma once

#include "plaindialogreturn.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

// Makes the name field of Qt Quick's own file dialog behave as in any desktop dialog.
//
// What a person types is the chosen file at once and whole, and Return takes it as the
// accepting button does. Left to itself that dialog reads a typed name only when the field
// loses the focus, reads it as a URL in which "#" starts a fragment ("lap #1" becomes
// "lap "), and keeps its accepting button disabled until then. The field holds what was
// typed, or the name of a file picked in the list; a folder picked or entered leaves no
// name behind, and a typed name goes along into the folder entered. The dialog opens with
// no file chosen, so that Return or the accepting button never takes the file of the last
// time unasked, with the name field focused when saving and the file list when opening,
// and it lists files whatever the case of their extension. After any move to another
// folder the name field has the keys again: what the dialog chooses and focuses on its
// own in the folder it enters neither takes the keys nor replaces the name; only what the
// person picks in the list does. A native dialog is left as it is.
//
// Qt offers none of this through public interfaces: the parts are found by what Qt's own
// dialog declares them to be, through the meta-object system alone, and each connection
// taken away or made is checked. A dialog whose parts are not all found, or not wired as
// expected, is left as Qt made it, with a warning; Return in its name field still takes
// the name as Qt read it (PlainDialogReturn).
class TypedFileName : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The QtQuick.Dialogs FileDialog to look after.
    Q_PROPERTY(QObject *dialog READ dialog WRITE setDialog NOTIFY dialogChanged)
    // True while the shown dialog is looked after: every part of it was found and wired.
    Q_PROPERTY(bool mended READ mended NOTIFY mendedChanged)
    // False leaves Qt's dialog as Qt made it, as where its parts are not found.
    Q_PROPERTY(bool mending READ mending WRITE setMending NOTIFY mendingChanged)

public:
    using QObject::QObject;

    QObject *dialog() const;
    void setDialog(QObject *dialog);
    bool mended() const;
    bool mending() const;
    void setMending(bool mending);

    // Opens the dialog again as the person left it: in the same folder, with the same
    // name in the field, for them to change or take again.
    Q_INVOKABLE void reopen();
    // Makes Qt's folder listing (a FolderListModel) list files whatever the case of their
    // extension; false when it has no such setting.
    static bool listWhateverTheCase(QObject *fileModel);

signals:
    void dialogChanged();
    void mendedChanged();
    void mendingChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // Reached by name: Qt's dialog is known to this class only through its meta-objects.
    void dialogShownOrHidden();
    void nameEdited();
    void showChosenFile(const QUrl &file);
    void folderEntered(const QUrl &folder);
    void acceptTypedName();

private:
    // The parts of Qt's dialog that are looked after.
    struct Parts;
    static Parts findParts(QObject *shown, const QString &acceptLabel);
    // Qt builds its dialog when it is first shown, and anew for another window.
    void takeOverShownDialog();
    // Connects to the parts and takes away Qt's own reading of the name and its binding of
    // the field's text; false, with nothing of it left in place, when any of it fails.
    bool wire(const Parts &parts);
    void letGo();
    QObject *shownDialog() const;
    // The dialog shows: what its parts tell is the person's doing, not the program's.
    bool isOpen() const;
    QQuickWindow *window() const;
    bool saving() const;
    QString fieldText() const;
    // The field reads `name`, the dialog's chosen file is that name in its folder.
    void chooseName(const QString &name, bool typed);
    QUrl inFolder(const QString &name) const;
    void focusMoved();
    // Once what is going on has settled, the name field takes the keys.
    void focusNameField();
    void setMended(bool mended);

    QPointer<QObject> m_dialog;
    QPointer<QObject> m_shown;
    QPointer<QQuickItem> m_nameField;
    QPointer<QQuickItem> m_acceptButton;
    QPointer<QQuickItem> m_fileList;
    QPointer<QQuickWindow> m_window;
    PlainDialogReturn m_plainReturn;
    bool m_mending = true;
    bool m_mended = false;
    // The folder the dialog shows, as last announced: a file chosen outside it was chosen
    // by the dialog itself on its way into another folder.
    QUrl m_folder;
    // The file the field's name stands for, told apart from a file chosen in the list.
    QUrl m_typedFile;
    // The name in the field was typed (rather than picked in the list).
    bool m_typed = false;
    // Since the last move to another folder the person has turned to the file list, by a
    // click into it or by Tab: what it then chooses and focuses is their doing.
    bool m_listTurnedTo = false;
    // How the dialog was left, for reopen().
    QUrl m_leftFolder;
    QString m_leftName;
    bool m_leftTyped = false;
    bool m_reopening = false;
};
