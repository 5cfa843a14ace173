#include "foundation/IcuRegex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace {

icu::UnicodeString alias(QStringView text)
{
    return icu::UnicodeString(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

uint32_t icuFlags(int options)
{
    uint32_t flags = 0;
    if (options & IcuRegex::CaseInsensitive) flags |= UREGEX_CASE_INSENSITIVE;
    if (options & IcuRegex::Multiline) flags |= UREGEX_MULTILINE;
    if (options & IcuRegex::DotAll) flags |= UREGEX_DOTALL;
    if (options & IcuRegex::Comments) flags |= UREGEX_COMMENTS;
    if (options & IcuRegex::UnicodeWordBoundaries) flags |= UREGEX_UWORD;
    return flags;
}

IcuRegex::Match currentMatch(icu::RegexMatcher& m)
{
    IcuRegex::Match match;
    UErrorCode status = U_ZERO_ERROR;
    match.start = m.start(status);
    match.end = m.end(status);
    const int32_t groups = m.groupCount();
    match.groups.reserve(groups + 1);
    for (int32_t g = 0; g <= groups; ++g) {
        UErrorCode s = U_ZERO_ERROR;
        const int32_t a = m.start(g, s);
        const int32_t b = m.end(g, s);
        match.groups.append({ U_SUCCESS(s) ? a : -1, U_SUCCESS(s) ? b : -1 });
    }
    return match;
}

std::unique_ptr<icu::RegexMatcher> makeMatcher(const icu::RegexPattern& pattern, const icu::UnicodeString& input, int timeLimit)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(pattern.matcher(input, status));
    if (U_FAILURE(status))
        return nullptr;
    if (timeLimit > 0)
        m->setTimeLimit(timeLimit, status);
    return m;
}

} // namespace

QString IcuRegex::Match::captured(QStringView text, int group) const
{
    if (!hasGroup(group))
        return QString();
    const auto& g = groups[group];
    return text.mid(g.first, g.second - g.first).toString();
}

bool IcuRegex::Match::hasGroup(int group) const
{
    return group >= 0 && group < groups.size() && groups[group].first >= 0;
}

IcuRegex::IcuRegex(QStringView pattern, int options)
    : m_source(pattern.toString())
{
    UParseError parseError {};
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString source(reinterpret_cast<const UChar*>(m_source.utf16()), int32_t(m_source.size()));
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(source, icuFlags(options), parseError, status));
    if (U_FAILURE(status)) {
        m_error = QStringLiteral("%1 at offset %2").arg(QString::fromLatin1(u_errorName(status))).arg(parseError.offset);
        return;
    }
    m_pattern = std::shared_ptr<const icu::RegexPattern>(compiled.release());
}

std::optional<IcuRegex::Match> IcuRegex::firstMatch(QStringView text, qsizetype from, int timeLimit, bool* timedOut) const
{
    if (timedOut)
        *timedOut = false;
    if (!m_pattern || from < 0 || from > text.size())
        return std::nullopt;
    const icu::UnicodeString input = alias(text);
    auto m = makeMatcher(*m_pattern, input, timeLimit);
    if (!m)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const bool found = m->find(int64_t(from), status);
    if (status == U_REGEX_TIME_OUT || status == U_REGEX_STACK_OVERFLOW) {
        if (timedOut)
            *timedOut = true;
        return std::nullopt;
    }
    if (U_FAILURE(status) || !found)
        return std::nullopt;
    return currentMatch(*m);
}

QList<IcuRegex::Match> IcuRegex::allMatches(QStringView text, int timeLimit, bool* timedOut) const
{
    if (timedOut)
        *timedOut = false;
    QList<Match> out;
    if (!m_pattern)
        return out;
    const icu::UnicodeString input = alias(text);
    auto m = makeMatcher(*m_pattern, input, timeLimit);
    if (!m)
        return out;
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        const bool found = m->find(status);
        if (status == U_REGEX_TIME_OUT || status == U_REGEX_STACK_OVERFLOW) {
            if (timedOut)
                *timedOut = true;
            return {};
        }
        if (U_FAILURE(status) || !found)
            break;
        out.append(currentMatch(*m));
    }
    return out;
}

bool IcuRegex::matchesEntirely(QStringView text, int timeLimit, bool* timedOut) const
{
    if (timedOut)
        *timedOut = false;
    if (!m_pattern)
        return false;
    const icu::UnicodeString input = alias(text);
    auto m = makeMatcher(*m_pattern, input, timeLimit);
    if (!m)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const bool ok = m->matches(status);
    if (status == U_REGEX_TIME_OUT || status == U_REGEX_STACK_OVERFLOW) {
        if (timedOut)
            *timedOut = true;
        return false;
    }
    return U_SUCCESS(status) && ok;
}

bool IcuRegex::containsMatch(QStringView text, int timeLimit, bool* timedOut) const
{
    return firstMatch(text, 0, timeLimit, timedOut).has_value();
}

QString IcuRegex::replaceAll(QStringView text, QStringView replacement, int timeLimit, bool* timedOut) const
{
    if (timedOut)
        *timedOut = false;
    if (!m_pattern)
        return text.toString();
    const icu::UnicodeString input = alias(text);
    auto m = makeMatcher(*m_pattern, input, timeLimit);
    if (!m)
        return text.toString();
    icu::UnicodeString out;
    const icu::UnicodeString rep = alias(replacement);
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        const bool found = m->find(status);
        if (status == U_REGEX_TIME_OUT || status == U_REGEX_STACK_OVERFLOW) {
            if (timedOut)
                *timedOut = true;
            return text.toString();
        }
        if (U_FAILURE(status))
            return text.toString();
        if (!found)
            break;
        m->appendReplacement(out, rep, status);
        if (U_FAILURE(status))
            return text.toString();
    }
    m->appendTail(out);
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

QString IcuRegex::escape(QStringView literal)
{
    // \Q...\E quotes everything but a literal "\E", which is split.
    QString body = literal.toString();
    body.replace(QStringLiteral("\\E"), QStringLiteral("\\E\\\\E\\Q"));
    return QStringLiteral("\\Q") + body + QStringLiteral("\\E");
}
