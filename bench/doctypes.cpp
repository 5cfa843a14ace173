// Document types: load() is asked several times for every processed document, so a repeated
// load of an unchanged shared file must answer from the cache (one stamp query, no read or
// decode); a load after another application's write reads and decodes the file once. Also
// the composition of the defaults and matching a model's type name against them.
#include "content/TagRulesStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct SharedFile {
    QTemporaryDir dir;
    QString path;
    SharedFile()
    {
        path = dir.path() + QStringLiteral("/Dokumenttypen/dokumenttypen.json");
        TagRulesStore::setDateiURL(path);
        QList<TagRule> rules = TagRulesStore::defaultRules(AppLanguage::en);
        // A user's list of some size: the defaults and forty own types.
        for (int i = 0; i < 40; ++i) {
            rules.insert(rules.size() - 1, TagRule(QStringLiteral("own%1").arg(i), QStringLiteral("Own type %1").arg(i),
                                                   { QStringLiteral("keyword %1").arg(i), QStringLiteral("other %1").arg(i) }, {},
                                                   QStringLiteral("Extract the fields of type %1.").arg(i), false));
        }
        TagRulesStore::save(rules);
    }
    ~SharedFile() { TagRulesStore::setDateiURL(std::nullopt); }
};

void BM_LoadUnchangedFile(benchmark::State& state)
{
    SharedFile file;
    for (auto _ : state)
        benchmark::DoNotOptimize(TagRulesStore::load());
}
BENCHMARK(BM_LoadUnchangedFile);

void BM_LoadAfterForeignWrite(benchmark::State& state)
{
    SharedFile file;
    for (auto _ : state) {
        // Setting the location empties the cache, as a foreign write's new stamp makes it miss.
        TagRulesStore::setDateiURL(file.path);
        benchmark::DoNotOptimize(TagRulesStore::load());
    }
}
BENCHMARK(BM_LoadAfterForeignWrite);

void BM_DefaultRules(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TagRulesStore::defaultRules(AppLanguage::ja));
}
BENCHMARK(BM_DefaultRules);

void BM_MatchModelTypeName(benchmark::State& state)
{
    const QList<TagRule> rules = TagRulesStore::defaultRules(AppLanguage::de);
    const std::optional<QString> name = QStringLiteral("Schulbesuchsbestätigung");
    for (auto _ : state)
        benchmark::DoNotOptimize(TagRulesStore::matchRule(name, rules));
}
BENCHMARK(BM_MatchModelTypeName);

} // namespace

int main(int argc, char** argv)
{
    // The store's user defaults and log stay out of the user's folders.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
