#include "FakeOnboardingModels.h"
#include "FakePipeline.h"

#include "Quillmark/AppSettings.h"
#include "Quillmark/CuratedMLXModel.h"
#include "Quillmark/shell/MainWindow.h"
#include "Quillmark/shell/OnboardingCards.h"
#include "Quillmark/shell/OnboardingPresenter.h"
#include "Quillmark/shell/OnboardingView.h"
#include "Quillmark/ui/BoundControls.h"
#include "widgets/LinkLabel.h"
#include "widgets/SegmentedControl.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/SystemModel.h"
#include "support/FakeSecretBackend.h"
#include "support/QtPrinters.h"
#include "support/RecordingUrlOpener.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Step = OnboardingView::Step;
using Category = OnboardingView::Category;

const QString qwen3vl8 = QStringLiteral("mlx-community/Qwen3-VL-8B-Instruct-4bit");
const QString qwen25 = QStringLiteral("mlx-community/Qwen2.5-7B-Instruct-4bit");
const QString gemma1b = QStringLiteral("mlx-community/gemma-3-1b-it-4bit");
const QString gemma12b = QStringLiteral("mlx-community/gemma-4-12B-it-4bit");

// One assistant over its own settings file, a fake model manager and a fake secret store; the
// actions only count (and note their order).
struct Sheet {
    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("defaults.json")) };
    FakeOnboardingModels models;
    ScopedFakeSecrets secrets;
    QStringList actions;
    std::unique_ptr<OnboardingView> view;

    ~Sheet()
    {
        view.reset();
        SecretLineEdit::waitForPendingWrites();
        AppSettings::reloadAccessKeys();
    }

    OnboardingView& open()
    {
        OnboardingView::Actions a;
        a.onComplete = [this] { actions << QStringLiteral("complete"); };
        a.openSettings = [this] { actions << QStringLiteral("settings"); };
        a.uploadPending = [this] { actions << QStringLiteral("upload"); };
        view = std::make_unique<OnboardingView>(std::move(a), nullptr, &defaults, &models);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return *view;
    }

    template <typename T>
    T* find(const char* id) const
    {
        T* widget = view->findChild<T*>(QString::fromLatin1(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    void press(const char* id) { find<QPushButton>(id)->click(); }
    void clickCard(const char* id) { click(find<QWidget>(id)); }
    // A click where the user would click: the model page scrolls the widget into view first.
    static void click(QWidget* widget)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(w))
                scroll->ensureWidgetVisible(widget);
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    OnboardingModelCard* modelCard() const { return find<OnboardingModelCard>("onboarding-card-localMLX"); }
    QString stored(QLatin1String key) const { return defaults.stringValue(key); }
    void toModelPage() { press("onboarding-get-started"); }
    // Every wrapping text of the page shown gets the height it needs (none is squeezed and cut).
    void expectTextsWhole() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QLabel* label : view->findChildren<QLabel*>()) {
            if (label->isVisible() && label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
            }
        }
    }
};

TEST(OnboardingView, EveryPageForwardAndBackWithTheLinuxStart)
{
    Sheet s;
    OnboardingView& view = s.open();
    EXPECT_EQ(view.width(), OnboardingView::sheetWidth);
    EXPECT_GE(view.height(), OnboardingView::sheetHeight);
    s.expectTextsWhole();
    EXPECT_EQ(view.step(), Step::welcome);
    s.toModelPage();
    EXPECT_EQ(view.step(), Step::model);

    // The system model is named, says why it cannot serve, and cannot be chosen.
    auto* system = s.find<OnboardingChoiceCard>("onboarding-card-appleIntelligence");
    EXPECT_EQ(system->accessibleName(), QStringLiteral("System model (on-device)"));
    EXPECT_EQ(system->subtitle(), QStringLiteral("device not eligible"));
    EXPECT_FALSE(system->isEnabled());
    s.clickCard("onboarding-card-appleIntelligence");
    EXPECT_EQ(view.category(), Category::localMLX);
    EXPECT_FALSE(system->isSelected());
    // The recommended model, not yet downloaded, is what the page starts on, and shows it.
    EXPECT_EQ(s.modelCard()->form(), OnboardingModelCard::Form::download);
    EXPECT_TRUE(s.modelCard()->isSelected());
    EXPECT_TRUE(s.modelCard()->modelLine()->text().startsWith(QStringLiteral("Qwen3-VL – 8B (≈5 GB) – ")));
    EXPECT_FALSE(s.defaults.hasStoredValue(SettingsKeys::mlxModelID));

    s.press("onboarding-model-back");
    EXPECT_EQ(view.step(), Step::welcome);
    s.toModelPage();
    s.press("onboarding-continue");
    EXPECT_EQ(view.step(), Step::mehr);
    // What the card showed is what is stored.
    EXPECT_EQ(s.stored(SettingsKeys::provider), QStringLiteral("localMLX"));
    EXPECT_EQ(s.stored(SettingsKeys::mlxModelID), qwen3vl8);
    EXPECT_TRUE(s.defaults.boolValue(SettingsKeys::mlxModelIsVision));
    EXPECT_TRUE(s.defaults.boolValue(SettingsKeys::sendImageToLLM));

    // Back keeps the choice and stores nothing; choosing another card stores no provider either.
    s.press("onboarding-mehr-back");
    EXPECT_EQ(view.step(), Step::model);
    EXPECT_EQ(view.category(), Category::localMLX);
    s.find<QToolButton>("onboarding-more-options")->click();
    s.clickCard("onboarding-card-openrouter");
    EXPECT_EQ(view.category(), Category::openrouter);
    EXPECT_EQ(s.stored(SettingsKeys::provider), QStringLiteral("localMLX"));
    // Collapsing the section hides the card but keeps it chosen.
    s.find<QToolButton>("onboarding-more-options")->click();
    EXPECT_FALSE(view.showMoreOptions());
    EXPECT_FALSE(s.find<QWidget>("onboarding-card-openrouter")->isVisible());
    s.press("onboarding-continue");
    EXPECT_EQ(s.stored(SettingsKeys::provider), QStringLiteral("openrouter"));
    EXPECT_EQ(view.step(), Step::mehr);
    s.expectTextsWhole();
    EXPECT_TRUE(s.find<QWidget>("werbung-onboarding")->isVisible());
    EXPECT_EQ(s.find<QWidget>("werbung-onboarding")->findChild<QWidget*>(QStringLiteral("werbung-ausblenden")), nullptr);
    // Return presses no button of the sheet (here the card's "See Corvellan" would open a page).
    ScopedUrlOpener urls;
    s.find<QCheckBox>("onboarding-crash-reports")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(urls.opener->opened.isEmpty());
    EXPECT_EQ(view.step(), Step::mehr);
    EXPECT_TRUE(s.actions.isEmpty());
    EXPECT_FALSE(s.defaults.hasStoredValue(SettingsKeys::hasCompletedOnboarding));
}

// Where the operating system has a model of its own, its card is the default choice as on the
// original platform, until a local model on disk is preselected.
TEST(OnboardingView, AnAvailableSystemModelIsTheDefaultChoice)
{
    struct AvailableModel : SystemModel {
        SystemModelAvailability availability() const override { return SystemModelAvailability::available; }
    };
    const std::shared_ptr<SystemModel> previous = SystemModel::setShared(std::make_shared<AvailableModel>());
    for (const bool onDisk : { false, true }) {
        SCOPED_TRACE(onDisk ? "recommended model on disk" : "nothing on disk");
        Sheet s;
        if (onDisk)
            s.models.current.downloadedModelIDs = { qwen3vl8 };
        OnboardingView& view = s.open();
        s.toModelPage();
        auto* system = s.find<OnboardingChoiceCard>("onboarding-card-appleIntelligence");
        EXPECT_TRUE(system->isEnabled());
        EXPECT_EQ(system->isSelected(), !onDisk);
        EXPECT_EQ(view.category(), onDisk ? Category::localMLX : Category::appleIntelligence);
        s.clickCard("onboarding-card-appleIntelligence");
        EXPECT_EQ(view.category(), Category::appleIntelligence);
        s.press("onboarding-continue");
        EXPECT_EQ(s.stored(SettingsKeys::provider), QStringLiteral("appleIntelligence"));
    }
    SystemModel::setShared(previous);
}

TEST(OnboardingView, FinishingRecordsTheConsentOrLeavesItToTheQuestion)
{
    struct Case {
        const char* name;
        bool switchOn;
        bool viaSettings;
        QStringList actions;
        std::optional<bool> enabled, asked;
    };
    const QList<Case> cases {
        { "switch on", true, false, { "upload", "complete" }, true, true },
        { "switch off", false, false, { "complete" }, false, true },
        { "finish and open settings", true, true, { "complete", "settings" }, std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet s;
        OnboardingView& view = s.open();
        s.toModelPage();
        if (c.viaSettings) {
            s.find<QToolButton>("onboarding-more-options")->click();
            s.clickCard("onboarding-card-anthropic");
            Sheet::click(s.find<LinkLabel>("onboarding-open-settings"));
            EXPECT_EQ(view.step(), Step::model); // no closing page
            EXPECT_EQ(s.stored(SettingsKeys::provider), QStringLiteral("anthropic"));
        } else {
            s.press("onboarding-continue");
            EXPECT_TRUE(s.find<QCheckBox>("onboarding-crash-reports")->isChecked());
            if (!c.switchOn)
                s.find<QCheckBox>("onboarding-crash-reports")->click();
            s.press("onboarding-start-using");
        }
        EXPECT_EQ(s.actions, c.actions);
        const auto flag = [&](QLatin1String key) -> std::optional<bool> {
            if (!s.defaults.hasStoredValue(key))
                return std::nullopt;
            return s.defaults.boolValue(key);
        };
        EXPECT_EQ(flag(SettingsKeys::crashReportsEnabled), c.enabled);
        EXPECT_EQ(flag(QLatin1String("crashReportsAsked")), c.asked);
    }
}

TEST(OnboardingView, OpeningPreselectsAModelOnDiskOrShowsTheStoredProvider)
{
    struct Case {
        const char* name;
        std::optional<QString> provider;
        QSet<QString> onDisk;
        std::optional<QString> storedModel;
        Category category;
        bool moreShown;
        QString cardModel;
        std::optional<QString> modelAtOpen; // "mlxModelID" once the sheet is open
        QString providerAfterContinue;
        QString modelAfterContinue;
        bool imagesAfterContinue;
    };
    const QList<Case> cases {
        { "fresh, nothing on disk", std::nullopt, {}, std::nullopt, Category::localMLX, false, qwen3vl8, std::nullopt,
          "localMLX", qwen3vl8, true },
        { "fresh, recommended on disk", std::nullopt, { qwen3vl8, gemma12b }, std::nullopt, Category::localMLX, false, qwen3vl8, qwen3vl8,
          "localMLX", qwen3vl8, true },
        { "fresh, two text models on disk", std::nullopt, { gemma1b, qwen25 }, std::nullopt, Category::localMLX, false, qwen25, qwen25,
          "localMLX", qwen25, false },
        { "fresh, a model chosen before stays", std::nullopt, {}, gemma1b, Category::localMLX, false, qwen3vl8, gemma1b,
          "localMLX", gemma1b, false },
        { "openai chosen in the settings window", QStringLiteral("openai"), { qwen3vl8 }, std::nullopt, Category::openai, true, qwen3vl8,
          std::nullopt, "openai", QString(), false },
        { "LM Studio stored", QStringLiteral("lmstudio"), {}, std::nullopt, Category::server, true, qwen3vl8, std::nullopt,
          "lmstudio", QString(), false },
        { "system model stored, not on this computer", QStringLiteral("appleIntelligence"), {}, std::nullopt, Category::localMLX, false,
          qwen3vl8, std::nullopt, "localMLX", qwen3vl8, true },
        { "unknown provider text", QStringLiteral("LOCALMLX"), {}, std::nullopt, Category::localMLX, false, qwen3vl8, std::nullopt,
          "localMLX", qwen3vl8, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet s;
        if (c.provider)
            s.defaults.setString(SettingsKeys::provider, *c.provider);
        if (c.storedModel) {
            s.defaults.setString(SettingsKeys::mlxModelID, *c.storedModel);
            s.defaults.setBool(SettingsKeys::sendImageToLLM, false);
        }
        s.models.current.downloadedModelIDs = c.onDisk;
        OnboardingView& view = s.open();
        EXPECT_EQ(view.category(), c.category);
        EXPECT_EQ(view.showMoreOptions(), c.moreShown);
        EXPECT_EQ(view.useOllama(), c.provider != QStringLiteral("lmstudio"));
        const CuratedMLXModel* card = CuratedMLXModel::find(c.cardModel);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(s.modelCard()->modelLine()->text().startsWith(card->displayName));
        EXPECT_EQ(s.modelCard()->isSelected(), c.category == Category::localMLX);
        EXPECT_EQ(s.modelCard()->form(),
                  c.onDisk.contains(c.cardModel) ? OnboardingModelCard::Form::downloaded : OnboardingModelCard::Form::download);
        EXPECT_EQ(s.defaults.string(SettingsKeys::mlxModelID), c.modelAtOpen);
        s.toModelPage();
        s.press("onboarding-continue");
        EXPECT_EQ(s.stored(SettingsKeys::provider), c.providerAfterContinue);
        EXPECT_EQ(s.stored(SettingsKeys::mlxModelID), c.modelAfterContinue);
        EXPECT_EQ(s.defaults.boolValue(SettingsKeys::sendImageToLLM), c.imagesAfterContinue);
    }
}

TEST(OnboardingModelChoice, PercentCutsAndPreferenceOrder)
{
    using OnboardingModelChoice::progressText;
    const QString bytes = LocalModelManager::byteProgressText(427, 1000);
    struct Case {
        double fraction;
        std::optional<LocalModelManager::Bytes> bytes;
        QString text;
    };
    const QList<Case> cases {
        { 0.0, std::nullopt, QStringLiteral("0 %") },
        { 0.29, std::nullopt, QStringLiteral("29 %") }, // 0.29 * 100 is 28.999999999999996
        { 0.57, std::nullopt, QStringLiteral("57 %") },
        { 0.427, LocalModelManager::Bytes { 427, 1000 }, QStringLiteral("42 % · ") + bytes },
        { 0.999, std::nullopt, QStringLiteral("99 %") },
        { 0.6, LocalModelManager::Bytes { 600, 0 }, QStringLiteral("60 %") }, // total not known yet
        { 1.0, std::nullopt, QStringLiteral("100 %") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(progressText(c.fraction, c.bytes), c.text) << c.fraction;

    using OnboardingModelChoice::preferencePosition;
    EXPECT_EQ(preferencePosition(qwen3vl8), 0);
    EXPECT_EQ(preferencePosition(gemma12b), 1);
    EXPECT_EQ(preferencePosition(gemma1b), 5);
    EXPECT_EQ(preferencePosition(QStringLiteral("mlx-community/qwen3-vl-8b-instruct-4bit")), 6); // case counts
    EXPECT_EQ(OnboardingModelChoice::recommendedModel().id, qwen3vl8);
    EXPECT_EQ(OnboardingModelChoice::cardModel({ gemma12b, gemma1b }).id, gemma12b);
}

TEST(OnboardingView, ModelCardFollowsTheManager)
{
    Sheet s;
    OnboardingView& view = s.open();
    s.toModelPage();
    OnboardingModelCard* card = s.modelCard();
    using Form = OnboardingModelCard::Form;

    OnboardingDownloadState other;
    other.isDownloading = true;
    other.downloadingModelID = gemma1b;
    other.downloadProgress = 0.5;
    OnboardingDownloadState failedHere;
    failedHere.downloadError = QStringLiteral("The model hub could not be reached.");
    failedHere.lastDownloadModelID = qwen3vl8;
    OnboardingDownloadState failedElsewhere = failedHere;
    failedElsewhere.lastDownloadModelID = gemma1b;
    OnboardingDownloadState requested; // running, no fraction reported yet
    requested.isDownloading = true;
    requested.downloadingModelID = qwen3vl8;
    OnboardingDownloadState running = requested;
    running.downloadProgress = 0.29;
    OnboardingDownloadState downloaded;
    downloaded.downloadedModelIDs = { qwen3vl8 };

    struct Case {
        const char* name;
        OnboardingDownloadState state;
        Form form;
        bool buttonEnabled;
        QString progress;
        QString error;
    };
    const QList<Case> cases {
        { "idle", {}, Form::download, true, {}, {} },
        { "another model downloading", other, Form::download, false, {}, {} },
        { "this model requested", requested, Form::download, false, {}, {} },
        { "this model downloading", running, Form::progress, false, QStringLiteral("29 %"), {} },
        { "this model's download failed", failedHere, Form::download, true, {}, *failedHere.downloadError },
        { "another model's download failed", failedElsewhere, Form::download, true, {}, {} },
        { "downloaded", downloaded, Form::downloaded, true, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.models.set(c.state);
        EXPECT_EQ(card->form(), c.form);
        EXPECT_EQ(card->downloadButton()->isVisible(), c.form == Form::download);
        EXPECT_EQ(card->downloadButton()->isEnabled(), c.buttonEnabled);
        EXPECT_EQ(card->progressBar()->isVisible(), c.form == Form::progress);
        if (c.form == Form::progress) {
            EXPECT_EQ(card->progressLabel()->text(), c.progress);
        }
        EXPECT_EQ(card->errorLabel()->isVisible(), !c.error.isEmpty());
        EXPECT_EQ(card->errorLabel()->text(), c.error);
        EXPECT_TRUE(card->isSelected());
    }

    // "Download now": the model is chosen first, then its download starts; when it is on disk the
    // card turns into the chosen downloaded form.
    s.models.set({});
    s.defaults.setString(SettingsKeys::provider, QStringLiteral("openai"));
    s.find<QToolButton>("onboarding-more-options")->click();
    s.clickCard("onboarding-card-openai");
    EXPECT_FALSE(card->isSelected());
    EXPECT_EQ(card->downloadButton()->text(), QStringLiteral("Download now (≈5 GB)"));
    card->downloadButton()->click();
    EXPECT_EQ(s.models.downloads, QStringList { qwen3vl8 });
    EXPECT_EQ(view.category(), Category::localMLX);
    EXPECT_EQ(s.stored(SettingsKeys::mlxModelID), qwen3vl8);
    EXPECT_EQ(s.stored(SettingsKeys::provider), QStringLiteral("openai")); // no provider before "Continue"
    EXPECT_EQ(card->form(), Form::progress);
    EXPECT_EQ(card->progressLabel()->text(), QStringLiteral("0 %"));
    s.models.finish();
    EXPECT_EQ(card->form(), Form::downloaded);
    EXPECT_TRUE(card->isSelected());

    // Another catalog model found on disk later does not displace the recommended one; the
    // downloaded form is a choice of its own.
    s.clickCard("onboarding-card-openai");
    OnboardingDownloadState both = s.models.current;
    both.downloadedModelIDs << gemma1b;
    s.models.set(both);
    EXPECT_TRUE(card->modelLine()->text().startsWith(QStringLiteral("Qwen3-VL")));
    s.defaults.remove(SettingsKeys::mlxModelID);
    s.clickCard("onboarding-card-localMLX");
    EXPECT_EQ(view.category(), Category::localMLX);
    EXPECT_EQ(s.stored(SettingsKeys::mlxModelID), qwen3vl8);
    EXPECT_EQ(s.models.downloads.size(), 1);
}

TEST(OnboardingView, KeysGoToTheSecretStoreWhenEditingEnds)
{
    Sheet s;
    s.secrets.backend().write(SettingsKeys::anthropicAPIKey, QStringLiteral("sk-ant-stored"));
    OnboardingView& view = s.open();
    s.toModelPage();
    s.find<QToolButton>("onboarding-more-options")->click();

    // The stored key is shown (hidden as a password), a typed one is stored only when the field
    // is left, and never in the settings file.
    s.clickCard("onboarding-card-anthropic");
    auto* anthropic = s.find<SecretLineEdit>("onboarding-key-anthropic");
    EXPECT_TRUE(QTest::qWaitFor([&] { return anthropic->text() == QStringLiteral("sk-ant-stored"); }));
    EXPECT_EQ(anthropic->echoMode(), QLineEdit::Password);
    s.clickCard("onboarding-card-openai");
    auto* openai = s.find<SecretLineEdit>("onboarding-key-openai");
    EXPECT_TRUE(openai->isVisible());
    EXPECT_FALSE(anthropic->isVisible());
    openai->setFocus();
    QTest::keyClicks(openai, QStringLiteral("sk-typed"));
    QTest::qWait(50);
    EXPECT_FALSE(s.secrets.backend().items().contains(SettingsKeys::openaiAPIKey));
    s.press("onboarding-continue");
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.secrets.backend().items().value(SettingsKeys::openaiAPIKey) == QStringLiteral("sk-typed"); }));
    EXPECT_EQ(s.stored(SettingsKeys::provider), QStringLiteral("openai"));
    for (const QString& key : { QString(SettingsKeys::openaiAPIKey), QString(SettingsKeys::anthropicAPIKey) }) {
        EXPECT_FALSE(s.defaults.hasStoredValue(key));
        EXPECT_FALSE(UserDefaults::standard().hasStoredValue(key));
    }
    EXPECT_EQ(s.secrets.backend().items().value(SettingsKeys::anthropicAPIKey), QStringLiteral("sk-ant-stored"));

    // Server addresses are settings, stored with every edit under the chosen server's name.
    s.press("onboarding-mehr-back");
    s.clickCard("onboarding-card-server");
    auto* choice = s.find<SegmentedControl>("onboarding-server-choice");
    auto* url = s.find<DefaultsLineEdit>("onboarding-server-url");
    EXPECT_EQ(url->text(), QStringLiteral("http://127.0.0.1:11434"));
    Sheet::click(choice->findChildren<QAbstractButton*>().at(1));
    EXPECT_FALSE(view.useOllama());
    EXPECT_EQ(url->text(), QStringLiteral("http://127.0.0.1:1234"));
    url->selectAll();
    QTest::keyClicks(url, QStringLiteral("http://studio.local:1234"));
    EXPECT_EQ(s.stored(SettingsKeys::lmstudioURL), QStringLiteral("http://studio.local:1234"));
    s.press("onboarding-continue");
    EXPECT_EQ(s.stored(SettingsKeys::provider), QStringLiteral("lmstudio"));
    s.press("onboarding-mehr-back");
    Sheet::click(choice->findChildren<QAbstractButton*>().at(0));
    s.press("onboarding-continue");
    EXPECT_EQ(s.stored(SettingsKeys::provider), QStringLiteral("ollama"));
    EXPECT_EQ(s.stored(SettingsKeys::lmstudioURL), QStringLiteral("http://studio.local:1234"));
    EXPECT_FALSE(s.defaults.hasStoredValue(SettingsKeys::ollamaURL));
}

TEST(OnboardingView, TheMainWindowShowsItUntilCompletedAndAfreshWhenReopened)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    LogManager log(dir.filePath(QStringLiteral("logs")));
    FakePipeline pipeline;
    ScopedFakeSecrets secrets;
    OnboardingPresenter onboarding(defaults);
    OnboardingView::install(&defaults);
    MainWindow window(pipeline, log, onboarding, {}, nullptr, &defaults);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.onboardingSheet() != nullptr; }));
    auto* sheet = qobject_cast<OnboardingView*>(window.onboardingSheet());
    ASSERT_NE(sheet, nullptr);
    sheet->findChild<QPushButton*>(QStringLiteral("onboarding-get-started"))->click();
    sheet->findChild<QToolButton*>(QStringLiteral("onboarding-more-options"))->click();
    Sheet::click(sheet->findChild<QWidget*>(QStringLiteral("onboarding-card-server")));
    sheet->findChild<QPushButton*>(QStringLiteral("onboarding-continue"))->click();
    auto* consent = sheet->findChild<QCheckBox*>(QStringLiteral("onboarding-crash-reports"));
    consent->click();
    sheet->findChild<QPushButton*>(QStringLiteral("onboarding-start-using"))->click();
    EXPECT_TRUE(defaults.boolValue(SettingsKeys::hasCompletedOnboarding));
    EXPECT_FALSE(onboarding.isPresented());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.onboardingSheet() == nullptr; }));

    // "Setup Assistant…": a new sheet on its first page with its initial state, but the server
    // chosen before is what it shows.
    onboarding.setPresented(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.onboardingSheet() != nullptr; }));
    sheet = qobject_cast<OnboardingView*>(window.onboardingSheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->step(), Step::welcome);
    EXPECT_TRUE(sheet->absturzberichte());
    EXPECT_TRUE(sheet->useOllama());
    EXPECT_EQ(sheet->category(), Category::server);
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.onboardingSheet() == nullptr; }));
    EXPECT_FALSE(onboarding.isPresented());
    MainWindow::setSheetFactory({});
}

} // namespace
