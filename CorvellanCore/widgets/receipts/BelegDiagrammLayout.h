#pragma once

#include "receipts/BelegDiagramm.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The kind of a receipt chart.
class BelegDiagrammArt {
public:
    enum Fall : quint8 { balken, gestapelt, linien };

    constexpr BelegDiagrammArt(Fall fall = gestapelt) : m_fall(fall) { }
    constexpr operator Fall() const { return m_fall; }

    // Exactly "balken", "gestapelt" and "linien"; nothing for any other text.
    static std::optional<BelegDiagrammArt> aus(QStringView rohwert);
    // Bars, stacked bars, lines.
    static const QList<BelegDiagrammArt>& alle();
    QString rohwert() const;
    QString id() const { return rohwert(); }
    // "Bars", "Stacked Bars", "Lines" in the current language.
    QString titel() const;

private:
    Fall m_fall;
};

// The geometry of a receipt chart, computed from its points, its size and its fonts alone, so
// that the view only paints it and tests can measure it. The X axis has one band per X key in the
// points' order; bars take 80 % of their band (grouped bars share it, stacked ones stack up from
// zero for positive and down for negative values); lines join a series' points, each drawn as a
// 6 px dot. The Y axis is marked at 4 to 8 round values (1, 2 or 5 times a power of ten, zero
// among them). The series get the eight Okabe–Ito colours in the order of their names; a chart
// of the one unnamed series draws its bars in the accent colour and has no legend. The legend
// sits below the plot.
class BelegDiagrammLayout {
public:
    struct Eingabe {
        QList<BelegDiagramm::Punkt> punkte;
        BelegDiagrammArt art;
        QSizeF groesse;
        QFont beschriftung;  // axis labels
        QFont titel;         // axis titles and legend
        QFont kasten;        // the hover box
        QString xTitel;
        QString yTitel;
        bool ganz = false;   // values in the hover box as whole numbers (Count)
        QColor akzent;
    };

    struct XMarke {
        qsizetype index = 0;  // into xSchluessel()
        QString text;         // the key, cut to fit with "…"
        QPointF anker;        // the top of the tick; a turned label's top trailing corner
    };
    struct YMarke {
        double wert = 0;
        double y = 0;
        QString text;
    };
    struct Balken {
        QRectF rechteck;
        qsizetype reihe = -1;  // into reihen(); -1 for the accent bars of the unnamed series
        qsizetype punkt = 0;   // into the points
    };
    struct Linie {
        qsizetype reihe = 0;
        QList<QPointF> punkte;
    };
    struct LegendenEintrag {
        qsizetype reihe = 0;
        QRectF feld;    // the colour swatch
        QRectF text;
    };
    struct Markierung {
        QRectF linie;
        QRectF kasten;
        QStringList zeilen;
    };

    static constexpr double balkenAnteil = 0.8;
    static constexpr double punktDurchmesser = 6;
    static constexpr double gedrehtBreite = 120;  // turned labels are cut to this width
    static constexpr int hoechstensMarken = 24;   // more keys than this are labelled every n-th
    static constexpr double kastenAbstand = 70;

    explicit BelegDiagrammLayout(const Eingabe& eingabe);

    // The points carry two or more series, or one that has a name.
    bool legende() const { return m_legende; }
    const QRectF& plot() const { return m_plot; }
    const QStringList& xSchluessel() const { return m_x; }
    double bandBreite() const { return m_band; }
    double bandMitte(qsizetype index) const;
    // Every step-th key is labelled; labels are turned from 9 keys on.
    int schritt() const { return m_schritt; }
    bool gedreht() const { return m_gedreht; }
    const QList<XMarke>& xMarken() const { return m_xMarken; }
    const QList<YMarke>& yMarken() const { return m_yMarken; }
    double yMin() const { return m_yMin; }
    double yMax() const { return m_yMax; }
    double yPixel(double wert) const;
    // The series in name order, with their colours.
    const QStringList& reihen() const { return m_reihen; }
    QColor farbe(qsizetype reihe) const;
    const QList<Balken>& balken() const { return m_balken; }
    const QList<Linie>& linien() const { return m_linien; }
    const QList<LegendenEintrag>& legendenEintraege() const { return m_legendenEintraege; }
    const QRectF& xTitelFeld() const { return m_xTitelFeld; }
    const QRectF& yTitelFeld() const { return m_yTitelFeld; }  // before its turn by 90 degrees
    const Eingabe& eingabe() const { return m_e; }

    // The X key whose band lies under the horizontal position, none outside the plot's bands.
    std::optional<QString> schluesselBei(double x) const;
    // The line and the box of the hovered key: the key, then one line per point of the key in
    // the points' order ("series: value", or the value alone without a legend). The box stands
    // 70 px right of the line, pulled left so it stays 70 px inside the plot's right edge. None
    // for a key that has no band.
    std::optional<Markierung> markierung(const QString& schluessel) const;

    // The eight Okabe–Ito colours.
    static const QList<QColor>& palette();
    // Ticks at 1, 2 or 5 times a power of ten covering [lo, hi] (with zero), 4 to 8 of them.
    static QList<double> yWerte(double lo, double hi);

private:
    void anordnen(double links);

    Eingabe m_e;
    bool m_legende = false;
    QStringList m_x;
    QStringList m_reihen;
    QList<qsizetype> m_reiheDesPunkts;
    QRectF m_plot;
    double m_band = 0;
    int m_schritt = 1;
    bool m_gedreht = false;
    double m_yMin = 0, m_yMax = 1;
    QList<XMarke> m_xMarken;
    QList<YMarke> m_yMarken;
    QList<Balken> m_balken;
    QList<Linie> m_linien;
    QList<LegendenEintrag> m_legendenEintraege;
    QRectF m_xTitelFeld, m_yTitelFeld;
};
