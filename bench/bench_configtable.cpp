// Edits of a 32 x 32 table through the configuration presenter, once with no model on the
// table and once shown by a table model and two axis models: the difference is the
// models' share of each edit. Counter ms_per_edit: the time of one edit, the command and
// whatever follows it synchronously (announcements, comparisons, refreshes).

#include "presenter/configuration/configtableaxismodel.h"
#include "presenter/configuration/configurationpresenter.h"

#include "apischema.h"
#include "messages.pb.h"

#include <QtCore/QSize>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Cmd = ConfigurationCommand::Cmd;

constexpr int Size = 32;
const QString TablePath = QStringLiteral("tableChannels[0].table");

std::shared_ptr<api::TableChannels> tableConfiguration()
{
    auto configuration = std::make_shared<api::TableChannels>();
    api::Table &table = *configuration->add_tablechannels()->mutable_table();
    table.set_columncount(Size);
    table.set_rowcount(Size);
    for (int i = 0; i < Size; ++i) {
        table.add_columnheaders(500.0 * (Size - i));
        table.add_rowheaders(10.0 * i);
        api::TableRow &row = *table.add_rows();
        for (int column = 0; column < Size; ++column)
            row.add_columns(i * 3.5 + column);
    }
    return configuration;
}

// The presenter with the table on its Device root, and the models when asked for.
struct TableEditor
{
    explicit TableEditor(bool withModels)
        : presenter(nullptr, QStringLiteral("api"), api::reflectionEntry()), configuration(tableConfiguration())
    {
        presenter.setBinaryDeviceConfiguration(configuration);
        if (!withModels)
            return;
        for (ConfigTableModel *model : {&table, static_cast<ConfigTableModel *>(&columns), static_cast<ConfigTableModel *>(&rows)}) {
            model->setRoot(presenter.deviceRoot());
            model->set_path(TablePath);
        }
        rows.set_axis(ConfigTableAxisModel::AxisY);
    }

    void modify(Cmd cmd, const QString &path, const QVariant &value)
    {
        presenter.modify(cmd, path, value, ConfigurationPresenter::Device);
    }

    api::Table &liveTable() { return *configuration->mutable_tablechannels(0)->mutable_table(); }

    ConfigurationPresenter presenter;
    std::shared_ptr<api::TableChannels> configuration;
    ConfigTableModel table;
    ConfigTableAxisModel columns;
    ConfigTableAxisModel rows;
};

// One edit per iteration, timed alone; prepare puts the table back (untimed) where the edit
// would otherwise change nothing.
template<typename Edit, typename Prepare>
void editBenchmark(benchmark::State &state, Edit edit, Prepare prepare)
{
    TableEditor editor(state.range(0) != 0);
    std::chrono::duration<double> total{};
    qint64 iteration = 0;
    for (auto _ : state) {
        prepare(editor, iteration);
        const auto started = std::chrono::steady_clock::now();
        edit(editor, iteration);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(elapsed.count());
        total += elapsed;
        ++iteration;
    }
    state.counters["ms_per_edit"] = total.count() * 1000.0 / double(state.iterations());
}

void nothingToPrepare(TableEditor &, qint64) {}

void BM_CellEdit(benchmark::State &state)
{
    editBenchmark(
        state,
        [](TableEditor &editor, qint64 iteration) {
            editor.modify(Cmd::Edit, TablePath + ".rows[7].columns[9]", double(iteration % 1000));
        },
        nothingToPrepare);
}

void BM_HeaderEdit(benchmark::State &state)
{
    editBenchmark(
        state,
        [](TableEditor &editor, qint64 iteration) {
            editor.modify(Cmd::Edit, TablePath + ".columnHeaders[5]", 2600.0 + double(iteration % 1000));
        },
        nothingToPrepare);
}

// From 32 to 33 each time: the way back to 32 is untimed.
void BM_TableResize(benchmark::State &state)
{
    editBenchmark(
        state, [](TableEditor &editor, qint64) { editor.modify(Cmd::TableResize, TablePath, QSize(Size + 1, Size + 1)); },
        [](TableEditor &editor, qint64 iteration) {
            if (iteration > 0)
                editor.modify(Cmd::TableResize, TablePath, QSize(Size, Size));
        });
}

// The column headers descend again before each sort, announced like an edit.
void BM_SortColumns(benchmark::State &state)
{
    editBenchmark(
        state, [](TableEditor &editor, qint64) { editor.modify(Cmd::TableSortColumns, TablePath, QVariant()); },
        [](TableEditor &editor, qint64) {
            auto &headers = *editor.liveTable().mutable_columnheaders();
            std::reverse(headers.begin(), headers.end());
            emit editor.presenter.deviceRoot()->dataChanged(TablePath + ".columnHeaders");
        });
}

void configure(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgName("models")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_CellEdit)->Apply(configure);
BENCHMARK(BM_HeaderEdit)->Apply(configure);
BENCHMARK(BM_TableResize)->Apply(configure);
BENCHMARK(BM_SortColumns)->Apply(configure);

} // namespace
