#include "typedfilename.h"

#include "filedialogrules.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaEnum>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtQml/QQmlProperty>
#include <QtQml/qqml.h>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <utility>

// The parts of Qt's own file dialog that are looked after, as that dialog declares them in
// the attached properties of its type (its QML names them there for its C++ to use).
struct TypedFileName::Parts
{
    QObject *declaration = nullptr;
    QQuickItem *nameField = nullptr;
    QQuickItem *acceptButton = nullptr;
    QQuickItem *fileList = nullptr;
    QObject *fileModel = nullptr;
    QStringList missing;
};

namespace {

bool hasSignal(const QObject *object, const char *signature)
{
    return object && object->metaObject()->indexOfSignal(signature) >= 0;
}

// The attached object of Qt's own dialog type, which its QML derives from.
QObject *declarationOf(QObject *shown)
{
    for (const QMetaObject *type = shown ? shown->metaObject() : nullptr; type; type = type->superClass()) {
        if (const QQmlAttachedPropertiesFunc attaching = qmlAttachedPropertiesFunction(shown, type))
            return qmlAttachedPropertiesObject(shown, attaching, false);
    }
    return nullptr;
}

QObject *declaredPart(const QObject *declaration, const char *name)
{
    return declaration ? declaration->property(name).value<QObject *>() : nullptr;
}

// Its accepting button reads the dialog's accept label.
QQuickItem *buttonReading(const QObject *buttonBox, const QString &text)
{
    if (!buttonBox || text.isEmpty())
        return nullptr;
    const QList<QQuickItem *> items = buttonBox->findChildren<QQuickItem *>();
    for (QQuickItem *item : items) {
        if (hasSignal(item, "clicked()") && item->property("text").toString() == text)
            return item;
    }
    return nullptr;
}

QString localFolder(const QUrl &folder)
{
    return QDir::cleanPath(folder.toLocalFile());
}

bool isWithin(const QQuickItem *item, const QQuickItem *container)
{
    return item && container && (item == container || container->isAncestorOf(item));
}

} // namespace

TypedFileName::Parts TypedFileName::findParts(QObject *shown, const QString &acceptLabel)
{
    Parts parts;
    if (!hasSignal(shown, "selectedFileChanged(QUrl)") || !hasSignal(shown, "currentFolderChanged(QUrl)"))
        parts.missing.append(QStringLiteral("the signals of the chosen file and folder"));
    parts.declaration = declarationOf(shown);

    parts.nameField = qobject_cast<QQuickItem *>(declaredPart(parts.declaration, "fileNameTextField"));
    if (!hasSignal(parts.nameField, "textEdited()") || !hasSignal(parts.nameField, "accepted()")
        || !hasSignal(parts.nameField, "editingFinished()")
        || !QQmlProperty(parts.nameField, QStringLiteral("text")).isWritable())
        parts.missing.append(QStringLiteral("the name field"));
    parts.acceptButton = buttonReading(declaredPart(parts.declaration, "buttonBox"), acceptLabel);
    if (!parts.acceptButton)
        parts.missing.append(QStringLiteral("the accepting button"));
    parts.fileList = qobject_cast<QQuickItem *>(declaredPart(parts.declaration, "fileDialogListView"));
    if (!parts.fileList)
        parts.missing.append(QStringLiteral("the file list"));
    parts.fileModel = parts.fileList ? parts.fileList->property("model").value<QObject *>() : nullptr;
    if (!parts.fileModel || parts.fileModel->metaObject()->indexOfProperty("caseSensitive") < 0
        || parts.fileModel->metaObject()->indexOfProperty("sortCaseSensitive") < 0)
        parts.missing.append(QStringLiteral("the file list's filter"));
    return parts;
}

QObject *TypedFileName::dialog() const
{
    return m_dialog;
}

void TypedFileName::setDialog(QObject *dialog)
{
    if (dialog == m_dialog)
        return;
    if (m_dialog)
        disconnect(m_dialog, nullptr, this, nullptr);
    m_dialog = dialog;
    if (m_dialog)
        connect(m_dialog, SIGNAL(visibleChanged()), this, SLOT(dialogShownOrHidden()));
    emit dialogChanged();
}

bool TypedFileName::mended() const
{
    return m_mended;
}

bool TypedFileName::mending() const
{
    return m_mending;
}

void TypedFileName::setMending(bool mending)
{
    if (mending == m_mending)
        return;
    m_mending = mending;
    emit mendingChanged();
}

void TypedFileName::reopen()
{
    if (!m_dialog)
        return;
    m_reopening = true;
    // Left as Qt made it, the dialog holds a typed name as a URL without a scheme, in which
    // it finds no folder to open in, and opens in the program's working folder. A name it
    // did not read whole is not kept: the folder alone, ending in "/", keeps the folder.
    if (!m_mended) {
        const QUrl typed = FileDialogRules::asLocalFile(m_dialog->property("selectedFile").toUrl());
        const QString folder = localFolder(m_dialog->property("currentFolder").toUrl());
        m_dialog->setProperty("selectedFile",
                              typed.isEmpty() ? QUrl::fromLocalFile(folder.endsWith(u'/') ? folder : folder + u'/') : typed);
    }
    QMetaObject::invokeMethod(m_dialog, "open");
}

bool TypedFileName::isOpen() const
{
    return m_dialog && m_dialog->property("visible").toBool();
}

void TypedFileName::dialogShownOrHidden()
{
    if (!m_dialog)
        return;
    if (!isOpen()) {
        if (m_mended) {
            m_leftFolder = m_folder;
            m_leftName = fieldText();
            m_leftTyped = m_typed;
        }
        if (m_window)
            m_window->removeEventFilter(this);
        m_plainReturn.watch(nullptr, nullptr);
        return;
    }
    const bool reopening = std::exchange(m_reopening, false);
    takeOverShownDialog();
    // Holding the focus as a pop-up, the dialog gets it back from a menu or question that
    // closes over it.
    if (QObject *shown = shownDialog())
        shown->setProperty("focus", true);
    if (!m_mended) {
        m_plainReturn.watch(m_dialog, window());
        return;
    }
    m_window->installEventFilter(this);
    m_listTurnedTo = false;
    m_folder = m_shown->property("currentFolder").toUrl();
    if (reopening) {
        if (localFolder(m_leftFolder) != localFolder(m_folder))
            m_shown->setProperty("currentFolder", m_leftFolder);
        chooseName(m_leftName, m_leftTyped);
    } else {
        chooseName(QString(), false);
    }
    // Keys typed the moment the dialog shows go where they belong.
    (saving() ? m_nameField : m_fileList)->forceActiveFocus();
}

QObject *TypedFileName::shownDialog() const
{
    const auto isShown = [](const QObject *object) {
        return object->inherits("QQuickFileDialogImpl") && object->property("visible").toBool();
    };
    // Qt's dialog belongs to the FileDialog until it is shown, then to the window.
    const QList<QObject *> own = m_dialog->findChildren<QObject *>();
    for (QObject *candidate : own) {
        if (isShown(candidate))
            return candidate;
    }
    const QList<QObject *> shownInWindow =
        window() ? window()->findChildren<QObject *>(Qt::FindDirectChildrenOnly) : QList<QObject *>();
    for (QObject *candidate : shownInWindow) {
        if (isShown(candidate))
            return candidate;
    }
    return nullptr;
}

QQuickWindow *TypedFileName::window() const
{
    return m_dialog ? qobject_cast<QQuickWindow *>(m_dialog->property("parentWindow").value<QWindow *>()) : nullptr;
}

void TypedFileName::takeOverShownDialog()
{
    QObject *shown = m_mending ? shownDialog() : nullptr;
    if (shown && shown == m_shown && window() == m_window)
        return;
    letGo();
    if (!m_mending) {
        setMended(false);
        return;
    }
    Parts parts = findParts(shown, m_dialog->property("acceptLabel").toString());
    if (!window())
        parts.missing.append(QStringLiteral("the window the dialog shows in"));
    if (!parts.missing.isEmpty()) {
        qWarning().noquote() << "[TypedFileName] Qt's file dialog is left as Qt made it, as these were not found:"
                             << parts.missing.join(QStringLiteral(", ")) + u'.'
                             << "Typed names are read as Qt reads them.";
        setMended(false);
        return;
    }
    m_shown = shown;
    m_nameField = parts.nameField;
    m_acceptButton = parts.acceptButton;
    m_fileList = parts.fileList;
    m_window = window();
    if (!listWhateverTheCase(parts.fileModel) || !wire(parts)) {
        qWarning().noquote() << "[TypedFileName] Qt's file dialog is wired otherwise than this Qt version's was;"
                             << "typed names are read as Qt reads them";
        letGo();
        setMended(false);
        return;
    }
    setMended(true);
}

bool TypedFileName::listWhateverTheCase(QObject *fileModel)
{
    // Qt's folder listing reads the folder on a thread of its own, and a change of its case
    // sensitivity that comes while it reads is lost: the list stays case-sensitive. A change
    // of its sorting is never lost, and reads the folder again; so the sorting is turned
    // there and back.
    const bool sortedWithCase = fileModel->property("sortCaseSensitive").toBool();
    return fileModel->setProperty("caseSensitive", false) && fileModel->setProperty("sortCaseSensitive", !sortedWithCase)
        && fileModel->setProperty("sortCaseSensitive", sortedWithCase);
}

bool TypedFileName::wire(const Parts &parts)
{
    return connect(m_nameField, SIGNAL(textEdited()), this, SLOT(nameEdited()))
        && connect(m_nameField, SIGNAL(accepted()), this, SLOT(acceptTypedName()))
        && connect(m_shown, SIGNAL(selectedFileChanged(QUrl)), this, SLOT(showChosenFile(QUrl)))
        && connect(m_shown, SIGNAL(currentFolderChanged(QUrl)), this, SLOT(folderEntered(QUrl)))
        && connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &TypedFileName::focusMoved)
        // Last the two steps that cannot be put back. The dialog's own reading of the name,
        // when the field loses the focus, goes first: where it is not there to take away,
        // the field keeps its binding and the dialog stays as Qt made it.
        && disconnect(m_nameField, SIGNAL(editingFinished()), parts.declaration, nullptr)
        // Written once through QML, the field drops its binding to the dialog's reading of
        // the chosen file and shows what is typed.
        && QQmlProperty(m_nameField, QStringLiteral("text")).write(fieldText());
}

void TypedFileName::letGo()
{
    for (QObject *earlier : {static_cast<QObject *>(m_shown), static_cast<QObject *>(m_nameField),
                             static_cast<QObject *>(m_window)}) {
        if (earlier)
            disconnect(earlier, nullptr, this, nullptr);
    }
    if (m_window)
        m_window->removeEventFilter(this);
    m_shown = nullptr;
    m_nameField = nullptr;
    m_acceptButton = nullptr;
    m_fileList = nullptr;
    m_window = nullptr;
}

bool TypedFileName::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || !m_fileList)
        return false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const QPointF point = static_cast<const QMouseEvent *>(event)->scenePosition();
        if (m_fileList->contains(m_fileList->mapFromScene(point)))
            m_listTurnedTo = true;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            m_listTurnedTo = true;
    }
    return false;
}

bool TypedFileName::saving() const
{
    // Qt's dialog may still tell of a change while the FileDialog is being destroyed.
    if (!m_dialog)
        return false;
    const QMetaObject *type = m_dialog->metaObject();
    const QMetaProperty mode = type->property(type->indexOfProperty("fileMode"));
    return qstrcmp(mode.enumerator().valueToKey(mode.read(m_dialog).toInt()), "SaveFile") == 0;
}

QString TypedFileName::fieldText() const
{
    return m_nameField ? m_nameField->property("text").toString() : QString();
}

QUrl TypedFileName::inFolder(const QString &name) const
{
    return QUrl::fromLocalFile(QDir(m_folder.toLocalFile()).filePath(name));
}

void TypedFileName::chooseName(const QString &name, bool typed)
{
    if (!m_shown)
        return;
    m_typed = typed && !name.isEmpty();
    m_typedFile = name.isEmpty() ? QUrl() : inFolder(name);
    if (fieldText() != name)
        m_nameField->setProperty("text", name);
    m_shown->setProperty("selectedFile", m_typedFile);
}

void TypedFileName::nameEdited()
{
    chooseName(fieldText(), true);
}

void TypedFileName::showChosenFile(const QUrl &file)
{
    if (!saving() || !isOpen() || file == m_typedFile)
        return;
    // What the dialog chooses on its own, on its way into a folder and once that folder is
    // listed, is no name to save under: the field's name stays the chosen file.
    if (!m_listTurnedTo) {
        m_shown->setProperty("selectedFile", m_typedFile);
        return;
    }
    const QFileInfo chosen(file.toLocalFile());
    // A folder picked in the list is there to be entered.
    if (file.isEmpty() || chosen.isDir() || QDir::cleanPath(chosen.absolutePath()) != localFolder(m_folder))
        return;
    chooseName(chosen.fileName(), false);
}

void TypedFileName::folderEntered(const QUrl &folder)
{
    m_folder = folder;
    // A closed dialog is moved by the program to where it opens next: no name goes along,
    // as the name typed last, with a folder of its own ("Races/g1"), would take the dialog
    // on into that folder again once it opens.
    if (!saving() || !isOpen())
        return;
    m_listTurnedTo = false;
    // A typed name goes along into the folder, unless it named that folder.
    const bool namedThisFolder = localFolder(m_typedFile) == localFolder(folder);
    chooseName(m_typed && !namedThisFolder ? fieldText() : QString(), m_typed);
    focusNameField();
}

void TypedFileName::focusMoved()
{
    // The dialog puts the focus into its list on its own when it enters a folder, at once
    // or once the folder is listed; the person's keys stay in the name field.
    if (m_window && saving() && !m_listTurnedTo && isWithin(m_window->activeFocusItem(), m_fileList))
        focusNameField();
}

void TypedFileName::focusNameField()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_nameField || !m_mended || !isOpen() || m_listTurnedTo)
                return;
            // A question or notice over the dialog keeps the keys until it closes.
            const QQuickItem *focused = m_window->activeFocusItem();
            const auto *content = m_shown->property("contentItem").value<QQuickItem *>();
            if (!focused || focused == m_window->contentItem() || isWithin(focused, content ? content->parentItem() : nullptr))
                m_nameField->forceActiveFocus();
        },
        Qt::QueuedConnection);
}

void TypedFileName::acceptTypedName()
{
    // Return takes the name in the field and nothing else: with none there, it takes no
    // file that the dialog happens to show chosen.
    if (fieldText().isEmpty())
        return;
    chooseName(fieldText(), m_typed);
    // As a click does: a file is taken, a folder's name opens the folder.
    if (m_acceptButton && m_acceptButton->isEnabled())
        QMetaObject::invokeMethod(m_acceptButton, "clicked");
}

void TypedFileName::setMended(bool mended)
{
    if (mended == m_mended)
        return;
    m_mended = mended;
    emit mendedChanged();
}
