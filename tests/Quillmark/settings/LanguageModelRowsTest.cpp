#include "Quillmark/AppSettings.h"
#include "Quillmark/ContextLengthService.h"
#include "Quillmark/settings/ConnectionCheck.h"
#include "Quillmark/settings/LanguageModelRows.h"
#include "Quillmark/settings/ModelPickerSheet.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "support/FakeProviderServer.h"
#include "support/FakeSecretBackend.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "support/QtPrinters.h"

#include "EventWait.h"

#include <gtest/gtest.h>

namespace {

const QStringList usedKeys { SettingsKeys::provider, SettingsKeys::ollamaURL, SettingsKeys::ollamaModel, SettingsKeys::lmstudioModel,
                             SettingsKeys::ollamaExtraParams, SettingsKeys::openrouterExtraParams,
                             SettingsKeys::openrouterProviderOnly, SettingsKeys::openrouterAllowFallbacks };

class LanguageModelRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear();
        AppSettings::reloadAccessKeys();
    }
    void TearDown() override
    {
        clear();
        AppSettings::reloadAccessKeys();
    }
    static void clear()
    {
        for (const QString& key : usedKeys)
            UserDefaults::standard().remove(key);
        for (LLMProvider p : { LLMProvider::ollama, LLMProvider::lmstudio })
            UserDefaults::standard().remove(ContextLengthService::overrideKey(p));
    }
    ScopedFakeSecrets secrets;
};

TEST_F(LanguageModelRowsTest, TestRowShowsPendingThenTheResultInPlainText)
{
    FakeProviderServer server(FakeProviderServer::Flavor::ollama);
    FakeProviderServer::Answer answer;
    answer.pieces = QStringList { QStringLiteral("<b>OK</b>") };
    server.answer(answer);
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("ollama"));
    UserDefaults::standard().setString(SettingsKeys::ollamaURL, server.root().toString());

    ConnectionCheck check;
    check.setObserving(true);
    ConnectionTestRow row(check);
    row.show();
    EXPECT_EQ(row.button()->text(), QStringLiteral("Test AI model connection"));
    EXPECT_FALSE(row.pendingSymbol()->isVisible());
    UserDefaults::standard().setString(SettingsKeys::ollamaModel, QStringLiteral("qwen3"));
    ASSERT_TRUE(waitFor([&] { return row.status()->text() == QLatin1String("Check pending"); }));
    // The pending line carries its orange symbol, which goes with it.
    EXPECT_TRUE(row.pendingSymbol()->isVisible());
    EXPECT_FALSE(row.pendingSymbol()->pixmap().isNull());
    const QImage pending = row.pendingSymbol()->pixmap().toImage();
    EXPECT_EQ(pending.pixelColor(pending.width() / 4, pending.height() / 2).rgb(), QColor(0xc8, 0x64, 0x00).rgb());

    QTest::mouseClick(row.button(), Qt::LeftButton);
    EXPECT_FALSE(row.button()->isEnabled());
    ASSERT_TRUE(waitFor([&] { return row.button()->isEnabled(); }));
    EXPECT_EQ(row.status()->text(), QStringLiteral("✅ Connection successful. Response: <b>OK</b>"));
    EXPECT_FALSE(row.pendingSymbol()->isVisible());
    EXPECT_EQ(row.status()->textFormat(), Qt::PlainText);
    // The mark is drawn from a font that has it, not as the box of a missing glyph.
    auto drawn = [&](const QString& text) {
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(row.status()->font());
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
        return image;
    };
    const QImage mark = drawn(QStringLiteral("✅"));
    EXPECT_NE(mark, drawn(QString(QChar(0xE000)))) << "no font of the system draws the check mark";
    bool coloured = false;
    for (int y = 0; y < mark.height() && !coloured; ++y)
        for (int x = 0; x < mark.width() && !coloured; ++x) {
            const QColor c = mark.pixelColor(x, y);
            coloured = c.saturation() > 100 && c.value() > 60;
        }
    EXPECT_TRUE(coloured) << "the mark is drawn without its colour";
}

// While a test runs, a "Cancel" button beside the disabled test button ends it; it is hidden
// otherwise.
TEST_F(LanguageModelRowsTest, TestRowCancelsARunningTest)
{
    TestHttpServer silent([](TestHttpServer::Exchange& exchange) { exchange.hold(60000); });
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("ollama"));
    UserDefaults::standard().setString(SettingsKeys::ollamaURL, silent.url(QString()).toString());
    ConnectionCheck check;
    ConnectionTestRow row(check);
    row.show();
    EXPECT_FALSE(row.cancelButton()->isVisible());
    QTest::mouseClick(row.button(), Qt::LeftButton);
    EXPECT_FALSE(row.button()->isEnabled());
    EXPECT_TRUE(row.cancelButton()->isVisible());
    EXPECT_EQ(row.cancelButton()->text(), QStringLiteral("Cancel"));
    ASSERT_TRUE(waitFor([&] { return silent.requests().size() == 1; }));
    QTest::mouseClick(row.cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return row.button()->isEnabled(); }, 5000));
    EXPECT_FALSE(row.cancelButton()->isVisible());
    EXPECT_TRUE(row.status()->text().isEmpty()) << row.status()->text().toStdString();
}

TEST_F(LanguageModelRowsTest, ModelRowWritesTheSelectedProvidersModelAndPicksFromTheList)
{
    TestHttpServer server([](TestHttpServer::Exchange& exchange) {
        exchange.hold(200);
        exchange.respond(200, { { "Content-Type", "application/json" } }, "{\"data\": [{\"id\": \"qwen3\"}, {\"id\": \"llama3\"}]}");
    });
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("ollama"));
    UserDefaults::standard().setString(SettingsKeys::ollamaURL, server.url(QString()).toString());
    ConnectionCheck check;
    ModelNameRow row(check, QStringLiteral("llama3"));
    row.show();
    EXPECT_EQ(row.field()->text(), QStringLiteral("llama3")); // the default
    row.field()->clear();
    QTest::keyClicks(row.field(), QStringLiteral("mistral"));
    EXPECT_EQ(UserDefaults::standard().stringValue(SettingsKeys::ollamaModel), QStringLiteral("mistral"));
    EXPECT_FALSE(UserDefaults::standard().hasStoredValue(SettingsKeys::lmstudioModel));

    EXPECT_FALSE(row.busyIndicator()->isVisible());
    QTest::mouseClick(row.fetchButton(), Qt::LeftButton);
    // While the list is fetched the button gives way to the busy indicator.
    EXPECT_TRUE(row.busyIndicator()->isVisible());
    EXPECT_FALSE(row.fetchButton()->isVisible());
    ModelPickerSheet* sheet = nullptr;
    ASSERT_TRUE(waitFor([&] { return (sheet = row.findChild<ModelPickerSheet*>()) != nullptr && sheet->isVisible(); }));
    EXPECT_FALSE(row.busyIndicator()->isVisible());
    EXPECT_TRUE(row.fetchButton()->isEnabled());
    ASSERT_EQ(sheet->list()->count(), 2);
    EXPECT_EQ(sheet->list()->item(0)->text(), QStringLiteral("llama3"));
    QTest::mouseClick(sheet->list()->viewport(), Qt::LeftButton, {}, sheet->list()->visualItemRect(sheet->list()->item(1)).center());
    EXPECT_EQ(UserDefaults::standard().stringValue(SettingsKeys::ollamaModel), QStringLiteral("qwen3"));
    EXPECT_EQ(row.field()->text(), QStringLiteral("qwen3"));
    EXPECT_FALSE(check.showModelSheet());

    // The system model's binding is the constant name; writes through it are dropped.
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("appleIntelligence"));
    EXPECT_EQ(currentModel(), QStringLiteral("Apple Intelligence"));
    setCurrentModel(QStringLiteral("x"));
    EXPECT_EQ(currentModel(), QStringLiteral("Apple Intelligence"));
}

TEST_F(LanguageModelRowsTest, ContextWindowRowStoresDigitsAndFollowsTheProvider)
{
    ContextWindowOverrideRow row(LLMProvider::ollama);
    row.show();
    QTest::keyClicks(row.field(), QStringLiteral("32k"));
    EXPECT_EQ(UserDefaults::standard().integer(ContextLengthService::overrideKey(LLMProvider::ollama)), 32);
    EXPECT_EQ(row.field()->text(), QStringLiteral("32k"));
    row.setProvider(LLMProvider::lmstudio);
    EXPECT_EQ(row.field()->text(), QString());
    EXPECT_FALSE(UserDefaults::standard().hasStoredValue(ContextLengthService::overrideKey(LLMProvider::lmstudio)));
    EXPECT_EQ(UserDefaults::standard().integer(ContextLengthService::overrideKey(LLMProvider::ollama)), 32);
    row.setProvider(LLMProvider::ollama);
    EXPECT_EQ(row.field()->text(), QStringLiteral("32"));
}

TEST_F(LanguageModelRowsTest, ExtraParametersEditorShowsTheVerdictAsTyped)
{
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("ollama"));
    ExtraParametersEditor editor;
    editor.show();
    QTest::keyClicks(editor.editor(), QStringLiteral("[1, 2]"));
    EXPECT_EQ(UserDefaults::standard().stringValue(SettingsKeys::ollamaExtraParams), QStringLiteral("[1, 2]"));
    EXPECT_TRUE(editor.showsError());
    EXPECT_EQ(editor.message()->text(), QStringLiteral("Must be a JSON object, e.g. {\"top_p\": 0.9}."));
    EXPECT_FALSE(editor.preview()->isVisible());

    editor.editor()->setPlainText(QStringLiteral("{\"top_p\": 0.9}"));
    EXPECT_FALSE(editor.showsError());
    EXPECT_TRUE(editor.preview()->isVisible());
    EXPECT_EQ(editor.preview()->text(), QStringLiteral("{\n  \"top_p\": 0.9\n}"));

    // OpenRouter's routing alone makes a preview; the on-device providers edit nothing.
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("openrouter"));
    UserDefaults::standard().setString(SettingsKeys::openrouterProviderOnly, QStringLiteral("groq"));
    editor.reload();
    EXPECT_TRUE(editor.preview()->text().contains(QStringLiteral("\"only\"")));
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("localMLX"));
    editor.reload();
    EXPECT_TRUE(editor.editor()->isReadOnly());
    EXPECT_FALSE(editor.preview()->isVisible());
}

} // namespace
