#pragma once

#include "foundation/Date.h"
#include "platform/Crypto.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <exception>
#include <optional>

// The data key of one participant invited to a vault, wrapped under a key derived from an invite code.
struct VaultParticipantWrap {
    QString participantId;
    QByteArray salt;       // 16 bytes, HKDF salt
    QByteArray wrappedKey; // 60-byte sealed box
    Date createdAt;

    bool operator==(const VaultParticipantWrap& other) const = default;
};

// A vault's data key wrapped under the password and under the recovery code (and optionally for
// invited participants). Stored as compact JSON in the project's row.
struct VaultKeyBundle {
    std::int64_t formatVersion = 1;
    QByteArray passwordSalt;
    std::int64_t passwordIterations = 0;
    QByteArray passwordWrappedKey;
    QByteArray recoverySalt;
    QByteArray recoveryWrappedKey;
    std::optional<QList<VaultParticipantWrap>> participantWraps;

    bool operator==(const VaultKeyBundle& other) const = default;

    // Compact JSON, byte fields as standard Base64 with padding, dates as seconds since 2001.
    QByteArray toJson() const;
    // nullopt when a required key is missing, a value has the wrong JSON type or a Base64 text
    // does not decode. Unknown keys are ignored; "participantWraps": null reads as no list.
    static std::optional<VaultKeyBundle> fromJson(const QByteArray& json);
};

size_t qHash(const VaultParticipantWrap& wrap, size_t seed = 0);
size_t qHash(const VaultKeyBundle& bundle, size_t seed = 0);

// Thrown by VaultCrypto; carries no message text of its own (what() names the case for logs).
class VaultCryptoError : public std::exception {
public:
    enum class Kind {
        wrongPassword,
        wrongRecoveryCode,
        malformedRecoveryCode,
        wrongInviteCode,
        keyDerivationFailed,
        // The system's random source reported a failure; nothing was made.
        randomSourceFailed,
    };
    explicit VaultCryptoError(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    const char* what() const noexcept override;
    bool operator==(const VaultCryptoError& other) const { return m_kind == other.m_kind; }

private:
    Kind m_kind;
};

// Thrown by VaultCrypto::open: the box cannot hold nonce and tag, or its tag does not verify
// under the key. No text of its own beyond the case's name.
class VaultBoxError : public std::exception {
public:
    enum class Kind {
        // Shorter than nonce and tag (28 bytes); found before any decryption.
        incorrectParameterSize,
        // The tag does not verify: another key, or a changed byte.
        authenticationFailure,
    };
    explicit VaultBoxError(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    const char* what() const noexcept override;

private:
    Kind m_kind;
};

// The vault key hierarchy: random data keys, recovery and invite codes, the wraps of the data key
// under password (PBKDF2-HMAC-SHA256), recovery code and invite codes (HKDF-SHA256), all sealed
// with AES-256-GCM in the combined form. Stateless; every operation may run on any thread.
class VaultCrypto {
public:
    static constexpr int keyBits = 256;
    static constexpr std::int64_t pbkdf2Iterations = 600000;
    // Iteration counts read from a bundle outside this range are refused as a wrong password
    // without running the derivation.
    static constexpr std::int64_t minReadIterations = 1;
    static constexpr std::int64_t maxReadIterations = 10000000;
    static constexpr int saltSize = 16;
    static constexpr int wrappedKeySize = 60;
    static const QString& recoveryAlphabet(); // "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567"

    enum class Strength { tooShort = 0, weak = 1, fair = 2, strong = 3 };
    static std::optional<Strength> strengthFromRawValue(int rawValue);

    struct CreatedBundle {
        VaultKeyBundle bundle;
        SecureBytes dek;
        QString recoveryCode; // grouped form, handed out once
    };
    struct ParticipantInvite {
        VaultParticipantWrap wrap;
        QString code;
    };

    static CreatedBundle createBundle(const QString& password);
    static VaultKeyBundle makeBundle(const SecureBytes& dek, const QString& password, const QString& recoveryCode);
    static VaultKeyBundle rewrap(const SecureBytes& dek, const QString& newPassword, const VaultKeyBundle& keeping);
    static SecureBytes unlock(const VaultKeyBundle& bundle, const QString& password);
    static SecureBytes unlockWithRecoveryCode(const VaultKeyBundle& bundle, const QString& recoveryCode);
    static ParticipantInvite makeParticipantWrap(const SecureBytes& dek, const QString& participantId);
    static SecureBytes unlock(const VaultParticipantWrap& wrap, const QString& code);

    static QString generateRecoveryCode();
    static QString normalizeRecoveryCode(const QString& code);
    static Strength strength(const QString& password);

    static QByteArray wrap(const SecureBytes& key, const SecureBytes& with);
    // Seals arbitrary bytes into nonce (12 random bytes), ciphertext and tag (16 bytes), without
    // associated data; a key AES-GCM does not accept throws Crypto::CryptoError.
    static QByteArray seal(QByteArrayView data, const SecureBytes& key);
    // Opens a box of seal's layout, whoever sealed it: VaultBoxError when it is shorter than 28
    // bytes or does not verify, and then no byte of it is returned. The plaintext comes back as
    // plain bytes (data, not key material). A key AES-GCM does not accept throws
    // Crypto::CryptoError, after the length check.
    static QByteArray open(QByteArrayView box, const SecureBytes& key);
    static QByteArray randomBytes(int count);
};
