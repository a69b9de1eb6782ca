/*
 * Gives input/output tools a common main that checks the arguments, runs the job and returns 0 for
 * success, 1 for a failed job or 2 for wrong usage.
 */
#include "toolmain.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <cstdio>

int runInputOutputTool(int argc, char *argv[], const char *usage, ToolJob job)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program name counts too, so two paths make 3.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s %s\n", qPrintable(arguments.value(0)), usage);
        return 2;
    }
    QString error;
    if (!job(arguments.at(1), arguments.at(2), &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(arguments.at(1)), qPrintable(error));
        return 1;
    }
    return 0;
}
