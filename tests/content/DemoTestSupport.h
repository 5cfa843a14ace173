/*
 * Turns the demo library's records into plain text and calendar moments that tests can compare.
 * The dump overloads nest: the library's calls the project's, that one calls the document's for
 * documents and later versions alike, and a document hands on its deadline, so they stand
 * innermost first and each finds the one it calls already declared. At the top the JSON tree
 * becomes one indented string. Writing and reading moments both go through Kalender::current(), so
 * a moment made by at() reads back through local() with the same figures as long as the zone stays
 * the same.
 */
#pragma once

#include "content/demo/DemoRecords.h"

#include "foundation/Kalender.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

// Helpers of the demo library's tests: moments written and read in the machine's zone, and a
// library written out field by field so two builds compare as one text.
namespace DemoTest {

// The moment of a local date and time in the machine's current zone.
inline Date at(qint64 year, int month, int day, int hour = 0, int minute = 0, double second = 0)
{
    // The calendar's answer is dereferenced without a test, so callers must pass a date that
    // exists. The time goes in as seconds of the day: 14:30:05 is 14 * 3600 + 30 * 60 + 5 = 52205.
    return *Kalender::current().date(year, month, day, hour * 3600.0 + minute * 60.0 + second);
}

// "yyyy-MM-dd HH:mm" (with ":ss" when the seconds are not whole minutes) in the current zone.
inline QString local(Date moment)
{
    const Kalender::Civil c = Kalender::current().civil(moment);
    // Cuts off fractions of a second, so two moments within the same second read alike here.
    const int seconds = int(c.secondsOfDay);
    // The padded widths keep texts of equal length per form. For 52205 seconds: 52205 / 3600 = 14
    // and 52205 / 60 % 60 = 870 % 60 = 30, giving "14:30".
    QString text = QStringLiteral("%1-%2-%3 %4:%5")
                       .arg(c.year, 4, 10, QLatin1Char('0'))
                       .arg(c.month, 2, 10, QLatin1Char('0'))
                       .arg(c.day, 2, 10, QLatin1Char('0'))
                       .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                       .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
    // 52205 % 60 = 5 adds ":05"; a whole minute leaves the text at "HH:mm", so expected values in
    // tests must omit ":00".
    if (seconds % 60 != 0)
        text += QStringLiteral(":%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return text;
}

inline QJsonValue optionalDate(const std::optional<Date>& date)
{
    // A missing date becomes JSON null and not 0, because 0 is a real moment, the reference date
    // itself.
    return date ? QJsonValue(date->timeIntervalSinceReferenceDate()) : QJsonValue();
}

inline QJsonObject dump(const DemoDeadline& d)
{
    // Dates go in as raw seconds, which keeps the fractions that local() drops and does not depend
    // on the zone.
    QJsonObject o { { "date", d.date.timeIntervalSinceReferenceDate() }, { "isReminder", d.isReminder }, { "leadDays", d.leadDays } };
    // Without a payment the key is left out altogether, whereas the optional values inside a
    // payment stay in the object as null.
    if (d.payment) {
        const DemoPayment& p = *d.payment;
        o.insert("payment", QJsonObject { { "rhythm", rawValue(p.rhythm) }, { "firstPayment", p.firstPayment.timeIntervalSinceReferenceDate() },
                                          { "amount", p.amount }, { "currency", p.currency }, { "amountSince", optionalDate(p.amountSince) },
                                          { "termEnd", optionalDate(p.termEnd) },
                                          { "autoRenewMonths", p.autoRenewMonths ? QJsonValue(*p.autoRenewMonths) : QJsonValue() },
                                          { "noticeDays", p.noticeDays ? QJsonValue(*p.noticeDays) : QJsonValue() },
                                          { "noticeTarget", rawValue(p.noticeTarget) } });
    }
    return o;
}

inline QJsonObject dump(const DemoDocument& d)
{
    QJsonObject values;
    // QJsonObject keeps its keys sorted, so the order in which fieldValues is walked cannot change
    // the resulting text.
    for (auto it = d.fieldValues.begin(); it != d.fieldValues.end(); ++it)
        values.insert(it.key(), it.value());
    // Null marks an absent optional, so a document with no second page (null) differs from one
    // with an empty second page ([]), and a missing note differs from an empty one.
    return { { "filename", d.filename }, { "sender", d.sender }, { "title", d.title }, { "lines", QJsonArray::fromStringList(d.lines) },
             { "secondPage", d.secondPage ? QJsonValue(QJsonArray::fromStringList(*d.secondPage)) : QJsonValue() },
             { "folderKey", d.folderKey ? QJsonValue(*d.folderKey) : QJsonValue() }, { "tags", QJsonArray::fromStringList(d.tags) },
             { "note", d.note ? QJsonValue(*d.note) : QJsonValue() }, { "fieldValues", values },
             { "letterDate", d.letterDate.timeIntervalSinceReferenceDate() },
             { "deadline", d.deadline ? QJsonValue(dump(*d.deadline)) : QJsonValue() } };
}

inline QJsonObject dump(const DemoProject& p)
{
    QJsonArray folders, fields, smart, documents, versions, turns;
    // Small records become rows without keys, where position carries the meaning. Arrays keep
    // their order, so two builds that list the same folders in another order compare as different.
    // A member added to one of these types has to be added to its row too, or a difference in it
    // goes unseen.
    for (const DemoFolder& f : p.folders)
        folders.append(QJsonArray { f.key, f.name, f.icon, f.colorHex });
    for (const DemoField& f : p.fields)
        fields.append(QJsonArray { f.name, rawValue(f.type) });
    for (const DemoSmartFolder& s : p.smartFolders)
        smart.append(QJsonArray { s.name, s.query, s.colorHex });
    for (const DemoDocument& d : p.documents)
        documents.append(dump(d));
    for (const DemoDocument& d : p.newVersions)
        versions.append(dump(d));
    // The turns are collected before the chat object is built. A chat with no turns is written
    // with an empty "turns" array, while a project with no chat gets null.
    if (p.chat) {
        for (const DemoTurn& t : p.chat->turns) {
            QJsonArray citations;
            for (const DemoCitation& c : t.citations)
                citations.append(QJsonArray { c.filename, c.page });
            turns.append(QJsonObject { { "isUser", t.isUser }, { "text", t.text }, { "citations", citations } });
        }
    }
    return { { "name", p.name }, { "icon", p.icon }, { "colorHex", p.colorHex }, { "audience", rawValue(p.audience) },
             { "subtitle", p.subtitle }, { "folders", folders }, { "fields", fields }, { "smartFolders", smart },
             { "documents", documents }, { "newVersions", versions },
             { "chat", p.chat ? QJsonValue(QJsonObject { { "title", p.chat->title }, { "turns", turns } }) : QJsonValue() },
             { "canBeParent", p.canBeParent }, { "parentNames", QJsonArray::fromStringList(p.parentNames) } };
}

inline QString dump(const DemoLibrary& library)
{
    QJsonArray tags, projects;
    for (const DemoTag& t : library.tags)
        tags.append(QJsonArray { t.name, t.colorHex });
    for (const DemoProject& p : library.projects)
        projects.append(dump(p));
    // Indented output puts values on lines of their own, so a failed comparison can be traced to
    // the value that differs.
    return QString::fromUtf8(QJsonDocument(QJsonObject { { "tags", tags }, { "projects", projects } }).toJson(QJsonDocument::Indented));
}

// Every document and later version of a library with its project.
inline void forEachDocument(const DemoLibrary& library, const std::function<void(const DemoProject&, const DemoDocument&, bool isVersion)>& visit)
{
    // Goes project by project, current documents first and then newVersions, with isVersion
    // telling them apart. The visitor gets references into the library, which hold only as long as
    // the library does, and it must not be empty, since calling an empty std::function throws.
    for (const DemoProject& project : library.projects) {
        for (const DemoDocument& document : project.documents)
            visit(project, document, false);
        for (const DemoDocument& document : project.newVersions)
            visit(project, document, true);
    }
}

// The 22 codes of the library: German and the 21 vocabulary languages.
inline QStringList allCodes()
{
    // After "de" the codes stand in the order that the Lookup test expects of
    // DemoWorte::alleSprachen().
    return { "de", "en", "es", "fr", "it", "pt", "pl", "nl", "sv", "da", "nb", "fi", "tr", "id", "ms", "vi", "zh", "ja", "ko", "th", "hi", "ar" };
}

} // namespace DemoTest
