/*
 * Seals and opens payload bytes through VaultCrypto and turns its box errors, like those of JSON
 * encoding, into CloudSealingError. The templates in the header build on these three functions:
 * sealing encodes first, opening decrypts before it decodes.
 */
#include "cloud/CloudSealing.h"

#include "knowledge/VaultCrypto.h"

namespace {

const char* kindName(CloudSealingError::Kind kind)
{
    switch (kind) {
    case CloudSealingError::Kind::incorrectParameterSize: return "incorrectParameterSize";
    case CloudSealingError::Kind::authenticationFailure: return "authenticationFailure";
    case CloudSealingError::Kind::invalidKeySize: return "invalidKeySize";
    case CloudSealingError::Kind::encodingFailed: return "encodingFailed";
    case CloudSealingError::Kind::decodingFailed: return "decodingFailed";
    }
    // Reached only for a value outside the enumerators; the switch has no default, so compilers
    // can warn when a new kind lacks its name.
    return "unknown";
}

// AES accepts 128-, 192- and 256-bit keys; a vault's data key is always 256 bits.
void requireKeySize(const SecureBytes& key)
{
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        throw CloudSealingError(CloudSealingError::Kind::invalidKeySize);
}

} // namespace

CloudSealingError::CloudSealingError(Kind kind, QString detail) : m_kind(kind), m_detail(std::move(detail))
{
    // The text is built once and kept, because what() is noexcept and returns a pointer into it.
    // It reads m_detail, since the parameter has been moved from.
    m_what = QByteArray("CloudSealingError.") + kindName(kind);
    if (!m_detail.isEmpty())
        m_what += ": " + m_detail.toUtf8();
}

namespace CloudSealing {

QByteArray sealJSON(QByteArrayView json, const SecureBytes& key)
{
    requireKeySize(key);
    return VaultCrypto::seal(json, key);
}

QByteArray openJSON(QByteArrayView sealed, const SecureBytes& key)
{
    // 28 bytes pass, being a box around zero bytes of JSON; 27 do not.
    if (std::size_t(sealed.size()) < Crypto::gcmNonceSize + Crypto::gcmTagSize)
        throw CloudSealingError(CloudSealingError::Kind::incorrectParameterSize);
    requireKeySize(key);
    try {
        return VaultCrypto::open(sealed, key);
    } catch (const VaultBoxError& error) {
        // Every box error other than a wrong size is reported as a failed authentication.
        throw CloudSealingError(error.kind() == VaultBoxError::Kind::incorrectParameterSize
                                    ? CloudSealingError::Kind::incorrectParameterSize
                                    : CloudSealingError::Kind::authenticationFailure);
    }
}

QByteArray encodeObject(const QJsonObject& object)
{
    try {
        return StrictJson::write(object);
    } catch (const StrictJson::EncodeError& error) {
        throw CloudSealingError(CloudSealingError::Kind::encodingFailed, error.message());
    }
}

} // namespace CloudSealing
