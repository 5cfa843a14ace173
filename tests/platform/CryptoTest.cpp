// The OpenSSL wrapper against published vectors (RFC 5869, RFC 7914, RFC 4231, NIST SP 800-38A,
// NIST's GCM validation files shipped with python3-cryptography-vectors).
#include "platform/Crypto.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The end is exclusive: range(0xf0, 0xfa) gives the ten bytes f0 to f9. The bounds are int so that
// 0x100 can be passed to include ff.
QByteArray range(int from, int to)
{
    QByteArray out;
    for (int i = from; i < to; ++i)
        out.append(char(i));
    return out;
}

TEST(Crypto, HkdfSha256MatchesRfc5869)
{
    struct Case {
        QByteArray ikm, salt, info;
        // Output length in bytes. SHA-256 yields 32 bytes per round, so 42 needs two rounds and 82
        // needs three (32 + 32 + 18), which covers cutting the last one short.
        int length;
        const char* okm;
    };
    const Case cases[] = {
        {QByteArray(22, 0x0b), range(0, 13), range(0xf0, 0xfa), 42,
         "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"},
        {range(0, 0x50), range(0x60, 0xb0), range(0xb0, 0x100), 82,
         "b11e398dc80327a1c8e7f78c596a49344f012eda2d4efad8a050cc4c19afa97c59045a99cac7827271cb41c65e590e09da3275600c2f09b836779"
         "3a9aca3db71cc30c58179ec3e87c14c01d5c1f3434f1d87"},
        {QByteArray(22, 0x0b), QByteArray(), QByteArray(), 42,
         "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Crypto::hkdfSha256(test.ikm, test.salt, test.info, std::size_t(test.length)).toByteArray().toHex(), test.okm);
}

TEST(Crypto, Pbkdf2MatchesRfc7914AndRefusesZeroIterations)
{
    // 64 bytes are two SHA-256 outputs, so the joining of derived blocks is checked along with the
    // first one.
    auto derived = Crypto::pbkdf2(Crypto::Digest::sha256, "passwd", "salt", 1, 64);
    ASSERT_TRUE(derived);
    EXPECT_EQ(derived->toByteArray().toHex(),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    derived = Crypto::pbkdf2(Crypto::Digest::sha256, "Password", "NaCl", 80000, 64);
    ASSERT_TRUE(derived);
    EXPECT_EQ(derived->toByteArray().toHex(),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    // Zero iterations come back as an empty result, not as an exception, so callers have to test
    // the value before using it.
    EXPECT_FALSE(Crypto::pbkdf2(Crypto::Digest::sha256, "x", "salt", 0, 32));
}

TEST(Crypto, HashesHmacAndCbcMatchPublishedVectors)
{
    EXPECT_EQ(Crypto::sha256("abc").toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // RFC 4231, test case 2.
    EXPECT_EQ(Crypto::hmac(Crypto::Digest::sha256, "Jefe", "what do ya want for nothing?").toHex(),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    const QByteArray expected512 =
        "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737";
    EXPECT_EQ(Crypto::hmac(Crypto::Digest::sha512, "Jefe", "what do ya want for nothing?").toHex(), expected512);
    // The reusable context gives the same value on every call, the message given in two parts.
    Crypto::HmacContext context(Crypto::Digest::sha512, SecureBytes(QByteArrayView("Jefe")));
    std::array<unsigned char, 64> out{};
    const QByteArray message = "what do ya want for nothing?";
    // The second round would give another value if the context kept state from the first.
    for (int round = 0; round < 2; ++round) {
        // The 28-byte message is split after "what do ya", into 10 and 18 bytes. The result must
        // equal the one-piece HMAC above, so the cut may not influence it.
        ASSERT_TRUE(context.compute(reinterpret_cast<const unsigned char*>(message.constData()), 10,
                                    reinterpret_cast<const unsigned char*>(message.constData()) + 10, std::size_t(message.size() - 10),
                                    out.data()));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(out.data()), 64).toHex(), expected512);
    }

    // NIST SP 800-38A, F.2.5 and F.2.6 (CBC-AES256).
    const SecureBytes key(hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
    const QByteArray iv = hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                 "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const QByteArray cipher = hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                  "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    Crypto::AesCbc cbc(key);
    // As large as the plaintext, since this mode adds no padding: 64 bytes in, 64 bytes out.
    QByteArray buffer(plain.size(), 0);
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.constData());
    // Encryption and decryption take turns on one object. The second round shows that each call
    // starts from the given IV and not from the chaining state of the call before.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(cbc.encrypt(ivBytes, reinterpret_cast<const unsigned char*>(plain.constData()),
                                reinterpret_cast<unsigned char*>(buffer.data()), std::size_t(plain.size())));
        EXPECT_EQ(buffer, cipher);
        ASSERT_TRUE(cbc.decrypt(ivBytes, reinterpret_cast<const unsigned char*>(cipher.constData()),
                                reinterpret_cast<unsigned char*>(buffer.data()), std::size_t(cipher.size())));
        EXPECT_EQ(buffer, plain);
    }
    // 15 bytes are not a whole number of 16-byte blocks, and without padding such a length is
    // refused.
    EXPECT_FALSE(cbc.encrypt(ivBytes, reinterpret_cast<const unsigned char*>(plain.constData()),
                             reinterpret_cast<unsigned char*>(buffer.data()), 15));
}

// One test case of a validation file. Values stay as hex text under the names used in the file and
// are decoded only when needed; fail marks a case whose authentication must not succeed.
struct GcmVector {
    QMap<QByteArray, QByteArray> fields;
    bool fail = false;
};

// Reads line by line: a Count line closes the vector in progress and starts the next. A file that
// cannot be opened gives an empty list, which the caller notices only through its totals.
QList<GcmVector> readGcmFile(const QString& path)
{
    QFile file(path);
    QList<GcmVector> vectors;
    if (!file.open(QIODevice::ReadOnly))
        return vectors;
    GcmVector current;
    // False until the first Count line, so that the file's header is passed over and no empty
    // vector is stored.
    bool open = false;
    for (QByteArray line : file.readAll().split('\n')) {
        // Trimming also removes the space after an equals sign that has no value: "PT = " becomes
        // "PT =". That is why empty fields need the separate last branch below.
        line = line.trimmed();
        if (line.startsWith("Count = ")) {
            if (open)
                vectors.append(current);
            current = GcmVector();
            open = true;
        } else if (open && line == "FAIL") {
            current.fail = true;
        } else if (open && line.contains(" = ")) {
            const qsizetype at = line.indexOf(" = ");
            // Skips the three characters of the separator: in "Tag = ab" it is found at 3, so the
            // value starts at 6.
            current.fields.insert(line.left(at), line.mid(at + 3));
        } else if (open && line.contains(" =")) {
            current.fields.insert(line.left(line.indexOf(" =")), QByteArray());
        }
    }
    // No Count line follows the last vector, so it has to be added here.
    if (open)
        vectors.append(current);
    return vectors;
}

TEST(Crypto, AesGcmPassesNistValidationFiles)
{
    // Debian's python3-cryptography-vectors; another Python on PATH may carry its own copy.
    QDir folder(QStringLiteral("/usr/lib/python3/dist-packages/cryptography_vectors/ciphers/AES/GCM"));
    // Only when the system folder is absent is Python asked where its own copy of the module lies.
    if (!folder.exists()) {
        QM_REQUIRE_PYTHON_MODULE("cryptography_vectors");
        const auto located = TestEnvironment::runPython(
            "import os, cryptography_vectors\nprint(os.path.join(os.path.dirname(cryptography_vectors.__file__), 'ciphers', 'AES', 'GCM'))");
        ASSERT_TRUE(located.ok());
        folder.setPath(QString::fromUtf8(located.standardOutput.trimmed()));
    }
    int encrypted = 0, decrypted = 0, refused = 0;
    for (const char* bits : {"128", "192", "256"}) {
        for (const GcmVector& v : readGcmFile(folder.filePath(QStringLiteral("gcmEncryptExtIV%1.rsp").arg(QLatin1String(bits))))) {
            // The vector's tag also sets the tag length to request, so shortened tags are tested
            // as well as full 16-byte ones.
            const QByteArray tag = hex(v.fields["Tag"]);
            const auto sealed = Crypto::aesGcmEncrypt(hex(v.fields["Key"]), hex(v.fields["IV"]), hex(v.fields["AAD"]),
                                                      hex(v.fields["PT"]), std::size_t(tag.size()));
            ASSERT_EQ(sealed.ciphertext, hex(v.fields["CT"])) << bits << " " << v.fields["Key"].constData();
            ASSERT_EQ(sealed.tag, tag);
            ++encrypted;
        }
        for (const GcmVector& v : readGcmFile(folder.filePath(QStringLiteral("gcmDecrypt%1.rsp").arg(QLatin1String(bits))))) {
            const auto opened = Crypto::aesGcmDecrypt(hex(v.fields["Key"]), hex(v.fields["IV"]), hex(v.fields["AAD"]),
                                                      hex(v.fields["CT"]), hex(v.fields["Tag"]));
            // Decryption must give a value exactly when the vector is not marked FAIL. An
            // unexpected success is as much an error as an unexpected refusal.
            ASSERT_EQ(opened.has_value(), !v.fail) << bits << " " << v.fields["Key"].constData();
            if (opened) {
                ASSERT_EQ(opened->toByteArray(), hex(v.fields["PT"]));
            }
            v.fail ? ++refused : ++decrypted;
        }
    }
    // A missing file yields no vectors and its loop would pass without checking anything. These
    // lower limits turn that into a failure.
    EXPECT_GT(encrypted, 1000);
    EXPECT_GT(decrypted, 1000);
    EXPECT_GT(refused, 100);
}

TEST(Crypto, CombinedBoxesAndTheirFailures)
{
    const SecureBytes key = Crypto::randomKey(32);
    const QByteArray box = Crypto::sealCombined(key.view(), "thirty-two bytes of data key ...");
    // The plaintext is 32 bytes long; a 12-byte nonce and a 16-byte tag bring the box to 60.
    ASSERT_EQ(box.size(), 12 + 32 + 16);
    EXPECT_NE(box, Crypto::sealCombined(key.view(), "thirty-two bytes of data key ...")) << "a fresh nonce per seal";
    auto opened = Crypto::openCombined(key.view(), box);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->toByteArray(), "thirty-two bytes of data key ...");
    QByteArray flipped = box;
    // Changing a single bit must be enough for authentication to fail.
    flipped[20] = char(flipped[20] ^ 1);
    EXPECT_FALSE(Crypto::openCombined(key.view(), flipped));
    // 27 bytes is one less than nonce and tag together, so the box is too short even for an empty
    // message.
    EXPECT_FALSE(Crypto::openCombined(key.view(), box.left(27)));
    EXPECT_FALSE(Crypto::openCombined(Crypto::randomKey(32).view(), box));
    // A key of the wrong length throws, whereas a box that does not open returns an empty result.
    EXPECT_THROW(Crypto::sealCombined("short key", "x"), Crypto::CryptoError);
}

// Reports failure without touching the buffer, so zeros found there afterwards were written by the
// code under test.
bool failingSource(unsigned char*, std::size_t)
{
    return false;
}

TEST(Crypto, RandomSourceIsCheckedAndChoicesAreUniform)
{
    std::array<int, 32> counts{};
    for (int i = 0; i < 32000; ++i)
        ++counts[Crypto::randomUniform(32)];
    for (int count : counts) {
        EXPECT_GT(count, 800); // expected 1000 each; these bounds are ~6 standard deviations out
        EXPECT_LT(count, 1200);
    }
    // The source is shared by all of Crypto, so it must be put back before the test ends. The
    // checks in between are EXPECT, which do not return early and so cannot skip the restore.
    const auto previous = Crypto::setRandomSource(&failingSource);
    // Starts with non-zero bytes so that clearing the buffer is visible.
    unsigned char buffer[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_FALSE(Crypto::fillRandom(buffer, sizeof buffer));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(buffer), 8), QByteArray(8, 0)) << "nothing half-random is left";
    EXPECT_THROW(Crypto::randomBytes(16), Crypto::CryptoError);
    EXPECT_THROW(Crypto::randomKey(32), Crypto::CryptoError);
    EXPECT_THROW(Crypto::randomUniform(32), Crypto::CryptoError);
    // The key has a valid length here, so the exception comes from the failed nonce and not from
    // the key.
    EXPECT_THROW(Crypto::sealCombined(QByteArray(32, 'k'), "x"), Crypto::CryptoError);
    Crypto::setRandomSource(previous);
    EXPECT_EQ(Crypto::randomBytes(16).size(), 16);
}

TEST(Crypto, RandomPoolNeverHandsOutAPieceTwiceNotEvenAcrossAFork)
{
    Crypto::RandomPool pool(64);
    QSet<QByteArray> seen;
    // Four pieces use up one 64-byte block, so 40 pieces end exactly on a block boundary and
    // nothing is left in the pool.
    for (int i = 0; i < 40; ++i) { // ten blocks, pieces of 16 bytes
        QByteArray piece(16, 0);
        ASSERT_TRUE(pool.fill(piece.data(), 16));
        EXPECT_FALSE(seen.contains(piece));
        seen.insert(piece);
    }
    QByteArray large(100, 0); // more than a block: straight from the source
    ASSERT_TRUE(pool.fill(large.data(), 100));
    EXPECT_NE(large, QByteArray(100, 0));

    // A child process copies the pool with its unused bytes; it must draw a block of its own.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    QByteArray mine(16, 0);
    ASSERT_TRUE(pool.fill(mine.data(), 16)); // a fresh block: 48 bytes are left over
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit so that it neither returns into gtest nor flushes output
    // buffers copied from the parent. Its status is 0 only if the fill and the whole write
    // succeeded.
    if (child == 0) {
        unsigned char piece[16] = {};
        const bool ok = pool.fill(piece, sizeof piece);
        _exit(ok && write(fds[1], piece, sizeof piece) == ssize_t(sizeof piece) ? 0 : 1);
    }
    // With the parent's write end closed, the read below sees end of file if the child dies
    // without writing; otherwise it would wait forever.
    close(fds[1]);
    QByteArray childPiece(16, 0);
    EXPECT_EQ(read(fds[0], childPiece.data(), 16), 16);
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QByteArray parentPiece(16, 0);
    // Served from the 48 bytes left before the fork. A child that went on using its copy would
    // have drawn these same 16 bytes.
    ASSERT_TRUE(pool.fill(parentPiece.data(), 16));
    EXPECT_NE(childPiece, parentPiece) << "parent and child would write the same IV";

    // A pool that must draw while the source fails reports it and leaves nothing in the output.
    Crypto::RandomPool empty(64);
    const auto previous = Crypto::setRandomSource(&failingSource);
    unsigned char buffer[16];
    // A non-zero pattern, so that the zeros expected below prove the output was cleared.
    std::memset(buffer, 0xee, sizeof buffer);
    EXPECT_FALSE(empty.fill(buffer, sizeof buffer));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(buffer), 16), QByteArray(16, 0));
    Crypto::setRandomSource(previous);
    // The same pool works again once the source does, so a failed draw must not be counted as
    // stock.
    EXPECT_TRUE(empty.fill(buffer, sizeof buffer));
}

TEST(Crypto, SecureBytesAreEmptiedWhenMovedOrCleared)
{
    SecureBytes key(QByteArrayView("0123456789abcdef0123456789abcdef"));
    // The copy owns its bytes: it stays intact when key is moved from and when moved is cleared,
    // which the last comparison relies on.
    SecureBytes copy = key;
    EXPECT_EQ(copy, key);
    SecureBytes moved = std::move(key);
    EXPECT_TRUE(key.isEmpty()); // NOLINT(bugprone-use-after-move): the moved-from state is the point
    EXPECT_EQ(moved, copy);
    moved.clear();
    EXPECT_TRUE(moved.isEmpty());
    EXPECT_NE(moved, copy);
}

} // namespace
