// The template fingerprint of a receipt record and its staleness test: they read the document
// types and the field sets from their stores on every call.

#include "fields/Belegfelder.h"

#include "content/TagRulesStore.h"
#include "fields/FeldsatzStore.h"
#include "foundation/Text.h"
#include "platform/Crypto.h"

namespace Belegfelder {

QString aktuelleVorlage(const std::optional<QString>& dokumenttyp)
{
    const auto typ = TagRulesStore::matchRule(dokumenttyp, TagRulesStore::load());
    const QString prompt = typ && typ->extractionPrompt ? Unicode::trimmed(*typ->extractionPrompt) : QString();
    if (prompt.isEmpty())
        return QStringLiteral("allgemein");
    return QString::fromLatin1(Crypto::sha256(prompt.toUtf8()).left(12).toHex());
}

bool veraltet(const Belegdatensatz& satz)
{
    if (!satz.vorlage)
        return false;
    QString aktuell;
    if (satz.feldsatz) {
        const auto feldsatz = FeldsatzStore::feldsatz(satz.feldsatz);
        if (!feldsatz)
            return false;
        aktuell = feldsatz->vorlage();
    } else {
        aktuell = aktuelleVorlage(satz.dokumenttyp);
    }
    return *satz.vorlage != aktuell;
}

} // namespace Belegfelder
