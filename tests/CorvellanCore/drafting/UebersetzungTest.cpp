// Translation in parts on a scripted model, and the "/translate" helpers under German, English and
// Japanese locales.
#include "DraftTesting.h"

#include "content/AppLanguage.h"
#include "drafting/Uebersetzung.h"
#include "foundation/CoreServiceError.h"
#include "foundation/LLMError.h"
#include "foundation/Text.h"
#include "support/ScriptedModel.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Builds the system prompt a call should carry by putting the language name in place of each "%@"
// in the instruction.
QString system(const QString& language)
{
    return QString::fromUtf16(Uebersetzung::anweisung).replace(QStringLiteral("%@"), language);
}

// Sets the default locale (and with it the current locale's language names) for a scope.
class ScopedLocale {
public:
    // The old default is saved in the initializer list, before the body replaces it; the other way
    // round the destructor would restore the new locale.
    explicit ScopedLocale(const QString& name) : m_previous(QLocale()) { QLocale::setDefault(QLocale(name)); }
    ~ScopedLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

// Sets the app's content language for a scope, independently of the locale. The destructor clears
// the override instead of bringing back an earlier one, so scopes of this type should not be
// nested.
class ScopedContentLanguage {
public:
    explicit ScopedContentLanguage(const QString& code) { AppLanguage::setPreferredLocalizationsOverride(QStringList { code }); }
    ~ScopedContentLanguage() { AppLanguage::setPreferredLocalizationsOverride(std::nullopt); }
};

// Gives each paragraph its own letter, so a test can tell from a part which paragraph it came
// from: lengths 2 and 3 give "aa" and "bbb".
QStringList repeatedParagraphs(std::initializer_list<int> lengths)
{
    QStringList paragraphs;
    char letter = 'a';
    for (int length : lengths)
        paragraphs << QString(length, QLatin1Char(letter++));
    return paragraphs;
}

} // namespace

TEST(Uebersetzung, TextsAreCutAtBlankLinesIntoPartsOfAtMost2500Characters)
{
    // With the blank line counted as two characters, 1,500 + 2 + 900 is 2,402 and fits; another 2
    // + 200 makes 2,604 and starts a new part.
    const QStringList three = repeatedParagraphs({ 1500, 900, 200 });
    const QString decomposed = QStringLiteral("e\u0301").repeated(2000);   // 2,000 characters in 4,000 code units
    struct Case {
        const char* what;
        QString text;
        QStringList parts;
    };
    // The separator counts toward the limit: 2,000 + 2 + 498 is exactly 2,500 and stays whole,
    // while 499 makes 2,501 and is cut. Cuts fall only at blank lines, so a single paragraph of
    // 3,000 or 6,000 characters goes over the limit uncut. Of three line feeds the first two form
    // the separator and the third stays with the next piece.
    const Case cases[] = {
        { "2,500 characters are one part", QString(2500, u'x'), { QString(2500, u'x') } },
        { "characters, not code units", decomposed + QStringLiteral("\n\n") + QString(498, u'x'),
          { decomposed + QStringLiteral("\n\n") + QString(498, u'x') } },
        { "one character more is cut", decomposed + QStringLiteral("\n\n") + QString(499, u'x'), { decomposed, QString(499, u'x') } },
        { "6,000 characters without blank lines", QString(6000, u'y'), { QString(6000, u'y') } },
        { "1,500 + 900 fit, 200 more do not", three.join(QStringLiteral("\n\n")),
          { three[0] + QStringLiteral("\n\n") + three[1], three[2] } },
        { "three line feeds leave one at the start of a piece", QString(2000, u'a') + QStringLiteral("\n\n\n") + QString(1000, u'b'),
          { QString(2000, u'a'), QStringLiteral("\n") + QString(1000, u'b') } },
        { "a piece of exactly the rest fits", QString(1249, u'a') + QStringLiteral("\n\n") + QString(1249, u'b') + QStringLiteral("\n\nc"),
          { QString(1249, u'a') + QStringLiteral("\n\n") + QString(1249, u'b'), QStringLiteral("c") } },
        { "empty pieces vanish at the start", QStringLiteral("\n\n") + QString(3000, u'a'), { QString(3000, u'a') } },
        { "a long paragraph stays whole between short ones", QStringLiteral("x\n\n") + QString(3000, u'a') + QStringLiteral("\n\nz"),
          { QStringLiteral("x"), QString(3000, u'a'), QStringLiteral("z") } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Uebersetzung::zerlege(c.text), c.parts) << c.what;
}

// Follows uebersetze() from the blank check through trimming and cutting to the joined answers.
// One model serves the whole test, so its call count keeps growing across the sections.
TEST(Uebersetzung, EachPartIsTranslatedByItsOwnCallInOrder)
{
    ScriptedModel model;
    // The reply shows the first three characters of the part, which ties each answer to its part,
    // and has white space around it to show that answers are trimmed.
    model.onAny().replyWith([](const ScriptedModel::Call& call) { return QStringLiteral("  [") + call.user.left(3) + QStringLiteral("]\n"); });
    QList<std::pair<int, int>> progress;
    const auto record = [&](int part, int parts) { progress.append({ part, parts }); };

    // A blank text asks nothing.
    EXPECT_EQ(Uebersetzung::uebersetze(QStringLiteral(" \n\t\u3000"), QStringLiteral("German"), record), QString());
    // U+3000, the ideographic space, counts as blank too, so neither a call nor a progress report
    // is made.
    EXPECT_EQ(model.callCount(), 0);
    EXPECT_TRUE(progress.isEmpty());

    // One part of 2,500 characters, trimmed first.
    const QString one = QStringLiteral("\n  ") + QString(2500, u'w') + QStringLiteral(" \n");
    // The white space around the text must go before it is measured and sent: the model sees
    // exactly 2,500 characters in a single part.
    EXPECT_EQ(Uebersetzung::uebersetze(one, QStringLiteral("German"), record), QStringLiteral("[www]"));
    ASSERT_EQ(model.callCount(), 1);
    EXPECT_EQ(progress, (QList<std::pair<int, int>> { { 1, 1 } }));
    const ScriptedModel::Call call = model.lastCall();
    EXPECT_EQ(call.system, std::optional<QString>(system(QStringLiteral("German"))));
    EXPECT_EQ(call.user, QString(2500, u'w'));
    EXPECT_FALSE(call.imageData.has_value());
    EXPECT_EQ(call.imageMimeType, u"image/jpeg");
    // The translation is asked for as a whole answer, without a callback for streamed tokens.
    EXPECT_FALSE(call.hadTokenCallback);

    // Three parts, one call each, progress before each; answers trimmed and joined.
    progress.clear();
    // No two neighbours fit together: 2,400 + 2 + 2,400 is far over the limit, and even 2,400 + 2
    // + 200 gives 2,602.
    const QStringList paragraphs = repeatedParagraphs({ 2400, 2400, 200 });
    // The language is free text that goes into the prompt unchanged, so a dialect name works as
    // well. The answers are joined by blank lines, the same separator the text was cut at.
    EXPECT_EQ(Uebersetzung::uebersetze(paragraphs.join(QStringLiteral("\n\n")), QStringLiteral("Schwiizerdütsch"), record),
              QStringLiteral("[aaa]\n\n[bbb]\n\n[ccc]"));
    EXPECT_EQ(progress, (QList<std::pair<int, int>> { { 1, 3 }, { 2, 3 }, { 3, 3 } }));
    const QList<ScriptedModel::Call> calls = model.calls();
    // Four calls, because the one of the single-part section is still in the list at index 0. The
    // loop below therefore reads from i + 1, and the assertion keeps those indices in range.
    ASSERT_EQ(calls.size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i + 1].user, paragraphs[i]);
        EXPECT_EQ(calls[i + 1].system, std::optional<QString>(system(QStringLiteral("Schwiizerdütsch"))));
    }
}

TEST(Uebersetzung, FailuresAndCancellationEndTheTranslation)
{
    // 2,000 + 2 + 2,000 characters are over the limit, so this always makes two parts.
    const QString twoParts = repeatedParagraphs({ 2000, 2000 }).join(QStringLiteral("\n\n"));
    QList<std::pair<int, int>> progress;
    const auto record = [&](int part, int parts) { progress.append({ part, parts }); };
    {
        // No hook: the progress for part 1, then the not-configured error.
        try {
            // No scripted model exists in this block, which is what leaves the service
            // unconfigured. The blocks below create their own.
            Uebersetzung::uebersetze(twoParts, QStringLiteral("German"), record);
            ADD_FAILURE() << "no error";
        } catch (const CoreServiceError& error) {
            EXPECT_EQ(error, CoreServiceError::notConfigured(QStringLiteral("LLM")));
        }
        // Progress is reported before the model is asked, so part 1 shows up although its call
        // failed.
        EXPECT_EQ(progress, (QList<std::pair<int, int>> { { 1, 2 } }));
    }
    {
        // An error of the second call ends it; no retry.
        ScriptedModel model;
        // This rule is used up after one call, so the second call falls to the failing rule below
        // it.
        model.onAny().reply(QStringLiteral("first")).times(1);
        model.onAny().fail(LLMError::httpError(503, QStringLiteral("busy")));
        // The answer to part 1 is discarded with the error; no partial translation is returned.
        // The call also shows that the progress callback may be left out.
        EXPECT_THROW(Uebersetzung::uebersetze(twoParts, QStringLiteral("German")), LLMError);
        EXPECT_EQ(model.callCount(), 2);
    }
    {
        // Cancelled while part 1 is with the model: the token reached the call, part 2 never starts.
        ScriptedModel model;
        CancellationToken cancel;
        // Runs while the call is in progress, so the token is cancelled after part 1 was reported
        // and before its answer is used.
        model.onAny().reply(QStringLiteral("first")).during([&](const ScriptedModel::Call& call) {
            EXPECT_EQ(call.cancel, cancel);
            cancel.cancel();
        });
        // The list is shared by the blocks and still holds the entry of the first one.
        progress.clear();
        EXPECT_THROW(Uebersetzung::uebersetze(twoParts, QStringLiteral("German"), record, cancel), CancelledError);
        EXPECT_EQ(model.callCount(), 1);
        EXPECT_EQ(progress, (QList<std::pair<int, int>> { { 1, 2 } }));
        // Cancelled before: nothing happens at all.
        EXPECT_THROW(Uebersetzung::uebersetze(QStringLiteral("x"), QStringLiteral("German"), record, cancel), CancelledError);
        // The token stays cancelled, so the last attempt ends before its model call and the count
        // remains 1.
        EXPECT_EQ(model.callCount(), 1);
    }
}

// Checks how the text after the command is split into a target language and the text to translate.
// The first word is judged mostly by its shape, so "Hello" in "Hello world" is taken for a
// language although none has that name.
TEST(Uebersetzung, CommandRestsSplitIntoLanguageAndText)
{
    const QString chineseSentence = QStringLiteral("今天天气很好我们去公园散步吧");
    struct Case {
        const char* rest;
        // Empty when no language was recognised; the text then holds the input, or nothing if that
        // was blank.
        std::optional<QString> language;
        QString text;
    };
    // "Swiss-German" has 12 characters and passes, while a first word of 13 or 14 is treated as
    // text. Punctuation such as a comma or quotation marks rules a word out as well. Just one
    // separator is removed after the language, so the second space before "Bonjour" stays; CRLF
    // counts as one, and U+2028 also separates.
    const Case everywhere[] = {
        { "English Good morning", QStringLiteral("English"), QStringLiteral("Good morning") },
        { "  English \n", QStringLiteral("English"), QString() },
        { "", std::nullopt, QString() },
        { " \u3000 ", std::nullopt, QString() },
        { "Hello, world", std::nullopt, QStringLiteral("Hello, world") },
        { "Hello world", QStringLiteral("Hello"), QStringLiteral("world") },
        { "Swiss-German text", QStringLiteral("Swiss-German"), QStringLiteral("text") },
        { "Serbo-Croatian text", std::nullopt, QStringLiteral("Serbo-Croatian text") },
        { "Abcdefghijklm text", std::nullopt, QStringLiteral("Abcdefghijklm text") },
        { "French  Bonjour", QStringLiteral("French"), QStringLiteral(" Bonjour") },
        { "English\r\nGood", QStringLiteral("English"), QStringLiteral("Good") },
        { "German\u2028Text", QStringLiteral("German"), QStringLiteral("Text") },
        { "中文", QStringLiteral("中文"), QString() },
        { "今天天气很好我们去公园散步吧", std::nullopt, chineseSentence },
        { "Bonjour", QStringLiteral("Bonjour"), QString() },
        { "«Deutsch»", std::nullopt, QStringLiteral("«Deutsch»") },
    };
    // These results must not change with the user's locale, so the same table runs under all
    // three.
    for (const char* locale : { "de_DE", "en_US", "ja_JP" }) {
        ScopedLocale scoped { QString::fromLatin1(locale) };
        for (const Case& c : everywhere)
            EXPECT_EQ(Uebersetzung::trenne(QString::fromUtf8(c.rest)), (Uebersetzung::Befehlsrest { c.language, c.text })) << locale << ": " << c.rest;
    }
    // A single word of Japanese is a language only where the locale names one so.
    const QString deutschAufJapanisch = QStringLiteral("ドイツ語");
    {
        ScopedLocale ja(QStringLiteral("ja_JP"));
        EXPECT_EQ(Uebersetzung::trenne(deutschAufJapanisch).sprache, deutschAufJapanisch);
    }
    {
        // The same word under an English locale is no known name, so it becomes the text to
        // translate instead of the target.
        ScopedLocale en(QStringLiteral("en_US"));
        EXPECT_EQ(Uebersetzung::trenne(deutschAufJapanisch), (Uebersetzung::Befehlsrest { std::nullopt, deutschAufJapanisch }));
    }
}

// A word counts as a language name in the current locale's language, in English or in the language
// itself, whatever its case. "Englisch" is thus known only under German, "deutsch" everywhere, and
// the French "allemand" under none of the three.
TEST(Uebersetzung, LanguageNamesAreKnownInTheUsersLanguageInEnglishAndInThemselves)
{
    struct Case {
        const char* word;
        bool de;
        bool en;
        bool ja;
    };
    const Case cases[] = {
        { "german", true, true, true },   { "GERMAN", true, true, true },   { "deutsch", true, true, true },
        { "Englisch", true, false, false }, { "ドイツ語", false, false, true }, { "日本語", true, true, true },
        { "日文", true, true, true },       { "韓文", true, true, true },       { "klingon", false, false, false },
        { "allemand", false, false, false }, { "", false, false, false },   { "עברית", true, true, true },
    };
    for (const Case& c : cases) {
        // Pairs each locale with its own column of the table, so a new locale needs a new field in
        // Case.
        for (const auto& [locale, expected] : { std::pair { "de_DE", c.de }, std::pair { "en_GB", c.en }, std::pair { "ja_JP", c.ja } }) {
            ScopedLocale scoped { QString::fromLatin1(locale) };
            EXPECT_EQ(Uebersetzung::istSprachname(QString::fromUtf8(c.word)), expected) << locale << ": " << c.word;
        }
    }
    struct Name {
        const char* input;
        const char* expected;
    };
    // Known codes become English names for the prompt, with case and surrounding white space
    // ignored. Anything else is returned as given, be it a full name, an unknown code such as "xq"
    // or a word of four letters.
    const Name names[] = { { "de", "German" },     { " DE ", "German" }, { "Spanish", "Spanish" }, { "abcd", "abcd" },
                           { "xq", "xq" },         { "nb", "Norwegian Bokmål" }, { "zh", "Chinese" }, { "中文", "中文" },
                           { " he\n", "Hebrew" } };
    // The English names must come out under any user locale, since the locale's own language would
    // give "Deutsch" for "de".
    for (const char* locale : { "de_DE", "ja_JP" }) {
        ScopedLocale scoped { QString::fromLatin1(locale) };
        for (const Name& n : names)
            EXPECT_EQ(Uebersetzung::name(QString::fromUtf8(n.input)), QString::fromUtf8(n.expected)) << locale << ": " << n.input;
    }
}

// The target is the user's language, unless the text is already in it; then it is English, or
// German for users of English. An empty text has no language to compare, so the user's own is
// chosen, and a region as in "pt-BR" does not appear in the name.
TEST(Uebersetzung, DefaultTargetIsTheUsersLanguageUnlessTheTextIsInIt)
{
    const QString german = QStringLiteral("Sehr geehrte Damen und Herren, hiermit kündige ich meinen Vertrag fristgerecht zum nächsten "
                                          "möglichen Zeitpunkt und bitte Sie um eine schriftliche Bestätigung der Kündigung.");
    const QString english = QStringLiteral("Dear Sir or Madam, I hereby cancel my contract at the next possible date and kindly ask "
                                           "you for a written confirmation of the cancellation and its end date.");
    const QString japanese = QStringLiteral("いつもお世話になっております。来月末をもちまして契約を解約させていただきたく、ご連絡いたしました。書面での確認をお願いいたします。");
    struct Case {
        const char* user;
        QString text;
        const char* expected;
    };
    // In the last case ten copies of the English text, some 1,560 characters, fill the part that
    // is looked at. The German behind it is far longer but has no say, so an English user gets
    // German.
    const Case cases[] = {
        { "de", german, "English" },   { "en", english, "German" },   { "de", english, "German" },
        { "de", QString(), "German" }, { "ja", japanese, "English" }, { "ja", german, "Japanese" },
        { "pt-BR", english, "Portuguese" },
        // Only the first 1,000 characters decide.
        { "en", english.repeated(10) + german.repeated(40), "German" },
    };
    for (const Case& c : cases) {
        ScopedContentLanguage language { QString::fromLatin1(c.user) };
        EXPECT_EQ(Uebersetzung::vorgabe(c.text), QString::fromUtf8(c.expected)) << c.user << ": " << c.text.left(30).toStdString();
    }
}

// Runs the helpers on awkward input. Where no exact result is fixed, it checks rules that hold for
// any text, or just that the call returns.
TEST(Uebersetzung, AnyTextIsHandled)
{
    // Fixes the content language so that vorgabe() does not depend on the settings of the machine.
    ScopedContentLanguage language { QStringLiteral("de") };
    for (const QString& text : nastyTexts()) {
        const QStringList parts = Uebersetzung::zerlege(text);
        // No parts at all is allowed only for an empty text or one with blank lines, whose empty
        // pieces can vanish.
        EXPECT_FALSE(parts.isEmpty() && !text.isEmpty() && !text.contains(QStringLiteral("\n\n")));
        // A part may exceed the limit only if it has no blank line at which it could have been
        // cut.
        for (const QString& part : parts)
            EXPECT_TRUE(Unicode::graphemeCount(part) <= Uebersetzung::teilgroesse || !part.contains(QStringLiteral("\n\n")));
        // The results of these two calls are not compared; they only have to come back without an
        // exception.
        Uebersetzung::trenne(text);
        Uebersetzung::vorgabe(text);
        EXPECT_FALSE(Uebersetzung::istSprachname(text));
        // None of these texts is a language code, so each must come back unchanged. The input is
        // limited to its first 100,000 code units.
        EXPECT_EQ(Uebersetzung::name(text.left(100000)), text.left(100000));
    }
    // 26 characters repeated 400,000 times make 10.4 million, cut into thousands of parts.
    const QString huge = QStringLiteral("Absatz mit Umlauten äöü.\n\n").repeated(400000);
    const QString joined = Uebersetzung::zerlege(huge).join(QStringLiteral("\n\n"));
    // Joining the parts must give back the text without loss. The one difference allowed is the
    // final blank line, because the empty piece behind it may be dropped.
    EXPECT_TRUE(joined == huge || joined + QStringLiteral("\n\n") == huge);
}
