#include "quillarcprogram.h"
#include "startup.h"

#include "platform/console.h"
#include "platform/display.h"
#include "service/shell/commandlineparser.h"

#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    vardix::prepareConsole();
    if constexpr (!QUILLARC_DEBUG_MESSAGES)
        vardix::startup::leaveOutDebugMessages();
    vardix::startup::prepareProcess();
    if (!vardix::displayConfigured(argc, argv))
        return vardix::startup::answerWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    vardix::startup::registerColorPicker();
    vardix::startup::setApplicationIdentity();
    const auto commandLine = vardix::CommandLineParser::create(&app);
    QuillarcProgram program(*commandLine);
    program.openWindows();
    return program.exec();
}
