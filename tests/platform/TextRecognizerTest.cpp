#include "platform/TextRecognizer.h"

#include "support/InterfaceLanguage.h"
#include "support/TestPdf.h"

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

QString text(const QList<TextObservation>& lines)
{
    QStringList strings;
    for (const TextObservation& o : lines)
        if (o.topCandidate)
            strings << o.topCandidate->string;
    return strings.join('\n');
}

TextRecognitionRequest request(const QStringList& languages, TextRecognitionLevel level = TextRecognitionLevel::accurate)
{
    TextRecognitionRequest r;
    r.recognitionLevel = level;
    r.recognitionLanguages = languages;
    r.usesLanguageCorrection = level == TextRecognitionLevel::accurate;
    return r;
}

} // namespace

class TextRecognizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QStringList tags = TextRecognizer::supportedRecognitionLanguages(TextRecognitionLevel::accurate);
        if (!tags.contains("en-US") || !tags.contains("de-DE"))
            GTEST_SKIP() << "English and German Tesseract data are needed";
    }
};

TEST_F(TextRecognizerTest, ManyThreadsAtOnceGetTheSameReading)
{
    const QImage english = TestPdf::textImage(QSizeF(400, 120), { { "Payment due within 14 days", { 20, 40 }, 20 } }, 200);
    const QImage german = TestPdf::textImage(QSizeF(400, 120), { { "Zahlbar innerhalb von 14 Tagen", { 20, 40 }, 20 } }, 200);
    const QString expectedEnglish = text(TextRecognizer::perform(request({ "en-US" }), english));
    const QString expectedGerman = text(TextRecognizer::perform(request({ "de-DE", "en-US" }), german));
    EXPECT_EQ(expectedEnglish, u"Payment due within 14 days");
    EXPECT_EQ(expectedGerman, u"Zahlbar innerhalb von 14 Tagen");

    std::atomic<int> mismatches = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 3; ++i) {
                const bool en = (t + i) % 2 == 0;
                const QString got = en ? text(TextRecognizer::perform(request({ "en-US" }), english))
                                       : text(TextRecognizer::perform(request({ "de-DE", "en-US" }), german));
                if (got != (en ? expectedEnglish : expectedGerman))
                    ++mismatches;
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(mismatches.load(), 0);
    TextRecognizer::releaseIdleEngines();
    EXPECT_EQ(text(TextRecognizer::perform(request({ "en-US" }, TextRecognitionLevel::fast), english)), expectedEnglish);
}

// Debian's Tesseract is built with OpenMP; its teams must not start threads beside ours (each
// engine already runs on the thread that called it).
TEST_F(TextRecognizerTest, RecognitionStartsNoThreadsOfItsOwn)
{
    auto threads = [] { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    const QImage image = TestPdf::textImage(QSizeF(400, 120), { { "Payment due within 14 days", { 20, 40 }, 20 } }, 200);
    qsizetype before = 0, after = 0;
    QString got;
    // A fresh thread, as a pool's worker would be.
    std::thread worker([&] {
        before = threads();
        got = text(TextRecognizer::perform(request({ "en-US" }), image));
        after = threads();
    });
    worker.join();
    EXPECT_EQ(got, u"Payment due within 14 days");
    EXPECT_EQ(after, before);
}

TEST_F(TextRecognizerTest, CancellingStopsALongRecognition)
{
    QList<TestPdf::TextLine> lines;
    for (int i = 0; i < 40; ++i)
        lines.append({ QStringLiteral("Line %1 of a long page of words to be read slowly").arg(i), { 30, 20.0 + i * 20 }, 11 });
    const QImage page = TestPdf::textImage(QSizeF(595, 842), lines, 300);
    CancellationToken token;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        token.cancel();
    });
    QElapsedTimer timer;
    timer.start();
    EXPECT_THROW(TextRecognizer::perform(request({ "en-US" }), page, token), CancelledError);
    canceller.join();
    const qint64 cancelled = timer.elapsed();
    // The engine is usable afterwards, and reading the whole page takes longer than the cancelled
    // read did: it stopped soon after the request, not at the end of the page. (Both runs share
    // the machine's load of the moment, so no fixed figure is needed.)
    timer.restart();
    EXPECT_FALSE(TextRecognizer::perform(request({ "en-US" }), page).isEmpty());
    EXPECT_LT(cancelled, timer.elapsed());
    const QImage small = TestPdf::textImage(QSizeF(300, 80), { { "Still working", { 20, 20 }, 20 } }, 200);
    EXPECT_EQ(text(TextRecognizer::perform(request({ "en-US" }), small)), u"Still working");
}

TEST_F(TextRecognizerTest, LanguagesWithoutDataFail)
{
    EXPECT_THROW(TextRecognizer::perform(request({ "xx-XX" }), QImage(10, 10, QImage::Format_RGB32)), TextRecognitionError);
    EXPECT_TRUE(TextRecognizer::perform(request({ "en-US" }), QImage()).isEmpty());
}

// The recognizer's failures reach the user's log through what(), as every error of the system
// does: in the interface language, with what failed (the languages) kept in English for the
// diagnostics.
TEST_F(TextRecognizerTest, FailuresSpeakTheInterfaceLanguage)
{
    struct Row {
        AppLanguage language;
        const char16_t* noData;
        const char16_t* failed;
    };
    const Row rows[] = {
        { AppLanguage::de,
          u"Die Texterkennung kann nicht starten: Die Sprachdaten für die Sprachen des Dokuments fehlen oder sind beschädigt.",
          u"Die Texterkennung ist fehlgeschlagen." },
        { AppLanguage::ja, u"文字認識を開始できません。書類の言語の言語データがないか、破損しています。", u"文字認識に失敗しました。" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language.rawValue().toStdString());
        const InterfaceLanguage speaking(row.language);
        ASSERT_TRUE(speaking.installed());
        try {
            TextRecognizer::perform(request({ "xx-XX" }), QImage(10, 10, QImage::Format_RGB32));
            ADD_FAILURE() << "no error";
        } catch (const TextRecognitionError& error) {
            EXPECT_EQ(error.kind(), TextRecognitionError::Kind::languageData);
            EXPECT_EQ(QString::fromUtf8(error.what()), QString::fromUtf16(row.noData));
            EXPECT_TRUE(error.detail().contains(QStringLiteral("xx-XX"))) << error.detail().toStdString();
        }
        const TextRecognitionError failed(TextRecognitionError::Kind::failed, QStringLiteral("Tesseract's recognition failed"));
        EXPECT_EQ(QString::fromUtf8(failed.what()), QString::fromUtf16(row.failed));
    }
}
