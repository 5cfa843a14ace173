#include "content/LocalizedContent.h"
#include "content/LocalizedTableCheck.h"
#include "content/PhotoTypeDefaults.h"
#include "content/TagRulesStore.h"
#include "content/WeitereAuslesePrompts.h"
#include "foundation/Stoppwoerter.h"
#include "foundation/Text.h"

#include "support/QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

std::string code(AppLanguage language)
{
    return language.rawValue().toStdString();
}

} // namespace

TEST(FurtherLanguages, EveryLanguageHasItsOwnTablePromptsAndStopWords)
{
    const LocalizedDefaultsTable& english = LocalizedDefaultsTable::en();
    for (AppLanguage language : AppLanguage::allCases()) {
        SCOPED_TRACE(code(language));
        EXPECT_TRUE(LocalizedContent::hasOwnTable(language));
        EXPECT_TRUE(PhotoTypeDefaults::hasOwnPrompt(language));
        EXPECT_TRUE(WeitereAuslesePrompts::hasOwnParts(language));
        const QStringList stopWords = Stoppwoerter::liste(language.rawValue());
        EXPECT_GE(stopWords.size(), 20);
        for (const QString& word : stopWords)
            EXPECT_EQ(word, Unicode::lowercased(word));
        if (language == AppLanguage::en)
            continue;
        const LocalizedDefaultsTable& table = LocalizedContent::table(language);
        EXPECT_NE(table.mainPrompt, english.mainPrompt);
        EXPECT_NE(PhotoTypeDefaults::prompt(language), PhotoTypeDefaults::prompt(AppLanguage::en));
        for (const QString& id : WeitereAuslesePrompts::ids()) {
            const QString own = *WeitereAuslesePrompts::prompt(id, language);
            const QString base = *WeitereAuslesePrompts::prompt(id, AppLanguage::en);
            EXPECT_NE(own, base);
            // The parts keep the structure of the English ones.
            const QStringList faults = LocalizedTableCheck::textFaults(id, base, own);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
            EXPECT_TRUE(own.endsWith(QLatin1Char('\n') + table.documentTextFallbackLabel + QStringLiteral("\n{{DOKUMENTTEXT}}")));
        }
    }
}

// A keyword of an earlier type inside a keyword of a later type makes the earlier type win for
// the later type's own documents (an Italian "estratto conto" matched to the invoice type by
// "conto"). No list of the content may do that, the photo type included.
TEST(FurtherLanguages, NoKeywordOfAnEarlierTypeLiesInsideALaterOne)
{
    for (AppLanguage language : AppLanguage::allCases()) {
        const QList<TagRule> rules = TagRulesStore::defaultRules(language);
        for (qsizetype earlier = 0; earlier < rules.size(); ++earlier) {
            for (qsizetype later = earlier + 1; later < rules.size(); ++later) {
                for (const QString& a : rules[earlier].keywords) {
                    for (const QString& b : rules[later].keywords) {
                        EXPECT_FALSE(Unicode::nfc(Unicode::lowercased(b)).contains(Unicode::nfc(Unicode::lowercased(a))))
                            << code(language) << ": \"" << a.toStdString() << "\" of " << rules[earlier].id.toStdString()
                            << " lies in \"" << b.toStdString() << "\" of " << rules[later].id.toStdString();
                    }
                }
            }
            if (rules[earlier].id != QLatin1String("other")) {
                EXPECT_GE(rules[earlier].keywords.size(), 2) << code(language) << " " << rules[earlier].id.toStdString();
                EXPECT_LE(rules[earlier].keywords.size(), rules[earlier].id == QLatin1String("photo") ? 3 : 5)
                    << code(language) << " " << rules[earlier].id.toStdString();
            }
        }
    }
}

// One short document per writing system, matched against the language's default types.
TEST(FurtherLanguages, MatchesRealLookingDocumentsInEveryScript)
{
    struct Row {
        AppLanguage language;
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        // Latin
        { AppLanguage::it, "Banca Intesa – ESTRATTO CONTO n. 12 al 31/03/2026, saldo finale 1.204,55 EUR", "bankStatement" },
        { AppLanguage::it, "DDT n. 4471 del 02/04/2026 – merce consegnata in 3 colli", "deliveryNote" },
        { AppLanguage::tr, "SEVK İRSALİYESİ NO: 4471 – TESLİM ALAN: AYŞE KILIÇ", "deliveryNote" },
        { AppLanguage::tr, "ÖDEME HATIRLATMASI – 3 AYLIK GECİKME", "reminder" },
        { AppLanguage::tr, "Garanti BBVA Hesap Ekstresi – dönem borcu 2.340,00 TL, son ödeme tarihi 12.05.2026", "bankStatement" },
        { AppLanguage::es, "Factura n.º 2026-118 – Total a pagar 242,00 € (IVA incluido)", "invoice" },
        { AppLanguage::fr, "Lettre de résiliation – abonnement internet n° 4471", "termination" },
        { AppLanguage::pl, "Wezwanie do zapłaty – zaległość 1 250,00 zł do 15.05.2026", "reminder" },
        { AppLanguage::vi, "THÔNG BÁO CHẤM DỨT dịch vụ internet số HD-2291", "termination" },
        { AppLanguage::en, "Confirmation of school attendance for the school year 2025/26", "schoolEnrollment" },
        { AppLanguage::de, "Kreditkartenauszug März 2026 – Neuer Saldo 412,80 EUR", "bankStatement" },
        // CJK
        { AppLanguage::zh, "中国银行 信用卡对账单 2026年3月 本期应还金额 ¥3,208.00", "bankStatement" },
        { AppLanguage::ja, "株式会社サンプル 御見積書 見積金額 ¥128,000（税込）", "quote" },
        { AppLanguage::ko, "재학 증명서 – 한국대학교 컴퓨터공학과 3학년", "enrollment" },
        // Arabic
        { AppLanguage::ar, "شركة الاتصالات – فاتورة ضريبية رقم 5521 – الإجمالي 230 ريال", "invoice" },
        // Devanagari
        { AppLanguage::hi, "एलआईसी जीवन बीमा पॉलिसी संख्या 4471-22 – वार्षिक प्रीमियम ₹12,500", "insurancePolicy" },
        // Thai
        { AppLanguage::th, "หนังสือบอกเลิกการใช้บริการอินเทอร์เน็ต เลขที่ 12/2569", "termination" },
    };
    for (const Row& row : rows) {
        const std::optional<TagRule> match = TagRulesStore::matchRule(QString::fromUtf8(row.text), TagRulesStore::defaultRules(row.language));
        ASSERT_TRUE(match) << row.text;
        EXPECT_EQ(match->id, QLatin1String(row.expected)) << code(row.language) << ": " << row.text;
    }
}

TEST(FurtherLanguages, LabelsOrWordsAndExampleNamesFollowEachLanguage)
{
    const QString englishAnswer = LocalizedDefaultsTable::en().mainPrompt.split(u'\n').at(17);
    struct Row {
        AppLanguage language;
        const char* orWord;
        bool englishExampleNames;
    };
    const Row rows[] = {
        { AppLanguage::es, "o", false },      { AppLanguage::pt, "ou", false },    { AppLanguage::tr, "veya", false },
        { AppLanguage::fr, "ou", false },     { AppLanguage::it, "oppure", false }, { AppLanguage::pl, "lub", false },
        { AppLanguage::nl, "of", false },     { AppLanguage::sv, "eller", false }, { AppLanguage::da, "eller", false },
        { AppLanguage::nb, "eller", false },  { AppLanguage::fi, "tai", false },   { AppLanguage::zh, "或", false },
        { AppLanguage::ja, "または", false }, { AppLanguage::hi, "or", true },     { AppLanguage::ar, "or", true },
        { AppLanguage::vi, "hoặc", false },   { AppLanguage::id, "or", true },     { AppLanguage::ko, "또는", false },
        { AppLanguage::th, "or", true },      { AppLanguage::ms, "or", true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(code(row.language));
        const LocalizedDefaultsTable& table = LocalizedContent::table(row.language);
        QString expectedAnswer = englishAnswer;
        expectedAnswer.replace(QStringLiteral("\" or "), QStringLiteral("\" ") + QString::fromUtf8(row.orWord) + QLatin1Char(' '));
        EXPECT_EQ(table.mainPrompt.split(u'\n').at(17), expectedAnswer);
        EXPECT_EQ(table.imageNamingInstruction.contains(QStringLiteral("\"Receipt_Supermarket\"")), row.englishExampleNames);

        // Labels: full-width colons in Chinese and Japanese, a space before the colon in French.
        for (const LocalizedDefaultsTable::TextField& field : LocalizedDefaultsTable::textFields()) {
            const QString& text = table.*(field.member);
            if (text == LocalizedDefaultsTable::en().*(field.member))
                continue;
            for (const QString& line : text.split(u'\n')) {
                if (row.language == AppLanguage::zh || row.language == AppLanguage::ja) {
                    EXPECT_FALSE(line.endsWith(u':')) << field.name << ": " << line.toStdString();
                } else if (row.language == AppLanguage::fr && line.endsWith(u':')) {
                    EXPECT_TRUE(line.endsWith(QStringLiteral(" :"))) << field.name << ": " << line.toStdString();
                }
            }
        }
    }
}

// The model names a document's type with these display names, so each must find its own type.
// Three cannot, because the name itself holds the keyword of a type that comes first: the English
// school-enrollment name holds "enrollment", and the Vietnamese and Thai termination names hold
// the word for contract.
TEST(FurtherLanguages, EveryDisplayNameMatchesItsOwnType)
{
    const QSet<QString> unavoidable { QStringLiteral("en/schoolEnrollment"), QStringLiteral("vi/termination"),
                                      QStringLiteral("th/termination") };
    for (AppLanguage language : AppLanguage::allCases()) {
        const QList<TagRule> rules = TagRulesStore::defaultRules(language);
        for (const TagRule& rule : rules) {
            if (rule.id == QLatin1String("other"))
                continue;
            const QString key = language.rawValue() + u'/' + rule.id;
            const QString capitals = language == AppLanguage::tr ? QLocale(QLocale::Turkish).toUpper(rule.displayName)
                                                                 : Unicode::uppercased(rule.displayName);
            for (const QString& text : { rule.displayName, capitals }) {
                const std::optional<TagRule> match = TagRulesStore::matchRule(text, rules);
                ASSERT_TRUE(match) << key.toStdString() << ": " << text.toStdString();
                EXPECT_EQ(match->id == rule.id, !unavoidable.contains(key)) << key.toStdString() << " -> " << match->id.toStdString();
            }
        }
    }
}
