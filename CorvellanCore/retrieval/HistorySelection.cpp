// Which earlier turns of a conversation go with a prompt.
#include "retrieval/AnsweringSupport.h"

#include "foundation/Text.h"

namespace RAGEngine {

namespace {
constexpr qsizetype fixedTurns = 6;
constexpr qint64 fixedTurnChars = 600;
} // namespace

// Picks turns by token budget when the window leaves room after reservedTokens; without a window,
// or when the reserve fills it, the fixed rule applies. The lists turns, indices, tokens and
// truncated run in parallel, oldest turn first.
HistorySelection selectHistory(const QList<HistoryTurn>& history, std::optional<qint64> windowTokens, qint64 reservedTokens,
                               const TokenCountFunction& count, const CancellationToken& cancel)
{
    // The caller's counter is used when there is one, otherwise countTokens; cancellation is
    // checked before each count.
    const auto tokens = [&](const QString& text) -> qint64 {
        cancel.throwIfCancelled();
        return count ? count(text) : qint64(CoreServices::countTokens(text, cancel).count);
    };
    HistorySelection selection;

    if (windowTokens && reservedTokens < *windowTokens) {
        const qint64 budget = std::max<qint64>(1, *windowTokens - reservedTokens);
        // Every turn is counted first, one after the other.
        QList<qint64> counts;
        counts.reserve(history.size());
        for (const HistoryTurn& turn : history)
            counts.append(tokens(turn.text));
        QList<bool> selected(history.size(), false);
        // Pinned turns are taken first, whatever they cost. With a budget of 100 and 70 pinned
        // tokens, an unpinned turn of 30 still fits; with 110 pinned, none does.
        qint64 sum = 0;
        for (qsizetype i = 0; i < history.size(); ++i)
            if (history[i].pinned) {
                selected[i] = true;
                sum += counts[i];
            }
        // Newest first; the first turn that does not fit ends the walk.
        for (qsizetype i = history.size() - 1; i >= 0; --i) {
            if (history[i].pinned)
                continue;
            // Stopping here, instead of trying older and shorter turns, keeps the unpinned turns
            // an unbroken run of the newest.
            if (sum + counts[i] > budget)
                break;
            selected[i] = true;
            sum += counts[i];
        }
        // A second walk from the front restores conversation order.
        for (qsizetype i = 0; i < history.size(); ++i)
            if (selected[i]) {
                selection.turns.append(history[i]);
                selection.indices.append(i);
                selection.tokens.append(counts[i]);
                selection.truncated.append(false);
            }
        selection.budgetTokens = budget;
        selection.dropped = history.size() - selection.turns.size();
        return selection;
    }

    // The fixed rule: the last six turns, each cut to 600 characters; their labels go.
    const qsizetype first = std::max<qsizetype>(0, history.size() - fixedTurns);
    // With 8 turns first is 2: turns 2 to 7 stay and 2 are dropped. Pinning is copied but does not
    // save an older turn.
    for (qsizetype i = first; i < history.size(); ++i) {
        const HistoryTurn& turn = history[i];
        const bool cut = Unicode::graphemeCount(turn.text) > fixedTurnChars;
        HistoryTurn kept;
        kept.role = turn.role;
        kept.text = cut ? Support::clipped(turn.text, fixedTurnChars) : turn.text;
        kept.pinned = turn.pinned;
        // Counted after the cut, so the number belongs to the text kept, "…" included.
        selection.tokens.append(tokens(kept.text));
        selection.turns.append(std::move(kept));
        selection.indices.append(i);
        selection.truncated.append(cut);
    }
    selection.dropped = first;
    return selection;
}

} // namespace RAGEngine
