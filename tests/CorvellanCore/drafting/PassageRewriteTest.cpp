/*
 * Exercises the rewriting of one marked passage of a draft section, with a scripted model in place
 * of a real one. A rewrite first refuses blank selections and unsuitable models, then builds a
 * prompt from the heading, the facts and the text around the passage, cleans the answer and, when
 * it is empty or far too long, asks once more with a stricter system text. The scripts have to be
 * in place before the rewrite runs; prompts and call counts are read back from the model
 * afterwards. The text helpers behind these steps are also tested directly.
 */
#include "content/LocalizedContent.h"
#include "drafting/DraftEngine.h"
#include "foundation/CoreServiceError.h"
#include "foundation/LLMError.h"
#include "foundation/Text.h"
#include "support/ScriptedModel.h"
#include "DraftTesting.h"

#include <gtest/gtest.h>

namespace {

const LocalizedDefaultsTable& english()
{
    static const LocalizedDefaultsTable table = LocalizedContent::table(AppLanguage::en);
    return table;
}

// The second attempt sends the normal system text, a blank line and the suffix; the scripted model
// tells the two attempts apart by this text.
QString strictSystem() { return english().draftRewriteSystem + QStringLiteral("\n\n") + english().draftRewriteStrictSuffix; }

KBDraftSection section(const QString& heading, const QString& text)
{
    return KBDraftSection { QStringLiteral("S"), QStringLiteral("D"), 0, heading, text, {}, DraftOrigin::erzeugt,
                            DraftSectionState::fertig, std::nullopt, Date(0.0) };
}

// Passes no settings, model or window, so the suitability check does not come into play and the
// outcome depends on the script alone.
QString rewriteWith(const KBDraftSection& s, const QString& selection, const QString& instruction = QStringLiteral("Shorter."),
                    const QString& facts = QString())
{
    return DraftEngine::rewrite(s, selection, instruction, facts, std::nullopt, std::nullopt, std::nullopt, AppLanguage::en);
}

// Gives back the DraftError thrown by f, or nothing when f returns normally. Other exception
// types, such as LLMError, pass through and fail the test.
template <typename F>
std::optional<DraftEngine::DraftError> draftErrorOf(F&& f)
{
    try {
        f();
    } catch (const DraftEngine::DraftError& error) {
        return error;
    }
    return std::nullopt;
}

TEST(PassageRewrite, RefusesBlankSelectionAndUnsuitableModelWithoutCalling)
{
    ScriptedModel model;
    // A reply is ready so that a call made by mistake would succeed and show up in the call count,
    // not end in an unrelated error.
    model.onAny().reply(QStringLiteral("New."));
    const KBDraftSection s = section(QStringLiteral("H"), QStringLiteral("Old text here."));
    const CoreAnswerSettings local { CoreLLMProvider::localMLX, false, false };
    const QString tiny = QStringLiteral("mlx-community/gemma-3-1b-it-4bit");
    struct Case {
        QString selection;
        std::optional<CoreAnswerSettings> settings;
        std::optional<int> window;
        std::optional<DraftEngine::DraftError> error;
    };
    // The blank row has no settings, so nothing but the selection can be the cause. The tiny model
    // is refused with a large and with an unknown window; at 4096 the window is the reason given.
    // For openai the window is the only possible reason, since the identifier is looked at for
    // localMLX alone.
    const Case cases[] {
        { QStringLiteral(" \n \n"), std::nullopt, std::nullopt, DraftEngine::DraftError::emptySelection() },
        { QStringLiteral("Old"), local, 32768, DraftEngine::DraftError::modelNotSuitable(QStringLiteral("modelTooSmall")) },
        { QStringLiteral("Old"), local, std::nullopt, DraftEngine::DraftError::modelNotSuitable(QStringLiteral("modelTooSmall")) },
        { QStringLiteral("Old"), local, 4096, DraftEngine::DraftError::modelNotSuitable(QStringLiteral("contextTooSmall")) },
        { QStringLiteral("Old"), CoreAnswerSettings { CoreLLMProvider::openai, false, false }, 4096,
          DraftEngine::DraftError::modelNotSuitable(QStringLiteral("contextTooSmall")) },
    };
    for (const Case& c : cases) {
        const auto error = draftErrorOf([&] {
            DraftEngine::rewrite(s, c.selection, QStringLiteral("x"), QString(), c.settings, tiny, c.window, AppLanguage::en);
        });
        EXPECT_EQ(error, c.error) << c.selection.toStdString();
    }
    EXPECT_EQ(model.callCount(), 0);
    EXPECT_STREQ(DraftEngine::DraftError::emptySelection().what(), "Select a passage first.");
    EXPECT_EQ(DraftEngine::DraftError::modelNotSuitable(QStringLiteral("x")).message(), QStringLiteral("The selected AI model cannot write documents."));
    EXPECT_EQ(DraftEngine::DraftError::emptyAnswer().message(), QStringLiteral("The model returned nothing."));

    // A warning goes ahead, and without settings the tiny model is called as well.
    EXPECT_EQ(DraftEngine::rewrite(s, QStringLiteral("Old"), QStringLiteral("x"), QString(), local, QStringLiteral("qwen3-vl-4b"), 32768,
                                   AppLanguage::en),
              QStringLiteral("New."));
    EXPECT_EQ(DraftEngine::rewrite(s, QStringLiteral("Old"), QStringLiteral("x"), QString(), std::nullopt, tiny, 4096, AppLanguage::en),
              QStringLiteral("New."));
    EXPECT_EQ(model.callCount(), 2);
}

TEST(PassageRewrite, PromptsCarryHeadingFactsAndSurroundings)
{
    ScriptedModel model;
    model.onAny().reply(QStringLiteral("Replacement."));
    // 100 characters more than the 500 that the prompt takes from either side.
    const QString prefix = QString(600, QLatin1Char('b'));
    const QString suffix = QString(600, QLatin1Char('a'));
    struct Case {
        KBDraftSection section;
        QString selection;
        QString instruction;
        QString facts;
        QString user;
    };
    // The prompt holds the trimmed selection, but the text around it keeps its blanks: in the
    // first case " Rest follows." begins with the space after the passage.
    const Case cases[] {
        // No heading, no facts, the passage at the very start: "-" stands in; the instruction is trimmed.
        { section(QString(), QStringLiteral("Old start. Rest follows.")), QStringLiteral("  Old start.\n"), QStringLiteral(" Make it new. \n"),
          QString(),
          QStringLiteral("Section: -\n\nKey facts:\n-\n\nText before:\n-\n\nMarked passage:\nOld start.\n\nText after:\n Rest follows.\n\n"
                         "Instruction: Make it new.") },
        // 500 characters on each side; a heading of blanks is inserted as it is, an empty instruction empty.
        { section(QStringLiteral("  "), prefix + QStringLiteral("MARK") + suffix), QStringLiteral("MARK"), QString(),
          QStringLiteral("Name: Anna"),
          QStringLiteral("Section:   \n\nKey facts:\nName: Anna\n\nText before:\n") + QString(500, QLatin1Char('b'))
              + QStringLiteral("\n\nMarked passage:\nMARK\n\nText after:\n") + QString(500, QLatin1Char('a')) + QStringLiteral("\n\nInstruction: ") },
        // A passage that is not in the text: the first 500 characters before, "-" after.
        { section(QStringLiteral("H"), prefix), QStringLiteral("elsewhere"), QStringLiteral("x"), QString(),
          QStringLiteral("Section: H\n\nKey facts:\n-\n\nText before:\n") + QString(500, QLatin1Char('b'))
              + QStringLiteral("\n\nMarked passage:\nelsewhere\n\nText after:\n-\n\nInstruction: x") },
        // Canonically equal passages match: the section holds é composed, the selection decomposed.
        { section(QStringLiteral("H"), QStringLiteral("Un caf\u00E9 noir.")), QStringLiteral("cafe\u0301"), QStringLiteral("x"), QString(),
          QStringLiteral("Section: H\n\nKey facts:\n-\n\nText before:\nUn \n\nMarked passage:\ncafe\u0301\n\nText after:\n noir.\n\nInstruction: x") },
        // Tokens inside the inserted texts are not filled again.
        { section(QStringLiteral("{{AFTER}}"), QStringLiteral("{{INSTRUCTION}} old")), QStringLiteral("old"), QStringLiteral("{{HEADING}}"),
          QStringLiteral("{{SELECTION}}"),
          QStringLiteral("Section: {{AFTER}}\n\nKey facts:\n{{SELECTION}}\n\nText before:\n{{INSTRUCTION}} \n\nMarked passage:\nold\n\n"
                         "Text after:\n-\n\nInstruction: {{HEADING}}") },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DraftEngine::rewrite(c.section, c.selection, c.instruction, c.facts, std::nullopt, std::nullopt, std::nullopt, AppLanguage::en),
                  QStringLiteral("Replacement."));
        const ScriptedModel::Call call = model.lastCall();
        EXPECT_EQ(call.system, english().draftRewriteSystem);
        EXPECT_EQ(call.user, c.user);
        EXPECT_FALSE(call.imageData.has_value());
        EXPECT_FALSE(call.hadTokenCallback);
    }
    // One call per case: "Replacement." is short enough to be taken at the first attempt, even for
    // the passage "old".
    EXPECT_EQ(model.callCount(), qsizetype(std::size(cases)));
}

TEST(PassageRewrite, SecondStricterAttemptChoosesTheAnswer)
{
    // The permitted length grows with the passage: 20 marked characters allow an answer of 260,
    // and 200 allow 600. The table tries both limits, and 261 as the first length too many.
    const QString twenty(20, QLatin1Char('m'));
    const QString twoHundred(200, QLatin1Char('m'));
    struct Case {
        QString passage;
        std::optional<QString> first;    // the first answer
        std::optional<QString> second;   // the second answer; absent: the call throws
        int calls;
        std::optional<QString> result;   // absent: emptyAnswer
    };
    // An overlong second answer still wins when it is shorter than the first: 700 against 900. At
    // equal length the first stays, as it does when the second is empty after cleaning or its call
    // throws. An empty first answer is not replaced by an overlong second one: 900 characters for
    // 20 marked ones end in emptyAnswer, whereas "Fine." is taken. In the last row the error of
    // the second call does not surface; emptyAnswer is thrown instead.
    const Case cases[] {
        { twenty, QString(260, QLatin1Char('x')), QStringLiteral("unused"), 1, QString(260, QLatin1Char('x')) },
        { twenty, QString(261, QLatin1Char('x')), QStringLiteral("short"), 2, QStringLiteral("short") },
        { twoHundred, QString(600, QLatin1Char('x')), QStringLiteral("unused"), 1, QString(600, QLatin1Char('x')) },
        { twoHundred, QString(900, QLatin1Char('x')), QString(700, QLatin1Char('y')), 2, QString(700, QLatin1Char('y')) },
        { twoHundred, QString(900, QLatin1Char('x')), QString(900, QLatin1Char('y')), 2, QString(900, QLatin1Char('x')) },
        { twoHundred, QString(900, QLatin1Char('x')), QStringLiteral("```\n```"), 2, QString(900, QLatin1Char('x')) },
        { twoHundred, QString(900, QLatin1Char('x')), std::nullopt, 2, QString(900, QLatin1Char('x')) },
        { twenty, QStringLiteral("  \n "), QString(900, QLatin1Char('y')), 2, std::nullopt },
        { twenty, QStringLiteral("```\n```"), QStringLiteral("Fine."), 2, QStringLiteral("Fine.") },
        { twenty, QStringLiteral("```text\n```"), std::nullopt, 2, std::nullopt },
    };
    for (const Case& c : cases) {
        ScriptedModel model;
        LogLines log;
        model.onSystem(english().draftRewriteSystem).reply(*c.first);
        if (c.second)
            model.onSystem(strictSystem()).reply(*c.second);
        else
            model.onSystem(strictSystem()).fail(LLMError::httpError(503, QStringLiteral("busy")));
        const KBDraftSection s = section(QStringLiteral("H"), QStringLiteral("Before ") + c.passage + QStringLiteral(" after."));
        std::optional<QString> result;
        // result is assigned only if the rewrite returns, so exactly one of result and error is
        // set.
        const auto error = draftErrorOf([&] { result = rewriteWith(s, c.passage); });
        EXPECT_EQ(result, c.result) << c.first->size();
        EXPECT_EQ(error.has_value(), !c.result.has_value());
        if (error) {
            EXPECT_EQ(*error, DraftEngine::DraftError::emptyAnswer());
        }
        // Fatal, because calls()[1] is read next.
        ASSERT_EQ(model.callCount(), c.calls);
        if (c.calls == 2) {
            EXPECT_EQ(model.calls()[1].user, model.calls()[0].user);
            // The log gives the length after cleaning, so a first answer that is just an empty
            // code fence is logged with 0 characters.
            const qsizetype firstLength = DraftEngine::cleanedRewrite(*c.first).size();
            EXPECT_EQ(log.lines(), QStringList { QStringLiteral("DRAFT REWRITE: Antwort %1 Zeichen auf %2 markierte – zweiter, strengerer Anlauf")
                                                     .arg(firstLength)
                                                     .arg(c.passage.size()) });
        } else {
            EXPECT_TRUE(log.lines().isEmpty());
        }
    }
}

TEST(PassageRewrite, ModelErrorsAndCancellation)
{
    const KBDraftSection s = section(QStringLiteral("H"), QStringLiteral("Old text."));
    {
        // No chat hook at all.
        EXPECT_THROW(rewriteWith(s, QStringLiteral("Old")), CoreServiceError);
        // EXPECT_THROW proves only the type; the second run catches the error to compare its
        // content.
        try {
            rewriteWith(s, QStringLiteral("Old"));
        } catch (const CoreServiceError& error) {
            EXPECT_EQ(error, CoreServiceError::notConfigured(QStringLiteral("LLM")));
        }
    }
    {
        ScriptedModel model;
        model.onAny().fail(LLMError::httpError(429, QStringLiteral("slow down")));
        try {
            rewriteWith(s, QStringLiteral("Old"));
            ADD_FAILURE() << "the first call's error passes";
        } catch (const LLMError& error) {
            EXPECT_EQ(error, LLMError::httpError(429, QStringLiteral("slow down")));
        }
        // An error of the first call ends the rewrite without a second attempt, unlike an error of
        // the second call, which falls back on the first answer.
        EXPECT_EQ(model.callCount(), 1);
    }
    {
        // Cancelled during the stricter attempt: nothing is returned, the first answer included.
        ScriptedModel model;
        CancellationToken cancel;
        // 900 characters for the passage "Old" are too many, which forces the second attempt.
        model.onSystem(english().draftRewriteSystem).reply(QString(900, QLatin1Char('x')));
        // The hook cancels and still returns an answer, so the token has to be looked at after the
        // call as well. Cancellation must not be treated like a failed second attempt, where the
        // first answer would be returned.
        model.onSystem(strictSystem()).replyWith([&](const ScriptedModel::Call&) {
            cancel.cancel();
            return QStringLiteral("late");
        });
        EXPECT_THROW(DraftEngine::rewrite(s, QStringLiteral("Old"), QStringLiteral("x"), QString(), std::nullopt, std::nullopt, std::nullopt,
                                          AppLanguage::en, cancel),
                     CancelledError);
        EXPECT_EQ(model.callCount(), 2);
        EXPECT_EQ(model.calls()[1].cancel, cancel) << "the token reaches the hook";
    }
}

TEST(PassageRewrite, CleaningAndCuttingTheSurroundings)
{
    struct Clean {
        QString answer;
        QString cleaned;
    };
    // A first line ending in a colon is dropped up to 80 characters, colon included, if text
    // follows it; at 81 it stays. Quotation marks go when the first and last characters form a
    // known pair; two closing marks are no such pair, and a bare pair of quotes stays because
    // nothing would remain without it.
    const Clean cleans[] {
        { QStringLiteral("```markdown\nNew passage.\n```"), QStringLiteral("New passage.") },
        { QStringLiteral("```\nNew passage.\n  ```  "), QStringLiteral("New passage.") },
        { QStringLiteral("Here is the rewritten passage:\nNew passage."), QStringLiteral("New passage.") },
        { QString(80, QLatin1Char('i')).replace(79, 1, QStringLiteral(":")) + QStringLiteral("\nNew."), QStringLiteral("New.") },
        { QString(81, QLatin1Char('i')).replace(80, 1, QStringLiteral(":")) + QStringLiteral("\nNew."),
          QString(81, QLatin1Char('i')).replace(80, 1, QStringLiteral(":")) + QStringLiteral("\nNew.") },
        { QStringLiteral("Only an introduction:\n \n"), QStringLiteral("Only an introduction:") },
        { QStringLiteral("\u201ENew passage.\u201C"), QStringLiteral("New passage.") },
        { QStringLiteral("\u201CNew passage.\u201D"), QStringLiteral("New passage.") },
        { QStringLiteral("\u00AB New \u00BB"), QStringLiteral("New") },
        { QStringLiteral("\"A\" and \"B\""), QStringLiteral("A\" and \"B") },
        { QStringLiteral("\"\""), QStringLiteral("\"\"") },
        { QStringLiteral("\u201DNew\u201D"), QStringLiteral("\u201DNew\u201D") },
        { QStringLiteral("  plain  \n"), QStringLiteral("plain") },
    };
    for (const Clean& c : cleans)
        EXPECT_EQ(DraftEngine::cleanedRewrite(c.answer), c.cleaned) << c.answer.toStdString();

    // Counts how many characters at the end of the first text also begin the second, here the
    // three of "def".
    EXPECT_EQ(DraftEngine::ueberlapp(QStringLiteral("abcdef"), QStringLiteral("defxyz")), 3);
    EXPECT_EQ(DraftEngine::ueberlapp(QStringLiteral("abc"), QStringLiteral("xyz")), 0);
    EXPECT_EQ(DraftEngine::ueberlapp(QStringLiteral("abc"), QStringLiteral("abc")), 3);
    // The accented letter is one code unit in the first text and two in the second; it counts as
    // one character, so the result is 4.
    EXPECT_EQ(DraftEngine::ueberlapp(QStringLiteral("x caf\u00E9"), QStringLiteral("cafe\u0301 y")), 4) << "canonically equal characters";
    EXPECT_EQ(DraftEngine::ueberlapp(QString(), QStringLiteral("a")), 0);

    QString before;
    for (int i = 0; i < 10; ++i)
        before += QStringLiteral("Sentence %1 before. ").arg(i);   // 20 characters each
    // Trimmed first, so that each piece ends in the full stop of the last sentence and not in a
    // space.
    const QString last80 = before.trimmed().right(80);
    const QString last60 = before.trimmed().right(60);
    const QString last59 = before.trimmed().right(59);
    const QString after = QStringLiteral("And the text after the passage goes on for more than sixty characters.");
    struct Cut {
        QString text;
        QString result;
    };
    // A repeated piece of the surroundings is cut from 60 characters on, the last argument of the
    // call, and left in place at 59. Both ends can be cut from one answer. What is left after a
    // cut is trimmed, so " New passage." loses its leading space.
    const Cut cuts[] {
        { last80 + QStringLiteral(" New passage."), QStringLiteral("New passage.") },
        { last60 + QStringLiteral(" New passage."), QStringLiteral("New passage.") },
        { last59 + QStringLiteral(" New passage."), last59 + QStringLiteral(" New passage.") },
        { QStringLiteral("New passage. ") + after.left(60), QStringLiteral("New passage.") },
        { QStringLiteral("New passage. ") + after.left(59), QStringLiteral("New passage. ") + after.left(59) },
        { last80 + QStringLiteral(" New. ") + after, QStringLiteral("New.") },
        // Nothing would remain: the text stays as it was (untrimmed when nothing was cut).
        { last80, last80 },
        { QStringLiteral(" New "), QStringLiteral(" New ") },
    };
    for (const Cut& c : cuts)
        EXPECT_EQ(DraftEngine::ohneUmgebung(c.text, before, after, 60), c.result) << c.text.toStdString();
    // With empty surroundings there is nothing to compare with, so even the 80 repeated characters
    // stay.
    EXPECT_EQ(DraftEngine::ohneUmgebung(last80 + QStringLiteral(" New."), QString(), QString(), 60), last80 + QStringLiteral(" New."));

    EXPECT_TRUE(DraftEngine::wirktWieErsatz(QString(260, QLatin1Char('x')), QString(20, QLatin1Char('m'))));
    EXPECT_FALSE(DraftEngine::wirktWieErsatz(QString(261, QLatin1Char('x')), QString(20, QLatin1Char('m'))));
    // The limit applies to the trimmed text: 603 characters with the blanks, 600 without.
    EXPECT_TRUE(DraftEngine::wirktWieErsatz(QStringLiteral("  ") + QString(600, QLatin1Char('x')) + QStringLiteral("\n"), QString(200, QLatin1Char('m'))));
    EXPECT_FALSE(DraftEngine::wirktWieErsatz(QString(601, QLatin1Char('x')), QString(200, QLatin1Char('m'))));
    EXPECT_FALSE(DraftEngine::wirktWieErsatz(QStringLiteral(" \n"), QStringLiteral("m")));
}

// The overlap is the longest end of one text that starts the other, as trying every length from the
// longest down finds it.
TEST(PassageRewrite, OverlapAgreesWithTryingEveryLength)
{
    // The reference to compare with: it brings both texts into composed form and compares whole
    // graphemes, so its result is a number of graphemes, as that of ueberlapp has to be.
    const auto naive = [](const QString& ende, const QString& anfang) {
        const QStringList e = Unicode::graphemes(Unicode::nfc(ende));
        const QStringList a = Unicode::graphemes(Unicode::nfc(anfang));
        for (qsizetype k = qMin(e.size(), a.size()); k >= 1; --k) {
            if (e.mid(e.size() - k) == a.mid(0, k))
                return k;
        }
        return qsizetype(0);
    };
    // So few letters make overlaps frequent. The two spellings of the accented letter must match
    // each other, and the plain e must match neither.
    const QString alphabet[] { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("\u00E9"), QStringLiteral("e\u0301"), QStringLiteral("e") };
    // A fixed seed gives the same 3000 pairs in every run, so a failure can be repeated.
    quint32 seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // Takes upper bits, as the low bits of such a generator repeat after a short cycle; the
        // lowest one just alternates.
        return (seed >> 16) & 0x7fff;
    };
    for (int round = 0; round < 3000; ++round) {
        QString ende;
        QString anfang;
        // Zero to eight letters, so empty texts occur as well.
        for (quint32 n = next() % 9; n > 0; --n)
            ende += alphabet[next() % 5];
        for (quint32 n = next() % 9; n > 0; --n)
            anfang += alphabet[next() % 5];
        ASSERT_EQ(DraftEngine::ueberlapp(ende, anfang), naive(ende, anfang)) << ende.toStdString() << " / " << anfang.toStdString();
    }
    for (const QString& text : nastyTexts()) {
        EXPECT_EQ(DraftEngine::ueberlapp(text, text), Unicode::graphemeCount(Unicode::nfc(text))) << text.size();
        // Sure to hold only for texts without a b: for the text "b" the overlap of "bb" with "b"
        // would be 1.
        EXPECT_EQ(DraftEngine::ueberlapp(text + QStringLiteral("b"), text), 0) << text.size();
        EXPECT_LE(DraftEngine::ohneUmgebung(text, text, text, 60).size(), text.size());
        // An empty code fence among the texts would break this equality, as cleaning leaves
        // nothing of it although it is not blank.
        EXPECT_EQ(DraftEngine::cleanedRewrite(text).isEmpty(), Unicode::trimmed(text).isEmpty());
    }
}

} // namespace
