#pragma once

#include "foundation/CancellationToken.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Translation with the language model, without searching the knowledge store, and what the chat
// command "/translate" needs besides: splitting the command's rest into a target language and a
// text, and a default target language for a text. Long texts are cut at blank lines into parts of
// at most 2,500 characters (user-perceived characters; a longer paragraph stays whole), each part
// is translated by its own model call with the same instruction, and the translations are joined
// again with a blank line between them.
namespace Uebersetzung {

inline constexpr int teilgroesse = 2500;
inline constexpr int laengsterSprachname = 12;
inline constexpr int erkennungsprobe = 1000;

// The instruction of every model call; %@ stands for the target language.
inline constexpr char16_t anweisung[] =
    u"You translate into %@. Return ONLY the translation \u2013 no preface, no explanation, no quotation marks around it.\n\n"
    u"Keep the structure: headings stay headings, lists stay lists, line breaks stay where they are. Leave proper names, "
    u"product names, company names, file names, code and numbers unchanged. Where a term has an established form in the "
    u"target language, use it; where it does not, keep the original and do not invent one.";

// Called with the number of the part about to be translated (from 1) and the number of parts.
using Fortschritt = std::function<void(int teil, int teile)>;

// The translation of the trimmed text into the language named by `sprache` (passed to the model
// as it stands, such as "German"); the empty text for a blank one, without a model call. The
// parts are translated one after another; the token is checked before each part and handed to
// the model call. Blocks: not on the GUI thread. Throws the chat hook's errors (the not-configured
// error without a hook, after the first progress report) and CancelledError.
QString uebersetze(const QString& text, const QString& sprache, const Fortschritt& fortschritt = {},
                   const CancellationToken& cancel = CancellationToken::none());

// The parts of a text: the text itself up to 2,500 characters; else its paragraphs (cut at every
// "\n\n") gathered into parts that stay within 2,500 characters with their "\n\n" separators.
QStringList zerlege(const QString& text);

struct Befehlsrest {
    std::optional<QString> sprache;   // absent when the rest names no language
    QString text;                     // empty when the rest gives none
    bool operator==(const Befehlsrest&) const = default;
};
// The rest of a "/translate" line: "English Good morning" -> English and "Good morning";
// "English" -> English and no text; a first word of more than 12 characters or with punctuation
// other than "-" is no language; a single word of a script written without spaces that names no
// language is the text.
Befehlsrest trenne(const QString& befehlsrest);

// The default target language of a text as an English language name: the user's content
// language, or English (German for an English user) when the text is detected to be in the
// user's own language.
QString vorgabe(const QString& text);

// Whether the word is the name of one of the 29 known languages in the current locale's
// language, in English or in that language itself (ignoring letter case), or one of seven
// Chinese names of languages.
bool istSprachname(const QString& word);

// The English name of a language code of fewer than 4 characters ("de", " DE " -> "German");
// any other input comes back unchanged.
QString name(const QString& code);

} // namespace Uebersetzung
