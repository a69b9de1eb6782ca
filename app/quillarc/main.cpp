#include "startup.h"

#include "platform/console.h"
#include "service/shell/applicationfonts.h"
#include "service/shell/applogfile.h"
#include "service/shell/commandlineparser.h"

#include <QtCore/QDebug>
#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    vardix::prepareConsole();
    Startup::prepareProcess();
    QApplication app(argc, argv);
    Startup::setApplicationIdentity();
    const auto commandLine = vardix::CommandLineParser::create(&app);
    Startup::setSurfaceDefaults();
    ApplicationFonts::install();
    const QDir appDataFolder = Startup::prepareAppDataFolder();
    AppLogFile logFile(appDataFolder);
    qInfo() << "\n\n=== App Start ===\n";

    logFile.close();
    Startup::releaseProcess();
    return 0;
}
