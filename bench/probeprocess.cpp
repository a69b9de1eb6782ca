/*
 * Runs a probe as a child process whose home and settings lie in a temporary folder, and turns the
 * line it prints into named numbers. Settings go into the Sandbox first; run() then starts the
 * child in that environment and reads until the line comes or the output stops.
 */
#include "probeprocess.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>

namespace vardix::probe {

Sandbox::Sandbox()
{
    // Made ahead because programs expect XDG_RUNTIME_DIR to exist.
    QDir(m_root.path()).mkpath(QStringLiteral("runtime"));
}

QProcessEnvironment Sandbox::environment(Display display) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QDir root(m_root.path());
    environment.insert(QStringLiteral("HOME"), root.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       display == Display::Offscreen ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    return environment;
}

void Sandbox::storeSettings(const QVariantMap &settings) const
{
    // Has to lie under the XDG_CONFIG_HOME that environment() sets. The file is written at the
    // latest when `store` is destroyed, so before a run that follows.
    QSettings store(QDir(m_root.path()).filePath(QStringLiteral("config/Vardix/Quillarc.conf")), QSettings::IniFormat);
    for (auto setting = settings.cbegin(); setting != settings.cend(); ++setting)
        store.setValue(setting.key(), setting.value());
}

std::optional<Run> run(const QString &probe, const Sandbox &sandbox, Display display, const QStringList &arguments,
                       const QString &lineStart, int silenceMs)
{
    QProcess process;
    process.setProcessEnvironment(sandbox.environment(display));
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(probe, arguments);
    QByteArray output;
    std::optional<Run> result;
    // The time limit starts anew with each piece of output; the child's end stops the loop too.
    while (!result && process.waitForReadyRead(silenceMs)) {
        output += process.readAllStandardOutput();
        for (const QByteArray &line : output.split('\n')) {
            // A line may arrive in pieces, so it is taken only once its line break is there;
            // otherwise "frames=12" could be the start of "frames=1250".
            if (!line.startsWith(lineStart.toLatin1()) || !output.contains(line + '\n'))
                continue;
            result.emplace();
            result->toLineSeconds = double(clock.nsecsElapsed()) / 1e9;
            // Takes unsigned numbers only: "seconds=60 gui_ms_p50=3.125" gives 60 and 3.125, and a
            // field with text after the sign is left out.
            static const QRegularExpression field(QStringLiteral("(\\w+)=(\\d+(?:\\.\\d+)?)"));
            for (const QRegularExpressionMatch &match : field.globalMatch(QString::fromLatin1(line)))
                result->values.insert(match.captured(1), match.captured(2).toDouble());
        }
    }
    // Also reached when no line came, with a child that may never end by itself.
    if (!process.waitForFinished(10000))
        process.kill();
    return result;
}

bool displayUsable(benchmark::State &state, Display display)
{
    if (display == Display::X11 && qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run");
        return false;
    }
    return true;
}

} // namespace vardix::probe
