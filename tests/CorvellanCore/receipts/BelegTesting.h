#pragma once

#include "foundation/Date.h"
#include "knowledge/KBRecords.h"
#include "receipts/BelegBlatt.h"
#include "receipts/BelegWerte.h"
#include "support/QtPrinters.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>

#include <ctime>
#include <ostream>

// The calendar and locale of one test, as a scope: the process time zone (TZ) and the default
// locale are set for the scope's life and restored afterwards. The suites carry the names of the
// namespaces they test, so they cannot be fixture classes of the same name.
class Umgebung {
public:
    explicit Umgebung(const char* zone = "Europe/Berlin", const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates))
        : m_savedTz(qgetenv("TZ")), m_hadTz(qEnvironmentVariableIsSet("TZ")), m_savedLocale(QLocale())
    {
        zeitzone(zone);
        QLocale::setDefault(locale);
    }
    ~Umgebung()
    {
        if (m_hadTz)
            qputenv("TZ", m_savedTz);
        else
            qunsetenv("TZ");
        tzset();
        QLocale::setDefault(m_savedLocale);
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

    static void zeitzone(const char* zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

private:
    QByteArray m_savedTz;
    bool m_hadTz = false;
    QLocale m_savedLocale;
};

// A moment given by its local wall-clock time in the process time zone.
inline Date lokal(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}

inline KBDocument dokument(const QString& id, const QString& filename = QString())
{
    KBDocument d;
    d.id = id;
    d.projectId = QStringLiteral("p");
    d.filename = filename.isEmpty() ? id + QStringLiteral(".pdf") : filename;
    return d;
}

inline BelegBlatt::Zeile zeile(const QString& id, BelegBlatt::Werte werte, const QString& filename = QString())
{
    return BelegBlatt::Zeile(id, dokument(id, filename), std::nullopt, std::move(werte));
}

namespace Belegfelder {
inline void PrintTo(const Dateiname& d, std::ostream* os)
{
    *os << '(' << d.datum.toStdString() << ", " << (d.typ ? d.typ->toStdString() : "none") << ", "
        << (d.details ? '"' + d.details->toStdString() + '"' : std::string("none")) << ')';
}
} // namespace Belegfelder

namespace BelegBlatt {
inline void PrintTo(const Spalte& s, std::ostream* os)
{
    *os << '{' << s.id.toStdString() << ", " << s.titel.toStdString() << (s.numerisch ? ", numeric" : "") << (s.istDatum ? ", date" : "") << '}';
}
} // namespace BelegBlatt
