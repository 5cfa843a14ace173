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
#include <cmath>
#include <memory>

namespace {

std::optional<QString> joined(const QList<std::optional<QString>>& parts)
{
    QStringList present;
    for (const auto& part : parts)
        if (part && !part->isEmpty())
            present << *part;
    if (present.isEmpty())
        return std::nullopt;
    return present.join(Erinnerungen::trenner);
}

void sortByDay(QList<Erinnerung>& erinnerungen)
{
    std::stable_sort(erinnerungen.begin(), erinnerungen.end(), [](const Erinnerung& a, const Erinnerung& b) { return a.tag < b.tag; });
}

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
    const QVariant value = defaults.object(SettingsKeys::erinnerungsMinuten);
    std::optional<qint64> whole;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        whole = value.toLongLong();
        break;
    case QMetaType::ULongLong:
        if (value.toULongLong() <= 1439)
            whole = value.toLongLong();
        break;
    case QMetaType::Double: {
        // A stored 600.0 is the whole number 600; 600.5 is no time of day.
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            whole = qint64(d);
        break;
    }
    default:
        break;   // nothing stored, a flag, a text …
    }
    if (!whole || *whole < 0 || *whole > 1439)
        return vorgabeMinuten;
    return *whole;
}

QList<Erinnerung> Erinnerungen::aus(const QList<KBTodo>& aufgaben, const QList<KBTodoList>& listen, const QString& projektName,
                                     bool istTresor, Date jetzt, const Kalender& kalender)
{
    const Date heute = kalender.startOfDay(jetzt);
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
        const std::optional<QString> untertitel = istTresor ? std::nullopt : joined({ liste, projektName });
        result.append(Erinnerung { vorsatzAufgabe + aufgabe.id, Erinnerung::Art::aufgabe, MessageFormat::localized("Due today"),
                                   untertitel, aufgabe.title, tag, aufgabe.projectId, aufgabe.id });
    }
    return result;
}

QList<Erinnerung> Erinnerungen::aus(const QHash<QString, KBDeadline>& fristen, const QHash<QString, QString>& dateinamen,
                                     const QString& projectId, const std::optional<QString>& projektName, bool istTresor, Date jetzt,
                                     const Kalender& kalender)
{
    const Date heute = kalender.startOfDay(jetzt);
    QStringList docIds = fristen.keys();
    std::sort(docIds.begin(), docIds.end());
    QList<Erinnerung> result;
    for (const QString& docId : std::as_const(docIds)) {
        const KBDeadline& frist = fristen[docId];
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
        const std::optional<QString> untertitel = joined({ name, istTresor ? std::nullopt : projektName });
        const QString text = MessageFormat::localizedFormat("Otherwise it continues until %@", mittleresDatum(fenster->effectiveOn, kalender));
        result.append(Erinnerung { vorsatzKuendigung + docId, Erinnerung::Art::kuendigung, MessageFormat::localized("Last day to cancel"),
                                   untertitel, text, tag, projectId, docId });
    }
    sortByDay(result);
    return result;
}

Date Erinnerungen::ausloesung(const Erinnerung& erinnerung, qint64 minuten, const Kalender& kalender)
{
    const Kalender::Civil tag = kalender.civil(erinnerung.tag);
    return kalender.date(tag.year, tag.month, tag.day, double(minuten) * 60.0).value_or(erinnerung.tag);
}

QList<Erinnerung> Erinnerungen::zuPlanen(const QList<Erinnerung>& erinnerungen, qint64 minuten, Date jetzt, qsizetype hoechstens,
                                          const Kalender& kalender)
{
    QList<Erinnerung> kommend;
    for (const Erinnerung& e : erinnerungen)
        if (ausloesung(e, minuten, kalender) > jetzt)
            kommend.append(e);
    sortByDay(kommend);
    QList<Erinnerung> result;
    QSet<QString> gesehen;
    for (const Erinnerung& e : std::as_const(kommend)) {
        if (result.size() >= std::max<qsizetype>(hoechstens, 0))
            break;
        if (gesehen.contains(e.kennung))
            continue;
        gesehen.insert(e.kennung);
        result.append(e);
    }
    return result;
}

QString Erinnerungen::mittleresDatum(Date moment, const Kalender& kalender)
{
    // The civil date at 12:00 GMT, formatted in GMT: the date the user sees is the calendar's,
    // whatever zone ICU would otherwise apply.
    const Kalender::Civil c = kalender.civil(moment);
    const double noonMs = (double(Kalender::daysFromCivil(c.year, c.month, c.day)) * 86400.0 + 43200.0) * 1000.0;
    const QLocale locale;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale icuLocale = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    if (locale.language() == QLocale::C || U_FAILURE(status))
        icuLocale = icu::Locale("en_US_POSIX");
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icuLocale));
    if (!format)
        return QLocale::c().toString(QDate(int(c.year), c.month, c.day), QStringLiteral("yyyy-MM-dd"));
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    format->format(noonMs, text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}
