#include "startup.h"

#include "buildinfo.h"
#include "quillarcprogram.h"

#include "platform/console.h"
#include "platform/display.h"
#include "platform/filewrites.h"
#include "service/shell/commandlineparser.h"
#include "view/colorpicker/colorpickertypes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStandardPaths>
#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>
#include <QtGui/QSurfaceFormat>
#include <QtWidgets/QApplication>

#include <curl/curl.h>

// The resource bundles of static libraries. Q_INIT_RESOURCE declares its function in the
// enclosing namespace, so this stays outside any.
static void registerResourceBundles()
{
    Q_INIT_RESOURCE(quillarc_fonts);
    Q_INIT_RESOURCE(quillarc_assets);
    // The QML modules, each through the bundle of its module description.
    Q_INIT_RESOURCE(qmake_Vardix_UIComponents);
    Q_INIT_RESOURCE(qmake_Vardix_Misc);
    Q_INIT_RESOURCE(qmake_Vardix_Views);
    Q_INIT_RESOURCE(qmake_Vardix_Dialogs);
    Q_INIT_RESOURCE(qmake_Vardix_Helpers);
    Q_INIT_RESOURCE(qmake_ColorPicker);
}

namespace vardix::startup {
namespace {

QDir preparedFolder(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        qInfo().noquote() << "Making" << path;
        QDir().mkpath(path);
    }
    return QDir(path);
}

// The program's command line: the application's, or none beside the program's name.
std::unique_ptr<CommandLineParser> programCommandLine(QCoreApplication *application, bool parsed)
{
    if (parsed)
        return CommandLineParser::create(application);
    auto commandLine = CommandLineParser::createUnparsed(application);
    commandLine->parse(QStringList{QCoreApplication::arguments().constFirst()});
    return commandLine;
}

} // namespace

int runProgram(int argc, char **argv, const ProgramStart &start)
{
    prepareConsole();
    if (!start.debugMessages)
        leaveOutDebugMessages();
    prepareProcess();
    if (!displayConfigured(argc, argv))
        return answerWithoutDisplay(argc, argv);
    const std::unique_ptr<QApplication> application =
        start.application ? start.application(argc, argv) : std::make_unique<QApplication>(argc, argv);
    registerColorPicker();
    setApplicationIdentity();
    const std::unique_ptr<CommandLineParser> commandLine =
        programCommandLine(application.get(), start.parseCommandLine);
    QuillarcProgram program(*commandLine);
    if (start.servicesCreated)
        start.servicesCreated(program);
    program.openWindows();
    return start.run ? start.run(program) : program.exec();
}

void leaveOutDebugMessages()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}

void prepareProcess()
{
    vardix::prepareFileWrites();
    curl_global_init(CURL_GLOBAL_ALL);
    // The program's QML reads local files through XMLHttpRequest.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    registerResourceBundles();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void registerColorPicker()
{
    vardix::colorpicker::registerColorPickerTypes();
}

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vardix"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("vardix.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillarc"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vardix::buildinfo::version));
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
    return preparedFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString bundledCataloguePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/channels.db");
}

QDir prepareDeviceFolder(const QDir &appDataFolder)
{
    const QDir deviceFolder = preparedFolder(appDataFolder.absoluteFilePath(QStringLiteral("device")));
    // QFile::copy never replaces an existing file; a failed copy is the catalogue's to report.
    QFile::copy(bundledCataloguePath(), deviceFolder.filePath(QStringLiteral("channels.db")));
    return deviceFolder;
}

void releaseProcess()
{
    curl_global_cleanup();
}

int answerWithoutDisplay(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    setApplicationIdentity();
    // Ends the process for help, version and command-line errors.
    const auto commandLine = CommandLineParser::create(&application);
    printToStderr("%s cannot open its windows: no display is set (DISPLAY or WAYLAND_DISPLAY), "
                  "nor a platform (QT_QPA_PLATFORM, e.g. offscreen).\n",
                  qPrintable(QCoreApplication::applicationName()));
    releaseProcess();
    return 1;
}

} // namespace vardix::startup
