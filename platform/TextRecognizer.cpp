#include "platform/TextRecognizer.h"

#include "foundation/CoreLog.h"
#include "foundation/MessageFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#ifdef QM_HAVE_OPENMP
#include <omp.h>
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Throws the recognizer's error; what failed goes to the diagnostics, which the user's log never
// shows.
[[noreturn]] void fail(TextRecognitionError::Kind kind, const QString& detail)
{
    CoreLog::write(QStringLiteral("TEXT RECOGNITION"), detail);
    throw TextRecognitionError(kind, detail);
}

struct LanguageName {
    const char* tag;
    const char* tesseract;
};

// Ordered as the system lists its recognition languages: the Latin-script languages it has always
// offered first, then the others.
constexpr LanguageName kLanguages[] = {
    { "en-US", "eng" }, { "fr-FR", "fra" }, { "it-IT", "ita" }, { "de-DE", "deu" },
    { "es-ES", "spa" }, { "pt-BR", "por" }, { "zh-Hans", "chi_sim" }, { "zh-Hant", "chi_tra" },
    { "ko-KR", "kor" }, { "ja-JP", "jpn" }, { "ru-RU", "rus" }, { "uk-UA", "ukr" },
    { "th-TH", "tha" }, { "vi-VN", "vie" }, { "ar-SA", "ara" }, { "nl-NL", "nld" },
    { "da-DK", "dan" }, { "sv-SE", "swe" }, { "nb-NO", "nor" }, { "fi-FI", "fin" },
    { "pl-PL", "pol" }, { "cs-CZ", "ces" }, { "sk-SK", "slk" }, { "sl-SI", "slv" },
    { "hr-HR", "hrv" }, { "sr-RS", "srp" }, { "hu-HU", "hun" }, { "ro-RO", "ron" },
    { "bg-BG", "bul" }, { "el-GR", "ell" }, { "tr-TR", "tur" }, { "he-IL", "heb" },
    { "hi-IN", "hin" }, { "id-ID", "ind" }, { "ms-MY", "msa" }, { "ca-ES", "cat" },
    { "et-EE", "est" }, { "lv-LV", "lav" }, { "lt-LT", "lit" }, { "is-IS", "isl" },
    { "ga-IE", "gle" }, { "eu-ES", "eus" }, { "gl-ES", "glg" }, { "fa-IR", "fas" },
};

const QStringList& installedTags()
{
    static const QStringList tags = [] {
        QStringList result;
        const QString folder = TextRecognizer::dataFolder();
        if (folder.isEmpty())
            return result;
        const QDir dir(folder);
        for (const LanguageName& l : kLanguages)
            if (dir.exists(QString::fromLatin1(l.tesseract) + QStringLiteral(".traineddata")))
                result.append(QString::fromLatin1(l.tag));
        return result;
    }();
    return tags;
}

// A long image side above which the fast level reads a reduced copy (about 150 dpi for A4).
constexpr int kFastLongSide = 1800;

struct EngineDeleter {
    void operator()(tesseract::TessBaseAPI* api) const
    {
        api->End();
        delete api;
    }
};
using Engine = std::unique_ptr<tesseract::TessBaseAPI, EngineDeleter>;

// Idle engines by key (languages and level). A call owns its engine exclusively while it runs.
class EnginePool {
public:
    static EnginePool& shared()
    {
        static EnginePool pool;
        return pool;
    }

    Engine acquire(const QString& languages, bool fast)
    {
        const QString key = languages + (fast ? QStringLiteral("|fast") : QStringLiteral("|accurate"));
        {
            std::lock_guard lock(m_mutex);
            auto it = m_idle.find(key);
            if (it != m_idle.end() && !it->second.empty()) {
                Engine engine = std::move(it->second.back());
                it->second.pop_back();
                --m_idleCount;
                return engine;
            }
        }
        return start(languages, fast);
    }

    void release(const QString& languages, bool fast, Engine engine)
    {
        const QString key = languages + (fast ? QStringLiteral("|fast") : QStringLiteral("|accurate"));
        std::lock_guard lock(m_mutex);
        auto& idle = m_idle[key];
        // Keep as many engines of one kind as threads may use them at once, and a bounded total.
        if (int(idle.size()) >= QThread::idealThreadCount() || m_idleCount >= kMaximumIdle)
            return; // the engine is freed here
        idle.push_back(std::move(engine));
        ++m_idleCount;
    }

    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_idle.clear();
        m_idleCount = 0;
    }

private:
    static constexpr int kMaximumIdle = 16;

    static Engine start(const QString& languages, bool fast)
    {
        Engine api(new tesseract::TessBaseAPI);
        std::vector<std::string> names { "load_system_dawg", "load_freq_dawg" };
        std::vector<std::string> values { fast ? "0" : "1", fast ? "0" : "1" };
        const QByteArray folder = QFile::encodeName(TextRecognizer::dataFolder());
        const QByteArray langs = languages.toLatin1();
        if (api->Init(folder.isEmpty() ? nullptr : folder.constData(), langs.constData(), tesseract::OEM_LSTM_ONLY,
                      nullptr, 0, &names, &values, false) != 0) {
            fail(TextRecognitionError::Kind::languageData, QStringLiteral("the language data for %1 could not be loaded").arg(languages));
        }
        api->SetVariable("debug_file", "/dev/null");
        // The fast level does not read lines a second time as light text on dark ground.
        if (fast)
            api->SetVariable("tessedit_do_invert", "0");
        api->SetPageSegMode(tesseract::PSM_AUTO);
        return api;
    }

    std::mutex m_mutex;
    std::map<QString, std::vector<Engine>> m_idle;
    int m_idleCount = 0;
};

// Gives the engine back to the pool however the call ends (a failed engine is not kept).
class EngineLease {
public:
    EngineLease(QString languages, bool fast)
        : m_languages(std::move(languages)), m_fast(fast), m_engine(EnginePool::shared().acquire(m_languages, fast))
    {
    }
    ~EngineLease()
    {
        if (m_engine && m_keep)
            EnginePool::shared().release(m_languages, m_fast, std::move(m_engine));
    }
    tesseract::TessBaseAPI* operator->() const { return m_engine.get(); }
    tesseract::TessBaseAPI* get() const { return m_engine.get(); }
    void discard() { m_keep = false; }

private:
    QString m_languages;
    bool m_fast;
    Engine m_engine;
    bool m_keep = true;
};

// Tesseract built with OpenMP starts a team of threads for the gates of every line it reads.
// Our engines already run one per calling thread, so the teams would only compete for the same
// cores (under load they cost many times the CPU time of the recognition itself). Parallel
// regions entered from this thread stay single-threaded; the setting belongs to the thread.
void keepTesseractOnThisThread()
{
#ifdef QM_HAVE_OPENMP
    thread_local const bool set = [] {
        omp_set_max_active_levels(0);
        return true;
    }();
    (void)set;
#endif
}

std::function<void()> progressObserver;

bool cancelRequested(void* token, int)
{
    if (progressObserver)
        progressObserver();
    return static_cast<const CancellationToken*>(token)->isCancelled();
}

// The resolution Tesseract should assume: the image's own when it is plausible for a document.
int sourceResolution(const QImage& image)
{
    const double dpi = image.dotsPerMeterX() * 0.0254;
    if (dpi >= 70 && dpi <= 2400)
        return int(std::lround(dpi));
    return 300;
}

QRectF normalizedBox(int left, int top, int right, int bottom, int width, int height)
{
    const double x = double(left) / width;
    const double w = double(right - left) / width;
    const double h = double(bottom - top) / height;
    const double y = 1.0 - double(bottom) / height;
    return QRectF(x, y, w, h);
}

QString utf8Text(char* text)
{
    QString s = QString::fromUtf8(text);
    delete[] text;
    while (!s.isEmpty() && (s.back() == QLatin1Char('\n') || s.back() == QLatin1Char(' ')))
        s.chop(1);
    return s;
}

} // namespace

QString TextRecognizer::dataFolder()
{
    const QByteArray prefix = qgetenv("TESSDATA_PREFIX");
    if (!prefix.isEmpty())
        return QString::fromLocal8Bit(prefix);
    for (const char* folder : { "/usr/share/tesseract-ocr/5/tessdata", "/usr/share/tesseract-ocr/4.00/tessdata",
                                "/usr/share/tessdata", "/usr/local/share/tessdata" })
        if (QFileInfo(QString::fromLatin1(folder)).isDir())
            return QString::fromLatin1(folder);
    return QString();
}

TextRecognitionError::TextRecognitionError(Kind kind, QString detail)
    : m_kind(kind)
    , m_detail(std::move(detail))
    , m_what(errorDescription().toUtf8())
{
}

QString TextRecognitionError::errorDescription() const
{
    switch (m_kind) {
    case Kind::languageData:
        return MessageFormat::localized("Text recognition cannot start: the language data for the document's languages is missing or damaged.");
    case Kind::failed:
        return MessageFormat::localized("Text recognition failed.");
    }
    return QString();
}

QStringList TextRecognizer::supportedRecognitionLanguages(TextRecognitionLevel)
{
    return installedTags();
}

QString TextRecognizer::tesseractLanguage(const QString& tag)
{
    for (const LanguageName& l : kLanguages)
        if (tag == QLatin1String(l.tag))
            return QString::fromLatin1(l.tesseract);
    return QString();
}

QString TextRecognizer::tagForTesseractLanguage(const QString& language)
{
    for (const LanguageName& l : kLanguages)
        if (language == QLatin1String(l.tesseract))
            return QString::fromLatin1(l.tag);
    return QString();
}

void TextRecognizer::releaseIdleEngines()
{
    EnginePool::shared().clear();
}

void TextRecognizer::setProgressObserver(std::function<void()> observer)
{
    progressObserver = std::move(observer);
}

QList<TextObservation> TextRecognizer::perform(const TextRecognitionRequest& request, const QImage& image,
                                               const CancellationToken& cancel)
{
    keepTesseractOnThisThread();
    cancel.throwIfCancelled();
    QStringList names;
    for (const QString& tag : request.recognitionLanguages) {
        const QString name = tesseractLanguage(tag);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    if (names.isEmpty())
        fail(TextRecognitionError::Kind::languageData,
             QStringLiteral("no recognition language is installed for %1").arg(request.recognitionLanguages.join(QLatin1Char(','))));
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return {};

    const bool fast = request.recognitionLevel == TextRecognitionLevel::fast;
    const bool correction = request.usesLanguageCorrection && !fast;
    QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    int resolution = sourceResolution(image);
    if (fast && std::max(gray.width(), gray.height()) > kFastLongSide) {
        const double scale = double(kFastLongSide) / std::max(gray.width(), gray.height());
        gray = gray.scaled(std::max(1, int(gray.width() * scale)), std::max(1, int(gray.height() * scale)),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        resolution = std::max(70, int(std::lround(resolution * scale)));
    }
    const int width = gray.width();
    const int height = gray.height();

    EngineLease engine(names.join(QLatin1Char('+')), !correction);
    engine->SetImage(gray.constBits(), width, height, 1, int(gray.bytesPerLine()));
    engine->SetSourceResolution(resolution);

    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &cancelRequested;
    monitor.cancel_this = const_cast<CancellationToken*>(&cancel);
    const int status = engine->Recognize(&monitor);
    if (cancel.isCancelled()) {
        engine->Clear();
        throw CancelledError();
    }
    if (status != 0) {
        engine->Clear();
        engine.discard();
        fail(TextRecognitionError::Kind::failed, QStringLiteral("Tesseract's recognition failed"));
    }

    QList<TextObservation> observations;
    std::unique_ptr<tesseract::ResultIterator> it(engine->GetIterator());
    if (it) {
        it->Begin();
        // Line by line, and in each line word by word so that each word keeps its own box; the
        // line's text is the words joined by single spaces. A line ends where the step to the
        // next word begins a new line (a step past a line's last word is the step to the next
        // line): asking ahead whether a word is the last would take every step twice.
        bool more = true;
        while (more) {
            int l = 0, t = 0, r = 0, b = 0;
            if (it->Empty(tesseract::RIL_TEXTLINE) || !it->BoundingBox(tesseract::RIL_TEXTLINE, &l, &t, &r, &b)) {
                more = it->Next(tesseract::RIL_TEXTLINE);
                continue;
            }
            TextObservation line;
            line.boundingBox = normalizedBox(l, t, r, b, width, height);
            const float confidence = std::clamp(it->Confidence(tesseract::RIL_TEXTLINE) / 100.0f, 0.0f, 1.0f);
            QString text;
            for (;;) {
                if (it->Empty(tesseract::RIL_WORD)) {
                    more = it->Next(tesseract::RIL_TEXTLINE);
                    break;
                }
                const QString word = utf8Text(it->GetUTF8Text(tesseract::RIL_WORD));
                if (!word.isEmpty()) {
                    int wl = 0, wt = 0, wr = 0, wb = 0;
                    it->BoundingBox(tesseract::RIL_WORD, &wl, &wt, &wr, &wb);
                    if (!text.isEmpty())
                        text += QLatin1Char(' ');
                    line.words.append(RecognizedWord { text.size(), word.size(), normalizedBox(wl, wt, wr, wb, width, height) });
                    text += word;
                }
                more = it->Next(tesseract::RIL_WORD);
                if (!more || it->IsAtBeginningOf(tesseract::RIL_TEXTLINE))
                    break;
            }
            if (!text.isEmpty())
                line.topCandidate = RecognizedText { text, confidence };
            observations.append(std::move(line));
        }
    }
    engine->Clear();
    return observations;
}
