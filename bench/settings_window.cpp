// Opening the settings window cold and switching its pages, offscreen, in a settings folder of
// its own with 50 document types, the Document Types page registered as the application does.
#include "Quillmark/AppSettings.h"
#include "Quillmark/doctypes/DocumentTypesPage.h"
#include "Quillmark/settings/SettingsWindow.h"
#include "content/TagRulesStore.h"
#include "platform/SecretStore.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

#include <benchmark/benchmark.h>

namespace {

// No access keys: the benchmark never talks to the desktop's secret service.
class NoSecrets : public SecretBackend {
public:
    Answer read(const QString&) override { return { Outcome::notFound, {}, {} }; }
    Answer write(const QString&, const QString&) override { return { Outcome::ok, {}, {} }; }
    Answer remove(const QString&) override { return { Outcome::notFound, {}, {} }; }
};

// Document types like a user's: keywords, tags, some with an extraction prompt.
QList<TagRule> documentTypes(int count)
{
    QList<TagRule> types;
    for (int i = 0; i < count; ++i)
        types.append(TagRule(QStringLiteral("type%1").arg(i), QStringLiteral("Document type %1").arg(i),
                             { QStringLiteral("keyword %1").arg(i), QStringLiteral("other words") },
                             i % 2 ? QStringList { QStringLiteral("Tax"), QStringLiteral("2026") } : QStringList(),
                             i % 3 ? std::optional<QString>(QStringLiteral("Extract.\n{\"amount\": 0.0}\n{{DOKUMENTTEXT}}")) : std::nullopt,
                             i == 0));
    return types;
}

void openAndShow(benchmark::State& state)
{
    for (auto _ : state) {
        SettingsWindow window;
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.currentPage());
    }
}

// The first open of the process: the services the pages show (folder monitor, local models)
// come into being with it.
void BM_OpenFirstOfTheProcess(benchmark::State& state) { openAndShow(state); }
BENCHMARK(BM_OpenFirstOfTheProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenCold(benchmark::State& state) { openAndShow(state); }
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
    TagRulesStore::save(documentTypes(50));
    if (TagRulesStore::load().size() < 50) {
        std::fprintf(stderr, "the 50 document types were not stored (%d)\n", int(TagRulesStore::load().size()));
        return 1;
    }
    DocumentTypesPage::installieren();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
