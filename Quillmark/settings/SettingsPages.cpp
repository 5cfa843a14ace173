#include "Quillmark/settings/SettingsPages.h"

#include "Quillmark/AppSettings.h"
#include "Quillmark/DebugLog.h"
#include "Quillmark/settings/AdvancedPage.h"
#include "Quillmark/settings/ConnectionCheck.h"
#include "Quillmark/settings/LanguageModelRows.h"
#include "Quillmark/settings/LocalModelPicker.h"
#include "Quillmark/settings/PageLayout.h"
#include "Quillmark/settings/PromptSafeguard.h"
#include "Quillmark/shell/UpdaterService.h"
#include "Quillmark/ui/BoundControls.h"
#include "widgets/Seams.h"
#include "Quillmark/ui/Werbung.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using PageLayout::column;
using PageLayout::finished;
using PageLayout::note;
using PageLayout::scrolling;
using MessageFormat::localized;

// The access-key field of a provider: read and written through the settings snapshot's store.
SecretLineEdit* keyField(const QString& key, const QString& placeholder, ConnectionCheck& check, QWidget* parent)
{
    auto* field = new SecretLineEdit(key, parent, {}, [](const QString& k, const QString& v) { AppSettings::storeAccessKey(k, v); });
    field->setPlaceholderText(placeholder);
    QObject::connect(field, &SecretLineEdit::written, &check, [&check] { check.settingsEdited(); });
    return field;
}

// The Language Model page; its provider block is built again whenever the provider changes.
class LanguageModelPage : public QWidget {
public:
    LanguageModelPage(ConnectionCheck& check, QWidget* parent) : QWidget(parent), m_check(check)
    {
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(20, 20, 20, 20);
        m_layout->setSpacing(12);
        m_layout->addWidget(note(localized("The language model reads: it names your documents, recognizes their type and extracts "
                                      "fields. It is the part that thinks – choose it here."),
                                 this, false));
        auto* heading = new QLabel(localized("Language Model"), this);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        m_layout->addWidget(heading);
        auto* source = new QFormLayout;
        m_provider = new QComboBox(this);
        for (LLMProvider p : LLMProviders::allCases)
            m_provider->addItem(displayName(p), rawValue(p));
        source->addRow(localized("LLM Source"), m_provider);
        m_layout->addLayout(source);
        connect(m_provider, &QComboBox::activated, this, [this](int index) {
            UserDefaults::standard().setString(SettingsKeys::provider, m_provider->itemData(index).toString());
            rebuild();
        });
        m_block = new QWidget(this);
        m_layout->addWidget(m_block);
        m_layout->addStretch();
        rebuild();
    }

private:
    void rebuild()
    {
        const QString raw = storedProviderText();
        m_provider->setCurrentIndex(m_provider->findData(raw));
        const LLMProvider provider = llmProviderFromRawValue(raw).value_or(LLMProvider::appleIntelligence);
        delete m_block;
        m_block = new QWidget(this);
        m_layout->insertWidget(3, m_block);
        auto* layout = new QVBoxLayout(m_block);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* form = new QFormLayout;
        layout->addLayout(form);

        const AppSettings defaults;
        switch (provider) {
        case LLMProvider::appleIntelligence:
            form->addRow(new SystemModelStatusRow(m_block));
            break;
        case LLMProvider::localMLX:
            form->addRow(new LocalModelPicker(LocalModelManager::shared(), m_block));
            break;
        case LLMProvider::ollama:
            form->addRow(localized("Server URL"), new DefaultsLineEdit(SettingsKeys::ollamaURL, defaults.ollamaURL, m_block));
            form->addRow(localized("Model Name"), new ModelNameRow(m_check, QStringLiteral("llama3"), m_block));
            break;
        case LLMProvider::lmstudio:
            form->addRow(localized("Server URL"), new DefaultsLineEdit(SettingsKeys::lmstudioURL, defaults.lmstudioURL, m_block));
            form->addRow(localized("API Key (optional)"),
                         keyField(SettingsKeys::lmstudioAPIKey, localized("only if enabled in LM Studio"), m_check, m_block));
            form->addRow(localized("Model Name"), new ModelNameRow(m_check, QStringLiteral("e.g. qwen2.5-7b-instruct"), m_block));
            break;
        case LLMProvider::openrouter:
            form->addRow(localized("API Key"), keyField(SettingsKeys::openrouterAPIKey, QStringLiteral("sk-or-…"), m_check, m_block));
            form->addRow(localized("Model Name"), new ModelNameRow(m_check, QStringLiteral("meta-llama/llama-3.3-70b-instruct"), m_block));
            break;
        case LLMProvider::openai:
            form->addRow(localized("API Key"), keyField(SettingsKeys::openaiAPIKey, QStringLiteral("sk-…"), m_check, m_block));
            form->addRow(localized("Model Name"), new ModelNameRow(m_check, QStringLiteral("gpt-5"), m_block));
            break;
        case LLMProvider::anthropic:
            form->addRow(localized("API Key"), keyField(SettingsKeys::anthropicAPIKey, QStringLiteral("sk-ant-…"), m_check, m_block));
            form->addRow(localized("Model Name"), new ModelNameRow(m_check, QStringLiteral("claude-sonnet-5-5"), m_block));
            break;
        }
        auto* error = new QLabel(m_block);
        error->setTextFormat(Qt::PlainText);
        error->setWordWrap(true);
        error->setStyleSheet(QStringLiteral("color: #c81e1e;"));
        QFont caption = error->font();
        caption.setPointSizeF(caption.pointSizeF() * 0.85);
        error->setFont(caption);
        layout->addWidget(error);
        auto* warning = new QLabel(m_block);
        warning->setTextFormat(Qt::PlainText);
        warning->setWordWrap(true);
        warning->setStyleSheet(QStringLiteral("color: #c86400;"));
        layout->addWidget(warning);
        const auto refresh = [this, error, warning] {
            error->setText(m_check.modelLoadError().value_or(QString()));
            error->setVisible(m_check.modelLoadError().has_value());
            const std::optional<QString> w = plainHttpKeyWarning(AppSettings::current());
            warning->setText(w.value_or(QString()));
            warning->setVisible(w.has_value());
        };
        connect(&m_check, &ConnectionCheck::stateChanged, error, refresh);
        refresh();
        layout->addWidget(new ContextWindowOverrideRow(provider, m_block));
        if (const QString footer = providerFooter(raw); !footer.isEmpty())
            layout->addWidget(note(footer, m_block));

        const bool http = provider != LLMProvider::appleIntelligence && provider != LLMProvider::localMLX;
        if (http) {
            auto* box = new QGroupBox(localized("Extra Parameters"), m_block);
            auto* inner = new QVBoxLayout(box);
            if (provider == LLMProvider::openrouter) {
                auto* only = new DefaultsLineEdit(SettingsKeys::openrouterProviderOnly, QString(), box);
                only->setPlaceholderText(QStringLiteral("cerebras, groq"));
                auto* row = new QFormLayout;
                row->addRow(localized("Providers (only)"), only);
                inner->addLayout(row);
                auto* fallbacks = new DefaultsCheckBox(localized("Allow other providers as fallback"), SettingsKeys::openrouterAllowFallbacks,
                                                       true, box);
                const auto enable = [only, fallbacks] { fallbacks->setEnabled(!only->text().trimmed().isEmpty()); };
                connect(only, &QLineEdit::textChanged, fallbacks, enable);
                enable();
                inner->addWidget(fallbacks);
            }
            inner->addWidget(new ExtraParametersEditor(box));
            inner->addWidget(note(localized("Added to every request to this provider. The app sets model, messages and streaming itself – "
                                       "those can't be overridden."),
                                  box));
            layout->addWidget(box);
        }

        auto* images = new ImageOptionsRows(LocalModelManager::shared(), m_block);
        // The hint lives in the block that the rebuild replaces.
        images->setOnProviderSwitched([this] { QTimer::singleShot(0, this, [this] { rebuild(); }); });
        layout->addWidget(images);
        layout->addWidget(new ConnectionTestRow(m_check, m_block));
    }

    ConnectionCheck& m_check;
    QVBoxLayout* m_layout;
    QComboBox* m_provider;
    QWidget* m_block;
};

} // namespace

namespace SettingsPages {

QWidget* languageModel(ConnectionCheck& check, QWidget* parent)
{
    return scrolling(new LanguageModelPage(check, nullptr), parent);
}

QWidget* prompt(QWidget* parent)
{
    auto* page = new QWidget(parent);
    QVBoxLayout* layout = column(page);
    auto* title = new QLabel(localized("Analysis Prompt for PDF Documents"), page);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    layout->addWidget(title);
    layout->addWidget(note(localized("The analysis prompt tells the language model how to read a dropped document: which date, document "
                                "type and details to derive for the file name. Change it only if the naming does not fit your "
                                "documents. The placeholder {{DOKUMENTTEXT}} is replaced with the recognized document text and "
                                "must stay; the result must still be JSON with the fields \"date\", \"type\" and \"details\"."),
                           page, false));
    auto* editor = new QPlainTextEdit(page);
    editor->setObjectName(QStringLiteral("settings-prompt-editor"));
    editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    editor->setMinimumHeight(300);
    const auto load = [editor] {
        const QSignalBlocker block(editor);
        editor->setPlainText(UserDefaults::standard().string(SettingsKeys::pdfPromptTemplate).value_or(PromptSafeguard::defaultPrompt()));
    };
    load();
    QObject::connect(editor, &QPlainTextEdit::textChanged, editor,
                     [editor] { UserDefaults::standard().setString(SettingsKeys::pdfPromptTemplate, editor->toPlainText()); });
    layout->addWidget(editor, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* reset = new QPushButton(localized("Reset to Default"), page);
    QObject::connect(reset, &QPushButton::clicked, page, [page, load] {
        // Asked in a window-modal dialog; every way of closing it other than "Reset" keeps the prompt.
        auto* box = new QMessageBox(QMessageBox::Warning, localized("Reset prompt to the default text?"),
                                    localized("Reset prompt to the default text?"), QMessageBox::NoButton, page);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QPushButton* doReset = box->addButton(localized("Reset"), QMessageBox::DestructiveRole);
        box->addButton(localized("Cancel"), QMessageBox::RejectRole);
        QObject::connect(box, &QMessageBox::finished, page, [box, doReset, load] {
            if (box->clickedButton() != doReset)
                return;
            UserDefaults::standard().setString(SettingsKeys::pdfPromptTemplate, PromptSafeguard::defaultPrompt());
            load();
        });
        box->open();
    });
    row->addWidget(reset);
    layout->addLayout(row);
    return page;
}

QWidget* advanced(QWidget* parent)
{
    auto* content = new QWidget;
    QVBoxLayout* layout = column(content);
    layout->addWidget(note(localized("Diagnostics for troubleshooting: the debug log records every request to the language model, crash "
                                "reports reach Veltane only if you allow it. Nothing here changes how documents are processed."),
                           content, false));
    auto* debug = new DefaultsCheckBox(localized("Write debug log (all LLM requests and responses)"), SettingsKeys::debugLogEnabled, false, content);
    layout->addWidget(debug);
    auto* show = new QPushButton(localized("Show Debug Log"), content);
    show->setVisible(debug->isChecked());
    QObject::connect(debug, &QCheckBox::toggled, show, &QWidget::setVisible);
    QObject::connect(show, &QPushButton::clicked, show, [] { FileReveal::shared().reveal(DebugLog::filePath()); });
    layout->addWidget(show, 0, Qt::AlignLeft);
    layout->addWidget(note(localized("Records every request to and response from the language model verbatim in debug.log. May contain "
                                "document contents – enable only for troubleshooting."),
                           content));
    layout->addWidget(new DefaultsCheckBox(localized("Send crash reports to Veltane"), SettingsKeys::crashReportsEnabled, false, content));
    layout->addWidget(note(localized("If the app crashes or hangs, a technical diagnostic report (call stacks and system information – never "
                                "document contents) is sent to Veltane on the next launch. This helps us fix problems faster."),
                           content));
    layout->addSpacing(10);
    layout->addWidget(AdvancedPage::updateSection(UpdaterService::shared(), content));
    return finished(content, layout, parent);
}

QWidget* corvellan(QWidget* parent)
{
    auto* content = new QWidget;
    QVBoxLayout* layout = column(content);
    layout->addWidget(new WerbungKarte(Werbung::Anlass::einstellungen, localized("Ask your documents. Answers with sources, no cloud."), false,
                                       content));
    auto* heading = new QLabel(localized("What Corvellan adds"), content);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    const std::pair<const char*, const char*> lines[] {
        { "bubble.left.and.bubble.right", MessageFormat::catalogueKey("Ask your documents: a knowledge store with chat and answers with sources – on your computer.") },
        { "tablecells", MessageFormat::catalogueKey("A hundred invoices, one table. Fields from every invoice as columns, sums, export to Excel.") },
        { "network", MessageFormat::catalogueKey("A local HTTP interface for FileMaker, scripts and automations.") },
        { "arrow.triangle.2.circlepath", MessageFormat::catalogueKey("Same model, same document types, nothing to set up twice.") },
    };
    for (const auto& [symbol, line] : lines)
        layout->addWidget(PageLayout::symbolNote(QString::fromLatin1(symbol), localized(line), content, false));
    layout->addWidget(note(localized("Quillmark stays free. Corvellan is the bigger sibling for those who want to ask, evaluate and connect "
                                "their documents."),
                           content));
    return finished(content, layout, parent);
}

} // namespace SettingsPages
