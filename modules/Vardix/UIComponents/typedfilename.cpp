#include "typedfilename.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaEnum>
#include <QtGui/QWindow>
#include <QtQml/QQmlProperty>
#include <QtQml/qqml.h>
#include <QtQuick/QQuickItem>

#include <utility>

namespace {

// The parts of Qt's own file dialog that are looked after, as that dialog declares them in
// the attached properties of its type (its QML names them there for its C++ to use).
struct DialogParts
{
    QObject *declaration = nullptr;
    QQuickItem *nameField = nullptr;
    QQuickItem *acceptButton = nullptr;
    QQuickItem *fileList = nullptr;
    QObject *fileModel = nullptr;
    QStringList missing;
};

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

DialogParts findParts(QObject *shown, const QString &acceptLabel)
{
    DialogParts parts;
    if (!hasSignal(shown, "selectedFileChanged(QUrl)") || !hasSignal(shown, "currentFolderChanged(QUrl)"))
        parts.missing.append(QStringLiteral("the chosen file and folder"));
    parts.declaration = declarationOf(shown);

    parts.nameField = qobject_cast<QQuickItem *>(declaredPart(parts.declaration, "fileNameTextField"));
    if (!hasSignal(parts.nameField, "textEdited()") || !hasSignal(parts.nameField, "accepted()")
        || !hasSignal(parts.nameField, "editingFinished()"))
        parts.missing.append(QStringLiteral("the name field"));
    parts.acceptButton = buttonReading(declaredPart(parts.declaration, "buttonBox"), acceptLabel);
    if (!parts.acceptButton)
        parts.missing.append(QStringLiteral("the accepting button"));
    parts.fileList = qobject_cast<QQuickItem *>(declaredPart(parts.declaration, "fileDialogListView"));
    if (!parts.fileList)
        parts.missing.append(QStringLiteral("the file list"));
    parts.fileModel = parts.fileList ? parts.fileList->property("model").value<QObject *>() : nullptr;
    if (!parts.fileModel || parts.fileModel->metaObject()->indexOfProperty("caseSensitive") < 0)
        parts.missing.append(QStringLiteral("the file list's filter"));
    return parts;
}

QString localFolder(const QUrl &folder)
{
    return QDir::cleanPath(folder.toLocalFile());
}

} // namespace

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

void TypedFileName::reopen()
{
    if (!m_dialog)
        return;
    m_reopening = true;
    QMetaObject::invokeMethod(m_dialog, "open");
}

void TypedFileName::dialogShownOrHidden()
{
    if (!m_dialog)
        return;
    if (!m_dialog->property("visible").toBool()) {
        if (m_mended) {
            m_leftFolder = m_folder;
            m_leftName = fieldText();
            m_leftTyped = m_typed;
        }
        return;
    }
    const bool reopening = std::exchange(m_reopening, false);
    takeOverShownDialog();
    if (!m_mended)
        return;
    m_folder = m_shown->property("currentFolder").toUrl();
    if (reopening) {
        if (localFolder(m_leftFolder) != localFolder(m_folder))
            m_shown->setProperty("currentFolder", m_leftFolder);
        chooseName(m_leftName, m_leftTyped);
    } else {
        chooseName(QString(), false);
    }
    // Keys typed the moment the dialog shows go where they belong. Holding the focus as a
    // pop-up, the dialog gets it back from a menu or question that closes over it.
    m_shown->setProperty("focus", true);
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
    const auto *window = m_dialog->property("parentWindow").value<QWindow *>();
    const QList<QObject *> shownInWindow =
        window ? window->findChildren<QObject *>(Qt::FindDirectChildrenOnly) : QList<QObject *>();
    for (QObject *candidate : shownInWindow) {
        if (isShown(candidate))
            return candidate;
    }
    return nullptr;
}

void TypedFileName::takeOverShownDialog()
{
    QObject *shown = shownDialog();
    if (shown && shown == m_shown)
        return;
    for (QObject *earlier : {static_cast<QObject *>(m_shown), static_cast<QObject *>(m_nameField)}) {
        if (earlier)
            disconnect(earlier, nullptr, this, nullptr);
    }
    m_shown = nullptr;
    const DialogParts parts = findParts(shown, m_dialog->property("acceptLabel").toString());
    if (!parts.missing.isEmpty()) {
        qWarning().noquote() << "[TypedFileName] Qt's file dialog shows no" << parts.missing.join(QStringLiteral(", "))
                             << "where this Qt version had them; typed names are read as Qt reads them";
        setMended(false);
        return;
    }
    m_shown = shown;
    m_nameField = parts.nameField;
    m_acceptButton = parts.acceptButton;
    m_fileList = parts.fileList;
    parts.fileModel->setProperty("caseSensitive", false);

    // The dialog's own reading of the name, when the field loses the focus.
    disconnect(m_nameField, SIGNAL(editingFinished()), parts.declaration, nullptr);
    // Written once through QML, the field drops its binding to the dialog's reading of the
    // chosen file and shows what is typed.
    QQmlProperty(m_nameField, QStringLiteral("text")).write(fieldText());
    connect(m_nameField, SIGNAL(textEdited()), this, SLOT(nameEdited()));
    connect(m_nameField, SIGNAL(accepted()), this, SLOT(acceptTypedName()));
    connect(m_shown, SIGNAL(selectedFileChanged(QUrl)), this, SLOT(showChosenFile(QUrl)));
    connect(m_shown, SIGNAL(currentFolderChanged(QUrl)), this, SLOT(folderEntered(QUrl)));
    setMended(true);
}

bool TypedFileName::saving() const
{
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
    if (!saving() || file.isEmpty() || file == m_typedFile)
        return;
    const QFileInfo chosen(file.toLocalFile());
    // On its way into another folder the dialog chooses that folder's first entry, and a
    // folder picked in the list is there to be entered: neither is a name to save under.
    if (chosen.isDir() || QDir::cleanPath(chosen.absolutePath()) != localFolder(m_folder))
        return;
    chooseName(chosen.fileName(), false);
}

void TypedFileName::folderEntered(const QUrl &folder)
{
    m_folder = folder;
    if (!saving())
        return;
    // A typed name goes along into the folder, unless it named that folder.
    const bool namedThisFolder = localFolder(m_typedFile) == localFolder(folder);
    chooseName(m_typed && !namedThisFolder ? fieldText() : QString(), m_typed);
}

void TypedFileName::acceptTypedName()
{
    // What the field holds, whatever was picked in the list since.
    if (!fieldText().isEmpty())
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
