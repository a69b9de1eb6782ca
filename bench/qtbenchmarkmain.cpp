// The entry point of the benchmarks that run Qt code: an application object,
// Qt's test locations (the user's own files stay untouched) and no information
// messages, which would otherwise come once per load or save. Built with
// QUILLARC_BENCH_GUI, the application is a GUI one, on the offscreen platform
// where there is no display.

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStandardPaths>
#ifdef QUILLARC_BENCH_GUI
#include <QtGui/QGuiApplication>
using BenchmarkApplication = QGuiApplication;
#else
using BenchmarkApplication = QCoreApplication;
#endif

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
#ifdef QUILLARC_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    BenchmarkApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
