/*
 * Turns texts and JSON values into CSV cells in two separate steps. wert() gives the bare text of
 * a value, neither guarded nor quoted, so its result still has to pass through cell(). cell()
 * applies the formula guard first and the quoting second.
 */
#include "foundation/CsvText.h"

#include "foundation/JsonWriter.h"

#include <cmath>

namespace CsvText {

bool isPlainNumber(QStringView cell)
{
    qsizetype i = 0;
    const qsizetype n = cell.size();
    if (i < n && (cell[i] == u'+' || cell[i] == u'-'))
        ++i;
    // Counts digits on both sides of the separator, so ".5" and "5." pass while "-" and "." fail.
    qsizetype digits = 0;
    while (i < n && cell[i] >= u'0' && cell[i] <= u'9') {
        ++i;
        ++digits;
    }
    if (i < n && (cell[i] == u'.' || cell[i] == u',')) {
        ++i;
        while (i < n && cell[i] >= u'0' && cell[i] <= u'9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (cell[i] == u'e' || cell[i] == u'E')) {
        ++i;
        if (i < n && (cell[i] == u'+' || cell[i] == u'-'))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < n && cell[i] >= u'0' && cell[i] <= u'9') {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    // The whole cell must be used up: "-2+3" stops at the second sign and is therefore guarded,
    // and so is "-1.234,5" with its two separators.
    return i == n;
}

bool startsLikeFormula(QStringView cell)
{
    if (cell.isEmpty())
        return false;
    switch (cell.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
}

QString guarded(QStringView cell)
{
    if (startsLikeFormula(cell) && !isPlainNumber(cell))
        return QStringLiteral("'") + cell.toString();
    return cell.toString();
}

QString cell(QStringView text, QChar separator)
{
    // The guard has to see the raw first character; after quoting that would be a double quote and
    // no formula would be recognised. With a comma as separator, =A1,"x" becomes "'=A1,""x""".
    QString out = guarded(text);
    if (out.contains(separator) || out.contains(u'"') || out.contains(u'\n') || out.contains(u'\r')) {
        // Inner quotes are doubled before the outer pair is added, otherwise the enclosing quotes
        // would be doubled too.
        out.replace(u'"', QStringLiteral("\"\""));
        out = QLatin1Char('"') + out + QLatin1Char('"');
    }
    return out;
}

QString wert(const QJsonValue& value, bool escapeSlashes)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        if (std::isnan(d))
            return QStringLiteral("nan");
        if (std::isinf(d))
            return d < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
        return JsonWriter::numberText(value);
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
    case QJsonValue::Object:
        return QString::fromUtf8(JsonWriter::compact(value, escapeSlashes));
    }
    return QString();
}

} // namespace CsvText
