#include "startup.h"

#include "buildinfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>
#include <QtGui/QSurfaceFormat>

#include <curl/curl.h>

// Resource bundles in static libraries are not registered by themselves.
// Q_INIT_RESOURCE declares its function in the enclosing namespace, so this stays outside any.
static void registerResourceBundles()
{
    Q_INIT_RESOURCE(quillarc_fonts);
}

namespace Startup {

void prepareProcess()
{
    curl_global_init(CURL_GLOBAL_ALL);
    // The program's QML reads local files through XMLHttpRequest.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    registerResourceBundles();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vardix"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("vardix.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillarc"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildInfo::version));
}

void setSurfaceDefaults()
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // Frames are paced by the program's own timers, not by the display's refresh.
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
}

QDir prepareAppDataFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QFileInfo::exists(path)) {
        qInfo() << "Making" << path;
        QDir().mkpath(path);
    }
    return QDir(path);
}

void releaseProcess()
{
    curl_global_cleanup();
}

} // namespace Startup
