/*
 * Rebuilds a coloured text document from log entries and keeps the reader's place. follow connects
 * a log's change signal to setEntries, which first compares the list with the remembered count and
 * end ids, then rewrites the text and restores the scroll position. Colours come from the palette
 * at the time of the rebuild.
 */
#include "widgets/LogTextView.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>

LogTextView::LogTextView(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(11);
    font.setWeight(QFont::Normal);
    setFont(font);
    document()->setDocumentMargin(8);
    setAccessibleName(QStringLiteral("log"));
}

QColor LogTextView::colorFor(LogLevel level) const
{
    // Lightness runs from 0 to 255, so a text background in the lower half selects the colours for
    // dark themes.
    const bool dark = palette().color(QPalette::Base).lightness() < 128;
    switch (level) {
    case LogLevel::info: return palette().color(QPalette::Text);
    case LogLevel::success: return dark ? QColor(48, 209, 88) : QColor(52, 199, 89);
    case LogLevel::warning: return dark ? QColor(255, 159, 10) : QColor(255, 149, 0);
    case LogLevel::error: return dark ? QColor(255, 69, 58) : QColor(255, 59, 48);
    }
    return palette().color(QPalette::Text);
}

bool LogTextView::isAtEnd() const
{
    const QScrollBar* bar = verticalScrollBar();
    if (!bar)
        return true;
    return bar->value() >= bar->maximum() - endTolerance;
}

void LogTextView::setEntries(const QList<LogEntry>& entries, Formatter formatted)
{
    const int count = int(entries.size());
    const QUuid first = entries.isEmpty() ? QUuid() : entries.first().id;
    const QUuid last = entries.isEmpty() ? QUuid() : entries.last().id;
    // The count alone is not enough: when a full log drops its oldest entry for a new one, the
    // count stays at 1000 but both ids change. The initial count of -1 lets the first call through
    // even with an empty list.
    if (count == m_lastCount && first == m_firstId && last == m_lastId)
        return;
    m_lastCount = count;
    m_firstId = first;
    m_lastId = last;

    // Both values must be read before clear(), which empties the document and resets the scroll
    // bar.
    const bool atEnd = isAtEnd();
    const int keptScroll = verticalScrollBar()->value();

    QTextDocument* doc = document();
    doc->clear();
    QTextCursor cursor(doc);
    // The edit block groups the insertions, so the document is updated once instead of after each
    // entry.
    cursor.beginEditBlock();
    QTextCharFormat format;
    format.setFont(font());
    for (int i = 0; i < count; ++i) {
        format.setForeground(colorFor(entries[i].level));
        QString line = formatted(entries[i]);
        // Line breaks inside a message stay inside one entry's colour.
        line.replace(QLatin1Char('\n'), QChar::LineSeparator);
        // The separator starts a new text block. Three entries get two separators, which avoids an
        // empty line at the end.
        if (i + 1 < count)
            line.append(QChar::ParagraphSeparator);
        cursor.insertText(line, format);
    }
    cursor.endEditBlock();

    if (atEnd) {
        // Deferred to the event loop, so the maximum is read after the rebuild has finished.
        QTimer::singleShot(0, this, [this] { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); });
    } else {
        verticalScrollBar()->setValue(keptScroll);
    }
}

void LogTextView::follow(LogManager& log)
{
    auto update = [this, &log] { setEntries(log.entries(), [&log](const LogEntry& e) { return log.formatted(e); }); };
    // The connection ends when either the view or the log is destroyed, so the captured references
    // are not used afterwards.
    connect(&log, &LogManager::entriesChanged, this, update);
    update();
}
