#include "fields/FieldSuggestions.h"

#include "fields/Dokumentart.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace FieldSuggestions {
namespace {

// Names and kinds are compared trimmed and lower-cased.
QString schluessel(QStringView text)
{
    return Unicode::lowercased(Unicode::trimmed(text));
}

struct Starter {
    const char* name;
    KBFieldType type;
};

// The starter fields of each kind, in the order of Dokumentart::Fall; English names, keys of the
// application's string table.
const QList<Starter>& starterFields(Dokumentart art)
{
    using T = KBFieldType;
    static const QList<Starter> lists[] = {
        { { QT_TRANSLATE_NOOP("Localizable", "Recipient"), T::string }, { QT_TRANSLATE_NOOP("Localizable", "Contract"), T::string },
          { QT_TRANSLATE_NOOP("Localizable", "Contract number"), T::string }, { QT_TRANSLATE_NOOP("Localizable", "Termination date"), T::date },
          { QT_TRANSLATE_NOOP("Localizable", "Notice period"), T::string } },
        { { QT_TRANSLATE_NOOP("Localizable", "Recipient"), T::string }, { QT_TRANSLATE_NOOP("Localizable", "Invoice number"), T::string },
          { QT_TRANSLATE_NOOP("Localizable", "Amount"), T::currency }, { QT_TRANSLATE_NOOP("Localizable", "Due date"), T::date },
          { QT_TRANSLATE_NOOP("Localizable", "Deadline set"), T::date } },
        { { QT_TRANSLATE_NOOP("Localizable", "Recipient"), T::string }, { QT_TRANSLATE_NOOP("Localizable", "Service"), T::string },
          { QT_TRANSLATE_NOOP("Localizable", "Price"), T::currency }, { QT_TRANSLATE_NOOP("Localizable", "Valid until"), T::date },
          { QT_TRANSLATE_NOOP("Localizable", "Delivery time"), T::string } },
        { { QT_TRANSLATE_NOOP("Localizable", "Recipient"), T::string }, { QT_TRANSLATE_NOOP("Localizable", "Invoice number"), T::string },
          { QT_TRANSLATE_NOOP("Localizable", "Service"), T::string }, { QT_TRANSLATE_NOOP("Localizable", "Amount"), T::currency },
          { QT_TRANSLATE_NOOP("Localizable", "Payment term"), T::string } },
        { { QT_TRANSLATE_NOOP("Localizable", "Client"), T::string }, { QT_TRANSLATE_NOOP("Localizable", "Contractor"), T::string },
          { QT_TRANSLATE_NOOP("Localizable", "Service"), T::string }, { QT_TRANSLATE_NOOP("Localizable", "Fee"), T::currency },
          { QT_TRANSLATE_NOOP("Localizable", "Start"), T::date }, { QT_TRANSLATE_NOOP("Localizable", "Term"), T::string } },
        { { QT_TRANSLATE_NOOP("Localizable", "Recipient"), T::string }, { QT_TRANSLATE_NOOP("Localizable", "Subject"), T::string },
          { QT_TRANSLATE_NOOP("Localizable", "Reason"), T::string } },
    };
    return lists[Dokumentart::Fall(art)];
}

struct Gelernt {
    qint64 anzahl = 0;
    KBFieldType typ = KBFieldType::string;
    qint64 platz = 0;
    QString anzeige;
};

// The names that at least two fields of the project's drafts of this kind had, most frequent
// first, then by their earliest position in a draft.
QList<KBTemplateField> gelernt(const QString& art, const QString& projectId, FieldSuggestionSource* store)
{
    if (!store)
        return {};
    QList<FieldSuggestionSource::Draft> drafts;
    try {
        drafts = store->listDrafts(projectId);
    } catch (...) {
        return {};
    }
    drafts.removeIf([&](const FieldSuggestionSource::Draft& d) { return schluessel(d.kind) != art; });
    if (drafts.size() < 2)
        return {};

    QHash<QString, qsizetype> index;
    QList<Gelernt> entries;
    for (const FieldSuggestionSource::Draft& draft : drafts) {
        QList<FieldSuggestionSource::DraftField> fields;
        try {
            fields = store->listDraftFields(draft.id);
        } catch (...) {
            continue;
        }
        for (const FieldSuggestionSource::DraftField& field : fields) {
            const QString name = Unicode::trimmed(field.name);
            if (name.isEmpty())
                continue;
            const QString key = Unicode::lowercased(name);
            const auto it = index.constFind(key);
            if (it == index.constEnd()) {
                index.insert(key, entries.size());
                entries.append(Gelernt { 1, field.type, field.order, name });
            } else {
                Gelernt& entry = entries[*it];
                ++entry.anzahl;
                entry.typ = field.type;
                entry.platz = std::min(entry.platz, field.order);
            }
        }
    }
    entries.removeIf([](const Gelernt& e) { return e.anzahl < 2; });
    std::stable_sort(entries.begin(), entries.end(), [](const Gelernt& a, const Gelernt& b) {
        return a.anzahl != b.anzahl ? a.anzahl > b.anzahl : a.platz < b.platz;
    });
    QList<KBTemplateField> out;
    for (const Gelernt& e : entries)
        out.append(KBTemplateField { e.anzeige, e.typ, {}, {}, {} });
    return out;
}

QList<KBTemplateField> ausVorlagen(const QString& art, const QList<Template>& vorlagen)
{
    QList<KBTemplateField> out;
    for (const Template& vorlage : vorlagen)
        if (schluessel(vorlage.kind) == art)
            out.append(vorlage.fields);
    return out;
}

} // namespace

QList<KBTemplateField> starthilfe(QStringView art)
{
    const auto kind = Dokumentart::erkenne(art);
    if (!kind)
        return {};
    QList<KBTemplateField> out;
    for (const Starter& starter : starterFields(*kind))
        out.append(KBTemplateField { MessageFormat::localized(starter.name), starter.type, {}, {}, {} });
    return out;
}

QList<KBTemplateField> fuer(QStringView art, const QString& projectId, FieldSuggestionSource* store, const QList<Template>& vorlagen)
{
    const QString key = schluessel(art);
    if (key.isEmpty())
        return {};
    QList<KBTemplateField> result;
    QSet<QString> seen;
    const auto take = [&](const QList<KBTemplateField>& candidates) {
        for (const KBTemplateField& candidate : candidates) {
            if (result.size() >= maxSuggestions)
                return;
            const QString name = schluessel(candidate.name);
            if (name.isEmpty() || seen.contains(name))
                continue;
            seen.insert(name);
            result.append(candidate);
        }
    };
    take(gelernt(key, projectId, store));
    take(ausVorlagen(key, vorlagen));
    take(starthilfe(key));
    return result;
}

} // namespace FieldSuggestions
