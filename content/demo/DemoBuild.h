#pragma once

#include "content/demo/DemoRecords.h"
#include "content/demo/DemoWorte.h"

#include <QByteArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class DateFormat;
U_NAMESPACE_END

// The parts the demo library is built from: its date formatter, the demo moments and deadlines,
// the builders of the catalogue, of the German library and of the law-firm projects. They belong
// to the content module and its tests; callers use DemoContent.h.
namespace DemoContent {

enum class DateStyle { none, shortStyle, mediumStyle, longStyle, fullStyle };

// A date formatter for one locale: the Gregorian calendar (also where the locale's own calendar
// is another, th_TH's Buddhist one) in the machine's time zone at the time of making, either a
// fixed pattern or a date style, never a time of day. Each formatter is its own object.
class DateFormatter {
public:
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;
    ~DateFormatter();

    // The calendar day of the moment in the formatter's zone, as the pattern or style writes it;
    // the empty text for the style none without a pattern.
    QString text(Date moment) const;

private:
    friend DateFormatter formatter(const QString&, const std::optional<QString>&, DateStyle);
    explicit DateFormatter(std::unique_ptr<icu::DateFormat> format);
    std::unique_ptr<icu::DateFormat> m_format;
};

// A new formatter for a locale identifier (not validated: an unknown one gets ICU's fallback
// data), with the pattern when one is given, otherwise the style. The zone is the one Kalender
// reads now (TZ, /etc/localtime, also a POSIX TZ rule), so the dates written are the days the
// demo's calendar arithmetic computes.
DateFormatter formatter(const QString& localeId, const std::optional<QString>& pattern, DateStyle style);

// 00:00 local time on the last day of the month of `moment`.
Date endOfMonth(Date moment);

// The demo moments, each computed from `now` by a fixed rule in the machine's calendar.
struct Dates {
    explicit Dates(Date now);

    qint64 year;   // of `now`, in local time
    Date schoolTest, schoolReply, tournament, tournamentDeadline, camp, campDeadline, accidentStart, accidentDue,
        reportCard, contentsStart, contentsEnd, fridgeBought, fridgeWarranty, washerBought, washerWarranty, utilityDue,
        powerEnd, leaseStart, depositPaid, rentIndex, floorPlan, quoteValid, orderConfirmed, delivered, invoiceDue,
        supplierDue, supplierDiscount, maintenanceEnd, maintenanceCancelBy, taxAssessment, taxDue, quoteRevised;
};

// The fourteen deadlines a library attaches to its documents, four of them recurring payments.
struct Fristen {
    Fristen(Dates dates, Date now);

    DemoDeadline tournament, camp, accident, fridge, washer, contents, utility, power, lease, quote, invoice, supplier,
        maintenance, tax;
};

// `text` with its "%@" filled by `values` in order. The search for the next placeholder goes on
// after the value just inserted, so a value holding "%@" is never filled again. Surplus values
// are dropped; surplus placeholders stay.
QString filled(const QString& text, const QStringList& values);

// The whole library from a vocabulary record (the record's four projects, then the English law
// projects), and the whole German library (the German law projects last).
DemoLibrary aus(const DemoWorte& worte, Date now);
DemoLibrary german(Date now);
// The projects of a built library whose audience is in the set, in order, with the library's tags
// that their documents or later versions carry.
DemoLibrary selected(DemoLibrary built, const QSet<DemoAudience>& audiences);
// The four law-firm projects of each variant.
QList<DemoProject> germanLaw(Date now);
QList<DemoProject> englishLaw(Date now);

// A letter as pdf() draws it, with the number of characters Pango found no glyph for.
struct LetterPdf {
    QByteArray bytes;
    int unknownGlyphs = 0;
};
LetterPdf letterPdf(const DemoDocument& document, QStringView languageCode);

// The German texts in the vocabulary's shape (the letter words in its five pdf fields), read
// once from content/data/demo/german.json; nothing when that table is unusable (logged).
const DemoWorte* germanWorte();
// The letter words and the law texts as compiled in (for the checks).
QJsonObject germanData();
QJsonObject lawData(QStringView variant);   // "de" or "en"
// The seven law tag names of a variant, in the library's order (procedure, clause, fees, client,
// opposing side, court, deadline matter).
QStringList lawTags(QStringView variant);

} // namespace DemoContent
