#include "typedfilename.h"

#include <QtCore/QDir>
#include <QtQml/QQmlProperty>
#include <QtQuickDialogs2/private/qquickfiledialog_p.h>
#include <QtQuickDialogs2QuickImpl/private/qquickfiledialogimpl_p.h>
#include <QtQuickDialogs2QuickImpl/private/qquickplatformfiledialog_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickdialogbuttonbox_p.h>
#include <QtQuickTemplates2/private/qquicktextfield_p.h>

QObject *TypedFileName::dialog() const
{
    return m_dialog;
}

void TypedFileName::setDialog(QObject *dialog)
{
    auto *fileDialog = qobject_cast<QQuickFileDialog *>(dialog);
    if (fileDialog == m_dialog)
        return;
    if (m_dialog)
        disconnect(m_dialog, nullptr, this, nullptr);
    m_dialog = fileDialog;
    if (m_dialog)
        connect(m_dialog, &QQuickAbstractDialog::visibleChanged, this, &TypedFileName::dialogShownOrHidden);
    emit dialogChanged();
}

void TypedFileName::dialogShownOrHidden()
{
    if (!m_dialog || !m_dialog->isVisible())
        return;
    takeOverShownDialog();
    if (m_shown && m_nameField) {
        m_typedFile.clear();
        m_nameField->setText(QString());
        m_shown->setSelectedFile(m_typedFile);
    }
}

void TypedFileName::takeOverShownDialog()
{
    const auto *platformDialog = qobject_cast<QQuickPlatformFileDialog *>(m_dialog->handle());
    QQuickFileDialogImpl *shown = platformDialog ? platformDialog->dialog() : nullptr;
    if (!shown || shown == m_shown)
        return;
    auto *parts =
        qobject_cast<QQuickFileDialogImplAttached *>(qmlAttachedPropertiesObject<QQuickFileDialogImpl>(shown, false));
    QQuickTextField *nameField = parts ? parts->fileNameTextField() : nullptr;
    QQuickAbstractButton *acceptButton =
        parts && parts->buttonBox() ? parts->buttonBox()->standardButton(QPlatformDialogHelper::Open) : nullptr;
    if (!nameField || !acceptButton)
        return;
    if (m_shown)
        disconnect(m_shown, nullptr, this, nullptr);
    if (m_nameField)
        disconnect(m_nameField, nullptr, this, nullptr);
    m_shown = shown;
    m_nameField = nameField;
    m_acceptButton = acceptButton;
    m_typedFile.clear();

    // The dialog's own reading of the name, when the field loses the focus.
    disconnect(nameField, &QQuickTextInput::editingFinished, parts, nullptr);
    // Written once through QML, the field drops its binding to the dialog's reading of the
    // chosen file and shows what is typed.
    QQmlProperty(nameField, QStringLiteral("text")).write(nameField->text());
    connect(nameField, &QQuickTextInput::textEdited, this, &TypedFileName::nameEdited);
    connect(nameField, &QQuickTextInput::accepted, this, &TypedFileName::acceptTypedName);
    connect(shown, &QQuickFileDialogImpl::selectedFileChanged, this, &TypedFileName::showChosenFile);
}

void TypedFileName::nameEdited()
{
    if (!m_shown || !m_nameField)
        return;
    const QString name = m_nameField->text();
    m_typedFile =
        name.isEmpty() ? QUrl() : QUrl::fromLocalFile(QDir(m_shown->currentFolder().toLocalFile()).filePath(name));
    m_shown->setSelectedFile(m_typedFile);
}

void TypedFileName::showChosenFile(const QUrl &file)
{
    if (m_nameField && file != m_typedFile)
        m_nameField->setText(file.fileName());
}

void TypedFileName::acceptTypedName()
{
    // As a click does: a file is taken, a folder's name opens the folder.
    if (m_acceptButton && m_acceptButton->isEnabled())
        emit m_acceptButton->clicked();
}
