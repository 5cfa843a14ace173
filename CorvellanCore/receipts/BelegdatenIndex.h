#pragma once

#include "knowledge/KBRecords.h"
#include "receipts/BelegBlatt.h"
#include "fields/Belegdatensatz.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

// The process-wide index of the receipt data of the knowledge base's documents: the accepted
// record of every loaded document that has one, the record's flat value map, and the sheet's
// columns over all of them. It is fed from outside (documents read from the store, a freshly made
// record, a document to forget, a change of the user's column titles) and keeps nothing on disk.
// A screen observes its signals, makes rows with zeile() and takes spalten() as the columns. Lives
// on the GUI thread; every operation runs there.
class BelegdatenIndex : public QObject {
    Q_OBJECT
public:
    explicit BelegdatenIndex(QObject* parent = nullptr);

    // The index of the process, made empty on first use and never released.
    static BelegdatenIndex& shared();

    const QMap<QString, Belegdatensatz>& saetze() const { return m_saetze; }
    const QMap<QString, BelegBlatt::Werte>& werte() const { return m_werte; }
    const QList<BelegBlatt::Spalte>& spalten() const { return m_spalten; }
    qint64 stand() const { return m_stand; }
    void setStand(qint64 stand);

    // Brings the given documents' entries up to date. A document whose stored record text and
    // content hash are those it was last looked at under is skipped without decoding; documents
    // not in the list keep their entries. The columns are recomputed once, when an entry changed.
    void laden(const QList<KBDocument>& dokumente);
    // Files the record under its document, unchecked, and remembers it as looked at.
    void aktualisiere(const Belegdatensatz& satz);
    // Forgets the document; a later laden() reads it anew.
    void entferne(const QString& docId);
    // Rebuilds the columns with the current titles and counts the change in stand().
    void titelGeaendert();
    // The document's sheet row: its record and values, or none and empty ones.
    BelegBlatt::Zeile zeile(const KBDocument& dokument) const;

signals:
    // Each is emitted once for every write of its property, after the write.
    void saetzeChanged();
    void werteChanged();
    void spaltenChanged();
    void standChanged();

private:
    // What a document was last looked at under: its stored record text and its content hash
    // (absent ones as empty texts). The texts share their data with the documents', so an
    // unchanged list costs one comparison of shared strings per document.
    struct Pruefung {
        QString json;
        QString contentHash;
        bool operator==(const Pruefung&) const = default;
    };
    static Pruefung pruefung(const Belegdatensatz& satz);
    // Whether the document has the check key it was last looked at under (read only).
    bool unveraendert(const KBDocument& dokument) const;

    // The map with its keys taken from the keys met so far: the rows of many documents share a
    // few dozen keys, so each is held once, and rows, columns and exports compare the same texts.
    BelegBlatt::Werte gemeinsam(const BelegBlatt::Werte& werte);
    void spaltenNeu();
    void aufGuiThread() const;

    QMap<QString, Belegdatensatz> m_saetze;
    QMap<QString, BelegBlatt::Werte> m_werte;
    QList<BelegBlatt::Spalte> m_spalten;
    qint64 m_stand = 0;
    QHash<QString, Pruefung> m_geprueft;
    QSet<QString> m_schluessel;
};
