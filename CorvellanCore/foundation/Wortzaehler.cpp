#include "foundation/Wortzaehler.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <memory>

namespace Wortzaehler {
namespace {

// One word break iterator per thread (creating one loads the rules and dictionaries).
icu::BreakIterator* wordIterator()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            it.reset();
        return it;
    }();
    return iterator.get();
}

template <typename Predicate>
bool anyCodePoint(QStringView text, Predicate&& p)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (p(c))
            return true;
    }
    return false;
}

bool isLetter(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_ALPHABETIC);
}

bool isNumber(char32_t c)
{
    return u_getIntPropertyValue(UChar32(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// Calls f(token) for every word token that holds a letter or a number.
template <typename F>
void forEachToken(QStringView text, F&& f)
{
    if (text.isEmpty())
        return;
    icu::BreakIterator* it = wordIterator();
    if (!it)
        return;
    UErrorCode status = U_ZERO_ERROR;
    UText ut = UTEXT_INITIALIZER;
    utext_openUChars(&ut, reinterpret_cast<const UChar*>(text.utf16()), int64_t(text.size()), &status);
    if (U_FAILURE(status))
        return;
    it->setText(&ut, status);
    if (U_SUCCESS(status)) {
        int32_t start = it->first();
        for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next()) {
            const QStringView token = text.sliced(start, end - start);
            if (enthaeltBuchstabenOderZiffer(token))
                f(token);
        }
    }
    // The iterator keeps a shallow clone that points into the text; every call sets a new text
    // before the iterator is used again.
    utext_close(&ut);
}

} // namespace

bool enthaeltBuchstaben(QStringView text)
{
    return anyCodePoint(text, isLetter);
}

bool enthaeltBuchstabenOderZiffer(QStringView text)
{
    return anyCodePoint(text, [](char32_t c) { return isLetter(c) || isNumber(c); });
}

int woerter(QStringView text)
{
    int count = 0;
    forEachToken(text, [&](QStringView) { ++count; });
    return count;
}

QStringList tokens(QStringView text)
{
    QStringList result;
    forEachToken(text, [&](QStringView token) { result.append(token.toString()); });
    return result;
}

} // namespace Wortzaehler
