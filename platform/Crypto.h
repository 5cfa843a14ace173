#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

// The application's one door to OpenSSL's libcrypto: random bytes from a checked source, SHA-256,
// HMAC, HKDF, PBKDF2, AES-256-GCM sealing and the AES-CBC/HMAC contexts of the page layer.
// Key material lives in SecureBytes, whose memory is wiped when it is released.

// A byte buffer for secrets: copied only on purpose, wiped (OPENSSL_cleanse) on destruction, on
// clear() and when moved from. Comparison is in constant time.
class SecureBytes {
public:
    SecureBytes() = default;
    explicit SecureBytes(std::size_t size); // zero-filled
    SecureBytes(const void* data, std::size_t size);
    explicit SecureBytes(QByteArrayView bytes) : SecureBytes(bytes.data(), std::size_t(bytes.size())) {}
    SecureBytes(const SecureBytes& other);
    SecureBytes& operator=(const SecureBytes& other);
    SecureBytes(SecureBytes&& other) noexcept;
    SecureBytes& operator=(SecureBytes&& other) noexcept;
    ~SecureBytes();

    unsigned char* data() { return m_bytes.data(); }
    const unsigned char* data() const { return m_bytes.data(); }
    std::size_t size() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.empty(); }
    void clear();
    // A view for APIs that read bytes (never stored: a QByteArray copy would not be wiped).
    QByteArrayView view() const { return QByteArrayView(reinterpret_cast<const char*>(data()), qsizetype(size())); }
    // A plain copy, for bytes that are not secret once sealed or for tests.
    QByteArray toByteArray() const { return view().toByteArray(); }

    bool operator==(const SecureBytes& other) const;
    bool operator!=(const SecureBytes& other) const { return !(*this == other); }

private:
    std::vector<unsigned char> m_bytes;
};

namespace Crypto {

// A failure of the cryptographic library itself (the random source, a cipher context). Its text
// never carries key material.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Digest { sha1, sha256, sha512 };
std::size_t digestSize(Digest digest);

// ---- Random source ------------------------------------------------------------------------
// Fills the buffer from the system's secure source and reports whether it succeeded; callers
// create nothing when it did not.
[[nodiscard]] bool fillRandom(void* out, std::size_t size);
// The same, throwing CryptoError on failure.
QByteArray randomBytes(std::size_t size);
SecureBytes randomKey(std::size_t size);
// A uniform integer in [0, upperBound) by rejection sampling (upperBound > 0).
std::uint32_t randomUniform(std::uint32_t upperBound);
std::uint64_t randomUniform64(std::uint64_t upperBound);

// Replaces the random source (for tests of the failure paths); returns the previous one. nullptr
// restores OpenSSL's RAND_bytes.
using RandomSource = bool (*)(unsigned char* out, std::size_t size);
RandomSource setRandomSource(RandomSource source);

// Random bytes for callers that need many small pieces (an IV per database page): each call to
// the system's source costs a fixed microsecond or so, about a quarter of encrypting a page, so
// the pool draws one block through fillRandom and hands it out piece by piece. A piece is never
// handed out twice: used bytes are wiped, and a fork discards the block in the child, which
// draws its own. Not thread-safe: one pool per user at a time.
class RandomPool {
public:
    explicit RandomPool(std::size_t blockSize = 4096);
    ~RandomPool();
    RandomPool(const RandomPool&) = delete;
    RandomPool& operator=(const RandomPool&) = delete;
    // Like fillRandom: false (and out wiped) when the block had to be drawn and the source failed.
    [[nodiscard]] bool fill(void* out, std::size_t size);

private:
    std::vector<unsigned char> m_block;
    std::size_t m_next; // first unused byte; m_block.size() when the block is spent
    unsigned m_forkGeneration;
};

// ---- Hashes and key derivation --------------------------------------------------------------
QByteArray sha256(QByteArrayView data);
QByteArray hmac(Digest digest, QByteArrayView key, QByteArrayView data);
// RFC 5869 with SHA-256 (extract with the salt, expand with the info).
SecureBytes hkdfSha256(QByteArrayView inputKey, QByteArrayView salt, QByteArrayView info, std::size_t length);
// RFC 8018 PBKDF2 with HMAC of the digest; nullopt when the library reports a failure (for
// instance an iteration count it refuses).
std::optional<SecureBytes> pbkdf2(Digest digest, QByteArrayView password, QByteArrayView salt,
                                  std::uint32_t iterations, std::size_t length);

// ---- AES-GCM ---------------------------------------------------------------------------------
// The general form (NIST's vectors use other key, IV and tag sizes): key of 16, 24 or 32 bytes,
// IV of at least 1 byte, tag of 4 to 16 bytes. Throws CryptoError when the cipher refuses a
// parameter.
struct GcmSealed {
    QByteArray ciphertext;
    QByteArray tag;
};
GcmSealed aesGcmEncrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView aad, QByteArrayView plaintext,
                        std::size_t tagLength = 16);
// nullopt when the tag does not verify.
std::optional<SecureBytes> aesGcmDecrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView aad,
                                         QByteArrayView ciphertext, QByteArrayView tag);

// The combined box: 12-byte random nonce, ciphertext, 16-byte tag; no associated data.
constexpr std::size_t gcmNonceSize = 12;
constexpr std::size_t gcmTagSize = 16;
QByteArray sealCombined(QByteArrayView key, QByteArrayView plaintext);
// nullopt when the bytes are too short to hold nonce and tag or the tag does not verify.
std::optional<SecureBytes> openCombined(QByteArrayView key, QByteArrayView box);
// The same for plaintext that is no key material (a record's JSON): the bytes come back in a plain
// QByteArray, without a second copy into wiped memory. A box that does not verify leaves nothing.
// Throws CryptoError for a key of another size than 16, 24 or 32 bytes.
std::optional<QByteArray> openCombinedData(QByteArrayView key, QByteArrayView box);

// ---- Reusable contexts of the page layer ------------------------------------------------------
// AES-256-CBC without padding under one key; the key schedule is kept, every call takes its IV.
// Not thread-safe: one context per user at a time.
class AesCbc {
public:
    explicit AesCbc(const SecureBytes& key); // 32 bytes
    ~AesCbc();
    AesCbc(const AesCbc&) = delete;
    AesCbc& operator=(const AesCbc&) = delete;
    // length must be a multiple of 16; in and out may be the same buffer. False on a library failure.
    [[nodiscard]] bool encrypt(const unsigned char iv[16], const unsigned char* in, unsigned char* out, std::size_t length);
    [[nodiscard]] bool decrypt(const unsigned char iv[16], const unsigned char* in, unsigned char* out, std::size_t length);

private:
    struct Contexts;
    Contexts* m_contexts;
};

// HMAC under one key over a few parts; the keyed state is kept between calls.
class HmacContext {
public:
    HmacContext(Digest digest, const SecureBytes& key);
    ~HmacContext();
    HmacContext(const HmacContext&) = delete;
    HmacContext& operator=(const HmacContext&) = delete;
    std::size_t size() const { return m_size; }
    // Writes size() bytes to out. False on a library failure.
    [[nodiscard]] bool compute(const unsigned char* a, std::size_t aLength, const unsigned char* b, std::size_t bLength,
                               unsigned char* out);

private:
    struct State;
    State* m_state;
    std::size_t m_size;
};

// Constant-time comparison of equal-length buffers.
bool equalConstantTime(const void* a, const void* b, std::size_t length);
// Wipes memory so that the compiler cannot drop the stores.
void wipe(void* data, std::size_t length);

} // namespace Crypto
