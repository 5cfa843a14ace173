#include "fields/Formularzeilen.h"

#include "foundation/CsvText.h"
#include "foundation/JsonValues.h"
#include "foundation/Mengenspalten.h"
#include "foundation/MessageFormat.h"

#include <QJsonArray>
#include <QVariant>

#include <algorithm>

namespace Formularzeilen {
namespace {

QStringList sortedKeys(const QMap<QString, QString>& map)
{
    QStringList keys = map.keys();
    JsonValues::sortByCodePoints(keys);
    return keys;
}

} // namespace

const QSet<QString>& technisch()
{
    static const QSet<QString> names { "notInOCR",   "correctedFromOCR", "imageIgnored",         "rowsMatch",
                                       "rowsToCheck", "sections",        "duplicateRowsRemoved", "balancesMatch" };
    return names;
}

QString text(const QJsonValue& wert)
{
    return CsvText::wert(wert);
}

Auslesung ausAuslesung(const QJsonObject& antwort)
{
    Auslesung result;
    const QList<JsonValues::Member> members = JsonValues::membersInCodePointOrder(antwort);
    for (const auto& [key, value] : members) {
        if (technisch().contains(key) || value.isArray() || value.isObject())
            continue;
        result.kopf.insert(key, text(value));
    }
    // The longest list of objects is the table; of lists as long, the first.
    std::optional<QJsonArray> tabelle;
    for (const auto& [key, value] : members) {
        if (JsonValues::isListOfObjects(value) && value.toArray().size() > (tabelle ? tabelle->size() : 0))
            tabelle = value.toArray();
    }
    if (!tabelle)
        return result;
    for (const QJsonValue& element : *tabelle) {
        const QJsonObject row = element.toObject();
        KBDocumentRow zeile;
        for (auto it = row.begin(); it != row.end(); ++it) {
            if (it.key() == u"checkFailed") {
                zeile.checkFailed = it.value().isBool() && it.value().toBool();
            } else if (it.key() == u"computedField") {
                if (it.value().isString())
                    zeile.computedField = it.value().toString();
            } else {
                zeile.values.insert(it.key(), text(it.value()));
            }
        }
        result.zeilen.append(zeile);
    }
    return result;
}

QStringList spalten(const QList<KBDocumentRow>& zeilen)
{
    QStringList names;
    QSet<QString> seen;
    for (const KBDocumentRow& zeile : zeilen)
        for (const QString& name : sortedKeys(zeile.values))
            if (!seen.contains(name)) {
                seen.insert(name);
                names.append(name);
            }
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int ra = Mengenspalten::rang(a), rb = Mengenspalten::rang(b);
        if (ra != rb)
            return ra < rb;
        return JsonValues::codePointLess(a, b);
    });
    return names;
}

QString csv(const QList<Dokument>& dokumente, const QLocale& gebiet, std::optional<QChar> trenner, const QCalendar& kalender)
{
    const QChar sep = trenner.value_or(gebiet.decimalPoint() == QStringLiteral(",") ? u';' : u',');
    QList<KBDocumentRow> alle;
    for (const Dokument& dokument : dokumente)
        alle += dokument.zeilen;
    const QStringList columns = spalten(alle);
    auto line = [&](const QStringList& cells) {
        QStringList escaped;
        for (const QString& cell : cells)
            escaped.append(CsvText::cell(cell, sep));
        return escaped.join(sep);
    };
    QStringList header { MessageFormat::localized("Document"), MessageFormat::localized("Date"),
                         MessageFormat::localized("Type"), QStringLiteral("#") };
    header += columns;
    header.append(MessageFormat::localized("Check"));
    QStringList lines { line(header) };
    for (const Dokument& dokument : dokumente) {
        const QString datum = gebiet.toString(dokument.datum.toQDateTime().date(), QStringLiteral("yyyy-MM-dd"), kalender);
        for (qsizetype i = 0; i < dokument.zeilen.size(); ++i) {
            const KBDocumentRow& zeile = dokument.zeilen[i];
            QStringList cells { dokument.name, datum, dokument.art.value_or(QString()), QString::number(i + 1) };
            for (const QString& column : columns)
                cells.append(zeile.values.value(column));
            if (!zeile.checkFailed)
                cells.append(QStringLiteral("OK"));
            else if (zeile.computedField)
                cells.append(MessageFormat::localizedFormat("%@ computed", *zeile.computedField));
            else
                cells.append(MessageFormat::localized("check"));
            lines.append(line(cells));
        }
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace Formularzeilen
