#include "Quillmark/shell/ProcessingView.h"

#include "Quillmark/AppSettings.h"
#include "Quillmark/MLXClient.h"
#include "Quillmark/shell/DropZone.h"
#include "Quillmark/shell/PipelinePort.h"
#include "Quillmark/shell/ShellPorts.h"
#include "Quillmark/ui/AppIcon.h"
#include "widgets/CoreSymbols.h"
#include "widgets/ElidingLabel.h"
#include "widgets/LinkLabel.h"
#include "widgets/Seams.h"
#include "widgets/UiText.h"
#include "Quillmark/ui/Werbung.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "widgets/LogTextView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QTransform>
#include <QUrl>
#include <QVBoxLayout>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace {

QFont sized(QFont font, int pixels, QFont::Weight weight = QFont::Normal)
{
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QLabel* plainLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QIcon themed(const char* name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(name), QApplication::style()->standardIcon(fallback));
}

// "~/…" for paths inside the home folder.
QString abbreviatedPath(const QString& path)
{
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}

// The keys whose change redraws the header's model name and the sidecar hint.
bool affectsHeader(const QString& key)
{
    static const QStringList keys { SettingsKeys::provider, QStringLiteral("mlxModelSource"), QStringLiteral("mlxModelID"),
                                    SettingsKeys::ollamaModel, SettingsKeys::lmstudioModel, SettingsKeys::openrouterModel,
                                    SettingsKeys::sidecarFormat, SettingsKeys::openaiModel, SettingsKeys::anthropicModel };
    return keys.contains(key);
}

} // namespace

ProcessingView::ProcessingView(PipelinePort& pipeline, LogManager& log, WatchStatusPort* watch, QWidget* parent,
                               UserDefaults* defaults)
    : QWidget(parent)
    , m_pipeline(pipeline)
    , m_log(log)
    , m_defaults(defaults ? *defaults : UserDefaults::standard())
{
    setObjectName(QStringLiteral("processing-view"));
    setMinimumSize(minimumWidth, minimumHeight);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    // Header.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 16, 20, 4);
    header->setSpacing(10);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcon::application().pixmap(22, 22));
    icon->setFixedSize(22, 22);
    header->addWidget(icon);
    auto* name = plainLabel(QStringLiteral("Quillmark"));
    name->setFont(sized(name->font(), 14, QFont::DemiBold));
    header->addWidget(name);
    m_modelName = new ElidingLabel;
    m_modelName->setObjectName(QStringLiteral("model-name"));
    m_modelName->setFont(sized(m_modelName->font(), 11));
    m_modelName->setForegroundRole(QPalette::PlaceholderText);
    m_modelName->setToolTip(localized("The language model in use – change it in Settings."));
    header->addWidget(m_modelName);
    header->addStretch(1);
    m_watchButton = new QToolButton;
    m_watchButton->setObjectName(QStringLiteral("watch-folder-status"));
    m_watchButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_watchButton->setIcon(themed("folder-saved-search", QStyle::SP_DirIcon));
    m_watchButton->setFont(sized(m_watchButton->font(), 12, QFont::Medium));
    m_watchButton->hide();
    connect(m_watchButton, &QToolButton::clicked, this, [this] {
        if (m_watch && !m_watch->folderPath().isEmpty())
            UrlOpener::openLocal(m_watch->folderPath());
    });
    header->addWidget(m_watchButton);
    header->addSpacing(8);
    // The toggle's label: a list symbol, "Log" and a chevron that points down while the panel is open.
    m_logToggle = new QToolButton;
    m_logToggle->setObjectName(QStringLiteral("processing-log-toggle"));
    m_logToggle->setAccessibleName(localized("Log"));
    auto* toggleRow = new QHBoxLayout(m_logToggle);
    toggleRow->setContentsMargins(8, 3, 8, 3);
    toggleRow->setSpacing(5);
    const QColor toggleInk = m_logToggle->palette().color(QPalette::ButtonText);
    auto* listSymbol = new QLabel;
    listSymbol->setPixmap(AppIcon::symbol(QStringLiteral("log-list"), toggleInk, 14, devicePixelRatioF()));
    auto* toggleText = plainLabel(localized("Log"));
    toggleText->setFont(sized(toggleText->font(), 12, QFont::Medium));
    m_logChevron = new QLabel;
    m_logChevron->setFixedSize(9, 9);
    for (QLabel* part : { listSymbol, toggleText, m_logChevron }) {
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        toggleRow->addWidget(part);
    }
    m_logToggle->setFixedSize(toggleRow->sizeHint());
    connect(m_logToggle, &QToolButton::clicked, this, [this] { setLogVisible(!m_logVisible); });
    header->addWidget(m_logToggle);
    stack->addLayout(header);

    // Drop zone.
    auto* zoneBox = new QVBoxLayout;
    zoneBox->setContentsMargins(20, 16, 20, 0);
    m_dropZone = new DropZone;
    m_dropZone->setDropHandler([this](const QList<QUrl>& urls) { return handleDrop(urls); });
    auto* title = plainLabel(localized("Drag files or folders here"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(sized(title->font(), 16, QFont::Medium));
    m_dropZone->texts()->addWidget(title);
    auto* kinds = plainLabel(localized("PDF · JPG · PNG · HEIC · GIF · TXT · MD — or drop onto the taskbar icon"));
    kinds->setAlignment(Qt::AlignCenter);
    kinds->setFont(sized(kinds->font(), 11));
    kinds->setForegroundRole(QPalette::PlaceholderText);
    m_dropZone->texts()->addWidget(kinds);
    auto* explain = new QVBoxLayout;
    explain->setContentsMargins(24, 10, 24, 0);
    explain->setSpacing(5);
    auto* renamed = plainLabel(localized("The documents are renamed according to your rules, and tags are applied where configured."));
    renamed->setWordWrap(true);
    renamed->setAlignment(Qt::AlignCenter);
    renamed->setFont(sized(renamed->font(), 13));
    renamed->setForegroundRole(QPalette::PlaceholderText);
    explain->addWidget(renamed);
    m_sidecarHint = new QLabel;
    m_sidecarHint->setObjectName(QStringLiteral("sidecar-hint"));
    m_sidecarHint->setTextFormat(Qt::RichText);
    m_sidecarHint->setWordWrap(true);
    m_sidecarHint->setAlignment(Qt::AlignCenter);
    m_sidecarHint->setFont(sized(m_sidecarHint->font(), 13));
    m_sidecarHint->setForegroundRole(QPalette::PlaceholderText);
    m_sidecarHint->setOpenExternalLinks(false);
    connect(m_sidecarHint, &QLabel::linkActivated, this, &ProcessingView::handleLink);
    explain->addWidget(m_sidecarHint);
    m_dropZone->texts()->addLayout(explain);
    zoneBox->addWidget(m_dropZone);
    stack->addLayout(zoneBox, 1);

    // Progress section.
    m_progress = new QWidget;
    m_progress->setObjectName(QStringLiteral("progress-section"));
    auto* progressBox = new QVBoxLayout(m_progress);
    progressBox->setContentsMargins(20, 14, 20, 0);
    progressBox->setSpacing(6);
    auto* progressRow = new QHBoxLayout;
    m_progressTitle = plainLabel(QString());
    m_progressTitle->setObjectName(QStringLiteral("progress-title"));
    m_progressTitle->setFont(sized(m_progressTitle->font(), 12, QFont::Medium));
    progressRow->addWidget(m_progressTitle);
    progressRow->addStretch(1);
    m_counter = plainLabel(QString());
    m_counter->setObjectName(QStringLiteral("progress-counter"));
    QFont digits = sized(m_counter->font(), 11);
    digits.setStyleHint(QFont::Monospace);
    digits.setFamily(QStringLiteral("monospace"));
    m_counter->setFont(digits);
    m_counter->setForegroundRole(QPalette::PlaceholderText);
    progressRow->addWidget(m_counter);
    m_stop = new QToolButton;
    m_stop->setObjectName(QStringLiteral("progress-stop"));
    m_stop->setAutoRaise(true);
    m_stop->setIcon(AppIcon::symbol(QStringLiteral("stop"), QColor(255, 59, 48), 16, devicePixelRatioF()));
    m_stop->setText(localized("Stop"));
    m_stop->setAccessibleName(localized("Stop"));
    m_stop->setToolTip(localized("Stop processing"));
    m_stop->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(m_stop, &QToolButton::clicked, this, [this] { m_pipeline.stop(); });
    progressRow->addWidget(m_stop);
    m_resume = new QToolButton;
    m_resume->setObjectName(QStringLiteral("progress-resume"));
    m_resume->setAutoRaise(true);
    m_resume->setIcon(AppIcon::symbol(QStringLiteral("play"), palette().color(QPalette::Highlight), 16, devicePixelRatioF()));
    QPalette accentText = m_resume->palette();
    accentText.setColor(QPalette::ButtonText, accentText.color(QPalette::Highlight));
    m_resume->setPalette(accentText);
    m_resume->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_resume->setToolTip(localized("Continue with the files that were still open"));
    m_resume->setFont(sized(m_resume->font(), 11, QFont::DemiBold));
    connect(m_resume, &QToolButton::clicked, this, [this] { m_pipeline.resume(); });
    progressRow->addWidget(m_resume);
    progressBox->addLayout(progressRow);
    m_bar = new QProgressBar;
    m_bar->setObjectName(QStringLiteral("progress-bar"));
    m_bar->setTextVisible(false);
    m_bar->setMaximumHeight(6);
    m_bar->setRange(0, 1000);
    progressBox->addWidget(m_bar);
    stack->addWidget(m_progress);

    // Corvellan card after a batch.
    auto* cardBox = new QVBoxLayout;
    cardBox->setContentsMargins(20, 12, 20, 0);
    m_card = new WerbungKarte(Werbung::Anlass::nachStapel, QString(), true, nullptr, &m_defaults);
    cardBox->addWidget(m_card);
    stack->addLayout(cardBox);
    stack->addSpacing(16);

    // Log panel.
    m_logPanel = new QWidget;
    m_logPanel->setObjectName(QStringLiteral("log-panel"));
    auto* panel = new QVBoxLayout(m_logPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    panel->addWidget(divider);
    auto* logHeader = new QHBoxLayout;
    logHeader->setContentsMargins(16, 10, 16, 6);
    auto* logTitle = plainLabel(localized("Log"));
    logTitle->setFont(sized(logTitle->font(), 12, QFont::DemiBold));
    logTitle->setForegroundRole(QPalette::PlaceholderText);
    logHeader->addWidget(logTitle);
    logHeader->addStretch(1);
    auto* showFile = new LinkLabel(localized("Show Log File"));
    showFile->setObjectName(QStringLiteral("log-show-file"));
    showFile->setFont(sized(showFile->font(), 11));
    connect(showFile, &LinkLabel::clicked, this, [this] { FileReveal::shared().reveal(m_log.logFilePath()); });
    logHeader->addWidget(showFile);
    logHeader->addSpacing(12);
    auto* clear = new LinkLabel(localized("Clear"));
    clear->setObjectName(QStringLiteral("log-clear"));
    clear->setFont(sized(clear->font(), 11));
    connect(clear, &LinkLabel::clicked, this, [this] { m_log.clear(); });
    logHeader->addWidget(clear);
    panel->addLayout(logHeader);
    auto* logBox = new QVBoxLayout;
    logBox->setContentsMargins(16, 0, 16, 14);
    m_logView = new LogTextView;
    m_logView->setObjectName(QStringLiteral("log-view"));
    m_logView->setMinimumHeight(80);
    m_logView->setMaximumHeight(200);
    // The text view draws no background of its own; the panel lays it on the text background.
    auto* logBackground = new QWidget;
    logBackground->setObjectName(QStringLiteral("log-background"));
    logBackground->setAutoFillBackground(true);
    logBackground->setBackgroundRole(QPalette::Base);
    auto* logFill = new QVBoxLayout(logBackground);
    logFill->setContentsMargins(0, 0, 0, 0);
    logFill->addWidget(m_logView);
    logBox->addWidget(logBackground);
    panel->addLayout(logBox);
    m_logPanel->hide();
    stack->addWidget(m_logPanel);

    connect(&m_pipeline, &PipelinePort::countersChanged, this, &ProcessingView::refreshProgress);
    connect(&ModelLoadIndicator::shared(), &ModelLoadIndicator::isLoadingModelChanged, this, &ProcessingView::refreshProgress);
    connect(&m_defaults, &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (affectsHeader(key))
            refreshHeader();
    });
    setWatchStatus(watch);
    setLogVisible(false);
    refreshHeader();
    refreshProgress();
}

void ProcessingView::setWatchStatus(WatchStatusPort* watch)
{
    if (m_watch)
        m_watch->disconnect(this);
    m_watch = watch;
    if (m_watch)
        connect(m_watch, &WatchStatusPort::changed, this, &ProcessingView::refreshHeader);
    refreshHeader();
}

QString ProcessingView::sidecarHint()
{
    switch (AppSettings::withoutAccessKeys().sidecarFormat) {
    case SidecarFormat::json:
        return localized("In addition, JSON [sidecar](quillmark:sidecar) files with the extracted data are created.");
    case SidecarFormat::csv:
        return localized("In addition, CSV [sidecar](quillmark:sidecar) files with the extracted data are created.");
    case SidecarFormat::none:
        break;
    }
    return localized("As configured, no [sidecar](quillmark:sidecar) files are created.");
}

void ProcessingView::refreshHeader()
{
    const AppSettings settings = AppSettings::withoutAccessKeys();
    m_modelName->setText(settings.displayModelName());
    // The hint's one link, written as Markdown in the text, becomes a live link here.
    QString hint = sidecarHint().toHtmlEscaped();
    static const QRegularExpression markdownLink(QStringLiteral("\\[([^\\]]+)\\]\\(([^)]+)\\)"));
    hint.replace(markdownLink, QStringLiteral("<a href=\"\\2\">\\1</a>"));
    m_sidecarHint->setText(hint);

    const bool watching = m_watch && m_watch->isWatching() && !m_watch->folderDisplayPath().isEmpty();
    m_watchButton->setVisible(watching);
    if (watching) {
        const QString path = m_watch->folderDisplayPath();
        const QString folderName = QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
        // A long folder name is shortened in its middle; the tooltip carries the whole path.
        const QString shortName = m_watchButton->fontMetrics().elidedText(folderName, Qt::ElideMiddle, watchNameWidth);
        m_watchButton->setText(UiText::forMnemonic(localizedFormat("Watching “%@”", shortName)));
        const QString full = m_watch->folderPath().isEmpty() ? path : m_watch->folderPath();
        m_watchButton->setToolTip(localizedFormat("Watching \"%@\" – click to open the folder in the file manager", abbreviatedPath(full)));
    }
}

void ProcessingView::setLogVisible(bool visible)
{
    m_logVisible = visible;
    m_logPanel->setVisible(visible);
    if (visible)
        m_logView->follow(m_log);
    else
        m_log.disconnect(m_logView);
    // The window grows by the panel instead of squeezing the drop zone's texts.
    if (visible && window() != this) {
        QWidget* top = window();
        const int needed = top->sizeHint().height();
        if (top->isVisible() && top->height() < needed)
            top->resize(top->width(), needed);
    }
    QPixmap chevron = CoreSymbols::pixmap(QStringLiteral("chevron.down"), m_logToggle->palette().color(QPalette::ButtonText), 9,
                                          devicePixelRatioF());
    if (!visible)
        chevron = chevron.transformed(QTransform().rotate(-90));
    m_logChevron->setPixmap(chevron);
    m_logToggle->setToolTip(visible ? localized("Hide log") : localized("Show log"));
}

QString ProcessingView::progressTitle() const { return m_progressTitle->text(); }

void ProcessingView::refreshProgress()
{
    const int active = m_pipeline.activeCount();
    const int total = m_pipeline.totalCount();
    const int completed = m_pipeline.completedCount();
    const int failed = m_pipeline.lastBatchFailed();
    m_progress->setVisible(active > 0 || total >= 1);
    QString title;
    QColor tint = palette().color(QPalette::Highlight);
    if (active >= 1) {
        title = ModelLoadIndicator::shared().isLoadingModel() ? localized("Loading the AI model – first use after launch …")
                                                              : localized("Processing files …");
    } else if (m_pipeline.wasStopped()) {
        title = localized("Stopped");
        tint = QColor(255, 149, 0);
    } else {
        title = localized("Done");
        // A batch with failures is not shown as all green: the bar takes the warning colour.
        tint = failed > 0 ? QColor(255, 149, 0) : QColor(52, 199, 89);
    }
    m_progressTitle->setText(title);
    m_counter->setText(failed > 0 ? localizedFormat("%1$d of %2$d, %3$d failed", completed, total, failed)
                                  : localizedFormat("%1$d of %2$d", completed, total));
    m_bar->setValue(int(1000.0 * double(completed) / double(std::max(total, 1))));
    QPalette barPalette = m_bar->palette();
    barPalette.setColor(QPalette::Highlight, tint);
    m_bar->setPalette(barPalette);
    m_stop->setVisible(active >= 1);
    const bool resumable = active <= 0 && m_pipeline.canResume();
    m_resume->setVisible(resumable);
    if (resumable)
        m_resume->setText(localizedFormat("Resume (%d)", m_pipeline.stoppedCount()));
    m_card->setZusatz(localizedFormat("%d file(s) named. And now ask them? Corvellan turns them into a searchable knowledge store with chat – all local.",
                                      completed - failed));
    m_card->setWanted(active == 0 && total >= 1 && completed >= 1);
}

bool ProcessingView::handleDrop(const QList<QUrl>& urls)
{
    if (!DropZone::carriesLocalFile(urls))
        return false;
    QStringList paths;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue; // addresses of the web and text are no files
        const QString path = url.toLocalFile();
        if (!QDir::isAbsolutePath(path)) {
            m_log.log(localized("Dropped item could not be read as a file."), LogLevel::error);
            continue;
        }
        // A name that is no valid UTF-8 arrives percent-encoded; decoded it names no file.
        const QByteArray raw = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
        if (QFile::encodeName(QFile::decodeName(raw)) != raw) {
            m_log.log(LogText::localizedFormat("File name is not valid UTF-8 – skipped: %@", path), LogLevel::warning);
            continue;
        }
        paths << QDir::cleanPath(path);
    }
    if (!paths.isEmpty())
        m_pipeline.enqueue(paths);
    return true;
}

void ProcessingView::handleLink(const QString& link)
{
    const QUrl url(link);
    if (url.scheme() != QLatin1String("quillmark")) {
        UrlOpener::shared().open(url);
        return;
    }
    SettingsOpener::open(QStringLiteral("filing"));
}
