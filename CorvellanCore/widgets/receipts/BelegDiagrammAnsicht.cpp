/*
 * Lets the user choose the axes, aggregate, series and kind of a chart and paints the result. Each
 * choice goes through a setter of BelegDiagrammAnsicht that stores it, copies the state to the
 * pickers with wahlenZeigen and calls neuBerechnen, which shows either a hint or the chart. The
 * chart reaches BelegDiagrammFlaeche as one content value. From that and its size the surface
 * builds a BelegDiagrammLayout on demand, and painting and hovering both read this same layout, so
 * the marked key matches what is drawn.
 */
#include "widgets/receipts/BelegDiagrammAnsicht.h"

#include "foundation/MessageFormat.h"
#include "widgets/Darstellung.h"
#include "widgets/RoundedBox.h"
#include "widgets/receipts/Auswertungsteile.h"
#include "widgets/receipts/WerteWahl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QVBoxLayout>

// ---- BelegDiagrammFlaeche ----

BelegDiagrammFlaeche::BelegDiagrammFlaeche(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, move events come only while a mouse button is held, and hovering would
    // mark nothing.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Dropping the layout makes the next paint or mouse move build it from the new content. The marked
// key stays; malen draws its marker only if the new layout still yields one.
void BelegDiagrammFlaeche::setInhalt(Inhalt inhalt)
{
    m_inhalt = std::move(inhalt);
    m_layout.reset();
    update();
}

// Builds the geometry on first use and keeps it until the content or size changes. A reference
// obtained here is invalid after setInhalt or a resize, so it must not be stored. The fonts and
// the accent colour are those in force when the layout is built.
const BelegDiagrammLayout& BelegDiagrammFlaeche::layout() const
{
    if (!m_layout) {
        BelegDiagrammLayout::Eingabe e;
        e.punkte = m_inhalt.punkte;
        e.art = m_inhalt.art;
        e.groesse = size();
        e.beschriftung = Darstellung::caption2();
        e.titel = Darstellung::caption();
        e.kasten = Darstellung::caption();
        e.xTitel = m_inhalt.xTitel;
        e.yTitel = m_inhalt.yTitel;
        e.ganz = m_inhalt.ganz;
        e.akzent = Darstellung::akzent(palette());
        m_layout = std::make_unique<BelegDiagrammLayout>(e);
    }
    return *m_layout;
}

void BelegDiagrammFlaeche::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The geometry was computed for the old size().
    m_layout.reset();
}

void BelegDiagrammFlaeche::setMarkiert(std::optional<QString> key)
{
    // Moving the mouse within the range of one key gives the same key again and again; returning
    // here saves a repaint and a signal for each of those moves.
    if (key == m_markiert)
        return;
    m_markiert = std::move(key);
    update();
    emit markiertGeaendert();
}

void BelegDiagrammFlaeche::mouseMoveEvent(QMouseEvent* event)
{
    // Only the horizontal position counts, so a key is marked at any height of the widget, not
    // just over its bar or point.
    setMarkiert(layout().schluesselBei(event->position().x()));
    QWidget::mouseMoveEvent(event);
}

void BelegDiagrammFlaeche::leaveEvent(QEvent* event)
{
    setMarkiert(std::nullopt);
    QWidget::leaveEvent(event);
}

void BelegDiagrammFlaeche::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    malen(p);
}

// Paints in layers, later ones covering earlier ones: grid, marker, bars and lines, then labels,
// titles and legend. Antialiasing is off at first; a block that needs it turns it on between
// save() and restore() so that the setting doesn't reach the next layer.
void BelegDiagrammFlaeche::malen(QPainter& p) const
{
    const BelegDiagrammLayout& l = layout();
    const BelegDiagrammLayout::Eingabe& e = l.eingabe();
    const QPalette& pal = palette();
    const QColor sekundaer = Darstellung::sekundaer(pal);
    QColor gitter = pal.color(QPalette::WindowText);
    gitter.setAlphaF(0.12f);
    const QRectF plot = l.plot();
    p.setRenderHint(QPainter::Antialiasing, false);

    // Y grid and labels, X grid lines and ticks at the labelled keys.
    p.setFont(e.beschriftung);
    const QFontMetricsF fmL(e.beschriftung);
    for (const auto& m : l.yMarken()) {
        p.setPen(QPen(gitter, 1));
        p.drawLine(QPointF(plot.left(), m.y), QPointF(plot.right(), m.y));
        p.setPen(sekundaer);
        const double w = fmL.horizontalAdvance(m.text);
        // The label ends just left of the plot: with the plot at 50 and a text 20 wide, the field
        // runs from 24 to 45. It is centred vertically on its grid line.
        p.drawText(QRectF(plot.left() - 6 - w, m.y - fmL.height() / 2, w + 1, fmL.height()), Qt::AlignRight | Qt::AlignVCenter, m.text);
    }
    for (const auto& m : l.xMarken()) {
        p.setPen(QPen(gitter, 1));
        p.drawLine(QPointF(m.anker.x(), plot.top()), QPointF(m.anker.x(), plot.bottom()));
        p.setPen(QPen(sekundaer, 1));
        // The tick runs from the lower edge of the plot to the anchor, the point from which the
        // key's label is placed further down.
        p.drawLine(QPointF(m.anker.x(), plot.bottom()), m.anker);
    }

    // The marker of the hovered key lies behind the marks.
    if (m_markiert) {
        // The layout may have no marker for the key, for instance after the content has changed
        // under a resting mouse.
        if (const auto mark = l.markierung(*m_markiert)) {
            QColor linie = sekundaer;
            linie.setAlphaF(0.35f);
            p.fillRect(mark->linie, linie);
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            QPainterPath box;
            box.addRoundedRect(mark->kasten, 6, 6);
            p.fillPath(box, pal.color(QPalette::ToolTipBase));
            QColor rand = pal.color(QPalette::ToolTipText);
            rand.setAlphaF(0.15f);
            p.setPen(QPen(rand, 1));
            p.drawPath(box);
            p.setFont(e.kasten);
            p.setPen(pal.color(QPalette::ToolTipText));
            const QFontMetricsF fmK(e.kasten);
            double y = mark->kasten.top() + 6;
            for (const QString& zeile : mark->zeilen) {
                // The text keeps 6 px from the edge of the box on both sides, so a box 100 wide
                // leaves 88 for a line.
                p.drawText(QRectF(mark->kasten.left() + 6, y, mark->kasten.width() - 12, fmK.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, zeile);
                y += fmK.lineSpacing();
            }
            p.restore();
        }
    }

    // Marks.
    for (const auto& b : l.balken())
        p.fillRect(b.rechteck, l.farbe(b.reihe));
    if (!l.linien().isEmpty()) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        const double d = BelegDiagrammLayout::punktDurchmesser;
        // Needed so that the copied dots are as sharp as directly painted ones on a
        // high-resolution screen.
        const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        for (const auto& linie : l.linien()) {
            const QColor farbe = l.farbe(linie.reihe);
            // Segment by segment: the painter strokes a short line far faster than one long
            // polyline that crosses the whole plot. Every joint lies under a point's dot, which
            // is wider than the line, so plain ends need no caps.
            p.setPen(QPen(farbe, 2, Qt::SolidLine, Qt::FlatCap));
            // Starting at 1 pairs each point with the one before it; a series with a single point
            // gets no segment, only its dot.
            for (qsizetype i = 1; i < linie.punkte.size(); ++i)
                p.drawLine(linie.punkte[i - 1], linie.punkte[i]);
            // Every point of a series is the same dot: drawn once, then copied.
            QPixmap punkt(QSize(int(std::ceil(d * dpr)) + 2, int(std::ceil(d * dpr)) + 2));
            punkt.setDevicePixelRatio(dpr);
            punkt.fill(Qt::transparent);
            {
                // The inner scope ends this painter before the pixmap is drawn below; a pixmap
                // should not be copied while it is still being painted on.
                QPainter maler(&punkt);
                maler.setRenderHint(QPainter::Antialiasing, true);
                maler.setPen(Qt::NoPen);
                maler.setBrush(farbe);
                maler.drawEllipse(QPointF(punkt.width() / dpr / 2, punkt.height() / dpr / 2), d / 2, d / 2);
            }
            // The centre in logical units, the same one the ellipse was drawn around, so
            // subtracting it puts the middle of the dot exactly on the point. For 13 pixels at a
            // ratio of 1.5 it is about 4.33.
            const QPointF mitte(punkt.width() / dpr / 2, punkt.height() / dpr / 2);
            for (const QPointF& pt : linie.punkte)
                p.drawPixmap(pt - mitte, punkt);
        }
        p.restore();
    }

    // X labels, turned by 45 degrees about their top trailing corner from 9 keys on.
    p.setPen(pal.color(QPalette::WindowText));
    p.setFont(e.beschriftung);
    for (const auto& m : l.xMarken()) {
        const double w = fmL.horizontalAdvance(m.text) + 1;
        if (l.gedreht()) {
            p.save();
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.translate(m.anker + QPointF(0, 2));
            p.rotate(-45);
            // The field runs from -w to 0, so its top right corner is the origin about which it
            // was turned. The text therefore ends under its tick and extends down to the left.
            p.drawText(QRectF(-w, 0, w, fmL.height()), Qt::AlignRight | Qt::AlignTop, m.text);
            p.restore();
        } else {
            p.drawText(QRectF(m.anker.x() - w / 2, m.anker.y() + 2, w, fmL.height()), Qt::AlignHCenter | Qt::AlignTop, m.text);
        }
    }

    // Axis titles and legend.
    p.setFont(e.titel);
    p.setPen(sekundaer);
    if (!l.xTitelFeld().isNull())
        p.drawText(l.xTitelFeld(), Qt::AlignHCenter | Qt::AlignTop, e.xTitel);
    if (!l.yTitelFeld().isNull()) {
        p.save();
        // With the origin at the centre of the field, a rectangle around zero stays centred after
        // the turn. The field's width is the length of the text line, which then runs vertically:
        // a field 200 by 14 centred at (10, 150) covers 3 to 17 across and 50 to 250 down.
        p.translate(l.yTitelFeld().center());
        p.rotate(-90);
        const QRectF r(-l.yTitelFeld().width() / 2, -l.yTitelFeld().height() / 2, l.yTitelFeld().width(), l.yTitelFeld().height());
        p.drawText(r, Qt::AlignCenter, QFontMetricsF(e.titel).elidedText(e.yTitel, Qt::ElideRight, r.width()));
        p.restore();
    }
    if (l.legende()) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        for (const auto& eintrag : l.legendenEintraege()) {
            p.setPen(Qt::NoPen);
            // The colour comes from the same series index as the bars and lines, which keeps
            // legend and marks in step.
            p.setBrush(l.farbe(eintrag.reihe));
            if (e.art == BelegDiagrammArt::linien)
                p.drawEllipse(eintrag.feld);
            else
                p.drawRoundedRect(eintrag.feld, 2, 2);
            p.setPen(sekundaer);
            p.drawText(eintrag.text, Qt::AlignLeft | Qt::AlignVCenter, l.reihen()[eintrag.reihe]);
        }
        p.restore();
    }
}

// ---- BelegDiagrammAnsicht ----

BelegDiagrammAnsicht::BelegDiagrammAnsicht(BelegDatenbasis basis, QWidget* parent)
    : QWidget(parent)
    , m_basis(std::move(basis))
{
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(10);

    QHBoxLayout* leiste = nullptr;
    spalte->addWidget(Auswertungsteile::steuerleiste(this, &leiste));
    auto name = [](const BelegDimension& d) { return d.titel(); };
    auto haeufig = [](const BelegDimension& d) { return d.haeufig; };
    auto kennung = [](const BelegDimension& d) { return d.id(); };
    m_xWahl = std::make_unique<EinzelWahlVon<BelegDimension>>(MessageFormat::localized("X axis"), name, haeufig, kennung, false);
    m_xWahl->widget()->setObjectName(QStringLiteral("chart-x"));
    m_yWahl = new WerteWahl(MessageFormat::localized("Y axis"));
    m_yWahl->setObjectName(QStringLiteral("chart-y"));
    leiste->addWidget(m_xWahl->widget());
    leiste->addWidget(m_yWahl);
    m_aggregatWahl = Auswertungsteile::popupWahl(leiste, MessageFormat::localized("Aggregate"), 160, QStringLiteral("chart-aggregate"));
    // Items are added in the order of alle(), because the handler below and wahlenZeigen both use
    // the position in that list as the combo box index. Sorting or filtering the items would break
    // this.
    for (BelegAggregat a : BelegAggregat::alle())
        m_aggregatWahl->addItem(a.titel(), a.id());
    m_reihenWahl = std::make_unique<EinzelWahlVon<BelegDimension>>(MessageFormat::localized("Series"), name, haeufig, kennung, true);
    m_reihenWahl->widget()->setObjectName(QStringLiteral("chart-series"));
    leiste->addWidget(m_reihenWahl->widget());
    m_artWahl = Auswertungsteile::popupWahl(leiste, MessageFormat::localized("Chart"), 190, QStringLiteral("chart-kind"));
    for (Art a : Art::alle())
        m_artWahl->addItem(a.titel(), a.id());
    leiste->addStretch(1);

    m_inhalt = new QStackedWidget(this);
    // The order of the pages matters: the hint must be page 0 and the chart page 1, since
    // neuBerechnen and zeigtDiagramm use these numbers.
    m_hinweis = Auswertungsteile::leerHinweis(m_inhalt);
    m_inhalt->addWidget(m_hinweis);
    RoundedBox* rahmen = Auswertungsteile::flaeche(m_inhalt);
    m_flaeche = new BelegDiagrammFlaeche(rahmen);
    m_flaeche->setObjectName(QStringLiteral("chart"));
    rahmen->layout()->addWidget(m_flaeche);
    m_inhalt->addWidget(rahmen);
    spalte->addWidget(m_inhalt, 1);

    m_xWahl->beiAenderung([this](const std::optional<BelegDimension>& d) { setXDim(d); });
    m_reihenWahl->beiAenderung([this](const std::optional<BelegDimension>& d) { setReihenDim(d); });
    connect(m_yWahl, &WerteWahl::gewaehltGeaendert, this, [this] { setYWerte(m_yWahl->gewaehlt()); });
    // The activated signal comes only from a choice by the user, so setting the index in
    // wahlenZeigen does not call the setter again.
    connect(m_aggregatWahl, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < BelegAggregat::alle().size())
            setAggregat(BelegAggregat::alle()[index]);
    });
    connect(m_artWahl, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < Art::alle().size())
            setArt(Art::alle()[index]);
    });

    // Fills the pickers and computes the first state. The parameter is taken by value, so passing
    // the member itself is fine: it is copied before it is assigned.
    setBasis(m_basis);
}

BelegDiagrammAnsicht::~BelegDiagrammAnsicht() = default;

// The pickers get their new lists before wahlenZeigen sets the selection in them. The current
// choices are kept, not reset to defaults.
void BelegDiagrammAnsicht::setBasis(BelegDatenbasis basis)
{
    m_basis = std::move(basis);
    m_xWahl->setAlle(m_basis.dimensionen);
    m_reihenWahl->setAlle(m_basis.dimensionen);
    m_yWahl->setAlle(m_basis.zahlenSpalten, m_basis.selten);
    wahlenZeigen();
    neuBerechnen();
}

void BelegDiagrammAnsicht::setXDim(std::optional<BelegDimension> d)
{
    m_xDim = std::move(d);
    wahlenZeigen();
    neuBerechnen();
}

void BelegDiagrammAnsicht::setReihenDim(std::optional<BelegDimension> d)
{
    m_reihenDim = std::move(d);
    wahlenZeigen();
    neuBerechnen();
}

void BelegDiagrammAnsicht::setYWerte(const QStringList& ids)
{
    m_yWerte = ids;
    wahlenZeigen();
    neuBerechnen();
}

void BelegDiagrammAnsicht::setAggregat(BelegAggregat aggregat)
{
    m_aggregat = aggregat;
    wahlenZeigen();
    neuBerechnen();
}

void BelegDiagrammAnsicht::setArt(Art art)
{
    m_art = art;
    wahlenZeigen();
    neuBerechnen();
}

void BelegDiagrammAnsicht::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    vorbelegen();
}

// Sets the default axes once, at the first show that finds rows. While there are no rows the flag
// stays unset, so a later show tries again; once it is set, hiding and showing the view leaves the
// user's choices alone.
void BelegDiagrammAnsicht::vorbelegen()
{
    if (m_eingerichtet || m_basis.zeilen.isEmpty())
        return;
    m_eingerichtet = true;
    m_xDim = m_basis.vorgabeDimension();
    // Without number columns there is no default value column to take, and the Y choice stays as
    // it is.
    if (!m_basis.zahlenSpalten.isEmpty())
        m_yWerte = { m_basis.vorgabeWertSpalte() };
    wahlenZeigen();
    neuBerechnen();
}

void BelegDiagrammAnsicht::wahlenZeigen()
{
    m_xWahl->setGewaehlt(m_xDim);
    m_reihenWahl->setGewaehlt(m_reihenDim);
    m_yWahl->setGewaehlt(m_yWerte);
    // With two or more value columns the series are the columns.
    m_reihenWahl->widget()->setEnabled(m_yWerte.size() <= 1);
    // An entry missing from the list gives -1, which leaves the combo box without a selection.
    m_aggregatWahl->setCurrentIndex(int(BelegAggregat::alle().indexOf(m_aggregat)));
    m_artWahl->setCurrentIndex(int(Art::alle().indexOf(m_art)));
}

// Joins the titles of the chosen columns in the order of the choice, such as "Net, Tax". An id
// that the data has no number column for stands for itself.
QString BelegDiagrammAnsicht::yTitel() const
{
    QStringList titel;
    for (const QString& id : m_yWerte) {
        QString t = id;
        for (const BelegBlatt::Spalte& s : m_basis.zahlenSpalten) {
            if (s.id == id) {
                t = s.titel;
                break;
            }
        }
        titel << t;
    }
    return titel.join(QStringLiteral(", "));
}

bool BelegDiagrammAnsicht::zeigtDiagramm() const
{
    return m_inhalt->currentIndex() == 1;
}

void BelegDiagrammAnsicht::neuBerechnen()
{
    // Computed before the checks below, so that the stored points match the current choices even
    // while a hint is shown.
    m_punkte = BelegDiagramm::punkte(m_basis, m_xDim, m_reihenDim, m_yWerte, m_aggregat);
    if (m_basis.zeilen.isEmpty()) {
        m_hinweis->setText(MessageFormat::localized("No fields read yet – click “Read Fields” first."));
        m_inhalt->setCurrentIndex(0);
        return;
    }
    // Counting needs no value column: with an X axis and no Y value, a count still gives a chart,
    // while the other aggregates lead to the hint.
    if (!m_xDim || (m_yWerte.isEmpty() && m_aggregat != BelegAggregat::anzahl)) {
        m_hinweis->setText(MessageFormat::localized("Choose an X axis and at least one value for the Y axis."));
        m_inhalt->setCurrentIndex(0);
        return;
    }
    BelegDiagrammFlaeche::Inhalt inhalt;
    inhalt.punkte = m_punkte;
    inhalt.art = m_art;
    inhalt.xTitel = m_xDim ? m_xDim->titel() : QString();
    // Two columns titled Net and Tax under an aggregate titled Sum give "Sum Net, Tax".
    inhalt.yTitel = m_aggregat.titel() + u' ' + yTitel();
    // Only a count is certain to yield whole numbers; the flag passes this on to the layout.
    inhalt.ganz = m_aggregat == BelegAggregat::anzahl;
    m_flaeche->setInhalt(std::move(inhalt));
    m_inhalt->setCurrentIndex(1);
}
