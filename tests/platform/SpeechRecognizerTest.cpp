#include "platform/SpeechRecognizer.h"

#include "support/SpeechRecordings.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString debianModel = QStringLiteral("/usr/share/pocketsphinx/model/en-us");

QString userModelRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/pocketsphinx/model");
}

// A language folder in the user's model root whose files are links to the installed English model.
void linkEnglishModel(const QString& tag, bool withDictionary = true)
{
    const QString folder = userModelRoot() + QLatin1Char('/') + tag;
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(debianModel + QStringLiteral("/en-us"), folder + QStringLiteral("/acoustic")));
    ASSERT_TRUE(QFile::link(debianModel + QStringLiteral("/en-us-phone.lm.bin"), folder + QStringLiteral("/") + tag + QStringLiteral("-phone.lm.bin")));
    ASSERT_TRUE(QFile::link(debianModel + QStringLiteral("/en-us.lm.bin"), folder + QStringLiteral("/words.lm.bin")));
    if (withDictionary) {
        ASSERT_TRUE(QFile::link(debianModel + QStringLiteral("/cmudict-en-us.dict"), folder + QStringLiteral("/words.dict")));
    }
}

QString recognizeAll(SpeechRecognizer& recognizer, const std::vector<std::int16_t>& pcm, std::size_t block, QStringList* segments = nullptr)
{
    QStringList all;
    for (std::size_t i = 0; i < pcm.size(); i += block)
        all += recognizer.process(std::span(pcm).subspan(i, std::min(block, pcm.size() - i)));
    all += recognizer.finish();
    if (segments)
        *segments = all;
    return all.join(QString());
}

} // namespace

TEST(SpeechRecognizer, LocaleTagsAndIdentifiers)
{
    const QList<std::pair<QString, QString>> tags {
        { QStringLiteral("en-us"), QStringLiteral("en-US") }, { QStringLiteral("de_DE"), QStringLiteral("de-DE") },
        { QStringLiteral("EN-us"), QStringLiteral("en-US") }, { QStringLiteral("fr"), QStringLiteral("fr") },
        { QStringLiteral("es-419"), QStringLiteral("es-419") }, { QStringLiteral("zh-hans-cn"), QStringLiteral("zh-Hans-CN") },
        { QStringLiteral("README"), QString() }, { QStringLiteral("en-us-phone"), QString() }, { QStringLiteral("en-"), QString() },
        { QStringLiteral("e"), QString() }, { QStringLiteral("de-DE-1996"), QString() }, { QStringLiteral("ü-DE"), QString() },
    };
    for (const auto& [tag, expected] : tags)
        EXPECT_EQ(SpeechRecognizer::normalizedLocaleTag(tag), expected) << tag.toStdString();

    EXPECT_EQ(SpeechRecognizer::localeIdentifier(QLocale(QLocale::English, QLocale::UnitedStates)), u"en-US");
    EXPECT_EQ(SpeechRecognizer::localeIdentifier(QLocale(QStringLiteral("en_GB"))), u"en-GB");
    EXPECT_EQ(SpeechRecognizer::localeIdentifier(QLocale(QStringLiteral("de_DE"))), u"de-DE");
    EXPECT_EQ(SpeechRecognizer::localeIdentifier(QLocale(QStringLiteral("pt_BR"))), u"pt-BR");
    EXPECT_EQ(SpeechRecognizer::localeIdentifier(QLocale::c()), u"en-US");
}

// Debian's English model is found; languages the user installs below XDG_DATA_HOME join it and
// take precedence; a folder missing a file, or holding something else, is not offered.
TEST(SpeechRecognizer, InstalledLanguagesAreTheSupportedOnes)
{
    ASSERT_TRUE(QFileInfo::exists(debianModel)) << "pocketsphinx-en-us is not installed";
    EXPECT_EQ(SpeechRecognizer::modelRoots().first(), userModelRoot());
    EXPECT_TRUE(SpeechRecognizer::supportedLocales().contains(u"en-US"));
    EXPECT_FALSE(SpeechRecognizer::supportedLocales().contains(u"de-DE"));
    // Debian's own folder: the model named after the folder, the phone model passed over.
    const auto english = SpeechRecognizer::model(QStringLiteral("en_us"));
    ASSERT_TRUE(english);
    EXPECT_EQ(english->folder, debianModel);
    EXPECT_EQ(english->acousticModel, debianModel + QStringLiteral("/en-us"));
    EXPECT_EQ(english->languageModel, debianModel + QStringLiteral("/en-us.lm.bin"));
    EXPECT_EQ(english->dictionary, debianModel + QStringLiteral("/cmudict-en-us.dict"));

    linkEnglishModel(QStringLiteral("de-de"));
    linkEnglishModel(QStringLiteral("en-us"));
    linkEnglishModel(QStringLiteral("fr-fr"), false);
    ASSERT_TRUE(QDir().mkpath(userModelRoot() + QStringLiteral("/notes")));
    const QString broken = userModelRoot() + QStringLiteral("/it-it");
    ASSERT_TRUE(QDir().mkpath(broken + QStringLiteral("/acoustic")));
    for (const char* name : { "/acoustic/mdef", "/acoustic/means", "/acoustic/variances", "/acoustic/transition_matrices", "/it-it.lm.bin", "/it.dict" })
        ASSERT_TRUE(TestEnvironment::writeFile(broken + QLatin1String(name), "not a model file\n"));

    EXPECT_EQ(SpeechRecognizer::supportedLocales(), (QStringList { QStringLiteral("de-DE"), QStringLiteral("en-US") }));
    const auto german = SpeechRecognizer::model(QStringLiteral("de-DE"));
    ASSERT_TRUE(german);
    EXPECT_EQ(german->acousticModel, userModelRoot() + QStringLiteral("/de-de/acoustic"));
    EXPECT_EQ(german->languageModel, userModelRoot() + QStringLiteral("/de-de/words.lm.bin"));
    EXPECT_EQ(german->dictionary, userModelRoot() + QStringLiteral("/de-de/words.dict"));
    EXPECT_EQ(SpeechRecognizer::model(QStringLiteral("en-US"))->folder, userModelRoot() + QStringLiteral("/en-us"));

    EXPECT_THROW(SpeechRecognizer(QStringLiteral("pt-BR")), SpeechRecognizerError);
    EXPECT_THROW(SpeechRecognizer(QStringLiteral("it-IT")), SpeechRecognizerError);
}

// A human recording is recognised however the caller cuts it into blocks; pauses end segments,
// and every segment after the first carries the space before it.
TEST(SpeechRecognizer, RecognisesSegmentsSeparatedByPauses)
{
    QM_REQUIRE_SPEECH_RECORDINGS();
    SpeechRecognizer recognizer(QStringLiteral("en-US"));
    EXPECT_EQ(recognizer.loadedModel().locale, u"en-US");
    const std::vector<std::int16_t> goForward = SpeechRecordings::samples(QStringLiteral("goforward"));
    for (const std::size_t block : { std::size_t(7), std::size_t(1024), std::size_t(4000), goForward.size() }) {
        SCOPED_TRACE(block);
        EXPECT_EQ(recognizeAll(recognizer, goForward, block), u"go forward ten meters");
    }

    std::vector<std::int16_t> two = goForward;
    two.insert(two.end(), 16000, 0);
    const std::vector<std::int16_t> something = SpeechRecordings::samples(QStringLiteral("something"));
    two.insert(two.end(), something.begin(), something.end());
    QStringList segments;
    EXPECT_EQ(recognizeAll(recognizer, two, 2048, &segments), u"go forward ten meters go somewhere and do something");
    EXPECT_EQ(segments, (QStringList { QStringLiteral("go forward ten meters"), QStringLiteral(" go somewhere and do something") }));
    EXPECT_NEAR(recognizer.processedSeconds(), 0, 1e-9); // finish() started over

    // Silence and an empty recording give no segment at all.
    EXPECT_EQ(recognizeAll(recognizer, std::vector<std::int16_t>(3 * 16000, 0), 1024, &segments), QString());
    EXPECT_TRUE(segments.isEmpty());
    EXPECT_TRUE(recognizer.finish().isEmpty());
}
