#include "content/LocalizedContent.h"
#include "content/LocalizedTableCheck.h"

#include "support/QtPrinters.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace {

QString replaced(QString text, const QString& before, const QString& after)
{
    EXPECT_TRUE(text.contains(before)) << before.toStdString();
    return text.replace(before, after);
}

bool anyFaultContains(const QStringList& faults, const QString& part)
{
    for (const QString& fault : faults) {
        if (fault.contains(part))
            return true;
    }
    return false;
}

} // namespace

// The check that every table of the content must pass: the one strong test of all the text.
TEST(LocalizedTables, EveryTableOfTheContentPassesTheStructuralCheck)
{
    int checked = 0;
    for (AppLanguage language : AppLanguage::allCases()) {
        const LocalizedDefaultsTable* table = LocalizedDefaultsTable::ofLanguage(language);
        if (!table)
            continue;
        ++checked;
        const QJsonObject data = LocalizedDefaultsTable::data(language);
        EXPECT_EQ(data.value(QLatin1String("language")).toString(), language.rawValue());
        const QStringList faults = LocalizedTableCheck::faults(*table, language, data);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
    EXPECT_GE(checked, 2);
    EXPECT_TRUE(LocalizedContent::hasOwnTable(AppLanguage::en));
    EXPECT_TRUE(LocalizedContent::hasOwnTable(AppLanguage::de));
}

TEST(LocalizedTables, TheCheckFindsEachKindOfBrokenTranslation)
{
    struct Row {
        const char* what;
        std::function<void(LocalizedDefaultsTable&)> breakIt;
        QString expectedFault;
    };
    const LocalizedDefaultsTable& de = LocalizedDefaultsTable::de();
    const Row rows[] = {
        { "a placeholder dropped",
          [](auto& t) { t.draftRewriteUser = replaced(t.draftRewriteUser, "{{AFTER}}", "(danach)"); },
          "draftRewriteUser: has the placeholders" },
        { "placeholders reordered",
          [](auto& t) { t.feldsatzVorschlagPrompt = replaced(replaced(t.feldsatzVorschlagPrompt, "%1$@", "#"), "%2$d", "%1$@").replace("#", "%2$d"); },
          "feldsatzVorschlagPrompt: has the placeholders" },
        { "a placeholder moved to another line",
          [](auto& t) { t.draftFactsUser = replaced(t.draftFactsUser, "Felder:\n{{FIELDS}}", "Felder: {{FIELDS}}\n"); },
          "draftFactsUser: line" },
        { "a JSON key translated",
          [](auto& t) { t.extractionInvoice = replaced(t.extractionInvoice, "\"invoiceNumber\"", "\"rechnungsnummer\""); },
          "extractionInvoice: line 6 changes" },
        { "a skeleton line re-indented",
          [](auto& t) { t.extractionEnrollment = replaced(t.extractionEnrollment, "  \"degree\"", "    \"degree\""); },
          "extractionEnrollment: line" },
        { "a sample value changed",
          [](auto& t) { t.extractionGeneric = replaced(t.extractionGeneric, "\"field2\": 0.0", "\"field2\": 0,0"); },
          "extractionGeneric: line 7" },
        { "a line of the prompt lost",
          [](auto& t) { t.mainPrompt = replaced(t.mainPrompt, "\n\nDokumenttext:", "\nDokumenttext:"); },
          "mainPrompt: has 20 lines instead of 21" },
        { "the answer line joined by two different words",
          [](auto& t) { t.mainPrompt = replaced(t.mainPrompt, "\"YYYY\" oder null", "\"YYYY\" or null"); },
          "joins its alternatives with different words" },
        { "the clarification marker dropped",
          [](auto& t) { t.draftWritingSystem = replaced(t.draftWritingSystem, "RUECKFRAGE:", "RÜCKFRAGE:"); },
          "has 0 × RUECKFRAGE:" },
        { "the citation form dropped",
          [](auto& t) { t.chatTemplateBriefWithSources = replaced(t.chatTemplateBriefWithSources, "[1]", "(1)"); },
          "has 0 × [1]" },
        { "the answer key translated",
          [](auto& t) { t.chatSupportSystemMessage = replaced(t.chatSupportSystemMessage, "\"suggestions\"", "\"vorschlaege\""); },
          "has 0 × \"suggestions\"" },
        { "the no-information sentence not quoted",
          [](auto& t) { t.chatNoInfoAnswer = QStringLiteral("Keine Informationen vorhanden."); },
          "chatSystemMessage: must quote chatNoInfoAnswer" },
        { "a label without its colon",
          [](auto& t) { t.chatContextIntro = QStringLiteral("Auszüge aus der Wissensbasis"); },
          "chatContextIntro: line 1 must end with a colon" },
        { "white space at the end",
          [](auto& t) { t.chatQuestionIntro += QStringLiteral(" "); },
          "chatQuestionIntro: begins or ends with white space" },
        { "JSON no longer named",
          [](auto& t) { t.analysisSystemMessage = replaced(t.analysisSystemMessage, "JSON-Objekt", "Objekt"); },
          "analysisSystemMessage: does not name JSON" },
        { "a bullet lost its indentation",
          [](auto& t) { t.mainPrompt = replaced(t.mainPrompt, "   - Angebot:", "- Angebot:"); },
          "mainPrompt: line 12 must begin with" },
        { "the label before the document text differs from the fallback label",
          [](auto& t) { t.extractionGeneric = replaced(t.extractionGeneric, "Dokumenttext:\n{{", "Text:\n{{"); },
          "extractionGeneric: the label before the document text" },
        { "the type examples out of order",
          [](auto& t) { t.mainPrompt = replaced(replaced(t.mainPrompt, "\"Rechnung\", \"Versicherungspolizze\"", "\"X\", \"Rechnung\""), "\"X\"", "\"Versicherungspolizze\""); },
          "mainPrompt: line 5 must give the display name of insurancePolicy" },
        { "a default type with the wrong prompt",
          [](auto& t) { t.defaultTagRules[0].extractionPrompt = t.extractionGeneric; },
          "defaultTagRules/invoice: carries the wrong extraction prompt" },
        { "keywords for the type other",
          [](auto& t) { t.defaultTagRules[11].keywords = { QStringLiteral("sonstiges") }; },
          "defaultTagRules/other: must have no keywords" },
        { "a default type missing",
          [](auto& t) { t.defaultTagRules.removeAt(3); },
          "defaultTagRules: the types are" },
    };
    ASSERT_TRUE(LocalizedTableCheck::faults(de, AppLanguage::de).isEmpty());
    for (const Row& row : rows) {
        LocalizedDefaultsTable broken = de;
        row.breakIt(broken);
        const QStringList faults = LocalizedTableCheck::faults(broken, AppLanguage::de);
        EXPECT_TRUE(anyFaultContains(faults, row.expectedFault))
            << row.what << ": expected \"" << row.expectedFault.toStdString() << "\" among:\n" << faults.join(u'\n').toStdString();
    }

    // What a translation may change: descriptive values inside a skeleton.
    LocalizedDefaultsTable allowed = de;
    allowed.extractionBankStatement = replaced(allowed.extractionBankStatement, "IBAN, Kontonummer oder Kreditkartennummer", "Konto");
    allowed.defaultTagRules[2].extractionPrompt = allowed.extractionBankStatement;
    EXPECT_TRUE(LocalizedTableCheck::faults(allowed, AppLanguage::de).isEmpty());
}

TEST(LocalizedTables, MachineTranslatedTablesKeepTheEnglishOnlyFields)
{
    // Checked as one of the twenty machine-translated languages, the German table must keep the
    // eight English-only fields in English and translate everything else.
    LocalizedDefaultsTable table = LocalizedDefaultsTable::de();
    QStringList faults = LocalizedTableCheck::faults(table, AppLanguage::es);
    EXPECT_EQ(faults.filter(QStringLiteral("must be the English text")).size(), 8) << faults.join(u'\n').toStdString();

    const LocalizedDefaultsTable& en = LocalizedDefaultsTable::en();
    for (const char* name : { "draftWritingSystem", "chatAnnotationLabel", "chatSupportSchemaSystemMessage", "feldsatzPromptIntro",
                              "feldsatzPromptFields", "feldsatzPromptShape", "feldsatzPromptRules", "feldsatzVorschlagPrompt" }) {
        const auto* field = LocalizedDefaultsTable::textField(QLatin1String(name));
        ASSERT_TRUE(field);
        table.*(field->member) = en.*(field->member);
    }
    table.barcodePageLabel = en.barcodePageLabel;
    faults = LocalizedTableCheck::faults(table, AppLanguage::fr);
    EXPECT_EQ(faults, QStringList { "fr: barcodePageLabel: is still the English text" });
    QJsonObject data;
    data.insert(QLatin1String("sameAsEnglish"), QJsonArray { QStringLiteral("barcodePageLabel") });
    EXPECT_TRUE(LocalizedTableCheck::faults(table, AppLanguage::fr, data).isEmpty());
}

TEST(LocalizedTables, EnglishAndGermanTextsAndDefaults)
{
    const LocalizedDefaultsTable& en = LocalizedDefaultsTable::en();
    EXPECT_TRUE(en.mainPrompt.endsWith(QStringLiteral("\nDocument text:\n{{DOKUMENTTEXT}}")));
    EXPECT_TRUE(en.mainPrompt.startsWith(QStringLiteral("Analyze the following document text and provide information for naming the file.\n\n1. Date (date):")));
    EXPECT_EQ(en.extractionInvoice.split(u'\n').size(), 37);
    EXPECT_EQ(en.extractionBankStatement.split(u'\n').size(), 17);
    EXPECT_EQ(en.extractionEnrollment.split(u'\n').size(), 28);
    EXPECT_EQ(en.extractionGeneric.split(u'\n').size(), 12);
    EXPECT_EQ(en.documentTextFallbackLabel, u"Document text:");
    EXPECT_EQ(en.barcodePageLabel, u"page");

    const LocalizedDefaultsTable de = LocalizedContent::table(AppLanguage::de);
    EXPECT_EQ(de.documentTextFallbackLabel, u"Dokumenttext:");
    EXPECT_EQ(de.barcodePageLabel, u"Seite");
    EXPECT_EQ(de.chatNoInfoAnswer, u"Dazu enthält die Wissensbasis keine Informationen.");
    EXPECT_TRUE(de.chatAttachmentSystemNote.endsWith(QStringLiteral("statt sie stillschweigend zu berichtigen.")));
    EXPECT_EQ(LocalizedContent::table(AppLanguage::de), de);
    EXPECT_EQ(de.defaultTagRules[0].displayName, u"Rechnung");
    EXPECT_EQ(de.defaultTagRules[9].keywords.size(), 5);
    EXPECT_EQ(en.defaultTagRules[1].keywords, (QStringList { "delivery note", "packing slip" }));

    // A table made with only the constant fields holds the English texts in the others.
    LocalizedDefaultsTable made;
    made.mainPrompt = QStringLiteral("Name it.\n{{DOKUMENTTEXT}}");
    EXPECT_EQ(made.chatNoInfoAnswer, u"The document store contains no information on this.");
    EXPECT_EQ(made.feldsatzPromptShape, u"Shape of the answer:");
    EXPECT_EQ(made.draftRewriteStrictSuffix, en.draftRewriteStrictSuffix);
    EXPECT_TRUE(made.extractionInvoice.isEmpty());
}

TEST(LocalizedTables, ReadsTheDataFormAndRefusesIncompleteTables)
{
    QJsonObject data = LocalizedDefaultsTable::data(AppLanguage::de);
    ASSERT_TRUE(LocalizedDefaultsTable::fromData(data));
    EXPECT_EQ(*LocalizedDefaultsTable::fromData(data), LocalizedDefaultsTable::de());

    // A variable field left out holds English; a constant field left out refuses the table.
    QJsonObject texts = data.value(QLatin1String("texts")).toObject();
    texts.remove(QLatin1String("chatQuestionIntro"));
    data.insert(QLatin1String("texts"), texts);
    EXPECT_EQ(LocalizedDefaultsTable::fromData(data)->chatQuestionIntro, u"Question:");
    texts.remove(QLatin1String("barcodePageLabel"));
    data.insert(QLatin1String("texts"), texts);
    QString error;
    EXPECT_FALSE(LocalizedDefaultsTable::fromData(data, &error));
    EXPECT_EQ(error, u"the constant field barcodePageLabel is missing");

    // A default type shares the text of the field it names.
    const LocalizedDefaultsTable& de = LocalizedDefaultsTable::de();
    EXPECT_EQ(de.defaultTagRules[2].extractionPrompt, de.extractionBankStatement);
    EXPECT_EQ(de.defaultTagRules[10].extractionPrompt, de.extractionEnrollment);
    EXPECT_EQ(de.defaultTagRules[1].extractionPrompt, std::nullopt);
    QJsonArray rules = data.value(QLatin1String("defaultTagRules")).toArray();
    QJsonObject first = rules[0].toObject();
    first.insert(QLatin1String("extractionPromptField"), QStringLiteral("noSuchField"));
    rules[0] = first;
    data = LocalizedDefaultsTable::data(AppLanguage::de);
    data.insert(QLatin1String("defaultTagRules"), rules);
    EXPECT_FALSE(LocalizedDefaultsTable::fromData(data, &error));
    EXPECT_EQ(error, u"the document type invoice names the unknown field noSuchField");
}

TEST(LocalizedTables, LanguagesWithoutTheirOwnTableGetEnglish)
{
    for (AppLanguage language : AppLanguage::allCases()) {
        if (LocalizedContent::hasOwnTable(language))
            continue;
        EXPECT_EQ(LocalizedContent::table(language), LocalizedDefaultsTable::en()) << language.rawValue().toStdString();
    }
}

TEST(LocalizedTables, NoInformationSentencesOfAllTables)
{
    const QStringList& sentences = LocalizedContent::alleKeineAuskunftSaetze();
    QStringList expected;
    for (AppLanguage language : AppLanguage::allCases()) {
        if (LocalizedContent::hasOwnTable(language))
            expected.append(LocalizedContent::table(language).chatNoInfoAnswer.trimmed());
    }
    EXPECT_EQ(sentences, expected);
    ASSERT_GE(sentences.size(), 2);
    EXPECT_EQ(sentences[0], u"The document store contains no information on this.");
    EXPECT_EQ(sentences[1], u"Dazu enthält die Wissensbasis keine Informationen.");

    EXPECT_FALSE(LocalizedContent::istKeineAuskunft(u""));
    EXPECT_TRUE(LocalizedContent::istKeineAuskunft(u"I am sorry. The document store contains no information on this."));
    EXPECT_TRUE(LocalizedContent::istKeineAuskunft(u"Leider: Dazu enthält die Wissensbasis keine Informationen. [1]"));
    EXPECT_FALSE(LocalizedContent::istKeineAuskunft(u"THE DOCUMENT STORE CONTAINS NO INFORMATION ON THIS."));
    EXPECT_FALSE(LocalizedContent::istKeineAuskunft(u"The document store contains no information on this"));
}

TEST(LocalizedTables, ConcurrentFirstUseBuildsEachTableOnce)
{
    std::vector<std::thread> threads;
    std::vector<const LocalizedDefaultsTable*> seen(16, nullptr);
    for (int i = 0; i < 16; ++i) {
        threads.emplace_back([i, &seen] {
            seen[size_t(i)] = LocalizedDefaultsTable::ofLanguage(i % 2 ? AppLanguage::de : AppLanguage::en);
            (void)LocalizedContent::alleKeineAuskunftSaetze();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(seen[size_t(i)], i % 2 ? &LocalizedDefaultsTable::de() : &LocalizedDefaultsTable::en());
}
