// The program as its entry point runs it, which, once its window is open, loads the
// recording named by its first argument and, once its event loop runs, saves it to the
// file named by its second, as Logger > Save Log to File does. The save is held part-way, and says so in a line on
// standard output, until the program has been asked to close as often as the third
// argument says (1: it closes once the file is written; 2: it asks in its window whether
// to quit without it); then the save goes on, and the program ends as it decided.

#include "quillarcprogram.h"
#include "recordings.h"
#include "startup.h"

#include "platform/console.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "presenter/shell/exitpresenter.h"
#include "service/shell/commandlineparser.h"

#include <QtCore/QUrl>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

// Longer than any test waits for the program to be asked.
constexpr int holdCeilingMs = 600'000;

// Lets the held save go on once the program has been asked to close `requests` times.
void letGoWhenAsked(const ExitPresenter &exit, int requests, const vardix::testrecordings::SaveHold &hold)
{
    const auto letGo = [hold](bool reached) {
        if (reached)
            hold.letGo();
    };
    if (requests == 1)
        QObject::connect(&exit, &ExitPresenter::closingAfterSaveChanged, letGo);
    else
        QObject::connect(&exit, &ExitPresenter::askingToQuitWithoutSaveChanged, letGo);
}

} // namespace

int main(int argc, char **argv)
{
    vardix::prepareConsole();
    vardix::startup::prepareProcess();
    QApplication app(argc, argv);
    vardix::startup::registerColorPicker();
    vardix::startup::setApplicationIdentity();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: quillarc_saving_program <recording> <file to save> <requests to close>\n", stderr);
        return 2;
    }
    const auto commandLine = vardix::CommandLineParser::createUnparsed(&app);
    commandLine->parse({QStringLiteral("quillarc")});
    QuillarcProgram program(*commandLine);
    program.openWindows();

    QString reason;
    if (!vardix::testrecordings::loadRecording(program.dataLogger(), arguments.at(1), &reason)) {
        std::fprintf(stderr, "The recording did not load: %s\n", qPrintable(reason));
        return 3;
    }
    const vardix::testrecordings::SaveHold hold({vardix::recording::SaveStep::SamplesFixed}, holdCeilingMs);
    program.dataLogger().setSaveStepHook(hold.hook());
    letGoWhenAsked(*program.services().exitPresenter, arguments.at(3).toInt(), hold);
    // Once the event loop runs, as a person starts a save.
    QMetaObject::invokeMethod(
        &app,
        [&] {
            if (!program.services().dataLoggerPresenter->saveToFile(QUrl::fromLocalFile(arguments.at(2)))
                || !hold.waitHeld()) {
                std::fputs("The save did not start\n", stderr);
                QCoreApplication::exit(4);
                return;
            }
            std::printf("Saving %s, held part-way\n", qPrintable(arguments.at(2)));
            std::fflush(stdout);
        },
        Qt::QueuedConnection);
    return program.exec();
}
