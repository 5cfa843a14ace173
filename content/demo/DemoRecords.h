#pragma once

#include "foundation/Date.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The demo library as plain values: a DemoLibrary holds tags and projects, a DemoProject its
// folders, fields, smart folders, documents, later versions and a sample chat, a DemoDocument is
// a letter with its lines, an optional second page, field values, a letter date and an optional
// deadline that may stand for a recurring payment.
//
// Every record is a value (copies copy the contents). Its required fields come first in its
// constructor; the fields after them have defaults and may be set afterwards. The records have no
// equality of their own; the four enumerations compare and hash by case (the hash is that of the
// raw value). Colours are "#" and six upper-case hexadecimal digits, icons SF Symbol names (the
// views turn them into pictures).

// Whom a project is made for.
enum class DemoAudience { family, home, business, law };
// What a field's value is: free text, or an amount of money written as text.
enum class DemoFieldType { string, currency };

// The audiences in declaration order.
inline constexpr std::array<DemoAudience, 4> demoAudienceAllCases { DemoAudience::family, DemoAudience::home,
                                                                    DemoAudience::business, DemoAudience::law };

struct DemoPayment {
    // How often the payment recurs.
    enum class Rhythm { monthly, quarterly, yearly };
    // Notice can be given at any time, to the end of a month, or to the end of the term.
    enum class NoticeTarget { anytime, monthEnd, termEnd };

    DemoPayment(Rhythm rhythm, Date firstPayment, double amount)
        : rhythm(rhythm), firstPayment(firstPayment), amount(amount)
    {
    }

    Rhythm rhythm;
    Date firstPayment;
    double amount;
    QString currency = QStringLiteral("EUR");   // ISO 4217
    std::optional<Date> amountSince;             // from when `amount` applies
    std::optional<Date> termEnd;
    std::optional<qint64> autoRenewMonths;
    std::optional<qint64> noticeDays;
    NoticeTarget noticeTarget = NoticeTarget::anytime;
};

// Raw values are the case names; making one compares the text exactly, letter case included, and
// any other text gives nothing.
QString rawValue(DemoAudience value);
QString rawValue(DemoFieldType value);
QString rawValue(DemoPayment::Rhythm value);
QString rawValue(DemoPayment::NoticeTarget value);
template <typename E>
std::optional<E> fromRawValue(QStringView text);
template <>
std::optional<DemoAudience> fromRawValue<DemoAudience>(QStringView text);
template <>
std::optional<DemoFieldType> fromRawValue<DemoFieldType>(QStringView text);
template <>
std::optional<DemoPayment::Rhythm> fromRawValue<DemoPayment::Rhythm>(QStringView text);
template <>
std::optional<DemoPayment::NoticeTarget> fromRawValue<DemoPayment::NoticeTarget>(QStringView text);

size_t qHash(DemoAudience value, size_t seed = 0);
size_t qHash(DemoFieldType value, size_t seed = 0);
size_t qHash(DemoPayment::Rhythm value, size_t seed = 0);
size_t qHash(DemoPayment::NoticeTarget value, size_t seed = 0);

// A dated deadline or reminder.
struct DemoDeadline {
    explicit DemoDeadline(Date date) : date(date) {}

    Date date;
    bool isReminder = false;
    qint64 leadDays = 0;                   // days before `date` the user is reminded
    std::optional<DemoPayment> payment;    // the recurring payment the deadline stands for
};

struct DemoTag {
    DemoTag(QString name, QString colorHex) : name(std::move(name)), colorHex(std::move(colorHex)) {}

    QString name;      // documents carry it in DemoDocument::tags
    QString colorHex;
};

struct DemoFolder {
    DemoFolder(QString key, QString name, QString icon, QString colorHex)
        : key(std::move(key)), name(std::move(name)), icon(std::move(icon)), colorHex(std::move(colorHex))
    {
    }

    QString key;       // short lower-case identifier within the project; documents name it in folderKey
    QString name;
    QString icon;
    QString colorHex;
};

struct DemoField {
    DemoField(QString name, DemoFieldType type) : name(std::move(name)), type(type) {}

    QString name;      // the key of a document's value in DemoDocument::fieldValues
    DemoFieldType type;
};

struct DemoSmartFolder {
    DemoSmartFolder(QString name, QString query, QString colorHex)
        : name(std::move(name)), query(std::move(query)), colorHex(std::move(colorHex))
    {
    }

    QString name;
    QString query;     // "#" directly followed by the name of a library tag
    QString colorHex;
};

// One document, written as a letter.
struct DemoDocument {
    // The letter date defaults to the clock's time at the making of the record (Date::now()).
    DemoDocument(QString filename, QString sender, QString title, QStringList lines);

    QString filename;                      // with ".pdf"; citations and later versions refer to it
    QString sender;
    QString title;
    QStringList lines;                     // the body lines of the first page
    std::optional<QStringList> secondPage; // present (even empty): the letter has a second page
    std::optional<QString> folderKey;
    QStringList tags;                      // names of library tags
    std::optional<QString> note;
    QHash<QString, QString> fieldValues;   // keyed by DemoField::name
    Date letterDate;
    std::optional<DemoDeadline> deadline;
};

// One cited source of a chat answer.
struct DemoCitation {
    DemoCitation(QString filename, qint64 page) : filename(std::move(filename)), page(page) {}

    QString filename;  // of a document of the same project
    qint64 page;       // the first page is 1
};

struct DemoTurn {
    DemoTurn(bool isUser, QString text) : isUser(isUser), text(std::move(text)) {}

    bool isUser;
    QString text;
    // The answer's text refers to each by its 1-based position, as in "[1]".
    QList<DemoCitation> citations;
};

struct DemoChat {
    DemoChat(QString title, QList<DemoTurn> turns) : title(std::move(title)), turns(std::move(turns)) {}

    QString title;
    QList<DemoTurn> turns;
};

// One knowledge store of the library.
struct DemoProject {
    DemoProject(QString name, QString icon, QString colorHex, DemoAudience audience)
        : name(std::move(name)), icon(std::move(icon)), colorHex(std::move(colorHex)), audience(audience)
    {
    }

    QString name;
    QString icon;
    QString colorHex;
    DemoAudience audience;
    QString subtitle;
    QList<DemoFolder> folders;
    QList<DemoField> fields;
    QList<DemoSmartFolder> smartFolders;
    QList<DemoDocument> documents;
    QList<DemoDocument> newVersions;       // each carries the filename of the document it succeeds
    std::optional<DemoChat> chat;
    bool canBeParent = false;
    QStringList parentNames;               // names of projects of the same library
};

struct DemoLibrary {
    DemoLibrary(QList<DemoTag> tags, QList<DemoProject> projects) : tags(std::move(tags)), projects(std::move(projects)) {}

    QList<DemoTag> tags;
    QList<DemoProject> projects;
};
