#include "knowledge/CipherPageCodec.h"

#include <cstring>

namespace {

constexpr int ivSize = 16;
constexpr unsigned char hmacSaltMask = 0x3a;
constexpr std::uint32_t hmacKeyIterations = 2;
constexpr char fileHeaderMagic[] = "SQLite format 3"; // 15 characters and its terminating zero

void putLittleEndian32(unsigned char* out, std::uint32_t value)
{
    out[0] = static_cast<unsigned char>(value);
    out[1] = static_cast<unsigned char>(value >> 8);
    out[2] = static_cast<unsigned char>(value >> 16);
    out[3] = static_cast<unsigned char>(value >> 24);
}

} // namespace

CipherPageCodec::Parameters CipherPageCodec::parameters(CipherProfile profile)
{
    switch (profile) {
    case CipherProfile::sqlcipher3: return Parameters{1024, 48, Crypto::Digest::sha1, 20};
    case CipherProfile::sqlcipher4: break;
    }
    return Parameters{4096, 80, Crypto::Digest::sha512, 64};
}

CipherPageCodec::CipherPageCodec(CipherProfile profile, const SecureBytes& key, const unsigned char salt[saltSize])
    : m_profile(profile), m_parameters(parameters(profile))
{
    if (key.size() != std::size_t(keySize))
        throw Crypto::CryptoError("the page layer needs a 32-byte key");
    std::memcpy(m_salt, salt, saltSize);
    unsigned char hmacSalt[saltSize];
    for (int i = 0; i < saltSize; ++i)
        hmacSalt[i] = salt[i] ^ hmacSaltMask;
    std::optional<SecureBytes> hmacKey = Crypto::pbkdf2(
        m_parameters.hmacDigest, key.view(), QByteArrayView(reinterpret_cast<const char*>(hmacSalt), saltSize), hmacKeyIterations,
        std::size_t(keySize));
    if (!hmacKey)
        throw Crypto::CryptoError("the page layer could not derive its HMAC key");
    const QByteArray check = Crypto::hmac(Crypto::Digest::sha256, key.view(), "page layer key check");
    std::memcpy(m_keyCheck, check.constData(), sizeof m_keyCheck);
    m_cipher = std::make_unique<Crypto::AesCbc>(key);
    m_hmac = std::make_unique<Crypto::HmacContext>(m_parameters.hmacDigest, *hmacKey);
}

bool CipherPageCodec::sameKeyAndSalt(const CipherPageCodec& other) const
{
    return m_profile == other.m_profile && std::memcmp(m_salt, other.m_salt, saltSize) == 0
        && Crypto::equalConstantTime(m_keyCheck, other.m_keyCheck, sizeof m_keyCheck);
}

bool CipherPageCodec::encode(std::uint32_t pageNumber, const unsigned char* plain, unsigned char* out)
{
    const int pageSize = m_parameters.pageSize;
    const int start = pageNumber == 1 ? saltSize : 0;
    const int end = pageSize - m_parameters.reserve; // the IV starts here
    unsigned char* iv = out + end;
    unsigned char pageNumberBytes[4];
    putLittleEndian32(pageNumberBytes, pageNumber);
    // The IV and the filler after the HMAC (none in the default format) are random.
    const int fillerOffset = end + ivSize + m_parameters.hmacSize;
    const int fillerSize = pageSize - fillerOffset;
    const bool ok = m_random.fill(iv, ivSize) && (fillerSize == 0 || m_random.fill(out + fillerOffset, std::size_t(fillerSize)))
        && m_cipher->encrypt(iv, plain + start, out + start, std::size_t(end - start))
        && m_hmac->compute(out + start, std::size_t(end + ivSize - start), pageNumberBytes, 4, out + end + ivSize);
    if (!ok) {
        Crypto::wipe(out, std::size_t(pageSize));
        return false;
    }
    if (pageNumber == 1)
        std::memcpy(out, m_salt, saltSize);
    return true;
}

bool CipherPageCodec::verify(std::uint32_t pageNumber, const unsigned char* in)
{
    const int start = pageNumber == 1 ? saltSize : 0;
    const int end = m_parameters.pageSize - m_parameters.reserve;
    unsigned char pageNumberBytes[4];
    putLittleEndian32(pageNumberBytes, pageNumber);
    unsigned char expected[64];
    return m_hmac->compute(in + start, std::size_t(end + ivSize - start), pageNumberBytes, 4, expected)
        && Crypto::equalConstantTime(expected, in + end + ivSize, std::size_t(m_parameters.hmacSize));
}

bool CipherPageCodec::decode(std::uint32_t pageNumber, const unsigned char* in, unsigned char* out)
{
    const int pageSize = m_parameters.pageSize;
    const int start = pageNumber == 1 ? saltSize : 0;
    const int end = pageSize - m_parameters.reserve;
    const bool ok = verify(pageNumber, in) && m_cipher->decrypt(in + end, in + start, out + start, std::size_t(end - start));
    if (!ok) {
        std::memset(out, 0, std::size_t(pageSize));
        return false;
    }
    if (pageNumber == 1)
        std::memcpy(out, fileHeaderMagic, saltSize);
    std::memset(out + end, 0, std::size_t(m_parameters.reserve));
    return true;
}
