#include "foundation/Textkodierung.h"

#include "foundation/IcuRegex.h"
#include "foundation/Text.h"

#include <QFile>

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <uchardet/uchardet.h>

#include <array>
#include <memory>

namespace Textkodierung {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(const char* name)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &status));
    if (U_FAILURE(status))
        return nullptr;
    return converter;
}

// Runs the converter over the whole input with the given callback, growing the output as needed.
std::optional<QString> convert(const QByteArray& converterName, QByteArrayView bytes, UConverterToUCallback callback)
{
    Converter converter = openConverter(converterName.constData());
    if (!converter)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter.get(), callback, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        return std::nullopt;

    QString out;
    // Every candidate needs at most one UTF-16 unit per byte; the loop grows it for any other.
    out.resize(bytes.size() + 16);
    const char* source = bytes.data();
    const char* const sourceLimit = bytes.data() + bytes.size();
    qsizetype written = 0;
    for (;;) {
        UChar* const targetStart = reinterpret_cast<UChar*>(out.data()) + written;
        UChar* target = targetStart;
        UChar* const targetLimit = reinterpret_cast<UChar*>(out.data()) + out.size();
        status = U_ZERO_ERROR;
        ucnv_toUnicode(converter.get(), &target, targetLimit, &source, sourceLimit, nullptr, true, &status);
        written += target - targetStart;
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(out.size() * 2 + 16);
            continue;
        }
        if (U_FAILURE(status))
            return std::nullopt;
        break;
    }
    out.resize(written);
    return out;
}

std::optional<QByteArray> canonicalConverterName(const char* name)
{
    // Only names of the registry's alias table: a name that is not there is never handed to the
    // converter loader, which would otherwise look for a data file of that name.
    UErrorCode status = U_ZERO_ERROR;
    if (ucnv_countAliases(name, &status) == 0 || U_FAILURE(status))
        return std::nullopt;
    Converter converter = openConverter(name);
    if (!converter)
        return std::nullopt;
    status = U_ZERO_ERROR;
    const char* canonical = ucnv_getName(converter.get(), &status);
    if (U_FAILURE(status) || !canonical)
        return std::nullopt;
    return QByteArray(canonical);
}

Kodierung known(const char* name)
{
    // Names that every ICU build knows.
    return *kodierung(QString::fromLatin1(name));
}

bool hasC1Controls(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            return true;
    }
    return false;
}

int hiraganaCount(const QString& text)
{
    int count = 0;
    for (QChar c : text) { // the block lies in the BMP: no surrogate can match
        if (c.unicode() >= 0x3040 && c.unicode() <= 0x309F)
            ++count;
    }
    return count;
}

// UTF-8 with each maximal subpart of an ill-formed sequence replaced by one U+FFFD (the practice
// the Unicode standard recommends; ICU's callback does the same but costs a call per error).
QString utf8Replacing(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* o = out.data();
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const uchar b = *p;
        if (b < 0x80) {
            *o++ = QChar(b);
            ++p;
            continue;
        }
        int length = 0;
        uchar low = 0x80, high = 0xBF; // the range of the second byte
        char32_t value = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            value = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            value = b & 0x0F;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            value = b & 0x07;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        }
        ++p;
        int taken = 1;
        while (length > 0 && taken < length && p < end) {
            const uchar c = *p;
            const uchar lo = taken == 1 ? low : 0x80;
            const uchar hi = taken == 1 ? high : 0xBF;
            if (c < lo || c > hi)
                break;
            value = (value << 6) | (c & 0x3F);
            ++p;
            ++taken;
        }
        if (length == 0 || taken < length) {
            *o++ = QChar(0xFFFD);
        } else if (value >= 0x10000) {
            *o++ = QChar::highSurrogate(value);
            *o++ = QChar::lowSurrogate(value);
        } else {
            *o++ = QChar(char16_t(value));
        }
    }
    out.resize(o - out.constData());
    return out;
}

// The detectors see at most this much of the input, starting just before its first byte outside
// ASCII (no multi-byte character of a candidate begins earlier). The chosen encoding must still
// decode the whole input strictly.
constexpr qsizetype detectionWindow = 128 * 1024;
// uchardet runs all its probers over every byte and is slow on bytes that fit none; a shorter
// window holds enough text for it.
constexpr qsizetype uchardetWindow = 16 * 1024;
constexpr qsizetype contextBeforeFirstHighByte = 256;
// ICU gives 10 to an encoding the bytes are merely "not incompatible with"; that is no evidence.
constexpr int minimumConfidence = 11;

QByteArrayView detectionSample(QByteArrayView bytes)
{
    qsizetype first = 0;
    while (first < bytes.size() && uchar(bytes[first]) < 0x80)
        ++first;
    const qsizetype start = std::max<qsizetype>(0, first - contextBeforeFirstHighByte);
    return bytes.sliced(start, std::min(detectionWindow, bytes.size() - start));
}

// The candidate a detector's answer stands for: the candidate of that name, or the candidate that
// is a superset of the answer for every byte the answer accepts (the strict decoding of the whole
// input decides in the end).
std::optional<Kodierung> candidateFor(const char* detectedName)
{
    if (!detectedName || !*detectedName)
        return std::nullopt;
    static const std::array<std::pair<QLatin1String, const char*>, 6> supersets { {
        { QLatin1String("ISO-8859-1"), "windows-1252" },
        { QLatin1String("ISO-8859-9"), "windows-1254" },
        { QLatin1String("TIS-620"), "windows-874" },
        { QLatin1String("ISO-8859-11"), "windows-874" },
        { QLatin1String("GB2312"), "gb18030" },
        { QLatin1String("UHC"), "euc-kr" },
    } };
    const QString name = QString::fromLatin1(detectedName);
    std::optional<Kodierung> k;
    for (const auto& [from, to] : supersets) {
        if (name.compare(from, Qt::CaseInsensitive) == 0) {
            k = kodierung(QString::fromLatin1(to));
            break;
        }
    }
    if (!k)
        k = kodierung(name);
    if (!k || !kandidaten().contains(*k))
        return std::nullopt;
    return k;
}

struct DetectorCloser {
    void operator()(UCharsetDetector* d) const { ucsdet_close(d); }
};

QList<QByteArray> icuProposals(QByteArrayView sample)
{
    QList<QByteArray> names;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
    if (U_FAILURE(status))
        return names;
    ucsdet_setText(detector.get(), sample.data(), int32_t(sample.size()), &status);
    int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    if (U_FAILURE(status) || !matches)
        return names;
    for (int32_t i = 0; i < count; ++i) { // highest confidence first
        UErrorCode s = U_ZERO_ERROR;
        const int32_t confidence = ucsdet_getConfidence(matches[i], &s);
        const char* name = ucsdet_getName(matches[i], &s);
        if (U_SUCCESS(s) && confidence >= minimumConfidence && name)
            names.append(QByteArray(name));
    }
    return names;
}

QByteArray uchardetProposal(QByteArrayView sample)
{
    uchardet_t detector = uchardet_new();
    if (!detector)
        return QByteArray();
    QByteArray name;
    if (uchardet_handle_data(detector, sample.data(), size_t(sample.size())) == 0) {
        uchardet_data_end(detector);
        name = QByteArray(uchardet_get_charset(detector));
    }
    uchardet_delete(detector);
    return name;
}

// The most likely candidate that decodes the whole input strictly into plausible text (no C1
// control characters), or nothing when none fits.
std::optional<Ergebnis> detectAmongCandidates(QByteArrayView bytes)
{
    const QByteArrayView sample = detectionSample(bytes);
    QList<Kodierung> tried;
    auto attempt = [&](const char* name) -> std::optional<Ergebnis> {
        const std::optional<Kodierung> k = candidateFor(name);
        if (!k || tried.contains(*k))
            return std::nullopt;
        tried.append(*k);
        std::optional<QString> text = k->decodeStrict(bytes);
        if (!text || hasC1Controls(*text))
            return std::nullopt;
        return Ergebnis { std::move(*text), *k };
    };
    for (const QByteArray& name : icuProposals(sample)) {
        if (auto found = attempt(name.constData()))
            return found;
    }
    // ICU's detector has no Thai recognizer and no opinion on short inputs; uchardet answers there.
    if (auto found = attempt(uchardetProposal(sample.first(std::min(sample.size(), uchardetWindow))).constData()))
        return found;
    return std::nullopt;
}

// Splits at every separator; empty pieces are dropped and do not count towards maxSplits (the
// rest after the last split is one piece).
QList<QStringView> splitOmittingEmpty(QStringView text, QChar separator, int maxSplits = -1)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != separator)
            continue;
        if (i > start) {
            pieces.append(text.sliced(start, i - start));
            if (maxSplits >= 0 && pieces.size() == maxSplits) {
                start = i + 1;
                if (start < text.size())
                    pieces.append(text.sliced(start));
                return pieces;
            }
        }
        start = i + 1;
    }
    if (start < text.size())
        pieces.append(text.sliced(start));
    return pieces;
}

QStringView trimmedOf(QStringView text, QStringView characters)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && characters.contains(text[begin]))
        ++begin;
    while (end > begin && characters.contains(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

Kodierung::Kodierung()
    : Kodierung(utf8())
{
}

Kodierung::Kodierung(QByteArray converter)
    : m_converter(std::move(converter))
{
    // Microsoft's code pages ("windows-1250" ... "windows-1258", "windows-874") define no C1
    // controls; ICU maps their undefined bytes to them.
    UErrorCode status = U_ZERO_ERROR;
    const char* windowsName = ucnv_getStandardName(m_converter.constData(), "WINDOWS", &status);
    m_c1Undefined = U_SUCCESS(status) && windowsName && qstrnicmp(windowsName, "windows-", 8) == 0;
}

Kodierung Kodierung::utf8() { static const Kodierung k = Kodierung(*canonicalConverterName("UTF-8")); return k; }

Kodierung Kodierung::utf16LittleEndian() { static const Kodierung k = known("UTF-16LE"); return k; }

Kodierung Kodierung::utf16BigEndian() { static const Kodierung k = known("UTF-16BE"); return k; }

Kodierung Kodierung::utf32LittleEndian() { static const Kodierung k = known("UTF-32LE"); return k; }

Kodierung Kodierung::utf32BigEndian() { static const Kodierung k = known("UTF-32BE"); return k; }

Kodierung Kodierung::windows1252() { static const Kodierung k = known("windows-1252"); return k; }

Kodierung Kodierung::shiftJIS() { static const Kodierung k = known("shift_jis"); return k; }

QString Kodierung::name() const
{
    for (const char* standard : { "MIME", "IANA", "WINDOWS" }) {
        UErrorCode status = U_ZERO_ERROR;
        const char* n = ucnv_getStandardName(m_converter.constData(), standard, &status);
        if (U_SUCCESS(status) && n && *n)
            return QString::fromLatin1(n);
    }
    return QString::fromLatin1(m_converter);
}

std::optional<QString> Kodierung::decodeStrict(QByteArrayView bytes) const
{
    std::optional<QString> text = convert(m_converter, bytes, UCNV_TO_U_CALLBACK_STOP);
    if (text && m_c1Undefined && hasC1Controls(*text))
        return std::nullopt;
    return text;
}

QString Kodierung::decodeReplacing(QByteArrayView bytes) const
{
    if (*this == utf8())
        return utf8Replacing(bytes);
    return convert(m_converter, bytes, UCNV_TO_U_CALLBACK_SUBSTITUTE).value_or(QString());
}

std::optional<Kodierung> kodierung(QStringView name)
{
    const QString trimmed = Unicode::lowercased(trimmedOf(name, u" \t\"'"));
    if (trimmed.isEmpty())
        return std::nullopt;
    // Registry names are printable ASCII.
    for (QChar c : trimmed) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return std::nullopt;
    }
    const QByteArray latin = trimmed.toLatin1();
    const std::optional<QByteArray> canonical = canonicalConverterName(latin.constData());
    if (!canonical)
        return std::nullopt;
    return Kodierung(*canonical);
}

const QList<Kodierung>& kandidaten()
{
    static const QList<Kodierung> list = [] {
        QList<Kodierung> result;
        for (const char* name : { "shift_jis", "euc-jp", "iso-2022-jp", "gb18030", "big5", "euc-kr", "windows-1250",
                                  "windows-1251", "windows-1252", "windows-1254", "windows-1256", "windows-874",
                                  "iso-8859-2" }) {
            if (std::optional<Kodierung> k = kodierung(QString::fromLatin1(name)))
                result.append(*k);
        }
        return result;
    }();
    return list;
}

Ergebnis erkenne(QByteArrayView bytes, const std::optional<QString>& angegeben)
{
    if (bytes.isEmpty())
        return Ergebnis { QString(), Kodierung::utf8() };

    // The UTF-32 little-endian mark begins with the UTF-16 little-endian one: it comes first.
    const std::array<std::pair<QByteArrayView, Kodierung>, 5> marks { {
        { QByteArrayView("\xEF\xBB\xBF", 3), Kodierung::utf8() },
        { QByteArrayView("\xFF\xFE\x00\x00", 4), Kodierung::utf32LittleEndian() },
        { QByteArrayView("\x00\x00\xFE\xFF", 4), Kodierung::utf32BigEndian() },
        { QByteArrayView("\xFF\xFE", 2), Kodierung::utf16LittleEndian() },
        { QByteArrayView("\xFE\xFF", 2), Kodierung::utf16BigEndian() },
    } };
    for (const auto& [mark, k] : marks) {
        if (bytes.startsWith(mark)) {
            if (std::optional<QString> text = k.decodeStrict(bytes.sliced(mark.size())))
                return Ergebnis { std::move(*text), k };
        }
    }

    if (angegeben) {
        if (std::optional<Kodierung> k = kodierung(*angegeben)) {
            if (std::optional<QString> text = k->decodeStrict(bytes))
                return Ergebnis { std::move(*text), *k };
        }
    }

    if (std::optional<QString> text = Kodierung::utf8().decodeStrict(bytes))
        return Ergebnis { std::move(*text), Kodierung::utf8() };

    if (std::optional<Ergebnis> detected = detectAmongCandidates(bytes)) {
        // Shift-JIS is easily taken for another candidate; hiragana are a sure sign of Japanese.
        if (!(detected->kodierung == Kodierung::shiftJIS())) {
            std::optional<QString> japanese = Kodierung::shiftJIS().decodeStrict(bytes);
            if (japanese && hiraganaCount(*japanese) >= 3)
                return Ergebnis { std::move(*japanese), Kodierung::shiftJIS() };
        }
        return *detected;
    }

    if (std::optional<QString> text = Kodierung::windows1252().decodeStrict(bytes))
        return Ergebnis { std::move(*text), Kodierung::windows1252() };

    return Ergebnis { Kodierung::utf8().decodeReplacing(bytes), Kodierung::utf8() };
}

QString lies(QByteArrayView bytes, const std::optional<QString>& angegeben)
{
    return erkenne(bytes, angegeben).text;
}

std::optional<QString> liesDatei(const QString& pfad)
{
    QFile file(pfad);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return erkenne(bytes).text;
}

std::optional<QString> zeichensatzInContentType(const std::optional<QString>& contentType)
{
    if (!contentType)
        return std::nullopt;
    for (QStringView piece : splitOmittingEmpty(*contentType, QLatin1Char(';'))) {
        const QList<QStringView> parts = splitOmittingEmpty(piece, QLatin1Char('='), 1);
        if (parts.size() != 2)
            continue;
        const QString key = Unicode::lowercased(Unicode::trimmedWhitespace(parts[0]));
        if (key != u"charset")
            continue;
        const QString value = Unicode::trimmedWhitespace(parts[1]);
        const QStringView unquoted = trimmedOf(value, u"\"' ");
        if (unquoted.isEmpty())
            return std::nullopt;
        return unquoted.toString();
    }
    return std::nullopt;
}

std::optional<QString> zeichensatzInHTML(QByteArrayView html)
{
    static const IcuRegex meta(QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_\\-:.]+)"),
                               IcuRegex::CaseInsensitive);
    if (!meta.isValid())
        return std::nullopt;
    const QString head = Kodierung::utf8().decodeReplacing(html.first(std::min<qsizetype>(html.size(), 4096)));
    const std::optional<IcuRegex::Match> match = meta.firstMatch(head);
    if (!match || !match->hasGroup(1))
        return std::nullopt;
    return match->captured(head, 1);
}

} // namespace Textkodierung
