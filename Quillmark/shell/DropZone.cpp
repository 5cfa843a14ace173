/*
 * Accepts drags that hold a local file, shows by colour and symbol that it would take them, and
 * passes the dropped URLs to a handler. dragEnterEvent makes the decision and setTargeted records
 * it; move events reuse it, and leaving or dropping clears it. The texts are added from outside
 * through texts() and sit below the symbol, centred between two stretches.
 */
#include "Quillmark/shell/DropZone.h"

#include "Quillmark/ui/AppIcon.h"

#include <QDragEnterEvent>
#include <QLayout>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

DropZone::DropZone(QWidget* parent)
    : RoundedBox(parent)
    , m_symbol(new QLabel)
    , m_texts(new QVBoxLayout)
{
    setObjectName(QStringLiteral("drop-zone"));
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setRadius(16);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 16, 12, 16);
    layout->setSpacing(10);
    layout->addStretch(1);
    m_symbol->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_symbol);
    m_texts->setSpacing(10);
    layout->addLayout(m_texts);
    layout->addStretch(1);
    setTargeted(false);
}

QSize DropZone::minimumSizeHint() const
{
    // At least 140 high, and never lower than its texts need.
    QSize size = RoundedBox::minimumSizeHint();
    int needed = size.height();
    // Wrapped texts grow taller as the zone narrows, so the layout is asked for its height at the
    // present width. A need of 190 gives 190 - 32 = 158; a need of 150 gives 118, which the floor
    // lifts to 140, provided the base hint is no higher.
    if (layout() && layout()->hasHeightForWidth() && width() > 0)
        needed = std::max(needed, layout()->heightForWidth(width()) - 32); // the stretches may shrink
    size.setHeight(std::max(needed, 140));
    return size;
}

// One local file is enough, so a mixed list passes and an empty one does not.
bool DropZone::carriesLocalFile(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            return true;
    return false;
}

void DropZone::setTargeted(bool targeted)
{
    m_targeted = targeted;
    const QColor fillBase = palette().color(QPalette::Mid);
    setFill(fillBase, targeted ? 0.35 : 0.18);
    if (targeted)
        setBorder(palette().color(QPalette::Highlight), 1.0, 2.5);
    else
        setBorder(palette().color(QPalette::PlaceholderText), 0.35, 1.5);
    setDash({ 7, 6 });
    // A tray taking the file while a drag is over the zone, else a document going up.
    const QColor symbolColor = targeted ? palette().color(QPalette::Highlight) : palette().color(QPalette::PlaceholderText);
    // The symbol is a pixmap with its colour painted in, so it has to be made anew for each change
    // of state.
    m_symbol->setPixmap(AppIcon::symbol(targeted ? QStringLiteral("drop-tray") : QStringLiteral("drop-document"), symbolColor, 34,
                                        devicePixelRatioF()));
}

void DropZone::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && carriesLocalFile(event->mimeData()->urls())) {
        // Qt sends the later move and drop events only to a widget that accepted the enter event.
        event->acceptProposedAction();
        setTargeted(true);
    } else {
        event->ignore();
    }
}

void DropZone::dragMoveEvent(QDragMoveEvent* event)
{
    // Move events arrive in quick succession, so the answer given on entry is reused instead of
    // reading the URLs again.
    if (m_targeted)
        event->acceptProposedAction();
    else
        event->ignore();
}

void DropZone::dragLeaveEvent(QDragLeaveEvent* event)
{
    setTargeted(false);
    RoundedBox::dragLeaveEvent(event);
}

void DropZone::dropEvent(QDropEvent* event)
{
    // A drop is not followed by a leave event, so the highlight is cleared here, and before the
    // handler runs, which may take time.
    setTargeted(false);
    const QList<QUrl> urls = event->mimeData()->hasUrls() ? event->mimeData()->urls() : QList<QUrl>();
    // The handler gets the whole list, including URLs that are not local, and its result decides
    // whether the drop counts as taken. Without a handler the drop is ignored.
    if (m_handler && m_handler(urls))
        event->acceptProposedAction();
    else
        event->ignore();
}
