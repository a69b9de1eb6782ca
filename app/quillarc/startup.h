#pragma once

#include <QtCore/QDir>

#include <functional>
#include <memory>

class QApplication;
class QuillarcProgram;

// The steps that bring the process up around the services, in the order the entry point
// runs them, and the answer the program gives where it cannot open windows.
namespace vardix::startup {

// What a program built on the composition root adds to the entry point's start-up: the
// program itself, and the probes that measure it as it starts.
struct ProgramStart
{
    // `debugMessagesShown`: whether debug messages reach the terminal unless
    // QT_LOGGING_RULES says otherwise; QUILLARC_DEBUG_MESSAGES, which
    // quillarc_set_debug_messages (app/quillarc) gives the program's and the probes'
    // entry points alike.
    explicit ProgramStart(bool debugMessagesShown)
        : debugMessages(debugMessagesShown)
    {
    }

    bool debugMessages;
    // The command line is the program's own: it is parsed, and help, version and errors end
    // the process. A probe takes options of its own: the program then starts as without any.
    bool parseCommandLine = true;
    // Makes the application object from the process's arguments; a QApplication when not given.
    std::function<std::unique_ptr<QApplication>(int &argc, char **argv)> application;
    // Runs once the services exist, before the windows open.
    std::function<void(QuillarcProgram &)> servicesCreated;
    // Runs the program once its windows are open and returns its exit status; its event
    // loop when not given.
    std::function<int(QuillarcProgram &)> run;
};

// The entry point's start-up, run and shutdown: the console and the process, the
// application object, the colour picker, the identity and the command line, the services
// and the windows; then the program runs. Without a display it answers the command line
// alone (see answerWithoutDisplay). Returns the exit status.
int runProgram(int argc, char **argv, const ProgramStart &start);

// Debug messages are detail for whoever develops or diagnoses the program: the build users
// run leaves them out of the terminal. QT_LOGGING_RULES (and QT_LOGGING_CONF) outrank this
// and bring them back, e.g. QT_LOGGING_RULES="*.debug=true;qt.*.debug=false".
void leaveOutDebugMessages();
// Before the application object: file writes past the size limit, network library, QML
// file access, resources, scaling.
void prepareProcess();
// Where the colour-picker QML module is registered, right after the application object.
void registerColorPicker();
// Organisation and application names decide where settings and data live.
void setApplicationIdentity();
// Rendering defaults for every window created later.
void setSurfaceDefaults();
// The writable application data folder, created with its parents when missing.
QDir prepareAppDataFolder();
// The channel catalogue shipped beside the executable.
QString bundledCataloguePath();
// The folder "device" in the application data folder, with a copy of the channel
// catalogue shipped beside the executable unless one is there already.
QDir prepareDeviceFolder(const QDir &appDataFolder);

// After the event loop: releases what prepareProcess acquired.
void releaseProcess();

// Without a display the program still answers its command line (help, version, errors);
// a start that would open windows says in one line that it cannot and returns 1.
int answerWithoutDisplay(int argc, char **argv);

} // namespace vardix::startup
