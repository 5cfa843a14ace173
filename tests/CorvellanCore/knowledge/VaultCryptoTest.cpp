// The vault key hierarchy, checked against python3-cryptography in both directions.
#include "knowledge/VaultCrypto.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using Kind = VaultCryptoError::Kind;

// Runs the call and returns the kind of the VaultCryptoError it threw, or nullopt if it returned
// normally. Other exception types pass through and fail the test, so an expected kind cannot be
// met by an unrelated error.
template <typename F>
std::optional<Kind> errorOf(F&& f)
{
    try {
        f();
    } catch (const VaultCryptoError& error) {
        return error.kind();
    }
    return std::nullopt;
}

// A bundle made cheaply (1000 iterations) for the tests that are not about the derivation cost.
VaultKeyBundle cheapBundle(const SecureBytes& dek, const QString& password, const QString& code)
{
    // makeBundle supplies the recovery fields, which stay as they are. The three password fields
    // are replaced together, because salt, count and wrapped key have to belong to one derivation:
    // with one of them left over, unlock would derive another key and report wrongPassword.
    VaultKeyBundle bundle = VaultCrypto::makeBundle(dek, password, code);
    bundle.passwordSalt = VaultCrypto::randomBytes(16);
    bundle.passwordIterations = 1000;
    const auto key = Crypto::pbkdf2(Crypto::Digest::sha256, password.toUtf8(), bundle.passwordSalt, 1000, 32);
    bundle.passwordWrappedKey = VaultCrypto::wrap(dek, *key);
    return bundle;
}

// Reads the bundle from standard input and takes password, recovery code and invite code as
// arguments. A wrapped key is a 12-byte nonce followed by ciphertext and tag. The script
// normalizes the recovery code itself but uses the invite code as given, so the caller has to pass
// that one in upper case and without hyphens. It prints the data key as hex once for the password,
// once for the recovery code and once per participant, there with the id in front.
const char* const pythonUnwrap = R"(
import sys, json, base64, hashlib
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives.kdf.hkdf import HKDF
from cryptography.hazmat.primitives import hashes
b = json.loads(sys.stdin.read())
password, code = sys.argv[1], sys.argv[2]
def opened(key, field):
    box = base64.b64decode(field, validate=True)
    return AESGCM(key).decrypt(box[:12], box[12:], None)
k = hashlib.pbkdf2_hmac('sha256', password.encode('utf-8'), base64.b64decode(b['passwordSalt']), b['passwordIterations'], 32)
norm = ''.join(c for c in code.upper() if c in 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567')
r = HKDF(hashes.SHA256(), 32, base64.b64decode(b['recoverySalt']), b'Corvellan vault recovery').derive(norm.encode())
print(opened(k, b['passwordWrappedKey']).hex())
print(opened(r, b['recoveryWrappedKey']).hex())
for w in b.get('participantWraps') or []:
    p = HKDF(hashes.SHA256(), 32, base64.b64decode(w['salt']), b'Corvellan vault participant').derive(sys.argv[3].encode())
    print(w['participantId'], opened(p, w['wrappedKey']).hex())
)";

// Makes a bundle that differs in form from our own writer's: indented, keys in another order, one
// unknown key, and slashes escaped as \/. The bundle travels as a string inside the outer JSON, so
// this exact text reaches the C++ reader instead of being parsed and written anew. The password
// holds umlauts and an emoji, so both sides have to agree on UTF-8 before the derivation.
const char* const pythonMake = R"(
import os, json, base64, hashlib, secrets
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives.kdf.hkdf import HKDF
from cryptography.hazmat.primitives import hashes
alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567'
dek = os.urandom(32)
password = 'Grüße, 🗝 vault!'
code = ''.join(secrets.choice(alphabet) for _ in range(32))
invite = ''.join(secrets.choice(alphabet) for _ in range(32))
def sealed(key):
    nonce = os.urandom(12)
    return base64.b64encode(nonce + AESGCM(key).encrypt(nonce, dek, None)).decode()
ps, rs, ws = os.urandom(16), os.urandom(16), os.urandom(16)
pk = hashlib.pbkdf2_hmac('sha256', password.encode('utf-8'), ps, 600000, 32)
rk = HKDF(hashes.SHA256(), 32, rs, b'Corvellan vault recovery').derive(code.encode())
wk = HKDF(hashes.SHA256(), 32, ws, b'Corvellan vault participant').derive(invite.encode())
bundle = {'recoveryWrappedKey': sealed(rk), 'unknownKey': [1, 2], 'passwordIterations': 600000,
          'formatVersion': 1, 'passwordSalt': base64.b64encode(ps).decode(), 'recoverySalt': base64.b64encode(rs).decode(),
          'passwordWrappedKey': sealed(pk),
          'participantWraps': [{'participantId': 'anna', 'salt': base64.b64encode(ws).decode(), 'wrappedKey': sealed(wk),
                                'createdAt': 760000000.25}]}
text = json.dumps(bundle, indent=2).replace('/', '\\/')
print(json.dumps({'bundle': text, 'dek': dek.hex(), 'password': password, 'code': code, 'invite': invite}))
)";

// The first half lets Python open a bundle made here, the second opens a Python bundle here. A
// mistake made the same way in wrapping and unwrapping would pass a round trip within C++, but not
// this test.
TEST(VaultCrypto, PythonCryptographyUnwrapsOurBundleAndWeUnwrapItsBundle)
{
    QM_REQUIRE_PYTHON_MODULE("cryptography");
    const QString password = QStringLiteral("correct horse ✓ battery");
    VaultCrypto::CreatedBundle created = VaultCrypto::createBundle(password);
    VaultCrypto::ParticipantInvite invite = VaultCrypto::makeParticipantWrap(created.dek, QStringLiteral("bert"));
    created.bundle.participantWraps = QList<VaultParticipantWrap>{invite.wrap};
    const QString normalizedInvite = VaultCrypto::normalizeRecoveryCode(invite.code);
    // The recovery code goes in lower case to exercise the script's normalization; the invite code
    // is normalized beforehand because the script derives from it directly.
    auto result = TestEnvironment::runPython(pythonUnwrap, {password, created.recoveryCode.toLower(), normalizedInvite},
                                             created.bundle.toJson());
    ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
    const QByteArray dekHex = created.dek.toByteArray().toHex();
    // The same key three times, from the password, the recovery code and bert's invite, shows that
    // all three wraps hold one data key.
    EXPECT_EQ(result.standardOutput, dekHex + "\n" + dekHex + "\nbert " + dekHex + "\n");

    result = TestEnvironment::runPython(pythonMake);
    ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
    const QJsonObject made = QJsonDocument::fromJson(result.standardOutput).object();
    const QByteArray bundleText = made.value(QStringLiteral("bundle")).toString().toUtf8();
    // Base64 of random bytes may happen to contain no slash, so the text either shows the escaped
    // form or has no slash at all. An unescaped slash alone would mean that the escaping was lost
    // on the way.
    ASSERT_TRUE(bundleText.contains("\\/") || !bundleText.contains('/'));
    const std::optional<VaultKeyBundle> theirs = VaultKeyBundle::fromJson(bundleText);
    ASSERT_TRUE(theirs);
    const QByteArray expected = made.value(QStringLiteral("dek")).toString().toLatin1();
    EXPECT_EQ(VaultCrypto::unlock(*theirs, made.value(QStringLiteral("password")).toString()).toByteArray().toHex(), expected);
    EXPECT_EQ(VaultCrypto::unlockWithRecoveryCode(*theirs, made.value(QStringLiteral("code")).toString()).toByteArray().toHex(),
              expected);
    ASSERT_TRUE(theirs->participantWraps && theirs->participantWraps->size() == 1);
    const VaultParticipantWrap& wrap = theirs->participantWraps->first();
    EXPECT_EQ(wrap.participantId, u"anna");
    // Exact comparison works here, since .25 is a binary fraction and the whole value fits a
    // double without rounding.
    EXPECT_EQ(wrap.createdAt.timeIntervalSinceReferenceDate(), 760000000.25);
    EXPECT_EQ(VaultCrypto::unlock(wrap, made.value(QStringLiteral("invite")).toString()).toByteArray().toHex(), expected);
}

// Covers the bundle as a user gets it: full derivation cost, the printed code in the ways it may
// be typed, and the exact set of stored keys.
TEST(VaultCrypto, NewBundleOpensWithItsSecretsAndStoresSixKeys)
{
    const VaultCrypto::CreatedBundle created = VaultCrypto::createBundle(QStringLiteral("pässwörd"));
    EXPECT_EQ(created.dek.size(), 32u);
    EXPECT_EQ(VaultCrypto::unlock(created.bundle, QStringLiteral("pässwörd")), created.dek);
    const QString code = created.recoveryCode;
    const QString bare = QString(code).remove(QLatin1Char('-'));
    // Case and separators carry no meaning: lower case, no hyphens, spaces, or a hyphen with a
    // line break all have to normalize to the same 32 characters, as the derivation takes those
    // characters as its input.
    for (const QString& form : {code, code.toLower(), bare, QString(code).replace(QLatin1Char('-'), QLatin1Char(' ')),
                                QString(code).replace(QLatin1Char('-'), QStringLiteral(" -\n"))})
        EXPECT_EQ(VaultCrypto::unlockWithRecoveryCode(created.bundle, form), created.dek) << form.toStdString();

    const QJsonObject json = QJsonDocument::fromJson(created.bundle.toJson()).object();
    // QJsonObject returns its keys sorted, so the list is alphabetical. participantWraps is
    // missing because an unset list is left out, not written as null.
    EXPECT_EQ(json.keys(), (QStringList{"formatVersion", "passwordIterations", "passwordSalt", "passwordWrappedKey",
                                        "recoverySalt", "recoveryWrappedKey"}));
    EXPECT_EQ(json.value(QStringLiteral("formatVersion")).toInt(), 1);
    EXPECT_EQ(json.value(QStringLiteral("passwordIterations")).toInt(), 600000);
    EXPECT_FALSE(created.bundle.toJson().contains(' '));
    for (const char* salt : {"passwordSalt", "recoverySalt"})
        EXPECT_EQ(QByteArray::fromBase64(json.value(QLatin1String(salt)).toString().toLatin1()).size(), 16);
    // 60 bytes are the 12-byte nonce, the 32-byte data key and the 16-byte tag.
    for (const char* wrapped : {"passwordWrappedKey", "recoveryWrappedKey"})
        EXPECT_EQ(QByteArray::fromBase64(json.value(QLatin1String(wrapped)).toString().toLatin1()).size(), 60);
    EXPECT_EQ(VaultKeyBundle::fromJson(created.bundle.toJson()), created.bundle);
}

// Damage to the password side is reported as wrongPassword, the same as a mistyped password. The
// recovery side separates a code of the wrong form, malformedRecoveryCode, from a well-formed code
// that does not open the key, wrongRecoveryCode.
TEST(VaultCrypto, WrongSecretsAndDamagedBundlesFailAsTheirCase)
{
    const SecureBytes dek = Crypto::randomKey(32);
    const QString code = VaultCrypto::generateRecoveryCode();
    const VaultKeyBundle bundle = cheapBundle(dek, QStringLiteral("right"), code);
    EXPECT_EQ(VaultCrypto::unlock(bundle, QStringLiteral("right")), dek) << "the stored count is used";
    // Equal inputs must not give equal wrapped keys, because each bundle draws its own random
    // values.
    EXPECT_NE(VaultCrypto::makeBundle(dek, QStringLiteral("right"), code).passwordWrappedKey,
              VaultCrypto::makeBundle(dek, QStringLiteral("right"), code).passwordWrappedKey);

    VaultKeyBundle shortened = bundle;
    // 20 bytes are fewer than the 28 that nonce and tag take alone, so no ciphertext can be read
    // from it.
    shortened.passwordWrappedKey.truncate(20);
    QString changed = code;
    // Swaps the first character for a different one of the same alphabet. The code keeps its form
    // and length, so it fails at opening the key and not at normalization.
    changed[0] = changed[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QString zeroForO = QString(code).remove(QLatin1Char('-'));
    // 0 is not in the alphabet and is dropped instead of being read as O, which leaves 31
    // characters.
    zeroForO[5] = QLatin1Char('0');
    struct Case {
        const char* name;
        std::function<void()> call;
        Kind expected;
    };
    // Changes the count in a copy, so salt and wrapped key stay valid and the count is the sole
    // reason for a failure.
    auto withIterations = [&](std::int64_t count) {
        VaultKeyBundle b = bundle;
        b.passwordIterations = count;
        return b;
    };
    // The count of 2^40 needs more than 32 bits; cut to 32 bits it would become 0. code.left(38)
    // takes the last character off the 39, leaving 31 characters and 7 hyphens, and the appended A
    // makes 33.
    const Case cases[] = {
        {"wrong password", [&] { VaultCrypto::unlock(bundle, QStringLiteral("Right")); }, Kind::wrongPassword},
        {"wrapped key cut to 20 bytes", [&] { VaultCrypto::unlock(shortened, QStringLiteral("right")); }, Kind::wrongPassword},
        {"zero iterations", [&] { VaultCrypto::unlock(withIterations(0), QStringLiteral("right")); }, Kind::wrongPassword},
        {"negative iterations", [&] { VaultCrypto::unlock(withIterations(-5), QStringLiteral("right")); }, Kind::wrongPassword},
        {"iterations above ten million", [&] { VaultCrypto::unlock(withIterations(10000001), QStringLiteral("right")); },
         Kind::wrongPassword},
        {"iterations of 2^40", [&] { VaultCrypto::unlock(withIterations(std::int64_t(1) << 40), QStringLiteral("right")); },
         Kind::wrongPassword},
        {"one code character changed", [&] { VaultCrypto::unlockWithRecoveryCode(bundle, changed); }, Kind::wrongRecoveryCode},
        {"31 characters", [&] { VaultCrypto::unlockWithRecoveryCode(bundle, code.left(38)); }, Kind::malformedRecoveryCode},
        {"33 characters", [&] { VaultCrypto::unlockWithRecoveryCode(bundle, code + QStringLiteral("A")); }, Kind::malformedRecoveryCode},
        {"0 for O", [&] { VaultCrypto::unlockWithRecoveryCode(bundle, zeroForO); }, Kind::malformedRecoveryCode},
        {"bundle with a malformed code", [&] { VaultCrypto::makeBundle(dek, QStringLiteral("x"), QStringLiteral("ABC")); },
         Kind::malformedRecoveryCode},
    };
    for (const Case& test : cases)
        EXPECT_EQ(errorOf(test.call), test.expected) << test.name;
    EXPECT_STREQ(VaultCryptoError(Kind::wrongPassword).what(), "VaultCryptoError.wrongPassword");
}

// A new password wraps the same data key again. Recovery code and invites wrap that key on their
// own, so they have to work on after the change without being issued anew.
TEST(VaultCrypto, RewrapAndInviteCodes)
{
    const SecureBytes dek = Crypto::randomKey(32);
    const QString code = VaultCrypto::generateRecoveryCode();
    VaultKeyBundle bundle = cheapBundle(dek, QStringLiteral("old"), code);
    const auto anna = VaultCrypto::makeParticipantWrap(dek, QStringLiteral("anna"));
    const auto bert = VaultCrypto::makeParticipantWrap(dek, QStringLiteral("bert"));
    bundle.participantWraps = QList<VaultParticipantWrap>{anna.wrap, bert.wrap};
    EXPECT_EQ(anna.wrap.wrappedKey.size(), 60);
    // The distance is taken as an absolute value with five seconds of room, as the clock moves on
    // between making the wrap and this check.
    EXPECT_LE(std::abs(anna.wrap.createdAt.timeIntervalSince(Date::now())), 5.0);

    // Takes the data key itself and not the old password, so a caller has to have unlocked the
    // vault before.
    const VaultKeyBundle rewrapped = VaultCrypto::rewrap(dek, QStringLiteral("new"), bundle);
    EXPECT_EQ(errorOf([&] { VaultCrypto::unlock(rewrapped, QStringLiteral("old")); }), Kind::wrongPassword);
    EXPECT_EQ(VaultCrypto::unlock(rewrapped, QStringLiteral("new")), dek);
    // The bundle came in with 1000 iterations. Rewrapping does not carry that count over but uses
    // the full 600000, so an old cheap count ends with the next password change.
    EXPECT_EQ(rewrapped.passwordIterations, 600000);
    EXPECT_EQ(rewrapped.formatVersion, bundle.formatVersion);
    EXPECT_EQ(rewrapped.recoverySalt, bundle.recoverySalt);
    EXPECT_EQ(rewrapped.recoveryWrappedKey, bundle.recoveryWrappedKey);
    EXPECT_EQ(rewrapped.participantWraps, bundle.participantWraps);
    EXPECT_EQ(VaultCrypto::unlockWithRecoveryCode(rewrapped, code), dek);
    EXPECT_EQ(VaultCrypto::unlock(rewrapped.participantWraps->at(0), anna.code), dek);
    EXPECT_EQ(VaultCrypto::unlock(rewrapped.participantWraps->at(1), bert.code.toLower()), dek);
    // Anna's code has the right form but does not open Bert's wrap, hence wrongInviteCode. The
    // next line leaves 8 letters of the alphabet, NOTACODE, and fails on form, with the same kind
    // that recovery codes use.
    EXPECT_EQ(errorOf([&] { VaultCrypto::unlock(bert.wrap, anna.code); }), Kind::wrongInviteCode);
    EXPECT_EQ(errorOf([&] { VaultCrypto::unlock(bert.wrap, QStringLiteral("not a code")); }), Kind::malformedRecoveryCode);

    const VaultKeyBundle reread = *VaultKeyBundle::fromJson(rewrapped.toJson());
    EXPECT_EQ(reread, rewrapped);
    // Equal bundles need equal hashes, or a lookup in QHash or QSet would miss a bundle that was
    // written and read again.
    EXPECT_EQ(qHash(reread), qHash(rewrapped));
}

// Reading tolerates what a later writer may add and a null list, but refuses the whole bundle when
// a required field is missing or has the wrong type.
TEST(VaultCrypto, BundleJsonReadingTable)
{
    const VaultKeyBundle bundle = cheapBundle(Crypto::randomKey(32), QStringLiteral("pw"), VaultCrypto::generateRecoveryCode());
    const QJsonObject base = QJsonDocument::fromJson(bundle.toJson()).object();
    // Each variant starts from a fresh copy of the valid bundle, so a row contains one change. The
    // indented output also has the reader meet white space that our own compact writer does not
    // produce.
    auto variant = [&](const std::function<void(QJsonObject&)>& change) {
        QJsonObject o = base;
        change(o);
        return QJsonDocument(o).toJson(QJsonDocument::Indented);
    };
    struct Case {
        const char* name;
        QByteArray json;
        bool readable;
    };
    const Case cases[] = {
        {"participantWraps null", variant([](QJsonObject& o) { o.insert(QStringLiteral("participantWraps"), QJsonValue::Null); }), true},
        {"an unknown key", variant([](QJsonObject& o) { o.insert(QStringLiteral("later"), 3); }), true},
        {"no passwordSalt", variant([](QJsonObject& o) { o.remove(QStringLiteral("passwordSalt")); }), false},
        {"iterations as text", variant([](QJsonObject& o) { o.insert(QStringLiteral("passwordIterations"), QStringLiteral("600000")); }),
         false},
        {"iterations not whole", variant([](QJsonObject& o) { o.insert(QStringLiteral("passwordIterations"), 1000.5); }), false},
        {"salt not Base64", variant([](QJsonObject& o) { o.insert(QStringLiteral("recoverySalt"), QStringLiteral("@@@@")); }), false},
        {"salt without padding",
         variant([](QJsonObject& o) {
             // A 16-byte salt encodes to 24 characters ending in two '='. Without them 22 remain,
             // and the reader takes this as invalid Base64 instead of filling up the padding.
             o.insert(QStringLiteral("recoverySalt"), o.value(QStringLiteral("recoverySalt")).toString().remove(QLatin1Char('=')));
         }),
         false},
        {"participant without salt",
         variant([](QJsonObject& o) {
             // wrappedKey and createdAt have valid types here, so the missing salt is what makes
             // the bundle unreadable; the entry is not just skipped.
             o.insert(QStringLiteral("participantWraps"),
                      QJsonArray{QJsonObject{{"participantId", "x"}, {"wrappedKey", "AAAA"}, {"createdAt", 1.5}}});
         }),
         false},
        {"empty participant list", variant([](QJsonObject& o) { o.insert(QStringLiteral("participantWraps"), QJsonArray()); }), true},
        {"not JSON", QByteArray("{\"formatVersion\": 1"), false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(VaultKeyBundle::fromJson(test.json).has_value(), test.readable) << test.name;
    // Picked by index: 0 is the null row and 8 the empty list. A row inserted before either of
    // them shifts these numbers.
    const auto withNull = VaultKeyBundle::fromJson(cases[0].json);
    EXPECT_FALSE(withNull->participantWraps.has_value());
    const auto withEmpty = VaultKeyBundle::fromJson(cases[8].json);
    ASSERT_TRUE(withEmpty->participantWraps.has_value());
    // No list and an empty list stay distinct: null reads as unset, while an empty list is kept
    // and written again as [].
    EXPECT_TRUE(withEmpty->toJson().contains("\"participantWraps\":[]"));
}

// Checks form and distribution over many codes first, then which spellings normalization accepts.
TEST(VaultCrypto, RecoveryCodesAreUniformBase32InEightGroups)
{
    QM_REQUIRE_PYTHON_MODULE("base64");
    const QRegularExpression grouped(QStringLiteral("^[A-Z2-7]{4}(-[A-Z2-7]{4}){7}$"));
    QSet<QString> seen;
    QByteArray normalized;
    QHash<QChar, int> counts;
    for (int i = 0; i < 10000; ++i) {
        const QString code = VaultCrypto::generateRecoveryCode();
        // 32 characters in eight groups of four, with 7 hyphens between them.
        ASSERT_EQ(code.size(), 39);
        ASSERT_TRUE(grouped.match(code).hasMatch()) << code.toStdString();
        // Positions count from 1, so the first hyphen, the fifth character, is at index 4.
        for (int position : {5, 10, 15, 20, 25, 30, 35})
            ASSERT_EQ(code.at(position - 1), QLatin1Char('-'));
        seen.insert(code);
        const QString bare = VaultCrypto::normalizeRecoveryCode(code);
        for (QChar c : bare)
            ++counts[c];
        // The line break separates the codes for the Python script below, which splits its input
        // at white space.
        normalized += bare.toLatin1() + '\n';
    }
    EXPECT_EQ(seen.size(), 10000);
    ASSERT_EQ(counts.size(), 32);
    // 10,000 codes of 32 characters give 320,000 characters over 32 letters and digits. The
    // standard deviation is about 98, so the margin of 600 is about six of them: chance hardly
    // ever leaves it, while a bias from a poor mapping of random bytes would.
    for (int count : counts) { // 10,000 each expected
        EXPECT_GT(count, 9400);
        EXPECT_LT(count, 10600);
    }
    // An independent Base32 decoder reads every code as 20 bytes (160 random bits).
    const auto result = TestEnvironment::runPython(
        "import sys, base64\nn = 0\nfor line in sys.stdin.read().split():\n    assert len(base64.b32decode(line)) == 20\n    n += 1\nprint(n)",
        {}, normalized);
    ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
    EXPECT_EQ(result.standardOutput.trimmed(), "10000");

    struct Case {
        QString input;
        bool valid;
    };
    // Holds each character of the alphabet once and in order, so a character lost or misread by
    // normalization shows up in the result.
    const QString sample = QStringLiteral("ABCD-EFGH-IJKL-MNOP-QRST-UVWX-YZ23-4567");
    const Case cases[] = {
        {sample, true},
        {sample.toLower(), true},
        {QStringLiteral("abcdefghijklmnopqrstuvwxyz234567"), true},
        {QStringLiteral("ABCD EFGH\nIJKL\tMNOP-QRST--UVWX.YZ23/4567"), true},
        {QStringLiteral("ABCD-EFGH-IJKL-MNOP-QRST-UVWX-YZ23-456"), false},
        {QStringLiteral("ABCD-EFGH-IJKL-MNOP-QRST-UVWX-YZ23-4568"), false}, // 8 is dropped: 31 left
        {QStringLiteral("ABCD-EFGH-IJKL-MNOP-QRST-UVWX-YZ23-4567A"), false},
        {QStringLiteral("ÄBCD-EFGH-IJKL-MNOP-QRST-UVWX-YZ23-4567"), false}, // Ä is one character, not A
    };
    // Characters outside the alphabet are dropped and not refused, whatever they are; what decides
    // is that exactly 32 remain.
    for (const Case& test : cases) {
        if (test.valid) {
            EXPECT_EQ(VaultCrypto::normalizeRecoveryCode(test.input), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ234567") << test.input.toStdString();
        } else {
            EXPECT_EQ(errorOf([&] { VaultCrypto::normalizeRecoveryCode(test.input); }), Kind::malformedRecoveryCode)
                << test.input.toStdString();
        }
    }
}

// Both length and the mix of character kinds count, and neither makes up for too little of the
// other: 16 lower-case letters are just fair, and 7 characters of four kinds are too short.
TEST(VaultCrypto, StrengthTable)
{
    using S = VaultCrypto::Strength;
    const QString emoji = QStringLiteral("🔑");
    struct Case {
        QString password;
        S expected;
    };
    // Length is counted in characters as a reader sees them, not in UTF-16 units. Eight key emojis
    // take 16 units, and 16 letters would rate fair, yet they are weak like 8 letters. Seven times
    // e with a combining accent takes 14 units and is still too short.
    const Case cases[] = {
        {QStringLiteral("abcdefg"), S::tooShort},
        {QStringLiteral("Ab1!xyz"), S::tooShort},
        {QStringLiteral("abcdefgh"), S::weak},
        {QStringLiteral("abcdef1!"), S::fair},
        {QStringLiteral("abcdefghijkl"), S::fair},
        {QStringLiteral("Abcdefghij1!"), S::strong},
        {QStringLiteral("abcdefghijklmn1!"), S::strong},
        {QStringLiteral("abcdefghijklmnop"), S::fair},
        {emoji.repeated(8), S::weak},
        {QStringLiteral("abcdefgh "), S::weak},
        {QStringLiteral("abcdefghi٣!"), S::fair},        // an Arabic-Indic digit is a number
        {QStringLiteral("éééééééÉ1"), S::fair},          // letters with accents have their case
        {QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"), S::tooShort}, // 7 clusters
    };
    for (const Case& test : cases)
        EXPECT_EQ(VaultCrypto::strength(test.password), test.expected) << test.password.toStdString();
    // The raw values end at 3; a number outside the range gives no strength instead of being
    // clamped to the nearest one.
    EXPECT_EQ(VaultCrypto::strengthFromRawValue(3), S::strong);
    EXPECT_EQ(VaultCrypto::strengthFromRawValue(4), std::nullopt);
    EXPECT_EQ(VaultCrypto::strengthFromRawValue(-1), std::nullopt);
}

// Reports failure without touching the buffer, so code that ignored the result would go on with
// bytes that were not random.
bool failingSource(unsigned char*, std::size_t)
{
    return false;
}

// Salts, nonces and codes all need random bytes. When the source fails, the call has to throw
// instead of returning a box or code built from whatever the buffer held.
TEST(VaultCrypto, AFailingRandomSourceMakesNothing)
{
    // The key is drawn while the source still works; the calls below need it as input.
    const SecureBytes dek = Crypto::randomKey(32);
    const auto previous = Crypto::setRandomSource(&failingSource);
    EXPECT_EQ(errorOf([] { VaultCrypto::createBundle(QStringLiteral("pw")); }), Kind::randomSourceFailed);
    EXPECT_EQ(errorOf([] { VaultCrypto::generateRecoveryCode(); }), Kind::randomSourceFailed);
    EXPECT_EQ(errorOf([&] { VaultCrypto::makeParticipantWrap(dek, QStringLiteral("p")); }), Kind::randomSourceFailed);
    EXPECT_EQ(errorOf([&] { VaultCrypto::seal("data", dek); }), Kind::randomSourceFailed);
    // The source is shared by the whole process: the seal calls below and the tests that run later
    // need the working one back.
    Crypto::setRandomSource(previous);

    // seal passes the cipher's own refusal of a key size on.
    EXPECT_THROW(VaultCrypto::seal("data", SecureBytes(QByteArrayView("short"))), Crypto::CryptoError);
    const QByteArray box = VaultCrypto::seal("some record", dek);
    // Nonce, the 11 bytes of the text and the tag; the ciphertext is as long as the plaintext.
    EXPECT_EQ(box.size(), 12 + 11 + 16);
    EXPECT_EQ(Crypto::openCombined(dek.view(), box)->toByteArray(), "some record");
    // Asking for no bytes is valid and gives an empty result, not an error.
    EXPECT_EQ(VaultCrypto::randomBytes(0).size(), 0);
}

} // namespace

// A box below 28 bytes cannot hold nonce and tag and is told apart from one that has the size but
// fails its tag. A key size the cipher refuses is a third case and comes as Crypto::CryptoError.
TEST(VaultCrypto, OpenTellsAShortBoxFromOneThatDoesNotVerify)
{
    const SecureBytes key = Crypto::randomKey(32);
    const QByteArray box = VaultCrypto::seal("Kontoauszug", key);
    ASSERT_EQ(box.size(), 11 + 28);
    EXPECT_EQ(VaultCrypto::open(box, key), QByteArray("Kontoauszug"));
    // An empty text still makes a 28-byte box, the smallest that opens, and its empty result is a
    // success.
    EXPECT_EQ(VaultCrypto::open(VaultCrypto::seal("", key), key), QByteArray());

    auto boxErrorOf = [](const std::function<void()>& call) -> std::optional<VaultBoxError::Kind> {
        try {
            call();
        } catch (const VaultBoxError& error) {
            return error.kind();
        }
        return std::nullopt;
    };
    QByteArray lastByteChanged = box;
    // Flips one bit in the last byte, which belongs to the tag; nonce and ciphertext stay intact.
    lastByteChanged[box.size() - 1] = char(lastByteChanged[box.size() - 1] ^ 0x80);
    // The length is told before the key is looked at, even a key AES refuses.
    EXPECT_EQ(boxErrorOf([&] { VaultCrypto::open(box.left(27), key); }), VaultBoxError::Kind::incorrectParameterSize);
    EXPECT_EQ(boxErrorOf([&] { VaultCrypto::open({}, SecureBytes(QByteArray(31, 'k'))); }), VaultBoxError::Kind::incorrectParameterSize);
    // 28 bytes pass the length check as a nonce and a tag around an empty text. The bytes taken
    // for the tag are really ciphertext and the start of the true tag, so verification fails.
    EXPECT_EQ(boxErrorOf([&] { VaultCrypto::open(box.left(28), key); }), VaultBoxError::Kind::authenticationFailure);
    EXPECT_EQ(boxErrorOf([&] { VaultCrypto::open(lastByteChanged, key); }), VaultBoxError::Kind::authenticationFailure);
    EXPECT_EQ(boxErrorOf([&] { VaultCrypto::open(box, Crypto::randomKey(32)); }), VaultBoxError::Kind::authenticationFailure);
    // The same 31-byte key as above, now with a box of full length: the length check passes and
    // the refusal of the key comes through.
    EXPECT_THROW(VaultCrypto::open(box, SecureBytes(QByteArray(31, 'k'))), Crypto::CryptoError);
    EXPECT_STREQ(VaultBoxError(VaultBoxError::Kind::authenticationFailure).what(), "VaultBoxError.authenticationFailure");
}
