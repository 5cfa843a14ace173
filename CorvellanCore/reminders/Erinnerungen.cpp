#include "reminders/Erinnerungen.h"

#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "knowledge/KnowledgeBaseStore.h"
#include "reminders/RecurrenceMath.h"

#include <QLocale>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The present, non-empty parts joined by " · "; nothing when none is left.
std::optional<QString> joined(const std::optional<QString>& first, const std::optional<QString>& second)
{
    const bool a = first && !first->isEmpty();
    const bool b = second && !second->isEmpty();
    if (a && b)
        return *first + Erinnerungen::trenner + *second;
    if (a)
        return *first;
    if (b)
        return *second;
    return std::nullopt;
}

// The user's medium date format, made once per list of reminders.
class MittleresDatum {
public:
    MittleresDatum()
    {
        const QLocale locale;
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale icuLocale = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
        if (locale.language() == QLocale::C || U_FAILURE(status))
            icuLocale = icu::Locale("en_US_POSIX");
        m_format.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icuLocale));
        if (m_format)
            m_format->setTimeZone(*icu::TimeZone::getGMT());
    }

    // The civil date at 12:00 GMT, formatted in GMT: the date shown is the calendar's, whatever
    // zone ICU would otherwise apply.
    QString operator()(Date moment, const Kalender& kalender) const
    {
        const Kalender::Civil c = kalender.civil(moment);
        if (!m_format)
            return QLocale::c().toString(QDate(int(c.year), c.month, c.day), QStringLiteral("yyyy-MM-dd"));
        const double noonMs = (double(Kalender::daysFromCivil(c.year, c.month, c.day)) * 86400.0 + 43200.0) * 1000.0;
        icu::UnicodeString text;
        m_format->format(noonMs, text);
        return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
    }

private:
    std::unique_ptr<icu::DateFormat> m_format;
};

} // namespace

QString rawValue(Erinnerung::Art art) { return art == Erinnerung::Art::kuendigung ? QStringLiteral("kuendigung") : QStringLiteral("aufgabe"); }

std::optional<Erinnerung::Art> erinnerungsArtFromRawValue(QStringView raw)
{
    if (raw == u"aufgabe")
        return Erinnerung::Art::aufgabe;
    if (raw == u"kuendigung")
        return Erinnerung::Art::kuendigung;
    return std::nullopt;
}

qint64 Erinnerungen::minuten(const UserDefaults& defaults)
{
    // Any stored number or text is read as a whole number, with the user defaults' own coercions
    // (a decimal loses its fraction, a text such as "600" is read as a number), so a settings file
    // edited by hand gives the time a sibling program reads from it. A flag, a list or a text that
    // holds no number has no time of day.
    const QVariant value = defaults.object(SettingsKeys::erinnerungsMinuten);
    if (!value.isValid() || value.typeId() == QMetaType::Bool)
        return vorgabeMinuten;
    const qint64 whole = defaults.integer(SettingsKeys::erinnerungsMinuten, -1);
    return whole >= 0 && whole <= 1439 ? whole : vorgabeMinuten;
}

QList<Erinnerung> Erinnerungen::aus(const QList<KBTodo>& aufgaben, const QList<KBTodoList>& listen, const QString& projektName,
                                     bool istTresor, Date jetzt, const Kalender& kalender)
{
    const Date heute = kalender.startOfDay(jetzt);
    const QString titel = MessageFormat::localized("Due today");
    QList<Erinnerung> result;
    for (const KBTodo& aufgabe : aufgaben) {
        if (aufgabe.done || !aufgabe.dueAt)
            continue;
        const Date tag = kalender.startOfDay(*aufgabe.dueAt);
        if (tag < heute)
            continue;
        std::optional<QString> liste;
        const auto it = std::find_if(listen.begin(), listen.end(), [&](const KBTodoList& l) { return l.id == aufgabe.listId; });
        if (it != listen.end())
            liste = it->name;
        // Names of a vault's lists and of the vault itself never reach a notification.
        const std::optional<QString> untertitel = istTresor ? std::nullopt : joined(liste, projektName);
        result.append(Erinnerung { vorsatzAufgabe + aufgabe.id, Erinnerung::Art::aufgabe, titel, untertitel, aufgabe.title, tag,
                                   aufgabe.projectId, aufgabe.id });
    }
    return result;
}

QList<Erinnerung> Erinnerungen::aus(const QHash<QString, KBDeadline>& fristen, const QHash<QString, QString>& dateinamen,
                                     const QString& projectId, const std::optional<QString>& projektName, bool istTresor, Date jetzt,
                                     const Kalender& kalender)
{
    const Date heute = kalender.startOfDay(jetzt);
    const MittleresDatum datum;
    const QString titel = MessageFormat::localized("Last day to cancel");
    const QString muster = MessageFormat::localized("Otherwise it continues until %@");
    QHash<qint64, QString> texte;
    // Walked in the map's own order (one pass over its memory); the result is ordered afterwards.
    QList<Erinnerung> result;
    result.reserve(fristen.size());
    for (auto it = fristen.constBegin(); it != fristen.constEnd(); ++it) {
        const QString& docId = it.key();
        const KBDeadline& frist = it.value();
        if (!frist.recurrence)
            continue;
        const auto fenster = RecurrenceMath::cancellationWindow(*frist.recurrence, jetzt, kalender);
        if (!fenster)
            continue;
        const Date tag = kalender.startOfDay(fenster->sendBy);
        if (tag < heute)
            continue;
        QString name;
        if (istTresor) {
            if (!frist.calendarTitle || frist.calendarTitle->isEmpty())
                continue;
            name = *frist.calendarTitle;
        } else {
            name = KnowledgeBaseStore::deletingPathExtension(dateinamen.value(docId, docId));
        }
        const std::optional<QString> untertitel = joined(name, istTresor ? std::nullopt : projektName);
        // Many contracts end on the same days: each day's text is formatted once.
        const qint64 wirksam = kalender.dayNumber(fenster->effectiveOn);
        auto cached = texte.constFind(wirksam);
        if (cached == texte.constEnd())
            cached = texte.insert(wirksam, MessageFormat::fmt(muster, datum(fenster->effectiveOn, kalender)));
        const QString& text = *cached;
        result.append(Erinnerung { vorsatzKuendigung + docId, Erinnerung::Art::kuendigung, titel, untertitel, text, tag, projectId, docId });
    }
    // By day, and the reminders of one day in ascending document id.
    struct Key {
        Date tag;
        const QString* bezug;
        qsizetype index;
    };
    std::vector<Key> order;
    order.reserve(size_t(result.size()));
    for (qsizetype i = 0; i < result.size(); ++i)
        order.push_back({ result[i].tag, &result[i].bezug, i });
    std::sort(order.begin(), order.end(), [](const Key& a, const Key& b) { return a.tag != b.tag ? a.tag < b.tag : *a.bezug < *b.bezug; });
    QList<Erinnerung> sorted;
    sorted.reserve(result.size());
    for (const Key& k : order)
        sorted.append(std::move(result[k.index]));
    return sorted;
}

Date Erinnerungen::ausloesung(const Erinnerung& erinnerung, qint64 minuten, const Kalender& kalender)
{
    const Kalender::Civil tag = kalender.civil(erinnerung.tag);
    return kalender.date(tag.year, tag.month, tag.day, double(minuten) * 60.0).value_or(erinnerung.tag);
}

QList<Erinnerung> Erinnerungen::zuPlanen(const QList<Erinnerung>& erinnerungen, qint64 minuten, Date jetzt, qsizetype hoechstens,
                                          const Kalender& kalender)
{
    // Indices of the reminders still to come, by day (stable), then the first of each identifier.
    std::vector<std::pair<Date, qsizetype>> kommend;
    kommend.reserve(size_t(erinnerungen.size()));
    for (qsizetype i = 0; i < erinnerungen.size(); ++i)
        if (ausloesung(erinnerungen[i], minuten, kalender) > jetzt)
            kommend.emplace_back(erinnerungen[i].tag, i);
    std::stable_sort(kommend.begin(), kommend.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<Erinnerung> result;
    QSet<QString> gesehen;
    for (const auto& [tag, i] : kommend) {
        if (result.size() >= std::max<qsizetype>(hoechstens, 0))
            break;
        const Erinnerung& e = erinnerungen[i];
        if (gesehen.contains(e.kennung))
            continue;
        gesehen.insert(e.kennung);
        result.append(e);
    }
    return result;
}

QString Erinnerungen::mittleresDatum(Date moment, const Kalender& kalender) { return MittleresDatum()(moment, kalender); }
