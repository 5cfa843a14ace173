#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The fixed list of local 4-bit models the application offers without any search, compiled in.
// Callers look an identifier up by walking all() in order and taking the first entry whose id
// matches exactly (case-sensitive).
struct CuratedMLXModel {
    QString id;              // model-hub repository "owner/name"; the entry's identity
    QString displayName;
    QString sizeDescription; // approximate download size as shown ("≈4 GB")
    bool isVision = false;   // loaded as a vision-language model
    bool isRecommended = false;
    QString tagline;         // English key of the one-sentence description

    bool operator==(const CuratedMLXModel&) const = default;

    // The model's page on the hub: the hub's base address (HubConfiguration) followed by the id.
    QUrl huggingFaceURL() const;

    // The six entries in the order every list shows them.
    static const QList<CuratedMLXModel>& all();
    static const CuratedMLXModel& kleinstes();
    static const CuratedMLXModel& gemma4E4B();
    // The entry whose id applies while the user has stored no local model.
    static const CuratedMLXModel& defaultText();
    // The first entry with exactly this id, else nothing.
    static const CuratedMLXModel* find(const QString& id);
};

// The capabilities by which the local-model picker filters the catalog.
enum class ModellEigenschaft { verfassen, bilder, formulare };

namespace ModellEigenschaften {
// verfassen, bilder, formulare, in this order.
const QList<ModellEigenschaft>& all();
QString rawValue(ModellEigenschaft eigenschaft);
// Only the exact raw values ("bilder"); anything else is no capability.
std::optional<ModellEigenschaft> fromRawValue(QStringView raw);
// Title and explanation, localized.
QString titel(ModellEigenschaft eigenschaft);
QString erklaerung(ModellEigenschaft eigenschaft);
} // namespace ModellEigenschaften
