// Shared by the cloud payload tests: one payload of each record type with every field set, and
// helpers to encode, decode and patch payload JSON.
#pragma once

#include "cloud/CloudDocTemplatePayload.h"
#include "cloud/CloudDocumentPayload.h"
#include "cloud/CloudDraftPayload.h"
#include "cloud/CloudFieldDefPayload.h"
#include "cloud/CloudFolderPayload.h"
#include "cloud/CloudMessagePayload.h"
#include "cloud/CloudProjectPayload.h"
#include "cloud/CloudSealing.h"
#include "cloud/CloudSessionPayload.h"
#include "cloud/CloudSmartSearchPayload.h"
#include "cloud/CloudTodoListPayload.h"
#include "cloud/CloudTodoPayload.h"
#include "cloud/CloudVersionPayload.h"
#include "support/QtPrinters.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>

namespace CloudTesting {

// 2^53 + 1: the first integer a double cannot hold.
inline constexpr qint64 beyondDoubles = 9007199254740993LL;

// Carries beyondDoubles so that a recurrence pushed through a double on its way to or from JSON is
// caught: 9007199254740993 would come back as 9007199254740992 and no longer compare equal.
inline KBRecurrence fullRecurrence()
{
    // The arguments are positional and mix fractional, negative and very large numbers; 60.5,
    // 800000000.25 and -1.25 are exact in binary, so equality after a round trip needs no
    // tolerance.
    return KBRecurrence::make(KBRhythm::quarterly, 2, Date(60.5), Date(800000000.25), 12, 89.9, QStringLiteral("EUR"),
                              Date(-1.25), beyondDoubles, KBNoticeTarget::termEnd);
}

// Nests fullRecurrence(), so a change to the recurrence values also changes this deadline and the
// document that holds it.
inline CloudDeadlinePayload fullDeadline()
{
    return CloudDeadlinePayload { QStringLiteral("reminder"), Date(60.5), 14, QStringLiteral("EK-1"), QStringLiteral("Haushalt"),
                                  fullRecurrence() };
}

inline CloudDocumentPayload fullDocument()
{
    // Designated initializers must follow the struct's declaration order, and a member left out
    // here would take its default without an error, so a new payload field has to be added by hand
    // to keep the record full. The values include awkward shapes on purpose: quotes, a tab, a
    // backslash and an emoji outside the 16-bit range in the text, a null string among the page
    // texts, an empty inner list in autoAttributes, and a row with no cells and no label beside a
    // filled one.
    return CloudDocumentPayload {
        .filename = QStringLiteral("Mietvertrag/2024 – Müller.pdf"),
        .type = QStringLiteral("document"),
        .kind = QStringLiteral("Vertrag"),
        .pageCount = 3,
        .byteSize = beyondDoubles,
        .status = QStringLiteral("analysed"),
        .extractedText = QStringLiteral("Zeile 1\nZeile \"2\"\t\\ 😀"),
        .pageTexts = QStringList { QStringLiteral("Seite 1"), QString() },
        .contentHash = QStringLiteral("ab12"),
        .tagIds = QStringList { QStringLiteral("T1"), QStringLiteral("T2") },
        .note = QStringLiteral("Notiz"),
        .deadline = fullDeadline(),
        .creatorName = QStringLiteral("Scanner"),
        .sourceURL = QStringLiteral("https://example.org/a?b=c"),
        .folderId = QStringLiteral("F1"),
        .summary = QStringLiteral("Kurz"),
        .autoAttributes = QList<QStringList> { { QStringLiteral("Vermieter"), QStringLiteral("Müller") }, {} },
        .fieldValues = QMap<QString, QString> { { QStringLiteral("FD1"), QStringLiteral("850,00") } },
        .fileRevision = 2,
        .activeVersionId = QStringLiteral("V2"),
        .rows = QList<KBDocumentRow> { { { { QStringLiteral("Menge"), QStringLiteral("2") } }, true, QStringLiteral("Summe") },
                                       { {}, false, std::nullopt } },
        .beleg = QStringLiteral(R"({"betrag":12.5,"datum":"2024-01-31"})"),
    };
}

inline CloudVersionPayload fullVersion()
{
    // Values are given by position, and several are strings, so swapping two of them would still
    // compile; keep them in the order the payload takes them.
    return CloudVersionPayload { QStringLiteral("D1"), Date(60.5), 1024, QStringLiteral("ff00"), QStringLiteral("zweite Fassung"),
                                 QStringLiteral("pdf"), false };
}

inline CloudSessionPayload fullSession()
{
    return CloudSessionPayload { QStringLiteral("Fragen zur Miete"), Date(60.5), Date(120), QStringLiteral("S1") };
}

inline RAGSource fullSource()
{
    // Three values go in at construction and the other four are assigned afterwards; fullMessage()
    // shows the short form, where those four are left alone.
    RAGSource source { QStringLiteral("Mietvertrag.pdf"), 2, QStringLiteral("D1") };
    source.type = QStringLiteral("document");
    source.projectName = QStringLiteral("Wohnung");
    source.projectId = QStringLiteral("P1");
    source.heading = QStringLiteral("§ 3 › Miete");
    return source;
}

inline CloudMessagePayload fullMessage()
{
    // The two sources cover both shapes in one list: the first has its optional values set, while
    // the second has std::nullopt as its second value and nothing assigned beyond the constructor.
    return CloudMessagePayload { QStringLiteral("S1"), QStringLiteral("assistant"), QStringLiteral("Die Miete beträgt 850 €."),
                                 { fullSource(), RAGSource { QStringLiteral("Nebenkosten.pdf"), std::nullopt, QStringLiteral("D2") } },
                                 Date(60.5), QStringLiteral("Laptop"),
                                 CloudAttachmentPayload { QStringLiteral("D3"), QStringLiteral("P1"), QStringLiteral("Foto.jpg") } };
}

inline CloudProjectPayload fullProject()
{
    // The explicit length of 10 matters because the bytes contain a NUL in ninth place. Without it
    // QByteArray would stop there and keep 8 bytes, losing the NUL and the final 0xff, which is
    // not valid UTF-8 and so shows up an icon handled as text.
    return CloudProjectPayload { QStringLiteral("Wohnung"), QStringLiteral("house"), QStringLiteral("#2563EB"),
                                 QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10), QStringLiteral("version") };
}

inline CloudFolderPayload fullFolder()
{
    return CloudFolderPayload { QStringLiteral("F0"), QStringLiteral("Verträge"), Date(60.5), QStringLiteral("folder"),
                                QStringLiteral("#FF0000"), { QStringLiteral("T1") }, QStringLiteral("Alle Verträge") };
}

inline CloudSmartSearchPayload fullSmartSearch()
{
    return CloudSmartSearchPayload { QStringLiteral("Offene Rechnungen"), QStringLiteral("type:Rechnung tag:offen"), Date(60.5),
                                     QStringLiteral("#00FF00") };
}

inline CloudFieldDefPayload fullFieldDef()
{
    // The last value is negative, so a decoder that took only zero and above would fail on this
    // record.
    return CloudFieldDefPayload { QStringLiteral("Betrag"), QStringLiteral("currency"), -3 };
}

inline CloudTodoListPayload fullTodoList()
{
    return CloudTodoListPayload { QStringLiteral("Einkauf"), 4, Date(60.5) };
}

inline CloudTodoPayload fullTodo()
{
    // Must stay equal, field for field, to what CloudTodoPayload::from makes of fullKBTodo() in
    // the to-do tests, so a value edited here has to be edited there too. The dates 60.5, 61, 62,
    // 1 and 63 all differ, so two mixed-up date fields cannot compare equal.
    return CloudTodoPayload {
        .listId = QStringLiteral("L1"),
        .title = QStringLiteral("Milch"),
        .note = QStringLiteral("laktosefrei"),
        .dueAt = Date(60.5),
        .done = true,
        .doneAt = Date(61),
        .doneBy = QStringLiteral("Ana"),
        .doneChangedAt = Date(62),
        .assignedTo = QStringLiteral("Ben"),
        .tagIds = QStringList { QStringLiteral("T1"), QStringLiteral("T2") },
        .position = 7,
        .createdAt = Date(1),
        .modifiedAt = Date(63),
    };
}

inline CloudDocTemplatePayload fullDocTemplate()
{
    // One template field is built from five explicit values and the other through
    // KBTemplateField::named with just a name, so the list holds a filled and a sparse entry.
    return CloudDocTemplatePayload {
        QStringLiteral("Kündigung"),
        QStringLiteral("Brief"),
        QStringLiteral("## Anrede\n## Text"),
        QStringLiteral("bestimmt"),
        true,
        { KBTemplateField { QStringLiteral("Vertrag"), KBFieldType::string, QStringLiteral("Nummer"), QStringLiteral("Welcher?"),
                            QStringLiteral("V-1") },
          KBTemplateField::named(QStringLiteral("Datum")) },
        2,
        Date(60.5),
        Date(70),
    };
}

inline CloudDraftPayload fullDraft()
{
    // The three nested lists have one entry each, with its values filled in, and the dates 60.5,
    // 80, 81 and 82.5 differ so that a mix-up between the draft and its entries is visible.
    return CloudDraftPayload {
        .title = QStringLiteral("Kündigung Fitness"),
        .kind = QStringLiteral("Brief"),
        .templateDocId = QStringLiteral("D9"),
        .templateId = QStringLiteral("TPL1"),
        .task = QStringLiteral("Kündige zum nächsten Termin"),
        .tone = QStringLiteral("freundlich"),
        .citeSources = true,
        .pinnedDocIds = { QStringLiteral("D1"), QStringLiteral("D2") },
        .status = QStringLiteral("endgueltig"),
        .createdAt = Date(60.5),
        .modifiedAt = Date(80),
        .sections = { { QStringLiteral("A1"), 1, QStringLiteral("Anrede"), QStringLiteral("Sehr geehrte Damen und Herren,"),
                        { QStringLiteral("D1") }, QStringLiteral("vonHand"), QStringLiteral("uebernommen"), QStringLiteral("Hallo,"),
                        Date(81) } },
        .fields = { { QStringLiteral("FE1"), 1, QStringLiteral("Kundennummer"), QStringLiteral("4711"), QStringLiteral("number"), true,
                      QStringLiteral("D1"), QStringLiteral("auf der Rechnung") } },
        .checklist = { KBChecklistResult { QStringLiteral("C1"), QStringLiteral("Frist genannt?"), KBChecklistResult::Outcome::passed,
                                           QStringLiteral("steht im zweiten Satz"), true, Date(82.5) } },
    };
}

// ---- JSON helpers ------------------------------------------------------------------------------

template <typename Payload>
QJsonObject jsonObject(const Payload& payload)
{
    // Text that does not parse, or whose top level is not an object, gives an empty object here,
    // so a broken encoding appears as missing keys and not as a parse error.
    return QJsonDocument::fromJson(CloudSealing::encode(payload)).object();
}

// The keys the payload writes, sorted.
template <typename Payload>
QStringList keysOf(const Payload& payload)
{
    return jsonObject(payload).keys();
}

// Goes through the encoded bytes, not just a copy. A CloudSealingError from decoding is not caught
// here, so it leaves the helper and fails the calling test.
template <typename Payload>
Payload roundTripped(const Payload& payload)
{
    return CloudSealing::decode<Payload>(CloudSealing::encode(payload));
}

// The base object with the patch's keys set (a null sets null) and the listed keys removed.
inline QByteArray patched(const QJsonObject& base, const char* patch, std::initializer_list<const char*> removed = {})
{
    QJsonObject object = base;
    // A patch that is not a valid JSON object parses to an empty one and leaves the base as it
    // was, so "{}" is the way to write "change nothing".
    const QJsonObject changes = QJsonDocument::fromJson(QByteArray(patch)).object();
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        object.insert(it.key(), it.value());
    // Removal runs after the patch, so a key named in both ends up absent. The keys are read as
    // Latin-1, which suits the ASCII field names used here.
    for (const char* key : removed)
        object.remove(QLatin1StringView(key));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The decoding failure's detail, or nothing when the text decodes.
template <typename Payload>
std::optional<QString> decodingFailure(const QByteArray& json)
{
    // Only CloudSealingError is turned into a result; another exception type passes through and
    // fails the test.
    try {
        CloudSealing::decode<Payload>(json);
    } catch (const CloudSealingError& error) {
        // EXPECT, unlike ASSERT, may be used in a function that returns a value, and it carries
        // on, so the detail is still returned when the kind is wrong.
        EXPECT_EQ(error.kind(), CloudSealingError::Kind::decodingFailed);
        return error.detail();
    }
    return std::nullopt;
}

// One decoding case: a patch of a payload's JSON and the failure it must give ("" decodes).
struct DecodeCase {
    const char* patch;
    // The list does not own its elements; they live as long as the braced call they are written
    // in, so cases belong directly in the call to expectDecodeCases.
    std::initializer_list<const char*> removed;
    // The whole detail text, path first and then the reason, as in "tagIds[1]: not a string". It
    // is dereferenced, so it must not be null.
    const char* failure;
};

// Payload appears in no parameter, so the caller has to name it. Every case patches the same
// untouched base, which keeps the cases independent of their order.
template <typename Payload>
void expectDecodeCases(const QJsonObject& base, std::initializer_list<DecodeCase> cases)
{
    for (const DecodeCase& c : cases) {
        const QByteArray json = patched(base, c.patch, c.removed);
        const std::optional<QString> failure = decodingFailure<Payload>(json);
        // With an expected text, a decode that succeeds gives std::nullopt, which is unequal to
        // any string, so it fails as well. The JSON is printed to tell which case it was.
        if (*c.failure == '\0')
            EXPECT_EQ(failure, std::nullopt) << json.constData();
        else
            EXPECT_EQ(failure, QString::fromUtf8(c.failure)) << json.constData();
    }
}

} // namespace CloudTesting
