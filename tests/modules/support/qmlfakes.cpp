#include "qmlfakes.h"

#include "presenter/channels/bossmodelfilter.h"
#include "waitceiling.h"

#include <QtCore/QDir>
#include <QtCore/QMetaProperty>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>

// Q_INIT_RESOURCE declares its function in the enclosing namespace, so this stays outside any.
static void registerResourceBundles()
{
    // Resources in a static library may be left out by the linker unless they are initialised
    // explicitly.
    Q_INIT_RESOURCE(quillarc_assets);
    Q_INIT_RESOURCE(quillarc_fonts);
}

void FakeConfigPresenter::reset()
{
    m_undoCount = m_redoCount = 0;
    m_lastContext = nullptr;
    emit callsChanged();
}

// The counter comes in by reference, so undo() and redo() share this path. Both fields are set
// before the signal, so a handler sees the new count with its context.
void FakeConfigPresenter::record(int &count, QQuickItem *context)
{
    ++count;
    m_lastContext = context;
    emit callsChanged();
}

void FakeReleaseNotesPresenter::refresh()
{
    ++m_refreshCount;
    emit callsChanged();
}

void FakeReleaseNotesPresenter::dismissNewNotes()
{
    ++m_dismissCount;
    emit callsChanged();
    // Each call is counted above, but the change signal is sent only when the flag really goes
    // from true to false.
    if (m_hasNewNotes) {
        m_hasNewNotes = false;
        emit hasNewNotesChanged(false);
    }
}

void FakeReleaseNotesPresenter::setNotes(const QVariantList &notes)
{
    QList<ReleaseNote> rows;
    for (const QVariant &note : notes) {
        const QVariantMap fields = note.toMap();
        // The values are positional, so their order has to match ReleaseNote. A key missing from
        // the object gives an empty string.
        rows.append({fields.value("version").toString(), fields.value("channel").toString(),
                     fields.value("publishedAt").toString(), fields.value("releaseNotes").toString(),
                     fields.value("knownIssues").toString()});
    }
    m_model.setNotes(std::move(rows));
}

void FakeReleaseNotesPresenter::reset()
{
    // Only the counters are cleared; the flags, the error text and the rows stay as the test set
    // them.
    m_refreshCount = m_dismissCount = 0;
    emit callsChanged();
}

ContextFactory::ContextFactory(QQmlEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{
}

QObject *ContextFactory::create(const QUrl &file, const QVariantMap &contextProperties, QQuickItem *parent)
{
    QQmlComponent component(m_engine, file);
    // The context has no parent yet, so the failure path below has to delete it.
    auto *context = new QQmlContext(m_engine->rootContext());
    for (auto it = contextProperties.cbegin(); it != contextProperties.cend(); ++it)
        context->setContextProperty(it.key(), it.value());
    QObject *object = component.create(context);
    if (!object) {
        qWarning().noquote() << component.errorString();
        delete context;
        return nullptr;
    }
    // The object's bindings need the context, so it becomes the object's child and is deleted with
    // it, also through dispose().
    context->setParent(object);
    // The QObject parent decides ownership and the parent item decides where it is drawn; neither
    // sets the other.
    object->setParent(parent);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        item->setParentItem(parent);
    return object;
}

void QuickTestSetup::applicationAvailable()
{
    vardix::qmltest::registerTypes();
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    vardix::qmltest::prepareEngine(engine);
    // The ceiling of every tryCompare and tryVerify, whose own default suits an idle machine only.
    engine->rootContext()->setContextProperty(QStringLiteral("waitCeilingMs"), vardix::testwait::ceilingMs);
    // Last, since publish() may build QML that needs the import path and the property set above.
    publish(engine);
}

namespace vardix::qmltest {

FakeToastManager *registerTypes()
{
    static FakeToastManager toastManager;
    static const bool registered = [] {
        qmlRegisterSingletonType<FakeToastManager>("Vardix", 1, 0, "ToastManager",
                                                   [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                       // Without this the engine would take ownership and
                                                       // delete a static object that other engines share.
                                                       QQmlEngine::setObjectOwnership(&toastManager,
                                                                                      QQmlEngine::CppOwnership);
                                                       return &toastManager;
                                                   });
        qmlRegisterType<BossModelFilter>("Vardix", 1, 0, "BossModelFilter");
        return true;
    }();
    Q_UNUSED(registered);
    return &toastManager;
}

void prepareEngine(QQmlEngine *engine)
{
    static const bool registered = [] {
        registerResourceBundles();
        return true;
    }();
    Q_UNUSED(registered);
    // Unlike the resources, the import path belongs to one engine and is added for each.
    engine->addImportPath(QStringLiteral("qrc:/modules"));
}

void publishContextFakes(QQmlEngine *engine, const QString &fakesFile)
{
    QQmlComponent component(engine, QUrl::fromLocalFile(fakesFile));
    QObject *fakes = component.create();
    if (!fakes)
        qFatal("Cannot build the context stand-ins: %s", qPrintable(component.errorString()));
    // The context properties point at objects inside the fakes, so these live as long as the
    // engine.
    fakes->setParent(engine);
    const QMetaObject *meta = fakes->metaObject();
    // Starting at propertyOffset() leaves out inherited properties such as objectName. Each value
    // is read once, so a later reassignment in the fakes is not followed.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        engine->rootContext()->setContextProperty(QString::fromLatin1(property.name()), property.read(fakes));
    }
}

void publishProgramQml(QQmlEngine *engine, const QString &qmlSourceDir, const QString &screenshotDir)
{
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("qmlSourceDir"), QUrl::fromLocalFile(qmlSourceDir));
    if (screenshotDir.isEmpty())
        return;
    QDir().mkpath(screenshotDir);
    context->setContextProperty(QStringLiteral("screenshotDir"), screenshotDir);
}

} // namespace vardix::qmltest
