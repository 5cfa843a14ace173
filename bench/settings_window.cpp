// Opening the settings window cold and switching its pages, offscreen, in a settings folder of
// its own. The Document Types page is the editor's and is registered only where it is linked, so
// this measures the window and the pages it builds itself.
#include "Quillmark/AppSettings.h"
#include "Quillmark/settings/SettingsWindow.h"
#include "platform/SecretStore.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// No access keys: the benchmark never talks to the desktop's secret service.
class NoSecrets : public SecretBackend {
public:
    Answer read(const QString&) override { return { Outcome::notFound, {}, {} }; }
    Answer write(const QString&, const QString&) override { return { Outcome::ok, {}, {} }; }
    Answer remove(const QString&) override { return { Outcome::notFound, {}, {} }; }
};

void BM_OpenCold(benchmark::State& state)
{
    for (auto _ : state) {
        SettingsWindow window;
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.currentPage());
    }
}
BENCHMARK(BM_OpenCold)->Unit(benchmark::kMillisecond);

void BM_PageSwitch(benchmark::State& state)
{
    SettingsWindow window;
    window.show();
    QApplication::processEvents();
    int index = 0;
    for (auto _ : state) {
        index = (index + 1) % int(std::size(allSettingsTabs));
        SettingsWindowState::shared().setSelectedTab(allSettingsTabs[index]);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    for (const char* name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        qputenv(name, (home.path() + QLatin1Char('/') + QLatin1String(name)).toUtf8());
    QApplication app(argc, argv);
    SecretStore::setSharedBackend(std::make_shared<NoSecrets>());
    AppSettings::preloadAccessKeys();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
