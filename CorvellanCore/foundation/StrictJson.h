#pragma once

#include "foundation/Date.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <concepts>
#include <exception>
#include <optional>
#include <type_traits>
#include <vector>

// The strict JSON form of the records the system exchanges with other programs: one object per
// record, keyed by field names, read by type and written compact.
//
// Reading takes exactly the JSON grammar in UTF-8 (no NaN, no "1.", no bytes that are no UTF-8),
// tells a missing key, a null and a value of the wrong JSON type apart, and reads a missing key or
// a null of an optional field as empty. Integers are exact in the signed 64-bit range: a JSON
// number written with a zero fraction or an exponent (5.0, 1e1) reads as that integer, a fraction
// or a number outside the range fails. Times are any JSON number of seconds since 2001-01-01 UTC.
// Byte strings are standard Base64 with padding. Keys the record does not know are ignored; of a
// key given twice the last counts, as in other readers.
//
// Writing leaves empty optionals out (never null), writes integers exactly, times as numbers and
// bytes as Base64, and refuses a number that is not finite before any text is made: the shared
// writer would print it as null, which another reader takes for a different record. A text or key
// with a lone surrogate is refused the same way, as reading refuses its escape.
//
// Errors name where the fault is ("rows[2].checkFailed: missing") and never a value.
namespace StrictJson {

// Where a value sits in a document. A chain of nodes that live on the stack of the reading
// calls; the text is formed only when an error is reported.
class Path {
public:
    Path() = default; // the document's root
    Path member(const char* key) const { return Path(this, key, -1); }
    Path element(qsizetype index) const { return Path(this, nullptr, index); }
    // "rows[2].checkFailed"; the root is the empty text.
    QString toString() const;

private:
    Path(const Path* parent, const char* key, qsizetype index) : m_parent(parent), m_key(key), m_index(index) {}
    const Path* m_parent = nullptr;
    const char* m_key = nullptr;
    qsizetype m_index = -1;
};

// A fault of a document or a record, with the path of the value it concerns.
class Error : public std::exception {
public:
    Error(QString path, QString problem);
    const QString& path() const { return m_path; }
    const QString& problem() const { return m_problem; }
    // "path: problem", or the problem alone at the root.
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_path;
    QString m_problem;
    QString m_message;
    QByteArray m_what;
};

// The text is no JSON, or a record does not read from it.
class DecodeError : public Error {
public:
    using Error::Error;
};

// A record cannot be written (a number that is not finite, a text with a lone surrogate).
class EncodeError : public Error {
public:
    using Error::Error;
};

class Object;

// How a record type is written and read. By default through its members
// `QJsonObject toJson() const` and `static T fromJson(const StrictJson::Object&)`, which throws
// DecodeError; a type whose members have other forms specializes Codec.
template <typename T>
struct Codec;

template <typename T>
    requires requires(const T& value, const Object& object) {
        { value.toJson() } -> std::same_as<QJsonObject>;
        { T::fromJson(object) } -> std::same_as<T>;
    }
struct Codec<T> {
    static QJsonObject encode(const T& value) { return value.toJson(); }
    static T decode(const Object& object) { return T::fromJson(object); }
};

template <typename T>
concept Record = requires(const T& value, const Object& object) {
    { Codec<T>::encode(value) } -> std::same_as<QJsonObject>;
    { Codec<T>::decode(object) } -> std::same_as<T>;
};

namespace detail {

// One value of a parsed document. The nodes lie in document order; a container's members follow
// it, each object member as its key (a string) and its value.
struct Node {
    enum class Type : quint8 { null, boolean, number, string, array, object };
    Type type = Type::null;
    // boolean: its value; string: it holds escapes; number: written with a fraction or exponent.
    bool flag = false;
    // string: its bytes between the quotes; number: its text.
    qsizetype begin = 0;
    qsizetype length = 0;
    // The index just past the node and everything inside it.
    qsizetype end = 0;
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<QList<T>> : std::true_type {};

[[noreturn]] void fail(const Path& at, const char* problem);

} // namespace detail

// A parsed JSON text whose top is an object. Objects read from it refer to it: it must outlive
// them, and it stays where it was made.
class Document {
public:
    // DecodeError when the text is no JSON (with the reason and the byte offset, never a part of
    // the text) or its top is no object.
    explicit Document(QByteArray json);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Object root() const;

    // For the readers of Object.
    const detail::Node& node(qsizetype index) const { return m_nodes[std::size_t(index)]; }
    QString text(qsizetype index) const;
    bool keyEquals(qsizetype index, const char* key) const;
    QString checkedText(qsizetype index, const Path& at) const;
    qint64 integer(qsizetype index, const Path& at) const;
    double number(qsizetype index, const Path& at) const;
    bool boolean(qsizetype index, const Path& at) const;
    QByteArray bytes(qsizetype index, const Path& at) const;
    QMap<QString, QString> textMap(qsizetype index, const Path& at) const;
    void expect(qsizetype index, detail::Node::Type type, const Path& at) const;

private:
    QByteArray m_json;
    std::vector<detail::Node> m_nodes;
};

// One JSON object being read as a record, with its place in the document.
class Object {
public:
    Object(const Document& document, qsizetype index, Path path) : m_document(&document), m_index(index), m_path(path) {}

    const Path& path() const { return m_path; }

    // The value of a key as T: QString, qint64, double (any number), bool, Date (a number of
    // seconds), QByteArray (Base64), QMap<QString, QString> (an object of texts), a Record (a
    // nested object), a QList of any of these (an array), or std::optional of any of these (the
    // key may be missing or null). A required key that is missing or null fails.
    template <typename T>
    T read(const char* key) const
    {
        const qsizetype value = find(key);
        const Path at = m_path.member(key);
        if constexpr (detail::IsOptional<T>::value) {
            if (value < 0 || m_document->node(value).type == detail::Node::Type::null)
                return std::nullopt;
            return convert<typename T::value_type>(*m_document, value, at);
        } else {
            if (value < 0)
                detail::fail(at, "missing");
            if (m_document->node(value).type == detail::Node::Type::null)
                detail::fail(at, "null");
            return convert<T>(*m_document, value, at);
        }
    }

    // A required text that must be a raw value of an enumeration: `fromRaw` answers the case or
    // nothing, and nothing fails ("unknown value").
    template <typename FromRaw>
    auto enumeration(const char* key, FromRaw fromRaw) const
    {
        const QString raw = read<QString>(key);
        auto value = fromRaw(QStringView(raw));
        if (!value)
            detail::fail(m_path.member(key), "unknown value");
        return *value;
    }

    [[noreturn]] void fail(const char* key, const char* problem) const { detail::fail(m_path.member(key), problem); }

private:
    // The node of the key's value (the last member of that name), or -1.
    qsizetype find(const char* key) const;

    template <typename T>
    static T convert(const Document& document, qsizetype index, const Path& at)
    {
        if constexpr (std::is_same_v<T, QString>) {
            return document.checkedText(index, at);
        } else if constexpr (std::is_same_v<T, qint64>) {
            return document.integer(index, at);
        } else if constexpr (std::is_same_v<T, double>) {
            return document.number(index, at);
        } else if constexpr (std::is_same_v<T, bool>) {
            return document.boolean(index, at);
        } else if constexpr (std::is_same_v<T, Date>) {
            return Date(document.number(index, at));
        } else if constexpr (std::is_same_v<T, QByteArray>) {
            return document.bytes(index, at);
        } else if constexpr (std::is_same_v<T, QMap<QString, QString>>) {
            return document.textMap(index, at);
        } else if constexpr (detail::IsList<T>::value) {
            document.expect(index, detail::Node::Type::array, at);
            T list;
            qsizetype position = 0;
            for (qsizetype element = index + 1; element < document.node(index).end; element = document.node(element).end)
                list.append(convert<typename T::value_type>(document, element, at.element(position++)));
            return list;
        } else {
            static_assert(Record<T>, "StrictJson reads texts, integers, numbers, truth values, times, bytes, maps of texts, records and lists of them");
            document.expect(index, detail::Node::Type::object, at);
            return Codec<T>::decode(Object(document, index, at));
        }
    }

    const Document* m_document;
    qsizetype m_index;
    Path m_path;
};

// Builds the object of one record: each put adds one key, an empty optional adds none.
class Writer {
public:
    // The JSON value of a field: a text, an exact integer, a number, a truth value, a time (its
    // seconds), bytes (standard Base64), a map of texts (an object), a record (its object), or a
    // list of any of these (an array in list order).
    static QJsonValue toValue(const QString& value) { return value; }
    static QJsonValue toValue(qint64 value) { return QJsonValue(value); }
    static QJsonValue toValue(double value) { return value; }
    static QJsonValue toValue(bool value) { return value; }
    static QJsonValue toValue(Date value) { return value.timeIntervalSinceReferenceDate(); }
    static QJsonValue toValue(const QByteArray& value) { return QString::fromLatin1(value.toBase64()); }
    static QJsonValue toValue(const QMap<QString, QString>& value);
    static QJsonValue toValue(const QJsonValue& value) { return value; }
    // A text literal would otherwise turn into a truth value.
    static QJsonValue toValue(const char* value) = delete;
    template <Record T>
    static QJsonValue toValue(const T& record)
    {
        return Codec<T>::encode(record);
    }
    template <typename T>
    static QJsonValue toValue(const QList<T>& values)
    {
        QJsonArray array;
        for (const T& value : values)
            array.append(toValue(value));
        return array;
    }

    template <typename T>
    Writer& put(const char* key, const T& value)
    {
        m_object.insert(QLatin1StringView(key), toValue(value));
        return *this;
    }
    template <typename T>
    Writer& put(const char* key, const std::optional<T>& value)
    {
        if (value)
            put(key, *value);
        return *this;
    }

    QJsonObject take() { return std::move(m_object); }

private:
    QJsonObject m_object;
};

// The first number in the value that is not finite: its path, or nothing when there is none.
std::optional<QString> nonFiniteNumberPath(const QJsonValue& value);

// Compact JSON text of the object (the shared writer's compact form); EncodeError, before any text
// is made, when a number in it is not finite or a text or key holds a lone surrogate.
QByteArray write(const QJsonObject& object);

template <Record T>
QByteArray encode(const T& record)
{
    return write(Codec<T>::encode(record));
}

// Reads a record from its JSON text; DecodeError naming the path of the fault.
template <Record T>
T decode(const QByteArray& json)
{
    const Document document(json);
    return Codec<T>::decode(document.root());
}

// Reads a record from an object built in memory, by the same rules as from its text.
template <Record T>
T decode(const QJsonObject& object)
{
    return decode<T>(write(object));
}

// Reads a record from a value another reader parsed (an element of a stored list): nothing when
// it is no object or does not read, and then `error`, when given, receives the message.
template <Record T>
std::optional<T> decodeValue(const QJsonValue& value, QString* error = nullptr)
{
    try {
        if (!value.isObject())
            throw DecodeError(QString(), QStringLiteral("not a JSON object"));
        return decode<T>(value.toObject());
    } catch (const Error& e) {
        if (error)
            *error = e.message();
        return std::nullopt;
    }
}

} // namespace StrictJson
