// Rewriting a marked passage of a draft section with the language model.
#include "drafting/DraftEngine.h"

#include "content/LocalizedContent.h"
#include "drafting/DraftText.h"
#include "foundation/CoreLog.h"
#include "foundation/CoreServices.h"
#include "foundation/Text.h"

#include <QHash>

#include <array>
#include <utility>

namespace DraftEngine {

namespace {

constexpr qsizetype minimumOverlap = 60;

// Opening and closing marks, tried in this order; one pair at most is removed.
constexpr std::array<std::pair<char16_t, char16_t>, 4> quotationPairs { {
    { u'"', u'"' },
    { u'\u201E', u'\u201C' },
    { u'\u201C', u'\u201D' },
    { u'\u00AB', u'\u00BB' },
} };

QString orDash(const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; }

// The text without its first / last `count` characters.
QString droppingFirst(const QString& text, qsizetype count) { return text.mid(Unicode::graphemePrefix(text, count).size()); }
QString droppingLast(const QString& text, qsizetype count) { return text.left(text.size() - Unicode::graphemeSuffix(text, count).size()); }

// The answer cleaned and cut of repeated surroundings.
QString processed(const QString& answer, const QString& before, const QString& after)
{
    return ohneUmgebung(cleanedRewrite(answer), before, after, minimumOverlap);
}

QString ask(const QString& system, const QString& user, const CancellationToken& cancel)
{
    QString answer = CoreServices::chat(system, user, std::nullopt, QStringLiteral("image/jpeg"), CoreServices::TokenCallback(), cancel);
    cancel.throwIfCancelled();
    return answer;
}

} // namespace

QString rewrite(const KBDraftSection& section, const QString& selection, const QString& instruction, const QString& facts,
                const std::optional<CoreAnswerSettings>& settings, const std::optional<QString>& localModelId,
                std::optional<int> contextWindow, AppLanguage language, const CancellationToken& cancel)
{
    const QString marked = Unicode::trimmed(selection);
    if (marked.isEmpty())
        throw DraftError::emptySelection();
    if (settings) {
        const ModelSuitability verdict = suitability(settings->provider, localModelId, contextWindow);
        if (!verdict.allowsWriting())
            throw DraftError::modelNotSuitable(verdict.reason);
    }
    cancel.throwIfCancelled();
    const LocalizedDefaultsTable table = LocalizedContent::table(language);

    QString before;
    QString after;
    if (const auto found = DraftText::findCanonical(section.text, marked)) {
        before = Unicode::graphemeSuffix(QStringView(section.text).left(found->first), rewriteContextChars);
        after = Unicode::graphemePrefix(QStringView(section.text).mid(found->second), rewriteContextChars);
    } else {
        before = Unicode::graphemePrefix(section.text, rewriteContextChars);
    }

    // One pass, so a heading or passage that holds a token is not filled again.
    const QString user = DraftText::filledTemplate(table.draftRewriteUser, {
        { QStringLiteral("{{HEADING}}"), orDash(section.heading) },
        { QStringLiteral("{{FACTS}}"), orDash(facts) },
        { QStringLiteral("{{BEFORE}}"), orDash(before) },
        { QStringLiteral("{{SELECTION}}"), marked },
        { QStringLiteral("{{AFTER}}"), orDash(after) },
        { QStringLiteral("{{INSTRUCTION}}"), Unicode::trimmed(instruction) },
    });

    const QString first = processed(ask(table.draftRewriteSystem, user, cancel), before, after);
    if (wirktWieErsatz(first, marked))
        return first;

    CoreLog::write(QStringLiteral("DRAFT REWRITE"),
                   QStringLiteral("Antwort %1 Zeichen auf %2 markierte – zweiter, strengerer Anlauf")
                       .arg(Unicode::graphemeCount(first))
                       .arg(Unicode::graphemeCount(marked)));
    QString result = first;
    std::optional<QString> second;
    try {
        second = processed(ask(table.draftRewriteSystem + QStringLiteral("\n\n") + table.draftRewriteStrictSuffix, user, cancel),
                           before, after);
    } catch (const CancelledError&) {
        throw;
    } catch (...) {
        // The stricter attempt is a bonus: its failure leaves the first answer.
    }
    if (second && !second->isEmpty()) {
        if (wirktWieErsatz(*second, marked) || Unicode::graphemeCount(*second) < Unicode::graphemeCount(first))
            result = *second;
    }
    if (result.isEmpty())
        throw DraftError::emptyAnswer();
    return result;
}

QString cleanedRewrite(const QString& answer)
{
    QString text = Unicode::trimmed(answer);
    if (text.startsWith(QLatin1String("```"))) {
        QStringList lines = DraftText::lines(text);
        lines.removeFirst();
        if (!lines.isEmpty() && Unicode::trimmedWhitespace(lines.last()).startsWith(QLatin1String("```")))
            lines.removeLast();
        text = Unicode::trimmed(lines.join(QLatin1Char('\n')));
    }
    const QStringList lines = DraftText::lines(text);
    if (lines.size() > 1) {
        const QString firstLine = Unicode::trimmedWhitespace(lines.first());
        if (firstLine.endsWith(QLatin1Char(':')) && Unicode::graphemeCount(firstLine) <= 80) {
            const QString rest = Unicode::trimmed(lines.mid(1).join(QLatin1Char('\n')));
            if (!rest.isEmpty())
                text = rest;   // an introduction such as "Here is the new passage:"
        }
    }
    if (text.size() > 2 && Unicode::graphemeCount(text) > 2) {
        const QString opening = Unicode::graphemePrefix(text, 1);
        const QString closing = Unicode::graphemeSuffix(text, 1);
        for (const auto& [open, close] : quotationPairs) {
            if (opening == QChar(open) && closing == QChar(close)) {
                text = Unicode::trimmed(QStringView(text).mid(1, text.size() - 2));
                break;
            }
        }
    }
    return text;
}

qsizetype ueberlapp(const QString& ende, const QString& anfang)
{
    // Characters as numbers (their composed forms, so canonically equal characters are one
    // number), then the prefix function of `anfang` run over `ende`: the state after the last
    // character of `ende` is the length of its longest end that starts `anfang`. Linear in the
    // lengths, where trying every length would be quadratic.
    QHash<QString, int> numbers;
    const auto numbered = [&numbers](const QString& text) {
        QList<int> out;
        const QString composed = Unicode::nfc(text);
        const QList<qsizetype> bounds = Unicode::graphemeBoundaries(composed);
        out.reserve(bounds.size() - 1);
        for (qsizetype i = 0; i + 1 < bounds.size(); ++i) {
            // A character of one code unit is its own number; longer ones are numbered above.
            if (bounds[i + 1] - bounds[i] == 1) {
                out.append(int(composed[bounds[i]].unicode()));
                continue;
            }
            const QString character = composed.mid(bounds[i], bounds[i + 1] - bounds[i]);
            auto it = numbers.constFind(character);
            if (it == numbers.cend())
                it = numbers.insert(character, 0x10000 + int(numbers.size()));
            out.append(*it);
        }
        return out;
    };
    const QList<int> start = numbered(anfang);
    if (start.isEmpty())
        return 0;
    const QList<int> end = numbered(ende);
    QList<qsizetype> border(start.size(), 0);
    for (qsizetype i = 1, k = 0; i < start.size(); ++i) {
        while (k > 0 && start[i] != start[k])
            k = border[k - 1];
        if (start[i] == start[k])
            ++k;
        border[i] = k;
    }
    qsizetype matched = 0;
    // Only the last |anfang| characters of `ende` can take part.
    for (qsizetype i = qMax<qsizetype>(0, end.size() - start.size()); i < end.size(); ++i) {
        while (matched > 0 && (matched == start.size() || end[i] != start[matched]))
            matched = border[matched - 1];
        if (end[i] == start[matched])
            ++matched;
    }
    return matched;
}

QString ohneUmgebung(const QString& text, const QString& davor, const QString& danach, qsizetype mindestUeberlapp)
{
    QString result = text;
    const QString leading = Unicode::trimmed(davor);
    if (!leading.isEmpty()) {
        const qsizetype overlap = ueberlapp(leading, result);
        if (overlap >= mindestUeberlapp) {
            const QString cut = Unicode::trimmed(droppingFirst(result, overlap));
            if (!cut.isEmpty())
                result = cut;
        }
    }
    const QString trailing = Unicode::trimmed(danach);
    if (!trailing.isEmpty()) {
        const qsizetype overlap = ueberlapp(result, trailing);
        if (overlap >= mindestUeberlapp) {
            const QString cut = Unicode::trimmed(droppingLast(result, overlap));
            if (!cut.isEmpty())
                result = cut;
        }
    }
    return result;
}

bool wirktWieErsatz(const QString& answer, const QString& markierung)
{
    const QString trimmed = Unicode::trimmed(answer);
    if (trimmed.isEmpty())
        return false;
    const qsizetype passage = Unicode::graphemeCount(markierung);
    return Unicode::graphemeCount(trimmed) <= qMax(3 * passage, passage + 240);
}

} // namespace DraftEngine
