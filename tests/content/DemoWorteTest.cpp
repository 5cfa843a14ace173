/*
 * Checks the demo library's vocabulary from its field list up to its language tables. The list of
 * fields, pairing a name with a member pointer and a placeholder count, drives most of it: tests
 * write, read, break and count texts through it without naming members one by one. The English
 * record is the sound baseline that is copied and broken to show that the checker names a single
 * fault, and its amounts are added up as whole cents. Languages without a table are passed over or
 * expected to fall back, so the tests also hold while tables are still being added; the English
 * table must exist.
 */
#include "content/demo/DemoWorte.h"
#include "content/demo/DemoWorteCheck.h"
#include "fields/FieldExtractor.h"

#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// Failures name the record by its locale instead of dumping 259 texts.
void PrintTo(const DemoWorte& record, std::ostream* os)
{
    *os << "DemoWorte(" << record.gebiet.toStdString() << ")";
}

namespace {

// Puts one fault on each line and converts to std::string, which gtest messages can stream.
std::string joined(const QStringList& lines)
{
    return lines.join(u'\n').toStdString();
}

// The languages whose table is part of the content (all 21 once every language is written).
QStringList presentCodes()
{
    QStringList codes;
    for (const QString& code : DemoWorte::alleSprachen()) {
        // An empty data object stands for a language with no table yet. Loops over this list
        // therefore skip such languages and do not fail on them.
        if (!DemoWorte::data(code).isEmpty())
            codes.append(code);
    }
    return codes;
}

// Builds the shape that DemoWorte::fromData() reads, an object whose "fields" entry maps field
// names to texts. Walking the field list means a new field is included without a change here.
QJsonObject fieldsAsData(const DemoWorte& record)
{
    QJsonObject fields;
    for (const DemoWorte::Field& field : DemoWorte::fields())
        fields.insert(QLatin1String(field.name), record.*(field.member));
    return QJsonObject { { QStringLiteral("fields"), fields } };
}

} // namespace

TEST(DemoWorte, RecordShape)
{
    const auto& fields = DemoWorte::fields();
    // Has to stop the test on failure, because front(), fields[1] and back() below need a filled
    // list. The three names after it pin both ends of the field order.
    ASSERT_EQ(fields.size(), 259u);
    EXPECT_STREQ(fields.front().name, "gebiet");
    EXPECT_STREQ(fields[1].name, "kurzFormat");
    EXPECT_STREQ(fields.back().name, "chatBuchhaltungA2");

    // 259 distinct texts, placeholders and markers included, written and read back by name.
    DemoWorte record;
    // Sets drop duplicates, so a name listed twice, or two entries pointing at the same member,
    // would bring a size below 259.
    QSet<QString> names;
    QSet<const void*> members;
    int placeholders = 0;
    int fieldsWithPlaceholders = 0;
    for (const DemoWorte::Field& field : fields) {
        names.insert(QLatin1String(field.name));
        members.insert(&(record.*(field.member)));
        // arg() replaces only "%1"; "%@" and the closing "%" are no numbered markers and stay. The
        // first field thus holds "gebiet %@ [1] – 42 %", which is distinct per field because the
        // name is in it.
        record.*(field.member) = QStringLiteral("%1 %@ [1] – 42 %").arg(QLatin1String(field.name));
        placeholders += field.placeholders;
        // The comparison adds 1 for a field with at least one placeholder, however many it has.
        fieldsWithPlaceholders += field.placeholders > 0;
    }
    EXPECT_EQ(names.size(), 259);
    EXPECT_EQ(members.size(), 259);
    // 61 placeholders in 53 fields leave 8 beyond one per field. Of these chatKundenA2 with its 3
    // accounts for two and zLagerZeit with its 2 for one. Adding or dropping a "%@" in the content
    // means changing these totals.
    EXPECT_EQ(placeholders, 61);
    EXPECT_EQ(fieldsWithPlaceholders, 53);
    EXPECT_EQ(DemoWorte::field(u"chatKundenA2")->placeholders, 3);
    EXPECT_EQ(DemoWorte::field(u"zLagerZeit")->placeholders, 2);
    EXPECT_EQ(DemoWorte::field(u"absKestro")->placeholders, 0);
    // A name that no field has gives nullptr, so callers must know the name exists before they
    // dereference the result.
    EXPECT_EQ(DemoWorte::field(u"absBerger"), nullptr);
    // Runs after all texts are written, not within the first loop: were two fields to share
    // storage, the later write would have replaced the earlier text and show up here.
    for (const DemoWorte::Field& field : fields) {
        const DemoWorte::Field* byName = DemoWorte::field(QLatin1String(field.name));
        ASSERT_NE(byName, nullptr) << field.name;
        EXPECT_EQ(record.*(byName->member), QStringLiteral("%1 %@ [1] – 42 %").arg(QLatin1String(field.name)));
    }
    const DemoWorte copy = record;
    EXPECT_EQ(copy, record);

    // The data form gives the same record; a table missing a field or holding a non-text gives
    // none at all, never a half-filled record.
    const QJsonObject data = fieldsAsData(record);
    EXPECT_EQ(DemoWorte::fromData(data), record);
    // Covers the first field, the last one and one other, so a reader that stops short at either
    // end of the list is caught.
    for (const char* broken : { "zBad", "gebiet", "chatBuchhaltungA2" }) {
        // Takes a fresh copy in each round, so the field broken in the round before is whole again
        // and the error can only name the current one.
        QJsonObject fields = data.value(QLatin1String("fields")).toObject();
        fields.remove(QLatin1String(broken));
        QString error;
        EXPECT_FALSE(DemoWorte::fromData(QJsonObject { { QStringLiteral("fields"), fields } }, &error)) << broken;
        EXPECT_TRUE(error.contains(QLatin1String(broken))) << error.toStdString();
        // Puts the key back with a number as its value. The name is now present, so the refusal
        // has to come from the type and not from a missing key.
        fields.insert(QLatin1String(broken), 7);
        EXPECT_FALSE(DemoWorte::fromData(QJsonObject { { QStringLiteral("fields"), fields } })) << broken;
    }
    // An object without "fields" is refused as well, and not read as a record of empty texts.
    EXPECT_FALSE(DemoWorte::fromData(QJsonObject()));
}

TEST(DemoWorte, EveryTablePassesTheCheck)
{
    // Every file there is belongs to a language with a record (German has none).
    const QStringList files = QDir(QStringLiteral(":/content/demo/worte")).entryList(QDir::Files);
    // An empty listing would let the loop below pass without looking at a single file, so it ends
    // the test here.
    ASSERT_FALSE(files.isEmpty());
    // chopped(5) removes the five characters of ".json": "en.json" leaves "en", which must be a
    // listed code. The suffix is tested separately because chopping alone would accept any five
    // characters.
    for (const QString& file : files)
        EXPECT_TRUE(DemoWorte::alleSprachen().contains(file.chopped(5)) && file.endsWith(QLatin1String(".json"))) << file.toStdString();

    const QStringList codes = presentCodes();
    // English has to be present, since the static members return its record for a language that
    // has no table.
    ASSERT_TRUE(codes.contains(QStringLiteral("en")));
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        const QJsonObject data = DemoWorte::data(code);
        const QStringList faults = DemoWorteCheck::faults(data, code);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << joined(faults);
        // The pointer is tested before it is dereferenced. The record held for lookups must then
        // equal one freshly built from the same data, so the two ways to a record cannot drift
        // apart.
        const DemoWorte* held = DemoWorte::tabelle(code);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(*held, DemoWorte::fromData(data));
    }
}

// Broken copies of sound texts, each with one fault the check must name.
TEST(DemoWorte, CheckFindsEachFault)
{
    const DemoWorte& english = DemoWorte::en();
    // The cases below expect exactly one fault from one changed field, which can only hold if the
    // unchanged record has none.
    ASSERT_TRUE(DemoWorteCheck::faults(english, u"en").isEmpty());

    // The field to overwrite, its faulty text, and a piece of the message the checker must give
    // for it.
    struct RecordCase {
        const char* field;
        const char16_t* text;
        const char* fault;
    };
    // The texts differ from the sound ones in one respect each. zKaution keeps its figure but
    // loses the grouping comma, zVerbrauch has two digits swapped (2,481 for 2,418), and zSerieNF
    // ends in 3 in place of 2. Some faults show only beside other fields, such as tagGarantie
    // taking the name of another tag. A new row must break one rule alone, or the count of faults
    // below no longer fits.
    const RecordCase recordCases[] = {
        { "titelStrom", u"Annual Electricity Bill", "placeholders" },
        { "zKaufdatum", u"Date of purchase: %1$@", "placeholders [%1$@]" },
        { "zBezugABLS", u"References: LS-%@-4711, order confirmation AB-%@-0293", "another order" },
        { "p2Garantie1", u"The warranty covers defects\nin materials and workmanship.", "one line" },
        { "titelHausrat", u"Home Contents\u00A0Insurance Policy", "U+00A0" },
        { "zVersichert", u"Insured persons: \u0662 adults, 2 children", "digits other than" },
        { "chatFamilieA1", u"The tournament is on %@, and the entry fee is €45.00 [1]. Entries close on %@.", "citation markers [1] instead of [1] [1]" },
        { "chatWohnungA2", u"You need the receipt and the serial number NF-320-7741962 [1] and report the defect within 14 days. [1]", "before \".\"" },
        { "zPreis899", u"Price: €898.00", "amounts €898.00 instead of €899.00" },
        { "zKaution", u"Security deposit: €2340.00", "amounts" },
        { "zWohnen", u"Living and dining room: 28.5 m²", "28.4" },
        { "p2Spiel2", u"10:30 Hollerau vs. Arlenau, field 1", "two blanks" },
        { "zSerieNF", u"Serial number: NF-320-7741963", "identifiers" },
        { "zMontage", u"Installation and training €3,240.00", "label" },
        { "zFahrrad", u"Bicycle theft: covered up to €1,500.", "plain statement" },
        { "pdfEmpfaenger", u"Anna Sample, 7 Maple Street · 4731 Arlenau", "3 parts" },
        { "pdfOrt", u"Arlenau", "the place" },
        { "pdfBedingungen", u"Terms and Conditions", "\" – \"" },
        { "tagTermin", u"Doctor's appointment", "one word" },
        { "tagVertrag", u"deadline", "law tag \"Deadline\"" },
        { "tagGarantie", u"insurance", "same name" },
        { "dateiPlan", u"x.doc", "file name" },
        { "zIbanAT48", u"IBAN: AT48 2081 5004 7180 0095", "check digits" },
        { "zAnsprech", u"Contact person: Coach Jonas Ebner, jonas.ebner@hollerau.com", "reserved" },
        { "zSpieler", u"Player: Mila Brant", "\"Mila Brandt\"" },
        { "zVerbrauch", u"Consumption: 2,481 kWh", "2,418" },
    };
    // Starts from a new copy of the English record for each row, so faults do not pile up from row
    // to row. The whole record is checked, not the single text, because some rules compare fields
    // with each other.
    for (const RecordCase& c : recordCases) {
        SCOPED_TRACE(c.field);
        DemoWorte broken = english;
        // field() gives nullptr for an unknown name, so the field column must hold names from the
        // field list.
        broken.*(DemoWorte::field(QLatin1String(c.field))->member) = QString::fromUtf16(c.text);
        const QStringList faults = DemoWorteCheck::faults(broken, u"en");
        // Exactly one: none means the rule missed the fault, and more mean that one mistake is
        // reported under several rules. It must stop this test on failure, since first() needs a
        // filled list.
        ASSERT_EQ(faults.size(), 1) << joined(faults);
        EXPECT_TRUE(faults.first().startsWith(QStringLiteral("en: "))) << joined(faults);
        EXPECT_TRUE(faults.first().contains(QLatin1String(c.field))) << joined(faults);
        // Read as UTF-8 because some expected pieces hold characters outside Latin-1; field names
        // and codes are plain ASCII.
        EXPECT_TRUE(faults.first().contains(QString::fromUtf8(c.fault))) << joined(faults);
    }

    // The file: a field missing, a key no field has, English text where a translation belongs.
    const QJsonObject data = DemoWorte::data(u"en");
    QJsonObject fields = data.value(QLatin1String("fields")).toObject();
    QJsonObject withoutField = data;
    QJsonObject lacking = fields;
    lacking.remove(QStringLiteral("zBad"));
    withoutField.insert(QStringLiteral("fields"), lacking);
    // Compares the full list, so the text of the message is fixed and a second fault would fail
    // too. The JSON overload is used here because a record has a member for every field and cannot
    // show that a key is missing.
    EXPECT_EQ(DemoWorteCheck::faults(withoutField, u"en"), QStringList { QStringLiteral("en: zBad: is missing") });
    QJsonObject withUnknown = data;
    QJsonObject extra = fields;
    // The text itself is an ordinary label with a figure; it is the key alone that is at fault.
    extra.insert(QStringLiteral("zBadezimmer"), QStringLiteral("Bathroom: 7.2 m²"));
    withUnknown.insert(QStringLiteral("fields"), extra);
    EXPECT_EQ(DemoWorteCheck::faults(withUnknown, u"en"), QStringList { QStringLiteral("en: zBadezimmer: is not a field") });

    // One field in another language, sound and with one fault: the script rules.
    struct TextCase {
        // A sound text goes with its broken twin, so a rule that rejects everything for that
        // language would fail on the first of the two.
        const char* code;
        const char* field;
        const char16_t* sound;
        const char16_t* broken;
        const char* fault;
    };
    // What is sound depends on the language. "Arlenau den " is right for Swedish and a fault for
    // Danish, and "Arlenau, den " is the other way round. French takes "9h00" and Portuguese "8h"
    // where "9:00" and "8:00" are faults. In the Turkish row "%2" is two per cent written with the
    // sign in front and must not count as a placeholder, while "%2$@" must. In the first row the
    // second character alone is traditional.
    const TextCase textCases[] = {
        { "zh", "tagVersicherung", u"保险", u"保險", "traditional characters: 險" },
        { "zh", "zKaufdatum", u"购买日期：%@", u"购买日期 %@", "label" },
        { "zh", "chatFamilieF2", u"Mila 去夏令营要带什么？", u"Mila 去夏令营要带什么?", "ASCII marks \"?\"" },
        { "ja", "zKaufdatum", u"購入日：%@", u"Date of purchase：%@", "letters outside its script" },
        { "ko", "tagVertrag", u"계약", u"契約", "letters outside its script" },
        { "ar", "tagTermin", u"موعد", u"موعد\u200F", "U+200F" },
        { "ar", "chatFamilieF2", u"ماذا يجب أن تحزم Mila للمخيم الصيفي؟", u"ماذا يجب أن تحزم Mila للمخيم الصيفي?", "ASCII marks \"?\"" },
        { "th", "p2Pack1", u"ถุงนอน ปลอกหมอน และไฟฉาย", u"ถุงนอน ปลอกหมอน และไฟฉาย.", "full stop" },
        { "hi", "p2Garantie4", u"खराबी दिखने के 14 दिनों के भीतर सूचित करें।", u"खराबी दिखने के 14 दिनों के भीतर सूचित करें.", "\"।\"" },
        { "fr", "zPreis899", u"Prix : 899,00 €", u"Prix : €899,00", "amounts" },
        { "fr", "zNetto15000", u"Total net : 15 000,00 €", u"Total net : 15.000,00 €", "amounts" },
        { "fr", "zUst3000", u"TVA 20 % : 3 000,00 €", u"TVA 20% : 3 000,00 €", "percentages" },
        { "fr", "p2Spiel1", u"9h00  Hollerau contre Tarsing, terrain 2", u"9:00  Hollerau contre Tarsing, terrain 2", "clock times" },
        { "fr", "zPreis899", u"Prix : 899,00 €", u"Price : 899,00 €", "English label" },
        { "fr", "p2Garantie1", u"La garantie couvre les défauts de matériel et de fabrication.",
          u"The warranty covers defects in materials and workmanship.", "English text" },
        { "da", "pdfOrt", u"Arlenau, den ", u"Arlenau den ", "the place" },
        { "sv", "pdfOrt", u"Arlenau den ", u"Arlenau, den ", "the place" },
        { "tr", "zSkonto", u"%@ tarihine kadar ödemede %2 erken ödeme indirimi", u"%@ tarihine kadar ödemede %2$@ erken ödeme indirimi", "placeholders" },
        { "sv", "chatFamilieF1", u"När är Milas turnering, och vad kostar anmälan?", u"När är turneringen, och vad kostar anmälan?", "lacks \"Mila\"" },
        { "pt", "p2Pack5", u"Partida: 8h no centro juvenil", u"Partida: 8:00 no centro juvenil", "clock times" },
        // Outside Latin script a field of cast, figures and identifiers alone is no translation.
        { "zh", "zIbanAT48", u"IBAN账号：AT48 2081 5004 7180 0094", u"IBAN：AT48 2081 5004 7180 0094", "no letter of its script" },
        { "ja", "zIbanAT61", u"IBANコード：AT61 3621 0061 5020 0079", u"IBAN：AT61 3621 0061 5020 0079", "no letter of its script" },
        { "ko", "dateiStrom", u"전기 요금 청구서 %@.pdf", u"%@.pdf", "no letter of its script" },
        { "th", "titelStrom", u"ใบแจ้งค่าไฟฟ้าประจำปี %@", u"%@", "no letter of its script" },
        { "hi", "dateiSteuer", u"आयकर निर्धारण आदेश %@.pdf", u"%@.pdf", "no letter of its script" },
        { "ar", "dateiZeugnis", u"شهادة Mila المدرسية %@.pdf", u"Mila %@.pdf", "no letter of its script" },
    };
    for (const TextCase& c : textCases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.field);
        // textFaults() looks at one text on its own, so these rows need no complete record for the
        // language. The codes and field names are ASCII, while the texts are UTF-16 and are
        // converted as such.
        const QStringList sound = DemoWorteCheck::textFaults(QString::fromLatin1(c.code), QString::fromLatin1(c.field), QString::fromUtf16(c.sound));
        EXPECT_TRUE(sound.isEmpty()) << joined(sound);
        const QStringList faults = DemoWorteCheck::textFaults(QString::fromLatin1(c.code), QString::fromLatin1(c.field), QString::fromUtf16(c.broken));
        // Also guards first() below, which must not be called on an empty list.
        ASSERT_EQ(faults.size(), 1) << joined(faults);
        EXPECT_TRUE(faults.first().startsWith(QLatin1String(c.code) + QStringLiteral(": ") + QLatin1String(c.field))) << joined(faults);
        EXPECT_TRUE(faults.first().contains(QString::fromUtf8(c.fault))) << joined(faults);
    }
    // Lines as the six non-Latin records write them, with figures, identifiers, markers and the
    // cast among their own script: none is a fault.
    struct SoundLine {
        const char* code;
        const char* field;
        const char16_t* text;
    };
    // Guards against rules that are too strict. Latin letters in identifiers, product names and
    // mail addresses have to pass within another script, as do the two blanks after the time in
    // the Japanese p2Spiel1 and a "।" that follows a citation marker. pdfOrt ends in a blank in
    // Arabic, but in Chinese in a full-width comma with no blank.
    const SoundLine sound[] = {
        { "zh", "zHardware", u"硬件：24 × Kestro T4 终端，11.760,00 €" },
        { "zh", "zBezugABLS", u"参考：AB-%@-0293，送货单 LS-%@-4711" },
        { "zh", "chatKundenA2", u"是的：%@-0641 号发票对应订单确认 AB-%@-0293，含税总额 18.000,00 €，付款截止日期为 %@ [1]。" },
        { "zh", "pdfOrt", u"阿尔勒瑙，" },
        { "zh", "zUst3000", u"增值税 20%：3.000,00 €" },
        { "ja", "p2Spiel1", u"9:00  ホレラウ 対 タージング、2番ピッチ" },
        { "ja", "zVerbrauch", u"使用量：2.418 kWh" },
        { "ja", "chatFamilieA1", u"大会は %@ に開催され、参加費は 45,00 € です [1]。申込締切は %@ です [1]。" },
        { "ko", "zPreis899", u"가격: 899,00 €" },
        { "ko", "p2Schriftlich", u"해지는 서면으로, 우편 또는 termination@quasmir.example 로 이메일로 해야 합니다." },
        { "th", "zGarantie5", u"การรับประกัน: วงจรทำความเย็น 5 ปี อุปกรณ์อิเล็กทรอนิกส์ 2 ปี" },
        { "th", "chatFamilieA2", u"ต้องเตรียมถุงนอน ชุดว่ายน้ำ และเสื้อผ้าสำหรับเจ็ดวัน [1] เงินค่าขนมไม่เกิน 20 € เป็นเงินสด และโทรศัพท์ต้องอยู่ที่บ้าน [1]" },
        { "hi", "zKaution", u"जमा राशि: 2.340,00 €" },
        { "hi", "chatWohnungA2", u"आपको रसीद और सीरियल नंबर NF-320-7741962 चाहिए [1]। खराबी दिखने के 14 दिनों के भीतर सूचित करें [1]।" },
        { "ar", "zRabatt", u"خصم الكمية: -750,00 €" },
        { "ar", "pdfOrt", u"أرلناو، " },
        { "ar", "chatBuchhaltungA1", u"يسري العقد حتى %@ ويتجدد لمدة 12 شهرًا ما لم يُفسخ [1]. مع مهلة إشعار ثلاثة أشهر، يجب أن يصل الفسخ إلى Quasmir في موعد أقصاه %@، كتابيًا على termination@quasmir.example [1]." },
    };
    for (const SoundLine& line : sound) {
        // Left as a non-fatal check, so one run reports all lines that fail.
        const QStringList faults = DemoWorteCheck::textFaults(QString::fromLatin1(line.code), QString::fromLatin1(line.field), QString::fromUtf16(line.text));
        EXPECT_TRUE(faults.isEmpty()) << line.code << " " << line.field << ":\n" << joined(faults);
    }

    // Only senders, the IBAN lines and the place may keep the English text, and only when the
    // file says so.
    EXPECT_EQ(DemoWorteCheck::textFaults(u"fr", u"absKestro", english.absKestro), QStringList { QStringLiteral("fr: absKestro: is still the English text") });
    // The fourth argument names the fields that may equal the English text; here it excuses the
    // IBAN line.
    EXPECT_TRUE(DemoWorteCheck::textFaults(u"es", u"zIbanAT48", english.zIbanAT48, { QStringLiteral("zIbanAT48") }).isEmpty());
    // Listed, the English IBAN line needs no letter of the script either; unlisted it is both faults.
    EXPECT_TRUE(DemoWorteCheck::textFaults(u"ko", u"zIbanAT48", english.zIbanAT48, { QStringLiteral("zIbanAT48") }).isEmpty());
    EXPECT_EQ(DemoWorteCheck::textFaults(u"hi", u"zIbanAT61", english.zIbanAT61),
              (QStringList { QStringLiteral("hi: zIbanAT61: holds no letter of its script"), QStringLiteral("hi: zIbanAT61: is still the English text") }));
    // Being listed does not help a field outside the permitted group. The one fault is about the
    // listing itself, and the text is not reported a second time as still being English.
    EXPECT_EQ(DemoWorteCheck::textFaults(u"fr", u"p2Garantie1", english.p2Garantie1, { QStringLiteral("p2Garantie1") }),
              QStringList { QStringLiteral("fr: p2Garantie1: is listed in sameAsEnglish, where only senders, the IBAN lines and pdfOrt may be") });
}

// The English amounts, which every record repeats field by field: 41 of them, adding up as the
// letters claim and giving the payments of the demo deadlines (the two yearly premiums, the rent
// before and after the index, the monthly maintenance fee).
TEST(DemoWorte, EnglishFiguresAddUp)
{
    // Captures the sign, the whole part with its comma groups, and the cents if there are any.
    // Grouping matters: in "€2340.00" the pattern would match just "€234", so an ungrouped amount
    // gives a wrong value here. Being static, the pattern can be used in the lambda below without
    // a capture.
    static const QRegularExpression amount(QStringLiteral("(-?)€([0-9]{1,3}(?:,[0-9]{3})*)(?:\\.([0-9]{2}))?"));
    const DemoWorte& en = DemoWorte::en();
    auto amounts = [](const QString& text) {
        QList<qint64> cents;
        auto it = amount.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            // Counts in whole cents, so sums compare exactly with no rounding. "€3,240.00" gives
            // 3240 * 100 + 0 = 324000. Where the cents are absent the capture is empty and
            // toLongLong() gives 0, so "€20" becomes 2000.
            const qint64 value = m.captured(2).remove(u',').toLongLong() * 100 + m.captured(3).toLongLong();
            // The minus sign stands before the currency sign: "-€750.00" gives -75000.
            cents.append(m.captured(1).isEmpty() ? value : -value);
        }
        return cents;
    };
    // Reads a text that must hold a single amount. If it holds none, the failure is recorded and
    // value(0) falls back to 0, so the test goes on without reading past the end of the list.
    auto one = [&](const QString& text) {
        const QList<qint64> found = amounts(text);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        return found.value(0);
    };
    int count = 0;
    // Counts over all fields, so an amount added to or lost from any text shows up, even one that
    // no sum below uses.
    for (const DemoWorte::Field& field : DemoWorte::fields())
        count += int(amounts(en.*(field.member)).size());
    EXPECT_EQ(count, 41);

    // In cents 1176000 + 324000 = 1500000, the net total of 15,000.00.
    EXPECT_EQ(one(en.zHardware) + one(en.zMontage), one(en.zNetto15000));
    // The discount is negative in the text, so it is added: 1500000 + (-75000) = 1425000.
    EXPECT_EQ(one(en.zNetto15000) + one(en.zRabatt), one(en.zNetto14250));
    EXPECT_EQ(one(en.zAuftragswert), one(en.zNetto15000));
    EXPECT_EQ(one(en.zNettobetrag15000), one(en.zNetto15000));
    // Dividing by 5 takes the 20 per cent tax: 1500000 / 5 = 300000. The division is on whole
    // cents and would cut off a remainder.
    EXPECT_EQ(one(en.zUst3000), one(en.zNettobetrag15000) / 5);
    EXPECT_EQ(one(en.zNettobetrag15000) + one(en.zUst3000), one(en.zBrutto18000));
    EXPECT_EQ(one(en.zNetto412) + one(en.zUst82), one(en.zBrutto495));
    EXPECT_EQ(one(en.zUst82), one(en.zNetto412) / 5);
    EXPECT_EQ(one(en.zFestgesetzt) - one(en.zVorauszahlungen), one(en.zNachzahlung));
    // The deposit is three months' rent without the running costs: 3 * 78000 = 234000.
    EXPECT_EQ(one(en.zKaution), 3 * one(en.zHauptmiete780));
    // Amounts are listed in the order the text names them, so the sentence must give the monthly
    // fee first and the yearly sum second: 34000 and 12 * 34000 = 408000.
    EXPECT_EQ(amounts(en.chatBuchhaltungA2), (QList<qint64> { one(en.zPauschale340), 12 * one(en.zPauschale340) }));
    // The answer states the discount as a positive amount, hence the changed sign: -(-75000) =
    // 75000.
    EXPECT_EQ(amounts(en.chatKundenA1), (QList<qint64> { -one(en.zRabatt), one(en.zNetto14250) }));
    EXPECT_EQ(amounts(en.chatKundenA2), QList<qint64> { one(en.zBrutto18000) });
    EXPECT_EQ(amounts(en.chatFamilieA1), QList<qint64> { one(en.zStartgeld) });

    // From here on the figures are fixed values in cents, not relations, because the demo
    // deadlines carry the same payments. 21480 is €214.80. Changing one of these amounts in the
    // text means changing the payment in the library as well.
    EXPECT_EQ(one(en.zJahrespraemie214), 21480);
    EXPECT_EQ(one(en.zJahrespraemie148), 14820);
    // Rent and running costs together come to €945.00 before the index and €977.00 after it. The
    // running costs are the same in both sums, so the rent alone rises by €32.00.
    EXPECT_EQ(one(en.zHauptmiete780) + one(en.zBetriebskosten), 94500);
    EXPECT_EQ(one(en.zHauptmiete812) + one(en.zBetriebskosten), 97700);
    EXPECT_EQ(one(en.zPauschale340), 34000);
}

TEST(DemoWorte, Lookup)
{
    // Fixes the order as well as the content, because the table of static members further down is
    // matched to this list by index.
    EXPECT_EQ(DemoWorte::alleSprachen(), QStringList({ "en", "es", "fr", "it", "pt", "pl", "nl", "sv", "da", "nb", "fi", "tr", "id",
                                                       "ms", "vi", "zh", "ja", "ko", "th", "hi", "ar" }));

    // A language whose table is present gives its record; one not yet written gives nothing,
    // as German and unknown codes do, so the library takes English.
    auto expected = [](const char* code) -> std::optional<DemoWorte> {
        // A null language stands for codes that must find nothing. For the others the expectation
        // comes from tabelle(), so a row also holds while its language has no table, when both
        // sides are empty.
        if (!code)
            return std::nullopt;
        const DemoWorte* record = DemoWorte::tabelle(QString::fromLatin1(code));
        return record ? std::optional<DemoWorte>(*record) : std::nullopt;
    };
    struct Row {
        const char* code;
        const char* language;
    };
    // The rows show that case does not matter and that the first two letters decide: "english"
    // finds en and "fil" finds fi. "no" and "nn" lead to nb, and regions and scripts are ignored,
    // so "zh-Hant" gets the same record as "zh-Hans". A code that starts with a blank or a hyphen,
    // or has a single letter, finds nothing.
    const Row rows[] = {
        { "en", "en" },    { "EN", "en" },    { "en-US", "en" }, { "en_US", "en" },   { "english", "en" }, { "pt-PT", "pt" },
        { "pt_BR", "pt" }, { "zh-Hans", "zh" }, { "zh-Hant", "zh" }, { "nb", "nb" }, { "no", "nb" },      { "nn", "nb" },
        { "NO", "nb" },    { "nb_NO", "nb" }, { "fil", "fi" },   { "Fr-ca", "fr" },   { "de", nullptr },    { "DE", nullptr },
        { "de-DE", nullptr }, { "", nullptr }, { "e", nullptr }, { " en", nullptr }, { "-en", nullptr },   { "ru", nullptr },
        { "uk", nullptr },
    };
    for (const Row& row : rows)
        EXPECT_EQ(DemoWorte::worte(QString::fromLatin1(row.code)), expected(row.language)) << "\"" << row.code << "\"";
    EXPECT_EQ(DemoWorte::en().gebiet, QStringLiteral("en_US"));
    EXPECT_EQ(DemoWorte::en().kurzFormat, QStringLiteral("yyyy-MM-dd"));
    // A looked-up copy is a text like any other: zero-terminated on request, and changing it
    // leaves the held record alone.
    std::optional<DemoWorte> copy = DemoWorte::worte(u"en");
    ASSERT_TRUE(copy);
    // fromUtf16() without a length reads up to the terminating zero, so this fails if the copied
    // text is not terminated properly.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(copy->pdfOrt.utf16())), QStringLiteral("Arlenau, "));
    // Changes the copy in both ways, by growing a text and by overwriting a character in place.
    // Afterwards both the static member and a new lookup must still give the old texts.
    copy->pdfOrt.append(QStringLiteral("12"));
    copy->gebiet[0] = u'x';
    EXPECT_EQ(DemoWorte::en().pdfOrt, QStringLiteral("Arlenau, "));
    EXPECT_EQ(DemoWorte::worte(u"en")->gebiet, QStringLiteral("en_US"));

    // Every code and its capitals give its record; each static member is that record, or English
    // while the language has no table.
    using Member = const DemoWorte& (*)();
    // Must follow the order of alleSprachen(), since the loop below uses one index for both. A
    // language added to that list needs its entry here at the same place, or the index runs past
    // the end of this array.
    const Member members[] = { &DemoWorte::en, &DemoWorte::es, &DemoWorte::fr, &DemoWorte::it, &DemoWorte::pt, &DemoWorte::pl,
                               &DemoWorte::nl, &DemoWorte::sv, &DemoWorte::da, &DemoWorte::nb, &DemoWorte::fi, &DemoWorte::tr,
                               &DemoWorte::id, &DemoWorte::ms, &DemoWorte::vi, &DemoWorte::zh, &DemoWorte::ja, &DemoWorte::ko,
                               &DemoWorte::th, &DemoWorte::hi, &DemoWorte::ar };
    for (qsizetype i = 0; i < DemoWorte::alleSprachen().size(); ++i) {
        const QString& code = DemoWorte::alleSprachen()[i];
        SCOPED_TRACE(code.toStdString());
        const DemoWorte* held = DemoWorte::tabelle(code);
        EXPECT_EQ(DemoWorte::worte(code), expected(code.toLatin1().constData()));
        EXPECT_EQ(DemoWorte::worte(code.toUpper()), DemoWorte::worte(code));
        // Compares addresses, not contents: the static member must return the very record that
        // tabelle() points to, and the English one where there is none.
        EXPECT_EQ(&members[i](), held ? held : &DemoWorte::en());
        if (held) {
            // The region text must begin with the code and an underscore, as "en_US" does for
            // "en".
            EXPECT_TRUE(held->gebiet.startsWith(code + u'_')) << held->gebiet.toStdString();
        }
    }

    // Eight threads at once, each from a cold start of its own loop, see the same records.
    std::vector<std::optional<DemoWorte>> wanted;
    // Filled before the threads start and only read by them afterwards, so it needs no lock.
    for (const QString& code : DemoWorte::alleSprachen())
        wanted.push_back(DemoWorte::worte(code));
    // The threads count their mismatches together, hence the atomic. The result is asserted once
    // on the main thread after they have ended.
    std::atomic<int> mismatches { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop changes it while earlier threads are running.
        // The rest is captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                for (qsizetype i = 0; i < DemoWorte::alleSprachen().size(); ++i) {
                    // Shifts the start by the thread number, so threads ask for different
                    // languages at the same time. With 21 languages, thread 3 at i = 20 looks up
                    // index 23 % 21 = 2.
                    const qsizetype at = (i + t) % DemoWorte::alleSprachen().size();
                    if (DemoWorte::worte(DemoWorte::alleSprachen()[at]) != wanted[size_t(at)])
                        ++mismatches;
                }
            }
        });
    }
    // Joining must come before the count is read, and before the vector is destroyed, as
    // destroying a thread that is still joinable ends the program.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

// The two IBANs of every record, read by python-stdnum and found by our own field extractor,
// which takes an IBAN only when its check digits hold.
TEST(DemoWorte, IbansPassPythonStdnum)
{
    QM_REQUIRE_PYTHON_MODULE("stdnum");
    QStringList lines;
    for (const QString& code : presentCodes()) {
        // Dereferenced without a test because presentCodes() lists just the languages that have
        // data; EveryTablePassesTheCheck asserts that such a language has a record.
        const DemoWorte& record = *DemoWorte::tabelle(code);
        for (const QString& line : { record.zIbanAT48, record.zIbanAT61 }) {
            const std::optional<QString> found = FieldExtractor::iban(line);
            ASSERT_TRUE(found) << code.toStdString() << ": " << line.toStdString();
            // The extractor must return the number as the line writes it, blanks included. The
            // Python step relies on this, since it compares the grouping too.
            EXPECT_TRUE(line.contains(*found)) << line.toStdString();
            lines.append(*found);
        }
    }
    // The numbers travel as JSON on standard input, so the blanks in them need no quoting on a
    // command line.
    const QByteArray input = QJsonDocument(QJsonArray::fromStringList(lines)).toJson();
    // validate() raises on a number that is not valid, and the assert requires the same grouping
    // that stdnum writes. Either failure ends the script before it prints, so the output is then
    // not the expected count.
    const TestEnvironment::ProcessResult result = TestEnvironment::runPython(QStringLiteral(
        "import json, sys\n"
        "from stdnum import iban\n"
        "numbers = json.load(sys.stdin)\n"
        "for number in numbers:\n"
        "    iban.validate(number)\n"
        "    assert iban.format(number) == number, number\n"
        "print(len(numbers))\n"), {}, input);
    EXPECT_TRUE(result.ok()) << result.standardError.toStdString();
    // The printed count must match what was sent, two numbers per language present, which shows
    // that the script read the whole list.
    EXPECT_EQ(result.standardOutput.trimmed(), QByteArray::number(lines.size()));
}
