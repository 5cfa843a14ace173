// Pattern field extraction over a 50-page contract (about 150,000 characters; goal: under 20 ms
// per extraction), and the date finder alone.
#include "fields/FieldExtractor.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

// A rental contract of about 3,000 characters per page: clauses with dates, amounts, numbers and
// the words the rules look for, varied from page to page.
const QString& contract()
{
    static const QString text = [] {
        QString out;
        out += QStringLiteral("Hausverwaltung Nord Immobilien GmbH\nHafenstraße 12, 20095 Hamburg\n\nMietvertrag\n"
                              "Kundennummer: KD-448812\nVertragsnummer 2024/117\n\n");
        for (int page = 1; page <= 50; ++page) {
            out += QStringLiteral("Seite %1 von 50\n\n§ %1 Bestimmungen\n").arg(page);
            for (int clause = 1; clause <= 6; ++clause) {
                const int day = (page * 7 + clause) % 28 + 1;
                const int month = (page + clause) % 12 + 1;
                out += QStringLiteral(
                           "(%1) Die Parteien vereinbaren am %2.%3.2024, dass die Leistungen nach Absatz %1 "
                           "innerhalb der üblichen Fristen erbracht werden. Die Nebenkosten betragen monatlich %4,50 € "
                           "und werden mit der Miete fällig. Änderungen bedürfen der Schriftform; mündliche Absprachen "
                           "gelten nicht. Für Schäden haftet der Mieter nach den gesetzlichen Vorschriften, soweit er "
                           "sie zu vertreten hat, und der Vermieter im Rahmen seiner Versicherung.\n")
                           .arg(clause)
                           .arg(day, 2, 10, QLatin1Char('0'))
                           .arg(month, 2, 10, QLatin1Char('0'))
                           .arg(100 + page * clause);
            }
            out += QLatin1Char('\n');
        }
        out += QStringLiteral("Vertragsende: 31.12.2026\nKündigungsfrist: 3 Monate zum Quartalsende\n"
                              "Gesamtbetrag der Kaution: 2.400,00 €, zahlbar bis 15.01.2025 auf DE89 3704 0044 0532 0130 00.\n"
                              "Hamburg, den 02.12.2024\n");
        return out;
    }();
    return text;
}

void BM_ExtractContract(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString& text = contract();
    for (auto _ : state) {
        auto fields = FieldExtractor::extract(text);
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
    state.counters["characters"] = double(text.size());
}
BENCHMARK(BM_ExtractContract)->Unit(benchmark::kMillisecond);

void BM_DatesOfContract(benchmark::State& state)
{
    const QString& text = contract();
    for (auto _ : state) {
        auto dates = FieldExtractor::dates(text);
        benchmark::DoNotOptimize(dates);
    }
}
BENCHMARK(BM_DatesOfContract)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
