#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuick/QQuickItem>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)
Q_IMPORT_QML_PLUGIN(VardixMiscPlugin)

// Stands in for the configuration presenter: records the undo and redo calls
// that the text fields hand to it.
class FakeConfigPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int undoCount MEMBER m_undoCount NOTIFY callsChanged)
    Q_PROPERTY(int redoCount MEMBER m_redoCount NOTIFY callsChanged)
    Q_PROPERTY(QQuickItem *lastContext MEMBER m_lastContext NOTIFY callsChanged)

public:
    Q_INVOKABLE void undo(QQuickItem *context) { record(m_undoCount, context); }
    Q_INVOKABLE void redo(QQuickItem *context) { record(m_redoCount, context); }
    Q_INVOKABLE void reset()
    {
        m_undoCount = m_redoCount = 0;
        m_lastContext = nullptr;
        emit callsChanged();
    }

signals:
    void callsChanged();

private:
    void record(int &count, QQuickItem *context)
    {
        ++count;
        m_lastContext = context;
        emit callsChanged();
    }

    int m_undoCount = 0;
    int m_redoCount = 0;
    QQuickItem *m_lastContext = nullptr;
};

// Resource bundles in static libraries are not registered by themselves.
static void registerAssets()
{
    Q_INIT_RESOURCE(quillarc_assets);
}

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        registerAssets();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImportPath(QStringLiteral("qrc:/modules"));
        engine->rootContext()->setContextProperty(QStringLiteral("config"), &m_config);
    }

private:
    FakeConfigPresenter m_config;
};

QUICK_TEST_MAIN_WITH_SETUP(controls, Setup)

#include "tst_controls.moc"
