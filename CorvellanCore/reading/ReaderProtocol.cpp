#include "reading/ReaderProtocol.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace ReaderProtocol {

namespace {

void put16(char* at, quint16 value)
{
    at[0] = char(value & 0xff);
    at[1] = char(value >> 8);
}

void put32(char* at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((value >> (8 * i)) & 0xff);
}

quint16 get16(const char* at) { return quint16(quint8(at[0]) | (quint16(quint8(at[1])) << 8)); }

quint32 get32(const char* at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value |= quint32(quint8(at[i])) << (8 * i);
    return value;
}

bool knownKind(quint16 kind) { return kind >= quint16(Kind::hello) && kind <= quint16(Kind::answer); }

// Reads exactly `length` bytes; false at the end of the stream or on an error.
bool readExactly(int socket, char* into, size_t length, QString* problem, bool* ended)
{
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::read(socket, into + done, length - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *problem = QStringLiteral("read failed: ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        if (n == 0) {
            if (done == 0 && ended)
                *ended = true;
            else
                *problem = QStringLiteral("the stream ended inside a frame");
            return false;
        }
        done += size_t(n);
    }
    return true;
}

} // namespace

QByteArray encode(Kind kind, const QJsonObject& payload)
{
    const QByteArray json = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    QByteArray frame(headerSize, '\0');
    put32(frame.data(), magic);
    put16(frame.data() + 4, version);
    put16(frame.data() + 6, quint16(kind));
    put32(frame.data() + 8, quint32(json.size()));
    frame += json;
    return frame;
}

std::optional<Header> decodeHeader(const char* bytes, QString* problem)
{
    if (get32(bytes) != magic) {
        *problem = QStringLiteral("not a frame (magic %1)").arg(get32(bytes), 8, 16, QLatin1Char('0'));
        return std::nullopt;
    }
    if (get16(bytes + 4) != version) {
        *problem = QStringLiteral("protocol version %1, expected %2").arg(get16(bytes + 4)).arg(version);
        return std::nullopt;
    }
    const quint16 kind = get16(bytes + 6);
    if (!knownKind(kind)) {
        *problem = QStringLiteral("unknown frame kind %1").arg(kind);
        return std::nullopt;
    }
    const quint32 length = get32(bytes + 8);
    if (length > maximumPayload) {
        *problem = QStringLiteral("a payload of %1 bytes is over the limit").arg(length);
        return std::nullopt;
    }
    return Header { Kind(kind), length };
}

std::optional<QJsonObject> decodePayload(const QByteArray& payload, QString* problem)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError) {
        *problem = QStringLiteral("payload is no JSON: ") + error.errorString();
        return std::nullopt;
    }
    if (!document.isObject()) {
        *problem = QStringLiteral("payload is no JSON object");
        return std::nullopt;
    }
    return document.object();
}

bool send(int socket, const QByteArray& frame, const QList<int>& descriptors)
{
    const char* data = frame.constData();
    size_t left = size_t(frame.size());
    bool first = true;
    while (left > 0) {
        iovec part { const_cast<char*>(data), left };
        msghdr message {};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * maximumDescriptors)];
        if (first && !descriptors.isEmpty()) {
            if (descriptors.size() > maximumDescriptors)
                return false;
            const size_t bytes = sizeof(int) * size_t(descriptors.size());
            std::memset(control, 0, sizeof control);
            message.msg_control = control;
            message.msg_controllen = CMSG_SPACE(bytes);
            cmsghdr* header = CMSG_FIRSTHDR(&message);
            header->cmsg_level = SOL_SOCKET;
            header->cmsg_type = SCM_RIGHTS;
            header->cmsg_len = CMSG_LEN(bytes);
            std::memcpy(CMSG_DATA(header), descriptors.constData(), bytes);
        }
        const ssize_t n = ::sendmsg(socket, &message, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        first = false;
        data += n;
        left -= size_t(n);
    }
    return true;
}

bool writeFromStart(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    size_t left = size_t(bytes.size());
    off_t offset = 0;
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, data, left, offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= size_t(n);
        offset += n;
    }
    return true;
}

std::optional<Frame> receive(int socket, QString* problem)
{
    problem->clear();
    Frame frame;
    char head[headerSize];
    // The header comes with the descriptors of the frame.
    size_t got = 0;
    while (got < size_t(headerSize)) {
        iovec part { head + got, size_t(headerSize) - got };
        msghdr message {};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * (maximumDescriptors + 1))];
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t n = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *problem = QStringLiteral("receive failed: ") + QString::fromLocal8Bit(std::strerror(errno));
            return std::nullopt;
        }
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
                continue;
            const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            const int* fds = reinterpret_cast<const int*>(CMSG_DATA(c));
            for (size_t i = 0; i < count; ++i)
                frame.descriptors.append(fds[i]);
        }
        const bool truncated = (message.msg_flags & MSG_CTRUNC) != 0;
        if (truncated || frame.descriptors.size() > maximumDescriptors) {
            for (int fd : std::as_const(frame.descriptors))
                ::close(fd);
            *problem = QStringLiteral("a frame carried too many descriptors");
            return std::nullopt;
        }
        if (n == 0) {
            for (int fd : std::as_const(frame.descriptors))
                ::close(fd);
            if (got != 0)
                *problem = QStringLiteral("the stream ended inside a frame");
            return std::nullopt;
        }
        got += size_t(n);
    }
    const auto closeAll = [&] {
        for (int fd : std::as_const(frame.descriptors))
            ::close(fd);
    };
    const std::optional<Header> header = decodeHeader(head, problem);
    if (!header) {
        closeAll();
        return std::nullopt;
    }
    frame.header = *header;
    QByteArray payload(qsizetype(header->length), Qt::Uninitialized);
    if (!readExactly(socket, payload.data(), size_t(payload.size()), problem, nullptr)) {
        closeAll();
        return std::nullopt;
    }
    std::optional<QJsonObject> object = decodePayload(payload, problem);
    if (!object) {
        closeAll();
        return std::nullopt;
    }
    frame.payload = std::move(*object);
    return frame;
}

Fields::Fields(QJsonObject object, QString where) : m_object(std::move(object)), m_where(std::move(where)) {}

void Fields::fail(const char* key, const char* expected) const
{
    throw Malformed(m_where + QStringLiteral(": \"") + QLatin1String(key) + QStringLiteral("\" is not ") + QLatin1String(expected));
}

QJsonValue Fields::value(const char* key) const { return m_object.value(QLatin1String(key)); }

bool Fields::has(const char* key) const { return m_object.contains(QLatin1String(key)); }

bool Fields::isNull(const char* key) const { return value(key).isNull(); }

QString Fields::string(const char* key, qsizetype maximumLength) const
{
    const QJsonValue v = value(key);
    if (!v.isString())
        fail(key, "a text");
    QString text = v.toString();
    if (maximumLength >= 0 && text.size() > maximumLength)
        fail(key, "a text of the allowed length");
    return text;
}

std::optional<QString> Fields::optionalString(const char* key) const
{
    const QJsonValue v = value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString())
        fail(key, "a text or null");
    return v.toString();
}

qint64 Fields::integer(const char* key, qint64 minimum, qint64 maximum) const
{
    const QJsonValue v = value(key);
    if (!v.isDouble())
        fail(key, "a number");
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < double(minimum) || d > double(maximum))
        fail(key, "a whole number in range");
    return qint64(d);
}

double Fields::number(const char* key) const
{
    const QJsonValue v = value(key);
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        fail(key, "a number");
    return v.toDouble();
}

bool Fields::boolean(const char* key) const
{
    const QJsonValue v = value(key);
    if (!v.isBool())
        fail(key, "true or false");
    return v.toBool();
}

QJsonArray Fields::array(const char* key, qsizetype maximumSize) const
{
    const QJsonValue v = value(key);
    if (!v.isArray())
        fail(key, "a list");
    QJsonArray list = v.toArray();
    if (list.size() > maximumSize)
        fail(key, "a list of the allowed length");
    return list;
}

QJsonObject Fields::object(const char* key) const
{
    const QJsonValue v = value(key);
    if (!v.isObject())
        fail(key, "an object");
    return v.toObject();
}

QStringList Fields::strings(const char* key, qsizetype maximumSize) const
{
    QStringList result;
    for (const QJsonValue& v : array(key, maximumSize)) {
        if (!v.isString())
            fail(key, "a list of texts");
        result.append(v.toString());
    }
    return result;
}

Fields Fields::fields(const char* key) const
{
    return Fields(object(key), m_where + QLatin1Char('.') + QLatin1String(key));
}

Fields Fields::element(const QJsonValue& value, qsizetype index) const
{
    if (!value.isObject())
        throw Malformed(m_where + QStringLiteral(": element %1 is not an object").arg(index));
    return Fields(value.toObject(), m_where + QStringLiteral("[%1]").arg(index));
}

} // namespace ReaderProtocol
