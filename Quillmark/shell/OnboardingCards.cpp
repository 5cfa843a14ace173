#include "Quillmark/shell/OnboardingCards.h"

#include "Quillmark/ui/AppIcon.h"
#include "foundation/MessageFormat.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace OnboardingText {

QLabel* label(const QString& text, Role role, bool secondary, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    QFont font = l->font();
    switch (role) {
    case Role::title:
        font.setPixelSize(19);
        font.setWeight(QFont::Bold);
        break;
    case Role::body:
        font.setPixelSize(13);
        break;
    case Role::bodyMedium:
        font.setPixelSize(13);
        font.setWeight(QFont::Medium);
        break;
    case Role::callout:
        font.setPixelSize(12);
        break;
    case Role::caption:
        font.setPixelSize(11);
        break;
    case Role::badge:
        font.setPixelSize(10);
        font.setWeight(QFont::DemiBold);
        break;
    }
    l->setFont(font);
    if (secondary)
        l->setForegroundRole(QPalette::PlaceholderText);
    return l;
}

} // namespace OnboardingText

using OnboardingText::Role;

OnboardingSelectionMark::OnboardingSelectionMark(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(20, 20);
}

void OnboardingSelectionMark::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void OnboardingSelectionMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (m_selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.drawEllipse(circle);
        QPen tick(palette().color(QPalette::HighlightedText), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(tick);
        painter.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(circle.left() + circle.width() * 0.28, circle.top() + circle.height() * 0.52);
        path.lineTo(circle.left() + circle.width() * 0.44, circle.top() + circle.height() * 0.68);
        path.lineTo(circle.left() + circle.width() * 0.72, circle.top() + circle.height() * 0.34);
        painter.drawPath(path);
    } else {
        painter.setPen(QPen(palette().color(QPalette::PlaceholderText), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
    }
}

OnboardingCardFrame::OnboardingCardFrame(QWidget* parent)
    : RoundedBox(parent)
{
    setRadius(10);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSelectedLook(false);
}

void OnboardingCardFrame::setSelectedLook(bool selected)
{
    m_selected = selected;
    const QColor accent = palette().color(QPalette::Highlight);
    if (selected) {
        setFill(accent, 0.10);
        setBorder(accent, 1.0, 1.5);
    } else {
        setFill(palette().color(QPalette::PlaceholderText), 0.06);
        setBorder(Qt::transparent, 0, 0);
    }
}

void OnboardingCardFrame::setClickable(bool clickable)
{
    m_clickable = clickable;
    setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void OnboardingCardFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_clickable && isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    RoundedBox::mouseReleaseEvent(event);
}

void OnboardingCardFrame::keyPressEvent(QKeyEvent* event)
{
    if (m_clickable && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit clicked();
        return;
    }
    RoundedBox::keyPressEvent(event);
}

void OnboardingCardFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        setSelectedLook(m_selected);
    RoundedBox::changeEvent(event);
}

namespace {

// The symbol column of a card: 20 pixels in a column 28 wide.
QLabel* symbol(const QIcon& icon, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setFixedWidth(28);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(icon.pixmap(20, 20));
    return l;
}

} // namespace

OnboardingChoiceCard::OnboardingChoiceCard(const QIcon& icon, const QString& title, const QString& subtitle, QWidget* parent)
    : OnboardingCardFrame(parent)
    , m_mark(new OnboardingSelectionMark)
    , m_subtitle(OnboardingText::label(subtitle, Role::caption, true))
{
    setAccessibleName(title);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(symbol(icon, this));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(OnboardingText::label(title, Role::bodyMedium));
    m_subtitle->setWordWrap(true);
    texts->addWidget(m_subtitle);
    row->addLayout(texts, 1);
    row->addWidget(m_mark);
}

void OnboardingChoiceCard::setSelected(bool selected)
{
    setSelectedLook(selected);
    m_mark->setSelected(selected);
}

bool OnboardingChoiceCard::isSelected() const { return m_mark->isSelected(); }

QString OnboardingChoiceCard::subtitle() const { return m_subtitle->text(); }

OnboardingModelCard::OnboardingModelCard(QWidget* parent)
    : OnboardingCardFrame(parent)
    , m_mark(new OnboardingSelectionMark)
    , m_line(OnboardingText::label(QString(), Role::caption, true))
    , m_shared(OnboardingText::label(localized("Already on this computer – shared with Corvellan, Tarnwick and Pellbrook. No download needed."),
                                     Role::caption, true))
    , m_progressRow(new QWidget)
    , m_progress(new QProgressBar)
    , m_progressText(OnboardingText::label(QString(), Role::caption, true))
    , m_download(new QPushButton)
    , m_error(OnboardingText::label(QString(), Role::caption))
{
    setObjectName(QStringLiteral("onboarding-card-localMLX"));
    setAccessibleName(localized("Advanced image & document analysis"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(symbol(AppIcon::sparkles(), this), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(OnboardingText::label(localized("Advanced image & document analysis"), Role::bodyMedium));
    QLabel* badge = OnboardingText::label(localized("Recommended"), Role::badge);
    badge->setObjectName(QStringLiteral("onboarding-recommended-badge"));
    badge->setStyleSheet(QStringLiteral("QLabel { color: white; background: palette(highlight); border-radius: 8px; padding: 2px 7px; }"));
    titleRow->addWidget(badge);
    titleRow->addStretch();
    texts->addLayout(titleRow);
    m_line->setWordWrap(true);
    texts->addWidget(m_line);
    m_shared->setWordWrap(true);
    texts->addWidget(m_shared);
    header->addLayout(texts, 1);
    header->addWidget(m_mark, 0, Qt::AlignVCenter);
    column->addLayout(header);

    auto* progressRow = new QHBoxLayout(m_progressRow);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->setSpacing(8);
    m_progress->setObjectName(QStringLiteral("onboarding-download-progress"));
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(8);
    progressRow->addWidget(m_progress, 1);
    m_progressText->setObjectName(QStringLiteral("onboarding-download-text"));
    progressRow->addWidget(m_progressText);
    column->addWidget(m_progressRow);

    m_download->setObjectName(QStringLiteral("onboarding-download"));
    m_download->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_download);
    buttonRow->addStretch();
    column->addLayout(buttonRow);
    connect(m_download, &QPushButton::clicked, this, &OnboardingModelCard::downloadRequested);

    m_error->setObjectName(QStringLiteral("onboarding-download-error"));
    m_error->setWordWrap(true);
    QPalette errorPalette = m_error->palette();
    errorPalette.setColor(QPalette::WindowText, QColor(0xc0, 0x1c, 0x28));
    m_error->setPalette(errorPalette);
    column->addWidget(m_error);

    connect(this, &OnboardingCardFrame::clicked, this, [this] {
        if (m_form == Form::downloaded)
            emit chosen();
    });
}

void OnboardingModelCard::present(const CuratedMLXModel& model, const OnboardingDownloadState& state)
{
    m_line->setText(localizedFormat("%@ (%@) – %@", model.displayName, model.sizeDescription, localized(model.tagline)));
    if (state.downloadedModelIDs.contains(model.id))
        m_form = Form::downloaded;
    else if (state.downloadingModelID == model.id && state.downloadProgress)
        m_form = Form::progress;
    else
        m_form = Form::download;

    m_shared->setVisible(m_form == Form::downloaded);
    m_progressRow->setVisible(m_form == Form::progress);
    m_download->setVisible(m_form == Form::download);
    m_download->setText(localized("Download now") + QStringLiteral(" (") + model.sizeDescription + QLatin1Char(')'));
    m_download->setEnabled(!state.isDownloading);
    if (m_form == Form::progress) {
        const double fraction = std::clamp(*state.downloadProgress, 0.0, 1.0);
        m_progress->setValue(int(fraction * 1000));
        m_progressText->setText(OnboardingModelChoice::progressText(fraction, state.downloadBytes));
    }
    // The manager's message of this model's failed download, until the next one starts.
    const bool failed = m_form == Form::download && !state.isDownloading && state.downloadError
        && state.lastDownloadModelID == model.id;
    m_error->setText(failed ? *state.downloadError : QString());
    m_error->setVisible(failed);
    setClickable(m_form == Form::downloaded);
}

void OnboardingModelCard::setSelected(bool selected)
{
    setSelectedLook(selected);
    m_mark->setSelected(selected);
}

bool OnboardingModelCard::isSelected() const { return m_mark->isSelected(); }
