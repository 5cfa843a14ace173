#pragma once

#include "foundation/StrictJson.h"
#include "platform/Crypto.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <exception>

// Why a payload could not be sealed or opened. The detail names the key path of a JSON fault
// ("rows[2].checkFailed: missing") and never a value, a key byte or plaintext.
class CloudSealingError : public std::exception {
public:
    enum class Kind {
        // A box shorter than nonce and tag (28 bytes), found before any decryption.
        incorrectParameterSize,
        // The box does not verify under the key: another key, or a changed byte.
        authenticationFailure,
        // A key of another size than 16, 24 or 32 bytes.
        invalidKeySize,
        // The payload cannot be written as JSON (a number that is not finite); nothing is sealed.
        encodingFailed,
        // The opened bytes are no JSON object, or the payload does not read from them.
        decodingFailed,
    };

    explicit CloudSealingError(Kind kind, QString detail = QString());
    Kind kind() const { return m_kind; }
    const QString& detail() const { return m_detail; }
    // "CloudSealingError.decodingFailed: rows[2].checkFailed: missing"
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_detail;
    QByteArray m_what;
};

// Packs a payload record for a cloud record: its JSON in the clear goes into the field "payload";
// sealed, into "sealed": nonce (12 random bytes), the JSON encrypted with AES-GCM under the vault
// project's data key, and the 16-byte tag, n + 28 bytes for n bytes of JSON, with no associated
// data and nothing of the key or the record in the box. Any box of that layout opens, whoever
// sealed it. Stateless: every call may run on any thread.
//
// Failures throw CloudSealingError; VaultCryptoError from sealing (the random source) passes
// through. Nothing here logs.
namespace CloudSealing {

inline constexpr QStringView plainField = u"payload";
inline constexpr QStringView sealedField = u"sealed";

// Seals bytes that are already encoded (they are not checked to be JSON).
QByteArray sealJSON(QByteArrayView json, const SecureBytes& key);
// The bytes inside a box: incorrectParameterSize for fewer than 28 bytes (before the key is
// looked at), invalidKeySize, authenticationFailure; no partial result.
QByteArray openJSON(QByteArrayView sealed, const SecureBytes& key);

// Compact JSON of a payload's object: encodingFailed when a number in it is not finite.
QByteArray encodeObject(const QJsonObject& object);

// The payload's JSON in the clear.
template <StrictJson::Record Payload>
QByteArray encode(const Payload& payload)
{
    return encodeObject(StrictJson::Codec<Payload>::encode(payload));
}

// Encodes, then seals; when encoding fails nothing is encrypted.
template <StrictJson::Record Payload>
QByteArray seal(const Payload& payload, const SecureBytes& key)
{
    return sealJSON(encode(payload), key);
}

// Reads a payload from its JSON in the clear: decodingFailed naming the key path at fault.
template <StrictJson::Record Payload>
Payload decode(const QByteArray& json)
{
    try {
        return StrictJson::decode<Payload>(json);
    } catch (const StrictJson::DecodeError& error) {
        throw CloudSealingError(CloudSealingError::Kind::decodingFailed, error.message());
    }
}

template <StrictJson::Record Payload>
Payload open(QByteArrayView sealed, const SecureBytes& key)
{
    return decode<Payload>(openJSON(sealed, key));
}

} // namespace CloudSealing
