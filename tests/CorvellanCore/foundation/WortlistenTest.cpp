/*
 * Checks helpers that split, count, rate and filter text in several scripts, mostly by looping
 * over tables that pair an input with its expected result. The helpers are called as static
 * functions, so a test needs no setup and shares no object with another. The keyword and stop word
 * tests belong together: keywords are the words of a text that remain after filtering, and the
 * threaded test calls both classes at once. Exact list sizes are pinned, so adding or removing a
 * word means changing the numbers here too.
 */
#include "foundation/Aufzaehlung.h"
#include "foundation/Kennwoerter.h"
#include "foundation/Mengenspalten.h"
#include "foundation/Stoppwoerter.h"
#include "foundation/Tokenschaetzung.h"
#include "foundation/Wortzaehler.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <thread>

// Parts that are empty after trimming are dropped, so a text of separators alone gives an empty
// list. Besides comma and semicolon, the Chinese, Japanese and Arabic forms of these marks
// separate as well.
TEST(Aufzaehlung, SplitsTypedLists)
{
    const QList<std::pair<QString, QStringList>> rows {
        { QString(), {} },
        { QStringLiteral(" , ;;  ,"), {} },
        { QStringLiteral("  Rechnung , Beleg;Quittung  "), { "Rechnung", "Beleg", "Quittung" } },
        { QStringLiteral("eins\nzwei, drei"), { "eins\nzwei", "drei" } },       // a line break is no separator
        { QStringLiteral("\n Steuer \t,\u3000 Bank"), { "Steuer", "Bank" } },   // trimmed of all white space
        { QStringLiteral("请求书、发票、收据"), { "请求书", "发票", "收据" } },
        { QStringLiteral("見積書，納品書；領収書"), { "見積書", "納品書", "領収書" } },
        { QStringLiteral("فاتورة، إيصال"), { "فاتورة", "إيصال" } },
        { QStringLiteral("Tag, tag, TAG"), { "Tag", "tag", "TAG" } },           // duplicates and case kept
    };
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(Aufzaehlung::teile(text), expected) << text.toStdString();
}

// The weight of a character depends on its script: nine Latin letters give 3, while five Japanese
// characters already give 5. A short text that isn't empty still costs 1, and only the empty text
// costs 0.
TEST(Tokenschaetzung, ByLengthAndScript)
{
    const QList<std::pair<QString, int>> rows {
        { QString(), 0 },
        { QStringLiteral("a"), 1 },
        { QStringLiteral("abcdefghi"), 3 },
        { QStringLiteral("абвгд"), 2 },
        { QStringLiteral("ابتثج"), 3 },
        { QStringLiteral("नमस्ते"), 2 },          // four characters (grapheme clusters) in Devanagari
        { QStringLiteral("請求書です"), 5 },
        { QStringLiteral("สวัสดี"), 4 },          // Thai counts clusters: ส วั ส ดี
        { QStringLiteral("!!!"), 1 },
        { QStringLiteral("e\u0301e\u0301"), 1 },  // two clusters
    };
    // The text is streamed because a failed comparison of two numbers would not tell which row it
    // came from.
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(Tokenschaetzung::tokens(text), expected) << text.toStdString();
}

// Numbers count as words and an apostrophe does not split one: "Rechnung vom 14. März 2025" gives
// 5 and "don't stop" gives 2. Chinese and Thai write no spaces between words, so counting by white
// space would give 1 for those rows.
TEST(Wortzaehler, CountsWordsNotPunctuation)
{
    const QList<std::pair<QString, int>> rows {
        { QString(), 0 },
        { QStringLiteral(" – "), 0 },
        { QStringLiteral("€ % & …"), 0 },
        { QStringLiteral("Rechnung vom 14. März 2025"), 5 },
        { QStringLiteral("Mit freundlichen Grüßen, Jürgen."), 4 },
        { QStringLiteral("don't stop"), 2 },
        { QStringLiteral("请查收发票"), 3 },       // dictionary segmentation: 请 查收 发票
        { QStringLiteral("ขอบคุณครับ"), 2 },      // ขอบคุณ ครับ
    };
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(Wortzaehler::woerter(text), expected) << text.toStdString();
}

// woerter() returns lower-case words in text order with repeats, while unterscheidend() returns a
// set from which common letter words and numbers are gone.
TEST(Kennwoerter, DistinctiveWordsOfALetter)
{
    EXPECT_TRUE(Kennwoerter::woerter(QString()).isEmpty());
    // "Die", "der" and "ab" fall to the minimum length, the second "Rechnung" stays as a repeat,
    // and the four digits of "2025" pass as a word.
    EXPECT_EQ(Kennwoerter::woerter(u"Die Rechnung der GmbH, die Rechnung! 2025 ab"),
              (QStringList { "rechnung", "gmbh", "rechnung", "2025" }));
    // Latin words need four characters, Chinese words two.
    EXPECT_EQ(Kennwoerter::woerter(u"发票 金额 abc"), (QStringList { "发票", "金额" }));

    const QString brief = QStringLiteral(
        "Sehr geehrte Frau Huber,\n"
        "anbei erhalten Sie die RECHNUNG Nr. 2025-117 vom Datum 14.03.2025 für die Wartung der Heizungsanlage.\n"
        "Betrag gesamt: 1.234,56 Euro, Seite 1 von 2. Bitte überweisen Sie die Summe bis Ende März.\n"
        "Mit freundlichen Grüßen\n"
        "Installateur Berger GmbH, Hauptstraße 5, 4020 Linz, Österreich\n");
    // "2025" and "4020" are long enough for woerter(), so their absence here shows the filter that
    // unterscheidend() adds.
    const QSet<QString> distinctive = Kennwoerter::unterscheidend(brief);
    for (const char* dropped : { "geehrte", "rechnung", "datum", "betrag", "gesamt", "euro", "seite", "summe", "bitte",
                                 "freundlichen", "grüßen", "gmbh", "linz", "österreich", "2025", "4020" })
        EXPECT_FALSE(distinctive.contains(QString::fromUtf8(dropped))) << dropped;
    // Month names and street names stay: only words found in a great many letters are meant to go,
    // and a lost word here means a list has grown too wide.
    for (const char* kept : { "huber", "anbei", "erhalten", "wartung", "heizungsanlage", "überweisen", "ende", "märz",
                              "installateur", "berger", "hauptstraße" })
        EXPECT_TRUE(distinctive.contains(QString::fromUtf8(kept))) << kept;
}

// liste() keeps the order and the repeats of one language, while alle() and ist() work on the
// merged words of the languages.
TEST(Stoppwoerter, ListsAreDataAndOneSet)
{
    const QStringList german = Stoppwoerter::liste(QStringLiteral("de"));
    const QStringList english = Stoppwoerter::liste(QStringLiteral("en"));
    EXPECT_EQ(german.size(), 113);
    // First and last word pin the order and show that neither end of the list is cut off.
    EXPECT_EQ(german.first(), u"aber");
    EXPECT_EQ(german.last(), u"gilt");
    EXPECT_EQ(english.size(), 46); // "with" and "your" stand twice
    EXPECT_EQ(QSet<QString>(english.begin(), english.end()).size(), 44);
    EXPECT_TRUE(Stoppwoerter::liste(QStringLiteral("xx")).isEmpty());
    // A name with path parts gives an empty list like an unknown language, so the argument is a
    // plain language code and not a path.
    EXPECT_TRUE(Stoppwoerter::liste(QStringLiteral("../stoppwoerter/de")).isEmpty());

    // Every word of every list is in the one set, lower case and free of spaces.
    qsizetype total = 0;
    // A word with a capital in the set could never match, because ist() compares exactly and
    // callers pass lower case.
    for (const QString& word : Stoppwoerter::alle()) {
        EXPECT_EQ(word, word.toLower());
        EXPECT_FALSE(word.contains(QLatin1Char(' ')));
        ++total;
    }
    for (const QString& word : german + english)
        EXPECT_TRUE(Stoppwoerter::ist(word)) << word.toStdString();
    // The lower bound is 113 German words plus 44 distinct English ones, 157; further languages
    // may raise the total.
    EXPECT_GE(total, 157);
    EXPECT_TRUE(Stoppwoerter::ist(u"für"));
    EXPECT_FALSE(Stoppwoerter::ist(u"Rechnung")); // exact: callers lower-case
    EXPECT_FALSE(Stoppwoerter::ist(u"heizung"));
}

// Run alone in a process, these are the first calls to both classes, so whatever they set up on
// first use is set up while eight threads compete for it.
TEST(Stoppwoerter, FirstUseFromManyThreads)
{
    std::vector<std::thread> threads;
    // The threads increment this together, which would be a data race on a plain int.
    std::atomic<int> found { 0 };
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            if (Stoppwoerter::ist(u"rechnung") && Kennwoerter::unterscheidend(u"Rechnung Heizung").contains(QStringLiteral("heizung")))
                ++found;
        });
    // Joining must come before the check and before the captured counter goes out of scope;
    // destroying a thread that is still joinable would end the program.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(found, 8);
}

// The rank orders table columns: 0 article number, 1 total, 2 good, 3 bad, 4 any other name, 5
// remarks, so unknown columns stand before the remarks.
TEST(Mengenspalten, ColumnOrderAndKeys)
{
    // Case and underscores do not matter, but dots do: "i.O." and "IO" are both known spellings,
    // while "i.o" without its last dot is an unknown name and gets 4.
    const QList<std::pair<QString, int>> rows {
        { QStringLiteral("SKU"), 0 },       { QStringLiteral("sku"), 0 },        { QStringLiteral("Artikelnummer"), 0 },
        { QStringLiteral("Gesamt"), 1 },    { QStringLiteral("数量"), 1 },        { QStringLiteral("QUANTITÉ_TOTALE"), 1 },
        { QStringLiteral("i.O."), 2 },      { QStringLiteral("IO"), 2 },         { QStringLiteral("합격"), 2 },
        { QStringLiteral("n.i.O."), 3 },    { QStringLiteral("Ausschuss"), 3 },  { QStringLiteral("不良品"), 3 },
        { QStringLiteral("Bemerkung"), 5 }, { QStringLiteral("ملاحظات"), 5 },    { QStringLiteral("Datum"), 4 },
        { QStringLiteral("i.o"), 4 },       { QString(), 4 },
    };
    for (const auto& [name, expected] : rows)
        EXPECT_EQ(Mengenspalten::rang(name), expected) << name.toStdString();

    EXPECT_EQ(Mengenspalten::gesamt().size(), 71);
    EXPECT_EQ(Mengenspalten::gut().size(), 54);
    EXPECT_EQ(Mengenspalten::schlecht().size(), 85);

    // The result is the key as the record spells it, "N.I.O." and not the spelling of the list, so
    // it can be used directly to look up the value. Without a matching column the result is empty.
    const QVariantMap record { { QStringLiteral("Teil"), QStringLiteral("A-17") }, { QStringLiteral("Menge"), 12 },
                               { QStringLiteral("N.I.O."), 1 } };
    EXPECT_EQ(Mengenspalten::schluessel(record, Mengenspalten::gesamt()), QStringLiteral("Menge"));
    EXPECT_EQ(Mengenspalten::schluessel(record, Mengenspalten::schlecht()), QStringLiteral("N.I.O."));
    EXPECT_FALSE(Mengenspalten::schluessel(record, Mengenspalten::gut()));
    EXPECT_FALSE(Mengenspalten::schluessel(QVariantMap(), Mengenspalten::gut()));
}
