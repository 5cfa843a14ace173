#include "foundation/MessageFormat.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace MessageFormat {
namespace {

struct Spec {
    bool leftAlign = false;
    bool plus = false;
    bool space = false;
    bool zeroPad = false;
    bool alternate = false;
    int width = -1;
    int precision = -1;
    QChar conversion;
};

QString pad(QString body, const Spec& spec, bool numeric)
{
    if (spec.width < 0 || body.size() >= spec.width)
        return body;
    const qsizetype fill = spec.width - body.size();
    if (spec.leftAlign)
        return body + QString(fill, QLatin1Char(' '));
    if (spec.zeroPad && numeric) {
        qsizetype signLen = (!body.isEmpty() && (body[0] == QLatin1Char('-') || body[0] == QLatin1Char('+') || body[0] == QLatin1Char(' '))) ? 1 : 0;
        return body.left(signLen) + QString(fill, QLatin1Char('0')) + body.mid(signLen);
    }
    return QString(fill, QLatin1Char(' ')) + body;
}

QString signed_(QString digits, bool negative, const Spec& spec)
{
    if (negative)
        return QLatin1Char('-') + digits;
    if (spec.plus)
        return QLatin1Char('+') + digits;
    if (spec.space)
        return QLatin1Char(' ') + digits;
    return digits;
}

qint64 toInteger(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return 0;
        return qint64(d);
    }
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::QString: {
        bool ok = false;
        const qint64 n = QLocale::c().toLongLong(v.toString().trimmed(), &ok);
        return ok ? n : 0;
    }
    default:
        return v.toLongLong();
    }
}

QString shortestDouble(double d)
{
    if (std::isnan(d))
        return QStringLiteral("nan");
    if (std::isinf(d))
        return d < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    return QString::fromLatin1(buf, res.ptr - buf);
}

QString describe(const QVariant& v)
{
    if (!v.isValid())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return shortestDouble(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return QString::number(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
        return QString::number(v.toULongLong());
    default:
        return v.toString();
    }
}

QString formatFloating(double d, const Spec& spec)
{
    const int precision = spec.precision < 0 ? 6 : spec.precision;
    const char c = spec.conversion.toLatin1();
    if (std::isnan(d) || std::isinf(d)) {
        QString s = std::isnan(d) ? QStringLiteral("nan") : QStringLiteral("inf");
        if (QChar(QLatin1Char(c)).isUpper())
            s = s.toUpper();
        return pad(signed_(s, std::signbit(d) && !std::isnan(d), spec), spec, false);
    }
    char buf[512];
    std::chars_format fmt = std::chars_format::fixed;
    if (c == 'e' || c == 'E')
        fmt = std::chars_format::scientific;
    else if (c == 'g' || c == 'G')
        fmt = std::chars_format::general;
    const double magnitude = std::fabs(d);
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, fmt, (c == 'g' || c == 'G') && precision == 0 ? 1 : precision);
    if (res.ec != std::errc())
        return QString();
    QString s = QString::fromLatin1(buf, res.ptr - buf);
    if (c == 'e' || c == 'E' || c == 'g' || c == 'G') {
        // C prints at least two exponent digits ("1e+05"); to_chars already does.
        if (c == 'E' || c == 'G')
            s = s.toUpper();
    }
    if (spec.alternate && precision == 0 && !s.contains(QLatin1Char('.')))
        s += QLatin1Char('.');
    return pad(signed_(s, std::signbit(d) && d != 0.0, spec), spec, true);
}

QString formatOne(const QVariant& arg, const Spec& spec)
{
    const QChar conv = spec.conversion;
    switch (conv.toLatin1()) {
    case '@':
    case 's': {
        QString s = describe(arg);
        if (spec.precision >= 0 && conv == QLatin1Char('s'))
            s = s.left(spec.precision);
        return pad(s, spec, false);
    }
    case 'c': {
        if (arg.typeId() == QMetaType::QString)
            return pad(arg.toString().left(1), spec, false);
        const qint64 code = toInteger(arg);
        const char32_t c = char32_t(code);
        return pad(code > 0 && code <= 0x10FFFF ? QString::fromUcs4(&c, 1) : QString(), spec, false);
    }
    case 'd':
    case 'i': {
        const qint64 n = toInteger(arg);
        const bool negative = n < 0;
        QString digits = negative ? QString::number(quint64(0) - quint64(n)) : QString::number(n);
        if (spec.precision >= 0 && digits.size() < spec.precision)
            digits = QString(spec.precision - digits.size(), QLatin1Char('0')) + digits;
        return pad(signed_(digits, negative, spec), spec, spec.precision < 0);
    }
    case 'u': {
        const quint64 n = quint64(toInteger(arg));
        return pad(QString::number(n), spec, true);
    }
    case 'x':
    case 'X':
    case 'o': {
        const quint64 n = quint64(toInteger(arg));
        QString s = QString::number(n, conv == QLatin1Char('o') ? 8 : 16);
        if (conv == QLatin1Char('X'))
            s = s.toUpper();
        if (spec.alternate && n != 0)
            s = (conv == QLatin1Char('o') ? QStringLiteral("0") : (conv == QLatin1Char('X') ? QStringLiteral("0X") : QStringLiteral("0x"))) + s;
        return pad(s, spec, true);
    }
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G': {
        double d = arg.toDouble();
        if (arg.typeId() == QMetaType::QString) {
            bool ok = false;
            d = QLocale::c().toDouble(arg.toString().trimmed(), &ok);
            if (!ok)
                d = 0;
        }
        return formatFloating(d, spec);
    }
    default:
        return QString();
    }
}

bool isConversion(QChar c)
{
    static const QString set = QStringLiteral("@sdiuxXofFeEgGc");
    return set.contains(c);
}

bool isLengthModifier(QChar c)
{
    return c == QLatin1Char('l') || c == QLatin1Char('h') || c == QLatin1Char('q') || c == QLatin1Char('z')
        || c == QLatin1Char('t') || c == QLatin1Char('j') || c == QLatin1Char('L');
}

// One token of a pattern at position i: a literal "%%", a placeholder, or a '%' that starts
// nothing we know (copied as it is).
enum class Token { percent, placeholder, stray };

Token readToken(QStringView pattern, qsizetype i, Spec& spec, int& position, qsizetype& end)
{
    const qsizetype n = pattern.size();
    if (i + 1 < n && pattern[i + 1] == QLatin1Char('%')) {
        end = i + 2;
        return Token::percent;
    }
    // %[n$][flags][width][.precision][length]conversion
    qsizetype j = i + 1;
    position = -1;
    {
        qsizetype k = j;
        int value = 0;
        while (k < n && pattern[k].isDigit() && pattern[k].unicode() < 128) {
            value = value * 10 + (pattern[k].unicode() - '0');
            ++k;
            if (value > 1000000)
                break;
        }
        if (k > j && k < n && pattern[k] == QLatin1Char('$') && value > 0) {
            position = value - 1;
            j = k + 1;
        }
    }
    spec = Spec();
    while (j < n) {
        const QChar f = pattern[j];
        if (f == QLatin1Char('-')) spec.leftAlign = true;
        else if (f == QLatin1Char('+')) spec.plus = true;
        else if (f == QLatin1Char(' ')) spec.space = true;
        else if (f == QLatin1Char('0')) spec.zeroPad = true;
        else if (f == QLatin1Char('#')) spec.alternate = true;
        else if (f == QLatin1Char('\'')) { /* grouping: not applied, numbers stay plain */ }
        else break;
        ++j;
    }
    if (j < n && pattern[j].isDigit()) {
        int w = 0;
        while (j < n && pattern[j].isDigit() && pattern[j].unicode() < 128 && w < 100000)
            w = w * 10 + (pattern[j++].unicode() - '0');
        spec.width = w;
    }
    if (j < n && pattern[j] == QLatin1Char('.')) {
        ++j;
        int p = 0;
        while (j < n && pattern[j].isDigit() && pattern[j].unicode() < 128 && p < 100000)
            p = p * 10 + (pattern[j++].unicode() - '0');
        spec.precision = p;
    }
    while (j < n && isLengthModifier(pattern[j]))
        ++j;
    if (j >= n || !isConversion(pattern[j])) {
        end = i + 1;
        return Token::stray;
    }
    spec.conversion = pattern[j];
    end = j + 1;
    return Token::placeholder;
}

} // namespace

QString format(QStringView pattern, const QVariantList& arguments)
{
    QString out;
    out.reserve(pattern.size() + 16 * arguments.size());
    qsizetype nextSequential = 0;
    const qsizetype n = pattern.size();
    qsizetype i = 0;
    while (i < n) {
        if (pattern[i] != QLatin1Char('%')) {
            // Copy the run up to the next '%'.
            qsizetype j = i;
            while (j < n && pattern[j] != QLatin1Char('%'))
                ++j;
            out.append(pattern.mid(i, j - i));
            i = j;
            continue;
        }
        Spec spec;
        int position = -1;
        qsizetype end = i + 1;
        switch (readToken(pattern, i, spec, position, end)) {
        case Token::percent:
            out.append(QLatin1Char('%'));
            break;
        case Token::stray:
            // Not a specifier we know: copy the '%' and go on after it.
            out.append(QLatin1Char('%'));
            break;
        case Token::placeholder: {
            const qsizetype index = position >= 0 ? position : nextSequential++;
            if (index < arguments.size())
                out.append(formatOne(arguments[index], spec));
            break;
        }
        }
        i = end;
    }
    return out;
}

QList<Placeholder> placeholders(QStringView pattern)
{
    QList<Placeholder> found;
    qsizetype nextSequential = 0;
    const qsizetype n = pattern.size();
    qsizetype i = 0;
    while (i < n) {
        if (pattern[i] != QLatin1Char('%')) {
            ++i;
            continue;
        }
        Spec spec;
        int position = -1;
        qsizetype end = i + 1;
        if (readToken(pattern, i, spec, position, end) == Token::placeholder) {
            Placeholder p;
            p.offset = i;
            p.length = end - i;
            p.positional = position >= 0;
            p.argument = p.positional ? position : nextSequential++;
            // What follows the '%' and the position: flags, width, precision, length, conversion.
            qsizetype from = i + 1;
            if (p.positional)
                from = pattern.indexOf(QLatin1Char('$'), from) + 1;
            p.specifier = pattern.mid(from, end - from).toString();
            found.append(p);
        }
        i = end;
    }
    return found;
}

QString localized(const char* key)
{
    return QCoreApplication::translate("Localizable", key);
}

QString localized(const QString& key)
{
    const QByteArray utf8 = key.toUtf8();
    return QCoreApplication::translate("Localizable", utf8.constData());
}

} // namespace MessageFormat
