#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>

// A Markdown text shown as the page MarkdownHTML makes of it, with the light or the dark colours
// of that page as the palette is light or dark. The view keeps the text it was made with. It
// loads nothing (no image, style sheet or other resource), and a click on a link never navigates
// inside it: an http or https address goes to the user's browser, any other does nothing.
class MarkdownPreviewView : public QTextBrowser {
    Q_OBJECT
public:
    explicit MarkdownPreviewView(const QString& markdown, QWidget* parent = nullptr);

    QString markdown() const { return m_markdown; }
    // The page as the view gives it to its document: the dark scheme's rules in force for a dark
    // palette, left out for a light one (the document does not read the colour-scheme query).
    static QString anzeigeSeite(const QString& page, bool dunkel);
    static bool istDunkel(const QPalette& palette);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void geklickt(const QUrl& url);

    QString m_markdown;
};
