/*
 * Checks the draft records on their own, without a store: the rules for what needs review and what
 * counts for the model, the text form of the enums, and record equality. Small builders fill the
 * members these rules do not vary with fixed values, so a table row holds just the inputs under
 * test and the expected answer. The enum checks run through one template that gets the expected
 * texts in declaration order and the column fallback from the calling test.
 */
#include "knowledge/KBDraft.h"

#include <QJsonValue>

#include <gtest/gtest.h>

namespace {

KBDraftSection section(DraftOrigin origin, DraftSectionState state, QStringList sources)
{
    return KBDraftSection { QStringLiteral("S"), QStringLiteral("D"), 0, QStringLiteral("H"), QStringLiteral("text"),
                            std::move(sources), origin, state, std::nullopt, Date(1.0) };
}

KBDraftField field(const QString& value, bool suggested)
{
    return KBDraftField { QStringLiteral("F"), QStringLiteral("D"), 0, QStringLiteral("Name"), value, KBFieldType::string,
                          suggested, std::nullopt, std::nullopt };
}

KBDraftTurn turn(KBDraftTurn::Kind kind, KBDraftTurn::Outcome outcome)
{
    return KBDraftTurn { QStringLiteral("T"), QStringLiteral("D"), 0, kind, QString(), {}, 0, 0, QString(), QString(), outcome, Date(1.0) };
}

TEST(DraftRecords, ReviewModelAndHistoryRules)
{
    struct SectionCase {
        DraftOrigin origin;
        DraftSectionState state;
        QStringList sources;
        bool needsReview;
    };
    // For erzeugt in state fertig the source list decides: empty means review, one entry such as
    // "DOC" clears it. Sections from a vorlage need review in leer and laeuft, and uebernommen
    // ends that for both origins. The vonHand and bearbeitet rows need none even without sources.
    const SectionCase sections[] {
        { DraftOrigin::erzeugt, DraftSectionState::fertig, {}, true },
        { DraftOrigin::erzeugt, DraftSectionState::fertig, { QStringLiteral("DOC") }, false },
        { DraftOrigin::erzeugt, DraftSectionState::uebernommen, {}, false },
        { DraftOrigin::bearbeitet, DraftSectionState::fertig, {}, false },
        { DraftOrigin::vonHand, DraftSectionState::leer, {}, false },
        { DraftOrigin::vorlage, DraftSectionState::leer, {}, true },
        { DraftOrigin::vorlage, DraftSectionState::laeuft, {}, true },
        { DraftOrigin::vorlage, DraftSectionState::uebernommen, {}, false },
    };
    for (const SectionCase& c : sections) {
        EXPECT_EQ(section(c.origin, c.state, c.sources).needsReview(), c.needsReview)
            << rawValue(c.origin).toStdString() << " " << rawValue(c.state).toStdString() << " " << c.sources.size();
    }

    struct FieldCase {
        QString value;
        bool suggested;
        bool counts;
    };
    // The suggested flag outranks the value, so the same "Anna" counts in one row and not in the
    // next. Blank covers Unicode separators such as U+2028, while a no-break space around an "x"
    // does not make the value blank.
    const FieldCase fields[] {
        { QStringLiteral("Anna"), false, true },
        { QStringLiteral("Anna"), true, false },
        { QStringLiteral(" \n\t \u2028"), false, false },
        { QString(), false, false },
        { QStringLiteral("\u00A0x\u00A0"), false, true },
    };
    for (const FieldCase& c : fields)
        EXPECT_EQ(field(c.value, c.suggested).countsForModel(), c.counts) << c.value.toStdString() << c.suggested;

    // Runs through the outcomes to show that they play no part: the kind alone decides, and a
    // vorschlag stays out of the history even when it was uebernommen.
    for (const KBDraftTurn::Outcome outcome : allCases<KBDraftTurn::Outcome>()) {
        EXPECT_TRUE(turn(KBDraftTurn::Kind::frage, outcome).belongsInModelHistory());
        EXPECT_TRUE(turn(KBDraftTurn::Kind::antwort, outcome).belongsInModelHistory());
        EXPECT_FALSE(turn(KBDraftTurn::Kind::vorschlag, outcome).belongsInModelHistory());
    }
}

// Every case's raw text, in declaration order, reads back; other texts (letter case included)
// decode to nothing from a raw value or JSON and to the fallback from a column.
template <typename E>
void expectVocabulary(const QStringList& names, E fallback)
{
    const QList<E> cases = allCases<E>();
    // Has to stop here on a mismatch, because the loop indexes names by the size of cases. ASSERT
    // leaves just this helper, so the calling test still goes on to its next enum.
    ASSERT_EQ(cases.size(), names.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rawValue(cases[i]), names[i]);
        EXPECT_EQ(draftVocabularyFromRawValue<E>(names[i]), cases[i]);
        EXPECT_EQ(draftVocabularyFromJson<E>(QJsonValue(names[i])), cases[i]);
        EXPECT_EQ(toJson(cases[i]), QJsonValue(names[i]));
        EXPECT_EQ(draftVocabularyFromColumn<E>(names[i]), cases[i]);
    }
    // The upper-case probe works because the first name of each list passed in starts as
    // lower-case text: "sachlich" becomes "SACHLICH", which must not match.
    for (const QString& other : { names.first().toUpper(), QStringLiteral(" ") + names.first(), QString(), QStringLiteral("x") }) {
        EXPECT_FALSE(draftVocabularyFromRawValue<E>(other).has_value()) << other.toStdString();
        EXPECT_FALSE(draftVocabularyFromJson<E>(QJsonValue(other)).has_value()) << other.toStdString();
        EXPECT_EQ(draftVocabularyFromColumn<E>(other), fallback) << other.toStdString();
    }
    // A JSON value that is not a string decodes to nothing; the number 0 is not taken as the index
    // of the first case.
    EXPECT_FALSE(draftVocabularyFromJson<E>(QJsonValue(0)).has_value());
    EXPECT_FALSE(draftVocabularyFromJson<E>(QJsonValue()).has_value());
}

TEST(DraftRecords, VocabulariesRawTextsJsonAndFallbacks)
{
    expectVocabulary<DraftTone>({ "sachlich", "professionell", "freundlich", "locker", "bestimmt" }, DraftTone::sachlich);
    expectVocabulary<DraftOrigin>({ "erzeugt", "vorlage", "bearbeitet", "vonHand" }, DraftOrigin::erzeugt);
    // The fallback need not be the first case: an unknown state reads as fertig here, and an
    // unknown turn kind below as antwort.
    expectVocabulary<DraftSectionState>({ "leer", "laeuft", "fertig", "uebernommen" }, DraftSectionState::fertig);
    expectVocabulary<DraftStatus>({ "inArbeit", "endgueltig" }, DraftStatus::inArbeit);
    expectVocabulary<KBDraftTurn::Kind>({ "frage", "antwort", "vorschlag" }, KBDraftTurn::Kind::antwort);
    expectVocabulary<KBDraftTurn::Outcome>({ "offen", "uebernommen", "verworfen", "verschoben" }, KBDraftTurn::Outcome::offen);

    EXPECT_EQ(draftStatusFromRawValue(u"endgueltig"), DraftStatus::endgueltig);
    EXPECT_EQ(draftTurnKindFromRawValue(u"vorschlag"), KBDraftTurn::Kind::vorschlag);
    EXPECT_FALSE(draftOriginFromRawValue(u"vonhand").has_value());
}

TEST(DraftRecords, EqualityComparesEveryField)
{
    const KBDraft draft { QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("Offer"), QStringLiteral("Offer"), std::nullopt,
                          QStringLiteral("TPL"), QStringLiteral("Write it"), DraftTone::freundlich, true,
                          { QStringLiteral("D1"), QStringLiteral("D2") }, DraftStatus::inArbeit, Date(10.0), Date(20.0) };
    // Each copy changes one member of the same record, so a failure points at that member. The
    // order of pinnedDocIds is part of the value.
    KBDraft later = draft;
    EXPECT_EQ(later, draft);
    later.modifiedAt = Date(20.5);
    EXPECT_NE(later, draft);
    KBDraft reordered = draft;
    reordered.pinnedDocIds = { QStringLiteral("D2"), QStringLiteral("D1") };
    EXPECT_NE(reordered, draft);
    KBDraft detached = draft;
    detached.templateId = std::nullopt;
    EXPECT_NE(detached, draft);
}

} // namespace
