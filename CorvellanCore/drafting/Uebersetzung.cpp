#include "drafting/Uebersetzung.h"

#include "content/AppLanguage.h"
#include "foundation/CoreServices.h"
#include "foundation/Stichwortform.h"
#include "foundation/Text.h"
#include "platform/LanguageDetector.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <memory>
#include <mutex>

namespace Uebersetzung {
namespace {

const QStringList& bekannteCodes()
{
    static const QStringList codes { "en", "de", "es", "pt", "tr", "fr", "it", "pl", "nl", "sv", "da", "nb", "fi", "zh", "ja",
                                     "hi", "ar", "vi", "id", "ko", "th", "ms", "ru", "uk", "el", "cs", "hu", "ro", "he" };
    return codes;
}

const QStringList& weitereNamen()
{
    static const QStringList names { QStringLiteral("英文"), QStringLiteral("日文"), QStringLiteral("中文"), QStringLiteral("德文"),
                                     QStringLiteral("法文"), QStringLiteral("韩文"), QStringLiteral("韓文") };
    return names;
}

// Characters that are never part of a longer user-perceived character: every code point below
// U+0300 but the carriage return (which joins a following line feed).
bool nurEinzelzeichen(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x300 || c == u'\r')
            return false;
    }
    return true;
}

// The number of user-perceived characters, counted no further than limit + 1.
qsizetype zeichenBis(QStringView text, qsizetype limit)
{
    if (nurEinzelzeichen(text))
        return std::min(text.size(), limit + 1);
    if (text.size() <= limit)
        return Unicode::graphemeCount(text);
    const QString prefix = Unicode::graphemePrefix(text, limit + 1);
    return prefix.size() < text.size() ? limit + 1 : Unicode::graphemeCount(text);
}

// The lower-cased names of the known languages as the locale names them, in English and in
// their own language, with the further names; built once per locale.
std::shared_ptr<const QSet<QString>> sprachnamen(const QString& localeName)
{
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const QSet<QString>>> cache;
    std::lock_guard lock(mutex);
    if (const auto it = cache.constFind(localeName); it != cache.constEnd())
        return it.value();
    auto names = std::make_shared<QSet<QString>>();
    for (const QString& code : bekannteCodes()) {
        for (const QString& in : { localeName, QStringLiteral("en"), code }) {
            if (const auto name = LanguageDetector::displayName(code, in))
                names->insert(Unicode::lowercased(*name));
        }
    }
    for (const QString& name : weitereNamen())
        names->insert(Unicode::lowercased(name));
    cache.insert(localeName, names);
    return names;
}

bool hatSatzzeichen(QStringView word)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        char32_t c = word[i].unicode();
        if (QChar::isHighSurrogate(char16_t(c)) && i + 1 < word.size() && word[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), word[i + 1].unicode());
            ++i;
        }
        if (c != U'-' && QChar::isPunct(c))
            return true;
    }
    return false;
}

QString zweiBuchstaben(const QString& code)
{
    return Unicode::lowercased(code.left(2));
}

} // namespace

QString uebersetze(const QString& text, const QString& sprache, const Fortschritt& fortschritt, const CancellationToken& cancel)
{
    const QString gekuerzt = Unicode::trimmed(text);
    if (gekuerzt.isEmpty())
        return QString();
    const QStringList teile = zerlege(gekuerzt);
    QString system = QString::fromUtf16(anweisung);
    system.replace(system.indexOf(QStringLiteral("%@")), 2, sprache);
    QStringList uebersetzt;
    uebersetzt.reserve(teile.size());
    for (qsizetype i = 0; i < teile.size(); ++i) {
        cancel.throwIfCancelled();
        if (fortschritt)
            fortschritt(int(i + 1), int(teile.size()));
        const QString antwort = CoreServices::chat(system, teile[i], std::nullopt, QStringLiteral("image/jpeg"),
                                                   CoreServices::TokenCallback(), cancel);
        uebersetzt.append(Unicode::trimmed(antwort));
    }
    return uebersetzt.join(QStringLiteral("\n\n"));
}

QStringList zerlege(const QString& text)
{
    if (zeichenBis(text, teilgroesse) <= teilgroesse)
        return { text };
    QStringList teile;
    QString aktuell;
    qsizetype laenge = 0;   // of the current part, counted no further than the part size + 1
    const QString trenner = QStringLiteral("\n\n");
    qsizetype start = 0;
    for (;;) {
        const qsizetype ende = text.indexOf(trenner, start);
        const QStringView stueck = QStringView(text).mid(start, ende < 0 ? -1 : ende - start);
        const qsizetype stueckLaenge = zeichenBis(stueck, teilgroesse);
        if (aktuell.isEmpty()) {
            aktuell = stueck.toString();
            laenge = stueckLaenge;
        } else if (laenge + stueckLaenge + 2 > teilgroesse) {
            teile.append(aktuell);
            aktuell = stueck.toString();
            laenge = stueckLaenge;
        } else {
            aktuell += trenner;
            aktuell += stueck;
            laenge += stueckLaenge + 2;
        }
        if (ende < 0)
            break;
        start = ende + trenner.size();
    }
    if (!aktuell.isEmpty())
        teile.append(aktuell);
    return teile;
}

Befehlsrest trenne(const QString& befehlsrest)
{
    const QString rest = Unicode::trimmed(befehlsrest);
    if (rest.isEmpty())
        return { std::nullopt, rest };
    qsizetype luecke = -1;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i].isSpace()) {
            luecke = i;
            break;
        }
    }
    const QString wort = luecke < 0 ? rest : rest.left(luecke);
    if (zeichenBis(wort, laengsterSprachname) > laengsterSprachname || hatSatzzeichen(wort))
        return { std::nullopt, rest };
    if (luecke >= 0) {
        // One separating character; a carriage return and line feed count as one.
        const qsizetype nach = luecke + (rest[luecke] == u'\r' && luecke + 1 < rest.size() && rest[luecke + 1] == u'\n' ? 2 : 1);
        return { wort, rest.mid(nach) };
    }
    if (Stichwortform::betrifft(wort) && !istSprachname(wort))
        return { std::nullopt, wort };
    return { wort, QString() };
}

QString vorgabe(const QString& text)
{
    const QString eigene = zweiBuchstaben(AppLanguage::current().rawValue());
    const auto erkannt = LanguageDetector::dominantLanguage(Unicode::graphemePrefix(text, erkennungsprobe));
    QString ziel = eigene;
    if (erkannt && zweiBuchstaben(*erkannt) == eigene)
        ziel = eigene == u"en" ? QStringLiteral("de") : QStringLiteral("en");
    return name(ziel);
}

bool istSprachname(const QString& word)
{
    return sprachnamen(QLocale().name())->contains(Unicode::lowercased(word));
}

QString name(const QString& code)
{
    const QString kurz = Unicode::lowercased(Unicode::trimmed(code));
    if (zeichenBis(kurz, 3) < 4) {
        if (const auto englisch = LanguageDetector::displayName(kurz, QStringLiteral("en")))
            return *englisch;
    }
    return code;
}

} // namespace Uebersetzung
