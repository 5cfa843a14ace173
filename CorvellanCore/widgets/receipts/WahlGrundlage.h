#pragma once

#include "widgets/Popover.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QWidget>

class QLineEdit;
class QListView;
class QToolButton;

// The button of a picker: the caption and a colon in the dimmed text colour, the current choice
// on one line, and a small downward chevron, on the style's push-button bevel.
class WahlKnopf : public QPushButton {
    Q_OBJECT
public:
    explicit WahlKnopf(QWidget* parent = nullptr);
    void setTexte(const QString& titel, const QString& wahl);
    QString titel() const { return m_titel; }
    QString wahl() const { return m_wahl; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The widest the choice is shown; a longer one is cut with "…".
    static constexpr int wahlBreite = 260;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int inhaltBreite() const;

    QString m_titel;
    QString m_wahl;
};

// What the three pickers of the receipt evaluation share: the button that opens a pop-over below
// it, the pop-over's search field and its list of offered entries, frequently used ones first
// and the rarely used ones in a section of their own behind an arrow button (expanded while a
// search is typed). Rows are built lazily by a list view over a model. The search text and the
// state of the rare section stay as the user left them when the pop-over closes. Subclasses say
// what the entries are, how a row is marked and what a click on a row does.
class WahlGrundlage : public QWidget {
    Q_OBJECT
public:
    // The roles of the list's model beyond the display text and the check state.
    enum Rolle { ArtRolle = Qt::UserRole + 1, NummerRolle, IndexRolle };
    // The kinds of rows in the list.
    enum ZeilenArt { keineZeile, eintragZeile, gruppenZeile, hinweisZeile };

    QPushButton* knopf() const { return m_knopf; }
    Popover* popover() const { return m_popover; }
    QLineEdit* suchfeld() const { return m_suchfeld; }
    QListView* liste() const { return m_liste; }
    // The arrow button of the rare section; none while the list has no such section.
    QToolButton* seltenKnopf() const;

    bool offen() const;
    QString suche() const { return m_suche; }
    bool seltenOffen() const { return m_seltenOffen; }
    // The caption of the current choice, as the button shows it (before any cut).
    QString beschriftung() const { return m_beschriftungsText; }

    // How a picker lists its entries, what an entry is, and how its row is shown.
    struct Art {
        bool kreuzchen = true;        // checkbox rows; otherwise rows with a checkmark
        bool keineZeile = false;      // a "None" row first
        bool hinweisOhneTreffer = true; // "No matching field." when nothing matches
        bool schluesselSuchen = true; // the search also looks at the entry's key
        bool schliesstNachWahl = false;
        int zeilenAbstand = 4;
        QSize groesse { 320, 360 };
    };
    struct Eintrag {
        QString name;
        QString schluessel;
        bool haeufig = true;
    };
    struct Zustand {
        bool markiert = false;
        bool aktiv = true;
        QString nummer;  // shown after the name; empty for none
    };

public slots:
    void oeffnen();
    void schliessen();
    void umschalten();

protected:
    WahlGrundlage(const QString& titel, Art art, QWidget* parent);

    bool eventFilter(QObject* objekt, QEvent* event) override;

    // New entries: the list is built again.
    void setEintraege(const QList<Eintrag>& eintraege);
    const QList<Eintrag>& eintraege() const { return m_eintraege; }
    // The choice changed: the caption and the rows' marks are drawn again.
    void wahlGeaendert();

    virtual QString beschriftungsText() const = 0;
    virtual Zustand zustand(qsizetype index) const = 0;
    // Whether the "None" row carries the mark.
    virtual bool keineMarkiert() const { return false; }
    // A click on the row of entries()[index], or on the "None" row (index -1).
    virtual void geklickt(qsizetype index) = 0;

private:
    class Modell;
    friend class Modell;

    bool passt(const Eintrag& e) const;
    void neuAufbauen();
    void zeileGeklickt(const QModelIndex& index);
    void popoverBauen();

    Art m_art;
    QString m_titel;
    QList<Eintrag> m_eintraege;
    QString m_suche;
    bool m_seltenOffen = false;
    QString m_beschriftungsText;

    WahlKnopf* m_knopf = nullptr;
    QPointer<Popover> m_popover;
    QLineEdit* m_suchfeld = nullptr;
    QListView* m_liste = nullptr;
    Modell* m_modell = nullptr;
};
