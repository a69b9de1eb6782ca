/*
 * Opens and closes the main windows until their number matches a wanted count. applyWindowCount
 * grows or shrinks the list at its end and calls createMainWindow for each new entry, which gives
 * a Qt Quick view its own engine, the services as context properties and the root document, then
 * restores its geometry and shows it. Creating a window processes events, so another count can
 * arrive halfway; countOfRunningPass hands it to the loop already at work. That pointer has no
 * lock, so calls belong on one thread.
 */
#include "mainwindows.h"

#include "presenter/access/accesspresenter.h"
#include "presenter/channels/channelpreferencespresenter.h"
#include "presenter/configuration/configurationpresenter.h"
#include "presenter/livedata/livedatalistmodel.h"
#include "presenter/livedata/liveeventlistmodel.h"
#include "presenter/livedata/realtimechannelvaluesmodel.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "presenter/releasenotes/releasenotespresenter.h"
#include "presenter/settings/savedcredentialsmodel.h"
#include "presenter/settings/settingspresenter.h"
#include "presenter/shell/cursorpositionprovider.h"
#include "presenter/shell/exitpresenter.h"
#include "presenter/shell/helppresenter.h"
#include "presenter/shell/processpresenter.h"
#include "presenter/shell/qmlmodule.h"
#include "service/catalogue/channelmanager.h"
#include "service/chat/textclient.h"
#include "service/livedata/realtimechanneldata.h"
#include "service/telemetry/telemetryclient.h"
#include "service/voice/voiceclient.h"
#include "view/colorpicker/colorvalue.h"
#include "view/window/vxquickview.h"
#include "view/window/windowsaver.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QScopedValueRollback>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

// The plugins are linked statically; without these references the linker could drop them and their
// QML modules would not be found.
Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)
Q_IMPORT_QML_PLUGIN(VardixMiscPlugin)
Q_IMPORT_QML_PLUGIN(VardixViewsPlugin)
Q_IMPORT_QML_PLUGIN(VardixDialogsPlugin)
Q_IMPORT_QML_PLUGIN(VardixHelpersPlugin)

namespace vardix::windows {
namespace {

const QUrl rootDocument(QStringLiteral("qrc:/qml/Main.qml"));
const QString modulesImportPath = QStringLiteral("qrc:/modules");
// Used when the store holds no size for the window; a stored size replaces it in
// restoreWindowGeometry.
constexpr int initialWidth = 1400;
constexpr int initialHeight = 1000;
constexpr int minimumWidth = 960;
constexpr int minimumHeight = 540;

// No QML engine may ever delete a service: each is marked as the program's.
void publish(QQmlContext *context, const char *name, QObject *object)
{
    // A null object is still published, so QML reads the name as null instead of failing on an
    // unknown one.
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    context->setContextProperty(QString::fromLatin1(name), object);
}

// The strings are the names QML looks up, so renaming one here means renaming it in the documents
// too. A service left null in the record is published as null without any message.
void publishServices(QQmlContext *context, const ServiceRecord &services)
{
    publish(context, "helpPresenter", services.helpPresenter);
    publish(context, "releaseNotesPresenter", services.releaseNotesPresenter);
    // The program has no status-message object.
    publish(context, "status", nullptr);
    publish(context, "realtimeChannelData", services.realtimeChannelData);
    publish(context, "realtimeChannelValuesModel", services.realtimeChannelValuesModel);
    publish(context, "config", services.config);
    publish(context, "liveDataListModel", services.liveDataListModel);
    publish(context, "liveEventListModel", services.liveEventListModel);
    publish(context, "channelManager", services.channelManager);
    publish(context, "processPresenter", services.processPresenter);
    publish(context, "settingsPresenter", services.settingsPresenter);
    publish(context, "savedCredentialsModel", services.savedCredentialsModel);
    publish(context, "voiceClient", services.voiceClient);
    publish(context, "textClient", services.textClient);
    publish(context, "dataLoggerPresenter", services.dataLoggerPresenter);
    publish(context, "exitPresenter", services.exitPresenter);
    publish(context, "access", services.access);
    publish(context, "telemetryClient", services.telemetryClient);
    publish(context, "channelPreferencesPresenter", services.channelPreferencesPresenter);
    // The same presenter again, as the window's plot data source.
    publish(context, "dataLoggerDataSource", services.dataLoggerPresenter);
}

// Once for every window, before its document loads; registering again changes nothing.
void registerColorValue()
{
    vardix::qmlmodule::registerCreatable<ColorValue>("ColorValue");
}

// Opening a window processes events. A count change among them only retargets the pass
// in progress: a pass of its own would see the list before the new window joins it and
// open a second window under the same index.
int *countOfRunningPass = nullptr;

} // namespace

QString windowName(int index)
{
    return QStringLiteral("window%1").arg(index);
}

int initialCount(int storedCount)
{
    // A stored 0 opens 1 window, 3 opens 3 and 12 opens 8.
    return std::max(minimumCount, std::min(storedCount, maximumCount));
}

std::unique_ptr<VxQuickView> createMainWindow(const ServiceRecord &services, const QString &name, int index)
{
    auto window = std::make_unique<VxQuickView>();
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlContext *context = window->rootContext();
    context->setContextProperty(QStringLiteral("windowIndex"), index);
    // The window belongs to the unique_ptr; publishing it through publish keeps its own engine
    // from claiming it.
    publish(context, "quickView", window.get());
    context->setContextProperty(QStringLiteral("isBetaBuild"), isBetaBuild);
    publishServices(context, services);
    registerColorValue();
    publish(context, "screenMousePosition", services.screenMousePosition);
    window->engine()->addImportPath(modulesImportPath);
    // Loading creates the root object and evaluates its bindings, so the context properties, the
    // registered type and the import path have to be in place by now.
    window->setSource(rootDocument);
    window->setTitle(QStringLiteral("Quillarc"));
    // Set before the saver is attached in restoreWindowGeometry; afterwards these defaults would
    // be written over the stored size before it is read.
    window->setWidth(initialWidth);
    window->setHeight(initialHeight);
    window->setMinimumHeight(minimumHeight);
    window->setMinimumWidth(minimumWidth);
    // Qt.quit() in any window asks to close the whole program.
    QObject::connect(window->engine(), &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit);
    window->setFlag(Qt::CustomizeWindowHint);
    vardix::windowgeometry::restoreWindowGeometry(window.get(), name);
    // Events handled here can include a new window count, which then calls applyWindowCount while
    // this window is not yet in the list.
    QCoreApplication::processEvents();
    window->show();
    QCoreApplication::processEvents();
    return window;
}

void applyWindowCount(WindowList &windows, const ServiceRecord &services, int count)
{
    if (count < minimumCount || count > maximumCount)
        return;
    // Reached from the events of createMainWindow: the outer call's target changes and its loop
    // does the work.
    if (countOfRunningPass) {
        *countOfRunningPass = count;
        return;
    }
    int target = count;
    // Puts the null pointer back on every way out, exceptions included. It is declared after
    // target and so destroyed before it, which means the pointer never outlives the variable.
    const QScopedValueRollback<int *> pass(countOfRunningPass, &target);
    // Both sides are read afresh on each round. If the target drops from 3 to 1 while the second
    // window opens, that window still joins the list, and the next round removes it.
    while (int(windows.size()) != target) {
        if (int(windows.size()) < target) {
            // The size before the push is the new window's position: with two windows open, the
            // next has index 2 and the name "window2".
            const int index = int(windows.size());
            windows.push_back(createMainWindow(services, windowName(index), index));
        } else {
            // The count may be changed from QML in the very window that goes, whose code is then
            // still running, so deletion waits for the event loop. release leaves a null entry,
            // which pop_back removes.
            windows.back().release()->deleteLater();
            windows.pop_back();
        }
    }
}

} // namespace vardix::windows
