// The user prompt of an answer: the photo description, the attached text, the numbered excerpts
// within their character budget, the conversation so far and the question.
#include "retrieval/AnsweringSupport.h"

#include "foundation/MessageFormat.h"
#include "foundation/Stichwortform.h"
#include "foundation/Text.h"

#include <algorithm>

namespace RAGEngine {

namespace {

// A longer word is covered only at its beginning: 24 pairs reach its first 25 characters.
constexpr qsizetype maxPairsPerWord = 24;
// Lower bound for the share of one excerpt when many chunks divide the budget.
constexpr qint64 minimumExcerptCap = 700;
// Once no more than this is left of the budget, no further excerpt is started.
constexpr qint64 smallestUsefulRemainder = 200;

// Takes a non-empty grapheme cluster and judges it by its first code point, so a letter followed
// by combining marks still counts as a letter. A surrogate pair is put together first, since half
// of it has no letter property.
bool isLetterOrNumberCharacter(const QString& character)
{
    const char32_t first = character.at(0).isHighSurrogate() && character.size() > 1
        ? QChar::surrogateToUcs4(character.at(0), character.at(1))
        : char32_t(character.at(0).unicode());
    return QChar::isLetterOrNumber(first);
}

// Gives, for example, "[2] Project › file.pdf, " followed by the page label and number, then the
// annotation label; project, page and annotation appear only where they apply.
QString excerptHeader(const KBRetrievedChunk& hit, qint64 number, const LocalizedDefaultsTable& strings, bool annotation)
{
    QString header = QLatin1Char('[') + QString::number(number) + QStringLiteral("] ");
    if (hit.projectName)
        header += *hit.projectName + QStringLiteral(" › ");
    header += hit.filename;
    if (hit.page)
        header += QStringLiteral(", ") + strings.barcodePageLabel + QLatin1Char(' ') + QString::number(*hit.page);
    if (annotation)
        header += QStringLiteral(" – ") + strings.chatAnnotationLabel;
    return header;
}

AnswerTrace::PromptPart part(const QString& name, const QString& text)
{
    return AnswerTrace::PromptPart { name, Unicode::graphemeCount(text), std::nullopt, text };
}

} // namespace

// Cuts the lower-cased question at every character that is neither letter nor number. The terms
// must stay lower-cased, because the window search lower-cases the text it looks in and then
// compares exactly.
QStringList queryTerms(const QString& question)
{
    const QStringList characters = Unicode::graphemes(Unicode::lowercased(question));
    QStringList terms;
    QSet<QString> seen;
    auto add = [&](const QString& term) {
        if (!seen.contains(term)) {
            seen.insert(term);
            terms.append(term);
        }
    };
    auto takeWord = [&](qsizetype from, qsizetype to) {
        const qsizetype n = to - from;
        if (n <= 0)
            return;
        QString word;
        for (qsizetype i = from; i < to; ++i)
            word += characters[i];
        if (Stichwortform::betrifft(word)) {
            // A word of n characters has n - 1 neighbouring pairs, so ABC gives AB and BC, and a
            // single character gives nothing.
            for (qsizetype i = 0; i < std::min(n - 1, maxPairsPerWord); ++i)
                add(characters[from + i] + characters[from + i + 1]);
        } else if (n >= 4) {
            // The first four characters also find other endings: "rech" from "rechnung" matches
            // "rechnungen". Shorter words give no term.
            add(characters[from] + characters[from + 1] + characters[from + 2] + characters[from + 3]);
        }
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < characters.size(); ++i)
        if (!isLetterOrNumberCharacter(characters[i])) {
            // Two separators in a row produce an empty range, which takeWord ignores.
            takeWord(start, i);
            start = i + 1;
        }
    // The last word has no separator after it and would otherwise be lost.
    takeWord(start, characters.size());
    return terms;
}

// Each line is compared with the last one kept, so a, a, b, a becomes a, b, a. Equal lines with an
// empty line between them both stay.
QString collapseRepeatedLines(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList taken;
    taken.reserve(lines.size());
    for (const QString& line : lines) {
        if (!line.isEmpty() && !taken.isEmpty() && line == taken.last())
            continue;
        taken.append(line);
    }
    return taken.join(QLatin1Char('\n'));
}

namespace {

// The window search over a text whose character boundaries are given (UTF-16 offsets, the text's
// start and end included), so that no list of characters is built.
Window focusedWindowIn(QStringView text, const QList<qsizetype>& bounds, qsizetype cap, const QStringList& terms)
{
    const qsizetype length = bounds.size() - 1;
    // A cap below 1 means no limit here and returns the whole text, just as a cap that the text
    // does not exceed.
    if (cap < 1 || cap >= length)
        return Window { 0, length };
    // From a cap of 200 upwards, successive windows overlap by about three quarters. For 1000
    // characters and cap 700 the step is 175 and the windows are 0–700, 175–875 and 350–1000; the
    // last one is shorter than the cap.
    const qsizetype step = std::max<qsizetype>(200, cap) / 4;
    qsizetype bestStart = 0;
    // Starting below 0 lets the first window win even without a hit, so a text with no matching
    // term is shown from its beginning.
    qsizetype bestScore = -1;
    for (qsizetype s = 0; s < length; s += step) {
        const qsizetype end = std::min(length, s + cap);
        const QString window = Unicode::lowercased(text.mid(bounds[s], bounds[end] - bounds[s]));
        qsizetype score = 0;
        // A term counts once per window, however often it occurs there.
        for (const QString& term : terms)
            if (window.contains(term))
                ++score;
        if (score > bestScore) {
            bestStart = s;
            bestScore = score;
        }
        if (s + cap >= length)
            break;
    }
    return Window { bestStart, std::min(length, bestStart + cap) };
}

} // namespace

Window focusedWindow(const QStringList& characters, qsizetype cap, const QStringList& terms)
{
    QString joined;
    QList<qsizetype> bounds;
    bounds.reserve(characters.size() + 1);
    for (const QString& c : characters) {
        bounds.append(joined.size());
        joined += c;
    }
    // The closing boundary gives the last character an end, as focusedWindowIn expects.
    bounds.append(joined.size());
    return focusedWindowIn(joined, bounds, cap, terms);
}

// Chunks are served in the order given, and later ones are dropped when the budget runs out. The
// budget covers the excerpts with their ellipses, but not the headers or the blank lines between
// entries.
ExcerptBlock excerptsBlockDetailed(const QList<KBRetrievedChunk>& chunks, const LocalizedDefaultsTable& strings, qint64 contextBudget,
                                   const QSet<qint64>& annotationChunkIds, const QStringList& queryTerms)
{
    ExcerptBlock result;
    if (chunks.isEmpty())
        return result;
    // A budget of 6000 gives 6 chunks 1000 characters each. For 12 chunks the share of 500 is
    // raised to 700, so long chunks use up the budget before the last ones are reached.
    const qint64 cap = std::max<qint64>(minimumExcerptCap, contextBudget / chunks.size());
    // Numbered over all chunks before any is dropped. Chunks of one source share a number, so a
    // number can appear in several headers.
    const QList<qint64> numbers = sourceNumbers(chunks);
    QStringList entries;
    qint64 used = 0;
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        const KBRetrievedChunk& hit = chunks[i];
        const QString header = excerptHeader(hit, numbers[i], strings, annotationChunkIds.contains(hit.chunkId));
        const QString text = collapseRepeatedLines(hit.text);
        // Counted after repeated lines are removed; the window offsets in the trace refer to that
        // shortened text too.
        const qint64 originalChars = Unicode::graphemeCount(text);
        const qint64 remaining = contextBudget - used;
        // The remainder can fall below 0, because ellipses come on top of the allowance. It never
        // grows again, so the loop can end here.
        if (remaining <= smallestUsefulRemainder)
            break;
        const qint64 allowance = std::min(remaining, cap);

        AnswerTrace::ExcerptInfo info;
        info.number = numbers[i];
        info.filename = hit.filename;
        info.page = hit.page;
        info.originalChars = originalChars;
        QString excerpt;
        if (originalChars > allowance) {
            const QList<qsizetype> bounds = Unicode::graphemeBoundaries(text);
            const Window window = focusedWindowIn(text, bounds, qsizetype(allowance), queryTerms);
            // Each ellipsis marks a side where text was cut and adds one character, so an excerpt
            // may exceed its allowance by two.
            if (window.start > 0)
                excerpt += QStringLiteral("…");
            excerpt += QStringView(text).mid(bounds[window.start], bounds[window.end] - bounds[window.start]);
            if (window.end < originalChars)
                excerpt += QStringLiteral("…");
            info.trimmed = true;
            info.windowStart = window.start;
            info.windowEnd = window.end;
        } else {
            excerpt = text;
            info.windowEnd = originalChars;
        }
        info.usedChars = Unicode::graphemeCount(excerpt);
        info.text = excerpt;
        used += info.usedChars;
        entries.append(header + QLatin1Char('\n') + excerpt);
        result.info.append(std::move(info));
    }
    result.block = entries.join(QStringLiteral("\n\n"));
    return result;
}

// Joins the parts with blank lines, in the order in which they are appended. Absent or empty
// inputs leave out their part; the question is always there and comes last.
PromptResult buildPromptDetailed(const QString& question, const QList<HistoryTurn>& history, const QList<KBRetrievedChunk>& chunks,
                                 const LocalizedDefaultsTable& strings, qint64 contextBudget,
                                 const std::optional<qint64>& attachmentBudget, const std::optional<QString>& imageDescription,
                                 const std::optional<QString>& attachmentName, const std::optional<QString>& attachmentText,
                                 const QSet<qint64>& annotationChunkIds, const QStringList& queryTerms)
{
    PromptResult result;
    QStringList texts;
    // The same string goes into the prompt and into the trace, so the recorded parts show what the
    // model is sent.
    auto append = [&](const QString& name, const QString& text) {
        texts.append(text);
        result.parts.append(part(name, text));
    };

    if (imageDescription && !imageDescription->isEmpty())
        append(QStringLiteral("image"), strings.chatImageContextIntro + QLatin1Char('\n') + *imageDescription);
    if (attachmentText && !attachmentText->isEmpty()) {
        // Without a budget of its own the attachment may be as long as the excerpt block; the two
        // limits are not shared.
        const qint64 limit = attachmentBudget.value_or(contextBudget);
        // The name is an argument of the format, never part of the pattern: "%@" in it stays.
        const QString intro = MessageFormat::fmt(strings.chatAttachmentIntro, attachmentName.value_or(QStringLiteral("…")));
        append(QStringLiteral("attachment"), intro + QLatin1Char('\n') + Support::clipped(*attachmentText, limit));
    }
    if (!chunks.isEmpty()) {
        ExcerptBlock block = excerptsBlockDetailed(chunks, strings, contextBudget, annotationChunkIds, queryTerms);
        append(QStringLiteral("excerpts"), strings.chatContextIntro + QStringLiteral("\n\n") + block.block);
        // The info list is moved out only after the block's text has been used.
        result.excerpts = std::move(block.info);
    }
    if (!history.isEmpty()) {
        QStringList lines;
        for (const HistoryTurn& turn : history) {
            // The speaker names are fixed English words, unlike the introductions from the strings
            // table, and every role other than user is written as Assistant.
            lines.append((turn.role == ChatRole::user ? QStringLiteral("User") : QStringLiteral("Assistant")) + QStringLiteral(": ") + turn.text);
            AnswerTrace::HistoryTurn traced;
            traced.role = rawValue(turn.role);
            traced.chars = Unicode::graphemeCount(turn.text);
            traced.pinned = turn.pinned;
            traced.text = turn.text;
            result.turns.append(std::move(traced));
        }
        append(QStringLiteral("history"), strings.chatHistoryIntro + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    }
    append(QStringLiteral("question"), strings.chatQuestionIntro + QLatin1Char(' ') + question + QLatin1Char('\n') + strings.chatAnswerInstruction);

    result.prompt = texts.join(QStringLiteral("\n\n"));
    result.historyTurns = history.size();
    return result;
}

} // namespace RAGEngine
