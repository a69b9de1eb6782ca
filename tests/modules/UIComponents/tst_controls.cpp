#include "qmlfakes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)
Q_IMPORT_QML_PLUGIN(VardixMiscPlugin)

// The controls, the toast overlay and the release-notes view run over stand-ins
// for the services they reach: "config", "releaseNotesPresenter" and ToastManager.
// The file dialog saves into "fileDialogFolder", which holds "earlier.dlf" and the folder
// "Full".
class Setup : public QuickTestSetup
{
    Q_OBJECT

protected:
    void publish(QQmlEngine *engine) override
    {
        engine->rootContext()->setContextProperty(QStringLiteral("config"), &m_config);
        engine->rootContext()->setContextProperty(QStringLiteral("releaseNotesPresenter"), &m_releaseNotes);
        QFile(m_files.filePath(QStringLiteral("earlier.dlf"))).open(QIODevice::WriteOnly);
        QDir(m_files.path()).mkdir(QStringLiteral("Full"));
        engine->rootContext()->setContextProperty(QStringLiteral("fileDialogFolder"), QUrl::fromLocalFile(m_files.path()));
    }

private:
    FakeConfigPresenter m_config;
    FakeReleaseNotesPresenter m_releaseNotes;
    QTemporaryDir m_files;
};

QUICK_TEST_MAIN_WITH_SETUP(controls, Setup)

#include "tst_controls.moc"
