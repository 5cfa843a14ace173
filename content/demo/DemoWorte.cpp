#include "content/demo/DemoWorte.h"

#include "content/ContentResource.h"

#include "foundation/Text.h"

#include <QHash>
#include <QtGlobal>

namespace {

const std::array<DemoWorte::Field, DemoWorte::fieldCount> fieldList { {
#define QM_DEMO_WORTE_ENTRY(name, placeholders) { #name, &DemoWorte::name, placeholders },
    QM_DEMO_WORTE_FIELDS(QM_DEMO_WORTE_ENTRY)
#undef QM_DEMO_WORTE_ENTRY
} };

const QLatin1String kFields("fields");

// The codes in the order of alleSprachen(); the index of a code is the index of its record.
constexpr std::array<const char*, 21> codeList { "en", "es", "fr", "it", "pt", "pl", "nl", "sv", "da", "nb", "fi",
                                                 "tr", "id", "ms", "vi", "zh", "ja", "ko", "th", "hi", "ar" };

enum Index { en, es, fr, it, pt, pl, nl, sv, da, nb, fi, tr, id, ms, vi, zh, ja, ko, th, hi, ar };

QString filePath(QStringView code)
{
    return QStringLiteral("demo/worte/") + code.toString() + QStringLiteral(".json");
}

// A view of a held record whose texts point into the held record's own buffers
// (QString::fromRawData): copying it copies 259 pointers and counts no references, so a lookup
// stays a plain copy whichever thread asks. A copy that needs its text zero-terminated
// (QString::utf16()) makes its own; the held buffers are never written.
DemoWorte viewOf(const DemoWorte& record)
{
    DemoWorte view;
    for (const DemoWorte::Field& f : fieldList) {
        const QString& text = record.*(f.member);
        view.*(f.member) = text.isEmpty() ? text : QString::fromRawData(text.constData(), text.size());
    }
    return view;
}

// The 21 records, parsed together on first use (a function-local static, so the first use from
// several threads at once parses once) and held unchanged for the rest of the process; never
// freed, so no view handed out can outlive the texts it points into.
struct Held {
    std::array<std::optional<DemoWorte>, codeList.size()> records;
    std::array<std::optional<DemoWorte>, codeList.size()> views;
    DemoWorte empty;   // what en() gives in a build whose English table is broken
};

const Held& held()
{
    static const Held* const all = [] {
        auto* result = new Held;
        for (size_t i = 0; i < codeList.size(); ++i) {
            const QString code = QLatin1String(codeList[i]);
            const QJsonObject data = DemoWorte::data(code);
            if (data.isEmpty())
                continue;   // the language's table is not (yet) part of the content
            QString error;
            result->records[i] = DemoWorte::fromData(data, &error);
            if (result->records[i])
                result->views[i] = viewOf(*result->records[i]);
            else
                qCritical("The demo vocabulary %s cannot be used: %s", qPrintable(filePath(code)), qPrintable(error));
        }
        return result;
    }();
    return *all;
}

const DemoWorte& record(Index index)
{
    const Held& all = held();
    if (all.records[index])
        return *all.records[index];
    return all.records[en] ? *all.records[en] : all.empty;
}

} // namespace

const std::array<DemoWorte::Field, DemoWorte::fieldCount>& DemoWorte::fields()
{
    return fieldList;
}

const DemoWorte::Field* DemoWorte::field(QAnyStringView name)
{
    static const QHash<QString, const Field*> byName = [] {
        QHash<QString, const Field*> result;
        for (const Field& f : fieldList)
            result.insert(QLatin1String(f.name), &f);
        return result;
    }();
    return byName.value(name.toString());
}

const DemoWorte& DemoWorte::en() { return record(Index::en); }
const DemoWorte& DemoWorte::es() { return record(Index::es); }
const DemoWorte& DemoWorte::fr() { return record(Index::fr); }
const DemoWorte& DemoWorte::it() { return record(Index::it); }
const DemoWorte& DemoWorte::pt() { return record(Index::pt); }
const DemoWorte& DemoWorte::pl() { return record(Index::pl); }
const DemoWorte& DemoWorte::nl() { return record(Index::nl); }
const DemoWorte& DemoWorte::sv() { return record(Index::sv); }
const DemoWorte& DemoWorte::da() { return record(Index::da); }
const DemoWorte& DemoWorte::nb() { return record(Index::nb); }
const DemoWorte& DemoWorte::fi() { return record(Index::fi); }
const DemoWorte& DemoWorte::tr() { return record(Index::tr); }
const DemoWorte& DemoWorte::id() { return record(Index::id); }
const DemoWorte& DemoWorte::ms() { return record(Index::ms); }
const DemoWorte& DemoWorte::vi() { return record(Index::vi); }
const DemoWorte& DemoWorte::zh() { return record(Index::zh); }
const DemoWorte& DemoWorte::ja() { return record(Index::ja); }
const DemoWorte& DemoWorte::ko() { return record(Index::ko); }
const DemoWorte& DemoWorte::th() { return record(Index::th); }
const DemoWorte& DemoWorte::hi() { return record(Index::hi); }
const DemoWorte& DemoWorte::ar() { return record(Index::ar); }

const QStringList& DemoWorte::alleSprachen()
{
    static const QStringList codes = [] {
        QStringList result;
        for (const char* code : codeList)
            result.append(QLatin1String(code));
        return result;
    }();
    return codes;
}

const DemoWorte* DemoWorte::tabelle(QStringView code)
{
    for (size_t i = 0; i < codeList.size(); ++i) {
        if (code == QLatin1String(codeList[i])) {
            const std::optional<DemoWorte>& found = held().records[i];
            return found ? &*found : nullptr;
        }
    }
    return nullptr;
}

std::optional<DemoWorte> DemoWorte::worte(QStringView fuer)
{
    // The prefixes in the order of testing; no two share their letters, so the order only fixes
    // which test runs first. Norwegian answers to three codes.
    static constexpr struct {
        char prefix[3];
        Index index;
    } rows[] = {
        { "en", Index::en }, { "es", Index::es }, { "fr", Index::fr }, { "it", Index::it }, { "pt", Index::pt }, { "pl", Index::pl }, { "nl", Index::nl }, { "sv", Index::sv },
        { "da", Index::da }, { "nb", Index::nb }, { "no", Index::nb }, { "nn", Index::nb }, { "fi", Index::fi }, { "tr", Index::tr }, { "id", Index::id }, { "ms", Index::ms },
        { "vi", Index::vi }, { "zh", Index::zh }, { "ja", Index::ja }, { "ko", Index::ko }, { "th", Index::th }, { "hi", Index::hi }, { "ar", Index::ar },
    };
    const QString code = Unicode::lowercased(fuer);
    for (const auto& row : rows) {
        if (code.startsWith(QLatin1String(row.prefix, 2)))
            return held().views[row.index];
    }
    return std::nullopt;
}

std::optional<DemoWorte> DemoWorte::fromData(const QJsonObject& data, QString* error)
{
    const QJsonValue fieldsValue = data.value(kFields);
    if (!fieldsValue.isObject()) {
        if (error)
            *error = QStringLiteral("there is no object \"fields\"");
        return std::nullopt;
    }
    const QJsonObject texts = fieldsValue.toObject();
    DemoWorte result;
    for (const Field& f : fieldList) {
        const QJsonValue value = texts.value(QLatin1String(f.name));
        if (!value.isString()) {
            if (error)
                *error = QStringLiteral("the field %1 is %2").arg(QLatin1String(f.name), value.isUndefined() ? QStringLiteral("missing") : QStringLiteral("not a text"));
            return std::nullopt;
        }
        result.*(f.member) = value.toString();
    }
    return result;
}

QJsonObject DemoWorte::data(QStringView code)
{
    return ContentResource::object(filePath(code));
}
