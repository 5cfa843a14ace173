#include "Quillmark/settings/LanguageModelRows.h"

#include "Quillmark/AppSettings.h"
#include "Quillmark/settings/ConnectionCheck.h"
#include "Quillmark/settings/ContextWindowOverride.h"
#include "Quillmark/settings/ExtraParametersCheck.h"
#include "Quillmark/settings/ModelPickerSheet.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString settingsText(const char* text)
{
    return QCoreApplication::translate("Settings", text);
}

QLabel* plainLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QFont captionFont(const QWidget* widget)
{
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

} // namespace

QString storedProviderText()
{
    const UserDefaults& d = UserDefaults::standard();
    return d.hasStoredValue(SettingsKeys::provider) ? d.stringValue(SettingsKeys::provider) : rawValue(LLMProvider::localMLX);
}

QString currentModelKey(const QString& provider)
{
    const std::optional<LLMProvider> p = llmProviderFromRawValue(provider);
    if (!p)
        return QString();
    switch (*p) {
    case LLMProvider::localMLX: return SettingsKeys::mlxModelID;
    case LLMProvider::ollama: return SettingsKeys::ollamaModel;
    case LLMProvider::lmstudio: return SettingsKeys::lmstudioModel;
    case LLMProvider::openrouter: return SettingsKeys::openrouterModel;
    case LLMProvider::openai: return SettingsKeys::openaiModel;
    case LLMProvider::anthropic: return SettingsKeys::anthropicModel;
    case LLMProvider::appleIntelligence: return QString();
    }
    return QString();
}

QString currentModel()
{
    const QString key = currentModelKey(storedProviderText());
    if (key.isEmpty())
        return QStringLiteral("Apple Intelligence");
    // The defaults of a snapshot where nothing is stored; no access key is read here.
    const AppSettings defaults;
    QString fallback = defaults.anthropicModel;
    if (key == SettingsKeys::mlxModelID) fallback = defaults.mlxModelID;
    else if (key == SettingsKeys::ollamaModel) fallback = defaults.ollamaModel;
    else if (key == SettingsKeys::lmstudioModel) fallback = defaults.lmstudioModel;
    else if (key == SettingsKeys::openrouterModel) fallback = defaults.openrouterModel;
    else if (key == SettingsKeys::openaiModel) fallback = defaults.openaiModel;
    return UserDefaults::standard().string(key).value_or(fallback);
}

void setCurrentModel(const QString& model)
{
    const QString key = currentModelKey(storedProviderText());
    if (!key.isEmpty())
        UserDefaults::standard().setString(key, model);
}

ConnectionTestRow::ConnectionTestRow(ConnectionCheck& check, QWidget* parent) : QWidget(parent), m_check(check)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(this);
    m_status = plainLabel(this);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setFont(captionFont(this));
    layout->addWidget(m_button);
    layout->addWidget(m_status, 1);
    connect(m_button, &QPushButton::clicked, &m_check, [this] { m_check.testConnection(); });
    connect(&m_check, &ConnectionCheck::stateChanged, this, [this] { refresh(); });
    refresh();
}

void ConnectionTestRow::refresh()
{
    m_button->setText(m_check.isTesting() ? settingsText("Testing …") : settingsText("Test AI model connection"));
    m_button->setEnabled(!m_check.isTesting());
    m_button->setStyleSheet(m_check.connectionCheckPending() ? QStringLiteral("QPushButton { color: #c86400; }") : QString());
    if (m_check.connectionCheckPending() && !m_check.isTesting()) {
        m_status->setText(settingsText("Check pending"));
        m_status->setStyleSheet(QStringLiteral("color: #c86400;"));
    } else if (const std::optional<QString> result = m_check.testResult()) {
        // At most two lines of the result.
        const QFontMetrics metrics(m_status->font());
        m_status->setMaximumHeight(metrics.lineSpacing() * 2 + 2);
        m_status->setText(*result);
        m_status->setStyleSheet(result->startsWith(QStringLiteral("✅")) ? QStringLiteral("color: #1e8c32;")
                                                                           : QStringLiteral("color: #c81e1e;"));
    } else {
        m_status->clear();
        m_status->setStyleSheet(QString());
    }
}

ModelNameRow::ModelNameRow(ConnectionCheck& check, const QString& placeholder, QWidget* parent)
    : QWidget(parent), m_check(check)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_field = new QLineEdit(this);
    m_field->setPlaceholderText(placeholder);
    m_field->setAccessibleName(settingsText("Model Name"));
    m_fetch = new QToolButton(this);
    m_fetch->setAutoRaise(true);
    m_fetch->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_fetch->setToolTip(settingsText("Fetch available models from the server"));
    layout->addWidget(m_field, 1);
    layout->addWidget(m_fetch);
    connect(m_field, &QLineEdit::textEdited, this, [](const QString& text) { setCurrentModel(text); });
    connect(m_fetch, &QToolButton::clicked, &m_check, [this] { m_check.loadModels(); });
    connect(&m_check, &ConnectionCheck::stateChanged, this, [this] { refresh(); });
    reload();
    refresh();
}

void ModelNameRow::reload()
{
    m_field->setText(currentModel());
}

void ModelNameRow::refresh()
{
    m_fetch->setEnabled(!m_check.isLoadingModels());
    if (!m_check.showModelSheet() || m_sheetOpen)
        return;
    m_sheetOpen = true;
    auto* sheet = new ModelPickerSheet(m_check.availableModels(), currentModel(), [this](const QString& id) {
        setCurrentModel(id);
        reload();
    }, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, [this] {
        m_sheetOpen = false;
        m_check.setShowModelSheet(false);
    });
    sheet->open();
}

ContextWindowOverrideRow::ContextWindowOverrideRow(LLMProvider provider, QWidget* parent) : QWidget(parent), m_provider(provider)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(settingsText("Context window (tokens)"), this);
    m_field = new QLineEdit(this);
    m_field->setPlaceholderText(settingsText("automatic"));
    m_field->setObjectName(QStringLiteral("settings-context-window"));
    label->setBuddy(m_field);
    row->addWidget(label);
    row->addWidget(m_field, 1);
    layout->addLayout(row);
    QLabel* caption = plainLabel(this);
    caption->setText(settingsText("Leave empty to detect it automatically: asked from the provider where possible, otherwise a table of known "
                        "models, otherwise 8192."));
    caption->setFont(captionFont(this));
    caption->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(caption);
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_loading)
            ContextWindowOverride::save(m_provider, text);
    });
    setProvider(provider);
}

void ContextWindowOverrideRow::setProvider(LLMProvider provider)
{
    m_provider = provider;
    // A load shows the stored value; it is what is stored already, so it is not written again.
    m_loading = true;
    m_field->setText(ContextWindowOverride::load(provider));
    m_loading = false;
}

ExtraParametersEditor::ExtraParametersEditor(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new QLabel(settingsText("Extra parameters (JSON)"), this));
    m_editor = new QPlainTextEdit(this);
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setMinimumHeight(70);
    layout->addWidget(m_editor);
    m_message = plainLabel(this);
    m_message->setFont(captionFont(this));
    m_message->setStyleSheet(QStringLiteral("color: #c81e1e;"));
    layout->addWidget(m_message);
    m_previewCaption = plainLabel(this);
    m_previewCaption->setText(settingsText("Sent with every request:"));
    m_previewCaption->setFont(captionFont(this));
    m_previewCaption->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_previewCaption);
    m_preview = plainLabel(this);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(captionFont(this).pointSizeF());
    m_preview->setFont(mono);
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_preview->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_preview);
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading)
            return;
        const QString key = extraParametersKey(storedProviderText());
        if (!key.isEmpty())
            UserDefaults::standard().setString(key, m_editor->toPlainText());
        check();
    });
    // The routing settings of OpenRouter change the verdict as well.
    connect(&UserDefaults::standard(), &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == SettingsKeys::openrouterProviderOnly || key == SettingsKeys::openrouterAllowFallbacks)
            check();
    }, Qt::QueuedConnection);
    reload();
}

void ExtraParametersEditor::reload()
{
    const QString key = extraParametersKey(storedProviderText());
    m_loading = true;
    m_editor->setReadOnly(key.isEmpty());
    m_editor->setPlainText(key.isEmpty() ? QString() : UserDefaults::standard().stringValue(key));
    m_loading = false;
    check();
}

void ExtraParametersEditor::check()
{
    // Only the settings the verdict depends on: no access key is read on the GUI thread.
    const UserDefaults& d = UserDefaults::standard();
    AppSettings probe;
    probe.provider = llmProviderFromRawValue(storedProviderText()).value_or(LLMProvider::appleIntelligence);
    probe.ollamaExtraParams = d.stringValue(SettingsKeys::ollamaExtraParams);
    probe.lmstudioExtraParams = d.stringValue(SettingsKeys::lmstudioExtraParams);
    probe.openrouterExtraParams = d.stringValue(SettingsKeys::openrouterExtraParams);
    probe.openaiExtraParams = d.stringValue(SettingsKeys::openaiExtraParams);
    probe.anthropicExtraParams = d.stringValue(SettingsKeys::anthropicExtraParams);
    probe.openrouterProviderOnly = d.stringValue(SettingsKeys::openrouterProviderOnly);
    probe.openrouterAllowFallbacks = d.boolValue(SettingsKeys::openrouterAllowFallbacks, true);
    const ExtraParametersVerdict verdict = extraParametersVerdict(probe);
    const bool error = verdict.error.has_value();
    // A new style sheet lays the document out again, which reports a text change: only restyle
    // when the verdict flips, and not as an edit.
    if (error != m_error || m_editor->styleSheet().isEmpty()) {
        m_error = error;
        const bool loading = m_loading;
        m_loading = true;
        m_editor->setStyleSheet(m_error ? QStringLiteral("QPlainTextEdit { border: 1px solid #c81e1e; border-radius: 5px; }")
                                    : QStringLiteral("QPlainTextEdit { border: 1px solid rgba(128,128,128,77); border-radius: 5px; }"));
        m_loading = loading;
    }
    m_message->setVisible(m_error);
    m_message->setText(verdict.error.value_or(QString()));
    const bool preview = !m_error && verdict.preview.has_value();
    m_previewCaption->setVisible(preview);
    m_preview->setVisible(preview);
    m_preview->setText(verdict.preview.value_or(QString()));
}
