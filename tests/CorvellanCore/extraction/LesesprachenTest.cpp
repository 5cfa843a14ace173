/*
 * Checks how language preferences become the tags given to the text recognizer. The first test
 * runs the mapping on lists of its own, so its results do not depend on the machine. The other two
 * work with the installed recognition data and therefore take most of their expected values from
 * the lists the code reports.
 */
#include "extraction/Lesesprachen.h"

#include "OcrTestPrinters.h"

#include <gtest/gtest.h>

TEST(Lesesprachen, MappingTable)
{
    // zh-Hans stands before zh-Hant here, so zh-TW passes only if its script is worked out; taking
    // the first tag with the same primary language would give zh-Hans.
    const QStringList vision { "en-US", "fr-FR", "it-IT", "de-DE", "es-ES", "pt-BR", "zh-Hans", "zh-Hant",
                               "ko-KR", "ja-JP", "nb-NO" };
    struct Case {
        const char* name;
        QStringList preferred;
        QStringList supported;
        QStringList expected;
    };
    // An expected list holds the matches in order of preference, then de-DE and en-US where they
    // are supported and not yet present: fr-CH and en-GB give fr-FR and en-US, so only de-DE is
    // added. The first supported tag steps in only when the list would otherwise be empty.
    const Case cases[] = {
        { "zh-TW is traditional", { "zh-TW" }, vision, { "zh-Hant", "de-DE", "en-US" } },
        { "zh-Hans-CN is simplified", { "zh-Hans-CN" }, vision, { "zh-Hans", "de-DE", "en-US" } },
        { "zh alone is simplified", { "zh" }, vision, { "zh-Hans", "de-DE", "en-US" } },
        { "an explicit script wins over the region", { "zh-Hans-HK" }, vision, { "zh-Hans", "de-DE", "en-US" } },
        { "Chinese only if supported", { "zh-TW" }, { "en-US", "zh-Hans" }, { "en-US" } },
        { "no-NO takes nb", { "no-NO" }, vision, { "nb-NO", "de-DE", "en-US" } },
        { "nb-NO takes nb", { "nb-NO" }, { "no-NO", "en-US" }, { "en-US" } },
        { "no takes a no tag too", { "no" }, { "de-DE", "no-NO" }, { "no-NO", "de-DE" } },
        { "Swiss French and British English", { "fr-CH", "en-GB" }, vision, { "fr-FR", "en-US", "de-DE" } },
        { "the first supported tag of a language", { "en-GB" }, { "de-DE", "en-GB", "en-US" }, { "en-GB", "de-DE", "en-US" } },
        { "case of the primary language does not matter", { "DE-at" }, vision, { "de-DE", "en-US" } },
        { "empty parts are dropped", { "-fr--FR-", "", "-" }, vision, { "fr-FR", "de-DE", "en-US" } },
        { "no match still gets de-DE and en-US", { "ja-JP" }, { "en-US", "de-DE", "fr-FR" }, { "de-DE", "en-US" } },
        { "neither: the first supported tag alone", { "ja-JP" }, { "fr-FR", "it-IT" }, { "fr-FR" } },
        { "nothing supported", { "de-DE" }, {}, {} },
        { "no repeats", { "de-DE", "de-CH", "en-US" }, vision, { "de-DE", "en-US" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lesesprachen::sprachen(c.preferred, c.supported), c.expected) << c.name;
}

TEST(Lesesprachen, SupportedListsComeFromTheInstalledData)
{
    const QStringList& accurate = Lesesprachen::unterstuetztGenau();
    ASSERT_FALSE(accurate.isEmpty());
    // Comparing addresses checks that the selector hands out the very list of the level, not an
    // equal copy.
    EXPECT_EQ(&Lesesprachen::unterstuetzt(false), &accurate);
    EXPECT_EQ(&Lesesprachen::unterstuetzt(true), &Lesesprachen::unterstuetztSchnell());
    const QStringList installed = TextRecognizer::supportedRecognitionLanguages(TextRecognitionLevel::accurate);
    if (installed.isEmpty()) {
        EXPECT_EQ(accurate, Lesesprachen::fallback());
    } else {
        EXPECT_EQ(accurate, installed);
        // The installed English and German data map to their tags, in the fixed order.
        if (installed.contains("en-US") && installed.contains("de-DE")) {
            EXPECT_LT(installed.indexOf("en-US"), installed.indexOf("de-DE"));
        }
        // osd is Tesseract's data for orientation and script detection, not a language to read.
        EXPECT_FALSE(installed.contains("osd"));
    }
    EXPECT_EQ(TextRecognizer::tesseractLanguage("de-DE"), u"deu");
    EXPECT_EQ(TextRecognizer::tagForTesseractLanguage("chi_tra"), u"zh-Hant");
}

TEST(Lesesprachen, ConfiguringARequest)
{
    const QStringList defaults = Lesesprachen::vorgabe();
    ASSERT_FALSE(defaults.isEmpty());

    // One request serves all the calls below, so each call has to overwrite what the one before it
    // set.
    TextRecognitionRequest request;
    Lesesprachen::richteEin(request, {}, false);
    EXPECT_EQ(request.recognitionLevel, TextRecognitionLevel::accurate);
    EXPECT_EQ(request.recognitionLanguages, defaults);
    EXPECT_TRUE(request.usesLanguageCorrection);
    EXPECT_TRUE(request.automaticallyDetectsLanguage);

    // The default list given explicitly counts as the default.
    Lesesprachen::richteEin(request, defaults, false);
    EXPECT_TRUE(request.automaticallyDetectsLanguage);

    const QString other = Lesesprachen::unterstuetztGenau().last();
    // The unknown tag is dropped, and unlike in sprachen() no de-DE or en-US is added to an
    // explicit choice.
    Lesesprachen::richteEin(request, { "xx-XX", other }, false);
    EXPECT_EQ(request.recognitionLanguages, QStringList { other });
    // With a single installed language this choice can equal the default list, and then detection
    // stays on.
    EXPECT_EQ(request.automaticallyDetectsLanguage, QStringList { other } == defaults);

    // Nothing the level supports: its first tag alone.
    Lesesprachen::richteEin(request, { "xx-XX" }, true);
    EXPECT_EQ(request.recognitionLevel, TextRecognitionLevel::fast);
    EXPECT_EQ(request.recognitionLanguages, QStringList { Lesesprachen::unterstuetztSchnell().first() });
    EXPECT_FALSE(request.usesLanguageCorrection);
    EXPECT_FALSE(request.automaticallyDetectsLanguage);

    // At the fast level detection stays off even for the empty list, which turns it on at the
    // accurate level.
    Lesesprachen::richteEin(request, {}, true);
    EXPECT_FALSE(request.usesLanguageCorrection);
    EXPECT_FALSE(request.automaticallyDetectsLanguage);
}
