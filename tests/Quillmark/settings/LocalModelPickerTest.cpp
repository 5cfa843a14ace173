#include "Quillmark/settings/LocalModelPicker.h"

#include "Quillmark/CuratedMLXModel.h"
#include "Quillmark/settings/ConnectionCheck.h"
#include "Quillmark/settings/SettingsPages.h"
#include "widgets/Popover.h"
#include "widgets/SegmentedControl.h"
#include "foundation/HubConfiguration.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "support/FakeSecretBackend.h"
#include "support/RecordingUrlOpener.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpServer.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QString gemma1 = QStringLiteral("mlx-community/gemma-3-1b-it-4bit");
const QString qwen7 = QStringLiteral("mlx-community/Qwen2.5-7B-Instruct-4bit");
const QString vl4 = QStringLiteral("mlx-community/Qwen3-VL-4B-Instruct-4bit");
const QString vl8 = QStringLiteral("mlx-community/Qwen3-VL-8B-Instruct-4bit");
const QString e4b = QStringLiteral("mlx-community/gemma-4-E4B-it-qat-4bit");
const QString gemma12 = QStringLiteral("mlx-community/gemma-4-12B-it-4bit");

// The picker's settings start from nothing and are removed again.
struct CleanSettings {
    CleanSettings() { reset(); }
    ~CleanSettings() { reset(); }
    static void reset()
    {
        UserDefaults& d = UserDefaults::standard();
        for (QLatin1String key : { SettingsKeys::mlxModelSource, SettingsKeys::mlxModelID, SettingsKeys::mlxModelIsVision,
                                   SettingsKeys::sendImageToLLM, SettingsKeys::provider, SettingsKeys::mlxLocalModelBookmark })
            d.remove(key);
    }
};

// A hub cache in a temporary folder, shared with the maker's other applications or not.
struct HubCache {
    QTemporaryDir dir;
    explicit HubCache(bool shared) { HubConfiguration::shared().setCacheDirectory(dir.path(), shared); }
    ~HubCache() { HubConfiguration::shared().setCacheDirectory(QString(), false); }
    QString repo(const QString& id) { return LocalModelManager::repositoryFolder(*LocalModelManager::repositoryId(id)); }
    // A complete download: a snapshot with its configuration and weights.
    void complete(const QString& id)
    {
        const QString snapshot = repo(id) + "/snapshots/abc123";
        TestEnvironment::writeFile(snapshot + "/config.json", "{}");
        TestEnvironment::writeFile(snapshot + "/model.safetensors", "x");
    }
};

// The hub answers nothing until it is released (then 503): a download stays running meanwhile.
struct HoldingHub {
    std::atomic<bool> released { false };
    TestHttpServer server { [this](TestHttpServer::Exchange& x) {
        while (!released)
            x.hold(10);
        x.respond(503);
    } };
    HoldingHub() { HubConfiguration::shared().setEndpoint(server.url("/")); }
    ~HoldingHub()
    {
        release();
        HubConfiguration::shared().setEndpoint(QUrl());
    }
    void release() { released = true; }
};

QAbstractButton* buttonWithRole(QMessageBox* box, QMessageBox::ButtonRole role)
{
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == role)
            return button;
    return nullptr;
}

TEST(LocalModelPicker, CapabilityFilterKeepsEntriesWithEveryTickedCapability)
{
    ScopedFakeSecrets secrets;
    CleanSettings settings;
    using E = ModellEigenschaft;
    struct Case {
        std::set<E> ticked;
        QStringList shown;
    };
    const QList<Case> cases {
        { {}, { gemma1, qwen7, vl4, vl8, e4b, gemma12 } },
        { { E::verfassen }, { qwen7, vl8, e4b, gemma12 } },
        { { E::bilder }, { vl4, vl8, e4b, gemma12 } },
        { { E::formulare }, { vl8, gemma12 } },
        { { E::verfassen, E::bilder }, { vl8, e4b, gemma12 } },
        { { E::verfassen, E::formulare }, { vl8, gemma12 } },
        { { E::bilder, E::formulare }, { vl8, gemma12 } },
        { { E::verfassen, E::bilder, E::formulare }, { vl8, gemma12 } },
    };
    LocalModelManager manager;
    LocalModelPicker picker(manager);
    picker.show();
    for (const Case& c : cases) {
        for (E e : ModellEigenschaften::all()) {
            if (picker.filterToggle(e)->isChecked() != c.ticked.contains(e))
                picker.filterToggle(e)->click();
        }
        QStringList ticked;
        for (E e : c.ticked)
            ticked << ModellEigenschaften::rawValue(e);
        const QString label = ticked.join(QLatin1Char('+'));
        EXPECT_EQ(picker.gefordert(), c.ticked) << label.toStdString();
        EXPECT_EQ(picker.shownCatalogIds(), c.shown) << label.toStdString();
        EXPECT_TRUE(picker.noMatchText()->isHidden()) << label.toStdString();
        // Short lists are shown whole, without scrolling, right after the change.
        QCoreApplication::processEvents();
        auto* list = picker.findChild<QScrollArea*>();
        ASSERT_TRUE(list);
        if (c.shown.size() <= 4) {
            QAbstractButton* last = picker.catalogRow(c.shown.last()).select;
            ASSERT_TRUE(last->isVisibleTo(&picker)) << label.toStdString();
            const QRect inList(last->mapTo(list->viewport(), QPoint(0, 0)), last->size());
            EXPECT_TRUE(list->viewport()->rect().contains(inList)) << label.toStdString();
        }
        QStringList filtered;
        for (const CuratedMLXModel& m : LocalModelPicker::filteredCuratedModels(c.ticked))
            filtered << m.id;
        EXPECT_EQ(filtered, c.shown) << label.toStdString();
    }
}

TEST(LocalModelPicker, SuitabilityBadgesOfTheCatalog)
{
    ScopedFakeSecrets secrets;
    CleanSettings settings;
    struct Mark {
        QString label, symbol, help;
        SuitabilityBadge::Tint tint;
        double opacity;
    };
    const Mark tooSmall { "not for writing", "pencil.slash",
                          "Too small for \u201cCompose documents\u201d \u2013 it does not hold a contract together. Fine for the rest.",
                          SuitabilityBadge::Tint::orange, 1.0 };
    const Mark writingTight { "writing: tight", "exclamationmark.triangle",
                              "Works for \u201cCompose documents\u201d, but produces rejects more often.", SuitabilityBadge::Tint::orange, 0.85 };
    const Mark formsTight { "forms: tight", "tablecells",
                            "Reads handwritten forms, but gets digits wrong often. A larger vision model is markedly better here.",
                            SuitabilityBadge::Tint::orange, 0.85 };
    const Mark goodForms { "good for forms", "tablecells.badge.ellipsis", "Tried on handwritten forms: read every line correctly.",
                           SuitabilityBadge::Tint::green, 1.0 };
    const QList<std::pair<QString, QList<Mark>>> cases {
        { gemma1, { tooSmall } },  { qwen7, {} },        { vl4, { writingTight, formsTight } },
        { vl8, { goodForms } },    { e4b, { formsTight } }, { gemma12, { goodForms } },
    };
    LocalModelManager manager;
    LocalModelPicker picker(manager);
    picker.show();
    for (const auto& [id, marks] : cases) {
        const CuratedMLXModel* entry = CuratedMLXModel::find(id);
        ASSERT_TRUE(entry) << id.toStdString();
        const QList<SuitabilityBadge> badges = LocalModelPicker::abzeichen(*entry);
        const QList<SymbolLabel*> shown = picker.catalogRow(id).badges;
        ASSERT_EQ(badges.size(), marks.size()) << id.toStdString();
        ASSERT_EQ(shown.size(), marks.size()) << id.toStdString();
        for (qsizetype i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(badges[i], (SuitabilityBadge { marks[i].label, marks[i].symbol, marks[i].tint, marks[i].opacity, marks[i].help }))
                << id.toStdString() << " " << i;
            EXPECT_EQ(shown[i]->text(), marks[i].label) << id.toStdString();
            EXPECT_EQ(shown[i]->symbol(), marks[i].symbol) << id.toStdString();
            EXPECT_EQ(shown[i]->toolTip(), marks[i].help) << id.toStdString();
        }
    }
}

TEST(LocalModelPicker, OneCapabilityExplanationIsOpenAtATime)
{
    ScopedFakeSecrets secrets;
    CleanSettings settings;
    LocalModelManager manager;
    LocalModelPicker picker(manager);
    picker.show();
    picker.explanationButton(ModellEigenschaft::bilder)->click();
    ASSERT_EQ(picker.erklaerungZu(), ModellEigenschaft::bilder);
    ASSERT_TRUE(picker.explanation());
    EXPECT_TRUE(picker.explanation()->isVisible());
    QStringList texts;
    for (const QLabel* label : picker.explanation()->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList { ModellEigenschaften::titel(ModellEigenschaft::bilder),
                                    ModellEigenschaften::erklaerung(ModellEigenschaft::bilder) }));

    QPointer<Popover> first = picker.explanation();
    picker.explanationButton(ModellEigenschaft::formulare)->click();
    EXPECT_EQ(picker.erklaerungZu(), ModellEigenschaft::formulare);
    EXPECT_TRUE(!first || !first->isVisible());
    picker.explanationButton(ModellEigenschaft::formulare)->click();
    EXPECT_FALSE(picker.erklaerungZu());
    EXPECT_TRUE(!picker.explanation() || !picker.explanation()->isVisible());

    // Closing the popover by itself (a click elsewhere) clears the open explanation.
    picker.explanationButton(ModellEigenschaft::verfassen)->click();
    ASSERT_TRUE(picker.explanation());
    picker.explanation()->hide();
    EXPECT_FALSE(picker.erklaerungZu());
}

TEST(LocalModelPicker, ImagesHintLinkLeavesTheImageFilterForThePicker)
{
    ScopedFakeSecrets secrets;
    CleanSettings settings;
    ScopedUrlOpener desktop;
    UserDefaults& d = UserDefaults::standard();
    d.setString(SettingsKeys::provider, QStringLiteral("appleIntelligence"));
    LocalModelManager manager;
    ImagesHint hint(manager);
    QSignalSpy switched(&hint, &ImagesHint::providerSwitched);
    ASSERT_EQ(hint.label()->textFormat(), Qt::RichText);
    EXPECT_TRUE(hint.label()->text().contains(QStringLiteral("href=\"quillmark://vision-models\"")));

    // Any other link goes to the desktop and changes nothing here.
    emit hint.label()->linkActivated(QStringLiteral("https://example.org/models"));
    EXPECT_EQ(desktop.opener->opened, (QList<QUrl> { QUrl(QStringLiteral("https://example.org/models")) }));
    EXPECT_FALSE(manager.pendingCapabilityFilter());
    EXPECT_EQ(d.stringValue(SettingsKeys::provider), QStringLiteral("appleIntelligence"));
    EXPECT_EQ(switched.count(), 0);

    emit hint.label()->linkActivated(QStringLiteral("quillmark://vision-models"));
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(d.stringValue(SettingsKeys::provider), QStringLiteral("localMLX"));
    ASSERT_TRUE(manager.pendingCapabilityFilter());
    EXPECT_EQ(*manager.pendingCapabilityFilter(), std::set<ModellEigenschaft> { ModellEigenschaft::bilder });
    EXPECT_EQ(desktop.opener->opened.size(), 1);

    // The picker the page then shows takes the filter over once, on the catalog.
    d.setString(SettingsKeys::mlxModelSource, QStringLiteral("custom"));
    {
        LocalModelPicker picker(manager);
        EXPECT_FALSE(manager.pendingCapabilityFilter());
        EXPECT_EQ(picker.gefordert(), std::set<ModellEigenschaft> { ModellEigenschaft::bilder });
        EXPECT_EQ(picker.sourceControl()->currentIndex(), 0);
        EXPECT_EQ(d.stringValue(SettingsKeys::mlxModelSource), QStringLiteral("curated"));
        EXPECT_EQ(picker.shownCatalogIds(), (QStringList { vl4, vl8, e4b, gemma12 }));
    }

    // A picker already on screen, on "Custom" with another filter ticked, is switched over.
    LocalModelPicker picker(manager);
    picker.show();
    picker.filterToggle(ModellEigenschaft::verfassen)->click();
    picker.sourceControl()->setCurrentIndex(1);
    d.setString(SettingsKeys::mlxModelSource, QStringLiteral("custom"));
    ASSERT_EQ(picker.shownCatalogIds(), (QStringList { qwen7, vl8, e4b, gemma12 }));
    emit hint.label()->linkActivated(QStringLiteral("quillmark://vision-models"));
    EXPECT_FALSE(manager.pendingCapabilityFilter());
    EXPECT_EQ(picker.gefordert(), std::set<ModellEigenschaft> { ModellEigenschaft::bilder });
    EXPECT_FALSE(picker.filterToggle(ModellEigenschaft::verfassen)->isChecked());
    EXPECT_TRUE(picker.filterToggle(ModellEigenschaft::bilder)->isChecked());
    EXPECT_EQ(picker.sourceControl()->currentIndex(), 0);
    EXPECT_EQ(d.stringValue(SettingsKeys::mlxModelSource), QStringLiteral("curated"));
    EXPECT_EQ(picker.shownCatalogIds(), (QStringList { vl4, vl8, e4b, gemma12 }));
}

TEST(LocalModelPicker, TheLanguageModelPageShowsThePickerAfterTheImagesHintLink)
{
    ScopedFakeSecrets secrets;
    CleanSettings settings;
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("appleIntelligence"));
    ConnectionCheck check;
    QWidget window;
    QWidget* page = SettingsPages::languageModel(check, &window);
    window.show();
    ImagesHint* hint = page->findChild<ImagesHint*>();
    ASSERT_TRUE(hint);
    EXPECT_FALSE(page->findChild<LocalModelPicker*>());
    emit hint->label()->linkActivated(QStringLiteral("quillmark://vision-models"));
    LocalModelPicker* picker = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (picker = page->findChild<LocalModelPicker*>()) != nullptr; }, 5000));
    EXPECT_FALSE(page->findChild<ImagesHint*>());
    EXPECT_EQ(picker->gefordert(), std::set<ModellEigenschaft> { ModellEigenschaft::bilder });
    EXPECT_FALSE(LocalModelManager::shared().pendingCapabilityFilter());
    EXPECT_EQ(UserDefaults::standard().stringValue(SettingsKeys::provider), QStringLiteral("localMLX"));
}

TEST(LocalModelPicker, DownloadAndDeleteAskFirstAndTheDeleteNamesTheSharedFolder)
{
    ScopedFakeSecrets secrets;
    CleanSettings settings;
    for (const bool shared : { false, true }) {
        HubCache cache(shared);
        cache.complete(gemma1);
        LocalModelManager manager;
        LocalModelPicker picker(manager);
        picker.show();

        // Not downloaded: the confirmation names the model and its size; Cancel starts nothing.
        ASSERT_TRUE(picker.catalogRow(qwen7).download);
        picker.catalogRow(qwen7).download->click();
        ASSERT_TRUE(picker.confirmation());
        EXPECT_EQ(picker.confirmation()->text(), QStringLiteral("Download model \"%1\" from Hugging Face now?").arg(qwen7));
        EXPECT_EQ(picker.confirmation()->informativeText(),
                  QStringLiteral("Download size: \u22484 GB. The model is stored locally and runs entirely on this computer."));
        picker.confirmation()->button(QMessageBox::Cancel)->click();
        EXPECT_FALSE(picker.pendingDownloadID());
        EXPECT_FALSE(manager.isDownloading());

        // Downloaded: the trash asks, Cancel keeps the files, Delete removes them.
        ASSERT_TRUE(picker.catalogRow(gemma1).trash);
        picker.catalogRow(gemma1).trash->click();
        ASSERT_TRUE(picker.confirmation());
        EXPECT_EQ(picker.confirmation()->text(), QStringLiteral("Delete downloaded model \"%1\" from disk?").arg(gemma1));
        EXPECT_EQ(picker.confirmation()->informativeText(),
                  shared ? QStringLiteral("It can be downloaded again at any time. The model folder is shared with other Veltane apps on "
                                          "this computer \u2013 they lose the model too.")
                         : QStringLiteral("It can be downloaded again at any time."))
            << shared;
        picker.confirmation()->button(QMessageBox::Cancel)->click();
        EXPECT_FALSE(picker.pendingDeleteID());
        EXPECT_TRUE(QDir(cache.repo(gemma1)).exists());
        EXPECT_TRUE(picker.catalogRow(gemma1).trash);

        picker.catalogRow(gemma1).trash->click();
        ASSERT_TRUE(picker.confirmation());
        QAbstractButton* remove = buttonWithRole(picker.confirmation(), QMessageBox::DestructiveRole);
        ASSERT_TRUE(remove);
        EXPECT_EQ(remove->text(), QStringLiteral("Delete"));
        remove->click();
        EXPECT_FALSE(picker.pendingDeleteID());
        EXPECT_FALSE(QDir(cache.repo(gemma1)).exists()) << shared;
        EXPECT_TRUE(picker.catalogRow(gemma1).download) << shared;
    }
}

TEST(LocalModelPicker, ARunningDownloadShowsItsProgressAndHoldsTheOtherRows)
{
    ScopedFakeSecrets secrets;
    CleanSettings settings;
    HubCache cache(false);
    cache.complete(gemma12);
    HoldingHub hub;
    LocalModelManager manager;
    LocalModelPicker picker(manager);
    picker.show();

    picker.catalogRow(vl8).download->click();
    ASSERT_TRUE(picker.confirmation());
    QAbstractButton* confirm = buttonWithRole(picker.confirmation(), QMessageBox::AcceptRole);
    ASSERT_TRUE(confirm);
    confirm->click();
    ASSERT_TRUE(manager.isDownloading());
    EXPECT_EQ(manager.downloadingModelID(), vl8);
    EXPECT_NE(UserDefaults::standard().stringValue(SettingsKeys::mlxModelID), vl8); // confirming does not select

    struct Step {
        std::function<void()> report;
        int bar;
        QString percent;
        std::optional<QString> bytes;
    };
    const QList<Step> steps {
        { [&] { manager.reportFraction(0.999); }, 999, "99 %", std::nullopt },
        { [&] { manager.reportDiskBytes(vl8, 1000, std::nullopt); }, 999, "99 %", std::nullopt }, // no total: no byte line
        { [&] { manager.reportDiskBytes(vl8, 1'500'000'000, 4'000'000'000); }, 999, "99 %",
          LocalModelManager::byteProgressText(3'996'000'000, 4'000'000'000) },
        { [&] { manager.reportFraction(1.0); }, 1000, "100 %", LocalModelManager::byteProgressText(3'996'000'000, 4'000'000'000) },
    };
    for (const Step& step : steps) {
        step.report();
        const LocalModelPicker::CatalogRowView row = picker.catalogRow(vl8);
        ASSERT_TRUE(row.progress) << step.percent.toStdString();
        EXPECT_EQ(row.progress->value(), step.bar);
        EXPECT_EQ(row.percent->text(), step.percent);
        EXPECT_EQ(row.bytes ? std::optional<QString>(row.bytes->text()) : std::nullopt, step.bytes) << step.percent.toStdString();
        EXPECT_TRUE(row.cancel);
        EXPECT_FALSE(row.download);
    }

    // Every other row waits; a downloaded one can still be selected.
    ASSERT_TRUE(picker.catalogRow(qwen7).download);
    EXPECT_FALSE(picker.catalogRow(qwen7).download->isEnabled());
    ASSERT_TRUE(picker.catalogRow(gemma12).trash);
    EXPECT_FALSE(picker.catalogRow(gemma12).trash->isEnabled());
    picker.catalogRow(qwen7).select->click();
    EXPECT_FALSE(picker.confirmation());
    picker.catalogRow(gemma12).select->click();
    EXPECT_EQ(UserDefaults::standard().stringValue(SettingsKeys::mlxModelID), gemma12);
    EXPECT_TRUE(UserDefaults::standard().boolValue(SettingsKeys::mlxModelIsVision));
    EXPECT_EQ(picker.catalogRow(gemma12).selection->accessibleName(), QStringLiteral("checkmark.circle.fill"));

    picker.catalogRow(vl8).cancel->click();
    hub.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.isDownloading(); }, 20000));
    ASSERT_TRUE(picker.catalogRow(vl8).download);
    EXPECT_TRUE(picker.catalogRow(vl8).download->isEnabled());
    EXPECT_FALSE(manager.downloadError());
}

TEST(LocalModelPicker, TypedIdsSelectTheModelAndOnlyHubFormsCanBeDownloaded)
{
    ScopedFakeSecrets secrets;
    UserDefaults& d = UserDefaults::standard();
    d.setString(SettingsKeys::mlxModelSource, QStringLiteral("custom"));
    d.setString(SettingsKeys::mlxModelID, QStringLiteral("plainname"));
    LocalModelManager manager;
    LocalModelPicker picker(manager);
    picker.show();
    EXPECT_EQ(picker.sourceControl()->currentIndex(), 1);
    EXPECT_EQ(picker.searchField()->text(), QStringLiteral("plainname"));
    EXPECT_FALSE(picker.customDownloadButton()->isEnabled());

    picker.searchField()->setText(QStringLiteral("  mlx-community/Qwen2.5-7B-Instruct-4bit "));
    EXPECT_EQ(d.stringValue(SettingsKeys::mlxModelID), QStringLiteral("mlx-community/Qwen2.5-7B-Instruct-4bit"));
    EXPECT_TRUE(picker.search().results().isEmpty());
    EXPECT_TRUE(picker.customDownloadButton()->isEnabled());

    picker.searchField()->setText(QStringLiteral("owner/../escape"));
    EXPECT_FALSE(picker.customDownloadButton()->isEnabled());
    picker.searchField()->setText(QStringLiteral("gemma"));
    EXPECT_EQ(d.stringValue(SettingsKeys::mlxModelID), QStringLiteral("owner/../escape")); // no "/": not taken

    d.remove(SettingsKeys::mlxModelSource);
    d.remove(SettingsKeys::mlxModelID);
}

TEST(LocalModelPicker, TheHubModelRowShowsItsDownloadWithBarAndTrash)
{
    ScopedFakeSecrets secrets;
    CleanSettings settings;
    HubCache cache(false);
    const QString custom = QStringLiteral("someone/Tiny-Model-4bit");
    UserDefaults& d = UserDefaults::standard();
    d.setString(SettingsKeys::mlxModelSource, QStringLiteral("custom"));
    d.setString(SettingsKeys::mlxModelID, custom);
    HoldingHub hub;
    LocalModelManager manager;
    LocalModelPicker picker(manager);
    picker.resize(700, 500);
    picker.show();
    ASSERT_TRUE(picker.searchSymbol());
    EXPECT_FALSE(picker.searchSymbol()->pixmap().isNull());

    // Not downloaded: only "Download", which asks without a size line.
    LocalModelPicker::DownloadStatusView status = picker.customStatus();
    ASSERT_TRUE(status.download);
    EXPECT_TRUE(status.download->isEnabled());
    EXPECT_FALSE(status.progress || status.trash || status.downloaded || status.cancel);
    status.download->click();
    ASSERT_TRUE(picker.confirmation());
    EXPECT_EQ(picker.confirmation()->text(), QStringLiteral("Download model \"%1\" from Hugging Face now?").arg(custom));
    EXPECT_EQ(picker.confirmation()->informativeText(), QStringLiteral("The model is stored locally and runs entirely on this computer."));
    buttonWithRole(picker.confirmation(), QMessageBox::AcceptRole)->click();
    ASSERT_TRUE(manager.isDownloading());

    // Downloading: a bar over the row's width, the percentage and bytes on one line, and cancel.
    struct Step {
        std::function<void()> report;
        int bar;
        QString text;
    };
    const QList<Step> steps {
        { [&] { manager.reportFraction(0.5); }, 500, "50 %" },
        { [&] { manager.reportDiskBytes(custom, 1000, std::nullopt); }, 500, "50 %" }, // no total: no bytes
        { [&] { manager.reportDiskBytes(custom, 1000, 0); }, 500, "50 %" },
        { [&] { manager.reportDiskBytes(custom, 1'000'000'000, 4'000'000'000); }, 500,
          "50 % · " + LocalModelManager::byteProgressText(2'000'000'000, 4'000'000'000) },
        { [&] { manager.reportFraction(0.999); }, 999, "99 % · " + LocalModelManager::byteProgressText(2'000'000'000, 4'000'000'000) },
    };
    for (const Step& step : steps) {
        step.report();
        status = picker.customStatus();
        ASSERT_TRUE(status.progress) << step.text.toStdString();
        EXPECT_EQ(status.progress->value(), step.bar);
        EXPECT_EQ(status.percent->text(), step.text);
        EXPECT_FALSE(status.bytes);
        EXPECT_TRUE(status.cancel);
        EXPECT_FALSE(status.download || status.trash);
    }
    EXPECT_GT(status.progress->width(), 300);

    // Another typed model waits with a disabled "Download"; the one downloading shows its bar again.
    picker.searchField()->setText(QStringLiteral("someone/Other-Model"));
    ASSERT_TRUE(picker.customStatus().download);
    EXPECT_FALSE(picker.customStatus().download->isEnabled());
    picker.searchField()->setText(custom);
    ASSERT_TRUE(picker.customStatus().cancel);
    picker.customStatus().cancel->click();
    hub.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.isDownloading(); }, 20000));
    ASSERT_TRUE(picker.customStatus().download);
    EXPECT_TRUE(picker.customStatus().download->isEnabled());

    // Downloaded: "Downloaded" with its symbol and the trash, which asks before deleting.
    cache.complete(custom);
    manager.refreshDownloadedState();
    status = picker.customStatus();
    ASSERT_TRUE(status.downloaded);
    auto* done = dynamic_cast<SymbolLabel*>(status.downloaded);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->text(), QStringLiteral("Downloaded"));
    EXPECT_EQ(done->symbol(), QStringLiteral("checkmark.circle"));
    ASSERT_TRUE(status.trash);
    EXPECT_TRUE(status.trash->isEnabled());
    EXPECT_EQ(status.trash->toolTip(), QStringLiteral("Remove downloaded model from disk"));
    EXPECT_FALSE(status.download || status.progress);
    status.trash->click();
    ASSERT_TRUE(picker.confirmation());
    EXPECT_EQ(picker.confirmation()->text(), QStringLiteral("Delete downloaded model \"%1\" from disk?").arg(custom));
    buttonWithRole(picker.confirmation(), QMessageBox::DestructiveRole)->click();
    EXPECT_FALSE(QDir(cache.repo(custom)).exists());
    ASSERT_TRUE(picker.customStatus().download);
    EXPECT_EQ(d.stringValue(SettingsKeys::mlxModelID), custom); // deleting keeps the selection
}

} // namespace
