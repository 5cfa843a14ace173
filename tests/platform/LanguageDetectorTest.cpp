// The language detector and the names of languages beside independent peers: Babel's CLDR names
// of the translation's 29 languages, and python3-langdetect on text from the gettext catalogues
// installed on the system (1,000 characters of translated messages per content language).
#include "platform/LanguageDetector.h"

#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const QStringList knownCodes { "en", "de", "es", "pt", "tr", "fr", "it", "pl", "nl", "sv", "da", "nb", "fi", "zh", "ja",
                               "hi", "ar", "vi", "id", "ko", "th", "ms", "ru", "uk", "el", "cs", "hu", "ro", "he" };

// For each content language: up to 1,000 characters of the messages of its installed gettext
// catalogues (English: their untranslated keys), format directives and markup removed, and what
// langdetect says of them.
const char* const catalogueSamples = R"py(
import gettext, glob, json, re
from langdetect import DetectorFactory, detect
DetectorFactory.seed = 0
folders = {"zh": "zh_CN", "pt": "pt_BR"}
def clean(s):
    s = re.sub(r"%(\d+\$)?[-#0 +'.*]*\d*(\.\d+)?(hh|h|ll|l|L|q|j|z|t)?[a-zA-Z%]", " ", s)
    s = re.sub(r"<[^>]*>|\{[^}]*\}|_(?=\w)|&(?=\w)", "", s)
    return " ".join(s.split())
out = {}
for lang in "en de es pt tr fr it pl nl sv da nb fi zh ja hi ar vi id ko th ms".split():
    source = "de" if lang == "en" else folders.get(lang, lang)
    files = sorted(glob.glob(f"/usr/share/locale/{source}/LC_MESSAGES/*.mo"), key=lambda p: (not p.endswith("Linux-PAM.mo"), p))
    texts, size = [], 0
    for path in files:
        try:
            with open(path, "rb") as f:
                catalog = gettext.GNUTranslations(f)._catalog
        except Exception:
            continue
        for key, value in catalog.items():
            if not key:
                continue
            text = clean((key[0] if isinstance(key, tuple) else key) if lang == "en" else value)
            if len(text) < 12 or len(re.findall(r"\w", text)) < len(text) // 2:
                continue
            texts.append(text)
            size += len(text) + 1
            if size > 1000:
                break
        if size > 1000:
            break
    sample = "\n".join(texts)[:1000]
    if len(sample) < 1000:
        continue
    theirs = detect(sample)
    out[lang] = {"sample": sample, "langdetect": {"zh-cn": "zh", "zh-tw": "zh", "no": "nb"}.get(theirs, theirs)}
print(json.dumps(out, ensure_ascii=False))
)py";

} // namespace

TEST(LanguageDetector, NamesOfTheTranslationLanguagesAreCldrs)
{
    QM_REQUIRE_PYTHON_MODULE("babel");
    const auto babel = TestEnvironment::runPython(QStringLiteral(R"py(
import json, sys
from babel import Locale
codes = sys.argv[1].split(",")
print(json.dumps({c: [Locale("en").languages[c], Locale.parse(c).languages[c]] for c in codes}, ensure_ascii=False))
)py"),
                                                  { knownCodes.join(u',') });
    ASSERT_TRUE(babel.ok()) << babel.standardError.constData();
    const QJsonObject names = QJsonDocument::fromJson(babel.standardOutput).object();
    for (const QString& code : knownCodes) {
        EXPECT_EQ(LanguageDetector::displayName(code, QStringLiteral("en")), names.value(code)[0].toString()) << code.toStdString();
        EXPECT_EQ(LanguageDetector::displayName(code, code), names.value(code)[1].toString()) << code.toStdString();
    }
    // A name in a third language, and codes without a name.
    EXPECT_EQ(LanguageDetector::displayName(QStringLiteral("de"), QStringLiteral("ja_JP")), QStringLiteral("ドイツ語"));
    EXPECT_EQ(LanguageDetector::displayName(QStringLiteral("DE"), QStringLiteral("en")), QStringLiteral("German"));
    for (const char* none : { "xq", "abcd", "", "d e", "de-", "中文" })
        EXPECT_EQ(LanguageDetector::displayName(QString::fromUtf8(none), QStringLiteral("en")), std::nullopt) << none;
}

TEST(LanguageDetector, CatalogueTextsOfEachContentLanguageAreRecognised)
{
    QM_REQUIRE_PYTHON_MODULE("langdetect");
    const auto peer = TestEnvironment::runPython(QString::fromUtf8(catalogueSamples));
    ASSERT_TRUE(peer.ok()) << peer.standardError.constData();
    const QJsonObject samples = QJsonDocument::fromJson(peer.standardOutput).object();
    if (samples.size() < 2)
        GTEST_SKIP() << "the system has too few gettext catalogues installed";
    for (auto it = samples.begin(); it != samples.end(); ++it) {
        const QString language = it.key();
        const QJsonObject entry = it.value().toObject();
        EXPECT_EQ(LanguageDetector::dominantLanguage(entry.value(u"sample").toString()), language) << language.toStdString();
        // langdetect has no Malay; where it knows the language it agrees.
        if (language != u"ms") {
            EXPECT_EQ(entry.value(u"langdetect").toString(), language) << language.toStdString();
        }
    }
}

TEST(LanguageDetector, TextsWithoutAReliableAnswerGiveNone)
{
    const QString loneSurrogates = QString(QChar(0xD800)) + QStringLiteral("Guten Tag") + QChar(0xDC00);
    for (const QString& text : { QString(), QStringLiteral("   \n\t"), QStringLiteral("12 345,67"), QStringLiteral("ok"),
                                 QString(QChar(0xD800)).repeated(1000), QString(3000000, u'\x01') })
        EXPECT_EQ(LanguageDetector::dominantLanguage(text), std::nullopt) << text.left(20).toStdString();
    // Control characters and lone surrogates do not stop the recognition of the rest.
    const QString german = QStringLiteral("Sehr geehrte Damen und Herren, hiermit kündige ich meinen Vertrag fristgerecht zum nächsten "
                                          "möglichen Zeitpunkt und bitte um eine schriftliche Bestätigung.");
    EXPECT_EQ(LanguageDetector::dominantLanguage(QChar(0xDBFF) + german + QChar(u'\x07') + german), QStringLiteral("de"));
    EXPECT_EQ(LanguageDetector::dominantLanguage(loneSurrogates.repeated(30) + german), QStringLiteral("de"));
    // Norwegian is reported as Bokmål.
    EXPECT_EQ(LanguageDetector::dominantLanguage(QStringLiteral("Jeg vil gjerne si opp abonnementet mitt fra neste måned, og jeg ber om en "
                                                                "skriftlig bekreftelse på oppsigelsen så snart som mulig.")),
              QStringLiteral("nb"));
}
