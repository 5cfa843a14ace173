#include "fields/Feldsatzvorschlag.h"

#include "content/LocalizedDefaultsTable.h"
#include "foundation/CoreJSON.h"
#include "foundation/CoreServiceError.h"
#include "foundation/CoreServices.h"
#include "foundation/JsonValues.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUuid>

namespace Feldsatzvorschlag {
namespace {

Feldsatzfeld::Art artAus(const QString& typ)
{
    const QString t = typ.toLower();
    static const QSet<QString> zahl { "number", "amount", "integer", "float", "zahl", "betrag" };
    static const QSet<QString> datum { "date", "datum" };
    static const QSet<QString> janein { "boolean", "bool", "yes/no", "janein" };
    if (zahl.contains(t))
        return Feldsatzfeld::Art::zahl;
    if (datum.contains(t))
        return Feldsatzfeld::Art::datum;
    if (janein.contains(t))
        return Feldsatzfeld::Art::janein;
    return Feldsatzfeld::Art::text;
}

QString textOderLeer(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}

} // namespace

Fehler::Fehler(Art art, QString antwort)
    : m_art(art)
    , m_antwort(std::move(antwort))
{
    m_what = description().toUtf8();
}

QString Fehler::description() const
{
    return m_art == Art::unlesbar ? MessageFormat::localized("The model did not answer with a usable field list.")
                                  : MessageFormat::localized("No readable documents for a proposal.");
}

Feldsatz vorschlagen(const QString& zweck, const QStringList& texte, AppLanguage sprache,
                     const LocalizedDefaultsTable& strings, const CancellationToken& cancel)
{
    QStringList auszuege;
    for (const QString& text : texte) {
        const QString getrimmt = Unicode::trimmed(text);
        if (Unicode::graphemeCount(getrimmt) <= 40)
            continue;
        if (auszuege.size() == stichprobe)
            break;
        auszuege.append(u'[' + QString::number(auszuege.size() + 1) + QStringLiteral("]\n")
                        + Unicode::graphemePrefix(getrimmt, auszugLaenge));
    }
    if (auszuege.isEmpty())
        throw Fehler::keineTexte();
    const QString eigenerZweck = Unicode::trimmed(zweck);
    const QString zweckText = eigenerZweck.isEmpty() ? QStringLiteral("documents of one kind") : eigenerZweck;
    const QString prompt = MessageFormat::fmt(strings.feldsatzVorschlagPrompt, zweckText, int(auszuege.size()),
                                              sprache.displayName(), auszuege.join(QStringLiteral("\n\n")));
    const auto chat = CoreServices::chatHandler.get();
    if (!chat)
        throw CoreServiceError::notConfigured(QStringLiteral("LLM"));
    const QString antwort = (*chat)(strings.extractionSystemMessage, prompt, std::nullopt, QStringLiteral("image/jpeg"),
                                    nullptr, cancel);

    const auto objektText = CoreJSON::firstBalancedJSONObject(antwort);
    if (!objektText)
        throw Fehler::unlesbar(antwort);
    QJsonParseError error;
    const QJsonDocument document = JsonValues::read(objektText->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw Fehler::unlesbar(antwort);
    const QJsonObject oben = document.object();
    const QJsonValue felderWert = oben.value(QStringLiteral("fields"));
    if (!felderWert.isArray())
        throw Fehler::unlesbar(antwort);
    const QJsonArray felderListe = felderWert.toArray();
    for (const QJsonValue& element : felderListe)
        if (!element.isObject())
            throw Fehler::unlesbar(antwort);

    QList<Feldsatzfeld> felder;
    QSet<QString> schluessel;
    for (const QJsonValue& element : felderListe) {
        const QJsonObject o = element.toObject();
        QString roh;
        if (o.value(QStringLiteral("key")).isString())
            roh = o.value(QStringLiteral("key")).toString();
        else if (o.value(QStringLiteral("title")).isString())
            roh = o.value(QStringLiteral("title")).toString();
        const QString key = Feldsatzfeld::schluesselAus(roh);
        if (key.isEmpty() || schluessel.contains(key))
            continue;
        schluessel.insert(key);
        const QJsonValue typ = o.value(QStringLiteral("type"));
        const Feldsatzfeld::Art art = artAus(typ.isString() ? typ.toString() : QStringLiteral("text"));
        const QJsonValue pflichtWert = o.value(QStringLiteral("required"));
        bool pflicht = false;
        if (pflichtWert.isBool())
            pflicht = pflichtWert.toBool();
        else if (pflichtWert.isDouble())
            pflicht = pflichtWert.toDouble() != 0.0;
        felder.append(Feldsatzfeld(key, Unicode::trimmedWhitespace(textOderLeer(o, "title")), art,
                                   Unicode::trimmed(textOderLeer(o, "hint")), pflicht));
    }
    if (felder.isEmpty())
        throw Fehler::unlesbar(antwort);
    QString name = Unicode::trimmedWhitespace(textOderLeer(oben, "name"));
    if (name.isEmpty())
        name = eigenerZweck;
    if (name.isEmpty())
        name = MessageFormat::localized("New Field Set");
    QString zweckSatz = Unicode::trimmed(textOderLeer(oben, "purpose"));
    if (zweckSatz.isEmpty())
        zweckSatz = eigenerZweck;
    return Feldsatz(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), name, zweckSatz, felder, false);
}

} // namespace Feldsatzvorschlag
