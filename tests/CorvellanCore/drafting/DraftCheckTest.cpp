/*
 * Checks a finished draft against a list of points and compares the verdicts, the request sent to
 * the model and the messages reported. A point with a phrase is decided by searching the text, the
 * others go to the model together in one request, and a check for leftover placeholders adds the
 * last result. ScriptedModel answers in place of a real model; it is not passed to the check but
 * reached through kernModell, so it has to be alive during the call. Reports collects the
 * messages, and verdicts reduces the results to the values compared here.
 */
#include "drafting/Entwurfspruefung.h"
#include "foundation/LLMError.h"
#include "foundation/Text.h"
#include "support/ScriptedModel.h"
#include "DraftTesting.h"

#include <gtest/gtest.h>

namespace {

using Outcome = KBChecklistResult::Outcome;

// Without a phrase the point is a question for the model; with one it is decided by text search. A
// phrase of white space counts as none, as the recipient point in ModelPointsInOneRequest shows.
KBChecklistItem point(const QString& id, const QString& text, std::optional<QString> mustContain = std::nullopt)
{
    return KBChecklistItem { id, text, std::move(mustContain) };
}

struct Reports {
    QList<std::pair<QString, bool>> lines;
    Entwurfspruefung::Protokoll protokoll()
    {
        // The callback captures this, so the Reports object has to stay where it is and outlive
        // the check that uses the callback. The flag tells a failed call (true) from a mere notice
        // (false).
        return [this](const QString& message, bool failed) { lines.append({ message, failed }); };
    }
};

// id, outcome, note, mechanical of each result, in order.
struct Verdict {
    QString id;
    Outcome outcome;
    std::optional<QString> note;
    bool mechanical;
    // Compares all four members. An absent note and an empty one are different, so std::nullopt in
    // an expectation means that there is no note at all.
    bool operator==(const Verdict&) const = default;
};

// Leaves out the text of a result, which ModelPointsInOneRequest checks separately for its first
// point.
QList<Verdict> verdicts(const QList<KBChecklistResult>& results)
{
    QList<Verdict> out;
    for (const KBChecklistResult& r : results)
        out.append({ r.id, r.outcome, r.note, r.mechanical });
    return out;
}

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Verdict. Without it a failed comparison would not show the values in readable form.
void PrintTo(const Verdict& v, std::ostream* os)
{
    *os << v.id.toStdString() << "/" << rawValue(v.outcome).toStdString() << "/" << v.note.value_or("(none)").toStdString() << "/" << v.mechanical;
}

// The last result for a text that is not blank and has no placeholder left. Its id belongs to no
// point in the list, and it counts as mechanical because no model is asked.
const Verdict placeholdersDone { QStringLiteral("_platzhalter"), Outcome::passed, std::nullopt, true };
// The note of a model point for which no usable entry came back, whether the call failed, the
// answer was unreadable or the entry was missing.
const QString unanswered = QStringLiteral("The model did not answer this point.");

TEST(DraftCheck, PlaceholdersAndPhrasesWithoutTheModel)
{
    ScriptedModel model;
    // A reply is prepared so that an unwanted call would go through and be counted; the check for
    // zero calls at the end then reports it.
    model.onAny().reply(QStringLiteral("{}"));
    Reports reports;
    const auto check = [&](const QList<KBChecklistItem>& points, const QString& text) {
        return verdicts(Entwurfspruefung::pruefe(points, text, Entwurfspruefung::kernModell(), reports.protokoll()));
    };
    // A text of nothing but white space gives no results at all, not even the one for
    // placeholders. The next line shows the contrast: no points but a real text still gives that
    // one result.
    EXPECT_TRUE(check({ point(QStringLiteral("1"), QStringLiteral("Signed?")) }, QStringLiteral(" \n\t ")).isEmpty());
    EXPECT_EQ(check({}, QStringLiteral("A finished letter.")), QList<Verdict> { placeholdersDone });

    struct Placeholders {
        QString text;
        std::optional<QString> note;
    };
    // Names are listed once, sorted, and cut to five after sorting: g down to a in the text gives
    // a to e in the note. A name may have 1 to 60 characters, so 61 and the empty pair are not
    // placeholders. A single brace inside a name is allowed. The last case fixes the order by code
    // point: U+FF21 comes before U+1D400, although the latter's first UTF-16 unit, 0xD835, is the
    // smaller one.
    const Placeholders placeholders[] {
        { QStringLiteral("{{Name}} and {{Name}} on {{Date}}"), QStringLiteral("Still in the text: {{Date}}, {{Name}}") },
        { QStringLiteral("{{g}}{{f}}{{e}}{{d}}{{c}}{{b}}{{a}}"), QStringLiteral("Still in the text: {{a}}, {{b}}, {{c}}, {{d}}, {{e}}") },
        { QStringLiteral("{{") + QString(61, QLatin1Char('x')) + QStringLiteral("}} {{}}"), std::nullopt },
        { QStringLiteral("{{") + QString(60, QLatin1Char('x')) + QStringLiteral("}}"),
          QStringLiteral("Still in the text: {{") + QString(60, QLatin1Char('x')) + QStringLiteral("}}") },
        { QStringLiteral("{{a{b}} {{Zeta}} {{\u00C4rger}} {{\U0001D400}} {{\uFF21}}"),
          QStringLiteral("Still in the text: {{Zeta}}, {{a{b}}, {{\u00C4rger}}, {{\uFF21}}, {{\U0001D400}}") },
    };
    for (const Placeholders& c : placeholders) {
        const QList<Verdict> result = check({}, c.text);
        ASSERT_EQ(result.size(), 1);
        // The outcome follows from the note: a case without one has to pass. The parentheses
        // around the Verdict are needed because the macro would otherwise split its arguments at
        // the commas inside the braces.
        EXPECT_EQ(result[0], (Verdict { QStringLiteral("_platzhalter"), c.note ? Outcome::failed : Outcome::passed, c.note, true }))
            << c.text.toStdString();
    }

    const QString text = QStringLiteral("Die kündigungsfrist beträgt drei Monate. Ort: Köln.");
    // The search trims the phrase and ignores case and diacritics, so koln finds Köln, but ue is
    // not taken for ü and the first point fails. The ids z, a, m are out of alphabetical order to
    // show that results keep the order of the points.
    const QList<KBChecklistItem> points {
        point(QStringLiteral("z"), QStringLiteral("Notice period?"), QStringLiteral("Kuendigungsfrist")),
        point(QStringLiteral("a"), QStringLiteral("Notice period named?"), QStringLiteral(" KÜNDIGUNGSFRIST\n")),
        point(QStringLiteral("m"), QStringLiteral("City?"), QStringLiteral("koln")),
    };
    EXPECT_EQ(check(points, text),
              (QList<Verdict> { { QStringLiteral("z"), Outcome::failed, QStringLiteral("“Kuendigungsfrist” does not appear in the text"), true },
                                { QStringLiteral("a"), Outcome::passed, QStringLiteral("“KÜNDIGUNGSFRIST” found in the text"), true },
                                { QStringLiteral("m"), Outcome::passed, QStringLiteral("“koln” found in the text"), true },
                                placeholdersDone }));
    // Diacritics are ignored in both directions: here the phrase has the umlaut and the text does
    // not.
    EXPECT_EQ(check({ point(QStringLiteral("k"), QStringLiteral("x"), QStringLiteral("Kündigungsfrist")) }, QStringLiteral("KUNDIGUNGSFRIST")).first().outcome,
              Outcome::passed);
    EXPECT_EQ(model.callCount(), 0) << "phrase points never reach the model";
    EXPECT_TRUE(reports.lines.isEmpty());
}

TEST(DraftCheck, ModelPointsInOneRequest)
{
    ScriptedModel model;
    // The JSON is taken out of the prose and the code fence around it. Numbers outside 1 to 4 and
    // an entry without n are ignored, and the string "2" is not a number, so the recipient stays
    // unanswered. 3.9 counts as 3, and its note replaces the earlier x. The entry for 4 has no ok,
    // which gives unknown but keeps its note.
    model.onAny().reply(QStringLiteral(
        "Sure, here you go:\n```json\n{\"results\":[{\"n\":1,\"ok\":true,\"note\":\" Dated in the header. \"},"
        "{\"n\":0,\"ok\":false},{\"n\":5,\"ok\":false},{\"n\":3,\"ok\":false,\"note\":\"x\"},{\"n\":3.9,\"ok\":0,\"note\":\"No signature line.\"},"
        "{\"n\":true,\"ok\":1},{\"n\":\"2\",\"ok\":true},{\"n\":4,\"note\":\"Cannot tell.\"},{\"ok\":true}]}\n```\nHope this helps."));
    Reports reports;
    // Only points without a usable phrase are numbered for the model: date is 1, recipient 2, sign
    // 3 and tone 4. The ref point is decided by its phrase and takes no number, so an answer's n
    // is not an index into this list.
    const QList<KBChecklistItem> points {
        point(QStringLiteral("date"), QStringLiteral("Is the letter dated?")),
        point(QStringLiteral("ref"), QStringLiteral("Reference named?"), QStringLiteral("AZ-17")),
        point(QStringLiteral("recipient"), QStringLiteral("Is the recipient addressed by name?"), QStringLiteral("  ")),
        point(QStringLiteral("sign"), QStringLiteral("Is it signed?")),
        point(QStringLiteral("tone"), QStringLiteral("Is the tone polite?")),
    };
    const QString text = QStringLiteral("  Berlin, 1 March 2024\nDear {{Name}},\nour reference AZ-17 …\n");
    const QList<KBChecklistResult> results = Entwurfspruefung::pruefe(points, text, Entwurfspruefung::kernModell(), reports.protokoll());
    // Results come in the order of the points, with the phrase result standing between those of
    // the model, and the placeholder result last.
    EXPECT_EQ(verdicts(results),
              (QList<Verdict> { { QStringLiteral("date"), Outcome::passed, std::nullopt, false },
                                { QStringLiteral("ref"), Outcome::passed, QStringLiteral("“AZ-17” found in the text"), true },
                                { QStringLiteral("recipient"), Outcome::unknown, unanswered, false },
                                { QStringLiteral("sign"), Outcome::failed, QStringLiteral("No signature line."), false },
                                { QStringLiteral("tone"), Outcome::unknown, QStringLiteral("Cannot tell."), false },
                                { QStringLiteral("_platzhalter"), Outcome::failed, QStringLiteral("Still in the text: {{Name}}"), true } }));
    EXPECT_EQ(results[0].text, QStringLiteral("Is the letter dated?"));
    ASSERT_EQ(model.callCount(), 1);
    EXPECT_EQ(model.lastCall().system, Entwurfspruefung::systemPrompt());
    EXPECT_EQ(model.lastCall().system,
              QStringLiteral("You check a finished document against a list of questions. Answer ONLY with JSON, no explanation around it:\n\n"
                             "{\"results\":[{\"n\":1,\"ok\":true,\"note\":\"…\"}]}\n\nOne entry per question, \"n\" is its number. "
                             "\"ok\" is true only if the document really satisfies the point. \"note\" is one short sentence saying why – "
                             "for a failed point, what is missing. Judge only by the document in front of you. If a point cannot be judged "
                             "from it, leave \"ok\" out entirely instead of guessing."));
    // The document is trimmed before it is sent: the two leading spaces and the final line feed
    // are gone, while the line feeds inside stay.
    EXPECT_EQ(model.lastCall().user,
              QStringLiteral("Questions:\n1. Is the letter dated?\n2. Is the recipient addressed by name?\n3. Is it signed?\n4. Is the tone polite?"
                             "\n\nDocument:\nBerlin, 1 March 2024\nDear {{Name}},\nour reference AZ-17 …"));
    EXPECT_TRUE(reports.lines.isEmpty());
}

TEST(DraftCheck, FailedCallsAndUnreadableAnswersLeavePointsUnknown)
{
    const QList<KBChecklistItem> points { point(QStringLiteral("a"), QStringLiteral("Dated?")),
                                          point(QStringLiteral("b"), QStringLiteral("Named?"), QStringLiteral("Anna")),
                                          point(QStringLiteral("c"), QStringLiteral("Signed?")) };
    // Trouble with the model touches just the points that need it. Anna is found by text search,
    // so point b passes in every case below that returns results.
    const QList<Verdict> allUnknown { { QStringLiteral("a"), Outcome::unknown, unanswered, false },
                                      { QStringLiteral("b"), Outcome::passed, QStringLiteral("“Anna” found in the text"), true },
                                      { QStringLiteral("c"), Outcome::unknown, unanswered, false },
                                      placeholdersDone };
    {
        // The inner block ends the life of this model before the next block starts, which relies
        // on none being installed.
        ScriptedModel model;
        model.onAny().fail(LLMError::httpError(500, QStringLiteral("down")));
        Reports reports;
        EXPECT_EQ(verdicts(Entwurfspruefung::pruefe(points, QStringLiteral("Dear Anna"), Entwurfspruefung::kernModell(), reports.protokoll())),
                  allUnknown);
        ASSERT_EQ(reports.lines.size(), 1);
        EXPECT_TRUE(reports.lines[0].first.startsWith(QStringLiteral("Check failed: "))) << reports.lines[0].first.toStdString();
        // A failed call does not throw out of the check; its message is reported behind a fixed
        // prefix and the points stay unknown.
        EXPECT_EQ(reports.lines[0].first, QStringLiteral("Check failed: ") + QString::fromUtf8(LLMError::httpError(500, QStringLiteral("down")).what()));
        EXPECT_TRUE(reports.lines[0].second);
    }
    {
        // No chat hook: the core's "not configured" error is the failed call.
        Reports reports;
        EXPECT_EQ(verdicts(Entwurfspruefung::pruefe(points, QStringLiteral("Dear Anna"), Entwurfspruefung::kernModell(), reports.protokoll())),
                  allUnknown);
        ASSERT_EQ(reports.lines.size(), 1);
        EXPECT_EQ(reports.lines[0], std::make_pair(QStringLiteral("Check failed: LLM is not configured in the core."), true));
    }
    // The answer has to be an object with an array named results that holds objects. The lone 2 in
    // the fourth text therefore spoils the whole answer, including the valid entry before it. The
    // others are prose, an array at the top, an object in place of the array, a missing closing
    // brace, a different key, an unquoted key and nothing.
    const QString unreadable[] {
        QStringLiteral("All points are fine."),
        QStringLiteral("```json\n[{\"n\":1,\"ok\":true}]\n```"),
        QStringLiteral("{\"results\":{\"n\":1,\"ok\":true}}"),
        QStringLiteral("{\"results\":[{\"n\":1,\"ok\":true}, 2]}"),
        QStringLiteral("{\"results\":[{\"n\":1,\"ok\":true}"),
        QStringLiteral("{\"verdicts\":[]}"),
        QStringLiteral("{results: []}"),
        QString(),
    };
    for (const QString& answer : unreadable) {
        ScriptedModel model;
        model.onAny().reply(answer);
        Reports reports;
        EXPECT_EQ(verdicts(Entwurfspruefung::pruefe(points, QStringLiteral("Dear Anna"), Entwurfspruefung::kernModell(), reports.protokoll())),
                  allUnknown)
            << answer.toStdString();
        // The call itself worked, so the flag is false, unlike for the failed calls above.
        EXPECT_EQ(reports.lines, (QList<std::pair<QString, bool>> { { QStringLiteral("Check: the model did not return readable JSON."), false } }))
            << answer.toStdString();
    }
    {
        // Cancelled while the model answers: no verdicts at all, nothing reported.
        ScriptedModel model;
        CancellationToken cancel;
        // The token is cancelled from inside the call, and the reply itself is readable. The
        // exception therefore comes from the cancellation and not from the answer.
        model.onAny().replyWith([&](const ScriptedModel::Call&) {
            cancel.cancel();
            return QStringLiteral("{\"results\":[]}");
        });
        Reports reports;
        // Cancellation has to reach the caller as an exception. Treated like other errors, it
        // would return unknown verdicts and report a failure.
        EXPECT_THROW(Entwurfspruefung::pruefe(points, QStringLiteral("Dear Anna"), Entwurfspruefung::kernModell(cancel), reports.protokoll()),
                     CancelledError);
        EXPECT_TRUE(reports.lines.isEmpty());
    }
}

TEST(DraftCheck, LongDraftIsShortenedForTheModelOnly)
{
    // 15,000 characters: the phrase at 13,000 and the placeholder at 14,000 lie beyond what the
    // model sees.
    QString text = QString(15000, QLatin1Char('x'));
    // The replacements are as long as what they replace, 9, 8 and 10 code units, so the later
    // offsets stay right and the text keeps its 15,000 units.
    text.replace(13000, 9, QStringLiteral(" Schluss "));
    text.replace(14000, 8, QStringLiteral("{{Name}}"));
    text.replace(11990, 10, QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301"));   // five characters in ten code units
    ScriptedModel model;
    model.onAny().reply(QStringLiteral("{\"results\":[{\"n\":1,\"ok\":true}]}"));
    Reports reports;
    const QList<KBChecklistResult> results = Entwurfspruefung::pruefe(
        { point(QStringLiteral("end"), QStringLiteral("Closing?"), QStringLiteral("schluss")), point(QStringLiteral("m"), QStringLiteral("Ok?")) }, text,
        Entwurfspruefung::kernModell(), reports.protokoll());
    EXPECT_EQ(verdicts(results),
              (QList<Verdict> { { QStringLiteral("end"), Outcome::passed, QStringLiteral("“schluss” found in the text"), true },
                                { QStringLiteral("m"), Outcome::passed, std::nullopt, false },
                                { QStringLiteral("_platzhalter"), Outcome::failed, QStringLiteral("Still in the text: {{Name}}"), true } }));
    // Shortening is reported as a notice, not as a failure. The phrase and the placeholder beyond
    // the limit are still found, because those searches use the full text.
    EXPECT_EQ(reports.lines,
              (QList<std::pair<QString, bool>> { { QStringLiteral("Check: the draft was shortened to 12000 characters for the model."), false } }));
    const QString user = model.lastCall().user;
    const QString header = QStringLiteral("Questions:\n1. Ok?\n\nDocument:\n");
    ASSERT_TRUE(user.startsWith(header));
    // The limit counts characters as a reader sees them: 11,990 single ones and 5 accented ones
    // make 11,995, so 5 more follow from offset 12,000. That is 12,005 code units; a cut by code
    // units would lose the last five.
    EXPECT_EQ(user.mid(header.size()), text.left(11990) + QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301") + text.mid(12000, 5))
        << "the first 12,000 characters";
}

TEST(DraftCheck, NastyTextsAreCheckedWithoutTheModel)
{
    const QList<KBChecklistItem> points { point(QStringLiteral("p"), QStringLiteral("Named?"), QStringLiteral("Anna")) };
    // Passed in directly, without ScriptedModel, and records a failure if called. The return type
    // has to be written out, since it cannot be deduced from the empty braces.
    const Entwurfspruefung::Modell noModel = [](const QString&, const QString&) -> QString {
        ADD_FAILURE() << "no model point, no call";
        return {};
    };
    for (const QString& text : nastyTexts()) {
        Reports reports;
        const QList<Verdict> result = verdicts(Entwurfspruefung::pruefe(points, text, noModel, reports.protokoll()));
        // Uses the same idea of blank as the check: a text that is empty after trimming gives no
        // results. The other texts must contain neither Anna nor a placeholder, which also holds
        // for texts added to the list later.
        if (Unicode::trimmed(text).isEmpty())
            EXPECT_TRUE(result.isEmpty());
        else
            EXPECT_EQ(result, (QList<Verdict> { { QStringLiteral("p"), Outcome::failed, QStringLiteral("“Anna” does not appear in the text"), true },
                                                placeholdersDone }))
                << text.size();
    }
}

} // namespace
