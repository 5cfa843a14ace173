#pragma once

#include "receipts/BelegDatenbasis.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// The passes over a basis's rows that the pivot and the chart points share. Reading a row's
// values is the costly part (every value lives in a container of its own), so the rows are read
// in parts of consecutive rows, on several threads for large bases: each part gives, per row, the
// number of its key under each dimension (numbered within the part) and its number under each
// value column. The caller then walks the parts in row order on its own thread, where keys get
// their numbers for the whole basis in the order they are first met and numbers are added in row
// order, so the result is the same as from one pass over the rows.
namespace BelegGruppen {

struct Teil {
    qsizetype von = 0, bis = 0;             // rows [von, bis)
    QList<QList<qint32>> schluessel;        // per dimension, per row: the part's number of its key
    QList<QStringList> texte;               // per dimension: the part's keys by number
    QList<QList<double>> zahlen;            // per value column, per row (0 where none)
    QList<QList<bool>> hatZahl;             // per value column, per row
};

// Runs arbeit(0) … arbeit(teile - 1), shared by up to eight workers (Teilarbeit) when there are
// four parts or more; returns when all are done.
void inTeilen(qsizetype teile, const std::function<void(qsizetype)>& arbeit);

// The basis's rows read under the dimensions and the value columns, in parts in row order.
QList<Teil> lesen(const BelegDatenbasis& basis, const QList<BelegDimension>& dimensionen, const QStringList& wertSpalten);

// The keys of the dimensions numbered over the whole basis, in the order they are first met
// while the parts are walked in row order.
class Nummern {
public:
    explicit Nummern(qsizetype dimensionen) : m_index(dimensionen), m_texte(dimensionen), m_zuordnung(dimensionen) { }
    // Starts the next part.
    void teil(const Teil& teil);
    qint32 nummer(qsizetype dimension, qint32 imTeil);
    const QString& text(qsizetype dimension, qint32 nummer) const { return m_texte[dimension][nummer]; }

private:
    QList<QHash<QString, qint32>> m_index;
    QList<QStringList> m_texte;
    QList<QList<qint32>> m_zuordnung;  // per dimension: the part's numbers to the whole's, -1 not yet
    const Teil* m_teil = nullptr;
};

// Tuples of key numbers of a fixed length, numbered from 0 in the order they are first met.
class Tupel {
public:
    explicit Tupel(qsizetype laenge) : m_stufen(std::max<qsizetype>(laenge - 1, 0)), m_laenge(laenge) { }
    qint32 nummer(const QList<qint32>& teile);
    qsizetype anzahl() const;
    QList<qint32> teile(qint32 nummer) const;

private:
    struct Stufe {
        QHash<quint64, qint32> index;
        QList<std::pair<qint32, qint32>> herkunft;  // the tuple's number one level up, its last part
    };
    QList<Stufe> m_stufen;
    qsizetype m_laenge;
    qint32 m_hoechsteErste = -1;  // tuples of one part: the largest number met
    bool m_leerGesehen = false;   // tuples of no parts
};

} // namespace BelegGruppen
