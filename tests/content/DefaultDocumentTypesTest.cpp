#include "content/ExtractionPromptDefaults.h"
#include "content/LocalizedContent.h"
#include "content/PhotoTypeDefaults.h"
#include "content/WeitereAuslesePrompts.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QString lines(std::initializer_list<const char*> parts)
{
    QStringList result;
    for (const char* part : parts)
        result.append(QString::fromUtf8(part));
    return result.join(QLatin1Char('\n'));
}

} // namespace

TEST(DefaultDocumentTypes, TheEnglishQuotePromptReadsLineByLine)
{
    const QString expected = lines({
        "Analyze the following quote (offer) and extract its key details.",
        "",
        "Respond exclusively with a single JSON object in exactly this structure. Use null for missing values. Dates as "
        "YYYY-MM-DD, amounts as numbers with a period as the decimal separator (e.g. 1234.56), without currency symbol and "
        "without thousands separator.",
        "",
        "{",
        "  \"quoteNumber\": \"…\",",
        "  \"quoteDate\": \"YYYY-MM-DD\",",
        "  \"validUntil\": \"YYYY-MM-DD\",",
        "  \"currency\": \"EUR\",",
        "  \"netAmount\": 0.0,",
        "  \"vatAmount\": 0.0,",
        "  \"grossAmount\": 0.0,",
        "  \"issuer\": {\"name\": \"…\", \"address\": \"…\"},",
        "  \"recipient\": {\"name\": \"…\", \"address\": \"…\"},",
        "  \"items\": [",
        "    {\"description\": \"…\", \"quantity\": 0.0, \"unitPrice\": 0.0, \"total\": 0.0}",
        "  ],",
        "  \"paymentTerms\": \"…\",",
        "  \"deliveryTime\": \"…\"",
        "}",
        "",
        "Document text:",
        "{{DOKUMENTTEXT}}",
    });
    EXPECT_EQ(WeitereAuslesePrompts::prompt(QStringLiteral("quote"), AppLanguage::en), expected);
}

TEST(DefaultDocumentTypes, FurtherPromptsExistForSixTypesInEveryLanguage)
{
    EXPECT_EQ(WeitereAuslesePrompts::ids(),
              (QStringList { "deliveryNote", "quote", "reminder", "contract", "insurancePolicy", "termination" }));
    EXPECT_FALSE(WeitereAuslesePrompts::prompt(QStringLiteral("manual"), AppLanguage::en));
    EXPECT_FALSE(WeitereAuslesePrompts::prompt(QStringLiteral("invoice"), AppLanguage::en));
    const std::optional<QString> germanQuote = WeitereAuslesePrompts::prompt(QStringLiteral("quote"), AppLanguage::de);
    ASSERT_TRUE(germanQuote);
    EXPECT_TRUE(germanQuote->startsWith(QStringLiteral("Analysiere das folgende Angebot und extrahiere die wichtigsten Angaben.\n\n")));
    EXPECT_TRUE(germanQuote->endsWith(QStringLiteral("\n\nDokumenttext:\n{{DOKUMENTTEXT}}")));

    // The skeleton between the second and third blank line is the same text in every language;
    // each language says it in its own words around it.
    for (const QString& id : WeitereAuslesePrompts::ids()) {
        const QString english = *WeitereAuslesePrompts::prompt(id, AppLanguage::en);
        const QString skeleton = english.split(QStringLiteral("\n\n")).at(2);
        EXPECT_TRUE(skeleton.startsWith(u'{') && skeleton.endsWith(u'}')) << id.toStdString();
        for (AppLanguage language : AppLanguage::allCases()) {
            const std::optional<QString> prompt = WeitereAuslesePrompts::prompt(id, language);
            ASSERT_TRUE(prompt) << language.rawValue().toStdString();
            const QStringList blocks = prompt->split(QStringLiteral("\n\n"));
            ASSERT_EQ(blocks.size(), 4) << language.rawValue().toStdString() << " " << id.toStdString();
            EXPECT_EQ(blocks[2], skeleton);
            EXPECT_TRUE(blocks[3].endsWith(QStringLiteral("\n{{DOKUMENTTEXT}}")));
            if (WeitereAuslesePrompts::hasOwnParts(language) && language != AppLanguage::en) {
                EXPECT_NE(blocks[0], english.split(QStringLiteral("\n\n")).at(0)) << language.rawValue().toStdString();
            }
        }
    }
}

TEST(DefaultDocumentTypes, CompletingFillsOnlyMissingOrBlankPromptsOfKnownTypes)
{
    const QList<TagRule> defaults = LocalizedDefaultsTable::en().defaultTagRules;
    const WeitereAuslesePrompts::Ergebnis first = WeitereAuslesePrompts::ergaenzen(defaults, AppLanguage::en);
    EXPECT_TRUE(first.geaendert);
    ASSERT_EQ(first.rules.size(), defaults.size());
    QStringList filled;
    for (qsizetype i = 0; i < defaults.size(); ++i) {
        EXPECT_EQ(first.rules[i].id, defaults[i].id);
        if (first.rules[i].extractionPrompt != defaults[i].extractionPrompt)
            filled.append(first.rules[i].id);
    }
    EXPECT_EQ(filled, (QStringList { "deliveryNote", "insurancePolicy", "quote", "contract", "reminder", "termination" }));
    const WeitereAuslesePrompts::Ergebnis second = WeitereAuslesePrompts::ergaenzen(first.rules, AppLanguage::en);
    EXPECT_FALSE(second.geaendert);
    EXPECT_EQ(second.rules, first.rules);

    const QList<TagRule> own { TagRule(QStringLiteral("quote"), QStringLiteral("Q"), {}, {}, QStringLiteral("   \n"), false),
                               TagRule(QStringLiteral("contract"), QStringLiteral("C"), {}, {}, QStringLiteral(" mine "), false),
                               TagRule(QStringLiteral("mine"), QStringLiteral("M"), {}, {}, std::nullopt, false) };
    const WeitereAuslesePrompts::Ergebnis result = WeitereAuslesePrompts::ergaenzen(own, AppLanguage::de);
    EXPECT_TRUE(result.geaendert);
    EXPECT_EQ(result.rules[0].extractionPrompt, WeitereAuslesePrompts::prompt(QStringLiteral("quote"), AppLanguage::de));
    EXPECT_EQ(result.rules[1].extractionPrompt, QStringLiteral(" mine "));
    EXPECT_FALSE(result.rules[2].extractionPrompt);
}

TEST(DefaultDocumentTypes, ThePhotoTypeOfEveryLanguage)
{
    struct Row {
        AppLanguage language;
        const char* name;
        QStringList keywords;
    };
    const Row rows[] = {
        { AppLanguage::en, "Photo", { "photo", "photograph", "snapshot" } },
        { AppLanguage::de, "Foto", { "foto", "fotografie", "schnappschuss" } },
        { AppLanguage::es, "Foto", { "foto", "fotografía" } },
        { AppLanguage::pt, "Foto", { "foto", "fotografia" } },
        { AppLanguage::tr, "Fotoğraf", { "fotoğraf", "foto" } },
        { AppLanguage::fr, "Photo", { "photo", "photographie" } },
        { AppLanguage::it, "Foto", { "foto", "fotografia" } },
        { AppLanguage::pl, "Zdjęcie", { "zdjęcie", "fotografia" } },
        { AppLanguage::nl, "Foto", { "foto", "fotografie" } },
        { AppLanguage::sv, "Foto", { "foto", "fotografi" } },
        { AppLanguage::da, "Foto", { "foto", "fotografi" } },
        { AppLanguage::nb, "Foto", { "foto", "fotografi" } },
        { AppLanguage::fi, "Valokuva", { "valokuva", "kuva" } },
        { AppLanguage::zh, "照片", { "照片", "相片" } },
        { AppLanguage::ja, "写真", { "写真", "フォト" } },
        { AppLanguage::hi, "फ़ोटो", { "फ़ोटो", "तस्वीर" } },
        { AppLanguage::ar, "صورة", { "صورة", "صورة فوتوغرافية" } },
        { AppLanguage::vi, "Ảnh", { "ảnh", "ảnh chụp" } },
        { AppLanguage::id, "Foto", { "foto", "potret" } },
        { AppLanguage::ko, "사진", { "사진", "포토" } },
        { AppLanguage::th, "ภาพถ่าย", { "ภาพถ่าย", "รูปถ่าย" } },
        { AppLanguage::ms, "Foto", { "foto", "gambar" } },
    };
    const QString english = PhotoTypeDefaults::prompt(AppLanguage::en);
    const qsizetype skeletonStart = english.indexOf(QStringLiteral("\n\n{\n")) + 2;
    const qsizetype skeletonEnd = english.indexOf(QStringLiteral("\n}\n\n")) + 2;
    const QString skeleton = english.mid(skeletonStart, skeletonEnd - skeletonStart);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language.rawValue().toStdString());
        const TagRule photo = PhotoTypeDefaults::rule(row.language);
        EXPECT_EQ(photo.id, QStringLiteral("photo"));
        EXPECT_EQ(photo.displayName, QString::fromUtf8(row.name));
        EXPECT_EQ(photo.keywords, row.keywords);
        EXPECT_TRUE(photo.tags.isEmpty());
        EXPECT_FALSE(photo.isFallback);
        EXPECT_EQ(photo.extractionPrompt, PhotoTypeDefaults::prompt(row.language));
        EXPECT_EQ(ExtractionPromptDefaults::photo(row.language), PhotoTypeDefaults::prompt(row.language));
        const QString prompt = PhotoTypeDefaults::prompt(row.language);
        EXPECT_TRUE(prompt.contains(QStringLiteral("\n\n") + skeleton + QStringLiteral("\n\n")));
        EXPECT_FALSE(prompt.contains(QStringLiteral("{{DOKUMENTTEXT}}")));
        if (row.language != AppLanguage::en && PhotoTypeDefaults::hasOwnPrompt(row.language)) {
            EXPECT_NE(prompt, english);
        }
    }
    EXPECT_TRUE(english.startsWith(QStringLiteral(
        "Describe this photo as structured data. Answer with exactly one JSON object in this form:\n\n{\n  \"scene\": \"…\",\n")));
    EXPECT_TRUE(english.endsWith(QStringLiteral("Leave out nothing you can see; invent nothing you cannot.")));
}

TEST(DefaultDocumentTypes, ThePromptAccessReadsTheLanguagesTable)
{
    for (AppLanguage language : { AppLanguage::en, AppLanguage::de }) {
        const LocalizedDefaultsTable& table = LocalizedContent::table(language);
        EXPECT_EQ(ExtractionPromptDefaults::invoice(language), table.extractionInvoice);
        EXPECT_EQ(ExtractionPromptDefaults::bankStatement(language), table.extractionBankStatement);
        EXPECT_EQ(ExtractionPromptDefaults::enrollment(language), table.extractionEnrollment);
        EXPECT_EQ(ExtractionPromptDefaults::genericTemplate(language), table.extractionGeneric);
    }
}
