#pragma once

#include "receipts/BelegDatenbasis.h"
#include "receipts/BelegDiagramm.h"
#include "widgets/receipts/BelegDiagrammLayout.h"
#include "widgets/receipts/EinzelWahl.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QStackedWidget;
class WerteWahl;

// The drawing of a receipt chart: the layout of its points painted, and the band under the
// pointer marked with a line and a box of its values.
class BelegDiagrammFlaeche : public QWidget {
    Q_OBJECT
public:
    explicit BelegDiagrammFlaeche(QWidget* parent = nullptr);

    struct Inhalt {
        QList<BelegDiagramm::Punkt> punkte;
        BelegDiagrammArt art;
        QString xTitel;
        QString yTitel;
        bool ganz = false;
    };
    void setInhalt(Inhalt inhalt);
    // The layout at the current size.
    const BelegDiagrammLayout& layout() const;

    // The hovered X key; it stays when the points change, and a key the chart no longer has
    // draws nothing.
    const std::optional<QString>& markiert() const { return m_markiert; }

    // Paints the chart into any device at the given size (for the view and for pictures).
    void malen(QPainter& painter) const;

    QSize sizeHint() const override { return { 560, 320 }; }
    QSize minimumSizeHint() const override { return { 200, 140 }; }

signals:
    void markiertGeaendert();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setMarkiert(std::optional<QString> key);

    Inhalt m_inhalt;
    mutable std::unique_ptr<BelegDiagrammLayout> m_layout;
    std::optional<QString> m_markiert;
};

// The chart of the receipt evaluation: above it the pickers of the X dimension, the value columns
// of the Y axis, the aggregate, the series dimension and the kind of chart; below them grouped
// bars, stacked bars or lines with points. The view owns no data: it keeps its choices and
// computes the points again from its data basis whenever a choice or the basis changes. The
// first time it is shown with rows it presets the X dimension (the invoice date by month, by
// preference) and one value column (the gross amount, by preference). Lives on the GUI thread.
class BelegDiagrammAnsicht : public QWidget {
    Q_OBJECT
public:
    using Punkt = BelegDiagramm::Punkt;
    using Art = BelegDiagrammArt;

    explicit BelegDiagrammAnsicht(BelegDatenbasis basis, QWidget* parent = nullptr);
    ~BelegDiagrammAnsicht() override;

    // A new basis keeps the choices; the preset does not run again once it has.
    void setBasis(BelegDatenbasis basis);
    const BelegDatenbasis& basis() const { return m_basis; }

    const std::optional<BelegDimension>& xDim() const { return m_xDim; }
    const std::optional<BelegDimension>& reihenDim() const { return m_reihenDim; }
    const QStringList& yWerte() const { return m_yWerte; }
    BelegAggregat aggregat() const { return m_aggregat; }
    Art art() const { return m_art; }
    bool eingerichtet() const { return m_eingerichtet; }
    void setXDim(std::optional<BelegDimension> d);
    void setReihenDim(std::optional<BelegDimension> d);
    void setYWerte(const QStringList& ids);
    void setAggregat(BelegAggregat aggregat);
    void setArt(Art art);

    // The points drawn, and the Y title: each chosen column's title (or its id), joined by ", ".
    const QList<Punkt>& punkte() const { return m_punkte; }
    QString yTitel() const;

    EinzelWahl* xWahl() const { return m_xWahl->widget(); }
    WerteWahl* yWahl() const { return m_yWahl; }
    QComboBox* aggregatWahl() const { return m_aggregatWahl; }
    EinzelWahl* reihenWahl() const { return m_reihenWahl->widget(); }
    QComboBox* artWahl() const { return m_artWahl; }
    BelegDiagrammFlaeche* flaeche() const { return m_flaeche; }
    QLabel* hinweis() const { return m_hinweis; }
    bool zeigtDiagramm() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void vorbelegen();
    void neuBerechnen();
    void wahlenZeigen();

    BelegDatenbasis m_basis;
    std::optional<BelegDimension> m_xDim;
    std::optional<BelegDimension> m_reihenDim;
    QStringList m_yWerte;
    BelegAggregat m_aggregat = BelegAggregat::summe;
    Art m_art = Art::gestapelt;
    bool m_eingerichtet = false;
    QList<Punkt> m_punkte;

    std::unique_ptr<EinzelWahlVon<BelegDimension>> m_xWahl;
    WerteWahl* m_yWahl = nullptr;
    QComboBox* m_aggregatWahl = nullptr;
    std::unique_ptr<EinzelWahlVon<BelegDimension>> m_reihenWahl;
    QComboBox* m_artWahl = nullptr;
    QStackedWidget* m_inhalt = nullptr;
    QLabel* m_hinweis = nullptr;
    BelegDiagrammFlaeche* m_flaeche = nullptr;
};
