// The configuration editor on a client configuration of 20 grid groups of 8 grid views
// of 54 components: one read by path, one path comparison as the models make for every
// notification, and one Edit with its undo record and one undo, both with a list model
// and a property map attached. A command publishes deep copies of the whole root message
// (two after an Edit, one after an undo); the benchmarks time those copies alongside and
// report the command's time as a ratio to them.

#include "presenter/configuration/configlistmodel.h"
#include "presenter/configuration/configmodel.h"
#include "presenter/configuration/configurationpresenter.h"
#include "presenter/configuration/protobufreflection.h"

#include "apischema.h"
#include "benchclientconfig.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
using Cmd = ConfigurationCommand::Cmd;

const vardix::benchconfig::Shape Layout{20, 8, 54, 4, 3, 2};
const QString ReadPath = QStringLiteral("loggingGroups[3].pages[2].components[1].timePlot.channelId4");
const QString EditedComponent = QStringLiteral("gridGroups[3].gridViews[2].components[1]");
const QString EditedPath = EditedComponent + QStringLiteral(".numericalConfig.channelId");

// The presenter with the configuration on its Client root, a list model over the edited
// component's list and a property map on the component.
struct MountedConfiguration
{
    MountedConfiguration()
    {
        presenter.setBinaryClientConfiguration(
            std::make_shared<api::QuillarcClientConfig>(vardix::benchconfig::clientConfig(Layout)));
        list.setRoot(presenter.clientRoot());
        list.set_path(EditedComponent.left(EditedComponent.lastIndexOf(u'[')));
        component.setRoot(presenter.clientRoot());
        component.set_path(EditedComponent);
    }

    bool modelsResolved() const { return list.valid() && list.length() == Layout.gridComponents && component.valid(); }

    // What the event loop does between two edits of the user: the property map lets go of
    // the maps it replaced.
    static void turnTheEventLoop()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ConfigurationPresenter presenter{nullptr, QStringLiteral("api"), api::reflectionEntry()};
    ConfigListModel list;
    ConfigModel component;
};

// Freed messages leave their memory in the allocator's fast bins, which the next larger
// allocation sweeps up, whoever makes it: sweep before each timing, so that a measurement
// does not pay for what the one before it freed.
void settleAllocator()
{
    void *sweeping = std::malloc(4096);
    benchmark::DoNotOptimize(sweeping);
    std::free(sweeping);
}

// What the command must publish: copies of the root message made as the presenter makes
// them.
std::chrono::duration<double> timeDeepCopies(const google::protobuf::Message &message, int count)
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<google::protobuf::Message> copy(message.New());
        copy->CopyFrom(message);
        benchmark::DoNotOptimize(copy.get());
    }
    return Clock::now() - start;
}

// Runs prepare (untimed) and command (timed) once an iteration, with an event loop turn
// after each, as between two actions of the user, and times alongside the deep copies
// that the command must make.
template<typename Prepare, typename Command>
void timeAgainstCopies(benchmark::State &state, MountedConfiguration &mounted, int copyCount, Prepare prepare,
                       Command command)
{
    const google::protobuf::Message &message = *mounted.presenter.clientMessage();
    std::chrono::duration<double> commands{};
    std::chrono::duration<double> copies{};
    for (auto _ : state) {
        prepare();
        mounted.turnTheEventLoop();
        settleAllocator();
        const Clock::time_point start = Clock::now();
        command();
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        commands += elapsed;
        state.SetIterationTime(elapsed.count());
        settleAllocator();
        copies += timeDeepCopies(message, copyCount);
        mounted.turnTheEventLoop();
    }
    const double iterations = double(state.iterations());
    state.counters["command_us"] = commands.count() * 1e6 / iterations;
    state.counters["deep_copies_us"] = copies.count() * 1e6 / iterations;
    state.counters["deep_copies"] = copyCount;
    state.counters["ratio_to_copies"] = commands.count() / copies.count();
}

void BM_read(benchmark::State &state)
{
    MountedConfiguration mounted;
    for (auto _ : state)
        benchmark::DoNotOptimize(mounted.presenter.read(ReadPath, ConfigurationPresenter::Client));
    if (mounted.presenter.read(ReadPath, ConfigurationPresenter::Client).toUInt() == 0)
        state.SkipWithError("the path does not reach a channel");
}

// Notified paths against a model's own, one of each relation the models act on.
struct PathPair
{
    const char *relation;
    QString test;
    QString reference;
};

const std::array<PathPair, 5> PathPairs = {{
    {"child level 2", "gridGroups[3].gridViews[2].components[1].numericalConfig.channelId",
     "gridGroups[3].gridViews[2].components"},
    {"same element", "gridGroups[3].gridViews[2].components[1]", "gridGroups[3].gridViews[2].components"},
    {"parent level 2", "gridGroups[3].gridViews", "gridGroups[3].gridViews[2].components"},
    {"sibling", "gridGroups[3].gridViews[2].name", "gridGroups[3].gridViews[2].components"},
    {"unrelated", "loggingGroups[0].pages[1].components", "gridGroups[3].gridViews[2].components"},
}};

void BM_comparePaths(benchmark::State &state)
{
    const PathPair &pair = PathPairs.at(std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(vardix::reflection::comparePaths(pair.test, pair.reference));
    state.SetLabel(pair.relation);
}

void BM_EditWithUndoRecord(benchmark::State &state)
{
    MountedConfiguration mounted;
    if (!mounted.modelsResolved()) {
        state.SkipWithError("the models did not resolve");
        return;
    }
    uint channel = 1;
    timeAgainstCopies(state, mounted, 2, [] {}, [&] {
        mounted.presenter.modify(Cmd::Edit, EditedPath, ++channel, ConfigurationPresenter::Client);
    });
    if (mounted.presenter.read(EditedPath, ConfigurationPresenter::Client).toUInt() != channel)
        state.SkipWithError("the edit did not arrive");
}

void BM_Undo(benchmark::State &state)
{
    MountedConfiguration mounted;
    if (!mounted.modelsResolved()) {
        state.SkipWithError("the models did not resolve");
        return;
    }
    const QVariant before = mounted.presenter.read(EditedPath, ConfigurationPresenter::Client);
    uint channel = 1;
    timeAgainstCopies(
        state, mounted, 1,
        [&] { mounted.presenter.modify(Cmd::Edit, EditedPath, ++channel, ConfigurationPresenter::Client); },
        [&] { mounted.presenter.undo(nullptr); });
    if (mounted.presenter.read(EditedPath, ConfigurationPresenter::Client) != before)
        state.SkipWithError("the undo did not restore the value");
}

} // namespace

BENCHMARK(BM_read);
BENCHMARK(BM_comparePaths)->DenseRange(0, int(PathPairs.size()) - 1);
BENCHMARK(BM_EditWithUndoRecord)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Undo)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // An undo logs its step: formatted as always, written nowhere, so that the run's output
    // stays the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
