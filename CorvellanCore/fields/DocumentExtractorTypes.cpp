// Extraction by document type: the type the model named picks the prompt.

#include "fields/DocumentExtractor.h"

#include "content/PhotoTypeDefaults.h"
#include "content/TagRulesStore.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"

namespace DocumentExtractor {

std::optional<QJsonObject> extract(const std::optional<QString>& documentType, const Eingabe& eingabe, bool allgemeinErlaubt)
{
    const auto typ = TagRulesStore::matchRule(documentType, TagRulesStore::load());
    const QString eigenerPrompt = typ && typ->extractionPrompt ? Unicode::trimmed(*typ->extractionPrompt) : QString();
    const bool istFoto = typ && typ->id == PhotoTypeDefaults::id;
    if (typ && !eigenerPrompt.isEmpty())
        return lies(eigenerPrompt, typ->displayName, true, istFoto, eingabe);
    if (!allgemeinErlaubt) {
        if (eingabe.protokoll)
            eingabe.protokoll(Protokoll { typ ? std::optional<QString>(typ->displayName) : documentType, false, std::nullopt,
                                          std::nullopt });
        return std::nullopt;
    }
    const QString anzeigename = typ ? typ->displayName : MessageFormat::localized("Form (no document type)");
    return lies(allgemeinesFormular(), anzeigename, false, istFoto, eingabe);
}

} // namespace DocumentExtractor
