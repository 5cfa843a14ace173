#pragma once

#include <QString>
#include <QStringView>

// The keyword form of a text for the full-text index. The index's tokenizer splits words at
// spaces and punctuation, which scripts written without word spaces (Thai, Hangul, Kana, CJK
// ideographs) do not have: there every character is set apart by spaces so that each becomes a
// token of its own and a query can match any run of characters. Latin and other spaced scripts
// pass through unchanged. Titles and chunk texts are written in this form, and keyword queries
// apply the same form to their terms.
namespace Stichwortform {

// Whether the code point belongs to a script written without word spaces.
bool isUnspacedScript(char32_t c);
// Whether the text contains such a code point.
bool betrifft(QStringView text);
// Every character (grapheme cluster) whose first code point is of such a script gets one space
// before and one after it; everything else stays as it is. Unchanged when betrifft() is false.
QString fuerIndex(QStringView text);
// fuerIndex() split at spaces, empty parts dropped, joined by single spaces.
QString alsWortfolge(QStringView text);

} // namespace Stichwortform
