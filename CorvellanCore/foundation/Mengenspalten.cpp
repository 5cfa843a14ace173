#include "foundation/Mengenspalten.h"

#include "foundation/Text.h"

namespace Mengenspalten {
namespace {

QSet<QString> menge(QStringView woerter)
{
    QSet<QString> result;
    for (QStringView wort : woerter.split(u' ', Qt::SkipEmptyParts))
        result.insert(wort.toString());
    return result;
}

const QSet<QString>& kennungen()
{
    static const QSet<QString> s = menge(
        u"teilenummer part_number partnumber artikel article item charge batch batch_chargennummer lot "
        u"artikelnummer sku código codigo code référence reference referenz ");
    return s;
}

const QSet<QString>& bemerkungen()
{
    static const QSet<QString> s = menge(
        u"notiz notes note bemerkung bemerkungen comment comments remarks remark kommentar observaciones "
        u"observação observacao uwagi opmerking anmärkning anmarkning huomautus açıklama aciklama catatan "
        u"ghi_chú ghi_chu 备注 備考 비고 หมายเหตุ टिप्पणी ملاحظات ");
    return s;
}

} // namespace

const QSet<QString>& gesamt()
{
    static const QSet<QString> s = menge(
        u"total gesamt summary sum quantity menge gesamtmenge stück anzahl cantidad cantidad_total suma "
        u"importe_total quantité quantite quantité_totale quantite_totale quantità quantita "
        u"quantità_totale quantita_totale totale quantidade quantidade_total ilość ilosc łącznie lacznie "
        u"razem aantal totaal antal totalt summa i_alt määrä maara yhteensä yhteensa adet toplam miktar "
        u"jumlah jumlah_total số_lượng so_luong tổng tong tổng_số tong_so 数量 总数 合计 总计 合計 総数 総計 수량 합계 총계 "
        u"총수량 จำนวน รวม จำนวนรวม मात्रा कुल कुल_मात्रा الكمية الإجمالي المجموع الكمية_الإجمالية ");
    return s;
}

const QSet<QString>& gut()
{
    static const QSet<QString> s = menge(
        u"ok io good gut gutmenge i.o. bueno buenos buenas correcto conforme bon bons bonne conformes "
        u"buono buoni bom dobre dobry sprawne goed goedgekeurd bra godkänd godkand godkända god godkendt "
        u"godkjent hyvä hyva hyväksytty hyvaksytty iyi uygun baik lulus tốt tot đạt dat 合格 良品 양품 합격 ดี "
        u"ผ่าน अच्छा ठीक उत्तीर्ण جيد سليم مطابق ");
    return s;
}

const QSet<QString>& schlecht()
{
    static const QSet<QString> s = menge(
        u"nok nio bad reject rejected schlecht ausschuss fehler n.i.o. defect defective malo malos "
        u"defectuoso defectuosos rechazado rechazados mauvais défectueux defectueux rejeté rejete rebut "
        u"cattivo difettoso difettosi scarto scartato mau ruim defeituoso defeituosos rejeitado złe zle "
        u"wadliwe odrzucone slecht afgekeurd dålig dalig defekt kasserad underkänd underkand dårlig darlig "
        u"kasseret avvist huono viallinen hylätty hylatty kötü kotu hatalı hatali kusurlu ret buruk cacat "
        u"rusak ditolak xấu xau hỏng hong lỗi loi 不合格 不良 不良品 次品 불량 불합격 เสีย ไม่ผ่าน ชำรุด खराब दोषपूर्ण "
        u"अस्वीकृत سيئ معيب مرفوض تالف ");
    return s;
}

int rang(QStringView spaltenname)
{
    const QString name = Unicode::lowercased(spaltenname);
    if (kennungen().contains(name)) return 0;
    if (gesamt().contains(name)) return 1;
    if (gut().contains(name)) return 2;
    if (schlecht().contains(name)) return 3;
    return bemerkungen().contains(name) ? 5 : 4;
}

std::optional<QString> schluessel(const QVariantMap& datensatz, const QSet<QString>& aus)
{
    for (auto it = datensatz.keyBegin(); it != datensatz.keyEnd(); ++it) {
        if (aus.contains(Unicode::lowercased(*it)))
            return *it;
    }
    return std::nullopt;
}

} // namespace Mengenspalten
