#include "Quillmark/settings/LanguageModelRows.h"

#include "Quillmark/AppSettings.h"
#include "Quillmark/CuratedMLXModel.h"
#include "Quillmark/LocalModelManager.h"
#include "Quillmark/settings/ConnectionCheck.h"
#include "Quillmark/settings/ContextWindowOverride.h"
#include "Quillmark/settings/ExtraParametersCheck.h"
#include "Quillmark/settings/LocalModelPicker.h"
#include "Quillmark/settings/LocalModelPickerSymbols.h"
#include "Quillmark/settings/ModelPickerSheet.h"
#include "Quillmark/settings/PageLayout.h"
#include "Quillmark/ui/BoundControls.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/SystemModel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using MessageFormat::localized;

namespace {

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

const QColor orange(0xc8, 0x64, 0x00);
const QColor red(0xc8, 0x1e, 0x1e);
const QColor green(0x1e, 0x8c, 0x32);

QString colourStyle(const QColor& colour)
{
    return colour.isValid() ? QStringLiteral("color: %1;").arg(colour.name()) : QString();
}

// Draws a symbol beside a line; a filled symbol without its own shape is drawn as its outline.
void showSymbol(QLabel* label, const QString& symbol, const QColor& colour)
{
    QString name = symbol;
    if (!LocalModelPickerSymbols::exists(name) && name.endsWith(QLatin1String(".fill")))
        name.chop(5);
    const QColor drawn = colour.isValid() ? colour : label->palette().color(QPalette::PlaceholderText);
    const int size = std::max(10, label->fontMetrics().height() - 2);
    label->setPixmap(LocalModelPickerSymbols::pixmap(name, drawn, size, label->devicePixelRatioF()));
    label->setVisible(LocalModelPickerSymbols::exists(name));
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
    m_pendingSymbol = new QLabel(this);
    m_pendingSymbol->setFont(m_status->font());
    showSymbol(m_pendingSymbol, QStringLiteral("exclamationmark.circle.fill"), orange);
    m_pendingSymbol->setAccessibleName(QStringLiteral("exclamationmark.circle.fill"));
    // Beside the disabled test button while a test runs: a server that takes the connection
    // and never answers would hold it until the test's limit.
    m_cancel = new QPushButton(localized("Cancel"), this);
    layout->addWidget(m_button);
    layout->addWidget(m_cancel);
    layout->addWidget(m_pendingSymbol);
    layout->addWidget(m_status, 1);
    connect(m_button, &QPushButton::clicked, &m_check, [this] { m_check.testConnection(); });
    connect(m_cancel, &QPushButton::clicked, &m_check, [this] { m_check.cancelTest(); });
    connect(&m_check, &ConnectionCheck::stateChanged, this, [this] { refresh(); });
    refresh();
}

void ConnectionTestRow::refresh()
{
    m_button->setText(m_check.isTesting() ? localized("Testing …") : localized("Test AI model connection"));
    m_button->setEnabled(!m_check.isTesting());
    m_cancel->setVisible(m_check.isTesting());
    m_button->setStyleSheet(m_check.connectionCheckPending() ? QStringLiteral("QPushButton { color: #c86400; }") : QString());
    const bool pending = m_check.connectionCheckPending() && !m_check.isTesting();
    m_pendingSymbol->setVisible(pending);
    if (pending) {
        m_status->setText(localized("Check pending"));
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
    m_field->setAccessibleName(localized("Model Name"));
    m_fetch = new QToolButton(this);
    m_fetch->setAutoRaise(true);
    m_fetch->setIcon(LocalModelPickerSymbols::themedIcon(QStringLiteral("arrow.clockwise"), palette().color(QPalette::ButtonText)));
    m_fetch->setToolTip(localized("Fetch available models from the server"));
    auto* busy = new QProgressBar(this);
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(14, 14);
    busy->hide();
    m_busy = busy;
    layout->addWidget(m_field, 1);
    layout->addWidget(m_fetch);
    layout->addWidget(m_busy);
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
    m_fetch->setVisible(!m_check.isLoadingModels());
    m_busy->setVisible(m_check.isLoadingModels());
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
    auto* label = new QLabel(localized("Context window (tokens)"), this);
    m_field = new QLineEdit(this);
    m_field->setPlaceholderText(localized("automatic"));
    m_field->setObjectName(QStringLiteral("settings-context-window"));
    label->setBuddy(m_field);
    row->addWidget(label);
    row->addWidget(m_field, 1);
    layout->addLayout(row);
    QLabel* caption = plainLabel(this);
    caption->setText(localized("Leave empty to detect it automatically: asked from the provider where possible, otherwise a table of known "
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
    layout->addWidget(new QLabel(localized("Extra parameters (JSON)"), this));
    m_editor = new QPlainTextEdit(this);
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setMinimumHeight(70);
    layout->addWidget(m_editor);
    auto* messageRow = new QHBoxLayout;
    messageRow->setSpacing(4);
    m_messageSymbol = new QLabel(this);
    m_message = plainLabel(this);
    m_message->setFont(captionFont(this));
    m_message->setStyleSheet(colourStyle(red));
    m_messageSymbol->setFont(m_message->font());
    showSymbol(m_messageSymbol, QStringLiteral("exclamationmark.triangle.fill"), red);
    messageRow->addWidget(m_messageSymbol, 0, Qt::AlignTop);
    messageRow->addWidget(m_message, 1);
    layout->addLayout(messageRow);
    m_previewCaption = plainLabel(this);
    m_previewCaption->setText(localized("Sent with every request:"));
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
    m_messageSymbol->setVisible(m_error);
    m_message->setText(verdict.error.value_or(QString()));
    const bool preview = !m_error && verdict.preview.has_value();
    m_previewCaption->setVisible(preview);
    m_preview->setVisible(preview);
    m_preview->setText(verdict.preview.value_or(QString()));
}

SystemModelStatus systemModelStatus(SystemModelAvailability availability)
{
    switch (availability) {
    case SystemModelAvailability::available:
        return { MessageFormat::localized("Ready – runs entirely on this computer, no download needed."), QStringLiteral("checkmark.circle.fill"), green };
    case SystemModelAvailability::deviceNotEligible:
        return { MessageFormat::localized("Not supported on this computer."), QStringLiteral("xmark.circle.fill"), red };
    case SystemModelAvailability::appleIntelligenceNotEnabled:
        return { MessageFormat::localized("The system model (on-device) is not enabled. Please enable it in the system settings."),
                 QStringLiteral("exclamationmark.triangle.fill"), orange };
    case SystemModelAvailability::modelNotReady:
        return { MessageFormat::localized("The on-device model is still downloading. Please try again shortly."), QStringLiteral("clock.fill"), orange };
    case SystemModelAvailability::otherReason: break;
    }
    return { MessageFormat::localized("Currently unavailable."), QStringLiteral("questionmark.circle.fill"), QColor() };
}

SystemModelStatusRow::SystemModelStatusRow(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_symbol = new QLabel(this);
    m_text = plainLabel(this);
    row->addWidget(m_symbol, 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
    refresh();
}

void SystemModelStatusRow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void SystemModelStatusRow::refresh()
{
    const SystemModelStatus status = systemModelStatus(SystemModel::shared()->availability());
    m_text->setText(status.text);
    m_text->setStyleSheet(colourStyle(status.colour));
    if (!status.colour.isValid())
        m_text->setForegroundRole(QPalette::PlaceholderText);
    showSymbol(m_symbol, status.symbol, status.colour);
}

QString providerFooter(const QString& storedProvider)
{
    const std::optional<LLMProvider> provider = llmProviderFromRawValue(storedProvider);
    if (provider == LLMProvider::lmstudio)
        return MessageFormat::localized("The API key is only needed if \"Require API key\" is enabled under LM Studio's server settings.");
    if (provider == LLMProvider::openai)
        return MessageFormat::fmt(MessageFormat::localized("Direct access without OpenRouter. Create the key at %@ – usage is billed by OpenAI."),
                                  QStringLiteral("platform.openai.com"));
    if (provider == LLMProvider::anthropic)
        return MessageFormat::fmt(MessageFormat::localized("Direct access without OpenRouter, via Anthropic's OpenAI-compatible interface. Create the "
                                               "key at %@ – usage is billed by Anthropic."),
                                  QStringLiteral("console.anthropic.com"));
    return QString();
}

ImageOptionsRows::ImageOptionsRows(LocalModelManager& manager, QWidget* parent) : QWidget(parent), m_manager(manager)
{
    using PageLayout::note;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_images = new DefaultsCheckBox(localized("Send images as Base64 directly to the LLM"), SettingsKeys::sendImageToLLM, false, this);
    layout->addWidget(m_images);
    auto* footer = new QHBoxLayout;
    footer->setSpacing(4);
    m_footerSymbol = new QLabel(this);
    m_footer = plainLabel(this);
    m_footer->setFont(captionFont(this));
    m_footerSymbol->setFont(m_footer->font());
    footer->addWidget(m_footerSymbol, 0, Qt::AlignTop);
    footer->addWidget(m_footer, 1);
    layout->addLayout(footer);
    m_hintSlot = new QVBoxLayout;
    m_hintSlot->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_hintSlot);

    layout->addSpacing(8);
    m_refine = new DefaultsCheckBox(localized("Have the model re-read the recognized text"), SettingsKeys::refineOCRWithModel, false, this);
    m_refine->setObjectName(QStringLiteral("settings-refine-ocr"));
    layout->addWidget(m_refine);
    auto* explanation = new QVBoxLayout;
    explanation->setSpacing(3);
    explanation->addWidget(note(localized("The built-in text recognition is fast and reproducible, but it tears tables apart and mixes up "
                                             "the reading order. The model gets the image AND the recognized text and corrects only what is "
                                             "clearly wrong – tables become Markdown."),
                                this));
    explanation->addWidget(note(localized("Costs one model request per image and takes noticeably longer. If the model's version differs "
                                             "too much from the recognized text, it is discarded: better a rough text than an invented one."),
                                this));
    m_needsImageRow = PageLayout::symbolNote(QStringLiteral("info.circle"),
                                             localized("Needs the switch above – without the image the model has nothing to compare against."),
                                             this, true, &m_needsImage);
    explanation->addWidget(m_needsImageRow);
    layout->addLayout(explanation);

    // The settings file reports changes on the writing thread; the rows follow here.
    connect(&UserDefaults::standard(), &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == SettingsKeys::provider || key == SettingsKeys::mlxModelIsVision || key == SettingsKeys::mlxModelID
            || key == SettingsKeys::sendImageToLLM)
            refresh();
    }, Qt::QueuedConnection);
    // A finished download or a delete changes which files the local model has.
    connect(&manager, &LocalModelManager::stateChanged, this, [this] {
        if (!m_manager.isDownloading())
            refresh();
    });
    m_noImage = noImageCondition();
    refresh();
}

bool ImageOptionsRows::noImageCondition() const
{
    const std::optional<LLMProvider> provider = llmProviderFromRawValue(storedProviderText());
    if (!provider || *provider == LLMProvider::appleIntelligence)
        return true;
    if (*provider == LLMProvider::localMLX)
        return !UserDefaults::standard().boolValue(SettingsKeys::mlxModelIsVision, false);
    return false;
}

void ImageOptionsRows::storeOptionsOff()
{
    UserDefaults::standard().setBool(SettingsKeys::sendImageToLLM, false);
    UserDefaults::standard().setBool(SettingsKeys::refineOCRWithModel, false);
}

void ImageOptionsRows::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
    if (m_noImage)
        storeOptionsOff();
}

void ImageOptionsRows::refresh()
{
    const UserDefaults& d = UserDefaults::standard();
    const std::optional<LLMProvider> provider = llmProviderFromRawValue(storedProviderText());
    const bool system = !provider || *provider == LLMProvider::appleIntelligence;
    const bool local = provider == LLMProvider::localMLX;
    const bool vision = d.boolValue(SettingsKeys::mlxModelIsVision, false);
    const bool noImage = noImageCondition();
    if (noImage && !m_noImage && isVisible())
        storeOptionsOff();
    m_noImage = noImage;
    const bool sendImage = d.boolValue(SettingsKeys::sendImageToLLM, false);

    m_images->setEnabled(!noImage);
    // The system model's hint exists only while it is the provider.
    if (system && !m_hint) {
        m_hint = new ImagesHint(m_manager, this);
        // The hint's link stores the local model; the page then shows its picker.
        connect(m_hint, &ImagesHint::providerSwitched, this, [this] {
            if (m_onProviderSwitched)
                m_onProviderSwitched();
        });
        m_hintSlot->addWidget(m_hint);
    } else if (!system && m_hint) {
        delete m_hint;
        m_hint = nullptr;
    }
    QString footer;
    bool warning = true;
    if (local && !vision) {
        footer = localized("The selected local model is text-only and can't use images.");
    } else if (local
               && LocalModelManager::visionFilesMissing(d.string(SettingsKeys::mlxModelID).value_or(CuratedMLXModel::defaultText().id))) {
        footer = localized("This download is missing “processor_config.json” – without it the model is loaded as text-only and images are "
                              "dropped. Delete it and download it again, or choose another model.");
    } else if (!system) {
        warning = false;
        footer = localized("Only enable if the configured model is multimodal (e.g. llava, gpt-4o, llama-3.2-vision). Otherwise only the "
                              "OCR-recognized text is sent.");
    }
    m_footer->setText(footer);
    m_footer->setVisible(!system);
    if (warning) {
        m_footer->setStyleSheet(colourStyle(orange));
        showSymbol(m_footerSymbol, QStringLiteral("exclamationmark.triangle.fill"), orange);
    } else {
        m_footer->setStyleSheet(QString());
        m_footer->setForegroundRole(QPalette::PlaceholderText);
        m_footerSymbol->hide();
    }
    if (system)
        m_footerSymbol->hide();

    m_refine->setEnabled(!noImage && sendImage);
    m_needsImageRow->setVisible(!noImage && !sendImage);
}
