#pragma once

#include "content/AppLanguage.h"
#include "content/TagRule.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QAnyStringView>
#include <QStringView>

#include <array>
#include <optional>

// Every text of one content language that the system sends to a language model or offers as a
// default: the naming prompt and its system message, image naming, field extraction and its
// prompts, the labels of document text and barcodes, the default document types, and the
// prompts of answering, chat, drafting and field sets.
//
// The texts are data: one file per language below content/data/tables/ (compiled in as a
// resource), read once on first use and read-only afterwards. A multi-line text is written there
// as an array of its lines. Adding a language is adding its file; the structural check
// (LocalizedTableCheck) is run by the tests over every file there is.
//
// A constant field has no default and must be given by every table. A variable field starts
// with the English text, so a table that leaves it out holds English; on a copy it may be
// assigned. The naming prompt and the four extraction prompts end with a label line and the
// document-text placeholder "{{DOKUMENTTEXT}}" on a line of its own.
struct LocalizedDefaultsTable {
    // The English text of a variable field (the default of every table that leaves it out).
    static QString englishDefault(QAnyStringView field);

    QString mainPrompt;                      // default naming prompt
    QList<TagRule> defaultTagRules;          // the twelve default document types
    QString extractionInvoice;               // field extraction of invoices
    QString extractionBankStatement;         // … of bank and credit-card statements
    QString extractionEnrollment;            // … of enrollment and school confirmations
    QString extractionGeneric;               // template of the document-type editor
    QString analysisSystemMessage;           // system message of the naming request
    QString draftRewriteSystem;              // drafting: rewriting a marked passage
    QString draftRewriteStrictSuffix = englishDefault(u"draftRewriteStrictSuffix");
    QString draftRewriteUser;                // {{HEADING}} {{FACTS}} {{BEFORE}} {{SELECTION}} {{AFTER}} {{INSTRUCTION}}
    QString draftFactsSystem;
    QString draftFactsUser;                  // {{FIELDS}} {{EXCERPTS}}
    QString imageNamingSystemMessage;
    QString imageNamingInstruction;
    QString extractionSystemMessage;
    QString documentTextFallbackLabel;       // label before the text when a prompt has no placeholder
    QString barcodeSectionIntro;
    QString barcodePageLabel;
    QString chatSystemMessage = englishDefault(u"chatSystemMessage");
    QString draftWritingSystem = englishDefault(u"draftWritingSystem");
    QString chatContextIntro = englishDefault(u"chatContextIntro");
    QString chatAnnotationLabel = englishDefault(u"chatAnnotationLabel");
    QString chatHistoryIntro = englishDefault(u"chatHistoryIntro");
    QString chatQuestionIntro = englishDefault(u"chatQuestionIntro");
    QString chatAnswerInstruction = englishDefault(u"chatAnswerInstruction");
    QString chatImageDescribeSystemMessage = englishDefault(u"chatImageDescribeSystemMessage");
    QString chatImageDescribeInstruction = englishDefault(u"chatImageDescribeInstruction");
    QString chatImageContextIntro = englishDefault(u"chatImageContextIntro");
    QString chatImageRecognizedTextLabel = englishDefault(u"chatImageRecognizedTextLabel");
    QString chatAttachmentIntro = englishDefault(u"chatAttachmentIntro");              // %@
    QString chatAttachmentSystemNote = englishDefault(u"chatAttachmentSystemNote");
    QString chatSupportSystemMessage = englishDefault(u"chatSupportSystemMessage");    // %1$d twice
    QString chatSupportSchemaSystemMessage = englishDefault(u"chatSupportSchemaSystemMessage"); // %@
    QString chatSupportAnotherDraft = englishDefault(u"chatSupportAnotherDraft");      // %@
    QString chatSupportMessageIntro = englishDefault(u"chatSupportMessageIntro");
    QString chatBusinessContextIntro = englishDefault(u"chatBusinessContextIntro");
    QString chatNoInfoAnswer = englishDefault(u"chatNoInfoAnswer");
    QString chatNoSourceListInstruction = englishDefault(u"chatNoSourceListInstruction");
    QString chatFreeSystemMessage = englishDefault(u"chatFreeSystemMessage");
    QString chatTemplateBriefWithSources = englishDefault(u"chatTemplateBriefWithSources");
    QString chatTemplateBriefNoSources = englishDefault(u"chatTemplateBriefNoSources");
    QString chatTemplateDetailedWithSources = englishDefault(u"chatTemplateDetailedWithSources");
    QString chatTemplateDetailedNoSources = englishDefault(u"chatTemplateDetailedNoSources");
    QString chatRewriteSystemMessage = englishDefault(u"chatRewriteSystemMessage");
    QString chatClarifyInstruction = englishDefault(u"chatClarifyInstruction");
    QString feldsatzPromptIntro = englishDefault(u"feldsatzPromptIntro");              // %@
    QString feldsatzPromptFields = englishDefault(u"feldsatzPromptFields");
    QString feldsatzPromptShape = englishDefault(u"feldsatzPromptShape");
    QString feldsatzPromptRules = englishDefault(u"feldsatzPromptRules");
    QString feldsatzVorschlagPrompt = englishDefault(u"feldsatzVorschlagPrompt");      // %1$@ %2$d %3$@ %4$@

    bool operator==(const LocalizedDefaultsTable&) const = default;

    // The text fields (all but defaultTagRules), in declaration order, for code that handles
    // every field alike (loading, checking).
    struct TextField {
        const char* name;
        QString LocalizedDefaultsTable::* member;
        bool isVariable;
    };
    static const std::array<TextField, 49>& textFields();
    static const TextField* textField(QAnyStringView name);
    QString text(QAnyStringView field) const;   // empty for an unknown name

    // The tables of the languages (built once on first use, read-only afterwards). en() and
    // de() always exist; ofLanguage() gives nothing for a language whose file is not (yet) part
    // of the content.
    static const LocalizedDefaultsTable& en();
    static const LocalizedDefaultsTable& de();
    static const LocalizedDefaultsTable* ofLanguage(AppLanguage language);

    // Builds a table from the data form of a language file; nothing (and the reason) when a
    // constant field is missing or a value has the wrong shape.
    static std::optional<LocalizedDefaultsTable> fromData(const QJsonObject& data, QString* error = nullptr);
    // The data file of a language as stored (the empty object when there is none).
    static QJsonObject data(AppLanguage language);
};
