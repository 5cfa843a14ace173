/*
 * Lets the user pick how receipt rows are grouped and aggregated, and shows either the resulting
 * grid or a hint. A change from a picker or a setter takes one path: store the value in its
 * member, let wahlenZeigen() bring the pickers into line, then let neuBerechnen() recompute and
 * choose the page. The members hold the truth and the pickers mirror them; this does not loop,
 * because setting a picker from code emits no change signal.
 */
#include "widgets/receipts/BelegPivotAnsicht.h"

#include "foundation/MessageFormat.h"
#include "widgets/RoundedBox.h"
#include "widgets/receipts/Auswertungsteile.h"
#include "widgets/receipts/BelegPivotModell.h"
#include "widgets/receipts/DimensionenWahl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

BelegPivotAnsicht::BelegPivotAnsicht(BelegDatenbasis basis, QWidget* parent)
    : QWidget(parent)
    , m_basis(std::move(basis))
{
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(10);

    QHBoxLayout* leiste = nullptr;
    spalte->addWidget(Auswertungsteile::steuerleiste(this, &leiste));
    m_zeilenWahl = new DimensionenWahl(MessageFormat::localized("Rows"), 3);
    m_zeilenWahl->setObjectName(QStringLiteral("pivot-rows"));
    m_spaltenWahl = new DimensionenWahl(MessageFormat::localized("Columns"), 2);
    m_spaltenWahl->setObjectName(QStringLiteral("pivot-columns"));
    // The frequency lambda reads m_basis when setAlle() runs, not here, so setBasis() must put the
    // new basis in place before it refills the pickers; otherwise columns would be sorted by the
    // old rare list. The final false leaves out the "None" row.
    m_wertWahl = std::make_unique<EinzelWahlVon<BelegBlatt::Spalte>>(
        MessageFormat::localized("Value"), [](const BelegBlatt::Spalte& s) { return s.titel; },
        [this](const BelegBlatt::Spalte& s) { return !m_basis.selten.contains(s.id); }, [](const BelegBlatt::Spalte& s) { return s.id; }, false);
    m_wertWahl->widget()->setObjectName(QStringLiteral("pivot-value"));
    leiste->addWidget(m_zeilenWahl);
    leiste->addWidget(m_spaltenWahl);
    leiste->addWidget(m_wertWahl->widget());
    m_aggregatWahl = Auswertungsteile::popupWahl(leiste, MessageFormat::localized("Aggregate"), 180, QStringLiteral("pivot-aggregate"));
    for (BelegAggregat a : BelegAggregat::alle())
        m_aggregatWahl->addItem(a.titel(), a.id());
    leiste->addStretch(1);

    m_inhalt = new QStackedWidget(this);
    m_hinweis = Auswertungsteile::leerHinweis(m_inhalt);
    m_inhalt->addWidget(m_hinweis);
    RoundedBox* flaeche = Auswertungsteile::flaeche(m_inhalt);
    m_tabelle = new QTableView(flaeche);
    m_tabelle->setObjectName(QStringLiteral("pivot-grid"));
    belegPivotTabelleEinrichten(m_tabelle);
    m_modell = new BelegPivotModell(this);
    m_tabelle->setModel(m_modell);
    flaeche->layout()->addWidget(m_tabelle);
    m_inhalt->addWidget(flaeche);
    spalte->addWidget(m_inhalt, 1);

    connect(m_zeilenWahl, &DimensionenWahl::gewaehltGeaendert, this, [this] { setZeilenDims(m_zeilenWahl->gewaehlt()); });
    connect(m_spaltenWahl, &DimensionenWahl::gewaehltGeaendert, this, [this] { setSpaltenDims(m_spaltenWahl->gewaehlt()); });
    m_wertWahl->beiAenderung([this](const std::optional<BelegBlatt::Spalte>& s) { setWertSpalte(s ? s->id : QString()); });
    // activated fires only for a choice made by the user, so the setCurrentIndex() in
    // wahlenZeigen() does not come back through here. The index maps straight into alle(), the
    // order in which the items were added above.
    connect(m_aggregatWahl, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < BelegAggregat::alle().size())
            setAggregat(BelegAggregat::alle()[index]);
    });

    setBasis(m_basis);
}

BelegPivotAnsicht::~BelegPivotAnsicht() = default;

void BelegPivotAnsicht::setBasis(BelegDatenbasis basis)
{
    m_basis = std::move(basis);
    m_zeilenWahl->setAlle(m_basis.dimensionen);
    m_spaltenWahl->setAlle(m_basis.dimensionen);
    m_wertWahl->setAlle(m_basis.zahlenSpalten);
    wahlenZeigen();
    neuBerechnen();
}

void BelegPivotAnsicht::setZeilenDims(const QList<BelegDimension>& dims)
{
    m_zeilenDims = dims;
    wahlenZeigen();
    neuBerechnen();
}

void BelegPivotAnsicht::setSpaltenDims(const QList<BelegDimension>& dims)
{
    m_spaltenDims = dims;
    wahlenZeigen();
    neuBerechnen();
}

void BelegPivotAnsicht::setWertSpalte(const QString& id)
{
    m_wertSpalte = id;
    wahlenZeigen();
    neuBerechnen();
}

void BelegPivotAnsicht::setAggregat(BelegAggregat aggregat)
{
    m_aggregat = aggregat;
    wahlenZeigen();
    neuBerechnen();
}

void BelegPivotAnsicht::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    vorbelegen();
}

// Choices made before the first show with rows give way: the value column is replaced in any case,
// the row dimension only if the basis has a default. An empty basis leaves the flag unset, so a
// later show event tries again.
void BelegPivotAnsicht::vorbelegen()
{
    if (m_eingerichtet || m_basis.zeilen.isEmpty())
        return;
    m_eingerichtet = true;
    if (const auto d = m_basis.vorgabeDimension())
        m_zeilenDims = { *d };
    m_wertSpalte = m_basis.vorgabeWertSpalte();
    wahlenZeigen();
    neuBerechnen();
}

void BelegPivotAnsicht::wahlenZeigen()
{
    m_zeilenWahl->setGewaehlt(m_zeilenDims);
    m_spaltenWahl->setGewaehlt(m_spaltenDims);
    std::optional<BelegBlatt::Spalte> wert;
    for (const BelegBlatt::Spalte& s : m_basis.zahlenSpalten) {
        if (s.id == m_wertSpalte) {
            wert = s;
            break;
        }
    }
    // An id that the basis lacks shows as "None", yet m_wertSpalte keeps it, so the choice
    // reappears once a later basis offers that column again.
    m_wertWahl->setGewaehlt(wert);
    // Count counts rows whatever the value column holds.
    m_wertWahl->widget()->setEnabled(m_aggregat != BelegAggregat::anzahl);
    m_aggregatWahl->setCurrentIndex(int(BelegAggregat::alle().indexOf(m_aggregat)));
}

bool BelegPivotAnsicht::zeigtTabelle() const
{
    // Page 0 is the hint and page 1 the grid's surface, by the order of the addWidget() calls in
    // the constructor.
    return m_inhalt->currentIndex() == 1;
}

void BelegPivotAnsicht::neuBerechnen()
{
    if (m_basis.zeilen.isEmpty()) {
        m_hinweis->setText(MessageFormat::localized("No fields read yet – click “Read Fields” first."));
        m_inhalt->setCurrentIndex(0);
        // Clears the result so that ergebnis() holds no old pivot behind the hint; the model keeps
        // its last one, out of sight on page 1.
        m_ergebnis = {};
        return;
    }
    if (m_zeilenDims.isEmpty()) {
        m_hinweis->setText(MessageFormat::localized("Choose at least one row dimension."));
        m_inhalt->setCurrentIndex(0);
        m_ergebnis = {};
        return;
    }
    m_ergebnis = BelegPivot::berechnen(m_basis, m_zeilenDims, m_spaltenDims, m_wertSpalte, m_aggregat);
    QStringList titel;
    for (const BelegDimension& d : std::as_const(m_zeilenDims))
        titel << d.titel();
    m_modell->setErgebnis(m_ergebnis, titel.join(QStringLiteral(" \u00D7 ")), !m_spaltenDims.isEmpty(), m_aggregat == BelegAggregat::anzahl);
    // Widths and row height can be measured only after setErgebnis(), which sets both the texts
    // and the fonts they depend on.
    const QList<int> breiten = m_modell->spaltenBreiten();
    for (int s = 0; s < breiten.size(); ++s)
        m_tabelle->setColumnWidth(s, breiten[s]);
    m_tabelle->verticalHeader()->setDefaultSectionSize(m_modell->zeilenHoehe());
    m_inhalt->setCurrentIndex(1);
}
