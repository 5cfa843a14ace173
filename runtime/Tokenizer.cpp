/*
 * Turns text into token ids and back for a BPE vocabulary described by tokenizer.json. fromJson
 * fills the tables in Impl and builds the chains of normalizers, pre-tokenizers and decoders;
 * encoding and decoding only read them afterwards. Encoding cuts out the added tokens, normalizes
 * the text between them, splits it into words and merges each word's symbols by rank. Decoding
 * looks up each id's text and passes the list through the decoder chain. Text is handled as UTF-16
 * in QString, while vocabulary keys are UTF-8 bytes, so the helpers at the top convert at each
 * border. In strict mode a component type the factories don't know throws; otherwise that
 * component is left out.
 */
#include "runtime/Tokenizer.h"

#include "foundation/IcuRegex.h"
#include "runtime/ModelConfig.h"
#include "runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

#include <algorithm>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace qrt {

namespace {

// The size is passed explicitly, so a token that contains a zero byte is not cut short there.
std::string utf8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

// UTF-8 to text keeping a leading U+FEFF (QString::fromUtf8 drops it as a byte-order mark, but
// in a vocabulary it is an ordinary character).
QString fromUtf8(const char* data, qsizetype size)
{
    // Stateless makes each call complete in itself: a sequence cut off at the end counts as
    // invalid here instead of being held back for a following call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(data, size));
}

QString fromUtf8(const std::string& s)
{
    return fromUtf8(s.data(), qsizetype(s.size()));
}

// The byte-level alphabet of GPT-2: every byte has a printable character.
struct ByteAlphabet {
    // The two tables are inverses of each other: encoding maps each byte of a word to its
    // character, and ByteLevelDecoder maps characters back to bytes.
    std::string byteToChar[256];
    std::unordered_map<uint32_t, uint8_t> charToByte;
    ByteAlphabet()
    {
        // n counts the bytes that have no printable character of their own; they get code points
        // from 256 upwards in byte order. Bytes 0 to 32 are the first 33 of them, so the space
        // (32) becomes 256 + 32 = 288, U+0120, while "A" stays 65. Vocabularies of this kind are
        // written in exactly this alphabet, so the order must not change.
        int n = 0;
        for (int b = 0; b < 256; ++b) {
            const bool printable = (b >= 33 && b <= 126) || (b >= 161 && b <= 172) || (b >= 174 && b <= 255);
            const uint32_t cp = printable ? uint32_t(b) : uint32_t(256 + n++);
            byteToChar[b] = utf8(QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1));
            charToByte[cp] = uint8_t(b);
        }
    }
};
const ByteAlphabet& byteAlphabet()
{
    // Built on first use and shared from then on; the language guarantees that a local static is
    // initialized once even when several threads arrive together.
    static const ByteAlphabet a;
    return a;
}

// Length of the UTF-8 sequence starting with byte c.
int utf8Length(unsigned char c)
{
    // The leading bits give the length: 0xE2 is 11100010 in binary, and shifted right by 4 it is
    // 14, so three bytes.
    if (c < 0x80)
        return 1;
    if ((c >> 5) == 6)
        return 2;
    if ((c >> 4) == 14)
        return 3;
    if ((c >> 3) == 30)
        return 4;
    // A continuation byte or an invalid lead byte counts as one byte, so a loop that steps by this
    // length always moves forward.
    return 1;
}

[[noreturn]] void unsupported(const char* what, const QString& type)
{
    throw RuntimeError(QStringLiteral("The tokenizer uses an unsupported %1 \"%2\".").arg(QLatin1String(what), type));
}

// --- pattern (String or Regex) ----------------------------------------------------------------

struct Pattern {
    // Used only when regex is empty. An empty literal matches nothing and replaces nothing.
    QString literal;
    std::optional<IcuRegex> regex;

    static Pattern from(const QJsonObject& o)
    {
        // The expression is checked once at load time, so a malformed one stops the loading with
        // its text and error rather than showing up while text is encoded. An object with neither
        // key yields an empty literal.
        Pattern p;
        if (o.contains(QLatin1String("Regex"))) {
            p.regex = IcuRegex(o.value(QLatin1String("Regex")).toString());
            if (!p.regex->isValid())
                throw RuntimeError(QStringLiteral("The tokenizer's pattern %1 is not a valid expression: %2").arg(p.regex->pattern(), p.regex->errorString()));
        } else {
            p.literal = o.value(QLatin1String("String")).toString();
        }
        return p;
    }

    // Matches as [start, end) pairs in UTF-16 offsets.
    std::vector<std::pair<qsizetype, qsizetype>> matches(const QString& text) const
    {
        // The pairs come in ascending order and don't overlap, which splitBy and replaceAll rely
        // on when they copy the text between them. Empty regex matches are dropped, since they
        // would yield empty pieces.
        std::vector<std::pair<qsizetype, qsizetype>> out;
        if (regex) {
            for (const auto& m : regex->allMatches(text))
                if (m.end > m.start)
                    out.push_back({ m.start, m.end });
        } else if (!literal.isEmpty()) {
            qsizetype from = 0;
            for (;;) {
                const qsizetype at = text.indexOf(literal, from);
                if (at < 0)
                    break;
                out.push_back({ at, at + literal.size() });
                // The search resumes after the match, so matches can't overlap: "aa" in "aaa" is
                // found once, at [0, 2).
                from = at + literal.size();
            }
        }
        return out;
    }

    QString replaceAll(const QString& text, const QString& content) const
    {
        // QString::replace changes its object in place, hence the copy of the constant input.
        if (!regex)
            return literal.isEmpty() ? text : QString(text).replace(literal, content);
        QString out;
        qsizetype last = 0;
        // Copies the gap before each match, then the content. The content goes in literally:
        // references to groups of the expression are not expanded. With "\d+" replaced by "#",
        // "a12b" gives "a", "#" and finally the tail "b".
        for (const auto& [s, e] : matches(text)) {
            out += QStringView(text).mid(last, s - last);
            out += content;
            last = e;
        }
        out += QStringView(text).mid(last);
        return out;
    }
};

// --- normalizers ------------------------------------------------------------------------------

struct Normalizer {
    virtual ~Normalizer() = default;
    virtual QString apply(const QString& s) const = 0;
};

// Applies its parts in the order of the file, each to the result of the one before. The order
// matters: a Replace that looks for a space sees the character a preceding Prepend has added.
struct SequenceNormalizer : Normalizer {
    std::vector<std::unique_ptr<Normalizer>> parts;
    QString apply(const QString& s) const override
    {
        QString r = s;
        for (const auto& p : parts)
            r = p->apply(r);
        return r;
    }
};

// Brings equivalent spellings to one form, so that they find the same vocabulary entries: in form
// C, "e" followed by a combining acute accent becomes the single character U+00E9.
struct UnicodeNormalizer : Normalizer {
    QString::NormalizationForm form;
    explicit UnicodeNormalizer(QString::NormalizationForm f) : form(f) {}
    QString apply(const QString& s) const override { return s.normalized(form); }
};

struct LowercaseNormalizer : Normalizer {
    QString apply(const QString& s) const override { return s.toLower(); }
};

struct ReplaceNormalizer : Normalizer {
    Pattern pattern;
    QString content;
    QString apply(const QString& s) const override { return pattern.replaceAll(s, content); }
};

// Empty text stays empty, so no token arises from a prefix alone. The encoder normalizes each
// stretch between raw added tokens separately, so every non-empty stretch gets the prefix, not
// just the start of the text.
struct PrependNormalizer : Normalizer {
    QString prefix;
    QString apply(const QString& s) const override { return s.isEmpty() ? s : prefix + s; }
};

struct StripNormalizer : Normalizer {
    bool left = true, right = true;
    QString apply(const QString& s) const override
    {
        // Both loops stop where b and e meet, so text made only of white space gives an empty
        // string rather than a negative length.
        qsizetype b = 0, e = s.size();
        if (left)
            while (b < e && s.at(b).isSpace())
                ++b;
        if (right)
                while (e > b && s.at(e - 1).isSpace())
                    --e;
        return s.mid(b, e - b);
    }
};

// Builds a normalizer from its JSON description, recursing for a Sequence. Null means "no
// normalization": it is returned for a missing or null description and, when not strict, for an
// unknown type. A Sequence leaves out null parts, so its apply never meets one.
std::unique_ptr<Normalizer> makeNormalizer(const QJsonValue& v, bool strict)
{
    if (!v.isObject())
        return nullptr;
    const QJsonObject o = v.toObject();
    const QString type = o.value(QLatin1String("type")).toString();
    if (type == QLatin1String("Sequence")) {
        auto seq = std::make_unique<SequenceNormalizer>();
        for (const QJsonValue& p : o.value(QLatin1String("normalizers")).toArray())
            if (auto n = makeNormalizer(p, strict))
                seq->parts.push_back(std::move(n));
        return seq;
    }
    if (type == QLatin1String("NFC")) return std::make_unique<UnicodeNormalizer>(QString::NormalizationForm_C);
    if (type == QLatin1String("NFD")) return std::make_unique<UnicodeNormalizer>(QString::NormalizationForm_D);
    if (type == QLatin1String("NFKC")) return std::make_unique<UnicodeNormalizer>(QString::NormalizationForm_KC);
    if (type == QLatin1String("NFKD")) return std::make_unique<UnicodeNormalizer>(QString::NormalizationForm_KD);
    if (type == QLatin1String("Lowercase")) return std::make_unique<LowercaseNormalizer>();
    if (type == QLatin1String("Replace")) {
        auto r = std::make_unique<ReplaceNormalizer>();
        r->pattern = Pattern::from(o.value(QLatin1String("pattern")).toObject());
        r->content = o.value(QLatin1String("content")).toString();
        return r;
    }
    if (type == QLatin1String("Prepend")) {
        auto p = std::make_unique<PrependNormalizer>();
        p->prefix = o.value(QLatin1String("prepend")).toString();
        return p;
    }
    if (type == QLatin1String("Strip")) {
        auto s = std::make_unique<StripNormalizer>();
        // A flag missing from the file counts as true, so a bare Strip trims both ends.
        s->left = o.value(QLatin1String("strip_left")).toBool(true);
        s->right = o.value(QLatin1String("strip_right")).toBool(true);
        return s;
    }
    if (strict)
        unsupported("normalizer", type);
    return nullptr;
}

// --- pre-tokenizers ---------------------------------------------------------------------------

enum class SplitBehavior { Removed, Isolated, MergedWithPrevious, MergedWithNext, Contiguous };

// Cuts s at the given matches and arranges the pieces by behavior. The matches must be ascending
// and must not overlap. The text is first covered without gaps by spans, each flagged as match or
// not; invert swaps the flags, so that the pattern describes the content instead of the delimiter.
// The examples below split "a-b" at "-".
std::vector<QString> splitBy(const QString& s, const std::vector<std::pair<qsizetype, qsizetype>>& matches, SplitBehavior behavior, bool invert)
{
    // Pieces as (start, end, isMatch).
    struct Span {
        qsizetype s, e;
        bool match;
    };
    std::vector<Span> spans;
    qsizetype last = 0;
    for (const auto& [b, e] : matches) {
        // Adjacent matches leave no gap, and no empty span is made for them.
        if (b > last)
            spans.push_back({ last, b, invert });
        spans.push_back({ b, e, !invert });
        last = e;
    }
    if (last < s.size())
        spans.push_back({ last, s.size(), invert });
    std::vector<QString> out;
    switch (behavior) {
    // Drops the delimiters: "a-b" gives "a" and "b". With invert the text between the matches is
    // dropped and the matches remain.
    case SplitBehavior::Removed:
        for (const Span& sp : spans)
            if (!sp.match)
                out.push_back(s.mid(sp.s, sp.e - sp.s));
        break;
    // Every span becomes a piece: "a", "-", "b".
    case SplitBehavior::Isolated:
        for (const Span& sp : spans)
            out.push_back(s.mid(sp.s, sp.e - sp.s));
        break;
    // A piece grows until a match closes it: "a-b" gives "a-" and "b". The test for the last span
    // emits trailing text that no match closes.
    case SplitBehavior::MergedWithPrevious: {
        qsizetype start = -1;
        for (size_t i = 0; i < spans.size(); ++i) {
            if (start < 0)
                start = spans[i].s;
            if (spans[i].match || i + 1 == spans.size()) {
                out.push_back(s.mid(start, spans[i].e - start));
                start = -1;
            }
        }
        break;
    }
    // A match opens a new piece, so what was gathered before it is emitted first: "a-b" gives "a"
    // and "-b". Two matches in a row, as in "--b", give "-" and "-b". The piece still open after
    // the loop runs to the end of the text.
    case SplitBehavior::MergedWithNext: {
        qsizetype start = -1;
        for (size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].match && start >= 0) {
                out.push_back(s.mid(start, spans[i].s - start));
                start = -1;
            }
            if (start < 0)
                start = spans[i].s;
        }
        if (start >= 0)
            out.push_back(s.mid(start));
        break;
    }
    // Like Isolated, except that a span flagged as match joins the one before it when that is a
    // match too: "a--b" gives "a", "--", "b".
    case SplitBehavior::Contiguous: {
        for (size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].match && !out.empty() && i > 0 && spans[i - 1].match)
                out.back() += s.mid(spans[i].s, spans[i].e - spans[i].s);
            else
                out.push_back(s.mid(spans[i].s, spans[i].e - spans[i].s));
        }
        break;
    }
    }
    out.erase(std::remove_if(out.begin(), out.end(), [](const QString& p) { return p.isEmpty(); }), out.end());
    return out;
}

struct PreTokenizer {
    virtual ~PreTokenizer() = default;
    // Splits a piece; `first` tells whether it is the first piece of the input.
    virtual std::vector<QString> split(const QString& piece, bool first) const = 0;
    // Byte-level pre-tokenizers map every piece to the byte alphabet at the end.
    virtual bool byteLevel() const { return false; }
};

// Passes every piece through each part in turn, so a later part can only split further what the
// earlier ones left. A piece counts as first only if it heads the list and the input itself was
// first; otherwise a part that adds a leading space would add one in the middle of the text.
struct SequencePreTokenizer : PreTokenizer {
    std::vector<std::unique_ptr<PreTokenizer>> parts;
    std::vector<QString> split(const QString& piece, bool first) const override
    {
        std::vector<QString> pieces { piece };
        for (const auto& p : parts) {
            std::vector<QString> next;
            for (size_t i = 0; i < pieces.size(); ++i)
                for (QString& s : p->split(pieces[i], first && i == 0))
                    next.push_back(std::move(s));
            pieces = std::move(next);
        }
        return pieces;
    }
    // One byte-level part is enough: the mapping is done once by encodeSegment after all
    // splitting, so later parts in the sequence still see the ordinary characters.
    bool byteLevel() const override
    {
        return std::any_of(parts.begin(), parts.end(), [](const auto& p) { return p->byteLevel(); });
    }
};

struct SplitPreTokenizer : PreTokenizer {
    Pattern pattern;
    SplitBehavior behavior = SplitBehavior::Isolated;
    bool invert = false;
    std::vector<QString> split(const QString& piece, bool) const override { return splitBy(piece, pattern.matches(piece), behavior, invert); }
};

// Contractions, then letters, digits or other signs with an optional leading space, then white
// space. The lookahead leaves the last space of a run to the following word: "a  b" with two
// spaces gives "a", " " and " b".
const char* kGpt2Pattern = "'s|'t|'re|'ve|'m|'ll|'d| ?\\p{L}+| ?\\p{N}+| ?[^\\s\\p{L}\\p{N}]+|\\s+(?!\\S)|\\s+";

struct ByteLevelPreTokenizer : PreTokenizer {
    bool addPrefixSpace = false;
    bool useRegex = true;
    IcuRegex regex { QString::fromLatin1(kGpt2Pattern) };
    std::vector<QString> split(const QString& piece, bool first) const override
    {
        // The space is added before splitting, so that the expression attaches it to the first
        // word; the word then has the same form as one in the middle of a sentence.
        QString s = piece;
        if (addPrefixSpace && first && !s.startsWith(QLatin1Char(' ')))
            s.prepend(QLatin1Char(' '));
        // Without the expression the piece stays whole, as when an earlier Split in a Sequence has
        // already cut it. It still counts as byte-level.
        if (!useRegex)
            return { s };
        std::vector<std::pair<qsizetype, qsizetype>> m;
        for (const auto& x : regex.allMatches(s))
            if (x.end > x.start)
                m.push_back({ x.start, x.end });
        return splitBy(s, m, SplitBehavior::Isolated, false);
    }
    bool byteLevel() const override { return true; }
};

// Makes spaces visible as the replacement character and lets each word begin with it: "a b"
// becomes the pieces "▁a" and "▁b" under the scheme "always". With "first" only the first piece of
// the input gets the added mark, and with "never" none does.
struct MetaspacePreTokenizer : PreTokenizer {
    QString replacement = QStringLiteral("\u2581");
    QString prependScheme = QStringLiteral("always");
    bool splitPieces = true;
    std::vector<QString> split(const QString& piece, bool first) const override
    {
        QString s = piece;
        s.replace(QLatin1Char(' '), replacement);
        // Text that already starts with the mark, because it began with a space, doesn't get a
        // second one.
        if ((prependScheme == QLatin1String("always") || (prependScheme == QLatin1String("first") && first)) && !s.startsWith(replacement))
            s.prepend(replacement);
        if (!splitPieces)
            return { s };
        // MergedWithNext puts each mark at the head of the word after it. A run of marks gives one
        // piece per mark, the last of them joined to the word.
        Pattern p;
        p.literal = replacement;
        return splitBy(s, p.matches(s), SplitBehavior::MergedWithNext, false);
    }
};

struct RegexPreTokenizer : PreTokenizer {
    IcuRegex regex;
    SplitBehavior behavior;
    explicit RegexPreTokenizer(const char* pattern, SplitBehavior b) : regex(QString::fromLatin1(pattern)), behavior(b) {}
    std::vector<QString> split(const QString& piece, bool) const override
    {
        std::vector<std::pair<qsizetype, qsizetype>> m;
        for (const auto& x : regex.allMatches(piece))
            if (x.end > x.start)
                m.push_back({ x.start, x.end });
        return splitBy(piece, m, behavior, false);
    }
};

// The counterpart of makeNormalizer for splitting, with the same meaning of null and of strict. An
// unknown split behavior throws even when not strict, since leaving the default in place would cut
// the text differently from what the file asks for.
std::unique_ptr<PreTokenizer> makePreTokenizer(const QJsonValue& v, bool strict)
{
    if (!v.isObject())
        return nullptr;
    const QJsonObject o = v.toObject();
    const QString type = o.value(QLatin1String("type")).toString();
    if (type == QLatin1String("Sequence")) {
        auto seq = std::make_unique<SequencePreTokenizer>();
        for (const QJsonValue& p : o.value(QLatin1String("pretokenizers")).toArray())
            if (auto n = makePreTokenizer(p, strict))
                seq->parts.push_back(std::move(n));
        return seq;
    }
    if (type == QLatin1String("Split")) {
        auto s = std::make_unique<SplitPreTokenizer>();
        s->pattern = Pattern::from(o.value(QLatin1String("pattern")).toObject());
        const QString b = o.value(QLatin1String("behavior")).toString();
        if (b == QLatin1String("Removed")) s->behavior = SplitBehavior::Removed;
        else if (b == QLatin1String("Isolated")) s->behavior = SplitBehavior::Isolated;
        else if (b == QLatin1String("MergedWithPrevious")) s->behavior = SplitBehavior::MergedWithPrevious;
        else if (b == QLatin1String("MergedWithNext")) s->behavior = SplitBehavior::MergedWithNext;
        else if (b == QLatin1String("Contiguous")) s->behavior = SplitBehavior::Contiguous;
        else unsupported("split behavior", b);
        s->invert = o.value(QLatin1String("invert")).toBool(false);
        return s;
    }
    if (type == QLatin1String("ByteLevel")) {
        auto b = std::make_unique<ByteLevelPreTokenizer>();
        b->addPrefixSpace = o.value(QLatin1String("add_prefix_space")).toBool(false);
        b->useRegex = o.value(QLatin1String("use_regex")).toBool(true);
        return b;
    }
    if (type == QLatin1String("Metaspace")) {
        auto m = std::make_unique<MetaspacePreTokenizer>();
        m->replacement = o.value(QLatin1String("replacement")).toString(QStringLiteral("\u2581"));
        // Two spellings of one setting: prepend_scheme wins if present, otherwise the boolean
        // add_prefix_space is translated, with a missing value meaning "always".
        if (o.contains(QLatin1String("prepend_scheme")))
            m->prependScheme = o.value(QLatin1String("prepend_scheme")).toString();
        else
            m->prependScheme = o.value(QLatin1String("add_prefix_space")).toBool(true) ? QStringLiteral("always") : QStringLiteral("never");
        m->splitPieces = o.value(QLatin1String("split")).toBool(true);
        return m;
    }
    if (type == QLatin1String("Whitespace"))
        return std::make_unique<RegexPreTokenizer>("\\w+|[^\\w\\s]+", SplitBehavior::Removed);
    if (type == QLatin1String("WhitespaceSplit"))
        return std::make_unique<RegexPreTokenizer>("\\s+", SplitBehavior::Removed);
    // With individual_digits "123" becomes three pieces, without it one. Isolated keeps the digits
    // as pieces of their own beside the text around them.
    if (type == QLatin1String("Digits"))
        return std::make_unique<RegexPreTokenizer>(o.value(QLatin1String("individual_digits")).toBool(false) ? "\\p{Nd}" : "\\p{Nd}+", SplitBehavior::Isolated);
    if (strict)
        unsupported("pre-tokenizer", type);
    return nullptr;
}

// --- decoders ---------------------------------------------------------------------------------

struct Decoder {
    virtual ~Decoder() = default;
    virtual std::vector<std::string> apply(std::vector<std::string> tokens) const = 0;
};

struct SequenceDecoder : Decoder {
    std::vector<std::unique_ptr<Decoder>> parts;
    std::vector<std::string> apply(std::vector<std::string> tokens) const override
    {
        for (const auto& p : parts)
            tokens = p->apply(std::move(tokens));
        return tokens;
    }
};

// Bytes as text, every invalid sequence replaced by U+FFFD.
std::string lossyUtf8(const std::string& bytes)
{
    return utf8(fromUtf8(bytes));
}

// Reverses the byte alphabet. All bytes are gathered before the conversion to text, since a
// character such as U+20AC has three bytes that may be spread over several tokens; converting
// token by token would turn each fragment into U+FFFD. The result is one string, so decoders after
// this one no longer see token borders.
struct ByteLevelDecoder : Decoder {
    std::vector<std::string> apply(std::vector<std::string> tokens) const override
    {
        const auto& alpha = byteAlphabet();
        std::string bytes;
        for (const std::string& t : tokens) {
            const QString s = fromUtf8(t);
            std::string mapped;
            bool ok = true;
            for (char32_t cp : s.toUcs4()) {
                auto it = alpha.charToByte.find(uint32_t(cp));
                // A token with a character outside the alphabet, such as an added token containing
                // a plain space, was never byte-mapped; its text is taken over unchanged as a
                // whole rather than partly mapped.
                if (it == alpha.charToByte.end()) {
                    ok = false;
                    break;
                }
                mapped.push_back(char(it->second));
            }
            bytes += ok ? mapped : t;
        }
        return { lossyUtf8(bytes) };
    }
};

struct ReplaceDecoder : Decoder {
    Pattern pattern;
    QString content;
    std::vector<std::string> apply(std::vector<std::string> tokens) const override
    {
        for (std::string& t : tokens)
            t = utf8(pattern.replaceAll(fromUtf8(t), content));
        return tokens;
    }
};

// Joins runs of byte tokens such as "<0xE2>", "<0x82>", "<0xAC>" into the characters they spell,
// here U+20AC. Other tokens pass through unchanged and end the run.
struct ByteFallbackDecoder : Decoder {
    std::vector<std::string> apply(std::vector<std::string> tokens) const override
    {
        std::vector<std::string> out;
        std::string pending;
        int pendingCount = 0;
        auto flush = [&] {
            if (pendingCount == 0)
                return;
            // The round trip changes the bytes exactly when they aren't valid UTF-8. Then the run
            // is given up as a whole, with one U+FFFD for each byte, even if part of it was
            // readable.
            if (utf8(fromUtf8(pending)) == pending)
                out.push_back(pending);
            else
                for (int i = 0; i < pendingCount; ++i)
                    out.push_back("\xEF\xBF\xBD");
            pending.clear();
            pendingCount = 0;
        };
        for (std::string& t : tokens) {
            // Exactly "<0x", two characters and ">". If these two aren't a hexadecimal number, the
            // token falls through and is kept as ordinary text.
            if (t.size() == 6 && t.compare(0, 3, "<0x") == 0 && t[5] == '>') {
                bool ok = false;
                const int v = QByteArray::fromStdString(t.substr(3, 2)).toInt(&ok, 16);
                if (ok) {
                    pending.push_back(char(v));
                    ++pendingCount;
                    continue;
                }
            }
            flush();
            out.push_back(std::move(t));
        }
        // A run that reaches the end of the list has no ordinary token after it to flush it.
        flush();
        return out;
    }
};

// Joins everything into one token. In a sequence this changes the meaning of the decoders after
// it: a Strip that follows trims the start of the whole text instead of the start of every token.
struct FuseDecoder : Decoder {
    std::vector<std::string> apply(std::vector<std::string> tokens) const override
    {
        std::string all;
        for (const auto& t : tokens)
            all += t;
        return { all };
    }
};

// Removes up to start copies of the content from the front of each token and up to stop copies
// from its end. With the content " " and start 1, "  a" keeps one of its two spaces.
struct StripDecoder : Decoder {
    QString content;
    int start = 0, stop = 0;
    std::vector<std::string> apply(std::vector<std::string> tokens) const override
    {
        for (std::string& t : tokens) {
            QString s = fromUtf8(t);
            // An empty content would match forever (start and stop come from the file).
            for (int i = 0; i < start && !content.isEmpty() && s.startsWith(content); ++i)
                s.remove(0, content.size());
            for (int i = 0; i < stop && !content.isEmpty() && s.endsWith(content); ++i)
                s.chop(content.size());
            t = utf8(s);
        }
        return tokens;
    }
};

struct MetaspaceDecoder : Decoder {
    QString replacement = QStringLiteral("\u2581");
    bool stripFirst = true;
    std::vector<std::string> apply(std::vector<std::string> tokens) const override
    {
        for (size_t i = 0; i < tokens.size(); ++i) {
            QString s = fromUtf8(tokens[i]).replace(replacement, QStringLiteral(" "));
            // Takes back the mark the pre-tokenizer added in front of the text. Only the first
            // token is touched: the leading spaces of later ones separate the words.
            if (i == 0 && stripFirst && s.startsWith(QLatin1Char(' ')))
                s.remove(0, 1);
            tokens[i] = utf8(s);
        }
        return tokens;
    }
};

// The counterpart of the two factories above for decoding. With no decoder at all,
// Tokenizer::decode just joins the token texts.
std::unique_ptr<Decoder> makeDecoder(const QJsonValue& v, bool strict)
{
    if (!v.isObject())
        return nullptr;
    const QJsonObject o = v.toObject();
    const QString type = o.value(QLatin1String("type")).toString();
    if (type == QLatin1String("Sequence")) {
        auto seq = std::make_unique<SequenceDecoder>();
        for (const QJsonValue& p : o.value(QLatin1String("decoders")).toArray())
            if (auto d = makeDecoder(p, strict))
                seq->parts.push_back(std::move(d));
        return seq;
    }
    if (type == QLatin1String("ByteLevel")) return std::make_unique<ByteLevelDecoder>();
    if (type == QLatin1String("ByteFallback")) return std::make_unique<ByteFallbackDecoder>();
    if (type == QLatin1String("Fuse")) return std::make_unique<FuseDecoder>();
    if (type == QLatin1String("Replace")) {
        auto r = std::make_unique<ReplaceDecoder>();
        r->pattern = Pattern::from(o.value(QLatin1String("pattern")).toObject());
        r->content = o.value(QLatin1String("content")).toString();
        return r;
    }
    if (type == QLatin1String("Strip")) {
        auto s = std::make_unique<StripDecoder>();
        s->content = o.value(QLatin1String("content")).toString();
        s->start = o.value(QLatin1String("start")).toInt();
        s->stop = o.value(QLatin1String("stop")).toInt();
        return s;
    }
    if (type == QLatin1String("Metaspace")) {
        auto m = std::make_unique<MetaspaceDecoder>();
        m->replacement = o.value(QLatin1String("replacement")).toString(QStringLiteral("\u2581"));
        const QString scheme = o.value(QLatin1String("prepend_scheme")).toString(QStringLiteral("always"));
        // Either spelling of the setting can switch the stripping off. Without an added mark, a
        // leading space belongs to the text and must stay.
        m->stripFirst = scheme != QLatin1String("never") && o.value(QLatin1String("add_prefix_space")).toBool(true);
        return m;
    }
    if (strict)
        unsupported("decoder", type);
    return nullptr;
}

struct AddedToken {
    int32_t id;
    QString content;
    bool special, lstrip, rstrip, normalized, singleWord;
};

// A trie over UTF-16 units for the leftmost-longest match of the added tokens.
struct AddedTrie {
    struct Node {
        // Indices into nodes rather than pointers, since the vector moves its elements when it
        // grows.
        std::unordered_map<char16_t, int> next;
        // Index into Impl::added, not a token id; -1 marks a node that is only on the way to a
        // longer token.
        int token = -1;
    };
    std::vector<Node> nodes { Node {} };
    void insert(const QString& s, int token)
    {
        int n = 0;
        for (QChar c : s) {
            auto it = nodes[size_t(n)].next.find(c.unicode());
            if (it == nodes[size_t(n)].next.end()) {
                // push_back may reallocate and so invalidate references and iterators into the old
                // nodes; the parent is therefore looked up again by index on the next lines.
                nodes.push_back(Node {});
                const int created = int(nodes.size()) - 1;
                nodes[size_t(n)].next.emplace(c.unicode(), created);
                n = created;
            } else {
                n = it->second;
            }
        }
        // If two added tokens have the same content, the later one takes the node.
        nodes[size_t(n)].token = token;
    }
    // Longest token starting at `at`: (token index, length) or (-1, 0).
    std::pair<int, qsizetype> longest(const QString& s, qsizetype at) const
    {
        int n = 0;
        std::pair<int, qsizetype> best { -1, 0 };
        for (qsizetype i = at; i < s.size(); ++i) {
            auto it = nodes[size_t(n)].next.find(s.at(i).unicode());
            if (it == nodes[size_t(n)].next.end())
                break;
            n = it->second;
            // The walk goes on after a hit, so a longer token replaces a shorter one: with "<a"
            // and "<a>" in the trie, "<a>b" gives the length 3. It ends at the first unit that has
            // no branch.
            if (nodes[size_t(n)].token >= 0)
                best = { nodes[size_t(n)].token, i - at + 1 };
        }
        return best;
    }
    // The root always exists, so one node means that nothing was inserted.
    bool empty() const { return nodes.size() == 1; }
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

struct Tokenizer::Impl {
    bool strict = true;
    // BPE model
    std::unordered_map<std::string, int32_t> vocab;
    // Indexed by id. Ids that neither the vocabulary nor an added token uses hold an empty string.
    std::vector<std::string> idToToken;
    // Keyed by the ids of both halves. The rank is the merge's position in the file, and a lower
    // rank is applied earlier.
    std::unordered_map<uint64_t, std::pair<int32_t, int32_t>> merges; // (left, right) -> (rank, merged id)
    std::optional<int32_t> unkId;
    bool byteFallback = false;
    bool fuseUnk = false;
    bool ignoreMerges = false;
    std::string continuingPrefix, endOfWordSuffix;
    // The ids of the tokens "<0x00>" to "<0xFF>", valid only while hasByteTokens is true.
    int32_t byteTokens[256];
    bool hasByteTokens = false;

    std::unique_ptr<Normalizer> normalizer;
    std::unique_ptr<PreTokenizer> preTokenizer;
    std::unique_ptr<Decoder> decoder;
    std::vector<AddedToken> added;
    std::unordered_map<int32_t, size_t> addedById;
    std::unordered_map<std::string, int32_t> addedByContent;
    // Two tries, as raw tokens are looked for in the text as given and the others after
    // normalization.
    AddedTrie rawTrie, normalizedTrie;

    // Post-processor: ids before and after the sequence when special tokens are added.
    std::vector<int32_t> prefixIds, suffixIds;

    // The cast to unsigned keeps b from being sign-extended over the upper half. The pair is
    // ordered: key(1, 2) and key(2, 1) differ.
    static uint64_t key(int32_t a, int32_t b) { return (uint64_t(uint32_t(a)) << 32) | uint32_t(b); }

    void bpe(const std::string& word, std::vector<int32_t>& out) const;
    void encodeSegment(const QString& segment, bool first, std::vector<int32_t>& out) const;
    void splitAdded(const QString& text, const AddedTrie& trie, std::vector<std::pair<QString, int32_t>>& pieces) const;
};

// Encodes one word: splits it into characters, looks up their ids and then keeps joining the
// adjacent pair of lowest rank until no pair has a merge. Symbols form a linked list inside a
// vector, and a priority queue holds the possible merges, so a merge touches only its two
// neighbours instead of rescanning the word. Ids are appended to out; an empty word adds none.
void Tokenizer::Impl::bpe(const std::string& word, std::vector<int32_t>& out) const
{
    if (word.empty())
        return;
    // A word that is a vocabulary entry as a whole is taken directly here; the merges are used
    // only if it isn't.
    if (ignoreMerges) {
        auto it = vocab.find(word);
        if (it != vocab.end()) {
            out.push_back(it->second);
            return;
        }
    }
    struct Sym {
        int32_t id;
        int prev, next;
        bool alive;
    };
    std::vector<Sym> syms;
    bool lastUnk = false;
    for (size_t i = 0; i < word.size();) {
        // The limit keeps the last character inside the word even if its lead byte promises more
        // bytes than remain.
        const size_t len = std::min<size_t>(size_t(utf8Length(static_cast<unsigned char>(word[i]))), word.size() - i);
        std::string ch = word.substr(i, len);
        // The prefix marks every character but the first and the suffix marks the last one. With
        // "##" and "</w>", the word "ab" looks up "a" and "##b</w>". A word of one character gets
        // only the suffix.
        if (i > 0 && !continuingPrefix.empty())
            ch = continuingPrefix + ch;
        if (i + len == word.size() && !endOfWordSuffix.empty())
            ch += endOfWordSuffix;
        auto it = vocab.find(ch);
        if (it != vocab.end()) {
            syms.push_back({ it->second, 0, 0, true });
            lastUnk = false;
        } else if (byteFallback && hasByteTokens) {
            // The raw bytes of the character are used here, without prefix or suffix, since byte
            // tokens stand for single bytes.
            for (size_t b = 0; b < len; ++b)
                syms.push_back({ byteTokens[static_cast<unsigned char>(word[i + b])], 0, 0, true });
            lastUnk = false;
        } else if (unkId) {
            // With fuseUnk a run of unknown characters gives a single unknown token; a known
            // character in between starts a new run. If there is no unknown token either, the
            // character adds nothing to the output.
            if (!(fuseUnk && lastUnk))
                syms.push_back({ *unkId, 0, 0, true });
            lastUnk = true;
        }
        i += len;
    }
    const int n = int(syms.size());
    // Links are set only now, because the loop above adds zero, one or several symbols per
    // character. -1 marks both ends.
    for (int i = 0; i < n; ++i) {
        syms[size_t(i)].prev = i - 1;
        syms[size_t(i)].next = i + 1 < n ? i + 1 : -1;
    }
    struct Candidate {
        int32_t rank;
        int left, right;
        int32_t merged;
        // Together with std::greater this puts the lowest rank on top and, among equal ranks, the
        // leftmost pair. Symbols never move in the vector, so the index gives the position in the
        // word.
        bool operator>(const Candidate& o) const { return rank != o.rank ? rank > o.rank : left > o.left; }
    };
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<Candidate>> queue;
    auto consider = [&](int l, int r) {
        if (l < 0 || r < 0)
            return;
        auto it = merges.find(key(syms[size_t(l)].id, syms[size_t(r)].id));
        if (it != merges.end())
            queue.push({ it->second.first, l, r, it->second.second });
    };
    for (int i = 0; i + 1 < n; ++i)
        consider(i, i + 1);
    while (!queue.empty()) {
        const Candidate c = queue.top();
        queue.pop();
        Sym& l = syms[size_t(c.left)];
        // Entries are not removed from the queue when a merge makes them stale; they are
        // recognized here. The left symbol may have been absorbed, or its neighbour may no longer
        // be the one recorded.
        if (!l.alive || l.next != c.right || !syms[size_t(c.right)].alive)
            continue;
        // The neighbours may still be linked while one of them has grown, so the pair is looked up
        // again. In "abc" with b+c at rank 0 and a+b at rank 1, b becomes "bc" first; the waiting
        // a+b entry then finds the pair a, "bc", whose rank isn't 1, and is skipped.
        auto it = merges.find(key(l.id, syms[size_t(c.right)].id));
        if (it == merges.end() || it->second.first != c.rank)
            continue;
        Sym& r = syms[size_t(c.right)];
        // The left symbol takes over the merged id and the right one is unlinked. The left one
        // keeps its index, so the neighbour before it needs no change.
        l.id = c.merged;
        r.alive = false;
        l.next = r.next;
        if (r.next >= 0)
            syms[size_t(r.next)].prev = c.left;
        // Only the two pairs that include the new symbol can offer new merges. At the ends of the
        // word one index is -1, which consider ignores.
        consider(l.prev, c.left);
        consider(c.left, l.next);
    }
    for (const Sym& s : syms)
        if (s.alive)
            out.push_back(s.id);
}

// Splits ordinary text into words and encodes each by itself, so no merge can cross a word border.
// Without a pre-tokenizer the whole segment is one word.
void Tokenizer::Impl::encodeSegment(const QString& segment, bool first, std::vector<int32_t>& out) const
{
    std::vector<QString> pieces;
    if (preTokenizer)
        pieces = preTokenizer->split(segment, first);
    else
        pieces = { segment };
    const bool byteLevel = preTokenizer && preTokenizer->byteLevel();
    const auto& alpha = byteAlphabet();
    for (const QString& piece : pieces) {
        std::string word = utf8(piece);
        if (byteLevel) {
            std::string mapped;
            // Maps the UTF-8 bytes after splitting, since the expressions need the real
            // characters. A space, for example, reaches bpe as U+0120, the form in which a
            // byte-level vocabulary stores it.
            for (unsigned char c : word)
                mapped += alpha.byteToChar[c];
            word = std::move(mapped);
        }
        bpe(word, out);
    }
}

// Scans from left to right, takes the longest added token at each position and emits the plain
// text between tokens. With "<s>" as id 1, "a<s>b" gives ("a", -1), ("", 1), ("b", -1).
void Tokenizer::Impl::splitAdded(const QString& text, const AddedTrie& trie, std::vector<std::pair<QString, int32_t>>& pieces) const
{
    // (text, -1) for ordinary text, ("", id) for an added token.
    if (trie.empty()) {
        pieces.push_back({ text, -1 });
        return;
    }
    qsizetype plainStart = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        auto [token, len] = trie.longest(text, i);
        if (token >= 0) {
            const AddedToken& a = added[size_t(token)];
            bool ok = true;
            if (a.singleWord) {
                // A singleWord token must not touch a word character on either side: "cat" is
                // taken in "a cat." but not in "cats". The start and the end of the text count as
                // borders.
                ok = (i == 0 || !isWordChar(text.at(i - 1))) && (i + len >= text.size() || !isWordChar(text.at(i + len)));
            }
            if (ok) {
                qsizetype start = i, end = i + len;
                // White space to the left is absorbed into the token, but not beyond plainStart:
                // what lies before that belongs to the previous token or has been emitted already.
                if (a.lstrip)
                    while (start > plainStart && text.at(start - 1).isSpace())
                        --start;
                if (a.rstrip)
                    while (end < text.size() && text.at(end).isSpace())
                        ++end;
                if (start > plainStart)
                    pieces.push_back({ text.mid(plainStart, start - plainStart), -1 });
                pieces.push_back({ QString(), a.id });
                // Continues after the absorbed white space, so it appears in no plain piece.
                i = plainStart = end;
                continue;
            }
        }
        ++i;
    }
    if (plainStart < text.size())
        pieces.push_back({ text.mid(plainStart), -1 });
}

Tokenizer::Tokenizer() : d(std::make_unique<Impl>()) {}
Tokenizer::~Tokenizer() = default;

// Loads tokenizer.json, which is required, and tokenizer_config.json, which is optional and
// otherwise counts as an empty object. The separate template files are read last because they
// build on what the configuration has set.
std::shared_ptr<Tokenizer> Tokenizer::fromFolder(const QString& folder, bool strict)
{
    const QDir dir(folder);
    const QString path = dir.filePath(QStringLiteral("tokenizer.json"));
    QFile file(path);
    if (!file.exists())
        throw RuntimeError(QStringLiteral("The model file %1 is missing.").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(QStringLiteral("The model file %1 cannot be read: %2").arg(path, file.errorString()));
    const QByteArray json = file.readAll();
    QJsonObject config;
    const QString configPath = dir.filePath(QStringLiteral("tokenizer_config.json"));
    if (QFileInfo::exists(configPath))
        config = readJsonObjectFile(configPath);
    auto tokenizer = fromJson(json, config, strict);
    // Newer repositories keep the chat template in a file of its own.
    const QString jinja = dir.filePath(QStringLiteral("chat_template.jinja"));
    const QString jsonTemplate = dir.filePath(QStringLiteral("chat_template.json"));
    // The .jinja file replaces a template from the configuration, while chat_template.json is used
    // only if there is none so far. If the .jinja file can't be opened, the template already set
    // stays.
    if (QFileInfo::exists(jinja)) {
        QFile t(jinja);
        if (t.open(QIODevice::ReadOnly))
            tokenizer->setChatTemplate(QString::fromUtf8(t.readAll()));
    } else if (!tokenizer->chatTemplate() && QFileInfo::exists(jsonTemplate)) {
        const QJsonValue v = readJsonObjectFile(jsonTemplate).value(QLatin1String("chat_template"));
        if (v.isString())
            tokenizer->setChatTemplate(v.toString());
    }
    return tokenizer;
}

namespace {

// The configuration gives a special token either as a plain string or as an object with a
// "content" string. Anything else, null included, means that the token isn't set.
std::optional<QString> tokenName(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isObject() && v.toObject().value(QLatin1String("content")).isString())
        return v.toObject().value(QLatin1String("content")).toString();
    return std::nullopt;
}

} // namespace

// Builds the tokenizer in an order that later steps depend on: vocabulary, id table, byte tokens
// and merges, which look up ids in the vocabulary, then added tokens, the processing chains and
// the post-processor, whose ids are checked against the finished table.
std::shared_ptr<Tokenizer> Tokenizer::fromJson(const QByteArray& json, const QJsonObject& config, bool strict)
{
    // Qt's JSON reader drops U+FEFF at the start of a string as a byte-order mark; written as an
    // escape it survives (a vocabulary holds tokens that begin with it).
    QByteArray text = json;
    // A mark at the very start of the file stands outside any string. It has to go before the
    // replacement, which would otherwise put an escape there and make the JSON invalid.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    text.replace("\xEF\xBB\xBF", "\\ufeff");
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw RuntimeError(QStringLiteral("tokenizer.json is not a JSON object: %1").arg(error.errorString()));
    const QJsonObject root = doc.object();
    std::shared_ptr<Tokenizer> t(new Tokenizer());
    Impl& d = *t->d;
    d.strict = strict;

    const QJsonObject model = root.value(QLatin1String("model")).toObject();
    const QString type = model.value(QLatin1String("type")).toString(QStringLiteral("BPE"));
    if (type != QLatin1String("BPE"))
        unsupported("model", type);
    const QJsonObject vocab = model.value(QLatin1String("vocab")).toObject();
    if (vocab.isEmpty())
        throw RuntimeError(QStringLiteral("tokenizer.json has no vocabulary."));
    d.vocab.reserve(size_t(vocab.size()));
    int32_t maxId = -1;
    for (auto it = vocab.begin(); it != vocab.end(); ++it) {
        // A value that isn't an integer also reads as -1, so it is refused together with negative
        // ids.
        const int32_t id = it.value().toInt(-1);
        if (id < 0)
            throw RuntimeError(QStringLiteral("tokenizer.json's vocabulary gives \"%1\" no id.").arg(it.key()));
        d.vocab.emplace(utf8(it.key()), id);
        maxId = std::max(maxId, id);
    }
    const QJsonArray addedTokens = root.value(QLatin1String("added_tokens")).toArray();
    // The added tokens are visited here only for their largest id, which the size of the table
    // needs; they are registered further below, once the table exists.
    for (const QJsonValue& v : addedTokens) {
        const QJsonObject o = v.toObject();
        const int32_t id = o.value(QLatin1String("id")).toInt(-1);
        if (id < 0)
            throw RuntimeError(QStringLiteral("tokenizer.json's added token \"%1\" has no valid id.").arg(o.value(QLatin1String("content")).toString()));
        maxId = std::max(maxId, id);
    }
    // The id table is as long as the largest id: ids far beyond the number of tokens would make
    // it huge (a real vocabulary numbers its tokens without large gaps).
    const qint64 tokenCount = qint64(vocab.size()) + addedTokens.size();
    // With 100 tokens the limit is 456: the id 455 is accepted and 456 is refused. The product is
    // computed in 64 bits so that it can't overflow.
    if (qint64(maxId) >= 2 * tokenCount + 256)
        throw RuntimeError(QStringLiteral("tokenizer.json gives the id %1 to one of its %2 tokens.").arg(maxId).arg(tokenCount));
    d.idToToken.resize(size_t(maxId) + 1);
    for (const auto& [token, id] : d.vocab)
        d.idToToken[size_t(id)] = token;
    d.byteFallback = model.value(QLatin1String("byte_fallback")).toBool(false);
    d.fuseUnk = model.value(QLatin1String("fuse_unk")).toBool(false);
    d.ignoreMerges = model.value(QLatin1String("ignore_merges")).toBool(false);
    d.continuingPrefix = utf8(model.value(QLatin1String("continuing_subword_prefix")).toString());
    d.endOfWordSuffix = utf8(model.value(QLatin1String("end_of_word_suffix")).toString());
    if (const auto unk = tokenName(model.value(QLatin1String("unk_token")))) {
        auto it = d.vocab.find(utf8(*unk));
        if (it != d.vocab.end())
            d.unkId = it->second;
    }
    d.hasByteTokens = true;
    for (int b = 0; b < 256; ++b) {
        // Byte tokens are spelled with uppercase digits but a lowercase "x". For byte 10, "<0x0a>"
        // becomes "<0X0A>" and then "<0x0A>".
        auto it = d.vocab.find(utf8(QStringLiteral("<0x%1>").arg(b, 2, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("<0X"), QLatin1String("<0x"))));
        // One missing byte token switches the fallback off altogether, because bpe could otherwise
        // read an entry that was never set.
        if (it == d.vocab.end()) {
            d.hasByteTokens = false;
            break;
        }
        d.byteTokens[b] = it->second;
    }
    const QJsonArray merges = model.value(QLatin1String("merges")).toArray();
    d.merges.reserve(size_t(merges.size()));
    int32_t rank = 0;
    for (const QJsonValue& m : merges) {
        QString a, b;
        // Merges come in two forms: an array of both halves, or one string with a space between
        // them.
        if (m.isArray()) {
            a = m.toArray().at(0).toString();
            b = m.toArray().at(1).toString();
        } else {
            const QString s = m.toString();
            // The search starts at 1, so a left half that itself begins with a space stays intact:
            // " a b" is split into " a" and "b".
            const qsizetype space = s.indexOf(QLatin1Char(' '), 1);
            if (space < 0)
                throw RuntimeError(QStringLiteral("tokenizer.json has a malformed merge \"%1\".").arg(s));
            a = s.left(space);
            b = s.mid(space + 1);
        }
        const std::string sa = utf8(a), sb = utf8(b);
        // The prefix marks a continuation and disappears inside a longer token: "a" and "##b"
        // merge to "ab", not "a##b".
        std::string merged = sa + (d.continuingPrefix.empty() ? sb : (sb.rfind(d.continuingPrefix, 0) == 0 ? sb.substr(d.continuingPrefix.size()) : sb));
        auto ia = d.vocab.find(sa), ib = d.vocab.find(sb), im = d.vocab.find(merged);
        if (ia == d.vocab.end() || ib == d.vocab.end() || im == d.vocab.end()) {
            if (strict)
                throw RuntimeError(QStringLiteral("tokenizer.json's merge \"%1 %2\" uses tokens outside the vocabulary.").arg(a, b));
            // The skipped merge still uses up its rank, so the ranks of the others equal their
            // positions in the file.
            ++rank;
            continue;
        }
        // emplace keeps the first entry if a pair is listed twice, so the lower rank counts.
        d.merges.emplace(Impl::key(ia->second, ib->second), std::make_pair(rank++, im->second));
    }

    for (const QJsonValue& v : addedTokens) {
        const QJsonObject o = v.toObject();
        AddedToken a { o.value(QLatin1String("id")).toInt(), o.value(QLatin1String("content")).toString(),
                       o.value(QLatin1String("special")).toBool(false), o.value(QLatin1String("lstrip")).toBool(false),
                       o.value(QLatin1String("rstrip")).toBool(false), o.value(QLatin1String("normalized")).toBool(false),
                       o.value(QLatin1String("single_word")).toBool(false) };
        // The trie can match only tokens of at least one character, so an empty one is not
        // registered.
        if (a.content.isEmpty())
            continue;
        // The index the token is about to get in d.added. The trie below stores the same number,
        // so the push_back must stay last.
        d.addedById[a.id] = d.added.size();
        d.addedByContent[utf8(a.content)] = a.id;
        if (size_t(a.id) < d.idToToken.size())
            d.idToToken[size_t(a.id)] = utf8(a.content);
        (a.normalized ? d.normalizedTrie : d.rawTrie).insert(a.content, int(d.added.size()));
        d.added.push_back(a);
    }

    d.normalizer = makeNormalizer(root.value(QLatin1String("normalizer")), strict);
    d.preTokenizer = makePreTokenizer(root.value(QLatin1String("pre_tokenizer")), strict);
    d.decoder = makeDecoder(root.value(QLatin1String("decoder")), strict);

    // Post-processor: a template's special tokens before and after the single sequence.
    std::function<void(const QJsonObject&)> post = [&](const QJsonObject& p) {
        const QString ptype = p.value(QLatin1String("type")).toString();
        if (ptype == QLatin1String("Sequence")) {
            for (const QJsonValue& x : p.value(QLatin1String("processors")).toArray())
                post(x.toObject());
        } else if (ptype == QLatin1String("TemplateProcessing")) {
            const QJsonObject specials = p.value(QLatin1String("special_tokens")).toObject();
            bool afterSequence = false;
            for (const QJsonValue& item : p.value(QLatin1String("single")).toArray()) {
                const QJsonObject io = item.toObject();
                if (io.contains(QLatin1String("Sequence"))) {
                    // The position of the text in the template divides the special tokens: for a
                    // template of "<s>", the sequence and "</s>", the ids of "<s>" go to the
                    // prefix and those of "</s>" to the suffix.
                    afterSequence = true;
                    continue;
                }
                const QString name = io.value(QLatin1String("SpecialToken")).toObject().value(QLatin1String("id")).toString();
                for (const QJsonValue& id : specials.value(name).toObject().value(QLatin1String("ids")).toArray())
                    (afterSequence ? d.suffixIds : d.prefixIds).push_back(id.toInt(-1));
            }
        } else if (ptype == QLatin1String("BertProcessing") || ptype == QLatin1String("RobertaProcessing")) {
            const QJsonArray cls = p.value(QLatin1String("cls")).toArray(), sep = p.value(QLatin1String("sep")).toArray();
            // Each is a pair of text and id. The -1 for an unreadable id is caught by the check
            // below.
            if (cls.size() == 2)
                d.prefixIds.push_back(cls.at(1).toInt(-1));
            if (sep.size() == 2)
                d.suffixIds.push_back(sep.at(1).toInt(-1));
        } else if (ptype != QLatin1String("ByteLevel") && !ptype.isEmpty() && strict) {
            unsupported("post-processor", ptype);
        }
    };
    if (root.value(QLatin1String("post_processor")).isObject())
        post(root.value(QLatin1String("post_processor")).toObject());
    // The ids the post-processor adds reach the model as they are: each must be a token.
    for (const std::vector<int32_t>* ids : { &d.prefixIds, &d.suffixIds })
        for (int32_t id : *ids)
            if (id < 0 || size_t(id) >= d.idToToken.size())
                throw RuntimeError(QStringLiteral("tokenizer.json's post-processor adds the id %1, which is no token.").arg(id));

    t->m_bosToken = tokenName(config.value(QLatin1String("bos_token")));
    t->m_eosToken = tokenName(config.value(QLatin1String("eos_token")));
    t->m_unknownToken = tokenName(config.value(QLatin1String("unk_token")));
    // The configuration has precedence; the model's own entry fills in when it names no unknown
    // token.
    if (!t->m_unknownToken)
        t->m_unknownToken = tokenName(model.value(QLatin1String("unk_token")));
    const QJsonValue chat = config.value(QLatin1String("chat_template"));
    if (chat.isString()) {
        t->m_chatTemplate = chat.toString();
    } else if (chat.isArray()) {
        // A list of named templates: the one named "default".
        for (const QJsonValue& v : chat.toArray())
            if (v.toObject().value(QLatin1String("name")).toString() == QLatin1String("default"))
                t->m_chatTemplate = v.toObject().value(QLatin1String("template")).toString();
    }
    return t;
}

// Looks for added tokens twice: raw ones in the text as given, so that the normalizer can't change
// them, then the normalized ones in each normalized stretch. What is left goes through the
// pre-tokenizer and bpe. The post-processor's ids are put around the result only if special tokens
// are wanted; added tokens written in the text are recognized either way.
std::vector<int32_t> Tokenizer::encode(const QString& text, bool addSpecialTokens) const
{
    std::vector<int32_t> ids;
    if (addSpecialTokens)
        ids = d->prefixIds;
    std::vector<std::pair<QString, int32_t>> raw;
    d->splitAdded(text, d->rawTrie, raw);
    bool first = true;
    for (const auto& [segment, id] : raw) {
        if (id >= 0) {
            ids.push_back(id);
            // An added token counts as the first piece too: in "<s>hi" the text "hi" no longer
            // gets a mark that is meant for the start of the input.
            first = false;
            continue;
        }
        const QString normalized = d->normalizer ? d->normalizer->apply(segment) : segment;
        std::vector<std::pair<QString, int32_t>> pieces;
        d->splitAdded(normalized, d->normalizedTrie, pieces);
        for (const auto& [piece, pid] : pieces) {
            if (pid >= 0)
                ids.push_back(pid);
            else
                d->encodeSegment(piece, first, ids);
            first = false;
        }
    }
    if (addSpecialTokens)
        ids.insert(ids.end(), d->suffixIds.begin(), d->suffixIds.end());
    return ids;
}

QString Tokenizer::decode(const std::vector<int32_t>& ids, bool skipSpecialTokens) const
{
    std::vector<std::string> tokens;
    tokens.reserve(ids.size());
    for (int32_t id : ids) {
        // Ids outside the table are passed over silently, unlike in idToToken, which reports them
        // as nothing.
        if (id < 0 || size_t(id) >= d->idToToken.size())
            continue;
        if (skipSpecialTokens && isSpecial(id))
            continue;
        tokens.push_back(d->idToToken[size_t(id)]);
    }
    if (d->decoder)
        tokens = d->decoder->apply(std::move(tokens));
    std::string all;
    for (const auto& t : tokens)
        all += t;
    // Converted only after joining, so a character whose bytes are spread over several tokens
    // comes out whole.
    return fromUtf8(all);
}

std::optional<int32_t> Tokenizer::tokenToId(const QString& token) const
{
    const std::string s = utf8(token);
    // Added tokens are asked first, so if a text is in both tables the id of the added token is
    // returned.
    auto a = d->addedByContent.find(s);
    if (a != d->addedByContent.end())
        return a->second;
    auto it = d->vocab.find(s);
    if (it != d->vocab.end())
        return it->second;
    return std::nullopt;
}

std::optional<QString> Tokenizer::idToToken(int32_t id) const
{
    if (id < 0 || size_t(id) >= d->idToToken.size())
        return std::nullopt;
    return fromUtf8(d->idToToken[size_t(id)]);
}

bool Tokenizer::isSpecial(int32_t id) const
{
    // Only added tokens can be special; an id known from the vocabulary alone never is.
    auto it = d->addedById.find(id);
    return it != d->addedById.end() && d->added[it->second].special;
}

int Tokenizer::vocabSize() const
{
    // The largest id plus one, gaps included, which can be more than the number of tokens.
    return int(d->idToToken.size());
}

std::optional<int32_t> Tokenizer::bosTokenId() const { return m_bosToken ? tokenToId(*m_bosToken) : std::nullopt; }
std::optional<int32_t> Tokenizer::eosTokenId() const { return m_eosToken ? tokenToId(*m_eosToken) : std::nullopt; }
std::optional<int32_t> Tokenizer::unknownTokenId() const
{
    // The id that bpe itself emits has precedence over the name from the configuration, so callers
    // compare with what the encoder produces.
    if (d->unkId)
        return d->unkId;
    return m_unknownToken ? tokenToId(*m_unknownToken) : std::nullopt;
}

QString Tokenizer::kindDescription() const
{
    // Byte-level comes first: a tokenizer that has such a pre-tokenizer is reported that way even
    // if byte_fallback is set too.
    if (d->preTokenizer && d->preTokenizer->byteLevel())
        return QStringLiteral("BPE byte-level");
    return d->byteFallback ? QStringLiteral("BPE byte-fallback") : QStringLiteral("BPE");
}

} // namespace qrt
