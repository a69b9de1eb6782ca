// The settings hub with many custom keys: an import of N keys, and the start that
// loads them from the store a run before left behind. Both should grow with N, not N².

#include "presenter/settings/settingspresenter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSettings>

#include <benchmark/benchmark.h>

namespace {

// Every measured round gets a store of its own: QSettings keeps what it read of a
// store for the whole process.
void useNewStore()
{
    static int store = 0;
    QCoreApplication::setOrganizationName(QStringLiteral("VardixBench"));
    QCoreApplication::setApplicationName(QStringLiteral("Settings%1").arg(++store));
    QFile::remove(QSettings().fileName());
}

QJsonObject customKeys(int count)
{
    QJsonObject keys;
    for (int i = 0; i < count; ++i)
        keys.insert(QStringLiteral("customSetting-panel%1Width").arg(i), QString::number(100 + i));
    return keys;
}

void BM_ImportCustomKeys(benchmark::State &state)
{
    const QString json = QString::fromUtf8(QJsonDocument(customKeys(int(state.range(0)))).toJson());
    for (auto _ : state) {
        state.PauseTiming();
        useNewStore();
        SettingsPresenter settings;
        state.ResumeTiming();
        settings.importSettingsFromString(json);
        benchmark::DoNotOptimize(settings.custom());
    }
    state.counters["keys"] = double(state.range(0));
}
BENCHMARK(BM_ImportCustomKeys)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartWithCustomKeys(benchmark::State &state)
{
    const QJsonObject keys = customKeys(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        useNewStore();
        {
            QSettings store;
            for (auto key = keys.constBegin(); key != keys.constEnd(); ++key)
                store.setValue(key.key(), key.value().toString());
        }
        state.ResumeTiming();
        const SettingsPresenter settings;
        benchmark::DoNotOptimize(settings.custom());
    }
    state.counters["keys"] = double(state.range(0));
}
BENCHMARK(BM_StartWithCustomKeys)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
