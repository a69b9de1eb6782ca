#pragma once

#include <QtCore/QMap>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariant>

#include <benchmark/benchmark.h>

#include <optional>

// Running a probe program, a child built from the program's own composition root, in a
// home of its own, and reading the line it tells its measurements on.
namespace vardix::probe {

enum class Display { Offscreen, X11 };

// A home, settings, data and cache folder of the probe's own.
class Sandbox
{
public:
    Sandbox();

    QProcessEnvironment environment(Display display) const;
    // Stores the settings as the program keeps them, for the probe's next start.
    void storeSettings(const QVariantMap &settings) const;

private:
    QTemporaryDir m_root;
};

// The time from asking for the process to reading its line, and the line's key=number fields.
struct Run
{
    double toLineSeconds = 0.0;
    QMap<QString, double> values;
};

// Starts the probe and waits for its line beginning with `lineStart`, at most
// `silenceMs` between two pieces of output; nothing when the line did not come.
std::optional<Run> run(const QString &probe, const Sandbox &sandbox, Display display, const QStringList &arguments,
                       const QString &lineStart, int silenceMs = 30000);

// False, with the reason given to the benchmark, when the display cannot be used here.
bool displayUsable(benchmark::State &state, Display display);

} // namespace vardix::probe
