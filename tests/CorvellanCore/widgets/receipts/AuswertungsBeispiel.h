#pragma once

#include "receipts/BelegDatenbasis.h"

#include <QDate>
#include <QLocale>

#include <cmath>

// A small receipt sheet of the kind the views are made for: 80 invoices of six issuers over 2024
// in two currencies, net and gross amounts (a few unreadable), a rarely filled order number and
// tip, and a few rows without a date or an issuer.
namespace AuswertungsBeispiel {

// Numbers on screen in the English form for the scope's life ("1,234.50").
class EnglischeZahlen {
public:
    EnglischeZahlen() : m_alt(QLocale()) { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglischeZahlen() { QLocale::setDefault(m_alt); }
    EnglischeZahlen(const EnglischeZahlen&) = delete;
    EnglischeZahlen& operator=(const EnglischeZahlen&) = delete;

private:
    QLocale m_alt;
};

inline const QList<BelegBlatt::Spalte>& spalten()
{
    static const QList<BelegBlatt::Spalte> s {
        { "_type", "Type", false, false },
        { "_date", "Date", false, true },
        { "invoiceDate", "Invoice Date", false, true },
        { "issuer.name", "Issuer", false, false },
        { "currency", "Currency", false, false },
        { "netAmount", "Net Amount", true, false },
        { "grossAmount", "Gross Amount", true, false },
        { "orderNumber", "Order Number", false, false },
        { "tip", "Tip", true, false },
    };
    return s;
}

inline QList<BelegBlatt::Zeile> zeilen(int anzahl = 80)
{
    static const char* const aussteller[] { "ACME GmbH", "Stadtwerke Nord", "Büro & Co. KG", "Telekom", "Bäckerei Lange", "Hotel am See" };
    QList<BelegBlatt::Zeile> out;
    for (int i = 0; i < anzahl; ++i) {
        BelegBlatt::Werte w;
        w.insert("_type", "Invoice");
        const QDate tag = QDate(2024, 1, 3).addDays((i * 37) % 360);
        if (i % 23 != 7)
            w.insert("invoiceDate", tag.toString(Qt::ISODate));
        w.insert("_date", tag.toString(Qt::ISODate));
        if (i % 19 != 5)
            w.insert("issuer.name", QString::fromUtf8(aussteller[(i * 5 + i / 7) % 6]));
        w.insert("currency", i % 4 == 3 ? "CHF" : "EUR");
        const double netto = double((i * 7919) % 40000) / 100.0 + 12.0;
        w.insert("netAmount", netto);
        w.insert("grossAmount", i % 17 == 4 ? QJsonValue("n/a") : QJsonValue(std::round(netto * 119.0) / 100.0));
        if (i % 9 == 0)
            w.insert("orderNumber", QStringLiteral("B-%1").arg(1000 + i));
        if (i % 11 == 0)
            w.insert("tip", double(i % 5) + 0.5);
        KBDocument d;
        d.id = QStringLiteral("d%1").arg(i);
        d.filename = d.id + QStringLiteral(".pdf");
        out.append(BelegBlatt::Zeile(d.id, d, std::nullopt, w));
    }
    return out;
}

inline BelegDatenbasis basis(int anzahl = 80)
{
    return BelegDatenbasis::aus(zeilen(anzahl), spalten());
}

inline BelegDimension dimension(const BelegDatenbasis& b, const QString& id)
{
    for (const BelegDimension& d : b.dimensionen)
        if (d.id() == id)
            return d;
    return {};
}

} // namespace AuswertungsBeispiel
