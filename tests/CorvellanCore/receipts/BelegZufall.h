#pragma once

#include "BelegTesting.h"

#include <QDate>
#include <QTime>

#include <random>

// Random receipt rows for the comparisons with pandas, the same for every run.
namespace BelegZufall {

inline const QList<BelegBlatt::Spalte>& spalten()
{
    static const QList<BelegBlatt::Spalte> s {
        { "invoiceDate", "Invoice Date", false, true },
        { "issuer.name", "Issuer", false, false },
        { "currency", "Currency", false, false },
        { "grossAmount", "Gross", true, false },
    };
    return s;
}

// Rows with gaps and unreadable values in every column: dates in the three patterns and as
// numbers, impossible days, words; issuers with spaces around them, only spaces, a line break, a
// number and the joining dot inside; amounts as numbers, as number texts and as words.
inline QList<BelegBlatt::Zeile> zeilen(int anzahl)
{
    std::mt19937 zufall(38);
    auto wahl = [&](int n) { return int(zufall() % unsigned(n)); };
    static const char* const issuer[] { "ACME", " ACME ", "Büro & Co", "Stadtwerke\n", "Ölwerk", "A · B", "B", "\t", "Zeta GmbH", "e\u0301cole" };
    static const char* const currency[] { "EUR", "USD", "CHF", " EUR" };
    QList<BelegBlatt::Zeile> out;
    for (int i = 0; i < anzahl; ++i) {
        BelegBlatt::Werte w;
        const QDate tag = QDate(2023, 1, 1).addDays(wahl(730));
        const QTime zeit(wahl(24), wahl(60), wahl(60));
        switch (wahl(20)) {
        case 0: case 1: break;
        case 2: w.insert("invoiceDate", "soon"); break;
        case 3: w.insert("invoiceDate", 20240305); break;
        case 4: w.insert("invoiceDate", "2023-02-29"); break;
        case 5: case 6: case 7: w.insert("invoiceDate", tag.toString("dd.MM.yyyy")); break;
        case 8: case 9: w.insert("invoiceDate", tag.toString(Qt::ISODate) + u'T' + zeit.toString("HH:mm:ss")); break;
        default: w.insert("invoiceDate", tag.toString(Qt::ISODate)); break;
        }
        switch (const int k = wahl(12)) {
        case 10: break;
        case 11: w.insert("issuer.name", 42); break;
        default: w.insert("issuer.name", QString::fromUtf8(issuer[k])); break;
        }
        if (const int k = wahl(5); k < 4)
            w.insert("currency", QString::fromUtf8(currency[k]));
        switch (wahl(10)) {
        case 0: break;
        case 1: w.insert("grossAmount", "n/a"); break;
        case 2: w.insert("grossAmount", ""); break;
        case 3: w.insert("grossAmount", "2024-01-01"); break;
        case 4: w.insert("grossAmount", QString::number(double(wahl(100000)) / 100.0 - 200.0, 'f', 2)); break;
        default: w.insert("grossAmount", double(wahl(1000000)) / 100.0 - 1000.0); break;
        }
        out.append(zeile(QStringLiteral("d%1").arg(i), w));
    }
    return out;
}

} // namespace BelegZufall
