#include "fields/FeldsatzStore.h"

#include "foundation/JsonValues.h"
#include "foundation/JsonWriter.h"
#include "foundation/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

#include <iterator>

namespace FeldsatzStore {
namespace {

QMap<QString, QString> zuordnungen()
{
    return UserDefaults::standard().stringDictionary(zuordnungSchluessel);
}

void schreibeZuordnungen(const QMap<QString, QString>& map)
{
    UserDefaults::standard().setStringDictionary(zuordnungSchluessel, map);
    emit events().geaendert();
}

} // namespace

FeldsatzStoreEvents& events()
{
    static FeldsatzStoreEvents* instance = new FeldsatzStoreEvents();
    return *instance;
}

QList<Feldsatz> load()
{
    const auto data = UserDefaults::standard().data(feldsaetzeSchluessel);
    if (!data)
        return Feldsatz::eingebaute();
    QJsonParseError error;
    const QJsonDocument document = JsonValues::read(*data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return Feldsatz::eingebaute();
    QList<Feldsatz> saetze;
    for (const QJsonValue& element : document.array()) {
        auto satz = Feldsatz::fromJson(element);
        if (!satz)
            return Feldsatz::eingebaute();
        saetze.append(*satz);
    }
    return saetze;
}

void save(const QList<Feldsatz>& saetze)
{
    QJsonArray array;
    for (const Feldsatz& satz : saetze)
        array.append(satz.toJson());
    UserDefaults::standard().setData(feldsaetzeSchluessel, JsonWriter::compact(array));
    emit events().geaendert();
}

void speichern(const Feldsatz& satz)
{
    QList<Feldsatz> saetze = load();
    bool ersetzt = false;
    for (Feldsatz& vorhanden : saetze) {
        if (vorhanden.id == satz.id) {
            vorhanden = satz;
            ersetzt = true;
            break;
        }
    }
    if (!ersetzt)
        saetze.append(satz);
    save(saetze);
}

void loeschen(const QString& id)
{
    QList<Feldsatz> saetze = load();
    saetze.removeIf([&](const Feldsatz& satz) { return satz.id == id; });
    save(saetze);
    QMap<QString, QString> map = zuordnungen();
    for (auto it = map.begin(); it != map.end();)
        it = it.value() == id ? map.erase(it) : std::next(it);
    schreibeZuordnungen(map);
}

std::optional<Feldsatz> feldsatz(const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    for (const Feldsatz& satz : load())
        if (satz.id == *id)
            return satz;
    return std::nullopt;
}

std::optional<QString> zugeordnet(const QString& projectId)
{
    const QMap<QString, QString> map = zuordnungen();
    const auto it = map.find(projectId);
    if (it == map.end())
        return std::nullopt;
    return it.value();
}

void setzeZuordnung(const std::optional<QString>& feldsatzId, const QString& projectId)
{
    QMap<QString, QString> map = zuordnungen();
    if (feldsatzId)
        map.insert(projectId, *feldsatzId);
    else
        map.remove(projectId);
    schreibeZuordnungen(map);
}

std::optional<Feldsatz> fuer(const QString& projectId)
{
    return feldsatz(zugeordnet(projectId));
}

QStringList speicher(const QString& feldsatzId)
{
    QStringList projects;
    const QMap<QString, QString> map = zuordnungen();
    for (auto it = map.begin(); it != map.end(); ++it)
        if (it.value() == feldsatzId)
            projects.append(it.key());
    return projects;
}

} // namespace FeldsatzStore
