#include "fields/Feldsatz.h"

#include "content/LocalizedDefaultsTable.h"
#include "foundation/MessageFormat.h"
#include "content/PromptDefaults.h"
#include "foundation/Text.h"
#include "platform/Crypto.h"
#include "fields/Belegfelder.h"

#include <QHashFunctions>
#include <QJsonArray>

#include <memory>
#include <utility>

namespace {

// The skeleton's tree: a leaf holds its placeholder, a group an ordered list of named nodes.
struct Knoten {
    QString blatt;   // the placeholder of a leaf
    std::shared_ptr<QList<std::pair<QString, Knoten>>> gruppe;   // set for a group
    bool istGruppe() const { return gruppe != nullptr; }
};
using Eintraege = QList<std::pair<QString, Knoten>>;

Knoten neueGruppe()
{
    return Knoten { QString(), std::make_shared<Eintraege>() };
}

void einfuegen(const QStringList& pfad, qsizetype ab, const QString& platzhalter, Eintraege& in)
{
    const QString& name = pfad[ab];
    if (ab == pfad.size() - 1) {
        for (const auto& eintrag : std::as_const(in))
            if (eintrag.first == name)
                return;
        in.append({ name, Knoten { platzhalter, nullptr } });
        return;
    }
    for (auto& eintrag : in) {
        if (eintrag.first == name && eintrag.second.istGruppe()) {
            einfuegen(pfad, ab + 1, platzhalter, *eintrag.second.gruppe);
            return;
        }
    }
    Knoten gruppe = neueGruppe();
    einfuegen(pfad, ab + 1, platzhalter, *gruppe.gruppe);
    in.removeIf([&](const auto& eintrag) { return eintrag.first == name; });
    in.append({ name, gruppe });
}

QString text(const Eintraege& eintraege, int tiefe)
{
    const QString einzug(tiefe * 2, u' ');
    QStringList zeilen;
    for (const auto& [name, knoten] : eintraege) {
        const QString wert = knoten.istGruppe() ? text(*knoten.gruppe, tiefe + 1) : knoten.blatt;
        zeilen.append(einzug + QStringLiteral("  \"") + name + QStringLiteral("\": ") + wert);
    }
    return QStringLiteral("{\n") + zeilen.join(QStringLiteral(",\n")) + QStringLiteral("\n") + einzug + QStringLiteral("}");
}

Feldsatzfeld f(const char* schluessel, const char* titel, Feldsatzfeld::Art art, bool pflicht, const char* hinweis)
{
    return Feldsatzfeld(QString::fromUtf8(schluessel), *titel ? MessageFormat::localized(titel) : QString(), art, QString::fromUtf8(hinweis), pflicht);
}

} // namespace

Feldsatzfeld::Feldsatzfeld(QString schluessel_, QString titel_, Art art_, QString hinweis_, bool pflicht_)
    : schluessel(std::move(schluessel_))
    , titel(std::move(titel_))
    , art(art_)
    , hinweis(std::move(hinweis_))
    , pflicht(pflicht_)
{
}

QString Feldsatzfeld::anzeigetitel() const
{
    const QString eigener = Unicode::trimmedWhitespace(titel);
    if (!eigener.isEmpty())
        return eigener;
    const QString benutzer = Belegfelder::eigeneTitel().value(schluessel);
    if (!benutzer.isEmpty())
        return benutzer;
    return Belegfelder::standardTitel(schluessel);
}

QString Feldsatzfeld::schluesselAus(const QString& titelText)
{
    QString t = titelText;
    const std::pair<const char16_t*, const char*> umlaute[] = {
        { u"ä", "ae" }, { u"ö", "oe" }, { u"ü", "ue" }, { u"ß", "ss" }, { u"Ä", "Ae" }, { u"Ö", "Oe" }, { u"Ü", "Ue" },
    };
    for (const auto& [von, nach] : umlaute)
        t.replace(QString::fromUtf16(von), QLatin1String(nach));
    t = Unicode::removingDiacritics(t);
    QString ergebnis;
    bool neuesWort = false;
    for (const QString& zeichen : Unicode::graphemes(t)) {
        const char32_t c = Unicode::codePoints(zeichen).value(0);
        if (QChar::isLetterOrNumber(c)) {
            if (ergebnis.isEmpty())
                ergebnis += Unicode::lowercased(zeichen);
            else if (neuesWort)
                ergebnis += Unicode::uppercased(zeichen);
            else
                ergebnis += zeichen;
            neuesWort = false;
        } else if (zeichen == u".") {
            ergebnis += zeichen;
            neuesWort = false;
        } else if (!ergebnis.isEmpty()) {
            neuesWort = true;
        }
    }
    return ergebnis;
}

QString Feldsatzfeld::rawValue(Art art)
{
    switch (art) {
    case Art::text: return QStringLiteral("text");
    case Art::zahl: return QStringLiteral("zahl");
    case Art::datum: return QStringLiteral("datum");
    case Art::janein: return QStringLiteral("janein");
    }
    return QStringLiteral("text");
}

std::optional<Feldsatzfeld::Art> Feldsatzfeld::artAusRawValue(const QString& raw)
{
    for (Art art : alleArten)
        if (rawValue(art) == raw)
            return art;
    return std::nullopt;
}

QString Feldsatzfeld::artTitel(Art art)
{
    switch (art) {
    case Art::text: return MessageFormat::localized("Text");
    case Art::zahl: return MessageFormat::localized("Number");
    case Art::datum: return MessageFormat::localized("Date");
    case Art::janein: return MessageFormat::localized("Yes/No");
    }
    return MessageFormat::localized("Text");
}

QString Feldsatzfeld::promptWort(Art art)
{
    switch (art) {
    case Art::text: return QStringLiteral("text");
    case Art::zahl: return QStringLiteral("number");
    case Art::datum: return QStringLiteral("date");
    case Art::janein: return QStringLiteral("yes/no");
    }
    return QStringLiteral("text");
}

QJsonObject Feldsatzfeld::toJson() const
{
    return QJsonObject { { QStringLiteral("schluessel"), schluessel }, { QStringLiteral("titel"), titel },
                         { QStringLiteral("art"), rawValue(art) },     { QStringLiteral("hinweis"), hinweis },
                         { QStringLiteral("pflicht"), pflicht } };
}

namespace {

// A member that is absent (or null) takes the default; one of another kind fails the record.
template <typename T, typename Read>
bool member(const QJsonObject& object, const char* name, T& out, Read read)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined() || value.isNull())
        return true;
    return read(value, out);
}

bool readText(const QJsonValue& value, QString& out)
{
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

bool readBool(const QJsonValue& value, bool& out)
{
    if (!value.isBool())
        return false;
    out = value.toBool();
    return true;
}

} // namespace

std::optional<Feldsatzfeld> Feldsatzfeld::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    Feldsatzfeld feld;
    if (!o.value(QStringLiteral("schluessel")).isString())
        return std::nullopt;
    feld.schluessel = o.value(QStringLiteral("schluessel")).toString();
    QString art = QStringLiteral("text");
    if (!member(o, "titel", feld.titel, readText) || !member(o, "hinweis", feld.hinweis, readText)
        || !member(o, "pflicht", feld.pflicht, readBool) || !member(o, "art", art, readText))
        return std::nullopt;
    const auto kind = artAusRawValue(art);
    if (!kind)
        return std::nullopt;
    feld.art = *kind;
    return feld;
}

size_t qHash(const Feldsatzfeld& feld, size_t seed)
{
    return qHashMulti(seed, feld.schluessel, feld.titel, int(feld.art), feld.hinweis, feld.pflicht);
}

Feldsatz::Feldsatz(QString id_, QString name_, QString zweck_, QList<Feldsatzfeld> felder_, bool eingebaut_)
    : id(std::move(id_))
    , name(std::move(name_))
    , zweck(std::move(zweck_))
    , felder(std::move(felder_))
    , eingebaut(eingebaut_)
{
}

QStringList Feldsatz::schluessel() const
{
    QStringList keys;
    for (const Feldsatzfeld& feld : felder)
        keys.append(feld.schluessel);
    return keys;
}

QStringList Feldsatz::pflichtSchluessel() const
{
    QStringList keys;
    for (const Feldsatzfeld& feld : felder)
        if (feld.pflicht)
            keys.append(feld.schluessel);
    return keys.isEmpty() ? schluessel() : keys;
}

std::optional<Feldsatzfeld> Feldsatz::feld(const QString& key) const
{
    for (const Feldsatzfeld& feld : felder)
        if (feld.schluessel == key)
            return feld;
    return std::nullopt;
}

QString Feldsatz::geruest() const
{
    Eintraege oben;
    for (const Feldsatzfeld& feld : felder) {
        QStringList pfad = feld.schluessel.split(u'.', Qt::SkipEmptyParts);
        if (pfad.isEmpty())
            continue;
        einfuegen(pfad, 0, QStringLiteral("null"), oben);
    }
    return text(oben, 0);
}

QString Feldsatz::prompt(const LocalizedDefaultsTable& strings) const
{
    const QString zweckText = Unicode::trimmed(zweck);
    QStringList zeilen;
    zeilen.append(MessageFormat::fmt(strings.feldsatzPromptIntro, zweckText.isEmpty() ? name : zweckText));
    zeilen.append(QString());
    zeilen.append(strings.feldsatzPromptFields);
    for (const Feldsatzfeld& feld : felder) {
        QString zeile = QStringLiteral("- ") + feld.schluessel + QStringLiteral(" (") + Feldsatzfeld::promptWort(feld.art)
            + QStringLiteral(")");
        const QString hinweis = Unicode::trimmed(feld.hinweis);
        if (!hinweis.isEmpty())
            zeile += QStringLiteral(": ") + hinweis;
        zeilen.append(zeile);
    }
    zeilen.append(QString());
    zeilen.append(strings.feldsatzPromptShape);
    zeilen.append(geruest());
    zeilen.append(QString());
    zeilen.append(strings.feldsatzPromptRules);
    zeilen.append(QString());
    zeilen.append(PromptDefaults::documentTextPlaceholder());
    return zeilen.join(u'\n');
}

QString Feldsatz::fingerabdruck() const
{
    QStringList zeilen;
    zeilen.append(QStringLiteral("v") + QString::number(promptFassung));
    zeilen.append(Unicode::trimmed(zweck));
    for (const Feldsatzfeld& feld : felder)
        zeilen.append(feld.schluessel + u'|' + Feldsatzfeld::rawValue(feld.art) + u'|' + Unicode::trimmed(feld.hinweis));
    return QString::fromLatin1(Crypto::sha256(zeilen.join(u'\n').toUtf8()).left(12).toHex());
}

QString Feldsatz::vorlage() const
{
    return QStringLiteral("fs:") + fingerabdruck();
}

Feldsatz Feldsatz::belege()
{
    using A = Feldsatzfeld::Art;
    return Feldsatz(belegeId, MessageFormat::localized("Receipts"),
                    MessageFormat::localized("receipts and invoices of a business or household – purchases, services, subscriptions, fees"),
                    {
                        f("invoiceDate", "", A::datum, true, "date of the invoice or receipt"),
                        f("issuer.name", "", A::text, true, "company or person that issued the receipt"),
                        f("invoiceNumber", "", A::text, false, "invoice or receipt number"),
                        f("currency", "", A::text, false, "ISO code such as EUR, CHF, USD"),
                        f("netAmount", "", A::zahl, false, "total net amount across all VAT rates"),
                        f("vatAmount", "", A::zahl, false, "total VAT amount"),
                        f("grossAmount", "", A::zahl, true, "total gross amount payable"),
                        f("paymentDueDate", "", A::datum, false, "payment due date, if stated"),
                        f("category", MessageFormat::catalogueKey("Category"), A::text, false,
                          "expense category in one or two words, e.g. telecom, travel, office, software, insurance, energy, vehicle, food"),
                        f("customerNumber", "", A::text, false, "customer number at the issuer"),
                        f("orderNumber", "", A::text, false, "order or reference number"),
                        f("senderVatId", "", A::text, false, "VAT ID of the issuer"),
                        f("recipient.name", "", A::text, false, "company or person the receipt is addressed to"),
                        f("issuer.country", "", A::text, false, "country of the issuer as stated"),
                    },
                    true);
}

Feldsatz Feldsatz::fahrzeug()
{
    using A = Feldsatzfeld::Art;
    return Feldsatz(fahrzeugId, MessageFormat::localized("Vehicle"),
                    MessageFormat::localized("everything about one vehicle – workshop invoices, inspection reports, registration, insurance, purchase and sale, fuel and parking"),
                    {
                        f("date", MessageFormat::catalogueKey("Date"), A::datum, true, "date of the document or of the service"),
                        f("provider", MessageFormat::catalogueKey("Provider"), A::text, false, "workshop, dealer, insurer, authority or station that issued the document"),
                        f("documentKind", MessageFormat::catalogueKey("Kind"), A::text, false,
                          "kind in one or two words: workshop invoice, inspection report, registration, insurance policy, purchase contract, fuel receipt, fine"),
                        f("vehicle", MessageFormat::catalogueKey("Vehicle"), A::text, false, "make, model and licence plate as stated"),
                        f("mileage", MessageFormat::catalogueKey("Mileage"), A::zahl, false, "odometer reading in kilometres, if stated"),
                        f("workDone", MessageFormat::catalogueKey("Work / Subject"), A::text, false, "what was done or what the document is about, in a few words"),
                        f("grossAmount", "", A::zahl, false, "total gross amount paid or payable"),
                        f("nextDueDate", MessageFormat::catalogueKey("Next Due"), A::datum, false, "next inspection, service or renewal date, if stated"),
                        f("validUntil", MessageFormat::catalogueKey("Valid Until"), A::datum, false, "end of validity of a policy, registration or certificate"),
                    },
                    true);
}

Feldsatz Feldsatz::gesundheit()
{
    using A = Feldsatzfeld::Art;
    return Feldsatz(gesundheitId, MessageFormat::localized("Health"),
                    MessageFormat::localized("health records of one person – doctor's letters, findings, lab reports, prescriptions, invoices of doctors, hospitals and pharmacies"),
                    {
                        f("date", MessageFormat::catalogueKey("Date"), A::datum, true, "date of the visit, examination or document"),
                        f("provider", MessageFormat::catalogueKey("Provider"), A::text, false, "doctor, practice, hospital, laboratory or pharmacy"),
                        f("specialty", MessageFormat::catalogueKey("Specialty"), A::text, false, "medical specialty, e.g. general practice, cardiology, dentistry"),
                        f("documentKind", MessageFormat::catalogueKey("Kind"), A::text, false,
                          "kind in one or two words: doctor's letter, findings, lab report, prescription, invoice, referral, vaccination record"),
                        f("diagnosis", MessageFormat::catalogueKey("Diagnosis"), A::text, false, "diagnosis or reason for the visit as stated, short"),
                        f("treatment", MessageFormat::catalogueKey("Treatment"), A::text, false, "examination, therapy or procedure, short"),
                        f("medication", MessageFormat::catalogueKey("Medication"), A::text, false, "medication named, with dose if stated"),
                        f("grossAmount", "", A::zahl, false, "amount invoiced, if the document is an invoice"),
                        f("nextAppointment", MessageFormat::catalogueKey("Next Appointment"), A::datum, false, "follow-up or next appointment, if stated"),
                    },
                    true);
}

QList<Feldsatz> Feldsatz::eingebaute()
{
    return { belege(), fahrzeug(), gesundheit() };
}

QJsonObject Feldsatz::toJson() const
{
    QJsonArray fields;
    for (const Feldsatzfeld& feld : felder)
        fields.append(feld.toJson());
    return QJsonObject { { QStringLiteral("id"), id },         { QStringLiteral("name"), name },
                         { QStringLiteral("zweck"), zweck },   { QStringLiteral("felder"), fields },
                         { QStringLiteral("eingebaut"), eingebaut } };
}

std::optional<Feldsatz> Feldsatz::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    if (!o.value(QStringLiteral("id")).isString() || !o.value(QStringLiteral("name")).isString())
        return std::nullopt;
    Feldsatz satz;
    satz.id = o.value(QStringLiteral("id")).toString();
    satz.name = o.value(QStringLiteral("name")).toString();
    if (!member(o, "zweck", satz.zweck, readText) || !member(o, "eingebaut", satz.eingebaut, readBool))
        return std::nullopt;
    const QJsonValue felder = o.value(QStringLiteral("felder"));
    if (!felder.isUndefined() && !felder.isNull()) {
        if (!felder.isArray())
            return std::nullopt;
        for (const QJsonValue& element : felder.toArray()) {
            auto feld = Feldsatzfeld::fromJson(element);
            if (!feld)
                return std::nullopt;
            satz.felder.append(*feld);
        }
    }
    return satz;
}

size_t qHash(const Feldsatz& satz, size_t seed)
{
    size_t h = qHashMulti(seed, satz.id, satz.name, satz.zweck, satz.eingebaut);
    for (const Feldsatzfeld& feld : satz.felder)
        h = qHash(feld, h);
    return h;
}
