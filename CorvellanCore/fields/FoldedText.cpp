#include "fields/FoldedText.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace {

// Appends the full case folding of one code point (default mapping, as ICU's matcher uses it).
void appendFolding(QString& out, char32_t c)
{
    if (c < 0x80) {
        out += QChar(char16_t(c >= 'A' && c <= 'Z' ? c + 32 : c));
        return;
    }
    UChar source[2];
    int32_t length = 0;
    U16_APPEND_UNSAFE(source, length, UChar32(c));
    UChar folded[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = u_strFoldCase(folded, 8, source, length, U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status) || n <= 0)
        out.append(reinterpret_cast<const QChar*>(source), length);
    else
        out.append(reinterpret_cast<const QChar*>(folded), n);
}

} // namespace

FoldedText::Words::Words(const QStringList& words)
{
    for (const QString& word : words) {
        const QString folded = FoldedText::fold(word);
        m_folded.append(folded);
        if (!folded.isEmpty()) {
            const unsigned bucket = folded[0].unicode() & 0xFF;
            m_first[bucket >> 6] |= quint64(1) << (bucket & 63);
        }
    }
}

QString FoldedText::fold(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        appendFolding(out, c);
    return out;
}

FoldedText::FoldedText(QStringView text)
{
    m_folded.reserve(text.size());
    m_original.reserve(text.size() + 1);
    m_boundary.reserve(text.size() + 1);
    m_foldedIndex.resize(text.size() + 1);
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            i += 2;
        } else {
            i += 1;
        }
        const qsizetype before = m_folded.size();
        appendFolding(m_folded, c);
        m_foldedIndex[start] = before;
        if (i - start == 2)
            m_foldedIndex[start + 1] = m_folded.size();
        for (qsizetype k = before; k < m_folded.size(); ++k) {
            m_original.append(start);
            m_boundary.append(k == before);
        }
    }
    m_original.append(text.size());
    m_boundary.append(true);
    m_foldedIndex[text.size()] = m_folded.size();
}

std::optional<std::pair<qsizetype, qsizetype>> FoldedText::find(const Words& words, qsizetype from) const
{
    const qsizetype size = m_folded.size();
    const QStringView folded(m_folded);
    if (from < 0 || from >= m_foldedIndex.size())
        return std::nullopt;
    for (qsizetype at = m_foldedIndex[from]; at < size; ++at) {
        const QChar first = folded[at];
        const unsigned bucket = first.unicode() & 0xFF;
        if (!(words.m_first[bucket >> 6] & (quint64(1) << (bucket & 63))) || !m_boundary[at])
            continue;
        for (const QString& word : words.m_folded) {
            if (word.isEmpty() || word[0] != first || at + word.size() > size)
                continue;
            const qsizetype end = at + word.size();
            if (m_boundary[end] && folded.mid(at, word.size()) == word)
                return std::pair { m_original[at], m_original[end] };
        }
    }
    return std::nullopt;
}

QList<std::pair<qsizetype, qsizetype>> FoldedText::findAll(const Words& words) const
{
    QList<std::pair<qsizetype, qsizetype>> matches;
    qsizetype from = 0;
    while (const auto match = find(words, from)) {
        matches.append(*match);
        from = match->second;
    }
    return matches;
}
