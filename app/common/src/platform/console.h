#pragma once

#include <QtCore/QString>
#include <QtCore/qcompilerdetection.h>

// Console output for a windowed program: texts such as the command-line help reach
// the console (or pipe) the program was started from, if there is one.
namespace vardix {

// Call first in main(), before anything can open a file. Notes which standard streams the
// program was started with and points each missing one at the null device, so that a file
// opened later cannot take its number and receive console texts. From then on a write to a
// pipe whose reader has gone fails instead of ending the program.
void prepareConsole();

// Writes the text to standard output or standard error of the console the program was
// started from and flushes it. Returns false, writing nothing, when there is no such console,
// including when the stream was missing at start.
bool printToConsole(bool toStandardOutput, const char *text);

// Formats like printf into at most 4095 bytes (longer results are cut) and prints the result.
bool printToStdout(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
bool printToStderr(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

// Prints the text in the local 8-bit encoding, cut like the formatted variants.
bool printToStdout(const QString &text);
bool printToStderr(const QString &text);

} // namespace vardix
