#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;

// The small copy button of the answer blocks: puts its text on the clipboard as plain text (in
// place of everything the clipboard held) and says "Copied" for two seconds after each press;
// a later press does not lengthen the wait of an earlier one.
class KopierKnopf : public QToolButton {
    Q_OBJECT
public:
    explicit KopierKnopf(const QString& text, const QString& titel = QString(), QWidget* parent = nullptr);

    QString text() const { return m_text; }
    QString titel() const { return m_titel; }
    bool kopiert() const { return m_kopiert; }

    static constexpr int bestaetigungMs = 2000;

private:
    void kopieren();
    void zeigen();

    QString m_text;
    QString m_titel;
    bool m_kopiert = false;
};

// A table of an answer as a grid: the header in small semibold secondary text over a rule, the
// rows below; a row shorter than the widest gets empty cells. "Copy table" copies it as text with
// tabs. Cells are shown as they are, selectable.
class AntwortTabelle : public QWidget {
    Q_OBJECT
public:
    AntwortTabelle(const QStringList& kopf, const QList<QStringList>& zeilen, QWidget* parent = nullptr);

    // The larger of the header's and the longest row's number of cells.
    static int spaltenzahl(const QStringList& kopf, const QList<QStringList>& zeilen);
    // Header and rows, cells joined by tabs, rows by "\n"; only the cells that exist.
    static QString alsTabulatortext(const QStringList& kopf, const QList<QStringList>& zeilen);

    KopierKnopf* kopierKnopf() const { return m_kopieren; }
    // The label of the cell in a grid row (0 is the header) and column.
    QLabel* zelle(int zeile, int spalte) const;

private:
    KopierKnopf* m_kopieren;
    QList<QList<QLabel*>> m_zellen;
};

// Code of an answer: up to 12 lines shown at once under a header with the language tag; 13 lines
// or more start folded, behind a toggle named after the tag ("Code" without one) and their line
// count. The copy button copies the whole code in either state.
class AntwortCode : public QWidget {
    Q_OBJECT
public:
    AntwortCode(const std::optional<QString>& sprache, const QString& inhalt, QWidget* parent = nullptr);

    // Pieces of the content cut at every line-break character; an empty content is one line.
    static qsizetype zeilenzahl(const QString& inhalt);
    static constexpr qsizetype faltenAb = 13;

    bool ausgeklappt() const { return m_ausgeklappt; }
    QToolButton* umschalter() const { return m_umschalter; }   // none below 13 lines
    QLabel* kopfzeile() const { return m_kopfzeile; }          // the tag or the line count; none when empty
    QWidget* codeBereich() const;
    QLabel* codeText() const { return m_code; }
    KopierKnopf* kopierKnopf() const { return m_kopieren; }

private:
    void umschalten();

    std::optional<QString> m_sprache;
    bool m_ausgeklappt = false;
    QToolButton* m_umschalter = nullptr;
    QLabel* m_kopfzeile = nullptr;
    QScrollArea* m_bereich = nullptr;
    QLabel* m_code = nullptr;
    KopierKnopf* m_kopieren = nullptr;
};
