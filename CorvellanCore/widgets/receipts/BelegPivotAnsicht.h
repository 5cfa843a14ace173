#pragma once

#include "receipts/BelegDatenbasis.h"
#include "receipts/BelegPivot.h"
#include "widgets/receipts/EinzelWahl.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class DimensionenWahl;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableView;
class BelegPivotModell;

// The pivot table of the receipt evaluation: above it the pickers of up to three row dimensions,
// up to two column dimensions, the value column and the aggregate; below them the grid of one
// row per row key and one column per column key, with a total per row, per column and overall.
// The view owns no data: it keeps its choices, and computes the pivot again from its data basis
// whenever a choice or the basis changes. The first time it is shown with rows it presets the
// row dimension (the invoice date by month, by preference) and the value column (the gross
// amount, by preference). Lives on the GUI thread.
class BelegPivotAnsicht : public QWidget {
    Q_OBJECT
public:
    explicit BelegPivotAnsicht(BelegDatenbasis basis, QWidget* parent = nullptr);
    ~BelegPivotAnsicht() override;

    // A new basis keeps the choices; the preset does not run again once it has.
    void setBasis(BelegDatenbasis basis);
    const BelegDatenbasis& basis() const { return m_basis; }

    const QList<BelegDimension>& zeilenDims() const { return m_zeilenDims; }
    const QList<BelegDimension>& spaltenDims() const { return m_spaltenDims; }
    const QString& wertSpalte() const { return m_wertSpalte; }
    BelegAggregat aggregat() const { return m_aggregat; }
    bool eingerichtet() const { return m_eingerichtet; }
    void setZeilenDims(const QList<BelegDimension>& dims);
    void setSpaltenDims(const QList<BelegDimension>& dims);
    void setWertSpalte(const QString& id);
    void setAggregat(BelegAggregat aggregat);

    // The pivot shown, valid while the grid is shown.
    const BelegPivotErgebnis& ergebnis() const { return m_ergebnis; }

    DimensionenWahl* zeilenWahl() const { return m_zeilenWahl; }
    DimensionenWahl* spaltenWahl() const { return m_spaltenWahl; }
    EinzelWahl* wertWahl() const { return m_wertWahl->widget(); }
    QComboBox* aggregatWahl() const { return m_aggregatWahl; }
    QTableView* tabelle() const { return m_tabelle; }
    // The empty state's text while it is shown, else none.
    QLabel* hinweis() const { return m_hinweis; }
    bool zeigtTabelle() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void vorbelegen();
    void neuBerechnen();
    void wahlenZeigen();

    BelegDatenbasis m_basis;
    QList<BelegDimension> m_zeilenDims;
    QList<BelegDimension> m_spaltenDims;
    QString m_wertSpalte;
    BelegAggregat m_aggregat = BelegAggregat::summe;
    bool m_eingerichtet = false;
    BelegPivotErgebnis m_ergebnis;

    DimensionenWahl* m_zeilenWahl = nullptr;
    DimensionenWahl* m_spaltenWahl = nullptr;
    std::unique_ptr<EinzelWahlVon<BelegBlatt::Spalte>> m_wertWahl;
    QComboBox* m_aggregatWahl = nullptr;
    QStackedWidget* m_inhalt = nullptr;
    QLabel* m_hinweis = nullptr;
    QTableView* m_tabelle = nullptr;
    BelegPivotModell* m_modell = nullptr;
};
