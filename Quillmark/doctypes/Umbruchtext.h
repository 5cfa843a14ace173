#pragma once

#include <QWidget>

class QTextLayout;

// Plain text over as many lines as its width needs: lines break between words and, where a single
// word is wider than the line, inside the word, so no part of the text is ever cut at the side.
// Drawn in the widget's font and its window-text colour, aligned to the leading edge.
class Umbruchtext : public QWidget {
    Q_OBJECT
public:
    Umbruchtext(const QString& text, const QFont& font, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    // The number of lines at the given width.
    int zeilen(int breite) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Breaks the text into lines of `breite`; returns the height they take.
    int auslegen(QTextLayout& layout, int breite) const;

    QString m_text;
};
