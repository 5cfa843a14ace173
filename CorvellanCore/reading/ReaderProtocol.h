#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The frames between the application and its reader process, over a stream socket pair. A frame
// is a 12-byte header — the magic "QMRD", the protocol version and the kind (each 16 bits, little
// endian, after the 32-bit magic) and the payload's length (32 bits) — and a payload of compact
// JSON: one object. A request carries the descriptors it names (the document, and where an
// operation writes bytes, the descriptor they go to) as SCM_RIGHTS attached to its first byte.
//
//   reader -> application: hello (once, at start: version, pid, confinement), progress (a page
//   done, or recognition going on), log (a line of the application log or of the debug log),
//   answer (the result or the core's error for one request). A reader that runs out of memory
//   ends with its own exit code (ReaderService::memoryExitCode).
//   application -> reader: request (an operation, its arguments and its id).
//
// Every side checks what it reads: a wrong magic, version or kind, a length over the limit,
// a payload that is not one JSON object, or a field of the wrong type is a broken channel.
namespace ReaderProtocol {

inline constexpr quint32 magic = 0x44524d51u; // "QMRD" in the order of the bytes
inline constexpr quint16 version = 1;
inline constexpr int headerSize = 12;
// The largest payload: the longest texts the core's readers build (64 Mi UTF-16 units of office
// text) fit, as JSON, with room to spare.
inline constexpr quint32 maximumPayload = 256u << 20;
inline constexpr int maximumDescriptors = 2;

enum class Kind : quint16 { hello = 1, request = 2, progress = 3, log = 4, answer = 5 };

struct Header {
    Kind kind = Kind::hello;
    quint32 length = 0;
};

// A whole frame for the payload.
QByteArray encode(Kind kind, const QJsonObject& payload);
// The header at the start of `bytes` (headerSize of them); nothing, with the reason in *problem,
// when they are no header of this protocol and version, or announce too long a payload.
std::optional<Header> decodeHeader(const char* bytes, QString* problem);
// The payload as one JSON object; nothing, with the reason, otherwise.
std::optional<QJsonObject> decodePayload(const QByteArray& payload, QString* problem);

// Writes the whole frame, the descriptors attached to its first byte; false when the channel is
// broken. Safe for a socket that other threads write to only under the caller's own lock.
bool send(int socket, const QByteArray& frame, const QList<int>& descriptors = {});

// Writes the bytes into a descriptor from its start (a document handed over as bytes, an
// operation's output); false when it cannot be written.
bool writeFromStart(int fd, const QByteArray& bytes);

// Reads one whole frame, blocking (the reader's side). The descriptors that came with it are in
// *descriptors (close-on-exec); a frame carries at most maximumDescriptors. Nothing at the end
// of the stream (*problem empty) or on a broken or malformed stream (*problem says what).
struct Frame {
    Header header;
    QJsonObject payload;
    QList<int> descriptors;
};
std::optional<Frame> receive(int socket, QString* problem);

// Reading the fields of a payload strictly: every accessor throws Malformed naming the field
// when it is missing or of another type or range.
class Malformed : public std::exception {
public:
    explicit Malformed(QString what) : m_what(std::move(what)), m_bytes(m_what.toUtf8()) {}
    const QString& message() const { return m_what; }
    const char* what() const noexcept override { return m_bytes.constData(); }

private:
    QString m_what;
    QByteArray m_bytes;
};

class Fields {
public:
    Fields(QJsonObject object, QString where);

    bool has(const char* key) const;
    bool isNull(const char* key) const;
    QString string(const char* key, qsizetype maximumLength = -1) const;
    std::optional<QString> optionalString(const char* key) const; // absent or null: nothing
    qint64 integer(const char* key, qint64 minimum, qint64 maximum) const;
    double number(const char* key) const;
    bool boolean(const char* key) const;
    QJsonArray array(const char* key, qsizetype maximumSize) const;
    QJsonObject object(const char* key) const;
    QStringList strings(const char* key, qsizetype maximumSize) const;
    Fields fields(const char* key) const;
    const QJsonObject& raw() const { return m_object; }

    // Fields of an element of an array (which must be an object).
    Fields element(const QJsonValue& value, qsizetype index) const;

private:
    [[noreturn]] void fail(const char* key, const char* expected) const;
    QJsonValue value(const char* key) const;
    QJsonObject m_object;
    QString m_where;
};

} // namespace ReaderProtocol
