#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

// A regular expression with ICU's meaning (the dialect the system's patterns were written in:
// "\uXXXX" escapes, \p{...} properties, possessive and atomic groups). Offsets are UTF-16 offsets
// into the searched QString. A compiled expression is immutable and may be shared between
// threads; each search makes its own matcher. A time limit (in ICU's units of roughly a
// millisecond of matching work) bounds searches of outside text: a search that runs out of time
// reports no match and sets timedOut.
class IcuRegex {
public:
    enum Option {
        NoOptions = 0,
        CaseInsensitive = 1,
        Multiline = 2,        // ^ and $ at line breaks
        DotAll = 4,           // . matches line breaks
        Comments = 8,         // free spacing
        UnicodeWordBoundaries = 16,
    };

    struct Match {
        qsizetype start = -1;
        qsizetype end = -1;
        // Start and end of each capture group (index 0 is the whole match); -1 when a group
        // took no part.
        QList<std::pair<qsizetype, qsizetype>> groups;

        qsizetype length() const { return end - start; }
        QString captured(QStringView text, int group = 0) const;
        bool hasGroup(int group) const;
    };

    IcuRegex() = default;
    explicit IcuRegex(QStringView pattern, int options = NoOptions);

    bool isValid() const { return m_pattern != nullptr; }
    QString errorString() const { return m_error; }
    QString pattern() const { return m_source; }

    // The first match at or after `from`; nothing when there is none or time ran out.
    std::optional<Match> firstMatch(QStringView text, qsizetype from = 0, int timeLimit = 0, bool* timedOut = nullptr) const;
    // Every non-overlapping match, in order (empty matches advance by one position).
    QList<Match> allMatches(QStringView text, int timeLimit = 0, bool* timedOut = nullptr) const;
    // Whether the whole text matches.
    bool matchesEntirely(QStringView text, int timeLimit = 0, bool* timedOut = nullptr) const;
    bool containsMatch(QStringView text, int timeLimit = 0, bool* timedOut = nullptr) const;
    // Replaces every match; the replacement uses ICU's syntax ($1, \$ for a literal dollar).
    // Returns the text unchanged when time ran out.
    QString replaceAll(QStringView text, QStringView replacement, int timeLimit = 0, bool* timedOut = nullptr) const;
    // Escapes a literal text for use inside a pattern.
    static QString escape(QStringView literal);

private:
    std::shared_ptr<const icu::RegexPattern> m_pattern;
    QString m_source;
    QString m_error;
};
