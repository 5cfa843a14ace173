#include "knowledge/VaultCrypto.h"

#include "foundation/JsonValues.h"
#include "foundation/Text.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unicode/uchar.h>

#include <cmath>

namespace {

using Kind = VaultCryptoError::Kind;

constexpr char recoveryInfo[] = "Corvellan vault recovery";
constexpr char participantInfo[] = "Corvellan vault participant";

[[noreturn]] void fail(Kind kind)
{
    throw VaultCryptoError(kind);
}

QByteArray randomOrFail(int count)
{
    try {
        return Crypto::randomBytes(std::size_t(count));
    } catch (const Crypto::CryptoError&) {
        fail(Kind::randomSourceFailed);
    }
}

SecureBytes passwordKey(const QString& password, const QByteArray& salt, std::int64_t iterations)
{
    QByteArray utf8 = password.toUtf8();
    std::optional<SecureBytes> key = Crypto::pbkdf2(Crypto::Digest::sha256, utf8, salt, std::uint32_t(iterations), 32);
    Crypto::wipe(utf8.data(), std::size_t(utf8.size()));
    if (!key)
        fail(Kind::keyDerivationFailed);
    return std::move(*key);
}

SecureBytes codeKey(const QString& normalizedCode, const QByteArray& salt, const char* info)
{
    const QByteArray utf8 = normalizedCode.toUtf8();
    return Crypto::hkdfSha256(utf8, salt, QByteArrayView(info), 32);
}

std::optional<SecureBytes> unwrapBox(const QByteArray& box, const SecureBytes& key)
{
    return Crypto::openCombined(key.view(), box);
}

// ---- JSON reading -----------------------------------------------------------------------

std::optional<QByteArray> base64Field(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    const QByteArray text = value.toString().toLatin1();
    if (text.size() % 4 != 0 || value.toString().size() != text.size())
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

std::optional<std::int64_t> integerField(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Integral and within the 64-bit range (2^63 itself is already outside).
    if (!std::isfinite(number) || std::floor(number) != number || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
        return std::nullopt;
    return std::int64_t(number);
}

} // namespace

const char* VaultCryptoError::what() const noexcept
{
    switch (m_kind) {
    case Kind::wrongPassword: return "VaultCryptoError.wrongPassword";
    case Kind::wrongRecoveryCode: return "VaultCryptoError.wrongRecoveryCode";
    case Kind::malformedRecoveryCode: return "VaultCryptoError.malformedRecoveryCode";
    case Kind::wrongInviteCode: return "VaultCryptoError.wrongInviteCode";
    case Kind::keyDerivationFailed: return "VaultCryptoError.keyDerivationFailed";
    case Kind::randomSourceFailed: return "VaultCryptoError.randomSourceFailed";
    }
    return "VaultCryptoError";
}

const char* VaultBoxError::what() const noexcept
{
    switch (m_kind) {
    case Kind::incorrectParameterSize: return "VaultBoxError.incorrectParameterSize";
    case Kind::authenticationFailure: return "VaultBoxError.authenticationFailure";
    }
    return "VaultBoxError";
}

// ---- Bundle JSON ---------------------------------------------------------------------------------

QByteArray VaultKeyBundle::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("formatVersion"), qint64(formatVersion));
    object.insert(QStringLiteral("passwordSalt"), QString::fromLatin1(passwordSalt.toBase64()));
    object.insert(QStringLiteral("passwordIterations"), qint64(passwordIterations));
    object.insert(QStringLiteral("passwordWrappedKey"), QString::fromLatin1(passwordWrappedKey.toBase64()));
    object.insert(QStringLiteral("recoverySalt"), QString::fromLatin1(recoverySalt.toBase64()));
    object.insert(QStringLiteral("recoveryWrappedKey"), QString::fromLatin1(recoveryWrappedKey.toBase64()));
    if (participantWraps) {
        QJsonArray wraps;
        for (const VaultParticipantWrap& wrap : *participantWraps) {
            QJsonObject entry;
            entry.insert(QStringLiteral("participantId"), wrap.participantId);
            entry.insert(QStringLiteral("salt"), QString::fromLatin1(wrap.salt.toBase64()));
            entry.insert(QStringLiteral("wrappedKey"), QString::fromLatin1(wrap.wrappedKey.toBase64()));
            entry.insert(QStringLiteral("createdAt"), wrap.createdAt.timeIntervalSinceReferenceDate());
            wraps.append(entry);
        }
        object.insert(QStringLiteral("participantWraps"), wraps);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<VaultKeyBundle> VaultKeyBundle::fromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = JsonValues::read(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    VaultKeyBundle bundle;
    auto version = integerField(object, "formatVersion");
    auto passwordSalt = base64Field(object, "passwordSalt");
    auto iterations = integerField(object, "passwordIterations");
    auto passwordWrapped = base64Field(object, "passwordWrappedKey");
    auto recoverySalt = base64Field(object, "recoverySalt");
    auto recoveryWrapped = base64Field(object, "recoveryWrappedKey");
    if (!version || !passwordSalt || !iterations || !passwordWrapped || !recoverySalt || !recoveryWrapped)
        return std::nullopt;
    bundle.formatVersion = *version;
    bundle.passwordSalt = *passwordSalt;
    bundle.passwordIterations = *iterations;
    bundle.passwordWrappedKey = *passwordWrapped;
    bundle.recoverySalt = *recoverySalt;
    bundle.recoveryWrappedKey = *recoveryWrapped;
    const QJsonValue wrapsValue = object.value(QStringLiteral("participantWraps"));
    if (!wrapsValue.isUndefined() && !wrapsValue.isNull()) {
        if (!wrapsValue.isArray())
            return std::nullopt;
        QList<VaultParticipantWrap> wraps;
        for (const QJsonValue& entryValue : wrapsValue.toArray()) {
            if (!entryValue.isObject())
                return std::nullopt;
            const QJsonObject entry = entryValue.toObject();
            const QJsonValue id = entry.value(QStringLiteral("participantId"));
            const QJsonValue createdAt = entry.value(QStringLiteral("createdAt"));
            auto salt = base64Field(entry, "salt");
            auto wrapped = base64Field(entry, "wrappedKey");
            if (!id.isString() || !createdAt.isDouble() || !salt || !wrapped)
                return std::nullopt;
            wraps.append(VaultParticipantWrap{id.toString(), *salt, *wrapped, Date(createdAt.toDouble())});
        }
        bundle.participantWraps = wraps;
    }
    return bundle;
}

size_t qHash(const VaultParticipantWrap& wrap, size_t seed)
{
    return qHashMulti(seed, wrap.participantId, wrap.salt, wrap.wrappedKey, wrap.createdAt.timeIntervalSinceReferenceDate());
}

size_t qHash(const VaultKeyBundle& bundle, size_t seed)
{
    size_t hash = qHashMulti(seed, bundle.formatVersion, bundle.passwordSalt, bundle.passwordIterations, bundle.passwordWrappedKey,
                             bundle.recoverySalt, bundle.recoveryWrappedKey, bundle.participantWraps.has_value());
    if (bundle.participantWraps)
        for (const VaultParticipantWrap& wrap : *bundle.participantWraps)
            hash = qHash(wrap, hash);
    return hash;
}

// ---- VaultCrypto ---------------------------------------------------------------------------------

const QString& VaultCrypto::recoveryAlphabet()
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567");
    return alphabet;
}

std::optional<VaultCrypto::Strength> VaultCrypto::strengthFromRawValue(int rawValue)
{
    if (rawValue < 0 || rawValue > 3)
        return std::nullopt;
    return Strength(rawValue);
}

VaultCrypto::CreatedBundle VaultCrypto::createBundle(const QString& password)
{
    SecureBytes dek;
    try {
        dek = Crypto::randomKey(std::size_t(keyBits / 8));
    } catch (const Crypto::CryptoError&) {
        fail(Kind::randomSourceFailed);
    }
    const QString code = generateRecoveryCode();
    VaultKeyBundle bundle = makeBundle(dek, password, code);
    return CreatedBundle{std::move(bundle), std::move(dek), code};
}

VaultKeyBundle VaultCrypto::makeBundle(const SecureBytes& dek, const QString& password, const QString& recoveryCode)
{
    const QByteArray passwordSalt = randomOrFail(saltSize);
    const QByteArray recoverySalt = randomOrFail(saltSize);
    const SecureBytes passwordWrapKey = passwordKey(password, passwordSalt, pbkdf2Iterations);
    const QString normalized = normalizeRecoveryCode(recoveryCode);
    const SecureBytes recoveryWrapKey = codeKey(normalized, recoverySalt, recoveryInfo);
    VaultKeyBundle bundle;
    bundle.formatVersion = 1;
    bundle.passwordSalt = passwordSalt;
    bundle.passwordIterations = pbkdf2Iterations;
    bundle.passwordWrappedKey = wrap(dek, passwordWrapKey);
    bundle.recoverySalt = recoverySalt;
    bundle.recoveryWrappedKey = wrap(dek, recoveryWrapKey);
    return bundle;
}

VaultKeyBundle VaultCrypto::rewrap(const SecureBytes& dek, const QString& newPassword, const VaultKeyBundle& keeping)
{
    const QByteArray salt = randomOrFail(saltSize);
    const SecureBytes key = passwordKey(newPassword, salt, pbkdf2Iterations);
    VaultKeyBundle bundle = keeping;
    bundle.passwordSalt = salt;
    bundle.passwordIterations = pbkdf2Iterations;
    bundle.passwordWrappedKey = wrap(dek, key);
    return bundle;
}

SecureBytes VaultCrypto::unlock(const VaultKeyBundle& bundle, const QString& password)
{
    // A count from storage outside the bounds is refused before any work: a huge count would
    // hang the caller, zero or a negative one cannot be derived.
    if (bundle.passwordIterations < minReadIterations || bundle.passwordIterations > maxReadIterations)
        fail(Kind::wrongPassword);
    const SecureBytes key = passwordKey(password, bundle.passwordSalt, bundle.passwordIterations);
    std::optional<SecureBytes> dek = unwrapBox(bundle.passwordWrappedKey, key);
    if (!dek)
        fail(Kind::wrongPassword);
    return std::move(*dek);
}

// Opens a box sealed under a key derived from a recovery or invite code.
static SecureBytes unlockWithCode(const QString& code, const QByteArray& salt, const char* info, const QByteArray& box,
                                  Kind wrongCode)
{
    const QString normalized = VaultCrypto::normalizeRecoveryCode(code);
    const SecureBytes key = codeKey(normalized, salt, info);
    std::optional<SecureBytes> dek = unwrapBox(box, key);
    if (!dek)
        fail(wrongCode);
    return std::move(*dek);
}

SecureBytes VaultCrypto::unlockWithRecoveryCode(const VaultKeyBundle& bundle, const QString& recoveryCode)
{
    return unlockWithCode(recoveryCode, bundle.recoverySalt, recoveryInfo, bundle.recoveryWrappedKey, Kind::wrongRecoveryCode);
}

VaultCrypto::ParticipantInvite VaultCrypto::makeParticipantWrap(const SecureBytes& dek, const QString& participantId)
{
    const QString code = generateRecoveryCode();
    const QByteArray salt = randomOrFail(saltSize);
    const SecureBytes key = codeKey(normalizeRecoveryCode(code), salt, participantInfo);
    VaultParticipantWrap wrapRecord{participantId, salt, wrap(dek, key), Date::now()};
    return ParticipantInvite{std::move(wrapRecord), code};
}

SecureBytes VaultCrypto::unlock(const VaultParticipantWrap& participantWrap, const QString& code)
{
    return unlockWithCode(code, participantWrap.salt, participantInfo, participantWrap.wrappedKey, Kind::wrongInviteCode);
}

QString VaultCrypto::generateRecoveryCode()
{
    const QString& alphabet = recoveryAlphabet();
    QString code;
    code.reserve(39);
    try {
        for (int i = 0; i < 32; ++i) {
            if (i > 0 && i % 4 == 0)
                code.append(QLatin1Char('-'));
            code.append(alphabet.at(qsizetype(Crypto::randomUniform(32))));
        }
    } catch (const Crypto::CryptoError&) {
        fail(Kind::randomSourceFailed);
    }
    return code;
}

QString VaultCrypto::normalizeRecoveryCode(const QString& code)
{
    const QString& alphabet = recoveryAlphabet();
    QString kept;
    for (const QString& character : Unicode::graphemes(Unicode::uppercased(code))) {
        if (character.size() == 1 && alphabet.contains(character.at(0)))
            kept.append(character);
        if (kept.size() > 32)
            break;
    }
    if (kept.size() != 32)
        fail(Kind::malformedRecoveryCode);
    return kept;
}

VaultCrypto::Strength VaultCrypto::strength(const QString& password)
{
    const QStringList characters = Unicode::graphemes(password);
    const qsizetype length = characters.size();
    if (length < 8)
        return Strength::tooShort;
    bool lower = false, upper = false, number = false, other = false;
    for (const QString& character : characters) {
        const char32_t first = character.at(0).isHighSurrogate() && character.size() > 1
            ? QChar::surrogateToUcs4(character.at(0), character.at(1))
            : char32_t(character.at(0).unicode());
        const UChar32 c = UChar32(first);
        const bool isLetter = u_isalpha(c);
        const bool isNumber = u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
        // A cluster of several scalars counts by its case mapping, as its first scalar alone may
        // not be cased.
        const bool multi = character.size() > (first > 0xFFFF ? 2 : 1);
        const bool cased = Unicode::lowercased(character) != Unicode::uppercased(character);
        if (u_hasBinaryProperty(c, UCHAR_LOWERCASE) || (multi && cased && Unicode::lowercased(character) == character))
            lower = true;
        if (u_hasBinaryProperty(c, UCHAR_UPPERCASE) || (multi && cased && Unicode::uppercased(character) == character))
            upper = true;
        if (isNumber)
            number = true;
        if (!isLetter && !isNumber)
            other = true;
    }
    const int score = int(lower) + int(upper) + int(number) + int(other);
    if (length >= 16 && score >= 3)
        return Strength::strong;
    if (length >= 12)
        return score == 4 ? Strength::strong : Strength::fair;
    return score < 3 ? Strength::weak : Strength::fair;
}

QByteArray VaultCrypto::wrap(const SecureBytes& key, const SecureBytes& with)
{
    try {
        const QByteArray box = Crypto::sealCombined(with.view(), key.view());
        if (std::size_t(box.size()) != key.size() + Crypto::gcmNonceSize + Crypto::gcmTagSize)
            fail(Kind::keyDerivationFailed);
        return box;
    } catch (const Crypto::CryptoError&) {
        // The only failure of sealing under a 32-byte key is the random nonce.
        fail(Kind::randomSourceFailed);
    }
}

QByteArray VaultCrypto::seal(QByteArrayView data, const SecureBytes& key)
{
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        throw Crypto::CryptoError("AES-GCM needs a key of 16, 24 or 32 bytes");
    QByteArray box;
    try {
        box = Crypto::sealCombined(key.view(), data);
    } catch (const Crypto::CryptoError&) {
        // With an accepted key the only failure of sealing is the random nonce.
        fail(Kind::randomSourceFailed);
    }
    if (std::size_t(box.size()) != std::size_t(data.size()) + Crypto::gcmNonceSize + Crypto::gcmTagSize)
        fail(Kind::keyDerivationFailed);
    return box;
}

QByteArray VaultCrypto::open(QByteArrayView box, const SecureBytes& key)
{
    if (std::size_t(box.size()) < Crypto::gcmNonceSize + Crypto::gcmTagSize)
        throw VaultBoxError(VaultBoxError::Kind::incorrectParameterSize);
    std::optional<QByteArray> plain = Crypto::openCombinedData(key.view(), box);
    if (!plain)
        throw VaultBoxError(VaultBoxError::Kind::authenticationFailure);
    return std::move(*plain);
}

QByteArray VaultCrypto::randomBytes(int count)
{
    if (count < 0)
        count = 0;
    return randomOrFail(count);
}
