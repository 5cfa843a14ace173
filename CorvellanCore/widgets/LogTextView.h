#pragma once

#include "foundation/LogManager.h"

#include <QPlainTextEdit>

#include <functional>

// The log pane: log entries as coloured, selectable, read-only monospaced text. The text is
// rebuilt from all entries when they change (the log keeps at most 1000). While the user looks
// at the end (within 24 points), new lines scroll into view; after scrolling back, the view
// stays where it is. Colours: info in the text colour of the palette, success green, warning
// orange, error red.
class LogTextView : public QPlainTextEdit {
    Q_OBJECT
public:
    using Formatter = std::function<QString(const LogEntry&)>;

    explicit LogTextView(QWidget* parent = nullptr);

    // Shows entries; unchanged entries leave the text (and the user's selection) alone.
    void setEntries(const QList<LogEntry>& entries, Formatter formatted);

    // Follows a log: shows its entries now and on every change.
    void follow(LogManager& log);

    // The colour of a level's lines in the current palette.
    QColor colorFor(LogLevel level) const;

    int lastCount() const { return m_lastCount; }
    static constexpr int endTolerance = 24;

private:
    bool isAtEnd() const;

    int m_lastCount = -1;
    QUuid m_firstId;
    QUuid m_lastId;
};
