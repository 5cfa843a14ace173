#pragma once

#include "receipts/BelegDatenbasis.h"
#include "widgets/receipts/WahlGrundlage.h"

#include <QList>
#include <QString>

// A picker of an ordered list of grouping dimensions, up to a limit: each click on a row checks
// the dimension (appended at the end) or unchecks it (every equal entry removed). Chosen rows
// show their position from 1; once the limit is reached the unchecked rows are greyed. The
// search looks at a dimension's title and at its column key.
class DimensionenWahl : public WahlGrundlage {
    Q_OBJECT
public:
    DimensionenWahl(const QString& titel, int hoechstens, QWidget* parent = nullptr);

    void setAlle(const QList<BelegDimension>& alle);
    const QList<BelegDimension>& alle() const { return m_alle; }
    void setGewaehlt(const QList<BelegDimension>& gewaehlt);
    const QList<BelegDimension>& gewaehlt() const { return m_gewaehlt; }
    int hoechstens() const { return m_hoechstens; }

signals:
    // Once per click that changed the choice.
    void gewaehltGeaendert();

protected:
    QString beschriftungsText() const override;
    Zustand zustand(qsizetype index) const override;
    void geklickt(qsizetype index) override;

private:
    int m_hoechstens;
    QList<BelegDimension> m_alle;
    QList<BelegDimension> m_gewaehlt;
};
