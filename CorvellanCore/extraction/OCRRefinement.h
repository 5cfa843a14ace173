#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Decides whether a language model's repaired version of recognized text may replace it. The
// measure is how many of the recognized text's letter-and-digit trigrams survive in the repaired
// version; numbers the repaired version writes but the recognized text never had are listed so
// that the caller can flag them. Pure functions, callable from any thread.
namespace OCRRefinement {

// The retention the processing pipeline requires (judge itself has no default).
inline constexpr double minimumSimilarity = 0.55;

enum class Outcome { accepted, rejectedTooDifferent, empty };
QString rawValue(Outcome outcome); // "accepted", "rejectedTooDifferent", "empty"
std::optional<Outcome> outcomeFromRawValue(QStringView raw);

struct Result {
    Outcome outcome = Outcome::empty;
    QString text;              // trimmed refined text when accepted, else the recognized text
    double retention = 0;      // 0 ... 1; 0 for empty
    QStringList inventedNumbers;

    bool operator==(const Result&) const = default;
};

Result judge(const QString& original, const QString& refined, double threshold);

// The share of the original's trigrams found in the refined text (multiset intersection).
double retention(const QString& original, const QString& refined);

// Numbers written in `refined` (two digits or more) whose digit run the original lacks, as
// written, in order of first occurrence, without repeats.
QStringList inventedNumbers(const QString& original, const QString& refined);

// Trigrams of grapheme clusters of the normalized text; a text of one or two clusters is its
// own single trigram.
QStringList dreiergruppen(const QString& text);
// Lower case, words divided at a line end joined, only letters, marks and digits kept.
QString normalisiert(const QString& text);
// The decimal digits of every script, in order.
QString nurZiffern(const QString& text);
// Every match of [0-9]+(?:[.,:/\-][0-9]+)* from left to right.
QStringList zahlen(const QString& text);

} // namespace OCRRefinement
