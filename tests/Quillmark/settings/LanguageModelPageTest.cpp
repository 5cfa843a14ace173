/*
 * Checks the language model settings page and its model picker through real widgets. The tests
 * write stored settings, build a window or picker, and compare what is visible and enabled, and
 * what showing the page wrote back. Some also change settings under an open window, where the
 * widgets may follow a little later and have to be waited for. Settings, selected tab, hub
 * configuration and system model are shared by the whole process, so they are prepared before a
 * window is built and put back afterwards.
 */
#include "Quillmark/AppSettings.h"
#include "Quillmark/LocalModelManager.h"
#include "Quillmark/settings/LanguageModelRows.h"
#include "Quillmark/settings/LocalModelPicker.h"
#include "Quillmark/settings/SettingsWindow.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/SystemModel.h"
#include "foundation/HubConfiguration.h"
#include "support/FakeSecretBackend.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "support/QtPrinters.h"

#include "EventWait.h"

#include <gtest/gtest.h>

namespace {

// The ids alone do not decide whether a model sees images; the tests store that separately under
// mlxModelIsVision.
const QString textOnly = QStringLiteral("mlx-community/gemma-3-1b-it-4bit");
const QString vision = QStringLiteral("mlx-community/gemma-4-12B-it-4bit");
const QString textOnlyLine = QStringLiteral("The selected local model is text-only and can't use images.");
const QString missingFilesLine = QStringLiteral(
    "This download is missing “processor_config.json” – without it the model is loaded as text-only and images are dropped. Delete it "
    "and download it again, or choose another model.");
const QString multimodalLine = QStringLiteral(
    "Only enable if the configured model is multimodal (e.g. llava, gpt-4o, llama-3.2-vision). Otherwise only the OCR-recognized text "
    "is sent.");

// A key that a test writes has to be listed here, or its value leaks into the next test.
const QStringList usedKeys { SettingsKeys::provider, SettingsKeys::mlxModelID, SettingsKeys::mlxModelIsVision, SettingsKeys::sendImageToLLM,
                             SettingsKeys::refineOCRWithModel, SettingsKeys::mlxModelSource };

// Returns the first match below the page, or null, so callers check before use. The dynamic_cast
// matches the C++ type itself, so T needs no Q_OBJECT macro as it would with findChild.
template <typename T>
T* widgetOf(QWidget* page)
{
    for (QWidget* w : page->findChildren<QWidget*>())
        if (auto* t = dynamic_cast<T*>(w))
            return t;
    return nullptr;
}

// Compares the whole text and skips hidden labels. A widget counts as visible only once its window
// is shown, so call show() first.
bool showsText(QWidget* page, const QString& text)
{
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible() && label->text() == text)
            return true;
    return false;
}

// Gives a fixed answer, so that states this computer would never report can be tested too.
class FixedSystemModel : public SystemModel {
public:
    explicit FixedSystemModel(SystemModelAvailability a) : m_availability(a) {}
    SystemModelAvailability availability() const override { return m_availability; }

private:
    SystemModelAvailability m_availability;
};

class LanguageModelPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before download(), which asks LocalModelManager for the folder to write
        // into.
        HubConfiguration::shared().setCacheDirectory(m_cache.path(), false);
        clear();
        AppSettings::reloadAccessKeys();
        // The window opens on the shared selected tab, and currentPage() must be the language
        // model page in these tests.
        SettingsWindowState::shared().setSelectedTab(SettingsTab::languageModel);
    }
    void TearDown() override
    {
        clear();
        AppSettings::reloadAccessKeys();
        // The configuration outlives the fixture, so it must stop pointing at m_cache before that
        // folder is deleted.
        HubConfiguration::shared().setCacheDirectory(QString(), false);
    }
    static void clear()
    {
        for (const QString& key : usedKeys)
            UserDefaults::standard().remove(key);
    }
    // A downloaded snapshot of a model, with or without the image processor's configuration.
    void download(const QString& id, bool processorFiles)
    {
        // The optional is dereferenced unchecked, so the id has to be a valid repository id.
        const QString snapshot = LocalModelManager::repositoryFolder(*LocalModelManager::repositoryId(id)) + "/snapshots/abc";
        TestEnvironment::writeFile(snapshot + "/config.json", "{}");
        TestEnvironment::writeFile(snapshot + "/model.safetensors", "x");
        // This file alone makes a vision model count as complete. Nothing is deleted when the flag
        // is false, so a file written by an earlier call in the same test stays.
        if (processorFiles)
            TestEnvironment::writeFile(snapshot + "/preprocessor_config.json", "{}");
    }
    // A missing key reads as on. An expectation of off therefore passes only if the page really
    // stored false.
    static bool stored(const QString& key) { return UserDefaults::standard().boolValue(key, true); }

    // Both members exist before SetUp and until after TearDown, so the folder and the fake secrets
    // are in place whenever the access keys are reloaded.
    QTemporaryDir m_cache;
    ScopedFakeSecrets secrets;
};

TEST_F(LanguageModelPageTest, ImageAndRecognitionRowsFollowTheChosenModel)
{
    struct Case {
        const char* name;
        std::optional<QString> provider;
        QString model;
        bool isVision;
        bool processorFiles;
        bool imagesEnabled;
        QString footer; // empty: the system model's hint
        bool storedOff; // both options stored as off on showing
    };
    // The order matters: the cases share one cache folder, so the vision model without its
    // processor file has to come before the complete one, whose file stays on disk.
    const QList<Case> cases {
        { "no provider stored", std::nullopt, QString(), false, false, false, textOnlyLine, true },
        { "local text model", QStringLiteral("localMLX"), textOnly, false, false, false, textOnlyLine, true },
        { "local vision model without its processor", QStringLiteral("localMLX"), vision, true, false, true, missingFilesLine, false },
        { "local vision model complete", QStringLiteral("localMLX"), vision, true, true, true, multimodalLine, false },
        { "http provider whatever local model", QStringLiteral("ollama"), vision, true, false, true, multimodalLine, false },
        { "system model", QStringLiteral("appleIntelligence"), QString(), false, false, false, QString(), true },
        { "unknown provider", QStringLiteral("gpt"), QString(), true, false, false, QString(), true },
    };
    for (const Case& c : cases) {
        // Removes what the previous case stored. The first case relies on this too, as it needs a
        // provider key that is absent rather than empty.
        clear();
        if (c.provider)
            UserDefaults::standard().setString(SettingsKeys::provider, *c.provider);
        if (!c.model.isEmpty()) {
            UserDefaults::standard().setString(SettingsKeys::mlxModelID, c.model);
            download(c.model, c.processorFiles);
        }
        UserDefaults::standard().setBool(SettingsKeys::mlxModelIsVision, c.isVision);
        // Both options start as on, so finding them off later shows that the page itself turned
        // them off when it was shown.
        UserDefaults::standard().setBool(SettingsKeys::sendImageToLLM, true);
        UserDefaults::standard().setBool(SettingsKeys::refineOCRWithModel, true);

        SettingsWindow window;
        window.show();
        ImageOptionsRows* rows = widgetOf<ImageOptionsRows>(window.currentPage());
        ASSERT_NE(rows, nullptr) << c.name;
        EXPECT_EQ(rows->images()->isEnabled(), c.imagesEnabled) << c.name;
        // The left side is true only if both options were written as off. For a text model, two
        // stored false values give true, which matches storedOff.
        EXPECT_EQ(!stored(SettingsKeys::sendImageToLLM) && !stored(SettingsKeys::refineOCRWithModel), c.storedOff) << c.name;
        // hint() may be null, which counts as not shown. Either the hint or the footer is visible,
        // never both.
        EXPECT_EQ(rows->hint() != nullptr && rows->hint()->isVisible(), c.footer.isEmpty()) << c.name;
        if (!c.footer.isEmpty()) {
            EXPECT_EQ(rows->imagesFooter()->text(), c.footer) << c.name;
        }
        EXPECT_EQ(rows->imagesFooter()->isVisible(), !c.footer.isEmpty()) << c.name;
        // Re-reading needs a model that sees the image, and the image switched on.
        EXPECT_EQ(rows->refine()->isEnabled(), c.imagesEnabled) << c.name;
        // This line is for images that are possible but switched off. In these cases they are
        // either on or not possible at all.
        EXPECT_FALSE(rows->needsImageLine()->isVisible()) << c.name;
        // A provider the list does not know must leave the box without a selection, which Qt
        // reports as index -1. An optional without a value compares unequal, so the first case
        // skips this check.
        if (c.provider == QStringLiteral("gpt")) {
            EXPECT_EQ(window.currentPage()->findChild<QComboBox*>()->currentIndex(), -1);
        }
    }
}

TEST_F(LanguageModelPageTest, ChoosingATextModelInThePickerTurnsImagesOff)
{
    // The image option is left unset, so the page starts with images possible but switched off.
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("localMLX"));
    UserDefaults::standard().setString(SettingsKeys::mlxModelID, vision);
    UserDefaults::standard().setBool(SettingsKeys::mlxModelIsVision, true);
    download(vision, true);
    SettingsWindow window;
    window.show();
    ImageOptionsRows* rows = widgetOf<ImageOptionsRows>(window.currentPage());
    ASSERT_NE(rows, nullptr);
    // Images off: re-reading cannot compare and says why.
    EXPECT_FALSE(rows->refine()->isEnabled());
    EXPECT_TRUE(rows->needsImageLine()->isVisible());
    rows->images()->click();
    // The second option depends on the first and may follow only after the click has returned,
    // hence the wait.
    ASSERT_TRUE(waitFor([&] { return rows->refine()->isEnabled(); }));
    EXPECT_FALSE(rows->needsImageLine()->isVisible());
    rows->refine()->click();
    // The default is false here, the reverse of stored(), so only a value that the click really
    // stored can pass.
    EXPECT_TRUE(UserDefaults::standard().boolValue(SettingsKeys::refineOCRWithModel, false));

    // What a click on a downloaded text-only entry of the picker stores.
    download(textOnly, false);
    UserDefaults::standard().setString(SettingsKeys::mlxModelID, textOnly);
    UserDefaults::standard().setBool(SettingsKeys::mlxModelIsVision, false);
    // The id and the flag are two separate changes. Waiting for the footer makes sure the page has
    // taken them in before the rest is checked.
    ASSERT_TRUE(waitFor([&] { return rows->imagesFooter()->text() == textOnlyLine; }));
    EXPECT_FALSE(rows->images()->isEnabled());
    EXPECT_FALSE(rows->refine()->isEnabled());
    EXPECT_FALSE(stored(SettingsKeys::sendImageToLLM));
    EXPECT_FALSE(stored(SettingsKeys::refineOCRWithModel));
    // The picker stayed: the page was not built again under it.
    EXPECT_NE(widgetOf<LocalModelPicker>(window.currentPage()), nullptr);
    // Comparing the pointer shows that the rows were updated in place. It also means that rows is
    // still valid for the steps below.
    EXPECT_EQ(widgetOf<ImageOptionsRows>(window.currentPage()), rows);

    // While another page is shown, a change stores nothing; showing the page again does.
    UserDefaults::standard().setBool(SettingsKeys::mlxModelIsVision, true);
    // The id is still that of the text-only model, so the stored flag alone enables images. The
    // wait lets the page take in the flag before the image option is turned on.
    ASSERT_TRUE(waitFor([&] { return rows->images()->isEnabled(); }));
    UserDefaults::standard().setBool(SettingsKeys::sendImageToLLM, true);
    SettingsWindowState::shared().setSelectedTab(SettingsTab::prompt);
    UserDefaults::standard().setBool(SettingsKeys::mlxModelIsVision, false);
    // Gives a hidden page time to react, so that a wrong write would show up in the next check.
    QTest::qWait(20);
    EXPECT_TRUE(stored(SettingsKeys::sendImageToLLM));
    SettingsWindowState::shared().setSelectedTab(SettingsTab::languageModel);
    // There is no wait here: the option must already be stored as off when the tab switch returns.
    EXPECT_FALSE(stored(SettingsKeys::sendImageToLLM));
}

TEST_F(LanguageModelPageTest, ProviderFootersAndTheSystemModelsStatus)
{
    const QList<std::pair<QString, QString>> footers {
        { "lmstudio", "The API key is only needed if \"Require API key\" is enabled under LM Studio's server settings." },
        { "openai", "Direct access without OpenRouter. Create the key at platform.openai.com – usage is billed by OpenAI." },
        { "anthropic", "Direct access without OpenRouter, via Anthropic's OpenAI-compatible interface. Create the key at "
                       "console.anthropic.com – usage is billed by Anthropic." },
        { "ollama", "" },
        { "openrouter", "" },
        { "localMLX", "" },
    };
    // An empty footer is checked only through providerFooter(), since there is no text to look for
    // on the page.
    for (const auto& [provider, footer] : footers) {
        EXPECT_EQ(providerFooter(provider), footer) << provider.toStdString();
        UserDefaults::standard().setString(SettingsKeys::provider, provider);
        SettingsWindow window;
        window.show();
        if (!footer.isEmpty()) {
            EXPECT_TRUE(showsText(window.currentPage(), footer)) << provider.toStdString();
        }
    }

    struct Status {
        SystemModelAvailability availability;
        QString text;
    };
    const QList<Status> states {
        { SystemModelAvailability::available, "Ready – runs entirely on this computer, no download needed." },
        { SystemModelAvailability::deviceNotEligible, "Not supported on this computer." },
        { SystemModelAvailability::appleIntelligenceNotEnabled,
          "The system model (on-device) is not enabled. Please enable it in the system settings." },
        { SystemModelAvailability::modelNotReady, "The on-device model is still downloading. Please try again shortly." },
        { SystemModelAvailability::otherReason, "Currently unavailable." },
    };
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("appleIntelligence"));
    for (const Status& s : states) {
        // The fake must be in place before the window is built. setShared() hands back the model
        // it replaces, which is put back at the end of the round so that the check after the loop
        // asks the real one.
        const std::shared_ptr<SystemModel> before = SystemModel::setShared(std::make_shared<FixedSystemModel>(s.availability));
        SettingsWindow window;
        window.show();
        SystemModelStatusRow* row = widgetOf<SystemModelStatusRow>(window.currentPage());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->label()->text(), s.text);
        // Plain text keeps the label from reading any part of the status as markup.
        EXPECT_EQ(row->label()->textFormat(), Qt::PlainText);
        SystemModel::setShared(before);
    }
    // This computer's own answer.
    EXPECT_EQ(systemModelStatus(SystemModel::shared()->availability()).text, "Not supported on this computer.");
    // Checks the colour apart from the text: red 200, green 30 and blue 30, a strong red for a
    // computer that can't run the model.
    EXPECT_EQ(systemModelStatus(SystemModelAvailability::deviceNotEligible).colour, QColor(0xc8, 0x1e, 0x1e));
}

TEST_F(LanguageModelPageTest, HubSearchShowsItsBusyIndicatorUntilTheHitsArrive)
{
    TestHttpServer hub([](TestHttpServer::Exchange& exchange) {
        // Holding the reply back keeps the search running long enough for the test to see the busy
        // indicator.
        exchange.hold(300);
        exchange.respond(200, { { "Content-Type", "application/json" } },
                         R"([{"id": "mlx-community/gemma-x-4bit", "downloads": 12, "pipeline_tag": "text-generation"}])");
    });
    // Has to be set before the search starts, so that the request goes to the test server.
    HubConfiguration::shared().setEndpoint(hub.url("/"));
    UserDefaults::standard().setString(SettingsKeys::mlxModelSource, QStringLiteral("custom"));
    LocalModelManager manager;
    // The picker gets the manager by reference, so the manager is declared first and destroyed
    // last.
    LocalModelPicker picker(manager);
    picker.show();
    auto* busy = picker.findChild<QWidget*>(QStringLiteral("hub-search-busy"));
    ASSERT_NE(busy, nullptr);
    EXPECT_FALSE(busy->isVisible());
    picker.searchField()->setText(QStringLiteral("gemma"));
    // The picker brings its own timer, so the indicator need not appear as soon as the text is
    // set.
    ASSERT_TRUE(waitFor([&] { return busy->isVisible(); }));
    EXPECT_TRUE(picker.search().results().isEmpty());
    ASSERT_TRUE(waitFor([&] { return !busy->isVisible(); }));
    // Stops the test here if the list is empty, because first() needs at least one entry.
    ASSERT_EQ(picker.search().results().size(), 1);
    EXPECT_EQ(picker.search().results().first().id, QStringLiteral("mlx-community/gemma-x-4bit"));
    // One request in total: showing the picker and setting the whole text at once must not add a
    // second.
    EXPECT_EQ(hub.requests().size(), 1);
    // TearDown resets the cache directory but not the endpoint, so the test undoes this itself.
    HubConfiguration::shared().setEndpoint(QUrl());
}

} // namespace
