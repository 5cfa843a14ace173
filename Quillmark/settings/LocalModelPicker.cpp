#include "Quillmark/settings/LocalModelPicker.h"

#include "Quillmark/CuratedMLXModel.h"
#include "Quillmark/settings/DownloadRowState.h"
#include "Quillmark/doctypes/FlowLayout.h"
#include "Quillmark/settings/LocalModelPickerSymbols.h"
#include "widgets/Popover.h"
#include "widgets/Seams.h"
#include "widgets/SegmentedControl.h"
#include "drafting/DraftEngine.h"
#include "foundation/SettingsKeys.h"
#include "content/SharedModelCache.h"
#include "foundation/UserDefaults.h"
#include "widgets/HuggingFaceTokenField.h"
#include "foundation/MessageFormat.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using MessageFormat::localized;

namespace {

constexpr int maximumListHeight = 320;

QLabel* plain(const QString& content, QWidget* parent)
{
    auto* label = new QLabel(content, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString modelID()
{
    return UserDefaults::standard().string(SettingsKeys::mlxModelID).value_or(CuratedMLXModel::defaultText().id);
}

void clear(QLayout* layout)
{
    // Rows are rebuilt from a click of one of them: they go once the click has returned.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// Text styles of the picker, relative to the application's font.
enum class TextStyle { headline, callout, caption, caption2 };

QFont styled(QFont font, TextStyle style)
{
    const qreal base = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    switch (style) {
    case TextStyle::headline: font.setBold(true); break;
    case TextStyle::callout: font.setPointSizeF(std::max(7.0, base - 1)); break;
    case TextStyle::caption: font.setPointSizeF(std::max(7.0, base - 2)); break;
    case TextStyle::caption2: font.setPointSizeF(std::max(7.0, base - 2.5)); break;
    }
    return font;
}

void applyTextStyle(QWidget* widget, TextStyle style)
{
    widget->setFont(styled(widget->font(), style));
}

QColor orange()
{
    return QColor(0xc8, 0x64, 0x00);
}

QColor green()
{
    return QColor(0x1e, 0x8c, 0x32);
}

QColor secondary(const QWidget* widget)
{
    return widget->palette().color(QPalette::PlaceholderText);
}

QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

QString cssColour(const QColor& colour)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(QString::number(colour.alphaF(), 'f', 2));
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    widget->setStyleSheet(QStringLiteral("color: %1;").arg(cssColour(colour)));
}

QLabel* symbolPicture(const QString& symbol, const QColor& colour, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(LocalModelPickerSymbols::pixmap(symbol, colour, size, parent ? parent->devicePixelRatioF() : 1.0));
    label->setAccessibleName(symbol);
    return label;
}

QToolButton* symbolButton(const QString& symbol, const QColor& colour, const QString& help, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(LocalModelPickerSymbols::icon(symbol, colour));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(help);
    button->setAccessibleName(help);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 1px; }"));
    return button;
}

// A line of text that is cut off with "…" at its end when it is wider than its place.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }
    QSize sizeHint() const override { return QSize(0, QLabel::sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.setFont(font());
        const QRect area = contentsRect();
        painter.drawText(area, Qt::AlignLeading | Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

// The whole label area of a catalog row as one plain button; its children draw the content.
class RowButton : public QAbstractButton {
public:
    explicit RowButton(QWidget* parent) : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QSize(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QColor tintColour(const SuitabilityBadge& badge)
{
    return withOpacity(badge.tint == SuitabilityBadge::Tint::green ? green() : orange(), badge.opacity);
}

// A small markdown text whose only markup is one "[words](address)" link: rich text with that
// link, or the plain text without it when there is no such link.
QString linkText(const QString& markdown, bool* hasLink)
{
    static const QRegularExpression link(QStringLiteral(R"(\[([^\]]+)\]\(([^)\s]+)\))"));
    const QRegularExpressionMatch match = link.match(markdown);
    *hasLink = match.hasMatch();
    if (!match.hasMatch())
        return markdown;
    return markdown.left(match.capturedStart()).toHtmlEscaped() + QStringLiteral("<a href=\"") + match.captured(2).toHtmlEscaped()
        + QStringLiteral("\">") + match.captured(1).toHtmlEscaped() + QStringLiteral("</a>")
        + markdown.mid(match.capturedEnd()).toHtmlEscaped();
}

} // namespace

SymbolLabel::SymbolLabel(const QString& symbol, const QString& content, const QColor& colour, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    m_text = plain(content, this);
    const int size = std::max(10, m_text->fontMetrics().height() - 2);
    row->addWidget(symbolPicture(symbol, colour, size, this));
    setTextColour(m_text, colour);
    row->addWidget(m_text);
}

QString SymbolLabel::text() const
{
    return m_text->text();
}

QList<CuratedMLXModel> LocalModelPicker::filteredCuratedModels(const std::set<ModellEigenschaft>& gefordert)
{
    const auto passes = [](const CuratedMLXModel& entry, ModellEigenschaft eigenschaft) {
        switch (eigenschaft) {
        case ModellEigenschaft::verfassen: return DraftEngine::writingFitness(entry.id) == DraftEngine::WritingFitness::suitable;
        case ModellEigenschaft::bilder: return entry.isVision;
        case ModellEigenschaft::formulare:
            return DraftEngine::readingFitness(entry.id, entry.isVision) == DraftEngine::ReadingFitness::suitable;
        }
        return false;
    };
    QList<CuratedMLXModel> kept;
    for (const CuratedMLXModel& entry : CuratedMLXModel::all()) {
        if (std::all_of(gefordert.begin(), gefordert.end(), [&](ModellEigenschaft e) { return passes(entry, e); }))
            kept << entry;
    }
    return kept;
}

QList<SuitabilityBadge> LocalModelPicker::abzeichen(const CuratedMLXModel& entry)
{
    QList<SuitabilityBadge> badges;
    switch (DraftEngine::writingFitness(entry.id)) {
    case DraftEngine::WritingFitness::tooSmall:
        badges << SuitabilityBadge { localized("not for writing"), QStringLiteral("pencil.slash"), SuitabilityBadge::Tint::orange, 1.0,
                                     localized("Too small for “Compose documents” \u2013 it does not hold a contract together. Fine for the rest.") };
        break;
    case DraftEngine::WritingFitness::borderline:
        badges << SuitabilityBadge { localized("writing: tight"), QStringLiteral("exclamationmark.triangle"), SuitabilityBadge::Tint::orange, 0.85,
                                     localized("Works for “Compose documents”, but produces rejects more often.") };
        break;
    case DraftEngine::WritingFitness::suitable:
    case DraftEngine::WritingFitness::unknown: break;
    }
    switch (DraftEngine::readingFitness(entry.id, entry.isVision)) {
    case DraftEngine::ReadingFitness::borderline:
        badges << SuitabilityBadge { localized("forms: tight"), QStringLiteral("tablecells"), SuitabilityBadge::Tint::orange, 0.85,
                                     localized("Reads handwritten forms, but gets digits wrong often. A larger vision model is markedly better here.") };
        break;
    case DraftEngine::ReadingFitness::suitable:
        badges << SuitabilityBadge { localized("good for forms"), QStringLiteral("tablecells.badge.ellipsis"), SuitabilityBadge::Tint::green, 1.0,
                                     localized("Tried on handwritten forms: read every line correctly.") };
        break;
    case DraftEngine::ReadingFitness::textOnly:
    case DraftEngine::ReadingFitness::unknown: break;
    }
    return badges;
}

LocalModelPicker::Confirmation LocalModelPicker::downloadConfirmation(const std::optional<QString>& id, const std::optional<QString>& size)
{
    Confirmation c;
    c.title = localized("Download model \"%1\" from Hugging Face now?").arg(id.value_or(QString()));
    c.message = size ? localized("Download size: %1. The model is stored locally and runs entirely on this computer.").arg(*size)
                     : localized("The model is stored locally and runs entirely on this computer.");
    return c;
}

LocalModelPicker::Confirmation LocalModelPicker::deleteConfirmation(const std::optional<QString>& id, bool shared)
{
    Confirmation c;
    c.title = localized("Delete downloaded model \"%1\" from disk?").arg(id.value_or(QString()));
    c.message = shared ? localized("It can be downloaded again at any time. The model folder is shared with other Veltane apps on this computer "
                              "\u2013 they lose the model too.")
                       : localized("It can be downloaded again at any time.");
    return c;
}

LocalModelPicker::LocalModelPicker(LocalModelManager& manager, QWidget* parent) : QWidget(parent), m_manager(manager)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    m_source = new SegmentedControl({ localized("Curated"), localized("Custom"), localized("Local Folder") }, this);
    m_source->setAccessibleName(localized("Model Source"));
    auto* sourceRow = new QHBoxLayout;
    sourceRow->setSpacing(8);
    QLabel* sourceLabel = plain(localized("Model Source"), this);
    sourceLabel->setBuddy(m_source);
    sourceRow->addWidget(sourceLabel);
    sourceRow->addWidget(m_source, 1);
    layout->addLayout(sourceRow);
    m_sources = new QStackedWidget(this);
    layout->addWidget(m_sources);

    auto* catalog = new QWidget(m_sources);
    auto* catalogLayout = new QVBoxLayout(catalog);
    catalogLayout->setContentsMargins(0, 0, 0, 0);
    catalogLayout->setSpacing(10);
    catalogLayout->addWidget(buildFilterBar());
    auto* scroll = new QScrollArea(catalog);
    m_scroll = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget(scroll);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    m_catalog = new QVBoxLayout;
    m_catalog->setSpacing(0);
    listLayout->addLayout(m_catalog);
    m_noMatch = plain(localized("No model in this list has all of the selected properties. Remove a filter \u2013 or look under “Custom” "
                           "for a model from Hugging Face."),
                      list);
    m_noMatch->setWordWrap(true);
    m_noMatch->setContentsMargins(0, 12, 0, 12);
    applyTextStyle(m_noMatch, TextStyle::caption);
    m_noMatch->setForegroundRole(QPalette::PlaceholderText);
    listLayout->addWidget(m_noMatch);
    listLayout->addStretch();
    scroll->setWidget(list);
    catalogLayout->addWidget(scroll);
    catalogLayout->addStretch();
    m_sources->addWidget(catalog);

    auto* custom = new QWidget(m_sources);
    auto* customLayout = new QVBoxLayout(custom);
    customLayout->setContentsMargins(0, 0, 0, 0);
    customLayout->setSpacing(8);
    // The search row: magnifying glass, a frameless field and the busy indicator on a faint
    // rounded background.
    auto* searchBox = new QFrame(custom);
    searchBox->setObjectName(QStringLiteral("hub-search-row"));
    searchBox->setStyleSheet(QStringLiteral("QFrame#hub-search-row { background: %1; border-radius: 6px; }")
                                 .arg(cssColour(withOpacity(secondary(custom), 0.08))));
    auto* searchRow = new QHBoxLayout(searchBox);
    searchRow->setContentsMargins(6, 6, 6, 6);
    searchRow->setSpacing(6);
    m_searchSymbol = new QLabel(searchBox);
    const int glass = std::max(12, m_searchSymbol->fontMetrics().height() - 2);
    m_searchSymbol->setPixmap(LocalModelPickerSymbols::themedIcon(QStringLiteral("magnifyingglass"), secondary(custom), glass)
                                  .pixmap(QSize(glass, glass), custom->devicePixelRatioF()));
    m_searchSymbol->setAccessibleName(QStringLiteral("magnifyingglass"));
    searchRow->addWidget(m_searchSymbol);
    m_query = new QLineEdit(searchBox);
    m_query->setFrame(false);
    m_query->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    m_query->setPlaceholderText(QStringLiteral("mlx-community/…"));
    m_query->setAccessibleName(localized("Model ID or search term"));
    searchRow->addWidget(m_query, 1);
    // Spins while a hub search is under way.
    auto* searching = new QProgressBar(searchBox);
    searching->setObjectName(QStringLiteral("hub-search-busy"));
    searching->setRange(0, 0);
    searching->setTextVisible(false);
    searching->setFixedSize(40, 6);
    searching->hide();
    searchRow->addWidget(searching);
    customLayout->addWidget(searchBox);
    m_hits = new QVBoxLayout;
    customLayout->addLayout(m_hits);
    m_customStatus = new QVBoxLayout;
    m_customStatus->setContentsMargins(0, 0, 0, 0);
    customLayout->addLayout(m_customStatus);
    customLayout->addStretch();
    searchBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_sources->addWidget(custom);

    auto* folder = new QWidget(m_sources);
    auto* folderLayout = new QHBoxLayout(folder);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    m_folderName = plain(localized("No folder selected"), folder);
    m_folderName->setForegroundRole(QPalette::PlaceholderText);
    auto* choose = new QPushButton(localized("Choose Folder…"), folder);
    folderLayout->addWidget(m_folderName, 1);
    folderLayout->addWidget(choose);
    m_sources->addWidget(folder);

    m_error = plain(QString(), this);
    m_error->setWordWrap(true);
    applyTextStyle(m_error, TextStyle::caption);
    m_error->setStyleSheet(QStringLiteral("color: #c81e1e;"));
    layout->addWidget(m_error);
    m_token = new HuggingFaceTokenField(this);
    layout->addWidget(m_token);

    m_search = std::make_unique<HubSearchScheduler<HFModelSearchResult>>(
        [](const QString& query) { return LocalModelManager::searchModels(query); }, makeQtDelayTimer(), [this, searching] {
            searching->setVisible(m_search->isSearching());
            fillHits();
        });

    const QStringList sources { QStringLiteral("curated"), QStringLiteral("custom"), QStringLiteral("local") };
    const int stored = std::max(0, int(sources.indexOf(UserDefaults::standard().stringValue(SettingsKeys::mlxModelSource))));
    m_source->setCurrentIndex(stored);
    connect(m_source, &SegmentedControl::currentChanged, this, [this, sources](int index) {
        UserDefaults::standard().setString(SettingsKeys::mlxModelSource, sources.value(index, sources[0]));
        showSource(index);
    });
    connect(m_query, &QLineEdit::textChanged, this, [this](const QString& query) {
        if (const std::optional<QString> id = typedModelId(query))
            UserDefaults::standard().setString(SettingsKeys::mlxModelID, *id);
        m_search->schedule(query);
        refresh();
    });
    connect(choose, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> path = m_manager.pickLocalFolder(this))
            m_folderName->setText(QFileInfo(*path).fileName());
    });
    connect(&m_manager, &LocalModelManager::stateChanged, this, [this] {
        // A filter another page left is taken over at once (which reports a change again).
        if (m_manager.pendingCapabilityFilter())
            consumePendingFilter();
        else
            refresh();
    });

    // The remembered folder is a plain path; one that is gone leaves "No folder selected".
    const QVariant bookmark = UserDefaults::standard().object(SettingsKeys::mlxLocalModelBookmark);
    const QString folderPath = bookmark.typeId() == QMetaType::QByteArray ? QString::fromUtf8(bookmark.toByteArray()) : bookmark.toString();
    if (!folderPath.isEmpty() && QFileInfo(folderPath).isDir())
        m_folderName->setText(QFileInfo(QDir::cleanPath(folderPath)).fileName());
    if (stored == 1)
        m_query->setText(modelID());
    m_manager.refreshDownloadedState();
    showSource(stored);
    consumePendingFilter();
}

LocalModelPicker::~LocalModelPicker()
{
    if (m_explanation)
        m_explanation->disconnect(this);
}

QWidget* LocalModelPicker::buildFilterBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    for (ModellEigenschaft eigenschaft : ModellEigenschaften::all()) {
        auto* chip = new QHBoxLayout;
        chip->setSpacing(3);
        auto* toggle = new QCheckBox(ModellEigenschaften::titel(eigenschaft), bar);
        applyTextStyle(toggle, TextStyle::callout);
        connect(toggle, &QCheckBox::toggled, this, [this, eigenschaft](bool on) { setRequired(eigenschaft, on); });
        QToolButton* explain = symbolButton(QStringLiteral("questionmark.circle"), secondary(bar), QString(), bar);
        explain->setAccessibleName(ModellEigenschaften::titel(eigenschaft));
        connect(explain, &QToolButton::clicked, this, [this, eigenschaft] { toggleExplanation(eigenschaft); });
        chip->addWidget(toggle);
        chip->addWidget(explain);
        row->addLayout(chip);
        m_toggles[eigenschaft] = toggle;
        m_explainButtons[eigenschaft] = explain;
    }
    row->addStretch();
    return bar;
}

void LocalModelPicker::setRequired(ModellEigenschaft eigenschaft, bool required)
{
    const bool changed = required ? m_gefordert.insert(eigenschaft).second : m_gefordert.erase(eigenschaft) > 0;
    if (changed)
        fillCatalog();
}

void LocalModelPicker::toggleExplanation(ModellEigenschaft eigenschaft)
{
    const bool wasOpen = m_erklaerungZu == eigenschaft;
    if (m_explanation) {
        m_explanation->disconnect(this);
        m_explanation->hide();
        m_explanation->deleteLater();
    }
    m_erklaerungZu.reset();
    if (wasOpen)
        return;

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(6);
    QLabel* title = plain(ModellEigenschaften::titel(eigenschaft), body);
    applyTextStyle(title, TextStyle::headline);
    QLabel* explanation = plain(ModellEigenschaften::erklaerung(eigenschaft), body);
    applyTextStyle(explanation, TextStyle::callout);
    explanation->setWordWrap(true);
    for (QLabel* label : { title, explanation }) {
        label->setFixedWidth(320);
        label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        column->addWidget(label);
    }
    m_explanation = new Popover(m_explainButtons.at(eigenschaft), body);
    m_erklaerungZu = eigenschaft;
    connect(m_explanation, &Popover::closed, this, [this, eigenschaft] {
        if (m_erklaerungZu == eigenschaft)
            m_erklaerungZu.reset();
    });
    m_explanation->popup();
}

void LocalModelPicker::consumePendingFilter()
{
    const std::optional<std::set<ModellEigenschaft>> pending = m_manager.pendingCapabilityFilter();
    if (!pending)
        return;
    m_gefordert = *pending;
    for (const auto& [eigenschaft, toggle] : m_toggles) {
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(m_gefordert.contains(eigenschaft));
    }
    UserDefaults::standard().setString(SettingsKeys::mlxModelSource, QStringLiteral("curated"));
    m_source->setCurrentIndex(0);
    showSource(0);
    m_manager.setPendingCapabilityFilter(std::nullopt);
}

DownloadSnapshot LocalModelPicker::snapshot() const
{
    DownloadSnapshot s;
    s.isDownloading = m_manager.isDownloading();
    s.downloadingModelID = m_manager.downloadingModelID();
    s.progress = m_manager.downloadProgress();
    if (const std::optional<LocalModelManager::Bytes> bytes = m_manager.downloadBytes())
        s.bytes = std::make_pair(bytes->completed, bytes->total);
    s.downloadedModelIDs = m_manager.downloadedModelIDs();
    return s;
}

void LocalModelPicker::showSource(int index)
{
    m_sources->setCurrentIndex(index);
    // The stack is as tall as the source shown, not as the tallest one.
    for (int page = 0; page < m_sources->count(); ++page)
        m_sources->widget(page)->setSizePolicy(page == index ? QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred)
                                                             : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
    m_sources->updateGeometry();
    m_token->setVisible(index != 2);
    if (index == 1 && m_search->results().isEmpty())
        m_search->schedule(m_query->text());
    refresh();
}

void LocalModelPicker::refresh()
{
    m_error->setText(m_manager.downloadError().value_or(QString()));
    m_error->setVisible(m_manager.downloadError().has_value());
    fillCatalog();
    fillCustomStatus();
}

void LocalModelPicker::fillCustomStatus()
{
    clear(m_customStatus);
    m_customView = DownloadStatusView();
    const QString id = modelID();
    const DownloadSnapshot state = snapshot();
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    addStatusControl(row, StatusPlace::customRow, id, std::nullopt, customDownloadRow(id, state, LocalModelManager::byteProgressText), state,
                     m_customView);
    m_customStatus->addWidget(line);
    line->show();
}

void LocalModelPicker::fillCatalog()
{
    clear(m_catalog);
    m_rows.clear();
    m_rowOrder.clear();
    const DownloadSnapshot state = snapshot();
    const QList<CuratedMLXModel> shown = filteredCuratedModels(m_gefordert);
    for (const CuratedMLXModel& model : shown) {
        if (!m_rowOrder.isEmpty()) {
            auto* divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            divider->setFrameShadow(QFrame::Plain);
            divider->setForegroundRole(QPalette::Mid);
            m_catalog->addWidget(divider);
            divider->show();
        }
        // Shown at once, so that the list's height below counts the new rows.
        QWidget* row = catalogRowWidget(model, state);
        m_catalog->addWidget(row);
        row->show();
        m_rowOrder << model.id;
    }
    m_noMatch->setVisible(shown.isEmpty());
    // The list is as tall as its rows, up to 320; beyond that it scrolls.
    m_scroll->setFixedHeight(std::min(maximumListHeight, m_scroll->widget()->layout()->sizeHint().height()));
}

QWidget* LocalModelPicker::catalogRowWidget(const CuratedMLXModel& model, const DownloadSnapshot& state)
{
    CatalogRowView view;
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 6, 0, 6);
    row->setSpacing(8);
    const bool downloaded = state.downloadedModelIDs.contains(model.id);
    const bool selected = downloaded && modelID() == model.id;

    auto* select = new RowButton(line);
    select->setToolTip(downloaded ? localized("Select this model") : localized("Download this model to use it"));
    select->setAccessibleName(model.displayName);
    auto* about = new QVBoxLayout(select);
    about->setContentsMargins(0, 0, 0, 0);
    about->setSpacing(3);
    auto* head = new QHBoxLayout;
    head->setSpacing(10);
    view.selection = selected ? symbolPicture(QStringLiteral("checkmark.circle.fill"), line->palette().color(QPalette::Highlight), 14, select)
                              : symbolPicture(QStringLiteral("circle"), secondary(line), 14, select);
    view.selection->setFixedWidth(16);
    head->addWidget(view.selection);
    auto* nameGroup = new QWidget(select);
    nameGroup->setFixedWidth(178);
    auto* names = new QHBoxLayout(nameGroup);
    names->setContentsMargins(0, 0, 0, 0);
    names->setSpacing(6);
    QLabel* name = plain(model.displayName, nameGroup);
    QFont medium = name->font();
    medium.setWeight(QFont::Medium);
    name->setFont(medium);
    setTextColour(name, withOpacity(line->palette().color(QPalette::WindowText), downloaded ? 1.0 : 0.6));
    names->addWidget(name);
    if (model.isRecommended) {
        QLabel* recommended = plain(localized("Recommended"), nameGroup);
        QFont badge = styled(recommended->font(), TextStyle::caption2);
        badge.setWeight(QFont::DemiBold);
        recommended->setFont(badge);
        const int radius = (recommended->fontMetrics().height() + 2) / 2;
        recommended->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: %2px; padding: 1px 6px;")
                                       .arg(cssColour(line->palette().color(QPalette::Highlight)))
                                       .arg(radius));
        names->addWidget(recommended);
    }
    names->addStretch();
    head->addWidget(nameGroup);
    QLabel* size = plain(model.sizeDescription, select);
    applyTextStyle(size, TextStyle::callout);
    size->setForegroundRole(QPalette::PlaceholderText);
    size->setFixedWidth(48);
    size->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    head->addWidget(size);
    auto* badges = new QWidget(select);
    badges->setMinimumWidth(168);
    badges->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The badges wrap onto a second line where their texts are long (German, Finnish …).
    auto* badgeRow = new FlowLayout(badges, 8);
    badgeRow->setContentsMargins(0, 0, 0, 0);
    for (const SuitabilityBadge& badge : abzeichen(model)) {
        auto* mark = new SymbolLabel(badge.symbol, badge.label, tintColour(badge), badges);
        applyTextStyle(mark, TextStyle::caption2);
        mark->setToolTip(badge.helpText);
        badgeRow->addWidget(mark);
        view.badges << mark;
    }
    head->addWidget(badges, 1);
    about->addLayout(head);
    auto* tagline = new ElidedLabel(localized(model.tagline), select);
    applyTextStyle(tagline, TextStyle::caption);
    tagline->setForegroundRole(QPalette::PlaceholderText);
    tagline->setContentsMargins(26, 0, 0, 0);
    about->addWidget(tagline);
    row->addWidget(select, 1);
    view.select = select;
    row->addSpacing(8);

    auto* control = new QHBoxLayout;
    row->addLayout(control);
    addStatusControl(control, StatusPlace::catalogRow, model.id, model.sizeDescription,
                     catalogDownloadRow(model.id, state, LocalModelManager::byteProgressText), state, view);

    view.hubPage = symbolButton(QStringLiteral("arrow.up.forward.square"), secondary(line), localized("View on Hugging Face"), line);
    view.hubPage->setFixedWidth(18);
    const QUrl page = model.huggingFaceURL();
    connect(view.hubPage, &QAbstractButton::clicked, this, [page] { UrlOpener::shared().open(page); });
    row->addWidget(view.hubPage, 0, Qt::AlignTrailing);

    connect(select, &QAbstractButton::clicked, this, [this, model] {
        switch (catalogRowClick(model.id, snapshot())) {
        case RowClick::select:
            UserDefaults::standard().setString(SettingsKeys::mlxModelID, model.id);
            UserDefaults::standard().setBool(SettingsKeys::mlxModelIsVision, model.isVision);
            UserDefaults::standard().setBool(SettingsKeys::sendImageToLLM, model.isVision);
            refresh();
            break;
        case RowClick::askDownload: askDownload(model.id, model.sizeDescription); break;
        case RowClick::nothing: break;
        }
    });
    m_rows.insert(model.id, view);
    return line;
}

void LocalModelPicker::addStatusControl(QHBoxLayout* into, StatusPlace place, const QString& id, const std::optional<QString>& size,
                                         const DownloadRow& status, const DownloadSnapshot& state, DownloadStatusView& view)
{
    QWidget* owner = into->parentWidget();
    const bool catalog = place == StatusPlace::catalogRow;
    switch (status.kind) {
    case DownloadRow::Kind::progress: {
        into->setSpacing(6);
        view.progress = new QProgressBar(owner);
        view.progress->setRange(0, 1000);
        view.progress->setValue(int(std::clamp(state.progress.value_or(0.0), 0.0, 1.0) * 1000));
        view.progress->setTextVisible(false);
        if (catalog) {
            view.progress->setFixedSize(70, 6);
        } else {
            view.progress->setFixedHeight(6);
            view.progress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
        into->addWidget(view.progress, catalog ? 0 : 1);
        if (catalog) {
            // Percentage with the byte line below it, both aligned trailing.
            auto* numbers = new QVBoxLayout;
            numbers->setSpacing(1);
            view.percent = plain(status.percentText, owner);
            applyTextStyle(view.percent, TextStyle::caption);
            view.percent->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
            numbers->addWidget(view.percent);
            if (status.byteText) {
                view.bytes = plain(*status.byteText, owner);
                applyTextStyle(view.bytes, TextStyle::caption2);
                view.bytes->setForegroundRole(QPalette::PlaceholderText);
                view.bytes->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
                numbers->addWidget(view.bytes);
            }
            into->addLayout(numbers);
        } else {
            view.percent = plain(status.percentText + (status.byteText ? QStringLiteral(" · ") + *status.byteText : QString()), owner);
            applyTextStyle(view.percent, TextStyle::caption);
            into->addWidget(view.percent);
        }
        view.percent->setForegroundRole(QPalette::PlaceholderText);
        view.cancel = symbolButton(QStringLiteral("xmark.circle"), secondary(owner), localized("Cancel"), owner);
        connect(view.cancel, &QAbstractButton::clicked, this, [this] { m_manager.cancelDownload(); });
        into->addWidget(view.cancel);
        break;
    }
    case DownloadRow::Kind::downloaded: {
        into->setSpacing(8);
        if (catalog) {
            view.downloaded = symbolPicture(QStringLiteral("checkmark.circle"), green(), 16, owner);
            view.downloaded->setToolTip(localized("Downloaded"));
        } else {
            auto* done = new SymbolLabel(QStringLiteral("checkmark.circle"), localized("Downloaded"), green(), owner);
            applyTextStyle(done, TextStyle::caption);
            view.downloaded = done;
        }
        into->addWidget(view.downloaded);
        if (!catalog)
            into->addStretch();
        view.trash = symbolButton(QStringLiteral("trash"), owner->palette().color(QPalette::WindowText), localized("Remove downloaded model from disk"),
                                  owner);
        view.trash->setEnabled(status.buttonEnabled);
        connect(view.trash, &QAbstractButton::clicked, this, [this, id] { askDelete(id); });
        into->addWidget(view.trash);
        break;
    }
    case DownloadRow::Kind::download: {
        if (!catalog)
            into->addStretch();
        view.download = new QPushButton(
            LocalModelPickerSymbols::icon(QStringLiteral("arrow.down.circle"), owner->palette().color(QPalette::ButtonText), 14), localized("Download"),
            owner);
        if (catalog)
            applyTextStyle(view.download, TextStyle::callout);
        view.download->setEnabled(status.buttonEnabled);
        connect(view.download, &QPushButton::clicked, this, [this, id, size] { askDownload(id, size); });
        into->addWidget(view.download);
        break;
    }
    }
}

void LocalModelPicker::fillHits()
{
    clear(m_hits);
    if (!m_search->results().isEmpty() && m_query->text().trimmed().isEmpty())
        m_hits->addWidget(plain(localized("Most downloaded MLX models on Hugging Face"), this));
    for (const HFModelSearchResult& hit : m_search->results()) {
        auto* button = new QPushButton(hit.downloads >= 1 ? hit.id + QStringLiteral("   ↓ ") + QString::number(hit.downloads) : hit.id,
                                       this);
        button->setFlat(true);
        const QString id = hit.id;
        connect(button, &QPushButton::clicked, this, [this, id] {
            UserDefaults::standard().setString(SettingsKeys::mlxModelID, id);
            m_search->clearResults();
            m_query->setText(id);
        });
        m_hits->addWidget(button);
    }
}

void LocalModelPicker::askDownload(const QString& id, const std::optional<QString>& size)
{
    if (m_confirmation || m_manager.isDownloading() || !isDownloadableModelId(id))
        return;
    m_pendingDownloadID = id;
    m_pendingDownloadSize = size;
    const Confirmation c = downloadConfirmation(m_pendingDownloadID, m_pendingDownloadSize);
    auto* box = new QMessageBox(QMessageBox::Question, QString(), c.title, QMessageBox::Cancel, this);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(c.message);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* yes = box->addButton(localized("Download"), QMessageBox::AcceptRole);
    box->setDefaultButton(yes);
    connect(box, &QMessageBox::finished, this, [this, box, yes] {
        if (box->clickedButton() == yes && m_pendingDownloadID)
            m_manager.download(*m_pendingDownloadID);
        m_pendingDownloadID.reset();
        m_confirmation = nullptr;
    });
    m_confirmation = box;
    box->open();
}

void LocalModelPicker::askDelete(const QString& id)
{
    if (m_confirmation || m_manager.isDownloading())
        return;
    m_pendingDeleteID = id;
    const Confirmation c = deleteConfirmation(m_pendingDeleteID, SharedModelCache::isShared());
    auto* box = new QMessageBox(QMessageBox::Warning, QString(), c.title, QMessageBox::Cancel, this);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(c.message);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* yes = box->addButton(localized("Delete"), QMessageBox::DestructiveRole);
    box->setDefaultButton(qobject_cast<QPushButton*>(box->button(QMessageBox::Cancel)));
    connect(box, &QMessageBox::finished, this, [this, box, yes] {
        if (box->clickedButton() == yes && m_pendingDeleteID)
            m_manager.deleteModel(*m_pendingDeleteID);
        m_pendingDeleteID.reset();
        m_confirmation = nullptr;
    });
    m_confirmation = box;
    box->open();
}

ImagesHint::ImagesHint(LocalModelManager& manager, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_label = new QLabel(this);
    applyTextStyle(m_label, TextStyle::caption);
    m_label->setWordWrap(true);
    bool hasLink = false;
    const QString content = linkText(localized("The system model in this version can only process text and PDF documents \u2013 not photos or "
                                          "images. If you want to analyze images, [click here](quillmark://vision-models) to download a "
                                          "suitable model."),
                                     &hasLink);
    m_label->setTextFormat(hasLink ? Qt::RichText : Qt::PlainText);
    m_label->setText(content);
    m_label->setOpenExternalLinks(false);
    m_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setTextColour(m_label, orange());
    QLabel* symbol = symbolPicture(QStringLiteral("exclamationmark.triangle.fill"), orange(), std::max(10, m_label->fontMetrics().height() - 2), this);
    row->addWidget(symbol, 0, Qt::AlignTop);
    row->addWidget(m_label, 1);
    connect(m_label, &QLabel::linkActivated, this, [this, &manager](const QString& link) {
        if (openLink(link, manager))
            emit providerSwitched();
    });
}

bool ImagesHint::openLink(const QString& link, LocalModelManager& manager)
{
    const QUrl url(link);
    if (url.scheme().compare(QLatin1String("quillmark"), Qt::CaseInsensitive) != 0) {
        UrlOpener::shared().open(url);
        return false;
    }
    manager.setPendingCapabilityFilter(std::set<ModellEigenschaft> { ModellEigenschaft::bilder });
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("localMLX"));
    return true;
}
