/*
 * Decides which draft sections still need the user's review, which field values count for the
 * model and which turns belong in its history.
 */
#include "knowledge/KBDraft.h"

#include "foundation/Text.h"

bool KBDraftSection::needsReview() const
{
    const bool notWrittenByUser = origin == DraftOrigin::erzeugt || origin == DraftOrigin::vorlage;
    return notWrittenByUser && state != DraftSectionState::uebernommen && sourceIds.isEmpty();
}

bool KBDraftField::countsForModel() const
{
    return !suggested && !Unicode::trimmed(value).isEmpty();
}

bool KBDraftTurn::belongsInModelHistory() const
{
    return kind == Kind::frage || kind == Kind::antwort;
}
