/*
 * Toggles an explanatory popover from a small icon button; toggle() builds the popover on the
 * first opening, reuses it afterwards and learns from its closed() signal that it has gone.
 */
#include "Quillmark/ui/HilfeKnopf.h"

#include "widgets/Popover.h"
#include "foundation/MessageFormat.h"

#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

HilfeKnopf::HilfeKnopf(const QString& text, const QString& kennung, QWidget* parent)
    : QToolButton(parent)
    , m_text(text)
{
    // An empty kennung falls back to "hilfe", so several buttons can end up with the same object
    // name.
    const QString id = kennung.isEmpty() ? QStringLiteral("hilfe") : kennung;
    setObjectName(id);
    setAccessibleName(id);
    setAutoRaise(true);
    // The button can be reached by Tab, but a mouse click doesn't pull the focus away from a field
    // being edited.
    setFocusPolicy(Qt::TabFocus);
    setIcon(QIcon::fromTheme(QStringLiteral("help-about"), style()->standardIcon(QStyle::SP_MessageBoxQuestion)));
    setIconSize(QSize(14, 14));
    setToolTip(MessageFormat::localized("What is this?"));
    setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    connect(this, &QToolButton::clicked, this, &HilfeKnopf::toggle);
}

void HilfeKnopf::toggle()
{
    // m_offen isn't changed here; the closed() handler below resets it, however the popover came
    // to close.
    if (m_offen) {
        if (m_popover)
            m_popover->hide();
        return;
    }
    if (!m_popover) {
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        layout->setContentsMargins(margin, margin, margin, margin);
        auto* label = new QLabel(m_text);
        label->setObjectName(QStringLiteral("hilfe-text"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFixedWidth(columnWidth);
        label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        QFont font = label->font();
        font.setPixelSize(12);
        label->setFont(font);
        layout->addWidget(label);
        m_popover = new Popover(this, body);
        connect(m_popover, &Popover::closed, this, [this] { m_offen = false; });
    }
    m_offen = true;
    m_popover->popup();
}
