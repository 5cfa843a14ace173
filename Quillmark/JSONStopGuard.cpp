#include "Quillmark/JSONStopGuard.h"

#include "runtime/Kernels.h"

#include <QTextBoundaryFinder>

#include <limits>

namespace {

// Start positions of the user-perceived characters of text, plus its length at the end.
std::vector<qsizetype> characterBounds(QStringView text)
{
    std::vector<qsizetype> bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    bounds.push_back(0);
    while (finder.toNextBoundary() > 0)
        bounds.push_back(finder.position());
    if (bounds.back() != text.size())
        bounds.push_back(text.size());
    return bounds;
}

void feedAll(JSONStopGuard::Scan& scan, QStringView text, const std::vector<qsizetype>& bounds, size_t from, size_t to)
{
    for (size_t i = from; i + 1 <= to && i + 1 < bounds.size(); ++i)
        scan.feed(text.mid(bounds[i], bounds[i + 1] - bounds[i]));
}

} // namespace

void JSONStopGuard::Scan::feed(QStringView c)
{
    const bool single = c.size() == 1;
    const QChar ch = single ? c.front() : QChar();
    if (inString) {
        if (escaped)
            escaped = false;
        else if (single && ch == QLatin1Char('\\'))
            escaped = true;
        else if (single && ch == QLatin1Char('"'))
            inString = false;
        return;
    }
    if (!single)
        return;
    if (ch == QLatin1Char('"')) {
        inString = true;
    } else if (ch == QLatin1Char('{')) {
        ++depth;
        seen = true;
    } else if (ch == QLatin1Char('}')) {
        --depth;
    }
}

JSONStopGuard::JSONStopGuard(std::set<int32_t> stops, std::set<int32_t> blocked, std::shared_ptr<const qrt::Tokenizer> tok)
    : stopTokenIds(std::move(stops)), gesperrteTokenIds(std::move(blocked)), tokenizer(std::move(tok)),
      m_blocked(gesperrteTokenIds.begin(), gesperrteTokenIds.end()), m_stops(stopTokenIds.begin(), stopTokenIds.end())
{
}

bool JSONStopGuard::hasUnclosedJSONObject(QStringView text)
{
    Scan scan;
    const std::vector<qsizetype> bounds = characterBounds(text);
    feedAll(scan, text, bounds, 0, bounds.size() - 1);
    return scan.open();
}

void JSONStopGuard::record(int32_t token)
{
    m_generated.push_back(token);
    const QString text = tokenizer->decode(m_generated, false);
    if (!text.startsWith(m_committedText)) {
        m_committed = Scan();
        m_committedText.clear();
    }
    const QStringView rest = QStringView(text).mid(m_committedText.size());
    const std::vector<qsizetype> bounds = characterBounds(rest);
    const size_t characters = bounds.size() - 1;
    // The last two characters may still grow (a joiner, a combining mark) and a run of
    // replacement characters at the end may be a character still being spelled out: they are
    // scanned on a copy only.
    size_t stable = characters > 2 ? characters - 2 : 0;
    while (stable > 0 && rest.mid(bounds[stable - 1], bounds[stable] - bounds[stable - 1]) == QStringView(u"\uFFFD"))
        --stable;
    feedAll(m_committed, rest, bounds, 0, stable);
    m_committedText += rest.left(bounds[stable]);
    Scan tail = m_committed;
    feedAll(tail, rest, bounds, stable, characters);
    m_open = tail.open();
}

void JSONStopGuard::process(float* logits, int vocab)
{
    const bool suppress = m_open && m_generated.size() < size_t(suppressionTokenLimit);
    if (!suppress && m_blocked.empty())
        return;
    constexpr float negInf = -std::numeric_limits<float>::infinity();
    for (int32_t id : m_blocked)
        if (id >= 0 && id < vocab)
            logits[id] = negInf;
    if (!suppress)
        return;
    const int64_t best = qrt::Kernels::argmax(logits, vocab);
    if (best >= 0 && stopTokenIds.count(int32_t(best)))
        ++m_interventions;
    for (int32_t id : m_stops)
        if (id >= 0 && id < vocab)
            logits[id] = negInf;
}
