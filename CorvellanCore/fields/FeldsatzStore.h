#pragma once

#include "fields/Feldsatz.h"

#include <QLatin1String>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The notice of FeldsatzStore, delivered as a Qt signal (the local notification centre).
class FeldsatzStoreEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    // Emitted on the writing thread after every write of the field sets or the assignments.
    void geaendert();
};

// The user's field sets and the field set assigned to each knowledge store (project), kept in
// the user defaults: "feldsaetze" holds the list as compact JSON data, "feldsatzJeSpeicher" a
// dictionary from project id to field-set id. Nothing is cached; every operation reads the
// stored values. Modifying operations read, change and write the whole value and are meant to
// be called one at a time.
namespace FeldsatzStore {

inline const QLatin1String feldsaetzeSchluessel { "feldsaetze" };
inline const QLatin1String zuordnungSchluessel { "feldsatzJeSpeicher" };
inline const QLatin1String geaendertName { "FeldsatzStore.geaendert" };

FeldsatzStoreEvents& events();

// The stored sets in stored order (even an empty list); the built-in sets when nothing is
// stored or the stored data cannot be decoded.
QList<Feldsatz> load();
void save(const QList<Feldsatz>& saetze);
// Replaces the first set with the same id in place, else appends it.
void speichern(const Feldsatz& satz);
// Removes every set with the id and every assignment that points to it.
void loeschen(const QString& id);
std::optional<Feldsatz> feldsatz(const std::optional<QString>& id);

std::optional<QString> zugeordnet(const QString& projectId);
void setzeZuordnung(const std::optional<QString>& feldsatzId, const QString& projectId);
std::optional<Feldsatz> fuer(const QString& projectId);
QStringList speicher(const QString& feldsatzId);

} // namespace FeldsatzStore
