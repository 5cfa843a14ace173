/*
 * Checks that a list of document types survives export to JSON and back, and that an imported list
 * is compared with and merged into a current one. The archive tests push hand-built JSON through
 * read(), which yields either an archive or a ReadFailure. The merge tests follow two steps:
 * vergleiche() pairs the incoming types with current ones and gives each a status, then anwenden()
 * takes those entries, the current list and the chosen ids and returns the new list. Tables of
 * rows drive most checks, and a row's label or JSON is printed when it fails.
 */
#include "content/DocumentTypeArchive.h"
#include "content/DocumentTypeMerge.h"

#include "support/DocumentTypeLists.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using DocumentTypeLists::ids;
using DocumentTypeLists::fallbacks;

// Tags come last here, whereas the TagRule constructor takes them before the prompt and the flag.
TagRule type(const char* id, const char* name, QStringList keywords = {}, bool fallback = false,
             std::optional<QString> prompt = std::nullopt, QStringList tags = {})
{
    return TagRule(QString::fromUtf8(id), QString::fromUtf8(name), std::move(keywords), std::move(tags), std::move(prompt), fallback);
}

} // namespace

TEST(DocumentTypeArchive, WritesTheExportFormAndReadsItBack)
{
    // The slash in the prompt is there for the check that encoded() does not write it as an
    // escaped slash.
    const QList<TagRule> types { type("invoice", "Invoice", { "invoice" }, false, QStringLiteral("Read a/b")), type("other", "Other", {}, true) };
    // 2026-03-01T09:30:00Z plus a fraction of a second.
    const Date when = Date::fromTimeIntervalSince1970(1772357400.75);
    const DocumentTypeArchive archive(types, QStringLiteral("2.1"), QStringLiteral("linux"), when);
    // The fraction is cut off, not rounded: 1772357400.75 gives 09:30:00Z and not 09:30:01Z.
    EXPECT_EQ(archive.exportedAt, QStringLiteral("2026-03-01T09:30:00Z"));
    const QByteArray bytes = archive.encoded();
    EXPECT_TRUE(bytes.contains("\"Read a/b\""));   // slashes as they are
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    // QJsonObject returns its keys sorted, so this fixes which members exist and not their order
    // in the file.
    EXPECT_EQ(object.keys(), (QStringList { "app", "appVersion", "exportedAt", "format", "kind", "platform", "types" }));
    EXPECT_EQ(object.value(QLatin1String("app")).toString(), QStringLiteral("Corvellan"));
    EXPECT_EQ(object.value(QLatin1String("format")).toInt(), 1);
    EXPECT_EQ(object.value(QLatin1String("kind")).toString(), QStringLiteral("documentTypes"));

    // A missing version or platform leaves its key out altogether instead of writing null. Reading
    // also takes an explicit null, as the accepted rows of the next test show.
    const DocumentTypeArchive bare(types, std::nullopt, std::nullopt, when);
    EXPECT_FALSE(QJsonDocument::fromJson(bare.encoded()).object().contains(QLatin1String("platform")));
    EXPECT_FALSE(QJsonDocument::fromJson(bare.encoded()).object().contains(QLatin1String("appVersion")));

    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/types.json");
    ASSERT_TRUE(archive.write(path));
    const auto read = DocumentTypeArchive::read(TestEnvironment::readFile(path));
    // Fatal on purpose, because std::get throws when the variant holds the failure instead.
    ASSERT_TRUE(std::holds_alternative<DocumentTypeArchive>(read));
    const DocumentTypeArchive& back = std::get<DocumentTypeArchive>(read);
    EXPECT_EQ(back.types, types);
    EXPECT_EQ(back.appVersion, QStringLiteral("2.1"));
    EXPECT_EQ(back.platform, QStringLiteral("linux"));
    // A second, independent parser has to accept the file too; json.tool exits with an error on
    // malformed JSON.
    const TestEnvironment::ProcessResult parsed =
        TestEnvironment::run(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-m"), QStringLiteral("json.tool"), path });
    EXPECT_TRUE(parsed.ok()) << parsed.standardError.toStdString();
    // write() reports a missing parent folder through its result and does not create it.
    EXPECT_FALSE(archive.write(dir.path() + QStringLiteral("/missing/folder/types.json")));
}

// Rows with several faults fix the order of the checks. A foreign app with format 2 is reported as
// not being an export, so the marker comes before the format; format 2 with an empty list is
// reported as unsupported(2), so the format comes before the content.
TEST(DocumentTypeArchive, ChecksMarkerThenFormatThenContent)
{
    const QByteArray type = R"({"id":"a","displayName":"A"})";
    // The arguments are pasted in as raw JSON, so a string must bring its own quotes and a row can
    // pass a value of the wrong type. Each file also carries an unknown member and a null
    // appVersion, which the accepted rows show to be harmless.
    const auto file = [&](const char* app, const char* format, const char* kind, bool withType) {
        return QByteArray("{\"app\":") + app + ",\"format\":" + format + ",\"kind\":" + kind
            + ",\"exportedAt\":\"2026-03-01T09:30:00Z\",\"appVersion\":null,\"extra\":1,\"types\":[" + (withType ? type : QByteArray()) + "]}";
    };
    using E = DocumentTypeExchangeError;
    // An empty expected value means acceptance only while decodes is true, so the loop has to look
    // at decodes first.
    struct Row {
        QByteArray json;
        std::optional<E> expected;   // nothing: accepted
        bool decodes;
    };
    // Formats 0 and -3 are read like format 1, while 2 is refused. The marker is compared with
    // case, and a format of "1" or 1.5 does not decode.
    const Row rows[] = {
        { file("\"Corvellan\"", "1", "\"documentTypes\"", true), std::nullopt, true },
        { file("\"Corvellan\"", "0", "\"documentTypes\"", true), std::nullopt, true },
        { file("\"Corvellan\"", "-3", "\"documentTypes\"", true), std::nullopt, true },
        { file("\"Tarnwick\"", "2", "\"documentTypes\"", true), E::notDocumentTypes(), true },
        { file("\"corvellan\"", "1", "\"documentTypes\"", true), E::notDocumentTypes(), true },
        { file("\"Corvellan\"", "9", "\"templates\"", false), E::notDocumentTypes(), true },
        { file("\"Corvellan\"", "2", "\"documentTypes\"", false), E::unsupported(2), true },
        { file("\"Corvellan\"", "1", "\"documentTypes\"", false), E::noTypes(), true },
        { file("\"Corvellan\"", "\"1\"", "\"documentTypes\"", true), std::nullopt, false },
        { file("\"Corvellan\"", "1.5", "\"documentTypes\"", true), std::nullopt, false },
        { file("7", "1", "\"documentTypes\"", true), std::nullopt, false },
        { R"({"app":"Corvellan","format":1,"kind":"documentTypes","exportedAt":"x"})", std::nullopt, false },
        { R"({"app":"Corvellan","format":1,"kind":"documentTypes","types":[]})", std::nullopt, false },
        { R"({"app":"Corvellan","format":1,"kind":"documentTypes","exportedAt":"x","types":[{"id":"a"}]})", std::nullopt, false },
        { "[1,2]", std::nullopt, false },
        { "not json", std::nullopt, false },
    };
    for (const Row& row : rows) {
        const auto result = DocumentTypeArchive::read(row.json);
        if (!row.decodes) {
            ASSERT_TRUE(std::holds_alternative<DocumentTypeArchive::ReadFailure>(result)) << row.json.constData();
            const auto& failure = std::get<DocumentTypeArchive::ReadFailure>(result);
            // A file that cannot be decoded gives a message but no exchange error, which is how a
            // caller tells it from a well-formed file that was turned down.
            EXPECT_FALSE(failure.exchangeError) << row.json.constData();
            EXPECT_FALSE(failure.message.isEmpty());
            continue;
        }
        if (!row.expected) {
            EXPECT_TRUE(std::holds_alternative<DocumentTypeArchive>(result)) << row.json.constData();
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<DocumentTypeArchive::ReadFailure>(result)) << row.json.constData();
        EXPECT_EQ(std::get<DocumentTypeArchive::ReadFailure>(result).exchangeError, row.expected) << row.json.constData();
    }
    EXPECT_EQ(E::unsupported(2).description(), QStringLiteral("This file uses document-type format 2, which this version cannot read."));
    EXPECT_EQ(E::notDocumentTypes().description(), QStringLiteral("This file is not a Corvellan document-type export."));
    EXPECT_EQ(E::noTypes().description(), QStringLiteral("The file contains no document types."));
}

TEST(DocumentTypeMerge, PairsAndNamesTheDifferences)
{
    const TagRule current = type("invoice", "Invoice", { "invoice", "Bill" }, false, QStringLiteral("Prompt"), { "Red" });
    struct Row {
        const char* what;
        TagRule incoming;
        QStringList differences;
    };
    // Names, keywords and tags are compared trimmed and without case. Keyword order and blank
    // entries do not count, so " bill ", "INVOICE", "" equals "invoice", "Bill". Repeats do count:
    // three keywords against two is a difference. The prompt is trimmed but keeps its case.
    // Differences come in a fixed order, as the last row shows.
    const Row rows[] = {
        { "same", type("invoice", " invoice\n", { " bill ", "INVOICE", "" }, false, QStringLiteral("\n Prompt \n"), { "red" }), {} },
        { "a duplicate keyword", type("invoice", "Invoice", { "invoice", "bill", "bill" }, false, QStringLiteral("Prompt"), { "Red" }), { "keywords" } },
        { "prompt case", type("invoice", "Invoice", { "invoice", "bill" }, false, QStringLiteral("prompt"), { "Red" }), { "extractionPrompt" } },
        { "everything", type("invoice", "Bill", { "x" }, true, std::nullopt, {}),
          { "displayName", "keywords", "tags", "extractionPrompt", "isFallback" } },
    };
    for (const Row& row : rows)
        EXPECT_EQ(DocumentTypeMerge::unterschiede(row.incoming, current), row.differences) << row.what;
    // A prompt of nothing but white space counts as no prompt.
    EXPECT_TRUE(DocumentTypeMerge::unterschiede(type("a", "A", {}, false, std::nullopt), type("a", "A", {}, false, QStringLiteral(" \n"))).isEmpty());

    const QList<TagRule> list { current, type("other", "Other", {}, true) };
    // No current type has the id "rechnung", so the trimmed name, compared without case, finds the
    // partner.
    EXPECT_EQ(DocumentTypeMerge::partner(type("rechnung", "  INVOICE "), list)->id, QStringLiteral("invoice"));
    EXPECT_EQ(DocumentTypeMerge::partner(type("other", "Invoice"), list)->id, QStringLiteral("other"));   // the id comes first
    EXPECT_FALSE(DocumentTypeMerge::partner(type("x", "X"), list));

    // The entries keep the incoming order, which the indexes below rely on.
    const QList<DocumentTypeMerge::Eintrag> entries =
        DocumentTypeMerge::vergleiche({ type("new", "New"), current, type("rechnung", "invoice", { "rechnung" }) }, list);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].status, DocumentTypeMerge::Status::neu);
    EXPECT_FALSE(entries[0].vorhanden);
    EXPECT_EQ(entries[1].status, DocumentTypeMerge::Status::gleich);
    EXPECT_EQ(entries[2].status, DocumentTypeMerge::Status::abweichend);
    EXPECT_EQ(entries[2].vorhanden->id, QStringLiteral("invoice"));
    // An entry's id() is that of the incoming type, while vorhanden holds the current one. The set
    // of ids to overwrite therefore speaks of incoming ids.
    EXPECT_EQ(entries[2].id(), QStringLiteral("rechnung"));

    EXPECT_EQ(DocumentTypeMerge::statusFromRawValue(QStringLiteral("abweichend")), DocumentTypeMerge::Status::abweichend);
    EXPECT_EQ(DocumentTypeMerge::rawValue(DocumentTypeMerge::Status::neu), QStringLiteral("neu"));
    EXPECT_FALSE(DocumentTypeMerge::statusFromRawValue(QStringLiteral("Neu")));
}

TEST(DocumentTypeMerge, AppliesTheChoiceAndLeavesOneFallback)
{
    // Two types carry the fallback flag from the start, so even a merge that brings no flag must
    // clear one. The first in list order keeps it, here "misc".
    const QList<TagRule> current { type("invoice", "Invoice", { "invoice" }), type("misc", "Misc", {}, true), type("other", "Other", {}, true) };
    struct Row {
        const char* what;
        QList<TagRule> incoming;
        QSet<QString> overwrite;
        QStringList ids;
        QStringList fallbacks;
        QStringList invoiceKeywords;
    };
    // When "misc" is overwritten without the flag, "other" is the only flagged type left and keeps
    // it. In the last row both "a" and "b" pair with "invoice"; they are applied in turn, so
    // "second" replaces "first" and no type is added.
    const Row rows[] = {
        { "new types go to the end, after other", { type("new", "New"), type("new2", "New 2") }, {},
          { "invoice", "misc", "other", "new", "new2" }, { "misc" }, { "invoice" } },
        { "not chosen stays", { type("rechnung", "INVOICE", { "rechnung" }) }, {}, { "invoice", "misc", "other" }, { "misc" }, { "invoice" } },
        { "chosen replaces in place keeping the id", { type("rechnung", "INVOICE", { "rechnung" }) }, { "rechnung" },
          { "invoice", "misc", "other" }, { "misc" }, { "rechnung" } },
        { "an imported second fallback loses to the current one", { type("fb", "Fallback", {}, true) }, {},
          { "invoice", "misc", "other", "fb" }, { "misc" }, { "invoice" } },
        { "the current fallback overwritten without the flag", { type("misc", "Misc", { "m" }, false) }, { "misc" },
          { "invoice", "misc", "other" }, { "other" }, { "invoice" } },
        { "two chosen on one counterpart: the later wins",
          { type("a", "invoice", { "first" }), type("b", " Invoice", { "second" }) }, { "a", "b" },
          { "invoice", "misc", "other" }, { "misc" }, { "second" } },
    };
    for (const Row& row : rows) {
        const QList<TagRule> result = DocumentTypeMerge::anwenden(DocumentTypeMerge::vergleiche(row.incoming, current), current, row.overwrite);
        EXPECT_EQ(ids(result), row.ids) << row.what;
        EXPECT_EQ(fallbacks(result), row.fallbacks) << row.what;
        // "invoice" stays first in each row, so its keywords show whether it was replaced.
        EXPECT_EQ(result.first().keywords, row.invoiceKeywords) << row.what;
    }
    // A list without a fallback stays without one.
    const QList<TagRule> none { type("a", "A") };
    EXPECT_TRUE(fallbacks(DocumentTypeMerge::anwenden(DocumentTypeMerge::vergleiche({ type("b", "B") }, none), none, {})).isEmpty());
}
