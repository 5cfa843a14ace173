/*
 * Checks how an invoice leads to a proposal to change a payment's recorded amount. Names and file
 * names are first broken into words, those words decide which payment the invoice belongs to, and
 * the result is a Vorschlag or nothing. One overload of vorschlag() takes finished values and the
 * other picks them from extracted facts. uebernehmen() then writes an accepted proposal into a
 * copy of the payment's recurrence. The tables hold one rule per row, and the row's name or text
 * is printed when it fails.
 */
#include "reminders/PaymentAmountChange.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace PaymentAmountChange;

namespace {

// Start of each payment's series. The invoice dates below are counted from it, so they fall after
// the start unless a row says otherwise.
const Date start(700000000);

// Builds a monthly EUR payment in which only the id, file name, sender, amount and start of that
// amount vary. Without amountSince the series' start takes its place, which the row "dated at the
// series' start" relies on.
Zahlung payment(const char* id, const char* file, std::optional<QString> sender, std::optional<double> amount,
                std::optional<Date> amountSince = std::nullopt)
{
    // The two empty arguments are the end date and the renewal months, so the series runs without
    // a term.
    KBRecurrence r = KBRecurrence::make(KBRhythm::monthly, 1, start, {}, {}, amount, QStringLiteral("EUR"), amountSince, 30,
                                        KBNoticeTarget::monthEnd);
    return Zahlung { QString::fromUtf8(id), QString::fromUtf8(file), std::move(sender), r };
}

QSet<QString> set(std::initializer_list<const char*> words)
{
    // A set, because neither the order of the words nor a repeated word may affect the
    // comparisons.
    QSet<QString> s;
    for (const char* w : words)
        s.insert(QString::fromUtf8(w));
    return s;
}

} // namespace

TEST(PaymentAmountChange, WordsOfNamesAndFileNames)
{
    struct Row {
        const char* text;
        Herkunft herkunft;
        QSet<QString> words;
    };
    const Row rows[] = {
        { "Invoice March.pdf", Herkunft::dateiname, set({ "invoice", "march" }) },
        { "2025-03-01 - Invoice - Harbourline Energy.pdf", Herkunft::dateiname, set({ "invoice", "harbourline", "energy" }) },
        { "archive.tar.gz", Herkunft::dateiname, set({ "archive" }) },
        { ".hidden", Herkunft::dateiname, set({ "hidden" }) },
        { "scans.2025/letter", Herkunft::dateiname, set({ "scans", "letter" }) },
        { "Harbourline Energy Ltd", Herkunft::name, set({ "harbourline", "energy" }) },
        // A full stop in a name is no extension: the words after it stay.
        { "Dr. M\u00FCller GmbH", Herkunft::name, set({ "m\u00FCller" }) },
        { "Stadtwerke M\u00FCnchen GmbH & Co. KG", Herkunft::name, set({ "stadtwerke", "m\u00FCnchen" }) },
        { "abcde1fghij_klmno", Herkunft::name, set({ "abcde", "fghij", "klmno" }) },
        { "CAFE\u0301S caf\u00E9", Herkunft::name, set({ "cafe\u0301s" }) },   // five characters, one of them two code points
        { "\u6771\u4EAC\u96FB\u529B\u682A\u5F0F\u4F1A\u793E", Herkunft::name, set({ "\u6771\u4EAC\u96FB\u529B\u682A\u5F0F\u4F1A\u793E" }) },
        { "\u0421\u0422\u0420\u041E\u041C\u0421\u0415\u0422\u042C", Herkunft::name, set({ "\u0441\u0442\u0440\u043E\u043C\u0441\u0435\u0442\u044C" }) },
        { "", Herkunft::name, {} },
    };
    for (const Row& row : rows)
        EXPECT_EQ(woerter(QString::fromUtf8(row.text), row.herkunft), row.words) << row.text;

    // One shared word is enough for a sender to match; "energy" need not appear on both sides.
    EXPECT_TRUE(absenderPasst(set({ "harbourline", "energy" }), set({ "harbourline" })));
    // A word also matches a longer one that begins with it. "energy" and "synergy" share only
    // their last letters, and that does not count.
    EXPECT_TRUE(absenderPasst(set({ "energ" }), set({ "energy", "power" })));
    EXPECT_FALSE(absenderPasst(set({ "energy" }), set({ "synergy" })));
    // An empty word set matches nobody, so a sender made only of short words cannot claim a
    // payment.
    EXPECT_FALSE(absenderPasst({}, set({ "energy" })));
    EXPECT_EQ(gemeinsameWoerter(set({ "invoice", "harbourline", "energy" }), set({ "contract", "harbourline" })), 1);
    // "energ" fits both words of the second set but scores 1, since each word of the first set
    // counts at most once.
    EXPECT_EQ(gemeinsameWoerter(set({ "energ" }), set({ "energy", "energetic" })), 1);
    EXPECT_EQ(gemeinsameWoerter(set({ "energy", "energetic" }), set({ "energ" })), 2);   // counted over the first set
    // The point groups thousands and the comma marks the decimals. Text without a number gives no
    // value rather than 0, which would look like a real amount.
    EXPECT_EQ(betrag(QStringLiteral("EUR 1.234,50")), 1234.5);
    EXPECT_EQ(betrag(QStringLiteral("n/a")), std::nullopt);
}

TEST(PaymentAmountChange, ProposalForTheOnePaymentTheInvoiceBelongsTo)
{
    // Forty days into the series, so the date alone does not rule out a proposal where a row
    // leaves amountSince empty.
    const Date invoiceDate = start.addingTimeInterval(86400 * 40);
    // Gives the words invoice, harbourline and energy, so a payment's file name can score up to 3
    // against it.
    const QString file = QStringLiteral("2025-03-01 - Invoice - Harbourline Energy.pdf");
    const std::optional<QString> sender = QStringLiteral("Harbourline Energy Ltd");
    struct Row {
        const char* name;
        QList<Zahlung> payments;
        std::optional<QString> invoiceSender;
        double amount;
        Date date;
        std::optional<const char*> proposed;   // the payment's id
    };
    // A payment with a known sender is judged by that sender when the invoice has one too;
    // otherwise the shared words of the file names are counted. The best score must belong to one
    // payment alone: in the tie, a and b score 1 each and nothing is proposed, while a third file
    // sharing all three words scores 3 and wins. Between two matching senders the fuller match
    // does not decide either.
    const Row rows[] = {
        { "within half a cent: the same amount", { payment("p", "Contract Harbourline.pdf", {}, 49.99) }, sender, 49.994, invoiceDate, {} },
        { "another amount", { payment("p", "Contract Harbourline.pdf", {}, 49.99) }, sender, 52.49, invoiceDate, "p" },
        { "no recorded amount", { payment("p", "Contract Harbourline.pdf", {}, {}) }, sender, 52.49, invoiceDate, {} },
        { "the invoice itself", { payment("inv", "Contract Harbourline.pdf", {}, 49.99) }, sender, 52.49, invoiceDate, {} },
        { "dated at the start of the current amount", { payment("p", "Contract Harbourline.pdf", {}, 49.99, invoiceDate) }, sender,
          52.49, invoiceDate, {} },
        { "a second later", { payment("p", "Contract Harbourline.pdf", {}, 49.99, invoiceDate.addingTimeInterval(-1)) }, sender, 52.49,
          invoiceDate, "p" },
        { "dated at the series' start", { payment("p", "Contract Harbourline.pdf", {}, 49.99) }, sender, 52.49, start, {} },
        { "sender matches, however the file is called", { payment("p", "Strom.pdf", QStringLiteral("Harbourline"), 49.99) }, sender, 52.49,
          invoiceDate, "p" },
        { "another sender is out, even with the file's words", { payment("p", "Harbourline Energy Invoice.pdf", QStringLiteral("Southline Power"), 49.99) },
          sender, 52.49, invoiceDate, {} },
        { "a sender match beats any file-name match",
          { payment("files", "Invoice Harbourline Energy.pdf", {}, 49.99), payment("sender", "x.pdf", QStringLiteral("Harbourline"), 49.99) },
          sender, 52.49, invoiceDate, "sender" },
        { "two of one sender: ambiguous",
          { payment("a", "a.pdf", QStringLiteral("Harbourline"), 49.99), payment("b", "b.pdf", QStringLiteral("Harbourline Energy"), 30.0) },
          sender, 52.49, invoiceDate, {} },
        { "a tie at the top, a third lower", { payment("a", "Harbourline a.pdf", {}, 1), payment("b", "Harbourline b.pdf", {}, 1),
                                                payment("c", "Other.pdf", {}, 1) },
          std::nullopt, 52.49, invoiceDate, {} },
        { "a later higher score clears the tie", { payment("a", "Harbourline a.pdf", {}, 1), payment("b", "Harbourline b.pdf", {}, 1),
                                                    payment("c", "Harbourline Energy Invoice.pdf", {}, 1) },
          std::nullopt, 52.49, invoiceDate, "c" },
        { "no shared word", { payment("p", "Rent.pdf", {}, 49.99) }, std::nullopt, 52.49, invoiceDate, {} },
        { "a credit note", { payment("p", "Contract Harbourline.pdf", {}, 49.99) }, sender, -52.49, invoiceDate, {} },
        { "zero", { payment("p", "Contract Harbourline.pdf", {}, 49.99) }, sender, 0.0, invoiceDate, {} },
        { "not a number", { payment("p", "Contract Harbourline.pdf", {}, 49.99) }, sender, std::nan(""), invoiceDate, {} },
        { "infinite", { payment("p", "Contract Harbourline.pdf", {}, 49.99) }, sender, std::numeric_limits<double>::infinity(), invoiceDate, {} },
        // "Dr. Müller GmbH" keeps its word: the sender decides, the file names share nothing.
        { "a sender with a full stop", { payment("p", "Beitrag.pdf", QStringLiteral("Praxis Dr. M\u00FCller"), 80) },
          QStringLiteral("Dr. M\u00FCller GmbH"), 95, invoiceDate, "p" },
    };
    for (const Row& row : rows) {
        const auto v = vorschlag(QStringLiteral("inv"), file, row.invoiceSender, row.amount, row.date, row.payments);
        if (!row.proposed) {
            // Nothing more to compare here, and the lookup below would dereference an empty id.
            EXPECT_EQ(v, std::nullopt) << row.name;
            continue;
        }
        ASSERT_TRUE(v.has_value()) << row.name;
        // Each row that expects a proposal must name the id of one of its own payments with an
        // amount, because both the found payment and its amount are dereferenced unchecked.
        const Zahlung& z = *std::find_if(row.payments.begin(), row.payments.end(),
                                         [&](const Zahlung& p) { return p.docId == QString::fromUtf8(*row.proposed); });
        // The proposal carries the old amount beside the new one. The extra parentheses keep the
        // macro from splitting the braces at their commas.
        EXPECT_EQ(*v, (Vorschlag { z.docId, "inv", *z.recurrence.amount, row.amount, row.date, QStringLiteral("EUR") })) << row.name;
    }
}

TEST(PaymentAmountChange, FactsAndAdoption)
{
    // Filing and invoice date differ and both lie after the series' start, so gilt_ab shows which
    // of the two was used.
    const Date filed = start.addingTimeInterval(86400 * 90);
    const Date invoiceDate = start.addingTimeInterval(86400 * 60);
    const QList<Zahlung> payments { payment("p", "Contract Harbourline.pdf", QStringLiteral("Harbourline"), 49.99) };
    using K = ExtractedField::Kind;
    // "n/a" is skipped and 52,49 becomes the amount. The sender must come from the first sender
    // fact: "Other" shares no word with the payment, and "scan.pdf" has no word long enough to
    // help.
    const QList<ExtractedField> facts { { K::amount, "n/a" }, { K::date, "", std::nullopt }, { K::amount, "52,49" },
                                        { K::sender, "Harbourline Energy Ltd" }, { K::date, "", invoiceDate }, { K::sender, "Other" } };
    const auto v = vorschlag(QStringLiteral("inv"), QStringLiteral("scan.pdf"), facts, filed, payments);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->neuerBetrag, 52.49);
    EXPECT_EQ(v->gilt_ab, filed);   // the first date fact has no date: the filing time
    const QList<ExtractedField> dated { { K::date, "", invoiceDate }, { K::amount, "52,49" }, { K::sender, "Harbourline" } };
    EXPECT_EQ(vorschlag(QStringLiteral("inv"), QStringLiteral("scan.pdf"), dated, filed, payments)->gilt_ab, invoiceDate);
    // Without a readable amount there is nothing to propose.
    EXPECT_EQ(vorschlag(QStringLiteral("inv"), QStringLiteral("scan.pdf"), { { K::amount, "none" } }, filed, payments), std::nullopt);

    const KBRecurrence before = payments[0].recurrence;
    const KBRecurrence after = uebernehmen(*v, before);
    // Comparing with a full copy also proves that rhythm, notice, currency and the other fields
    // stay untouched.
    KBRecurrence expected = before;
    expected.amount = 52.49;
    expected.amountSince = filed;
    EXPECT_EQ(after, expected);
}
