#include "Quillmark/CuratedMLXModel.h"
#include "Quillmark/LocalModelManager.h"
#include "foundation/HubConfiguration.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A hub cache in a temporary folder with the layout the hub client writes.
struct HubCache {
    QTemporaryDir dir;
    HubCache() { HubConfiguration::shared().setCacheDirectory(dir.path(), false); }
    ~HubCache() { HubConfiguration::shared().setCacheDirectory(QString(), false); }
    QString repo(const QString& id) { return LocalModelManager::repositoryFolder(*LocalModelManager::repositoryId(id)); }
    QString snapshot(const QString& id, const QString& revision = "abc123")
    {
        const QString path = repo(id) + "/snapshots/" + revision;
        QDir().mkpath(path);
        return path;
    }
    void file(const QString& path, const QByteArray& bytes = "x") { TestEnvironment::writeFile(path, bytes); }
};

} // namespace

TEST(LocalModelFacts, CompleteDownloadTable)
{
    HubCache cache;
    const QString id = "owner/model";
    const QString repo = cache.repo(id);
    EXPECT_FALSE(LocalModelManager::isRepoComplete(repo)); // no folder

    const QString snap = cache.snapshot(id);
    cache.file(snap + "/config.json", "{}");
    EXPECT_FALSE(LocalModelManager::isRepoComplete(repo)); // no weights
    cache.file(snap + "/model.safetensors.index.json", R"({"weight_map": {"a": "model-00001-of-00002.safetensors", "b": "model-00002-of-00002.safetensors"}})");
    EXPECT_FALSE(LocalModelManager::isRepoComplete(repo)); // an index alone is no weights
    cache.file(snap + "/model-00001-of-00002.safetensors");
    EXPECT_FALSE(LocalModelManager::isRepoComplete(repo)); // the second shard is missing
    cache.file(snap + "/model-00002-of-00002.safetensors");
    EXPECT_TRUE(LocalModelManager::isRepoComplete(repo));  // no blobs folder: complete

    cache.file(repo + "/blobs/0123abcd.incomplete");
    EXPECT_FALSE(LocalModelManager::isRepoComplete(repo));
    QFile::remove(repo + "/blobs/0123abcd.incomplete");
    cache.file(repo + "/blobs/0123abcd");
    EXPECT_TRUE(LocalModelManager::isRepoComplete(repo));

    // A dangling link to a shard (its blob removed) does not count as the shard.
    QFile::remove(snap + "/model-00002-of-00002.safetensors");
    ASSERT_TRUE(QFile::link(repo + "/blobs/gone", snap + "/model-00002-of-00002.safetensors"));
    EXPECT_FALSE(LocalModelManager::isRepoComplete(repo));
}

TEST(LocalModelFacts, ConfigFactsAndSummary)
{
    HubCache cache;
    EXPECT_FALSE(LocalModelManager::configInfo("not an id"));
    EXPECT_FALSE(LocalModelManager::configInfo("owner/absent"));

    QJsonObject many;
    for (int i = 0; i < 20; ++i)
        many.insert(QString("key%1").arg(i, 2, 10, QChar('0')), i);
    many.insert("vision_config", QJsonObject {});
    cache.file(cache.snapshot("owner/vlm", "a") + "/config.json", "not json");
    cache.file(cache.snapshot("owner/vlm", "b") + "/config.json", QJsonDocument(many).toJson());
    const auto info = LocalModelManager::configInfo("owner/vlm");
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->modelType);
    EXPECT_TRUE(info->hasVision);
    EXPECT_EQ(info->summary(), QString::fromUtf8("model_type=\u2014 architectures=\u2014 vision=ja keys=key00,key01,key02,key03,key04,"
                                                 "key05,key06,key07,key08,key09,key10,key11"));

    cache.file(cache.snapshot("owner/text") + "/config.json", R"({"model_type": "qwen2", "architectures": ["Qwen2ForCausalLM"], "Image": 1})");
    const auto text = LocalModelManager::configInfo("owner/text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->summary(), "model_type=qwen2 architectures=Qwen2ForCausalLM vision=nein keys=Image,architectures,model_type");
}

TEST(LocalModelFacts, VisionFilesMissingOnlyForCatalogVisionModels)
{
    HubCache cache;
    const QString vision = "mlx-community/Qwen3-VL-4B-Instruct-4bit";
    EXPECT_FALSE(LocalModelManager::visionFilesMissing(vision)); // not downloaded
    const QString snap = cache.snapshot(vision);
    cache.file(snap + "/config.json", "{}");
    EXPECT_TRUE(LocalModelManager::visionFilesMissing(vision));
    cache.file(snap + "/preprocessor_config.json", "{}");
    EXPECT_FALSE(LocalModelManager::visionFilesMissing(vision));

    const QString textModel = CuratedMLXModel::kleinstes().id;
    cache.file(cache.snapshot(textModel) + "/config.json", "{}");
    EXPECT_FALSE(LocalModelManager::visionFilesMissing(textModel));
    cache.file(cache.snapshot("someone/vision-model") + "/config.json", "{}");
    EXPECT_FALSE(LocalModelManager::visionFilesMissing("someone/vision-model"));
}

TEST(LocalModelFacts, RepositoryIdentifiers)
{
    for (const char* good : { "mlx-community/gemma-3-1b-it-4bit", "a/b", "Owner_1/Model.v2" })
        EXPECT_TRUE(LocalModelManager::repositoryId(good)) << good;
    for (const char* bad : { "", "model", "a/b/c", "a/../b", "../x", "a/b..c", "a /b", "a/b?x", "a/b%2F", "/b", "a/" })
        EXPECT_FALSE(LocalModelManager::repositoryId(bad)) << bad;
}

TEST(ModelSearchVariants, VariantNamesAndFirstPerVariant)
{
    const std::pair<const char*, const char*> names[] = {
        { "mlx-community/Qwen2.5-7B-Instruct-4bit", "qwen2.5-7b-instruct" },
        { "mlx-community/gemma-4-E4B-it-qat-4bit", "gemma-4-e4b-it" },
        { "someone/Model-MLX-8bit", "model" },
        { "x/mlx", "mlx" },
        { "x/tool-v2-q4", "tool-v2" },
        { "plain", "plain" },
        { "a//b-fp16/", "b" },
    };
    for (const auto& [id, variant] : names)
        EXPECT_EQ(LocalModelManager::fassungsname(id), variant) << id;

    QList<HFModelSearchResult> hits {
        { "mlx-community/Qwen3-4B-4bit", 900 }, { "other/qwen3-4b-8bit", 800 }, { "mlx-community/Qwen3-4B-MLX", 700 }, { "x/Llama-3-8B", 5 },
    };
    EXPECT_EQ(LocalModelManager::ersteJeFassung(hits, 10), (QList<HFModelSearchResult> { hits[0], hits[3] }));
    for (int i = 0; i < 12; ++i)
        hits.append({ QString("m/model-%1").arg(i), i });
    EXPECT_EQ(LocalModelManager::ersteJeFassung(hits, 10).size(), 10);
    EXPECT_EQ(LocalModelManager::ersteJeFassung(hits, 0).size(), 14);
}

TEST(CuratedCatalog, PagesAndCapabilities)
{
    EXPECT_EQ(CuratedMLXModel::kleinstes().huggingFaceURL().toString(), "https://huggingface.co/mlx-community/gemma-3-1b-it-4bit");
    HubConfiguration::shared().setEndpoint(QUrl("http://127.0.0.1:9/hub"));
    EXPECT_EQ(CuratedMLXModel::kleinstes().huggingFaceURL().toString(), "http://127.0.0.1:9/hub/mlx-community/gemma-3-1b-it-4bit");
    HubConfiguration::shared().setEndpoint(QUrl());

    EXPECT_EQ(ModellEigenschaften::all(), (QList<ModellEigenschaft> { ModellEigenschaft::verfassen, ModellEigenschaft::bilder, ModellEigenschaft::formulare }));
    EXPECT_EQ(ModellEigenschaften::fromRawValue(u"bilder"), ModellEigenschaft::bilder);
    EXPECT_FALSE(ModellEigenschaften::fromRawValue(u"Bilder"));
    EXPECT_FALSE(ModellEigenschaften::fromRawValue(u"vision"));
    for (ModellEigenschaft e : ModellEigenschaften::all()) {
        EXPECT_EQ(ModellEigenschaften::fromRawValue(ModellEigenschaften::rawValue(e)), e);
        EXPECT_FALSE(ModellEigenschaften::erklaerung(e).isEmpty());
    }
    EXPECT_EQ(ModellEigenschaften::titel(ModellEigenschaft::formulare), "Reading forms");
}
