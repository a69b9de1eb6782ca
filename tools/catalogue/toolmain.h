#pragma once

#include <QtCore/QString>

// The shared body of the build tools: one input path, one output path, a
// message on stderr and a non-zero exit status when the job fails.
//   usage: the argument synopsis, for example "<script.sql> <channels.db>"
//   job:   does the work; on failure it fills the error text
using ToolJob = bool (*)(const QString &input, const QString &output, QString *error);
int runInputOutputTool(int argc, char *argv[], const char *usage, ToolJob job);
