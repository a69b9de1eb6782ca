// A program built on the composition root as the benchmarks are, for a test that starts
// it under a lowered file-size limit. Its own start-up already writes past the limit
// (the copy of the channel catalogue); then it writes past it once more to the file named
// by its argument. Exit status 0: that write failed as a write, with the system's words
// for it; 1: it did not fail. Were the process not prepared, the system would end it at
// the first such write with SIGXFSZ instead.

#include "quillarcprogram.h"
#include "startup.h"

#include "platform/filewrites.h"
#include "service/shell/commandlineparser.h"

#include <QtCore/QFile>
#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    vardix::startup::prepareProcess();
    QApplication app(argc, argv);
    vardix::startup::setApplicationIdentity();
    const auto commandLine = vardix::CommandLineParser::createUnparsed(&app);
    commandLine->parse({QStringLiteral("quillarc")});
    const QuillarcProgram program(*commandLine);

    QFile file(QCoreApplication::arguments().value(1));
    const QByteArray bytes(64 * 1024, 'x');
    const bool failedAsAWrite = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                                && file.write(bytes) < bytes.size()
                                && vardix::lastFileErrorText() == QStringLiteral("File too large");
    return failedAsAWrite ? 0 : 1;
}
