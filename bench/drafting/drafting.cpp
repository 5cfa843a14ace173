// The drafting engine's text rules on large inputs, each beside a peer measured in the same run:
// - sections and templateStructure of a 200 KB draft (goal under 10 ms; peer: splitting the same
//   text into trimmed lines with Qt);
// - placeholders and filled with 50 facts over the same draft (goal under 10 ms; peers: Qt's
//   regular expression over the same pattern, Qt's case-insensitive replace per fact);
// - the draft check with 20 phrase points over 200 KB (goal under 30 ms; peer: folding the text
//   once per point, as a plain contains-ignoring-diacritics would);
// - occurrences of 20 values in 200 KB (goal under 20 ms; peer: Qt's case-insensitive indexOf);
// - names from a 16 KB answer of unmatched "{" (goal under 50 ms; peer: the walk from every
//   bracket to the end of the text, as a plain search would do it);
// - the fact fragment and the names of a 240 KB answer of nested brackets (goal within four
//   times the peer; peer: the draft check's first balanced object of the same answer);
// - one passage rewrite with an instant model (500/500 characters of context, a 2,000-character
//   answer; goal under 2 ms; peer: the bare hook call with the prompt filled by QString::replace).
// Every figure is wall time of one call on one thread.
#include "content/LocalizedContent.h"
#include "drafting/DraftEngine.h"
#include "drafting/DraftFacts.h"
#include "drafting/Entwurfspruefung.h"
#include "drafting/TagSuggestionRules.h"
#include "foundation/CoreJSON.h"
#include "foundation/CoreServices.h"
#include "foundation/Text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

namespace {

// About 200,000 characters of Markdown: a heading every eight paragraphs, German and English
// sentences with umlauts, and 50 different placeholders.
const QString& draft()
{
    static const QString text = [] {
        QString t;
        int paragraph = 0;
        while (t.size() < 200000) {
            if (paragraph % 8 == 0)
                t += QStringLiteral("## Abschnitt %1: Kündigung und Fristen\n").arg(paragraph / 8);
            t += QStringLiteral("Sehr geehrte Frau {{Empfänger %1}}, die Kündigungsfrist beträgt drei Monate zum Quartalsende. "
                                "The notice period is three months; payment of {{Betrag %2}} is due by {{Frist %3}}. "
                                "Bitte überweisen Sie den Betrag an die Bankverbindung im Briefkopf.\n\n")
                     .arg(paragraph % 50)
                     .arg((paragraph + 17) % 50)
                     .arg((paragraph + 31) % 50);
            ++paragraph;
        }
        return t;
    }();
    return text;
}

QList<KBDraftField> fiftyFacts()
{
    QList<KBDraftField> fields;
    for (int i = 0; i < 50; ++i) {
        const QString name = i % 3 == 0 ? QStringLiteral("Empfänger %1").arg(i) : i % 3 == 1 ? QStringLiteral("Betrag %1").arg(i)
                                                                                            : QStringLiteral("Frist %1").arg(i);
        fields.append(KBDraftField { QStringLiteral("F%1").arg(i), QStringLiteral("D"), i, name, QStringLiteral("Wert %1").arg(i),
                                     KBFieldType::string, false, std::nullopt, std::nullopt });
    }
    return fields;
}

void goal(benchmark::State& state, const char* text) { state.SetLabel(text); }

void BM_Sections200KB(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DraftEngine::sections(draft(), QStringLiteral("D"), {}, DraftOrigin::erzeugt));
    goal(state, "goal < 10 ms");
}
BENCHMARK(BM_Sections200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TemplateStructure200KB(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DraftEngine::templateStructure(draft(), 20, 180));
    goal(state, "goal < 10 ms");
}
BENCHMARK(BM_TemplateStructure200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Peer_QtTrimmedLines200KB(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList lines = draft().split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = line.trimmed();
        benchmark::DoNotOptimize(lines);
    }
    goal(state, "peer of sections");
}
BENCHMARK(BM_Peer_QtTrimmedLines200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Placeholders200KB(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DraftFacts::placeholders(draft()));
    goal(state, "goal < 10 ms");
}
BENCHMARK(BM_Placeholders200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Peer_QtRegexPlaceholders200KB(benchmark::State& state)
{
    const QRegularExpression pattern(QStringLiteral("\\{\\{([^{}]{1,60})\\}\\}"));
    for (auto _ : state) {
        QStringList names;
        for (auto it = pattern.globalMatch(draft()); it.hasNext();)
            names.append(it.next().captured(1));
        benchmark::DoNotOptimize(names);
    }
    goal(state, "peer of placeholders");
}
BENCHMARK(BM_Peer_QtRegexPlaceholders200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Filled50Facts200KB(benchmark::State& state)
{
    const QList<KBDraftField> facts = fiftyFacts();
    for (auto _ : state)
        benchmark::DoNotOptimize(DraftEngine::filled(draft(), facts));
    goal(state, "goal < 10 ms");
}
BENCHMARK(BM_Filled50Facts200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Peer_QtReplaceCaseInsensitive50Facts200KB(benchmark::State& state)
{
    const QList<KBDraftField> facts = fiftyFacts();
    for (auto _ : state) {
        QString text = draft();
        for (const KBDraftField& f : facts)
            text.replace(QStringLiteral("{{") + f.name + QStringLiteral("}}"), f.value.trimmed(), Qt::CaseInsensitive);
        benchmark::DoNotOptimize(text);
    }
    goal(state, "peer of filled");
}
BENCHMARK(BM_Peer_QtReplaceCaseInsensitive50Facts200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

QList<KBChecklistItem> twentyPhrases()
{
    QList<KBChecklistItem> points;
    for (int i = 0; i < 20; ++i) {
        const QString phrase = i % 2 == 0 ? QStringLiteral("KUNDIGUNGSFRIST %1").arg(i) : QStringLiteral("bankverbindung im briefkopf");
        points.append(KBChecklistItem { QStringLiteral("P%1").arg(i), QStringLiteral("Point %1?").arg(i), phrase });
    }
    return points;
}

void BM_DraftCheck20Phrases200KB(benchmark::State& state)
{
    const QList<KBChecklistItem> points = twentyPhrases();
    const Entwurfspruefung::Modell model = [](const QString&, const QString&) { return QString(); };
    const Entwurfspruefung::Protokoll report = [](const QString&, bool) {};
    for (auto _ : state)
        benchmark::DoNotOptimize(Entwurfspruefung::pruefe(points, draft(), model, report));
    goal(state, "goal < 30 ms");
}
BENCHMARK(BM_DraftCheck20Phrases200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Peer_FoldPerPoint20Phrases200KB(benchmark::State& state)
{
    const QList<KBChecklistItem> points = twentyPhrases();
    for (auto _ : state) {
        int found = 0;
        for (const KBChecklistItem& p : points)
            found += Unicode::containsIgnoringCaseAndDiacritics(draft(), *p.mustContain) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    goal(state, "peer of the draft check");
}
BENCHMARK(BM_Peer_FoldPerPoint20Phrases200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

QStringList twentyValues()
{
    QStringList values;
    for (int i = 0; i < 20; ++i)
        values.append(i % 2 == 0 ? QStringLiteral("KÜNDIGUNGSFRIST") : QStringLiteral("Abschnitt %1").arg(i));
    return values;
}

void BM_Occurrences20Values200KB(benchmark::State& state)
{
    const QStringList values = twentyValues();
    for (auto _ : state) {
        for (const QString& value : values)
            benchmark::DoNotOptimize(DraftEngine::occurrences(value, draft()));
    }
    goal(state, "goal < 20 ms");
}
BENCHMARK(BM_Occurrences20Values200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Peer_QtIndexOfCaseInsensitive20Values200KB(benchmark::State& state)
{
    const QStringList values = twentyValues();
    for (auto _ : state) {
        qsizetype hits = 0;
        for (const QString& value : values) {
            for (qsizetype at = draft().indexOf(value, 0, Qt::CaseInsensitive); at >= 0;
                 at = draft().indexOf(value, at + value.size(), Qt::CaseInsensitive))
                ++hits;
        }
        benchmark::DoNotOptimize(hits);
    }
    goal(state, "peer of occurrences");
}
BENCHMARK(BM_Peer_QtIndexOfCaseInsensitive20Values200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

const QString& unmatchedAnswer()
{
    static const QString text = QString(16 * 1024, QLatin1Char('{'));
    return text;
}

void BM_NamesFromUnmatchedBraces16KB(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TagSuggestionRules::names(unmatchedAnswer(), 10));
    goal(state, "goal < 50 ms");
}
BENCHMARK(BM_NamesFromUnmatchedBraces16KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Peer_WalkFromEveryBracket16KB(benchmark::State& state)
{
    const QString& text = unmatchedAnswer();
    for (auto _ : state) {
        qsizetype found = 0;
        for (qsizetype from = 0; from < text.size(); ++from) {
            if (text[from] != QLatin1Char('{'))
                continue;
            int depth = 0;
            bool inString = false;
            bool escaped = false;
            for (qsizetype i = from; i < text.size(); ++i) {
                const QChar c = text[i];
                if (escaped) {
                    escaped = false;
                } else if (c == QLatin1Char('\\')) {
                    escaped = true;
                } else if (c == QLatin1Char('"')) {
                    inString = !inString;
                } else if (!inString && c == QLatin1Char('{')) {
                    ++depth;
                } else if (!inString && c == QLatin1Char('}')) {
                    if (depth == 1) {
                        ++found;
                        break;
                    }
                    --depth;
                }
            }
        }
        benchmark::DoNotOptimize(found);
    }
    goal(state, "peer of names");
}
BENCHMARK(BM_Peer_WalkFromEveryBracket16KB)->Unit(benchmark::kMillisecond)->UseRealTime();

// A model answer of 240 KB of nested objects around one fact object, deeper than any JSON reader
// takes: every brace opens a fragment that does not read, until the innermost 1024 levels.
const QString& nestedAnswer()
{
    static const QString text = QStringLiteral("Facts: ") + QStringLiteral("{\"f\":").repeated(40000) + QStringLiteral("{\"iban\": \"DE89\"}")
        + QString(40000, QLatin1Char('}'));
    return text;
}

void BM_FactFragmentFromNestedBrackets240KB(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TagSuggestionRules::firstJSONFragment(nestedAnswer(), u'{'));
    goal(state, "goal: within 4x the peer");
}
BENCHMARK(BM_FactFragmentFromNestedBrackets240KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Peer_FirstBalancedJSONObjectNested240KB(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CoreJSON::firstBalancedJSONObject(nestedAnswer()));
    goal(state, "peer of the fact fragment");
}
BENCHMARK(BM_Peer_FirstBalancedJSONObjectNested240KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NamesFromNestedBrackets240KB(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TagSuggestionRules::names(nestedAnswer(), 10));
    goal(state, "goal: within 4x the peer");
}
BENCHMARK(BM_NamesFromNestedBrackets240KB)->Unit(benchmark::kMillisecond)->UseRealTime();

struct InstantModel {
    InstantModel()
    {
        const QString answer = QString(2000, QLatin1Char('w'));
        CoreServices::chatHandler.set([answer](const auto&, const auto&, const auto&, const auto&, const auto&, const auto&) { return answer; });
    }
    ~InstantModel() { CoreServices::chatHandler.set({}); }
};

KBDraftSection rewriteSection()
{
    QString text = QStringLiteral("Einleitung des Abschnitts. ").repeated(40) + QStringLiteral("MARKIERTE STELLE ")
        + QStringLiteral("Fortsetzung nach der Stelle. ").repeated(40);
    return KBDraftSection { QStringLiteral("S"), QStringLiteral("D"), 0, QStringLiteral("Kündigung"), text, {}, DraftOrigin::erzeugt,
                            DraftSectionState::fertig, std::nullopt, Date(0.0) };
}

void BM_RewriteInstantModel(benchmark::State& state)
{
    InstantModel model;
    const KBDraftSection section = rewriteSection();
    // The 2,000-character answer is far longer than the passage: both attempts run.
    for (auto _ : state)
        benchmark::DoNotOptimize(DraftEngine::rewrite(section, QStringLiteral("MARKIERTE STELLE"), QStringLiteral("Kürzer."),
                                                      QStringLiteral("Empfänger: Anna"), std::nullopt, std::nullopt, std::nullopt,
                                                      AppLanguage::de));
    goal(state, "goal < 2 ms");
}
BENCHMARK(BM_RewriteInstantModel)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Peer_BareHookCall(benchmark::State& state)
{
    InstantModel model;
    const KBDraftSection section = rewriteSection();
    const LocalizedDefaultsTable table = LocalizedContent::table(AppLanguage::de);
    for (auto _ : state) {
        QString user = table.draftRewriteUser;
        user.replace(QStringLiteral("{{HEADING}}"), section.heading)
            .replace(QStringLiteral("{{FACTS}}"), QStringLiteral("Empfänger: Anna"))
            .replace(QStringLiteral("{{BEFORE}}"), section.text.left(500))
            .replace(QStringLiteral("{{SELECTION}}"), QStringLiteral("MARKIERTE STELLE"))
            .replace(QStringLiteral("{{AFTER}}"), section.text.right(500))
            .replace(QStringLiteral("{{INSTRUCTION}}"), QStringLiteral("Kürzer."));
        benchmark::DoNotOptimize(CoreServices::chat(table.draftRewriteSystem, user));
    }
    goal(state, "peer of the rewrite");
}
BENCHMARK(BM_Peer_BareHookCall)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
