#include "Quillmark/shell/OnboardingView.h"

#include "Quillmark/AppSettings.h"
#include "Quillmark/CrashReporter.h"
#include "Quillmark/shell/MainWindow.h"
#include "Quillmark/shell/OnboardingCards.h"
#include "Quillmark/shell/OnboardingModels.h"
#include "Quillmark/shell/ShellPorts.h"
#include "Quillmark/ui/AppIcon.h"
#include "Quillmark/ui/BoundControls.h"
#include "widgets/LinkLabel.h"
#include "widgets/RoundedBox.h"
#include "widgets/SegmentedControl.h"
#include "Quillmark/ui/Werbung.h"
#include "foundation/LLMProvider.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/SystemModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using MessageFormat::localized;
using OnboardingText::Role;

namespace {

const QLatin1String crashReportsAsked { "crashReportsAsked" };
constexpr int margin = 32;

// "Get Started", "Continue", "Start Using Quillmark": filled with the accent colour, large.
QPushButton* primaryButton(const QString& text, const QString& id)
{
    auto* button = new QPushButton(text);
    button->setObjectName(id);
    button->setMinimumHeight(32);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background: palette(highlight); color: palette(highlighted-text); border: none;"
        " border-radius: 6px; padding: 6px 18px; font-weight: 600; }"
        "QPushButton:pressed { background: palette(dark); }"));
    return button;
}

QIcon themed(const char* name, QStyle::StandardPixmap fallback, const QWidget* widget)
{
    return QIcon::fromTheme(QString::fromLatin1(name), widget->style()->standardIcon(fallback));
}

// A box of rows: 16 pixels inside (the crash-report box 14), radius 12, a faint fill.
RoundedBox* groupBox(int margin, int spacing)
{
    auto* box = new RoundedBox;
    box->setRadius(12);
    box->setFill(box->palette().color(QPalette::PlaceholderText), 0.06);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return box;
}

// One explanatory row: a 22-pixel symbol in a column 30 wide, a title over a subtitle.
QWidget* howItWorksRow(const QIcon& icon, const QString& title, const QString& subtitle)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    auto* symbol = new QLabel;
    symbol->setFixedWidth(30);
    symbol->setAlignment(Qt::AlignCenter);
    symbol->setPixmap(icon.pixmap(22, 22));
    layout->addWidget(symbol, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(OnboardingText::label(title, Role::bodyMedium));
    QLabel* detail = OnboardingText::label(subtitle, Role::caption, true);
    detail->setWordWrap(true);
    texts->addWidget(detail);
    layout->addLayout(texts, 1);
    return row;
}

QLabel* wrapping(QLabel* label)
{
    label->setWordWrap(true);
    return label;
}

const AppSettings& storedDefaults()
{
    static const AppSettings settings;
    return settings;
}

bool inMoreOptions(OnboardingView::Category category)
{
    using C = OnboardingView::Category;
    return category == C::server || category == C::openrouter || category == C::openai || category == C::anthropic;
}

} // namespace

OnboardingView::OnboardingView(Actions actions, QWidget* parent, UserDefaults* defaults, OnboardingModels* models)
    : QDialog(parent)
    , m_actions(std::move(actions))
    , m_defaults(defaults ? *defaults : UserDefaults::standard())
    , m_models(models ? *models : OnboardingModels::application())
    , m_category(systemModelAvailable() ? Category::appleIntelligence : Category::localMLX)
{
    setObjectName(QStringLiteral("onboarding"));
    setWindowTitle(localized("Quillmark"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(24);
    m_pages = new QStackedWidget;
    QWidget* welcome = buildWelcome();
    QWidget* mehr = buildMehr();
    m_pages->addWidget(welcome);
    m_pages->addWidget(buildModel());
    m_pages->addWidget(mehr);
    layout->addWidget(m_pages);
    // The sheet keeps its width; it grows in height where the desktop's fonts need more room for
    // the pages that do not scroll, so no text is cut off.
    const int inner = sheetWidth - 2 * margin;
    const int needed = std::max(welcome->layout()->totalHeightForWidth(inner), mehr->layout()->totalHeightForWidth(inner));
    setFixedSize(sheetWidth, std::max(sheetHeight, needed + 2 * margin));

    // A dialog makes its first auto-default button the default one, which Return would press
    // (on the closing page that is the card's "See Corvellan"); no button of the sheet has a key.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    connect(&m_models, &OnboardingModels::changed, this, &OnboardingView::followModels);
    followModels();
    startingChoice();
    refreshCategory();
}

bool OnboardingView::systemModelAvailable()
{
    return SystemModel::shared()->availability() == SystemModelAvailability::available;
}

QString OnboardingView::providerValue(Category category, bool useOllama)
{
    switch (category) {
    case Category::appleIntelligence: return rawValue(LLMProvider::appleIntelligence);
    case Category::localMLX: return rawValue(LLMProvider::localMLX);
    case Category::server: return rawValue(useOllama ? LLMProvider::ollama : LLMProvider::lmstudio);
    case Category::openrouter: return rawValue(LLMProvider::openrouter);
    case Category::openai: return rawValue(LLMProvider::openai);
    case Category::anthropic: return rawValue(LLMProvider::anthropic);
    }
    return {};
}

void OnboardingView::install(UserDefaults* defaults)
{
    MainWindow::setSheetFactory([defaults](QWidget* parent, std::function<void()> completed) -> QDialog* {
        Actions actions;
        actions.onComplete = std::move(completed);
        actions.openSettings = [] { SettingsOpener::open(); };
        actions.uploadPending = [] { CrashReporter::uploadPending(); };
        return new OnboardingView(std::move(actions), parent, defaults);
    });
}

bool OnboardingView::absturzberichte() const { return m_crashReports->isChecked(); }

QWidget* OnboardingView::buildWelcome()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("onboarding-app-icon"));
    icon->setFixedSize(72, 72);
    icon->setPixmap(AppIcon::application().pixmap(72, 72));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addWidget(OnboardingText::label(localized("Welcome to Quillmark"), Role::title), 0, Qt::AlignHCenter);
    QLabel* lead = wrapping(OnboardingText::label(localized("Drop documents in – the app takes care of the rest."), Role::callout, true));
    lead->setAlignment(Qt::AlignHCenter);
    layout->addWidget(lead);

    RoundedBox* box = groupBox(16, 14);
    box->layout()->addWidget(howItWorksRow(themed("document-import", QStyle::SP_FileIcon, this), localized("1. Drop files"),
        localized("Drag PDFs or images onto the window, or drop them on the taskbar icon.")));
    box->layout()->addWidget(howItWorksRow(AppIcon::sparkles(), localized("2. AI reads them"),
        localized("The document type, key details and any barcodes are recognized automatically.")));
    box->layout()->addWidget(howItWorksRow(themed("emblem-ok", QStyle::SP_DialogApplyButton, this), localized("3. Files are organized"),
        localized("Each file is renamed meaningfully and tagged in the file manager – ready to file away.")));
    layout->addWidget(box);
    layout->addStretch();

    QPushButton* start = primaryButton(localized("Get Started"), QStringLiteral("onboarding-get-started"));
    connect(start, &QPushButton::clicked, this, [this] { setStep(Step::model); });
    layout->addWidget(start, 0, Qt::AlignHCenter);
    return page;
}

QWidget* OnboardingView::buildModel()
{
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(16);

    // The choices scroll when the section of more options does not fit the sheet.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("onboarding-model-scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->setSpacing(16);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    layout->addWidget(OnboardingText::label(localized("Choose your AI"), Role::title));
    layout->addWidget(wrapping(OnboardingText::label(
        localized("On-device options run entirely on this computer — nothing leaves your computer."), Role::callout, true)));

    const bool systemModel = systemModelAvailable();
    m_systemCard = new OnboardingChoiceCard(themed("computer", QStyle::SP_ComputerIcon, this),
        displayName(LLMProvider::appleIntelligence),
        systemModel ? localized("Default — available instantly, on-device, no download. Optimized for text and PDF documents.")
                    : localized("device not eligible"));
    m_systemCard->setObjectName(QStringLiteral("onboarding-card-appleIntelligence"));
    // Linux desktops have no system model: the card says why and cannot be chosen.
    m_systemCard->setEnabled(systemModel);
    m_systemCard->setClickable(systemModel);
    connect(m_systemCard, &OnboardingCardFrame::clicked, this, [this] { selectCategory(Category::appleIntelligence); });
    layout->addWidget(m_systemCard);

    m_modelCard = new OnboardingModelCard;
    connect(m_modelCard, &OnboardingModelCard::chosen, this, [this] {
        chooseLocalModel(OnboardingModelChoice::cardModel(m_models.state().downloadedModelIDs));
    });
    connect(m_modelCard, &OnboardingModelCard::downloadRequested, this, [this] {
        const CuratedMLXModel model = OnboardingModelChoice::cardModel(m_models.state().downloadedModelIDs);
        chooseLocalModel(model);
        m_models.download(model.id);
    });
    layout->addWidget(m_modelCard);

    m_moreToggle = new QToolButton;
    m_moreToggle->setObjectName(QStringLiteral("onboarding-more-options"));
    m_moreToggle->setText(localized("More options (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)"));
    m_moreToggle->setCheckable(true);
    m_moreToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_moreToggle->setArrowType(Qt::RightArrow);
    m_moreToggle->setAutoRaise(true);
    QFont callout = m_moreToggle->font();
    callout.setPixelSize(12);
    m_moreToggle->setFont(callout);
    connect(m_moreToggle, &QToolButton::toggled, this, &OnboardingView::setShowMoreOptions);
    layout->addWidget(m_moreToggle, 0, Qt::AlignLeft);

    m_moreOptions = new QWidget;
    auto* more = new QVBoxLayout(m_moreOptions);
    more->setContentsMargins(0, 8, 0, 0);
    more->setSpacing(10);
    const auto addCard = [&](Category category, const QIcon& icon, const QString& title, const QString& subtitle, const char* id) {
        auto* card = new OnboardingChoiceCard(icon, title, subtitle);
        card->setObjectName(QString::fromLatin1(id));
        connect(card, &OnboardingCardFrame::clicked, this, [this, category] { selectCategory(category); });
        more->addWidget(card);
        return card;
    };
    const QIcon cloud = themed("network-workgroup", QStyle::SP_DriveNetIcon, this);
    m_serverCard = addCard(Category::server, themed("network-server", QStyle::SP_DriveNetIcon, this), localized("Ollama or LM Studio"),
                           localized("Use a local server you already have running"), "onboarding-card-server");
    m_openrouterCard = addCard(Category::openrouter, cloud, QStringLiteral("OpenRouter"), localized("Cloud-based, requires an API key"),
                               "onboarding-card-openrouter");
    m_openaiCard = addCard(Category::openai, cloud, QStringLiteral("OpenAI"), localized("Cloud-based, requires an API key"),
                           "onboarding-card-openai");
    m_anthropicCard = addCard(Category::anthropic, cloud, QStringLiteral("Anthropic"), localized("Cloud-based, requires an API key"),
                              "onboarding-card-anthropic");

    // The configuration block of the chosen category: the server and its address, or the key.
    m_configBlock = new QWidget;
    auto* config = new QVBoxLayout(m_configBlock);
    config->setContentsMargins(0, 0, 0, 0);
    config->setSpacing(8);

    m_serverConfig = new QWidget;
    auto* server = new QVBoxLayout(m_serverConfig);
    server->setContentsMargins(0, 0, 0, 0);
    server->setSpacing(8);
    auto* serverRow = new QHBoxLayout;
    serverRow->addWidget(OnboardingText::label(localized("Server"), Role::body));
    m_serverChoice = new SegmentedControl({ QStringLiteral("Ollama"), QStringLiteral("LM Studio") });
    m_serverChoice->setObjectName(QStringLiteral("onboarding-server-choice"));
    m_serverChoice->setCurrentIndex(0);
    connect(m_serverChoice, &SegmentedControl::currentChanged, this, [this](int index) { setUseOllama(index == 0); });
    serverRow->addWidget(m_serverChoice);
    serverRow->addStretch();
    server->addLayout(serverRow);
    server->addWidget(OnboardingText::label(localized("Server URL"), Role::body));
    m_serverURL = new DefaultsLineEdit(SettingsKeys::ollamaURL, storedDefaults().ollamaURL, nullptr, &m_defaults);
    m_serverURL->setObjectName(QStringLiteral("onboarding-server-url"));
    m_serverURL->setPlaceholderText(storedDefaults().ollamaURL);
    server->addWidget(m_serverURL);
    config->addWidget(m_serverConfig);

    m_keyConfig = new QWidget;
    auto* keys = new QVBoxLayout(m_keyConfig);
    keys->setContentsMargins(0, 0, 0, 0);
    keys->setSpacing(8);
    keys->addWidget(OnboardingText::label(localized("API Key"), Role::body));
    const auto keyField = [&](const QString& key, const QString& placeholder, const char* id) {
        // Written to the secret store through the settings snapshot when editing ends.
        auto* field = new SecretLineEdit(key, nullptr, {}, [](const QString& k, const QString& v) { AppSettings::storeAccessKey(k, v); });
        field->setObjectName(QString::fromLatin1(id));
        field->setPlaceholderText(placeholder);
        keys->addWidget(field);
        return field;
    };
    m_openrouterKey = keyField(SettingsKeys::openrouterAPIKey, QStringLiteral("sk-or-…"), "onboarding-key-openrouter");
    m_openaiKey = keyField(SettingsKeys::openaiAPIKey, QStringLiteral("sk-…"), "onboarding-key-openai");
    m_anthropicKey = keyField(SettingsKeys::anthropicAPIKey, QStringLiteral("sk-ant-…"), "onboarding-key-anthropic");
    config->addWidget(m_keyConfig);

    auto* hint = new QWidget;
    auto* hintLayout = new QVBoxLayout(hint);
    hintLayout->setContentsMargins(0, 2, 0, 0);
    hintLayout->setSpacing(6);
    hintLayout->addWidget(wrapping(OnboardingText::label(localized("Model name and further options can be configured in Settings."),
                                                         Role::caption, true)));
    auto* openSettings = new LinkLabel(localized("Finish and Open Settings…"));
    openSettings->setObjectName(QStringLiteral("onboarding-open-settings"));
    QFont caption = openSettings->font();
    caption.setPixelSize(11);
    openSettings->setFont(caption);
    connect(openSettings, &LinkLabel::clicked, this, &OnboardingView::finishAndOpenSettings);
    hintLayout->addWidget(openSettings, 0, Qt::AlignLeft);
    config->addWidget(hint);
    more->addWidget(m_configBlock);
    m_moreOptions->setVisible(false);
    layout->addWidget(m_moreOptions);

    layout->addWidget(wrapping(OnboardingText::label(
        localized("Quillmark needs a language model to name your files – the recommended local model runs on this computer after a "
                  "single download. You can switch models later in Settings."),
        Role::caption, true)));
    layout->addStretch();
    outer->addLayout(buttonRow(QStringLiteral("onboarding-model-back"), Step::welcome, localized("Continue"),
                               QStringLiteral("onboarding-continue"), &OnboardingView::continueFromModel));
    return page;
}

QWidget* OnboardingView::buildMehr()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(OnboardingText::label(localized("What Quillmark does not do"), Role::title));
    layout->addWidget(wrapping(OnboardingText::label(
        localized("Quillmark names, tags and files your documents – free, without limits. Three things it leaves to its bigger sibling:"),
        Role::callout, true)));

    RoundedBox* box = groupBox(16, 12);
    box->layout()->addWidget(howItWorksRow(themed("mail-message-new", QStyle::SP_MessageBoxQuestion, this), localized("Answer questions"),
        localized("A knowledge store with chat: ask your documents, get answers with sources – all on your computer.")));
    box->layout()->addWidget(howItWorksRow(themed("x-office-spreadsheet", QStyle::SP_FileDialogDetailedView, this),
        localized("Evaluate receipts"),
        localized("A hundred invoices, one table.") + QLatin1Char(' ') + localized("Fields from every invoice as columns, sums, export to Excel.")));
    box->layout()->addWidget(howItWorksRow(themed("network-wired", QStyle::SP_DriveNetIcon, this), localized("Serve other apps"),
        localized("A local HTTP interface for FileMaker, scripts and automations.")));
    layout->addWidget(box);

    layout->addWidget(new WerbungKarte(Werbung::Anlass::onboarding, localized("Same model, same document types, nothing to set up twice."),
                                       false, nullptr, &m_defaults));

    RoundedBox* consent = groupBox(14, 6);
    m_crashReports = new QCheckBox(localized("Send crash reports to Veltane"));
    m_crashReports->setObjectName(QStringLiteral("onboarding-crash-reports"));
    QFont medium = m_crashReports->font();
    medium.setPixelSize(13);
    medium.setWeight(QFont::Medium);
    m_crashReports->setFont(medium);
    m_crashReports->setChecked(true);
    consent->layout()->addWidget(m_crashReports);
    consent->layout()->addWidget(wrapping(OnboardingText::label(
        localized("If Quillmark crashes or hangs, a technical report (call stacks and system information – never document contents) "
                  "is sent on the next launch. You can change this at any time under Settings › Advanced."),
        Role::caption, true)));
    layout->addWidget(consent);
    layout->addStretch();
    layout->addLayout(buttonRow(QStringLiteral("onboarding-mehr-back"), Step::model, localized("Start Using Quillmark"),
                                QStringLiteral("onboarding-start-using"), &OnboardingView::startUsing));
    return page;
}

QHBoxLayout* OnboardingView::buttonRow(const QString& backId, Step backTo, const QString& primary, const QString& primaryId,
                                       void (OnboardingView::*action)())
{
    auto* row = new QHBoxLayout;
    auto* back = new QPushButton(localized("Back"));
    back->setObjectName(backId);
    connect(back, &QPushButton::clicked, this, [this, backTo] { setStep(backTo); });
    row->addWidget(back);
    row->addStretch();
    QPushButton* next = primaryButton(primary, primaryId);
    connect(next, &QPushButton::clicked, this, action);
    row->addWidget(next);
    return row;
}

void OnboardingView::setStep(Step step)
{
    m_step = step;
    m_pages->setCurrentIndex(int(step));
}

void OnboardingView::selectCategory(Category category)
{
    if (category == Category::appleIntelligence && !systemModelAvailable())
        return;
    m_category = category;
    refreshCategory();
}

void OnboardingView::setShowMoreOptions(bool shown)
{
    m_showMoreOptions = shown;
    m_moreOptions->setVisible(shown);
    if (m_moreToggle->isChecked() != shown)
        m_moreToggle->setChecked(shown);
    m_moreToggle->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
}

void OnboardingView::setUseOllama(bool useOllama)
{
    m_useOllama = useOllama;
    if (m_serverChoice->currentIndex() != (useOllama ? 0 : 1))
        m_serverChoice->setCurrentIndex(useOllama ? 0 : 1);
    const QString fallback = useOllama ? storedDefaults().ollamaURL : storedDefaults().lmstudioURL;
    m_serverURL->setKey(useOllama ? QString(SettingsKeys::ollamaURL) : QString(SettingsKeys::lmstudioURL), fallback);
    m_serverURL->setPlaceholderText(fallback);
}

void OnboardingView::startingChoice()
{
    const std::optional<QString> stored = m_defaults.string(SettingsKeys::provider);
    if (!stored) {
        vorauswahl();
        return;
    }
    // Reopened after a provider was chosen: that choice is what the page shows, so "Continue"
    // keeps it instead of overwriting it with the page's default.
    const std::optional<LLMProvider> provider = llmProviderFromRawValue(*stored);
    if (!provider)
        return;
    switch (*provider) {
    case LLMProvider::appleIntelligence: selectCategory(Category::appleIntelligence); break;
    case LLMProvider::localMLX: selectCategory(Category::localMLX); break;
    case LLMProvider::ollama:
    case LLMProvider::lmstudio:
        setUseOllama(*provider == LLMProvider::ollama);
        selectCategory(Category::server);
        break;
    case LLMProvider::openrouter: selectCategory(Category::openrouter); break;
    case LLMProvider::openai: selectCategory(Category::openai); break;
    case LLMProvider::anthropic: selectCategory(Category::anthropic); break;
    }
    if (inMoreOptions(m_category))
        setShowMoreOptions(true);
}

void OnboardingView::vorauswahl()
{
    const QSet<QString> downloaded = m_models.state().downloadedModelIDs;
    if (OnboardingModelChoice::vorhandeneModelle(downloaded).isEmpty())
        return;
    chooseLocalModel(OnboardingModelChoice::cardModel(downloaded));
}

void OnboardingView::chooseLocalModel(const CuratedMLXModel& model)
{
    m_defaults.setString(SettingsKeys::mlxModelID, model.id);
    m_defaults.setBool(SettingsKeys::mlxModelIsVision, model.isVision);
    m_defaults.setBool(SettingsKeys::sendImageToLLM, model.isVision);
    selectCategory(Category::localMLX);
}

void OnboardingView::saveProvider()
{
    m_defaults.setString(SettingsKeys::provider, providerValue(m_category, m_useOllama));
}

void OnboardingView::endEditing()
{
    // A key field being typed in stores its value when it loses the focus.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void OnboardingView::continueFromModel()
{
    endEditing();
    // The card shows a model as chosen; without a stored one that model is what gets stored.
    if (m_category == Category::localMLX && !m_defaults.hasStoredValue(SettingsKeys::mlxModelID))
        chooseLocalModel(OnboardingModelChoice::cardModel(m_models.state().downloadedModelIDs));
    saveProvider();
    setStep(Step::mehr);
}

void OnboardingView::finishAndOpenSettings()
{
    endEditing();
    saveProvider();
    if (m_actions.onComplete)
        m_actions.onComplete();
    if (m_actions.openSettings)
        m_actions.openSettings();
}

void OnboardingView::startUsing()
{
    const bool send = m_crashReports->isChecked();
    m_defaults.setBool(SettingsKeys::crashReportsEnabled, send);
    m_defaults.setBool(crashReportsAsked, true);
    if (send && m_actions.uploadPending)
        m_actions.uploadPending();
    if (m_actions.onComplete)
        m_actions.onComplete();
}

void OnboardingView::followModels()
{
    const OnboardingDownloadState state = m_models.state();
    m_modelCard->present(OnboardingModelChoice::cardModel(state.downloadedModelIDs), state);
}

void OnboardingView::refreshCategory()
{
    m_systemCard->setSelected(m_category == Category::appleIntelligence);
    m_modelCard->setSelected(m_category == Category::localMLX);
    m_serverCard->setSelected(m_category == Category::server);
    m_openrouterCard->setSelected(m_category == Category::openrouter);
    m_openaiCard->setSelected(m_category == Category::openai);
    m_anthropicCard->setSelected(m_category == Category::anthropic);
    m_configBlock->setVisible(inMoreOptions(m_category));
    m_serverConfig->setVisible(m_category == Category::server);
    m_keyConfig->setVisible(m_category == Category::openrouter || m_category == Category::openai || m_category == Category::anthropic);
    m_openrouterKey->setVisible(m_category == Category::openrouter);
    m_openaiKey->setVisible(m_category == Category::openai);
    m_anthropicKey->setVisible(m_category == Category::anthropic);
}
