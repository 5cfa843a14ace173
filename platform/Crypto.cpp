/*
 * Wraps OpenSSL for random bytes, hashes, key derivation, AES-GCM, AES-CBC and HMAC, and wipes key
 * material before its memory is released. Keys, nonces and uniform choices draw on fillRandom(),
 * which asks a replaceable source or OpenSSL's generator, while RandomPool serves small requests
 * from a block filled in advance. The AES-GCM functions share one encrypting and one decrypting
 * helper and return plaintext only after the tag has verified. There a key of the wrong length
 * throws, whereas data that does not authenticate gives an empty optional. AesCbc and HmacContext
 * set up their key once and reuse the contexts, so their calls change shared state.
 */
#include "platform/Crypto.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>

// ---- SecureBytes ---------------------------------------------------------------------------

SecureBytes::SecureBytes(std::size_t size) : m_bytes(size, 0) {}

// Copies the bytes; the caller's own copy stays as it is and has to be wiped separately.
SecureBytes::SecureBytes(const void* data, std::size_t size)
    : m_bytes(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size)
{
}

SecureBytes::SecureBytes(const SecureBytes& other) : m_bytes(other.m_bytes) {}

// The old content is wiped before the new is taken, because a plain assignment could release the
// old buffer with its bytes still in it. Without the self check, clear() would destroy the bytes
// about to be copied.
SecureBytes& SecureBytes::operator=(const SecureBytes& other)
{
    if (this != &other) {
        clear();
        m_bytes = other.m_bytes;
    }
    return *this;
}

SecureBytes::SecureBytes(SecureBytes&& other) noexcept : m_bytes(std::move(other.m_bytes))
{
    // Leaves the source empty in any case, whatever the container's own move left in it.
    other.m_bytes.clear();
}

SecureBytes& SecureBytes::operator=(SecureBytes&& other) noexcept
{
    if (this != &other) {
        clear();
        m_bytes = std::move(other.m_bytes);
        other.m_bytes.clear();
    }
    return *this;
}

SecureBytes::~SecureBytes()
{
    clear();
}

void SecureBytes::clear()
{
    // The wipe has to come before m_bytes.clear(), after which the size is 0 and nothing would be
    // overwritten. OPENSSL_cleanse is used because a plain memset on memory about to be released
    // may be optimised away.
    if (!m_bytes.empty())
        OPENSSL_cleanse(m_bytes.data(), m_bytes.size());
    m_bytes.clear();
    m_bytes.shrink_to_fit();
}

// Different sizes end the comparison at once, so the length is not hidden; equal sizes are
// compared in a time that does not depend on where the contents differ.
bool SecureBytes::operator==(const SecureBytes& other) const
{
    return size() == other.size() && (size() == 0 || CRYPTO_memcmp(data(), other.data(), size()) == 0);
}

namespace Crypto {

namespace {

// Has to name the same algorithm as digestMd() for each value: HmacContext takes its algorithm
// from this name but its output size from the EVP_MD.
const char* digestName(Digest digest)
{
    switch (digest) {
    case Digest::sha1: return "SHA1";
    case Digest::sha256: return "SHA256";
    case Digest::sha512: return "SHA512";
    }
    return "SHA256";
}

const EVP_MD* digestMd(Digest digest)
{
    switch (digest) {
    case Digest::sha1: return EVP_sha1();
    case Digest::sha256: return EVP_sha256();
    case Digest::sha512: return EVP_sha512();
    }
    return EVP_sha256();
}

// RAND_bytes takes an int length, so the request goes through in parts of at most 2^30 bytes: 2^31
// + 5 bytes take two full parts and one of 5. When a later part fails, the earlier ones are
// already in the buffer, and fillRandom() wipes them.
bool opensslRandom(unsigned char* out, std::size_t size)
{
    while (size > 0) {
        const int chunk = int(std::min<std::size_t>(size, std::size_t(1) << 30));
        if (RAND_bytes(out, chunk) != 1)
            return false;
        out += chunk;
        size -= std::size_t(chunk);
    }
    return true;
}

// Null selects opensslRandom().
std::atomic<RandomSource> g_randomSource{nullptr};

// An empty view may carry a null pointer, which some OpenSSL calls read as "not given"; a null key
// in an init call, for instance, means to keep the present one. Empty input therefore points at a
// static byte that is passed with length 0.
const unsigned char* bytes(QByteArrayView view)
{
    static const unsigned char empty = 0;
    return view.isEmpty() ? &empty : reinterpret_cast<const unsigned char*>(view.data());
}

// Lets the GCM helpers return or throw at any step without leaking the context.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// Takes the key length in bytes; null for other lengths, which gcmCipherOrThrow() turns into an
// exception.
const EVP_CIPHER* gcmCipher(std::size_t keyLength)
{
    switch (keyLength) {
    case 16: return EVP_aes_128_gcm();
    case 24: return EVP_aes_192_gcm();
    case 32: return EVP_aes_256_gcm();
    default: return nullptr;
    }
}

} // namespace

// Gives 20, 32 or 64 bytes for SHA-1, SHA-256 and SHA-512.
std::size_t digestSize(Digest digest)
{
    return std::size_t(EVP_MD_get_size(digestMd(digest)));
}

// ---- Random ----------------------------------------------------------------------------------

bool fillRandom(void* out, std::size_t size)
{
    // Nothing is written for size 0, so the pointer may then be null.
    if (size == 0)
        return true;
    // Loaded once, so the test and the call below see the same source even when another thread
    // swaps it in between.
    RandomSource source = g_randomSource.load();
    auto* buffer = static_cast<unsigned char*>(out);
    const bool ok = source ? source(buffer, size) : opensslRandom(buffer, size);
    if (!ok)
        OPENSSL_cleanse(buffer, size); // nothing half-random is left for a caller that ignores the result
    return ok;
}

// Returns the previous source so the caller can put it back later; passing null returns to
// OpenSSL's generator.
RandomSource setRandomSource(RandomSource source)
{
    return g_randomSource.exchange(source);
}

namespace {

// Counts the forks of the process, as seen by the child, so that a pool copied into a child
// process knows its block is also the parent's.
std::atomic<unsigned> g_forkGeneration{0};

// Runs in the child right after a fork, where a lock may still be held by a thread that no longer
// exists. It therefore does no more than an atomic increment.
void countForkInChild()
{
    g_forkGeneration.fetch_add(1, std::memory_order_relaxed);
}

bool watchForks()
{
    // The static registers the handler once per process, however many pools are created. A failure
    // is remembered as well, so every later RandomPool constructor then throws too.
    static const bool registered = pthread_atfork(nullptr, nullptr, countForkInChild) == 0;
    return registered;
}

} // namespace

// m_next equal to the block size means that nothing is left, so the first fill() draws a block.
// The initialiser of m_next reads m_block, which must therefore be declared before it. A block
// size of 0 becomes 1.
RandomPool::RandomPool(std::size_t blockSize)
    : m_block(std::max<std::size_t>(blockSize, 1), 0), m_next(m_block.size())
{
    if (!watchForks())
        throw CryptoError("cannot watch for forks of the process");
    m_forkGeneration = g_forkGeneration.load(std::memory_order_relaxed);
}

RandomPool::~RandomPool()
{
    OPENSSL_cleanse(m_block.data(), m_block.size());
}

// The bytes from m_next to the end of the block are still unused; each is handed out once and
// wiped from the block. With a block of 64 and m_next at 60, a request for 8 finds only 4 left, so
// the whole block is drawn anew, bytes 0 to 7 are delivered and m_next becomes 8. There is no
// lock, so a pool must not be used by two threads at once.
bool RandomPool::fill(void* out, std::size_t size)
{
    // Such a request could never be met from the block; it bypasses the pool and leaves its state
    // unchanged.
    if (size > m_block.size())
        return fillRandom(out, size);
    const unsigned generation = g_forkGeneration.load(std::memory_order_relaxed);
    // After a fork, parent and child hold the same unused bytes and would hand out identical
    // values. The child drops its copy and draws a new block.
    if (generation != m_forkGeneration) {
        OPENSSL_cleanse(m_block.data(), m_block.size());
        m_next = m_block.size();
        m_forkGeneration = generation;
    }
    if (m_block.size() - m_next < size) {
        if (!fillRandom(m_block.data(), m_block.size())) {
            // Marks the block as used up, so the next call draws again instead of delivering the
            // zeros that the failed fillRandom() left.
            m_next = m_block.size();
            OPENSSL_cleanse(out, size);
            return false;
        }
        m_next = 0;
    }
    std::memcpy(out, m_block.data() + m_next, size);
    OPENSSL_cleanse(m_block.data() + m_next, size);
    m_next += size;
    return true;
}

QByteArray randomBytes(std::size_t size)
{
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (!fillRandom(out.data(), size))
        throw CryptoError("the system's random source failed");
    return out;
}

SecureBytes randomKey(std::size_t size)
{
    SecureBytes key(size);
    if (!fillRandom(key.data(), size))
        throw CryptoError("the system's random source failed");
    return key;
}

std::uint64_t randomUniform64(std::uint64_t upperBound)
{
    if (upperBound == 0)
        throw CryptoError("empty range for a random choice");
    // Reject the values of the incomplete last block so every result is equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - (std::numeric_limits<std::uint64_t>::max() % upperBound);
    // For an upperBound of 10 the largest 64-bit value ends in 5, so limit is 18446744073709551610
    // and the six values from there on are drawn again; they would otherwise favour the results 0
    // to 5. At least half of all values pass for any bound, so the loop rarely runs long.
    for (;;) {
        std::uint64_t value = 0;
        if (!fillRandom(&value, sizeof value))
            throw CryptoError("the system's random source failed");
        if (value < limit)
            return value % upperBound;
    }
}

std::uint32_t randomUniform(std::uint32_t upperBound)
{
    // The result is below upperBound, so the narrowing loses nothing; a bound of 0 throws in the
    // call.
    return std::uint32_t(randomUniform64(upperBound));
}

// ---- Hashes and derivations ----------------------------------------------------------------------

QByteArray sha256(QByteArrayView data)
{
    QByteArray out(32, Qt::Uninitialized);
    unsigned int length = 0;
    if (EVP_Digest(bytes(data), std::size_t(data.size()), reinterpret_cast<unsigned char*>(out.data()), &length, EVP_sha256(),
                   nullptr) != 1)
        throw CryptoError("SHA-256 failed");
    return out;
}

QByteArray hmac(Digest digest, QByteArrayView key, QByteArrayView data)
{
    // Sized for the largest digest and cut to the real length below, to 20 bytes for SHA-1, for
    // example.
    QByteArray out(qsizetype(EVP_MAX_MD_SIZE), Qt::Uninitialized);
    std::size_t length = 0;
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, digestName(digest), nullptr, bytes(key), std::size_t(key.size()), bytes(data),
                   std::size_t(data.size()), reinterpret_cast<unsigned char*>(out.data()), std::size_t(out.size()), &length))
        throw CryptoError("HMAC failed");
    out.truncate(qsizetype(length));
    return out;
}

SecureBytes hkdfSha256(QByteArrayView inputKey, QByteArrayView salt, QByteArrayView info, std::size_t length)
{
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
    if (!kdf)
        throw CryptoError("HKDF is not available");
    EVP_KDF_CTX* ctx = EVP_KDF_CTX_new(kdf);
    // The context keeps its own reference to the algorithm, so this one can go before the check,
    // whichever way it turns out.
    EVP_KDF_free(kdf);
    if (!ctx)
        throw CryptoError("HKDF context failed");
    char digest[] = "SHA256";
    // Four parameters and the end marker fill the array exactly, so a further parameter needs a
    // larger one. The entries only point at the digest name and the inputs, which must stay alive
    // until the derivation has run.
    OSSL_PARAM params[5];
    int n = 0;
    params[n++] = OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0);
    params[n++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, const_cast<unsigned char*>(bytes(inputKey)),
                                                    std::size_t(inputKey.size()));
    params[n++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<unsigned char*>(bytes(salt)),
                                                    std::size_t(salt.size()));
    params[n++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, const_cast<unsigned char*>(bytes(info)),
                                                    std::size_t(info.size()));
    params[n] = OSSL_PARAM_construct_end();
    SecureBytes out(length);
    const int ok = EVP_KDF_derive(ctx, out.data(), length, params);
    // Freed before the result is tested, so the exception leaks nothing.
    EVP_KDF_CTX_free(ctx);
    if (ok != 1)
        throw CryptoError("HKDF failed");
    return out;
}

std::optional<SecureBytes> pbkdf2(Digest digest, QByteArrayView password, QByteArrayView salt, std::uint32_t iterations,
                                  std::size_t length)
{
    // OpenSSL takes the iteration count as an int, so 2147483647 is the highest one accepted. A
    // count out of range gives no key instead of an exception, as does a failure of the library.
    if (iterations == 0 || iterations > std::uint32_t(std::numeric_limits<int>::max()))
        return std::nullopt;
    SecureBytes out(length);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(bytes(password)), int(password.size()), bytes(salt), int(salt.size()),
                          int(iterations), digestMd(digest), int(length), out.data()) != 1)
        return std::nullopt;
    return out;
}

// ---- AES-GCM ---------------------------------------------------------------------------------------

namespace {

// EVP's update calls take int lengths: longer inputs go through in parts.
constexpr qsizetype gcmPart = qsizetype(1) << 30;

// Encrypts into `out` (plaintext.size() bytes) and writes the tag; false on a library failure.
bool gcmEncryptInto(const EVP_CIPHER* cipher, QByteArrayView key, QByteArrayView iv, QByteArrayView aad, QByteArrayView plaintext,
                    unsigned char* out, unsigned char* tag, std::size_t tagLength)
{
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    // The order matters: the cipher first, then the IV length, and the key and IV last, because
    // the IV is read with the length set by then.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(iv.size()), nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(iv)) != 1)
        return false;
    // A null output pointer marks the input as additional data, which is authenticated but not
    // encrypted. It must all go in before the first plaintext.
    for (qsizetype at = 0; at < aad.size(); at += gcmPart) {
        const QByteArrayView part = aad.sliced(at, std::min(gcmPart, aad.size() - at));
        if (EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytes(part), int(part.size())) != 1)
            return false;
    }
    for (qsizetype at = 0; at < plaintext.size(); at += gcmPart) {
        const QByteArrayView part = plaintext.sliced(at, std::min(gcmPart, plaintext.size() - at));
        // GCM output is as long as its input, so the same offset serves both buffers.
        if (EVP_EncryptUpdate(ctx.get(), out + at, &length, bytes(part), int(part.size())) != 1)
            return false;
    }
    // The final call writes no bytes in GCM, so the position after the ciphertext may already be
    // the tag's place, as it is in sealCombined(). The tag can be read only after this call.
    return EVP_EncryptFinal_ex(ctx.get(), out + plaintext.size(), &length) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, int(tagLength), tag) == 1;
}

// Refused also covers a library call that fails after the setup, so callers have one outcome to
// handle for everything that did not verify.
enum class GcmOpened { verified, refused };

// Decrypts into `out` (ciphertext.size() bytes) and verifies the tag. `out` holds unverified
// bytes when the tag does not verify: the caller wipes or drops them. Throws CryptoError when the
// library cannot set up the cipher.
GcmOpened gcmDecryptInto(const EVP_CIPHER* cipher, QByteArrayView key, QByteArrayView iv, QByteArrayView aad,
                         QByteArrayView ciphertext, QByteArrayView tag, unsigned char* out)
{
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(iv.size()), nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(iv)) != 1)
        throw CryptoError("AES-GCM setup failed");
    for (qsizetype at = 0; at < aad.size(); at += gcmPart) {
        const QByteArrayView part = aad.sliced(at, std::min(gcmPart, aad.size() - at));
        if (EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytes(part), int(part.size())) != 1)
            return GcmOpened::refused;
    }
    for (qsizetype at = 0; at < ciphertext.size(); at += gcmPart) {
        const QByteArrayView part = ciphertext.sliced(at, std::min(gcmPart, ciphertext.size() - at));
        if (EVP_DecryptUpdate(ctx.get(), out + at, &length, bytes(part), int(part.size())) != 1)
            return GcmOpened::refused;
    }
    // The expected tag must be set before the final call, which does the comparison.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, int(tag.size()), const_cast<unsigned char*>(bytes(tag))) != 1)
        return GcmOpened::refused;
    // The final call wants an output buffer, though GCM has no bytes left to deliver.
    unsigned char tail[16];
    return EVP_DecryptFinal_ex(ctx.get(), tail, &length) == 1 ? GcmOpened::verified : GcmOpened::refused;
}

const EVP_CIPHER* gcmCipherOrThrow(QByteArrayView key)
{
    const EVP_CIPHER* cipher = gcmCipher(std::size_t(key.size()));
    if (!cipher)
        throw CryptoError("AES-GCM needs a key of 16, 24 or 32 bytes");
    return cipher;
}

} // namespace

GcmSealed aesGcmEncrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView aad, QByteArrayView plaintext,
                        std::size_t tagLength)
{
    const EVP_CIPHER* cipher = gcmCipherOrThrow(key);
    if (iv.isEmpty() || tagLength < 4 || tagLength > 16)
        throw CryptoError("AES-GCM parameters out of range");
    GcmSealed sealed;
    sealed.ciphertext.resize(plaintext.size());
    sealed.tag.resize(qsizetype(tagLength));
    if (!gcmEncryptInto(cipher, key, iv, aad, plaintext, reinterpret_cast<unsigned char*>(sealed.ciphertext.data()),
                        reinterpret_cast<unsigned char*>(sealed.tag.data()), tagLength))
        throw CryptoError("AES-GCM encryption failed");
    return sealed;
}

std::optional<SecureBytes> aesGcmDecrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView aad, QByteArrayView ciphertext,
                                         QByteArrayView tag)
{
    const EVP_CIPHER* cipher = gcmCipherOrThrow(key);
    // The tag length arrives with the data here, so a bad one counts as data that does not open,
    // whereas aesGcmEncrypt() throws for it.
    if (iv.isEmpty() || tag.size() < 4 || tag.size() > 16)
        return std::nullopt;
    SecureBytes plain(std::size_t(ciphertext.size()));
    if (gcmDecryptInto(cipher, key, iv, aad, ciphertext, tag, plain.data()) != GcmOpened::verified)
        return std::nullopt; // plain goes out of scope and is wiped
    return plain;
}

QByteArray sealCombined(QByteArrayView key, QByteArrayView plaintext)
{
    const EVP_CIPHER* cipher = gcmCipherOrThrow(key);
    // One buffer in the box's layout: nonce, ciphertext, tag.
    QByteArray box(plaintext.size() + qsizetype(gcmNonceSize + gcmTagSize), Qt::Uninitialized);
    // This pointer and the nonce view below both refer to the box's own storage, so the box must
    // not be resized before the encryption is done.
    unsigned char* out = reinterpret_cast<unsigned char*>(box.data());
    // Each box gets a fresh nonce, because GCM loses its protection when a nonce is used twice
    // with the same key.
    if (!fillRandom(out, gcmNonceSize))
        throw CryptoError("the random source failed");
    const QByteArrayView nonce(box.constData(), qsizetype(gcmNonceSize));
    if (!gcmEncryptInto(cipher, key, nonce, {}, plaintext, out + gcmNonceSize, out + gcmNonceSize + plaintext.size(), gcmTagSize))
        throw CryptoError("AES-GCM encryption failed");
    return box;
}

std::optional<SecureBytes> openCombined(QByteArrayView key, QByteArrayView box)
{
    // Keeps the length computed below from going negative. A box of exactly this size is valid and
    // holds an empty plaintext.
    if (std::size_t(box.size()) < gcmNonceSize + gcmTagSize)
        return std::nullopt;
    const qsizetype cipherLength = box.size() - qsizetype(gcmNonceSize + gcmTagSize);
    return aesGcmDecrypt(key, box.first(qsizetype(gcmNonceSize)), {}, box.sliced(qsizetype(gcmNonceSize), cipherLength),
                         box.last(qsizetype(gcmTagSize)));
}

// Reads the same layout as openCombined() but decrypts straight into a QByteArray, which saves a
// copy for callers who need that type. The result does not wipe itself.
std::optional<QByteArray> openCombinedData(QByteArrayView key, QByteArrayView box)
{
    if (std::size_t(box.size()) < gcmNonceSize + gcmTagSize)
        return std::nullopt;
    const EVP_CIPHER* cipher = gcmCipherOrThrow(key);
    const qsizetype cipherLength = box.size() - qsizetype(gcmNonceSize + gcmTagSize);
    QByteArray plain(cipherLength, Qt::Uninitialized);
    if (gcmDecryptInto(cipher, key, box.first(qsizetype(gcmNonceSize)), {}, box.sliced(qsizetype(gcmNonceSize), cipherLength),
                       box.last(qsizetype(gcmTagSize)), reinterpret_cast<unsigned char*>(plain.data()))
        != GcmOpened::verified) {
        // Unverified bytes are no plaintext of anyone's: they leave nothing behind.
        wipe(plain.data(), std::size_t(plain.size()));
        return std::nullopt;
    }
    return plain;
}

// ---- AES-CBC ---------------------------------------------------------------------------------------

struct AesCbc::Contexts {
    EVP_CIPHER_CTX* encrypt = nullptr;
    EVP_CIPHER_CTX* decrypt = nullptr;
};

// The destructor does not run when a constructor throws, so each failing path here releases what
// it has allocated so far.
AesCbc::AesCbc(const SecureBytes& key) : m_contexts(new Contexts)
{
    if (key.size() != 32) {
        delete m_contexts;
        throw CryptoError("AES-256-CBC needs a 32-byte key");
    }
    m_contexts->encrypt = EVP_CIPHER_CTX_new();
    m_contexts->decrypt = EVP_CIPHER_CTX_new();
    // Only lets the key be set up now; encrypt() and decrypt() set their own IV before any data
    // goes through.
    const unsigned char zeroIv[16] = {};
    if (!m_contexts->encrypt || !m_contexts->decrypt
        || EVP_EncryptInit_ex(m_contexts->encrypt, EVP_aes_256_cbc(), nullptr, key.data(), zeroIv) != 1
        || EVP_DecryptInit_ex(m_contexts->decrypt, EVP_aes_256_cbc(), nullptr, key.data(), zeroIv) != 1) {
        // Either context may be null here, which the free function accepts.
        EVP_CIPHER_CTX_free(m_contexts->encrypt);
        EVP_CIPHER_CTX_free(m_contexts->decrypt);
        delete m_contexts;
        throw CryptoError("AES-256-CBC setup failed");
    }
    // With padding on, encrypting 32 bytes would give 48, and decrypting would check and strip the
    // last block.
    EVP_CIPHER_CTX_set_padding(m_contexts->encrypt, 0);
    EVP_CIPHER_CTX_set_padding(m_contexts->decrypt, 0);
}

AesCbc::~AesCbc()
{
    // EVP_CIPHER_CTX_free wipes the key schedule.
    EVP_CIPHER_CTX_free(m_contexts->encrypt);
    EVP_CIPHER_CTX_free(m_contexts->decrypt);
    delete m_contexts;
}

// Passing no cipher and no key keeps the key schedule and resets just the IV and the chaining, so
// a call does not depend on the one before. The output needs room for length bytes, and a length
// that is no multiple of 16 is refused before anything is written.
bool AesCbc::encrypt(const unsigned char iv[16], const unsigned char* in, unsigned char* out, std::size_t length)
{
    if (length % 16 != 0 || length > std::size_t(std::numeric_limits<int>::max()))
        return false;
    int written = 0;
    int tail = 0;
    return EVP_EncryptInit_ex(m_contexts->encrypt, nullptr, nullptr, nullptr, iv) == 1
        && EVP_EncryptUpdate(m_contexts->encrypt, out, &written, in, int(length)) == 1
        && EVP_EncryptFinal_ex(m_contexts->encrypt, out + written, &tail) == 1 && std::size_t(written + tail) == length;
}

// CBC carries no tag, so true says that the length was processed, not that the key or the data was
// right.
bool AesCbc::decrypt(const unsigned char iv[16], const unsigned char* in, unsigned char* out, std::size_t length)
{
    if (length % 16 != 0 || length > std::size_t(std::numeric_limits<int>::max()))
        return false;
    int written = 0;
    int tail = 0;
    return EVP_DecryptInit_ex(m_contexts->decrypt, nullptr, nullptr, nullptr, iv) == 1
        && EVP_DecryptUpdate(m_contexts->decrypt, out, &written, in, int(length)) == 1
        && EVP_DecryptFinal_ex(m_contexts->decrypt, out + written, &tail) == 1 && std::size_t(written + tail) == length;
}

// ---- HMAC context --------------------------------------------------------------------------------------

struct HmacContext::State {
    EVP_MAC* mac = nullptr;
    EVP_MAC_CTX* ctx = nullptr;
};

// The key is taken into the context here; compute() does not need the caller's copy again.
HmacContext::HmacContext(Digest digest, const SecureBytes& key) : m_state(new State), m_size(digestSize(digest))
{
    m_state->mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    m_state->ctx = m_state->mac ? EVP_MAC_CTX_new(m_state->mac) : nullptr;
    OSSL_PARAM params[2];
    params[0] = OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, const_cast<char*>(digestName(digest)), 0);
    params[1] = OSSL_PARAM_construct_end();
    // A failed fetch also leaves the context null, so this one test covers both, and the free
    // functions accept null.
    if (!m_state->ctx || EVP_MAC_init(m_state->ctx, key.data(), key.size(), params) != 1) {
        EVP_MAC_CTX_free(m_state->ctx);
        EVP_MAC_free(m_state->mac);
        delete m_state;
        throw CryptoError("HMAC setup failed");
    }
}

HmacContext::~HmacContext()
{
    EVP_MAC_CTX_free(m_state->ctx);
    EVP_MAC_free(m_state->mac);
    delete m_state;
}

// Authenticates a followed by b as one message, so the caller need not join them. The boundary
// does not count: "ab" with "c" gives the same result as "a" with "bc". The output needs room for
// the full digest, 64 bytes for SHA-512.
bool HmacContext::compute(const unsigned char* a, std::size_t aLength, const unsigned char* b, std::size_t bLength,
                          unsigned char* out)
{
    std::size_t written = 0;
    // A null key re-initialises the context with the key it already holds (the padded key blocks
    // are kept, so no key schedule is redone per call).
    return EVP_MAC_init(m_state->ctx, nullptr, 0, nullptr) == 1 && EVP_MAC_update(m_state->ctx, a, aLength) == 1
        && (bLength == 0 || EVP_MAC_update(m_state->ctx, b, bLength) == 1)
        && EVP_MAC_final(m_state->ctx, out, &written, m_size) == 1 && written == m_size;
}

// The time depends on the length alone; both buffers must hold that many bytes.
bool equalConstantTime(const void* a, const void* b, std::size_t length)
{
    return CRYPTO_memcmp(a, b, length) == 0;
}

void wipe(void* data, std::size_t length)
{
    // Makes null or empty buffers a no-op, so callers need not check first.
    if (data && length)
        OPENSSL_cleanse(data, length);
}

} // namespace Crypto
