/*
 * Hands out the localized text table of a language, falling back to English, and recognises the
 * no-information sentences in answers. Loading and keeping the tables is left to
 * LocalizedDefaultsTable; this code adds the fallback and a list of sentences built on first use.
 * At static initialisation it also registers the source of the default naming prompt.
 */
#include "content/LocalizedContent.h"

#include "content/PromptDefaults.h"
#include "foundation/CoreServices.h"
#include "foundation/Text.h"

namespace {

// The hook table's fallback naming prompt is the current content language's. Registered with
// this file, which every program that reads the content tables links.
[[maybe_unused]] const bool namingPromptRegistered = [] {
    CoreServices::setDefaultNamingPromptSource(&PromptDefaults::defaultPDFPromptTemplate);
    return true;
}();

} // namespace

namespace LocalizedContent {

LocalizedDefaultsTable table(AppLanguage language)
{
    if (const LocalizedDefaultsTable* own = LocalizedDefaultsTable::ofLanguage(language))
        return *own;
    return LocalizedDefaultsTable::en();
}

bool hasOwnTable(AppLanguage language)
{
    return LocalizedDefaultsTable::ofLanguage(language) != nullptr;
}

const QStringList& alleKeineAuskunftSaetze()
{
    static const QStringList sentences = [] {
        QStringList list;
        for (AppLanguage language : AppLanguage::allCases()) {
            const LocalizedDefaultsTable* own = LocalizedDefaultsTable::ofLanguage(language);
            if (!own)
                continue;
            const QString sentence = Unicode::trimmed(own->chatNoInfoAnswer);
            // A blank sentence must stay out: every string contains the empty one, so
            // istKeineAuskunft would return true for any answer.
            if (!sentence.isEmpty())
                list.append(sentence);
        }
        return list;
    }();
    return sentences;
}

bool istKeineAuskunft(QStringView answer)
{
    for (const QString& sentence : alleKeineAuskunftSaetze()) {
        if (answer.contains(sentence, Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace LocalizedContent
