#include "foundation/JsonWriter.h"

#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace JsonWriter {
namespace {

void appendQuoted(QByteArray& out, const QString& text, bool escapeSlashes)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out.append('"');
    // Bytes that need no escape are copied in runs: long texts (a document's extracted text)
    // would otherwise go through one append call per byte.
    const char* run = utf8.constData();
    const char* const end = run + utf8.size();
    for (const char* p = run; p < end; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '"' && c != '\\' && (c != '/' || !escapeSlashes))
            continue;
        out.append(run, p - run);
        run = p + 1;
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '/': out.append("\\/"); break;
        default: {
            const char escaped[] = { '\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF] };
            out.append(escaped, sizeof escaped);
        }
        }
    }
    out.append(run, end - run);
    out.append('"');
}

void appendNumber(QByteArray& out, double d)
{
    if (!std::isfinite(d)) {
        out.append("null");
        return;
    }
    char buf[64];
    if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0) {
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(d));
        out.append(buf, res.ptr - buf);
        return;
    }
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, res.ptr - buf);
}

void appendIndent(QByteArray& out, int level)
{
    out.append('\n');
    out.append(QByteArray(level * 2, ' '));
}

void appendValue(QByteArray& out, const QJsonValue& v, const Options& o, int level);

void appendObject(QByteArray& out, const QJsonObject& obj, const Options& o, int level)
{
    if (obj.isEmpty()) {
        out.append("{}");
        return;
    }
    QStringList keys = obj.keys();
    if (o.sortKeys) {
        // Code point order equals the byte order of UTF-8.
        std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    }
    out.append('{');
    bool first = true;
    for (const QString& key : keys) {
        if (!first)
            out.append(',');
        first = false;
        if (o.pretty)
            appendIndent(out, level + 1);
        appendQuoted(out, key, o.escapeSlashes);
        out.append(o.pretty ? " : " : ":");
        appendValue(out, obj.value(key), o, level + 1);
    }
    if (o.pretty)
        appendIndent(out, level);
    out.append('}');
}

void appendArray(QByteArray& out, const QJsonArray& arr, const Options& o, int level)
{
    if (arr.isEmpty()) {
        out.append("[]");
        return;
    }
    out.append('[');
    bool first = true;
    for (const QJsonValue& item : arr) {
        if (!first)
            out.append(',');
        first = false;
        if (o.pretty)
            appendIndent(out, level + 1);
        appendValue(out, item, o, level + 1);
    }
    if (o.pretty)
        appendIndent(out, level);
    out.append(']');
}

void appendValue(QByteArray& out, const QJsonValue& v, const Options& o, int level)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.append("null");
        break;
    case QJsonValue::Bool:
        out.append(v.toBool() ? "true" : "false");
        break;
    case QJsonValue::Double: {
        const QVariant var = v.toVariant();
        if (var.typeId() == QMetaType::LongLong) {
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof buf, var.toLongLong());
            out.append(buf, res.ptr - buf);
        } else {
            appendNumber(out, v.toDouble());
        }
        break;
    }
    case QJsonValue::String:
        appendQuoted(out, v.toString(), o.escapeSlashes);
        break;
    case QJsonValue::Array:
        appendArray(out, v.toArray(), o, level);
        break;
    case QJsonValue::Object:
        appendObject(out, v.toObject(), o, level);
        break;
    }
}

} // namespace

QByteArray write(const QJsonValue& value, const Options& options)
{
    QByteArray out;
    out.reserve(256);
    appendValue(out, value, options, 0);
    return out;
}

QByteArray pretty(const QJsonValue& value, bool escapeSlashes)
{
    return write(value, Options { true, true, escapeSlashes });
}

QByteArray compact(const QJsonValue& value, bool escapeSlashes)
{
    return write(value, Options { false, true, escapeSlashes });
}

QByteArray quoted(const QString& text, bool escapeSlashes)
{
    QByteArray out;
    appendQuoted(out, text, escapeSlashes);
    return out;
}

QByteArray number(double value)
{
    QByteArray out;
    appendNumber(out, value);
    return out;
}

QString numberText(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (!value.isDouble())
        return QString();
    QByteArray out;
    appendValue(out, value, Options {}, 0);
    return QString::fromLatin1(out);
}

} // namespace JsonWriter
