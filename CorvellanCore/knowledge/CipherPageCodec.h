#pragma once

#include "platform/Crypto.h"

#include <cstdint>
#include <memory>

// The page formats the encrypted page layer reads and writes. sqlcipher4 is the format of every
// vault; sqlcipher3 exists so that tests can check the transform against the sqlcipher 3 program.
enum class CipherProfile {
    sqlcipher4, // 4096-byte pages, 80 reserved bytes, HMAC-SHA512, HMAC key by PBKDF2-HMAC-SHA512
    sqlcipher3, // 1024-byte pages, 48 reserved bytes, HMAC-SHA1, HMAC key by PBKDF2-HMAC-SHA1
};

// One page of an encrypted database, transformed in place of SQLite's plaintext page:
//   page 1:  salt (16 bytes) | AES-256-CBC(bytes 16 .. P-R) | IV (16) | HMAC | random filler
//   page n:  AES-256-CBC(bytes 0 .. P-R) | IV (16) | HMAC | random filler
// The HMAC covers the ciphertext, the IV and the page number (4 bytes, little endian). Its key is
// PBKDF2 (2 iterations) of the raw key with the salt XOR 0x3a. The raw 32-byte key encrypts.
// Not thread-safe: one codec per open database file, used by its connection's thread.
class CipherPageCodec {
public:
    static constexpr int saltSize = 16;
    static constexpr int keySize = 32;

    struct Parameters {
        int pageSize;
        int reserve;
        Crypto::Digest hmacDigest;
        int hmacSize;
    };
    static Parameters parameters(CipherProfile profile);

    // key: 32 bytes. Throws Crypto::CryptoError when the library cannot set up its contexts.
    CipherPageCodec(CipherProfile profile, const SecureBytes& key, const unsigned char salt[saltSize]);

    CipherProfile profile() const { return m_profile; }
    int pageSize() const { return m_parameters.pageSize; }
    int reserve() const { return m_parameters.reserve; }
    const unsigned char* salt() const { return m_salt; }
    // Whether both codecs transform pages alike (same profile, key and salt).
    bool sameKeyAndSalt(const CipherPageCodec& other) const;

    // Encrypts one plaintext page (pageSize() bytes) into out (another buffer of the same size).
    // False when the random source or the cipher failed; out then holds nothing of the page.
    [[nodiscard]] bool encode(std::uint32_t pageNumber, const unsigned char* plain, unsigned char* out);
    // Verifies and decrypts one stored page into out. False when the HMAC does not verify (wrong
    // key, damage, tampering, a page moved to another number); out is then all zeros. Page 1
    // comes back with SQLite's file header magic in its first 16 bytes.
    [[nodiscard]] bool decode(std::uint32_t pageNumber, const unsigned char* in, unsigned char* out);
    // Whether a stored page's HMAC verifies under the page number, without decrypting it.
    [[nodiscard]] bool verify(std::uint32_t pageNumber, const unsigned char* in);

private:
    CipherProfile m_profile;
    Parameters m_parameters;
    unsigned char m_salt[saltSize];
    unsigned char m_keyCheck[32]; // HMAC-SHA256 of a fixed text under the key: tells keys apart
    std::unique_ptr<Crypto::AesCbc> m_cipher;
    std::unique_ptr<Crypto::HmacContext> m_hmac;
    Crypto::RandomPool m_random; // IVs and fillers
};
