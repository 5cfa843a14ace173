/*
 * Finds speech models on disk and turns 16 kHz, 16-bit samples into text segments with
 * pocketsphinx. The constructor normalises the locale, looks for a complete model with that tag
 * and loads it into the decoder. process() then feeds the decoder block by block and ends an
 * utterance at each pause, where endUtterance() collects the words; finish() collects the rest and
 * resets the state for the next recording. The flags for an open utterance, heard speech and
 * written segments carry over between calls, so one object follows one stream at a time.
 */
#include "platform/SpeechRecognizer.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <mutex>

// m_what is made from m_message, not from the moved-from parameter, so m_message must be declared
// before it in the class.
SpeechRecognizerError::SpeechRecognizerError(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toUtf8())
{
}

namespace {

bool isAsciiLetters(QStringView s)
{
    // The range check keeps out letters such as "é", which isLetter() accepts. An empty view gives
    // true, so callers check the length as well.
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128 && c.isLetter(); });
}

bool isAsciiDigits(QStringView s)
{
    // isDigit() alone would also accept the digits of other scripts.
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128 && c.isDigit(); });
}

// The first entry of a folder that satisfies `accept`, by name.
QString firstEntry(const QDir& dir, QDir::Filters filters, const std::function<bool(const QFileInfo&)>& accept)
{
    // Sorting by name makes the choice the same on every run when several entries would do.
    const QFileInfoList entries = dir.entryInfoList(filters, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (accept(entry))
            return entry.absoluteFilePath();
    return QString();
}

// Returns fewer bytes for a short file and none for a missing or unreadable one; an empty result
// fails each of the checks in looksLoadable().
QByteArray head(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

// pocketsphinx ends the whole process when a model file is not what it expects, so a model is
// only offered when its files have the headers of their formats: the binary or text model
// definition, the engine's own parameter files, a binary (trie or DMP) or ARPA language model.
bool looksLoadable(const SpeechRecognizer::Model& model)
{
    const QByteArray mdef = head(model.acousticModel + QStringLiteral("/mdef"), 4);
    if (mdef != "BMDF" && !mdef.startsWith("0.3"))
        return false;
    for (const char* name : { "/means", "/variances", "/transition_matrices" })
        if (!head(model.acousticModel + QLatin1String(name), 3).startsWith("s3\n"))
            return false;
    // The DMP title follows four other bytes, hence mid(4). The ARPA marker may come after leading
    // text, so it is searched for anywhere in these 4096 bytes; a file that has it further in is
    // turned down.
    const QByteArray lm = head(model.languageModel, 4096);
    if (!lm.startsWith("Trie Language Model") && !lm.mid(4).startsWith("Darpa Trigram LM") && !lm.contains("\\data\\"))
        return false;
    // A dictionary is plain text without a header to test, so it only has to be readable and not
    // empty.
    return !head(model.dictionary, 1).isEmpty();
}

// The model in one language folder, when it is complete.
std::optional<SpeechRecognizer::Model> modelIn(const QFileInfo& folder, const QString& locale)
{
    const QDir dir(folder.absoluteFilePath());
    // Lower case, because the file names compared with it are lowered too.
    const QString tag = folder.fileName().toLower();
    auto hasMdef = [](const QFileInfo& entry) { return QFileInfo(entry.absoluteFilePath() + QStringLiteral("/mdef")).isFile(); };
    auto preferred = [&](const QStringList& suffixes, bool skipPhones) {
        // A file named after the folder wins ("en-us.lm.bin"); a phone-loop model never counts.
        QString named;
        QString other;
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name)) {
            const QString name = entry.fileName().toLower();
            if (skipPhones && name.contains(QLatin1String("-phone")))
                continue;
            // For a folder "en-us" holding "cmu.lm.bin" and "en-us.lm.bin", the first fills other
            // and the second fills named, so the second is returned. Without an exact match the
            // first fitting file by name wins; the order of the suffixes does not rank them.
            for (const QString& suffix : suffixes) {
                if (!name.endsWith(suffix))
                    continue;
                if (named.isEmpty() && name == tag + suffix)
                    named = entry.absoluteFilePath();
                if (other.isEmpty())
                    other = entry.absoluteFilePath();
            }
        }
        return named.isEmpty() ? other : named;
    };

    SpeechRecognizer::Model model;
    model.locale = locale;
    model.folder = folder.absoluteFilePath();
    const QFileInfo sameName(model.folder + QLatin1Char('/') + folder.fileName());
    // A subfolder named like its parent, as in en-us/en-us/mdef, is preferred; otherwise the first
    // subfolder with an mdef file is taken.
    model.acousticModel = sameName.isDir() && hasMdef(sameName)
        ? sameName.absoluteFilePath()
        : firstEntry(dir, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, hasMdef);
    // ".lm.dmp" is listed although ".dmp" matches the same files: only the longer suffix makes
    // "en-us.lm.dmp" equal to the folder name plus suffix.
    model.languageModel = preferred({ QStringLiteral(".lm.bin"), QStringLiteral(".lm"), QStringLiteral(".lm.dmp"), QStringLiteral(".dmp") }, true);
    model.dictionary = preferred({ QStringLiteral(".dict"), QStringLiteral(".dic") }, false);
    if (model.acousticModel.isEmpty() || model.languageModel.isEmpty() || model.dictionary.isEmpty() || !looksLoadable(model))
        return std::nullopt;
    return model;
}

// pocketsphinx writes its progress to standard error unless told otherwise; it is silenced once
// for the process.
void silenceEngineLog()
{
    static std::once_flag once;
    std::call_once(once, [] { err_set_logfp(nullptr); });
}

// Samples are handed to the engine in blocks this long (64 ms), so that its voice-activity
// flag is seen at every pause, however long the caller's blocks are.
constexpr std::size_t engineBlock = 1024;

} // namespace

struct SpeechRecognizer::Decoder {
    ps_decoder_t* ps = nullptr;
    // The decoder is a member held by unique_ptr, so this also runs when the recognizer's
    // constructor throws, where the recognizer's own destructor would not.
    ~Decoder()
    {
        if (ps)
            ps_free(ps);
    }
};

QStringList SpeechRecognizer::modelRoots()
{
    QStringList roots;
    // Qt lists the user's own data folder first, and installedModels() keeps the first hit for a
    // locale, so a user's model wins over a system-wide one.
    for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString root = QDir::cleanPath(base + QStringLiteral("/pocketsphinx/model"));
        if (!roots.contains(root))
            roots.append(root);
    }
    return roots;
}

QList<SpeechRecognizer::Model> SpeechRecognizer::installedModels()
{
    QList<Model> models;
    QSet<QString> seen;
    for (const QString& root : modelRoots()) {
        const QFileInfoList folders = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
        for (const QFileInfo& folder : folders) {
            const QString locale = normalizedLocaleTag(folder.fileName());
            // Folders such as "en-us" and "en_US" share one normalised tag, and only one of them
            // can be offered.
            if (locale.isEmpty() || seen.contains(locale))
                continue;
            if (auto m = modelIn(folder, locale)) {
                // Marked as seen only once a model proved complete, so a broken folder does not
                // hide a good one for the same locale in a later root.
                seen.insert(locale);
                models.append(*m);
            }
        }
    }
    std::sort(models.begin(), models.end(), [](const Model& a, const Model& b) { return a.locale < b.locale; });
    return models;
}

QStringList SpeechRecognizer::supportedLocales()
{
    QStringList locales;
    for (const Model& m : installedModels())
        locales.append(m.locale);
    return locales;
}

std::optional<SpeechRecognizer::Model> SpeechRecognizer::model(const QString& localeIdentifier)
{
    const QString wanted = normalizedLocaleTag(localeIdentifier);
    if (wanted.isEmpty())
        return std::nullopt;
    // The match is exact: "en" does not find "en-US". The folders are scanned anew on each call,
    // so a model installed meanwhile is found.
    for (const Model& m : installedModels())
        if (m.locale == wanted)
            return m;
    return std::nullopt;
}

QString SpeechRecognizer::normalizedLocaleTag(QStringView tag)
{
    // Gives "en-US" for "EN_us" and "zh-Hant-TW" for "zh-hant-tw". Anything that is not a language
    // with an optional script and region gives an empty string, which callers treat as no locale.
    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= tag.size(); ++i) {
        // The loop runs one step past the end to close the last part; testing i == tag.size()
        // first keeps tag[i] from being read there.
        if (i == tag.size() || tag[i] == u'-' || tag[i] == u'_') {
            parts.append(tag.mid(start, i - start));
            start = i + 1;
        }
    }
    if (parts.isEmpty() || parts.size() > 3)
        return QString();
    const QStringView language = parts.first();
    if (language.size() < 2 || language.size() > 3 || !isAsciiLetters(language))
        return QString();
    QString out = language.toString().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        const bool script = part.size() == 4 && isAsciiLetters(part);
        const bool region = (part.size() == 2 && isAsciiLetters(part)) || (part.size() == 3 && isAsciiDigits(part));
        // A script may only follow the language and a region may only come last, so "en-US-Latn"
        // is rejected.
        if (script && i == 1)
            out += u'-' + part.left(1).toString().toUpper() + part.mid(1).toString().toLower();
        else if (region && i == parts.size() - 1)
            out += u'-' + part.toString().toUpper();
        else
            return QString();
    }
    return out;
}

QString SpeechRecognizer::localeIdentifier(const QLocale& locale)
{
    // The C locale names no real language, so it gets a fixed default.
    if (locale.language() == QLocale::C)
        return QStringLiteral("en-US");
    // Language and region as codes; bcp47Name() would drop a region that is the language's
    // likely one ("en_US" -> "en").
    const QString language = QLocale::languageToCode(locale.language());
    // Only language and region are kept; a script in the locale is dropped, so a Traditional
    // Chinese locale for Taiwan gives "zh-TW".
    const QString region = locale.territory() == QLocale::AnyTerritory ? QString() : QLocale::territoryToCode(locale.territory());
    return normalizedLocaleTag(region.isEmpty() ? language : language + u'-' + region);
}

SpeechRecognizer::SpeechRecognizer(const QString& localeIdentifier)
    : m_decoder(std::make_unique<Decoder>())
{
    // Looked up before the engine is touched, so a missing model ends in an exception that names
    // the locale asked for.
    const auto found = model(localeIdentifier);
    if (!found)
        throw SpeechRecognizerError(QStringLiteral("No speech model is installed for %1").arg(localeIdentifier));
    m_model = *found;
    silenceEngineLog();
    // These arrays own the bytes that constData() points to below, so they must outlive the call
    // that reads them.
    const QByteArray hmm = QFile::encodeName(m_model.acousticModel);
    const QByteArray lm = QFile::encodeName(m_model.languageModel);
    const QByteArray dict = QFile::encodeName(m_model.dictionary);
    // The arguments are pairs of name and value strings, and the null pointer ends the list. The
    // sample rate is the one process() must be fed with; nothing here resamples.
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE,
                                   "-hmm", hmm.constData(),
                                   "-lm", lm.constData(),
                                   "-dict", dict.constData(),
                                   "-samprate", "16000",
                                   static_cast<const char*>(nullptr));
    if (!config)
        throw SpeechRecognizerError(QStringLiteral("The speech model for %1 could not be configured").arg(m_model.locale));
    m_decoder->ps = ps_init(config);
    cmd_ln_free_r(config); // the decoder keeps its own reference
    if (!m_decoder->ps)
        throw SpeechRecognizerError(QStringLiteral("The speech model for %1 in %2 could not be loaded").arg(m_model.locale, m_model.folder));
}

SpeechRecognizer::~SpeechRecognizer() = default;

QStringList SpeechRecognizer::endUtterance()
{
    QStringList segments;
    if (!m_inUtterance)
        return segments;
    // Cleared before the engine is called, so if that call fails and throws, the next process()
    // starts a new utterance rather than ending this one twice.
    m_inUtterance = false;
    if (ps_end_utt(m_decoder->ps) < 0)
        throw SpeechRecognizerError(QStringLiteral("Speech recognition failed at %1 s").arg(processedSeconds()));
    // An utterance that held only silence is closed without asking for words.
    if (!m_hadSpeech)
        return segments;
    m_hadSpeech = false;
    const char* hyp = ps_get_hyp(m_decoder->ps, nullptr);
    const QString words = hyp ? QString::fromUtf8(hyp).simplified() : QString();
    if (words.isEmpty())
        return segments;
    // Every segment after the first starts with a space, so callers can simply join them: "hello"
    // and " good morning" give "hello good morning".
    segments.append(m_wroteSegment ? QLatin1Char(' ') + words : words);
    m_wroteSegment = true;
    return segments;
}

QStringList SpeechRecognizer::process(std::span<const std::int16_t> samples)
{
    QStringList segments;
    for (std::size_t offset = 0; offset < samples.size(); offset += engineBlock) {
        // The last block may be shorter: 2500 samples go in as 1024, 1024 and 452.
        const std::size_t n = std::min(engineBlock, samples.size() - offset);
        // Opened only when samples arrive, so after a pause the next block starts a new utterance,
        // and finish() without any input has nothing to end.
        if (!m_inUtterance) {
            if (ps_start_utt(m_decoder->ps) < 0)
                throw SpeechRecognizerError(QStringLiteral("Speech recognition could not start"));
            m_inUtterance = true;
        }
        // The two FALSE arguments ask the engine to search as the data comes in and say that this
        // block is not the whole utterance.
        if (ps_process_raw(m_decoder->ps, samples.data() + offset, n, FALSE, FALSE) < 0)
            throw SpeechRecognizerError(QStringLiteral("Speech recognition failed at %1 s").arg(processedSeconds()));
        m_samples += std::int64_t(n);
        const bool inSpeech = ps_get_in_speech(m_decoder->ps) != 0;
        // For blocks flagged silent, speech, speech, silent, the first changes nothing, the next
        // two set m_hadSpeech, and the fourth ends the utterance and yields its words. Silence
        // before any speech leaves the utterance open.
        if (inSpeech)
            m_hadSpeech = true;
        else if (m_hadSpeech)
            segments += endUtterance();
    }
    return segments;
}

QStringList SpeechRecognizer::finish()
{
    // Must come before the resets: it needs m_hadSpeech to know whether there are words to fetch
    // and m_wroteSegment to decide on the leading space.
    QStringList segments = endUtterance();
    // The next recording's first segment starts without a space again.
    m_wroteSegment = false;
    m_hadSpeech = false;
    m_samples = 0;
    return segments;
}
