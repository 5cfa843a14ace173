#include "fields/Dokumentart.h"

#include "fields/FieldText.h"
#include "foundation/Text.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <unicode/uchar.h>

#include <vector>

namespace {

// The keywords of one language for each kind, in the order of Dokumentart::Fall. A keyword may
// begin with a marker that selects how it is matched: "=" a whole word of the text, "^" the first
// word of the text, "~" the beginning or the end of a word; without a marker it is searched for
// anywhere in the text, across spaces and punctuation. Word stems ("kündig", "umow") stand as they
// are and match as parts of longer words. Stored in NFC.
struct Sprache {
    const char16_t* code;
    std::vector<std::vector<const char16_t*>> muster;
};

const std::vector<Sprache>& tabelle()
{
    static const std::vector<Sprache> zeilen = {
        { u"de", { { u"kündig", u"kuendig" }, { u"mahnung", u"erinnerung" }, { u"angebot", u"offert", u"kostenvoranschlag" }, { u"rechnung" }, { u"vertrag", u"vereinbarung" }, { u"~brief", u"anschreiben" } } },
        { u"en", { { u"termination", u"cancel" }, { u"reminder", u"dunning" }, { u"offer", u"quote", u"quotation" }, { u"invoice" }, { u"contract", u"agreement" }, { u"=letter", u"=letters" } } },
        { u"es", { { u"rescisión", u"cancelación", u"=baja" }, { u"recordatorio", u"reclamación de pago" }, { u"presupuesto", u"cotización", u"oferta" }, { u"factura" }, { u"contrato" }, { u"=carta", u"=cartas" } } },
        { u"pt", { { u"rescisão", u"cancelamento" }, { u"lembrete", u"cobrança" }, { u"orçamento", u"proposta", u"cotação" }, { u"fatura" }, { u"contrato" }, { u"=carta", u"=cartas" } } },
        { u"tr", { { u"fesih", u"feshi", u"iptal" }, { u"hatırlat", u"hatirlat", u"ihtar" }, { u"teklif" }, { u"fatura" }, { u"sözleşme" }, { u"mektup", u"mektub" } } },
        { u"fr", { { u"résiliation", u"résilier" }, { u"rappel", u"relance", u"mise en demeure" }, { u"=devis", u"offre" }, { u"facture" }, { u"contrat" }, { u"lettre", u"courrier" } } },
        { u"it", { { u"disdetta", u"recesso" }, { u"sollecito" }, { u"preventivo", u"offerta" }, { u"fattura" }, { u"contratto" }, { u"lettera" } } },
        { u"pl", { { u"wypowiedzeni" }, { u"przypomnieni", u"upomnieni", u"wezwanie do zapłaty" }, { u"ofert" }, { u"faktur" }, { u"umow" }, { u"^list", u"pismo" } } },
        { u"nl", { { u"opzeg" }, { u"herinnering", u"aanmaning" }, { u"offerte", u"aanbieding" }, { u"factuur" }, { u"contract", u"overeenkomst" }, { u"~brief" } } },
        { u"sv", { { u"uppsägning" }, { u"påminnelse" }, { u"offert", u"anbud" }, { u"faktura" }, { u"avtal", u"kontrakt" }, { u"~brev" } } },
        { u"da", { { u"opsigelse" }, { u"påmindelse", u"rykker" }, { u"tilbud" }, { u"faktura" }, { u"kontrakt", u"aftale" }, { u"~brev" } } },
        { u"nb", { { u"oppsigelse" }, { u"påminnelse", u"purring" }, { u"tilbud" }, { u"faktura" }, { u"kontrakt", u"avtale" }, { u"~brev" } } },
        { u"fi", { { u"irtisano" }, { u"muistutu" }, { u"tarjous", u"tarjouks" }, { u"lasku" }, { u"sopimus", u"sopimuks" }, { u"kirje" } } },
        { u"id", { { u"pengakhiran", u"pemutusan", u"pembatalan" }, { u"pengingat" }, { u"penawaran" }, { u"faktur", u"tagihan" }, { u"kontrak", u"perjanjian" }, { u"surat" } } },
        { u"ms", { { u"penamatan", u"pembatalan" }, { u"peringatan" }, { u"sebut harga", u"tawaran" }, { u"invois" }, { u"kontrak", u"perjanjian" }, { u"surat" } } },
        { u"vi", { { u"chấm dứt", u"=hủy", u"=huỷ" }, { u"=nhắc" }, { u"báo giá" }, { u"hóa đơn", u"hoá đơn" }, { u"hợp đồng" }, { u"=thư" } } },
        { u"zh", { { u"解约", u"解除", u"终止", u"退订" }, { u"催款", u"付款提醒" }, { u"报价" }, { u"发票" }, { u"合同", u"合约", u"协议" }, { u"信函", u"信件", u"书信" } } },
        { u"ja", { { u"解約", u"解除", u"キャンセル" }, { u"催促", u"督促" }, { u"見積" }, { u"請求書" }, { u"契約" }, { u"手紙", u"レター", u"書簡" } } },
        { u"ko", { { u"해지", u"해약" }, { u"독촉" }, { u"견적" }, { u"송장", u"청구서" }, { u"계약" }, { u"편지", u"서신", u"서한" } } },
        { u"hi", { { u"रद्द", u"समाप्ति" }, { u"अनुस्मारक", u"रिमाइंडर" }, { u"कोटेशन" }, { u"चालान", u"इनवॉइस" }, { u"अनुबंध", u"संविदा" }, { u"=पत्र" } } },
        { u"ar", { { u"إنهاء", u"إلغاء", u"فسخ" }, { u"تذكير" }, { u"عرض سعر", u"عرض أسعار" }, { u"فاتورة" }, { u"عقد" }, { u"خطاب", u"رسالة" } } },
        { u"th", { { u"บอกเลิก", u"ยกเลิก" }, { u"เตือน" }, { u"เสนอราคา" }, { u"ใบแจ้งหนี้" }, { u"สัญญา" }, { u"จดหมาย" } } },
    };
    return zeilen;
}

// Languages whose keywords and texts are only lower-cased: folding would strip the vowel signs,
// tone marks and voicing marks their words are made of.
bool ohneFaltung(QStringView code)
{
    static const QStringList codes { "vi", "zh", "ja", "ko", "hi", "ar", "th" };
    return codes.contains(code);
}

enum class Regel { teilText, ganzesWort, erstesWort, wortRand };

struct Schluessel {
    Regel regel;
    QString wort;
    bool gefaltet;
};

// Case, accents and character width ignored, without a locale: full-width and half-width forms
// become their ordinary ones, then accents are dropped and case is folded.
QString gefaltet(QStringView text)
{
    QString breit;
    breit.reserve(text.size());
    for (const char32_t c : Unicode::codePoints(text)) {
        const int art = u_getIntPropertyValue(UChar32(c), UCHAR_DECOMPOSITION_TYPE);
        if (art == U_DT_WIDE || art == U_DT_NARROW)
            breit += Unicode::nfkc(Unicode::fromCodePoint(c));
        else
            breit += Unicode::fromCodePoint(c);
    }
    return Unicode::foldedForSearch(breit);
}

// The prepared keywords of every kind, over all languages.
const std::array<QList<Schluessel>, 6>& schluessel()
{
    static const std::array<QList<Schluessel>, 6> alle = [] {
        std::array<QList<Schluessel>, 6> out;
        for (const Sprache& sprache : tabelle()) {
            const bool falten = !ohneFaltung(QStringView(sprache.code));
            for (size_t art = 0; art < 6; ++art)
                for (const char16_t* muster : sprache.muster[art]) {
                    QStringView wort(muster);
                    Regel regel = Regel::teilText;
                    if (wort.startsWith(u'='))
                        regel = Regel::ganzesWort;
                    else if (wort.startsWith(u'^'))
                        regel = Regel::erstesWort;
                    else if (wort.startsWith(u'~'))
                        regel = Regel::wortRand;
                    if (regel != Regel::teilText)
                        wort = wort.mid(1);
                    out[art].append(Schluessel { regel, falten ? gefaltet(wort) : Unicode::lowercased(wort), falten });
                }
        }
        return out;
    }();
    return alle;
}

// One prepared form of the text: the text and its words, the maximal runs of letters, marks and
// digits.
struct Fassung {
    QString text;
    QList<QStringView> woerter;

    explicit Fassung(QString t) : text(std::move(t)), woerter(FieldText::words(text)) {}
    // The words are views into the text.
    Fassung(const Fassung&) = delete;
    Fassung& operator=(const Fassung&) = delete;

    bool passt(const Schluessel& s) const
    {
        switch (s.regel) {
        case Regel::teilText:
            return text.contains(s.wort);
        case Regel::ganzesWort:
            for (const QStringView wort : woerter)
                if (wort == s.wort)
                    return true;
            return false;
        case Regel::erstesWort:
            return !woerter.isEmpty() && woerter.first() == s.wort;
        case Regel::wortRand:
            for (const QStringView wort : woerter)
                if (wort.startsWith(s.wort) || wort.endsWith(s.wort))
                    return true;
            return false;
        }
        return false;
    }
};

constexpr const char16_t* rawValues[] = { u"kuendigung", u"mahnung", u"angebot", u"rechnung", u"vertrag", u"brief" };

} // namespace

const std::array<Dokumentart, 6>& Dokumentart::allCases()
{
    static constexpr std::array<Dokumentart, 6> cases = { kuendigung, mahnung, angebot, rechnung, vertrag, brief };
    return cases;
}

QString Dokumentart::rawValue() const
{
    return QString::fromUtf16(rawValues[m_fall]);
}

std::optional<Dokumentart> Dokumentart::fromRawValue(QStringView raw)
{
    for (const Dokumentart art : allCases())
        if (raw == QStringView(rawValues[art.m_fall]))
            return art;
    return std::nullopt;
}

std::optional<Dokumentart> Dokumentart::erkenne(QStringView text)
{
    const QString getrimmt = Unicode::trimmed(text);
    if (getrimmt.isEmpty())
        return std::nullopt;
    const Fassung schlicht(Unicode::lowercased(getrimmt));
    const Fassung faltung(gefaltet(getrimmt));
    const auto& alle = schluessel();
    for (const Dokumentart art : allCases())
        for (const Schluessel& s : alle[art.m_fall])
            if ((s.gefaltet ? faltung : schlicht).passt(s))
                return art;
    return std::nullopt;
}

size_t qHash(Dokumentart art, size_t seed) noexcept
{
    return qHash(art.rawValue(), seed);
}
