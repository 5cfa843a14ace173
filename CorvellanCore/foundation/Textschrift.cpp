#include "foundation/Textschrift.h"

namespace {

struct Bereich {
    char32_t von;
    char32_t bis;
    Textschrift::Fall schrift;
};

// Sorted by start; the ranges do not overlap.
constexpr std::array<Bereich, 21> bereiche { {
    { U'A', U'Z', Textschrift::lateinisch },
    { U'a', U'z', Textschrift::lateinisch },
    { 0x00C0, 0x024F, Textschrift::lateinisch },
    { 0x0400, 0x052F, Textschrift::kyrillisch },
    { 0x0600, 0x06FF, Textschrift::arabisch },
    { 0x0750, 0x077F, Textschrift::arabisch },
    { 0x08A0, 0x08FF, Textschrift::arabisch },
    { 0x0900, 0x0DFF, Textschrift::indisch },
    { 0x0E00, 0x0E7F, Textschrift::thai },
    { 0x1100, 0x11FF, Textschrift::cjk },
    { 0x1E00, 0x1EFF, Textschrift::lateinisch },
    { 0x3040, 0x30FF, Textschrift::cjk },
    { 0x3400, 0x4DBF, Textschrift::cjk },
    { 0x4E00, 0x9FFF, Textschrift::cjk },
    { 0xAC00, 0xD7AF, Textschrift::cjk },
    { 0xF900, 0xFAFF, Textschrift::cjk },
    { 0xFB50, 0xFDFF, Textschrift::arabisch },
    { 0xFE70, 0xFEFF, Textschrift::arabisch },
    { 0xFF66, 0xFF9F, Textschrift::cjk },
    { 0x20000, 0x2FA1F, Textschrift::cjk },
    { 0x110000, 0x110000, Textschrift::lateinisch }, // sentinel above every scalar
} };

constexpr std::array<const char16_t*, 6> namen { u"lateinisch", u"kyrillisch", u"cjk", u"arabisch", u"indisch", u"thai" };
constexpr std::array<int, 6> zusatz { 0, 2, 1, 3, 4, 5 };

std::optional<Textschrift::Fall> schriftVon(char32_t c)
{
    for (const Bereich& b : bereiche) {
        if (c < b.von)
            return std::nullopt;
        if (c <= b.bis)
            return b.schrift;
    }
    return std::nullopt;
}

} // namespace

Textschrift Textschrift::erkenne(QStringView text)
{
    std::array<qint64, 6> zaehler {};
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            ++i;
        }
        if (c < 0x80 && !((c | 0x20) >= U'a' && (c | 0x20) <= U'z'))
            continue; // digits, spaces, punctuation
        if (const std::optional<Fall> s = schriftVon(c))
            zaehler[*s] += *s == cjk ? 2 : 1;
    }
    Fall beste = lateinisch;
    qint64 besteZahl = 0;
    for (int s = 0; s < 6; ++s) {
        if (zaehler[s] > besteZahl) {
            beste = Fall(s);
            besteZahl = zaehler[s];
        }
    }
    return beste;
}

const std::array<Textschrift, 6>& Textschrift::allCases()
{
    static constexpr std::array<Textschrift, 6> cases { lateinisch, kyrillisch, cjk, arabisch, indisch, thai };
    return cases;
}

QString Textschrift::rawValue() const
{
    return QString::fromUtf16(namen[m_fall]);
}

std::optional<Textschrift> Textschrift::fromRawValue(QStringView raw)
{
    for (Textschrift s : allCases()) {
        if (raw == QStringView(namen[s]))
            return s;
    }
    return std::nullopt;
}

int Textschrift::zusatzstellen() const
{
    return zusatz[m_fall];
}

std::vector<float> Textschrift::aufgefuellt(std::vector<float> vektor) const
{
    if (!vektor.empty())
        vektor.resize(vektor.size() + size_t(zusatzstellen()), 0.0f);
    return vektor;
}

bool Textschrift::passt(int dimension, int grundlaenge) const
{
    return qint64(dimension) == qint64(grundlaenge) + zusatzstellen();
}
