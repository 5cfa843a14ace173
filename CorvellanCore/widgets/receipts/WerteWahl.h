#pragma once

#include "receipts/BelegBlatt.h"
#include "widgets/receipts/WahlGrundlage.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// A picker of an ordered list of value columns, held as column ids, without a limit: a click
// appends the column's id or removes every occurrence of it. The columns listed in selten go to
// the rare section. A chosen id that no offered column has keeps its place and shows by itself in
// the caption. The search looks at a column's title and id.
class WerteWahl : public WahlGrundlage {
    Q_OBJECT
public:
    explicit WerteWahl(const QString& titel, QWidget* parent = nullptr);

    void setAlle(const QList<BelegBlatt::Spalte>& alle, const QSet<QString>& selten);
    const QList<BelegBlatt::Spalte>& alle() const { return m_alle; }
    void setGewaehlt(const QStringList& gewaehlt);
    const QStringList& gewaehlt() const { return m_gewaehlt; }

signals:
    // Once per click.
    void gewaehltGeaendert();

protected:
    QString beschriftungsText() const override;
    Zustand zustand(qsizetype index) const override;
    void geklickt(qsizetype index) override;

private:
    QList<BelegBlatt::Spalte> m_alle;
    QStringList m_gewaehlt;
};
