/*
 * Prepares benchmark input in two steps: dokumente() generates the records and blatt() passes them
 * through BelegdatenIndex. Each result is built on the first call and kept for the rest of the
 * process, so a benchmark that doesn't mean to measure the building has to call blatt() before its
 * timing starts. The generated values derive from the running number i, so each run works on the
 * same data.
 */
#pragma once

// The receipt sheet the receipt benchmarks share: 100,000 generated documents, each record with a
// type, a date and details and 14 invoice fields (texts, three amounts, two dates), loaded through
// the receipt data index into sheet rows and columns, as a screen would make them.
#include "fields/Belegdatensatz.h"
#include "foundation/JsonWriter.h"
#include "knowledge/KBRecords.h"
#include "receipts/BelegBlatt.h"
#include "receipts/BelegdatenIndex.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cmath>

namespace BelegBenchBlatt {

inline constexpr int anzahl = 100000;

// The dates repeat after 700 days: n = 699 gives 2024-11-30 and n = 700 gives 2023-01-01 again.
inline QString tag(int n)
{
    return QDate(2023, 1, 1).addDays(n % 700).toString(Qt::ISODate);
}

inline const QList<KBDocument>& dokumente()
{
    static const QList<KBDocument> docs = [] {
        // Umlauts, an ampersand and quotation marks bring non-ASCII text and JSON escaping into
        // the data.
        static const char* const aussteller[] = { "ACME GmbH", "Stadtwerke Nord", "Büro & Co. KG", "Müller \"Druck\"", "Telekom" };
        QList<KBDocument> list;
        list.reserve(anzahl);
        for (int i = 0; i < anzahl; ++i) {
            const QString issuer = QString::fromUtf8(aussteller[i % 5]);
            // For i = 1 this is 79.19 + 1.0 = 80.19; the amounts run from 1.00 to 1000.99. The
            // product is computed as int: 99999 * 7919 fits 32 bits, but an anzahl above about
            // 271,000 would overflow it.
            const double net = double((i * 7919) % 100000) / 100.0 + 1.0;
            // Rounds 19 percent to whole cents: 80.19 * 19 = 1523.61, rounded to 1524, gives
            // 15.24.
            const double vat = std::round(net * 19.0) / 100.0;
            QJsonObject fields {
                { "invoiceDate", tag(i) },
                { "issuer", QJsonObject { { "name", issuer }, { "country", i % 3 ? "DE" : "AT" } } },
                { "documentType", "Rechnung" },
                { "invoiceNumber", QStringLiteral("RE-2024-%1").arg(i, 6, 10, QLatin1Char('0')) },
                { "currency", "EUR" },
                { "netAmount", net },
                { "vatAmount", vat },
                { "grossAmount", net + vat },
                { "paymentDueDate", tag(i + 30) },
                { "customerNumber", QStringLiteral("K-%1").arg(i % 977) },
                { "orderNumber", QStringLiteral("B-%1").arg(i * 31 % 100003) },
                { "senderVatId", "DE123456789" },
                { "recipient", QJsonObject { { "name", i % 2 ? "Erika Mustermann" : "Max Mustermann, Haus 2" } } },
            };
            Belegdatensatz satz(QStringLiteral("doc-%1").arg(i), QStringLiteral("p"), QStringLiteral("hash-%1").arg(i),
                                QStringLiteral("%1 - Rechnung - %2.pdf").arg(tag(i), issuer), QStringLiteral("Rechnung"), tag(i),
                                QStringLiteral("%1 Nr. %2").arg(issuer).arg(i), QString::fromUtf8(JsonWriter::compact(fields)),
                                Date(7.3e8), QStringLiteral("bench"), std::nullopt, std::nullopt);
            KBDocument doc;
            doc.id = satz.docId;
            doc.projectId = satz.projectId;
            doc.filename = satz.filename;
            doc.contentHash = satz.contentHash;
            doc.belegJSON = satz.json();
            list.append(doc);
        }
        return list;
    }();
    return docs;
}

struct Blatt {
    QList<BelegBlatt::Zeile> zeilen;
    QList<BelegBlatt::Spalte> spalten;
};

inline const Blatt& blatt()
{
    static const Blatt sheet = [] {
        // The index lives only inside this initialiser; the columns and rows taken from it are
        // what is kept.
        BelegdatenIndex index;
        index.laden(dokumente());
        Blatt b;
        b.spalten = index.spalten();
        b.zeilen.reserve(anzahl);
        for (const KBDocument& doc : dokumente())
            b.zeilen.append(index.zeile(doc));
        return b;
    }();
    return sheet;
}

} // namespace BelegBenchBlatt
