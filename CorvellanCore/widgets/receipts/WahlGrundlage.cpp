/*
 * Draws a button with a caption and the current choice, and opens a pop-over with a search field
 * and a list to change it. The base holds the entries and the search text; subclasses say what is
 * chosen through beschriftungsText(), zustand() and keineMarkiert(), and act on a click in
 * geklickt(). neuAufbauen() rebuilds the rows when entries, search or the rare section change,
 * while wahlGeaendert() only updates the caption and the row states. Rows refer to entries by
 * position, so new entries need a rebuild before a row is read.
 */
#include "widgets/receipts/WahlGrundlage.h"

#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "widgets/CoreSymbols.h"
#include "widgets/Darstellung.h"
#include "widgets/Popover.h"
#include "widgets/UiText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

// ---- WahlKnopf ----

namespace {

constexpr int knopfAbstand = 4;   // between caption, choice and chevron
constexpr int chevronGroesse = 9;

// Measuring and painting both go through this font; if only one did, a bold button font would make
// the choice cut or leave a gap.
QFont fettLos(QFont f)
{
    f.setBold(false);
    return f;
}

} // namespace

WahlKnopf::WahlKnopf(QWidget* parent)
    : QPushButton(parent)
{
    // Push buttons in a dialog are auto-default unless told otherwise and could then take the
    // Return key.
    setAutoDefault(false);
}

void WahlKnopf::setTexte(const QString& titel, const QString& wahl)
{
    m_titel = titel;
    m_wahl = wahl;
    // The accessible text and the tool tip carry the whole choice, also where it is cut.
    setAccessibleName(titel + QStringLiteral(": ") + wahl);
    setToolTip(wahl);
    // The size hint depends on both texts, so layouts must ask for it again.
    updateGeometry();
    update();
}

// The width of caption, choice and chevron without the style's padding. A caption of 40 with its
// colon and a choice of 60 give 40 + 4 + 60 + 4 + 9 = 117, as long as wahlBreite allows 60; a
// longer choice counts only up to wahlBreite.
int WahlKnopf::inhaltBreite() const
{
    const QFontMetrics fm(fettLos(font()));
    return fm.horizontalAdvance(m_titel + u':') + knopfAbstand + std::min(fm.horizontalAdvance(m_wahl), wahlBreite) + knopfAbstand
           + chevronGroesse;
}

QSize WahlKnopf::sizeHint() const
{
    const QFontMetrics fm(fettLos(font()));
    QStyleOptionButton option;
    initStyleOption(&option);
    // Two pixels more than the texts measure, so that rounding never cuts the choice.
    const QSize innen(inhaltBreite() + 2, std::max(fm.height(), chevronGroesse));
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, innen, this);
}

void WahlKnopf::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are emptied so that the style draws just the button itself; the two-coloured
    // content follows by hand.
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    // The content is centred in the button; where the button is narrower than it asks for, the
    // choice gives up its room first.
    const QFont f = fettLos(font());
    const QFontMetrics fm(f);
    p.setFont(f);
    const QPalette& pal = palette();
    // The padding is what the size hint adds, split over both sides but at least 4: content of 117
    // in a hint of 141 gives 12. In a button 200 wide the content then starts at 41, in one 121
    // wide at 12.
    const int rand = std::max(4, (sizeHint().width() - inhaltBreite()) / 2);
    int x = std::max(rand, (width() - inhaltBreite()) / 2);
    const QRect zeile(0, 0, width(), height());
    const QString titel = m_titel + u':';
    p.setPen(Darstellung::sekundaer(pal));
    p.drawText(QRect(x, 0, fm.horizontalAdvance(titel), height()), Qt::AlignVCenter | Qt::AlignLeft, titel);
    x += fm.horizontalAdvance(titel) + knopfAbstand;
    // What is left for the choice once the right padding and the chevron are set aside. In the
    // button 121 wide with the caption of 40, x is 56 here, so 121 - 12 - 56 - 4 - 9 = 40 remain
    // and a choice of 60 is elided.
    const int rest = width() - rand - x - knopfAbstand - chevronGroesse;
    const int platz = std::min(wahlBreite, std::max(0, rest));
    // Measured in whole pixels, a text that fits can still be a fraction too wide for the cut.
    const QString wahl = fm.horizontalAdvance(m_wahl) <= platz ? m_wahl : fm.elidedText(m_wahl, Qt::ElideRight, platz);
    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(QRect(x, 0, fm.horizontalAdvance(wahl), height()), Qt::AlignVCenter | Qt::AlignLeft, wahl);
    x += fm.horizontalAdvance(wahl) + knopfAbstand;
    const QPixmap chevron = CoreSymbols::pixmap(QStringLiteral("chevron.down"), p.pen().color(), chevronGroesse, devicePixelRatioF());
    p.drawPixmap(QPoint(x, zeile.center().y() - chevronGroesse / 2), chevron);
}

// ---- the list's model and rows ----

class WahlGrundlage::Modell : public QAbstractListModel {
public:
    struct Zeile {
        ZeilenArt art;
        qsizetype index;  // into the entries for an entry row, else -1
    };

    explicit Modell(WahlGrundlage* wahl) : QAbstractListModel(wahl), m_wahl(wahl) { }

    // The rare count comes separately because a collapsed section has no rows to count.
    void setZeilen(QList<Zeile> zeilen, qsizetype selten)
    {
        beginResetModel();
        m_zeilen = std::move(zeilen);
        m_selten = selten;
        endResetModel();
    }
    // Refreshes the states without a reset, so the scroll position, the current row and the rare
    // section's button survive. The check is needed because an empty list has no last row to name.
    void zustaendeGeaendert()
    {
        if (!m_zeilen.isEmpty())
            emit dataChanged(index(0), index(int(m_zeilen.size()) - 1));
    }
    const QList<Zeile>& zeilen() const { return m_zeilen; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(m_zeilen.size()); }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        const Zeile& z = m_zeilen[index.row()];
        // Disabled when the subclass calls the entry inactive, for example an unchecked dimension
        // once the limit is reached. Click and keyboard handling both test this flag.
        if (z.art == eintragZeile && !m_wahl->zustand(z.index).aktiv)
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_zeilen.size())
            return {};
        const Zeile& z = m_zeilen[index.row()];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            switch (z.art) {
            case keineZeile: return MessageFormat::localized("None");
            // The position is used without a range check; it holds because setEintraege() rebuilds
            // the rows right after it replaces the entries.
            case eintragZeile: return m_wahl->m_eintraege[z.index].name;
            case gruppenZeile: return MessageFormat::localizedFormat("Rarely used fields (%d)", qint64(m_selten));
            case hinweisZeile: return MessageFormat::localized("No matching field.");
            }
            return {};
        // The chosen state is asked from the subclass on each read rather than stored in the row,
        // so a repaint is enough to show a new choice.
        case Qt::CheckStateRole:
            if (z.art == keineZeile)
                return m_wahl->keineMarkiert() ? Qt::Checked : Qt::Unchecked;
            if (z.art == eintragZeile)
                return m_wahl->zustand(z.index).markiert ? Qt::Checked : Qt::Unchecked;
            return {};
        case NummerRolle:
            return z.art == eintragZeile ? QVariant(m_wahl->zustand(z.index).nummer) : QVariant();
        case ArtRolle:
            return int(z.art);
        case IndexRolle:
            return qint64(z.index);
        default:
            return {};
        }
    }

private:
    WahlGrundlage* m_wahl;
    QList<Zeile> m_zeilen;
    qsizetype m_selten = 0;
};

namespace {

// Paints the rows: a checkbox or a checkmark that always takes its place, the name on one line,
// the position number in the smallest caption font; hints in the dimmed text colour.
class ZeilenMaler : public QStyledItemDelegate {
public:
    ZeilenMaler(bool kreuzchen, int abstand, QObject* parent) : QStyledItemDelegate(parent), m_kreuzchen(kreuzchen), m_abstand(abstand) { }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // The height does not depend on the row, which the list's uniform item sizes rely on. With
        // checkboxes, a font height of 16, an indicator of 20 and a distance of 2 give max(20, 22)
        // + 2 = 24.
        const int indikator = m_kreuzchen ? QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight) : 0;
        return QSize(option.rect.width(), std::max(option.fontMetrics.height() + 4, indikator + 2) + m_abstand);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto art = WahlGrundlage::ZeilenArt(index.data(WahlGrundlage::ArtRolle).toInt());
        const QPalette& pal = option.palette;
        const bool aktiv = index.flags().testFlag(Qt::ItemIsEnabled);
        // The distance is split above and below without losing an odd pixel: 3 becomes 1 above and
        // 2 below.
        const QRect r = option.rect.adjusted(2, m_abstand / 2, -2, -(m_abstand - m_abstand / 2));
        p->save();
        p->setFont(option.font);
        // The rare section's row is covered by its arrow button.
        if (art == WahlGrundlage::gruppenZeile) {
            p->restore();
            return;
        }
        if (art == WahlGrundlage::hinweisZeile) {
            p->setPen(Darstellung::sekundaer(pal));
            p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, r.width()));
            p->restore();
            return;
        }
        // Marks the keyboard's row; selection is off, so nothing else would show where Space or
        // Return acts.
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QColor hinterlegt = pal.color(QPalette::Highlight);
            hinterlegt.setAlphaF(0.18f);
            p->fillRect(option.rect, hinterlegt);
        }
        const bool markiert = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        int x = r.left();
        if (m_kreuzchen) {
            QStyleOptionButton box;
            const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
            const int w = style->pixelMetric(QStyle::PM_IndicatorWidth), h = style->pixelMetric(QStyle::PM_IndicatorHeight);
            box.rect = QRect(x, r.top() + (r.height() - h) / 2, w, h);
            box.state = (markiert ? QStyle::State_On : QStyle::State_Off) | (aktiv ? QStyle::State_Enabled : QStyle::State_None);
            box.palette = pal;
            style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, option.widget);
            x += w + 6;
        } else {
            const int g = QFontMetrics(Darstellung::caption2()).height();
            if (markiert) {
                const QPixmap haken = CoreSymbols::pixmap(QStringLiteral("checkmark"), pal.color(QPalette::Text), g, p->device()->devicePixelRatioF());
                p->drawPixmap(QPoint(x, r.top() + (r.height() - g) / 2), haken);
            }
            x += g + 6;
        }
        const QColor text = pal.color(aktiv ? QPalette::Active : QPalette::Disabled, QPalette::Text);
        const QString nummer = index.data(WahlGrundlage::NummerRolle).toString();
        const QFont klein = Darstellung::caption2();
        // The number's room is reserved before the name is cut, so a long name does not push it
        // out. With 200 free and a number 8 wide, 14 are reserved and the name gets up to 186; the
        // number then starts 6 after the name's end.
        const int nummerBreite = nummer.isEmpty() ? 0 : QFontMetrics(klein).horizontalAdvance(nummer) + 6;
        const QString name = option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, std::max(0, r.right() - x - nummerBreite));
        p->setPen(text);
        p->drawText(QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignVCenter | Qt::AlignLeft, name);
        if (!nummer.isEmpty()) {
            x += option.fontMetrics.horizontalAdvance(name) + 6;
            p->setFont(klein);
            p->setPen(Darstellung::sekundaer(pal));
            p->drawText(QRect(x, r.top(), nummerBreite, r.height()), Qt::AlignVCenter | Qt::AlignLeft, nummer);
        }
        p->restore();
    }

private:
    bool m_kreuzchen;
    int m_abstand;
};

} // namespace

// ---- WahlGrundlage ----

WahlGrundlage::WahlGrundlage(const QString& titel, Art art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
    , m_titel(titel)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_knopf = new WahlKnopf(this);
    m_knopf->setObjectName(QStringLiteral("wahl-knopf"));
    layout->addWidget(m_knopf);
    setFocusProxy(m_knopf);
    connect(m_knopf, &QPushButton::clicked, this, &WahlGrundlage::umschalten);
    // Needs m_knopf, to which the pop-over is attached, and creates m_modell, which
    // wahlGeaendert() uses later.
    popoverBauen();
    // The choice stays empty here, because a virtual call from this constructor would not reach
    // the subclass; DimensionenWahl and EinzelWahl call wahlGeaendert() in their own constructors.
    m_knopf->setTexte(m_titel, QString());
}

void WahlGrundlage::popoverBauen()
{
    auto* inhalt = new QWidget;
    inhalt->setFixedSize(m_art.groesse);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(12, 12, 12, 12);
    spalte->setSpacing(6);
    m_suchfeld = new QLineEdit(inhalt);
    m_suchfeld->setObjectName(QStringLiteral("wahl-suche"));
    m_suchfeld->setPlaceholderText(MessageFormat::localized("Search fields"));
    spalte->addWidget(m_suchfeld);
    m_liste = new QListView(inhalt);
    m_liste->setObjectName(QStringLiteral("wahl-liste"));
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setSelectionMode(QAbstractItemView::NoSelection);
    // The keyboard reaches the rows too: Down from the search field, then the arrows, and Space
    // or Return on a row does what a click does.
    m_liste->setFocusPolicy(Qt::StrongFocus);
    m_liste->installEventFilter(this);
    m_liste->setUniformItemSizes(true);
    m_liste->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list lies on the pop-over's own background.
    m_liste->viewport()->setAutoFillBackground(false);
    m_liste->setItemDelegate(new ZeilenMaler(m_art.kreuzchen, m_art.zeilenAbstand, m_liste));
    m_modell = new Modell(this);
    m_liste->setModel(m_modell);
    spalte->addWidget(m_liste, 1);

    m_popover = new Popover(m_knopf, inhalt);
    m_popover->setPreferredEdge(Popover::Edge::below);
    // The search text outlives the pop-over: neither oeffnen() nor schliessen() clears it, so the
    // stored filter still applies at the next opening.
    connect(m_suchfeld, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_suche = text;
        neuAufbauen();
    });
    connect(m_liste, &QListView::clicked, this, &WahlGrundlage::zeileGeklickt);
    m_suchfeld->installEventFilter(this);
    neuAufbauen();
}

// Null when no rare entry matches. Each rebuild makes a new button, so the pointer must not be
// kept across one.
QToolButton* WahlGrundlage::seltenKnopf() const
{
    for (int row = 0; row < m_modell->rowCount(); ++row)
        if (m_modell->zeilen()[row].art == gruppenZeile)
            return qobject_cast<QToolButton*>(m_liste->indexWidget(m_modell->index(row)));
    return nullptr;
}

bool WahlGrundlage::offen() const
{
    return m_popover && m_popover->isVisible();
}

void WahlGrundlage::oeffnen()
{
    if (!m_popover || m_popover->isVisible())
        return;
    m_popover->popup();
    // Typing filters at once, and Down leads on into the list.
    m_suchfeld->setFocus(Qt::PopupFocusReason);
}

void WahlGrundlage::schliessen()
{
    if (m_popover)
        m_popover->hide();
}

void WahlGrundlage::umschalten()
{
    if (offen())
        schliessen();
    else
        oeffnen();
}

void WahlGrundlage::setEintraege(const QList<Eintrag>& eintraege)
{
    m_eintraege = eintraege;
    // The rebuild comes first: wahlGeaendert() makes the view read states by position, which must
    // already refer to the new entries. For the same reason DimensionenWahl and EinzelWahl store
    // their own list before they call this.
    neuAufbauen();
    wahlGeaendert();
}

void WahlGrundlage::wahlGeaendert()
{
    m_beschriftungsText = beschriftungsText();
    m_knopf->setTexte(m_titel, m_beschriftungsText);
    m_modell->zustaendeGeaendert();
}

bool WahlGrundlage::passt(const Eintrag& e) const
{
    if (m_suche.isEmpty())
        return true;
    return Unicode::containsIgnoringCase(e.name, m_suche) || (m_art.schluesselSuchen && Unicode::containsIgnoringCase(e.schluessel, m_suche));
}

void WahlGrundlage::neuAufbauen()
{
    // Frequent entries go straight into the list and rare ones are collected apart, both in the
    // order of m_eintraege. With A frequent, B rare and C frequent the rows are A, C and the
    // section row, and B follows with its position 1 once the section is open.
    QList<Modell::Zeile> zeilen, selten;
    if (m_art.keineZeile)
        zeilen.append({ keineZeile, -1 });
    qsizetype haeufig = 0;
    for (qsizetype i = 0; i < m_eintraege.size(); ++i) {
        const Eintrag& e = m_eintraege[i];
        if (!passt(e))
            continue;
        if (e.haeufig) {
            zeilen.append({ eintragZeile, i });
            ++haeufig;
        } else {
            selten.append({ eintragZeile, i });
        }
    }
    // A search opens the section by itself, so rare matches are seen, and leaves the stored
    // m_seltenOffen as it is.
    const bool ausgeklappt = m_seltenOffen || !m_suche.isEmpty();
    if (!selten.isEmpty()) {
        zeilen.append({ gruppenZeile, -1 });
        if (ausgeklappt)
            zeilen.append(selten);
    }
    if (m_art.hinweisOhneTreffer && haeufig == 0 && selten.isEmpty())
        zeilen.append({ hinweisZeile, -1 });
    // The reset drops the widgets set on the old rows, so the arrow button can only be placed
    // after it.
    m_modell->setZeilen(zeilen, selten.size());

    // The rare section's arrow button: pressing it stores the opposite of what is shown, so a
    // collapse during a search takes effect once the search is cleared.
    for (int row = 0; row < m_modell->rowCount(); ++row) {
        if (m_modell->zeilen()[row].art != gruppenZeile)
            continue;
        auto* pfeil = new QToolButton;
        pfeil->setObjectName(QStringLiteral("wahl-selten"));
        pfeil->setAutoRaise(true);
        pfeil->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        pfeil->setArrowType(ausgeklappt ? Qt::DownArrow : Qt::RightArrow);
        pfeil->setText(UiText::forMnemonic(m_modell->data(m_modell->index(row), Qt::DisplayRole).toString()));
        QPalette pal = pfeil->palette();
        pal.setColor(QPalette::ButtonText, Darstellung::sekundaer(pal));
        pfeil->setPalette(pal);
        pfeil->setFocusPolicy(Qt::NoFocus);
        // The rebuild replaces the button; the list view deletes the old one later, after its click.
        connect(pfeil, &QToolButton::clicked, this, [this, ausgeklappt] {
            m_seltenOffen = !ausgeklappt;
            neuAufbauen();
        });
        m_liste->setIndexWidget(m_modell->index(row), pfeil);
    }
}

bool WahlGrundlage::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objekt, event);
    const int taste = static_cast<QKeyEvent*>(event)->key();
    if (objekt == m_suchfeld && taste == Qt::Key_Down) {
        for (int row = 0; row < m_modell->rowCount(); ++row) {
            const QModelIndex i = m_modell->index(row);
            const ZeilenArt art = m_modell->zeilen()[row].art;
            // The first row that can be chosen wins; the section row, the hint and greyed entries
            // are passed over. If there is none, the key goes on to the search field.
            if ((art == eintragZeile || art == keineZeile) && i.flags().testFlag(Qt::ItemIsEnabled)) {
                m_liste->setCurrentIndex(i);
                m_liste->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return false;
    }
    if (objekt == m_liste && (taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter)) {
        zeileGeklickt(m_liste->currentIndex());
        // The key is swallowed even when the row refused the click, so it does not travel on to
        // the list or its parents.
        return true;
    }
    return QWidget::eventFilter(objekt, event);
}

void WahlGrundlage::zeileGeklickt(const QModelIndex& index)
{
    // Mouse and keyboard both end here, so one test for greyed rows serves both. An invalid index
    // can come from Space or Return while the list has no current row.
    if (!index.isValid() || !index.flags().testFlag(Qt::ItemIsEnabled))
        return;
    // Copied, not referenced: geklickt() may lead a listener to refill the picker, which replaces
    // the rows. A row out of range becomes a hint row, which the next test refuses.
    const Modell::Zeile z = m_modell->zeilen().value(index.row(), { hinweisZeile, -1 });
    if (z.art != eintragZeile && z.art != keineZeile)
        return;
    // Passes -1 for the "None" row. The pop-over closes only after the subclass has stored the
    // choice and told its listeners.
    geklickt(z.index);
    if (m_art.schliesstNachWahl)
        schliessen();
}
