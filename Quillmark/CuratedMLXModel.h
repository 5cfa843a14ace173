#pragma once

#include <QList>
#include <QString>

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

    // The six entries in the order every list shows them.
    static const QList<CuratedMLXModel>& all();
    static const CuratedMLXModel& kleinstes();
    static const CuratedMLXModel& gemma4E4B();
    // The entry whose id applies while the user has stored no local model.
    static const CuratedMLXModel& defaultText();
    // The first entry with exactly this id, else nothing.
    static const CuratedMLXModel* find(const QString& id);
};
