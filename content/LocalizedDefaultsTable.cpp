/*
 * Builds one table of localized texts and default document types per language from JSON data and
 * keeps it for the life of the process. ofLanguage loads a table on the first request under a once
 * flag and hands out the same pointer afterwards; en and de insist that one exists. fromData walks
 * fieldList, which ties each JSON key to a member, and then reads the document types, which may
 * refer to those texts by key. englishTexts bypasses the tables and reads the English JSON itself.
 */
#include "content/LocalizedDefaultsTable.h"

#include "content/ContentResource.h"

#include <QHash>
#include <QJsonArray>
#include <QtGlobal>

#include <memory>
#include <mutex>

namespace {

using T = LocalizedDefaultsTable;

// Each entry holds the JSON key, the member it fills and isVariable: false makes a missing key an
// error in fromData, true lets the constructed text stand. The array length is fixed, so a new
// field changes the 49 here and in textFields().
const std::array<T::TextField, 49> fieldList { {
    { "mainPrompt", &T::mainPrompt, false },
    { "extractionInvoice", &T::extractionInvoice, false },
    { "extractionBankStatement", &T::extractionBankStatement, false },
    { "extractionEnrollment", &T::extractionEnrollment, false },
    { "extractionGeneric", &T::extractionGeneric, false },
    { "analysisSystemMessage", &T::analysisSystemMessage, false },
    { "draftRewriteSystem", &T::draftRewriteSystem, false },
    { "draftRewriteStrictSuffix", &T::draftRewriteStrictSuffix, true },
    { "draftRewriteUser", &T::draftRewriteUser, false },
    { "draftFactsSystem", &T::draftFactsSystem, false },
    { "draftFactsUser", &T::draftFactsUser, false },
    { "imageNamingSystemMessage", &T::imageNamingSystemMessage, false },
    { "imageNamingInstruction", &T::imageNamingInstruction, false },
    { "extractionSystemMessage", &T::extractionSystemMessage, false },
    { "documentTextFallbackLabel", &T::documentTextFallbackLabel, false },
    { "barcodeSectionIntro", &T::barcodeSectionIntro, false },
    { "barcodePageLabel", &T::barcodePageLabel, false },
    { "chatSystemMessage", &T::chatSystemMessage, true },
    { "draftWritingSystem", &T::draftWritingSystem, true },
    { "chatContextIntro", &T::chatContextIntro, true },
    { "chatAnnotationLabel", &T::chatAnnotationLabel, true },
    { "chatHistoryIntro", &T::chatHistoryIntro, true },
    { "chatQuestionIntro", &T::chatQuestionIntro, true },
    { "chatAnswerInstruction", &T::chatAnswerInstruction, true },
    { "chatImageDescribeSystemMessage", &T::chatImageDescribeSystemMessage, true },
    { "chatImageDescribeInstruction", &T::chatImageDescribeInstruction, true },
    { "chatImageContextIntro", &T::chatImageContextIntro, true },
    { "chatImageRecognizedTextLabel", &T::chatImageRecognizedTextLabel, true },
    { "chatAttachmentIntro", &T::chatAttachmentIntro, true },
    { "chatAttachmentSystemNote", &T::chatAttachmentSystemNote, true },
    { "chatSupportSystemMessage", &T::chatSupportSystemMessage, true },
    { "chatSupportSchemaSystemMessage", &T::chatSupportSchemaSystemMessage, true },
    { "chatSupportAnotherDraft", &T::chatSupportAnotherDraft, true },
    { "chatSupportMessageIntro", &T::chatSupportMessageIntro, true },
    { "chatBusinessContextIntro", &T::chatBusinessContextIntro, true },
    { "chatNoInfoAnswer", &T::chatNoInfoAnswer, true },
    { "chatNoSourceListInstruction", &T::chatNoSourceListInstruction, true },
    { "chatFreeSystemMessage", &T::chatFreeSystemMessage, true },
    { "chatTemplateBriefWithSources", &T::chatTemplateBriefWithSources, true },
    { "chatTemplateBriefNoSources", &T::chatTemplateBriefNoSources, true },
    { "chatTemplateDetailedWithSources", &T::chatTemplateDetailedWithSources, true },
    { "chatTemplateDetailedNoSources", &T::chatTemplateDetailedNoSources, true },
    { "chatRewriteSystemMessage", &T::chatRewriteSystemMessage, true },
    { "chatClarifyInstruction", &T::chatClarifyInstruction, true },
    { "feldsatzPromptIntro", &T::feldsatzPromptIntro, true },
    { "feldsatzPromptFields", &T::feldsatzPromptFields, true },
    { "feldsatzPromptShape", &T::feldsatzPromptShape, true },
    { "feldsatzPromptRules", &T::feldsatzPromptRules, true },
    { "feldsatzVorschlagPrompt", &T::feldsatzVorschlagPrompt, true },
} };

const QLatin1String kTexts("texts");
const QLatin1String kRules("defaultTagRules");
const QLatin1String kPromptField("extractionPromptField");

QString tablePath(AppLanguage language)
{
    return QStringLiteral("tables/") + language.rawValue() + QStringLiteral(".json");
}

QJsonObject readData(AppLanguage language)
{
    return ContentResource::object(tablePath(language));
}

// The English texts of the variable fields, read straight from the English data (building the
// English table itself needs them).
const QHash<QString, QString>& englishTexts()
{
    static const QHash<QString, QString> texts = [] {
        QHash<QString, QString> result;
        const QJsonObject data = readData(AppLanguage::en).value(kTexts).toObject();
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (std::optional<QString> text = ContentResource::text(it.value()))
                result.insert(it.key(), *text);
        }
        return result;
    }();
    return texts;
}

// A null table after the flag is set means that the data was absent or unusable. The unique_ptr
// keeps the table at one address, so the pointers ofLanguage gives out stay valid while the slots
// exist.
struct Slot {
    std::once_flag once;
    std::unique_ptr<LocalizedDefaultsTable> table;
};

std::array<Slot, AppLanguage::count>& tableSlots()
{
    // A once_flag can be neither copied nor moved, so the slots are built in place. As a local
    // static they exist before the first use, even one during static initialisation.
    static std::array<Slot, AppLanguage::count> all;
    return all;
}

} // namespace

QString LocalizedDefaultsTable::englishDefault(QAnyStringView field)
{
    // An unknown key gives a null QString, not an error.
    return englishTexts().value(field.toString());
}

const std::array<LocalizedDefaultsTable::TextField, 49>& LocalizedDefaultsTable::textFields()
{
    return fieldList;
}

const LocalizedDefaultsTable::TextField* LocalizedDefaultsTable::textField(QAnyStringView name)
{
    for (const TextField& field : fieldList) {
        if (name == QLatin1String(field.name))
            return &field;
    }
    return nullptr;
}

QString LocalizedDefaultsTable::text(QAnyStringView field) const
{
    const TextField* descriptor = textField(field);
    return descriptor ? this->*(descriptor->member) : QString();
}

std::optional<LocalizedDefaultsTable> LocalizedDefaultsTable::fromData(const QJsonObject& data, QString* error)
{
    auto fail = [error](const QString& message) -> std::optional<LocalizedDefaultsTable> {
        if (error)
            *error = message;
        return std::nullopt;
    };

    LocalizedDefaultsTable table;
    // Without a "texts" object this is empty, and the first entry, mainPrompt, then fails as a
    // missing constant field.
    const QJsonObject texts = data.value(kTexts).toObject();
    for (const TextField& field : fieldList) {
        const QJsonValue value = texts.value(QLatin1String(field.name));
        if (value.isUndefined()) {
            if (!field.isVariable)
                return fail(QStringLiteral("the constant field %1 is missing").arg(QLatin1String(field.name)));
            // The member keeps the text it got when the table was constructed.
            continue;
        }
        std::optional<QString> text = ContentResource::text(value);
        // A key that is present must be readable even for a variable field; only an absent one is
        // excused.
        if (!text)
            return fail(QStringLiteral("the field %1 is neither a text nor a list of lines").arg(QLatin1String(field.name)));
        table.*(field.member) = *text;
    }

    const QJsonValue rules = data.value(kRules);
    if (!rules.isArray())
        return fail(QStringLiteral("the default document types are missing"));
    // Runs after the texts are filled in, because a type may take its prompt from the table. An
    // empty array passes and leaves no default types.
    for (const QJsonValue& value : rules.toArray()) {
        std::optional<TagRule> rule = TagRule::fromJson(value);
        if (!rule)
            return fail(QStringLiteral("a default document type cannot be read"));
        // A default type names the field whose prompt it carries, so the type and the table
        // share one text.
        const QJsonValue promptField = rule->unknownFields.take(kPromptField);
        // take has removed the key, so it does not stay among the type's unknown fields. With
        // "extractionInvoice" the prompt becomes table.extractionInvoice; when the key is missing
        // or not a string, the prompt stays as fromJson read it.
        if (promptField.isString()) {
            const TextField* field = textField(promptField.toString());
            if (!field)
                return fail(QStringLiteral("the document type %1 names the unknown field %2").arg(rule->id, promptField.toString()));
            rule->extractionPrompt = table.*(field->member);
        }
        table.defaultTagRules.append(std::move(*rule));
    }
    return table;
}

QJsonObject LocalizedDefaultsTable::data(AppLanguage language)
{
    return readData(language);
}

const LocalizedDefaultsTable* LocalizedDefaultsTable::ofLanguage(AppLanguage language)
{
    // index() must be below AppLanguage::count, since the array access is not checked.
    Slot& slot = tableSlots()[language.index()];
    // Concurrent first callers wait here until the one that loads has finished. Returning early
    // from the lambda still sets the flag, so absent or broken data is read once and the result
    // stays null. The lambda must not call ofLanguage for the same language, which would wait for
    // itself.
    std::call_once(slot.once, [&slot, language] {
        const QJsonObject data = readData(language);
        if (data.isEmpty())
            return;
        QString error;
        std::optional<LocalizedDefaultsTable> table = fromData(data, &error);
        if (!table) {
            qCritical("The content table %s cannot be used: %s", qPrintable(tablePath(language)), qPrintable(error));
            return;
        }
        slot.table = std::make_unique<LocalizedDefaultsTable>(std::move(*table));
    });
    return slot.table.get();
}

const LocalizedDefaultsTable& LocalizedDefaultsTable::en()
{
    const LocalizedDefaultsTable* table = ofLanguage(AppLanguage::en);
    // qFatal ends the program, so the dereference below never sees null. Data that exists but was
    // rejected by fromData ends here too.
    if (!table)
        qFatal("The English content table is missing from the build.");
    return *table;
}

const LocalizedDefaultsTable& LocalizedDefaultsTable::de()
{
    const LocalizedDefaultsTable* table = ofLanguage(AppLanguage::de);
    // Unlike LocalizedContent::table, this does not fall back to English.
    if (!table)
        qFatal("The German content table is missing from the build.");
    return *table;
}
