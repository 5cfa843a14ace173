/*
 * Checks how a document kind is recognised from a title. Raw values and order come first, then one
 * title per kind in 22 languages, then the matching rules with their edge cases. The order of
 * allCases() ties the tests together: the tables list their texts in that order and compare by
 * index. erkenne gets just the text and no language, so the keywords of all languages compete for
 * each title.
 */
#include "fields/Dokumentart.h"

#include <QSet>

#include <gtest/gtest.h>

// GoogleTest finds this function by argument-dependent lookup and then prints the raw value in
// failure messages instead of bytes. It therefore has to stand in the namespace of Dokumentart,
// outside the unnamed namespace below.
static void PrintTo(const Dokumentart& art, std::ostream* os)
{
    *os << art.rawValue().toStdString();
}

namespace {

using Art = Dokumentart;

TEST(Dokumentart, RawValuesAndOrder)
{
    const char* raws[] = { "kuendigung", "mahnung", "angebot", "rechnung", "vertrag", "brief" };
    // An ASSERT, because the loop indexes the list up to 5.
    ASSERT_EQ(Art::allCases().size(), 6u);
    QSet<size_t> hashes;
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Art::allCases()[i].rawValue(), QLatin1String(raws[i]));
        EXPECT_EQ(Art::fromRawValue(QString::fromLatin1(raws[i])), Art::allCases()[i]);
        hashes.insert(qHash(Art::allCases()[i]));
    }
    // A set drops equal entries, so a size of 6 means that no two kinds share a hash.
    EXPECT_EQ(hashes.size(), 6);
    // Raw values are read exactly: neither a capital letter nor an umlaut is folded here, unlike
    // in erkenne.
    for (const char* other : { "Rechnung", "kündigung", "", "letter" })
        EXPECT_FALSE(Art::fromRawValue(QString::fromUtf8(other))) << other;
}

// One everyday title per language and kind, in the words a document of that language uses.
TEST(Dokumentart, EveryKindInEveryLanguage)
{
    struct Row {
        const char* language;
        const char* texts[6]; // in the order kuendigung, mahnung, angebot, rechnung, vertrag, brief
    };
    // Some titles hold keywords of two kinds and so test precedence too: "Purring på faktura" is a
    // reminder and not an invoice, and "Rescisão do contrato" is a termination and not a contract.
    const Row rows[] = {
        { "de", { "Kündigung zum 31.03.", "Zweite Mahnung", "Angebot Nr. 12", "Rechnung 2024-17", "Mietvertrag", "Geschäftsbrief" } },
        { "en", { "Termination of membership", "Payment reminder", "Quotation for repairs", "Invoice #123", "Service agreement", "Letter" } },
        { "es", { "Solicitud de baja", "Recordatorio de pago", "Presupuesto de obra", "Factura 17", "Contrato de alquiler", "Carta al cliente" } },
        { "pt", { "Rescisão do contrato", "Cobrança pendente", "Orçamento de pintura", "Fatura de energia", "Contrato de trabalho", "Carta de apresentação" } },
        { "tr", { "Abonelik iptal talebi", "Ödeme hatırlatması", "Fiyat teklifi", "Elektrik faturası", "Kira sözleşmesi", "Resmi mektup" } },
        { "fr", { "Résiliation de l'abonnement", "Relance de paiement", "Devis n° 42", "Facture d'électricité", "Contrat de location", "Lettre recommandée" } },
        { "it", { "Disdetta dell'abbonamento", "Sollecito di pagamento", "Preventivo lavori", "Fattura n. 5", "Contratto di affitto", "Lettera di presentazione" } },
        { "pl", { "Wypowiedzenie umowy", "Wezwanie do zapłaty", "Oferta handlowa", "Faktura VAT", "Umowa najmu", "List motywacyjny" } },
        { "nl", { "Opzegging abonnement", "Aanmaning", "Offerte voor schilderwerk", "Factuur 2024", "Huurovereenkomst", "Begeleidende brief" } },
        { "sv", { "Uppsägning av avtal", "Påminnelse om betalning", "Offert på takbyte", "Faktura för mars", "Hyresavtal", "Personligt brev" } },
        { "da", { "Opsigelse af lejemål", "Rykker for betaling", "Tilbud på maling", "Faktura nr. 8", "Lejeaftale", "Brev til kunden" } },
        { "nb", { "Oppsigelse av leieforhold", "Purring på faktura", "Tilbud på nytt tak", "Faktura for april", "Leieavtale", "Brevet ditt" } },
        { "fi", { "Irtisanomisilmoitus", "Maksumuistutus", "Tarjouksen liite", "Lasku maaliskuu", "Vuokrasopimus", "Kirje asiakkaalle" } },
        { "id", { "Pemutusan hubungan kerja", "Pengingat pembayaran", "Surat penawaran harga", "Tagihan listrik", "Perjanjian sewa", "Surat keterangan" } },
        { "ms", { "Notis penamatan", "Surat peringatan", "Sebut harga kerja", "Invois jualan", "Kontrak pekerjaan", "Surat rasmi" } },
        { "vi", { "Chấm dứt hợp đồng", "Nhắc thanh toán", "Báo giá sửa chữa", "Hóa đơn điện", "Hợp đồng thuê nhà", "Thư mời" } },
        { "zh", { "解除合同通知", "付款提醒函", "报价单", "增值税发票", "租赁合同", "感谢信函" } },
        { "ja", { "解約のお知らせ", "督促状", "お見積書", "請求書", "賃貸契約", "お礼の手紙" } },
        { "ko", { "계약 해지 안내", "납부 독촉장", "견적서", "청구서", "임대차 계약서", "감사 편지" } },
        { "hi", { "सदस्यता रद्द करना", "भुगतान अनुस्मारक", "कोटेशन", "बिजली का चालान", "किराया अनुबंध", "नियुक्ति पत्र" } },
        { "ar", { "إنهاء العقد", "تذكير بالدفع", "عرض سعر", "فاتورة الكهرباء", "عقد إيجار", "رسالة شكر" } },
        { "th", { "ยกเลิกสมาชิก", "แจ้งเตือนการชำระเงิน", "ใบเสนอราคา", "ใบแจ้งหนี้ค่าไฟ", "สัญญาเช่า", "จดหมายขอบคุณ" } },
    };
    // Guards against a language being dropped from the table unnoticed; a new row needs a new
    // number here.
    ASSERT_EQ(std::size(rows), 22u);
    for (const Row& row : rows)
        for (size_t k = 0; k < 6; ++k)
            EXPECT_EQ(Art::erkenne(QString::fromUtf8(row.texts[k])), Art::allCases()[k]) << row.language << ": " << row.texts[k];
}

TEST(Dokumentart, MatchingRulesAndPrecedence)
{
    struct Row {
        const char* text;
        // Empty when no kind may be recognised.
        std::optional<Art> expected;
    };
    // When several kinds match, the earlier one in the order of allCases() wins, however often the
    // other occurs: three times Vertrag still loses to one Rechnung. How a keyword matches depends
    // on the keyword. Devis must be a whole word, so Devisen fails, whereas brief may begin or end
    // a word but not sit inside one, as in Unbriefed. List counts as the first word alone, with
    // leading punctuation ignored. Phrases match as written, so a doubled space breaks "Wezwanie
    // do zapłaty". Vietnamese keeps its accents: "Nhac nho" finds nothing.
    const Row rows[] = {
        { "", std::nullopt },
        { " \n\t ", std::nullopt },
        { "12.03.2024 – 4711 / 17", std::nullopt },
        // Precedence, never counting.
        { "Kündigung des Vertrags", Art::kuendigung },
        { "Zahlungserinnerung zur Rechnung 4711", Art::mahnung },
        { "Invoice and contract", Art::rechnung },
        { "Contract", Art::vertrag },
        { "Vertrag, Vertrag, Vertrag und eine Rechnung", Art::rechnung },
        // Case, accents and width are folded for the folded languages.
        { "KÜNDIGUNG", Art::kuendigung },
        { "Kuendigung", Art::kuendigung },
        { "kündigung", Art::kuendigung },
        { "Ｉｎｖｏｉｃｅ", Art::rechnung },
        { "FACTURA", Art::rechnung },
        { "Resiliation", Art::kuendigung },
        // Whole words.
        { "Letter", Art::brief },
        { "Letters", Art::brief },
        { "Newsletter", std::nullopt },
        { "Devisen", std::nullopt },
        { "Baja California", Art::kuendigung },
        // A word beginning or ending with the keyword.
        { "Geschäftsbrief", Art::brief },
        { "Briefe", Art::brief },
        { "Briefkasten", Art::brief },
        { "Unbriefed", std::nullopt },
        // The first word only.
        { "List of items", Art::brief },
        { "LIST", Art::brief },
        { "A list", std::nullopt },
        { "(List)", Art::brief },
        // Substrings across word boundaries.
        { "Cancellation of membership", Art::kuendigung },
        { "Wezwanie  do zapłaty", std::nullopt },
        { "Sebut harga", Art::angebot },
        // Scripts matched by lower-casing only.
        { "請求書", Art::rechnung },
        { "계약서", Art::vertrag },
        { "Nhắc nhở", Art::mahnung },
        { "nhắcnhở", std::nullopt },
        { "NHẮC nhở", Art::mahnung },
        { "Nhac nho", std::nullopt },
        { "huỷ", Art::kuendigung },
        { "hủy", Art::kuendigung },
    };
    // Comparing optionals covers both outcomes at once: an empty one equals only another empty
    // one, so a wrongly recognised kind fails as well as a missed one.
    for (const Row& row : rows)
        EXPECT_EQ(Art::erkenne(QString::fromUtf8(row.text)), row.expected) << row.text;
}

} // namespace
