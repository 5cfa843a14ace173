// Sealing and opening of payloads, checked against python3-cryptography's AESGCM and Python's json
// in both directions, the published GCM test cases, and boxes that must fail.
#include "CorvellanCore/cloud/CloudTesting.h"
#include "support/TestEnvironment.h"

#include "cloud/CloudSchema.h"

#include <QJsonArray>
#include <QRandomGenerator>

#include <cmath>
#include <limits>

using namespace CloudTesting;

namespace {

using Kind = CloudSealingError::Kind;

// Tests the encrypted form of the payloads, in which a box is a 12-byte nonce, the ciphertext and
// a 16-byte tag. Two embedded Python scripts act as an independent partner: one opens boxes made
// here, the other seals texts that are then opened here, with JSON passed over standard input and
// output. Published vectors pin the cipher itself, and the remaining tests cover what must fail,
// with which kind of error, and in which order the checks run. Keys come from seeded generators so
// that a failure can be repeated, while nonces are expected to be fresh for every seal.
SecureBytes keyOf(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return SecureBytes(bytes);
}

QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text)); }

// Turns an expected exception into a value that can be compared. An empty result means that the
// call succeeded, so a comparison with a kind also fails when nothing was thrown. Exceptions of
// another type pass through and fail the test by themselves.
template <typename F>
std::optional<Kind> failureOf(F&& f)
{
    try {
        f();
    } catch (const CloudSealingError& error) {
        return error.kind();
    }
    return std::nullopt;
}

// Opens every box with AESGCM, reads the JSON with Python's json (NaN and repeated keys refused)
// and compares it with the object written out below, type for type: an integer must arrive as a
// JSON integer, a truth value as true or false; a time may arrive as an integer when it is whole.
const char* const pythonOpens = R"PY(
import sys, json, base64
from cryptography.hazmat.primitives.ciphers.aead import AESGCM

def refuse_constant(name):
    raise ValueError("constant " + name)
def no_repeats(pairs):
    keys = [k for k, _ in pairs]
    if len(keys) != len(set(keys)):
        raise ValueError("repeated key")
    return dict(pairs)

def same(got, want, path):
    if isinstance(want, bool) or isinstance(got, bool):
        ok = type(got) is type(want) and got == want
    elif isinstance(want, float):
        ok = type(got) in (int, float) and got == want
    elif isinstance(want, int):
        ok = type(got) is int and got == want
    elif isinstance(want, dict):
        if type(got) is not dict or set(got) != set(want):
            return [path + ": keys " + repr(sorted(got) if type(got) is dict else got)]
        return [e for k in want for e in same(got[k], want[k], path + "." + k)]
    elif isinstance(want, list):
        if type(got) is not list or len(got) != len(want):
            return [path + ": list"]
        return [e for i, (g, w) in enumerate(zip(got, want)) for e in same(g, w, path + "[%d]" % i)]
    else:
        ok = type(got) is type(want) and got == want
    return [] if ok else [path + ": " + repr(got)]

recurrence = {"rhythm": "quarterly", "every": 2, "startDate": 60.5, "endDate": 800000000.25, "autoRenewMonths": 12,
              "amount": 89.9, "currency": "EUR", "amountSince": -1.25, "noticeDays": 9007199254740993,
              "noticeTarget": "termEnd"}
expected = {
    "Project": {"name": "Wohnung", "icon": "house", "colorHex": "#2563EB",
                "customIcon": base64.b64encode(b"\x89PNG\r\n\x1a\n\x00\xff").decode(), "versionDefault": "version"},
    "Document": {"filename": "Mietvertrag/2024 \u2013 M\u00fcller.pdf", "type": "document", "kind": "Vertrag", "pageCount": 3,
                 "byteSize": 9007199254740993, "status": "analysed", "extractedText": "Zeile 1\nZeile \"2\"\t\\ \U0001F600",
                 "pageTexts": ["Seite 1", ""], "contentHash": "ab12", "tagIds": ["T1", "T2"], "note": "Notiz",
                 "deadline": {"kind": "reminder", "date": 60.5, "leadDays": 14, "ekIdentifier": "EK-1",
                              "calendarTitle": "Haushalt", "recurrence": recurrence},
                 "creatorName": "Scanner", "sourceURL": "https://example.org/a?b=c", "folderId": "F1", "summary": "Kurz",
                 "autoAttributes": [["Vermieter", "M\u00fcller"], []], "fieldValues": {"FD1": "850,00"}, "fileRevision": 2,
                 "activeVersionId": "V2",
                 "rows": [{"values": {"Menge": "2"}, "checkFailed": True, "computedField": "Summe"},
                          {"values": {}, "checkFailed": False}],
                 "beleg": "{\"betrag\":12.5,\"datum\":\"2024-01-31\"}"},
    "ChatSession": {"title": "Fragen zur Miete", "createdAt": 60.5, "updatedAt": 120.0, "smartSearchId": "S1"},
    "ChatMessage": {"sessionId": "S1", "role": "assistant", "text": "Die Miete betr\u00e4gt 850 \u20ac.",
                    "sources": [{"document": "Mietvertrag.pdf", "page": 2, "docId": "D1", "type": "document",
                                 "projectName": "Wohnung", "projectId": "P1", "heading": "\u00a7 3 \u203a Miete"},
                                {"document": "Nebenkosten.pdf", "docId": "D2"}],
                    "createdAt": 60.5, "device": "Laptop",
                    "attachment": {"docId": "D3", "projectId": "P1", "name": "Foto.jpg"}},
    "Folder": {"parentId": "F0", "name": "Vertr\u00e4ge", "createdAt": 60.5, "icon": "folder", "colorHex": "#FF0000",
               "tagIds": ["T1"], "notes": "Alle Vertr\u00e4ge"},
    "FieldDef": {"name": "Betrag", "type": "currency", "position": -3},
    "SmartSearch": {"name": "Offene Rechnungen", "query": "type:Rechnung tag:offen", "createdAt": 60.5, "colorHex": "#00FF00"},
    "TodoList": {"name": "Einkauf", "position": 4, "createdAt": 60.5},
    "Todo": {"listId": "L1", "title": "Milch", "note": "laktosefrei", "dueAt": 60.5, "done": True, "doneAt": 61.0,
             "doneBy": "Ana", "doneChangedAt": 62.0, "assignedTo": "Ben", "tagIds": ["T1", "T2"], "position": 7,
             "createdAt": 1.0, "modifiedAt": 63.0},
    "DocTemplate": {"name": "K\u00fcndigung", "kind": "Brief", "structure": "## Anrede\n## Text", "tone": "bestimmt",
                    "citeSources": True,
                    "fields": [{"name": "Vertrag", "type": "string", "hint": "Nummer", "question": "Welcher?",
                                "defaultAnswer": "V-1"}, {"name": "Datum", "type": "string"}],
                    "position": 2, "createdAt": 60.5, "modifiedAt": 70.0},
    "Draft": {"title": "K\u00fcndigung Fitness", "kind": "Brief", "templateDocId": "D9", "templateId": "TPL1",
              "task": "K\u00fcndige zum n\u00e4chsten Termin", "tone": "freundlich", "citeSources": True,
              "pinnedDocIds": ["D1", "D2"], "status": "endgueltig", "createdAt": 60.5, "modifiedAt": 80.0,
              "sections": [{"id": "A1", "order": 1, "heading": "Anrede", "text": "Sehr geehrte Damen und Herren,",
                            "sourceIds": ["D1"], "origin": "vonHand", "state": "uebernommen", "lastGenerated": "Hallo,",
                            "modifiedAt": 81.0}],
              "fields": [{"id": "FE1", "order": 1, "name": "Kundennummer", "value": "4711", "type": "number",
                          "suggested": True, "sourceDocId": "D1", "hint": "auf der Rechnung"}],
              "checklist": [{"id": "C1", "text": "Frist genannt?", "outcome": "passed", "note": "steht im zweiten Satz",
                             "mechanical": True, "checkedAt": 82.5}]},
    "DocumentVersion": {"docId": "D1", "createdAt": 60.5, "byteSize": 1024, "contentHash": "ff00",
                        "comment": "zweite Fassung", "storedExt": "pdf", "isActive": False},
}

given = json.load(sys.stdin)
problems, opened = [], []
for entry in given:
    key, box = bytes.fromhex(entry["key"]), base64.b64decode(entry["box"], validate=True)
    plain = AESGCM(key).decrypt(box[:12], box[12:], None)
    if len(box) != len(plain) + 28:
        problems.append(entry["type"] + ": box length")
    try:
        got = json.loads(plain.decode("utf-8"), parse_constant=refuse_constant, object_pairs_hook=no_repeats)
    except ValueError as e:
        problems.append(entry["type"] + ": " + str(e))
        continue
    problems += same(got, expected[entry["type"]], entry["type"])
    opened.append(entry["type"])
print(json.dumps({"opened": opened, "problems": problems}))
)PY";

// Seals texts written by hand (key order, escapes and number forms our writer never uses) and
// prints the boxes.
const char* const pythonSeals = R"PY(
import sys, json, base64, os
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
key = bytes.fromhex(sys.argv[1])
texts = json.load(sys.stdin)
boxes = {}
for name, text in texts.items():
    nonce = os.urandom(12)
    boxes[name] = base64.b64encode(nonce + AESGCM(key).encrypt(nonce, text.encode("utf-8"), None)).decode()
print(json.dumps(boxes))
)PY";

} // namespace

TEST(CloudSealing, PythonOpensOurBoxOfEveryPayloadAndReadsTheExpectedObject)
{
    QM_REQUIRE_PYTHON_MODULE("cryptography");
    const SecureBytes key = keyOf(32, 1);
    QJsonArray boxes;
    // Keys and boxes are bytes, so they cross JSON as hex and Base64 text. The key travels with
    // its box because the shorter keys further down differ from the first one, and the type tells
    // the script which expected object to compare with.
    auto add = [&](QStringView type, const QByteArray& box, const SecureBytes& under) {
        boxes.append(QJsonObject { { "type", type.toString() },
                                   { "key", QString::fromLatin1(under.toByteArray().toHex()) },
                                   { "box", QString::fromLatin1(box.toBase64()) } });
    };
    namespace T = CloudSchema::RecordType;
    // The expected objects in the script are written out separately from the C++ samples. A change
    // to a sample, or a new payload field, has to be made in both places, and the type passed here
    // must be the key used there.
    add(T::project, CloudSealing::seal(fullProject(), key), key);
    add(T::document, CloudSealing::seal(fullDocument(), key), key);
    add(T::chatSession, CloudSealing::seal(fullSession(), key), key);
    add(T::chatMessage, CloudSealing::seal(fullMessage(), key), key);
    add(T::folder, CloudSealing::seal(fullFolder(), key), key);
    add(T::fieldDef, CloudSealing::seal(fullFieldDef(), key), key);
    add(T::smartSearch, CloudSealing::seal(fullSmartSearch(), key), key);
    add(T::todoList, CloudSealing::seal(fullTodoList(), key), key);
    add(T::todo, CloudSealing::seal(fullTodo(), key), key);
    add(T::docTemplate, CloudSealing::seal(fullDocTemplate(), key), key);
    add(T::draft, CloudSealing::seal(fullDraft(), key), key);
    add(T::documentVersion, CloudSealing::seal(fullVersion(), key), key);
    // AES also takes 128- and 192-bit keys; the box is the same standard form.
    for (const qsizetype size : { 16, 24 }) {
        // With 16 or 24 bytes the key selects AES-128 or AES-192. The nonce and tag keep their
        // lengths, so the script opens these boxes with the same offsets.
        const SecureBytes shorter = keyOf(size, quint32(size));
        add(T::project, CloudSealing::seal(fullProject(), shorter), shorter);
    }

    // The script collects differences instead of stopping at the first, so one run reports the
    // problems of several payloads together. A box that does not decrypt is different: the
    // exception ends the script before it prints its answer.
    const auto result = TestEnvironment::runPython(QString::fromUtf8(pythonOpens), {}, QJsonDocument(boxes).toJson());
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    const QJsonObject answer = QJsonDocument::fromJson(result.standardOutput).object();
    EXPECT_EQ(answer.value("problems").toArray(), QJsonArray()) << result.standardOutput.constData();
    // Twelve payload types and the project sealed again under two shorter keys make 14. An empty
    // problem list alone would also be the result of an empty input, so the count is needed as
    // well.
    EXPECT_EQ(answer.value("opened").toArray().size(), 14);
}

TEST(CloudSealing, WeOpenAndDecodeWhatPythonSealed)
{
    QM_REQUIRE_PYTHON_MODULE("cryptography");
    const SecureBytes key = keyOf(32, 2);
    // The payload texts are string values inside this outer object, so serialising the outer
    // object leaves their characters as they are. Had they been nested objects, Qt would have
    // rewritten the key order, the escapes and number forms such as 1e1 before Python saw them.
    const QJsonObject texts {
        // Keys in another order, "\/", integers as 5.0 and 1e1, unknown keys, nulls for optionals.
        { "document", R"({"zzz":{"a":[1,null]},"tagIds":[],"extractedText":"a\/b\u00e4","status":"","byteSize":1e1,)"
                      R"("pageCount":5.0,"type":"qa","filename":"x.pdf","kind":null,"deadline":null,"note":null,)"
                      R"("rows":[{"checkFailed":false,"values":{"k":"v"},"computedField":null,"extra":true}],"fileRevision":2E0})" },
        { "todo", R"({"modifiedAt":3,"createdAt":-0.5,"position":-9223372036854775808,"done":false,"title":"T",)"
                  R"("listId":"L","note":null,"dueAt":null,"tagIds":[],"unknown":{"a":null}})" },
        { "message", R"({"createdAt":60.5,"sources":[{"docId":"D","document":"a\/b.pdf","page":9007199254740993,"type":null}],)"
                     R"("text":"","role":"system","sessionId":"S","attachment":null})" },
        { "project", R"({"customIcon":"AP8=","name":"P","versionDefault":"skip","icon":null})" },
    };
    // The key goes to the script as a hex argument and the texts go in on standard input. The
    // script draws a fresh nonce per text, so the boxes differ between runs although the key does
    // not.
    const auto result = TestEnvironment::runPython(QString::fromUtf8(pythonSeals), { QString::fromLatin1(key.toByteArray().toHex()) },
                                                   QJsonDocument(texts).toJson());
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    const QJsonObject boxes = QJsonDocument::fromJson(result.standardOutput).object();
    auto box = [&](const char* name) { return QByteArray::fromBase64(boxes.value(QLatin1StringView(name)).toString().toLatin1()); };

    const CloudDocumentPayload document = CloudSealing::open<CloudDocumentPayload>(box("document"), key);
    // The texts say 5.0, 1e1 and 2E0. What matters is that the value is whole and not how it is
    // written, so they arrive as 5, 10 and 2.
    EXPECT_EQ(document.pageCount, 5);
    EXPECT_EQ(document.byteSize, 10);
    EXPECT_EQ(document.fileRevision, 2);
    EXPECT_EQ(document.extractedText, u"a/bä");
    EXPECT_EQ(document.kind, std::nullopt);
    EXPECT_EQ(document.deadline, std::nullopt);
    EXPECT_EQ(document.note, std::nullopt);
    EXPECT_EQ(document.tagIds, QStringList());
    ASSERT_TRUE(document.rows.has_value());
    // Inside a row the same tolerance applies as at the top level: the null computedField is unset
    // and the unknown key named extra is ignored.
    EXPECT_EQ(*document.rows, (QList<KBDocumentRow> { { { { "k", "v" } }, false, std::nullopt } }));

    const CloudTodoPayload todo = CloudSealing::open<CloudTodoPayload>(box("todo"), key);
    // The text holds -9223372036854775808, the lowest qint64. Parsing the digits as a positive
    // number first and negating afterwards would overflow, since +2^63 does not fit.
    EXPECT_EQ(todo.position, std::numeric_limits<qint64>::min());
    EXPECT_EQ(todo.createdAt, Date(-0.5));
    EXPECT_EQ(todo.tagIds, QStringList());
    EXPECT_EQ(todo.note, std::nullopt);
    EXPECT_EQ(todo.dueAt, std::nullopt);

    const CloudMessagePayload message = CloudSealing::open<CloudMessagePayload>(box("message"), key);
    ASSERT_EQ(message.sources.size(), 1);
    // 2^53 + 1 again, this time read from JSON that another writer produced. Going through a
    // double would give a page number one too low.
    EXPECT_EQ(message.sources[0].page, beyondDoubles);
    EXPECT_EQ(message.sources[0].document, u"a/b.pdf");
    EXPECT_EQ(message.role, u"system");
    EXPECT_EQ(message.attachment, std::nullopt);

    const CloudProjectPayload project = CloudSealing::open<CloudProjectPayload>(box("project"), key);
    // "AP8=" decodes to the two bytes 00 and FF. The length is stated because the first byte is
    // zero and would otherwise end the array at once.
    EXPECT_EQ(project, (CloudProjectPayload { "P", std::nullopt, std::nullopt, QByteArray("\0\xff", 2), "skip" }));
}

TEST(CloudSealing, PublishedGcmTestCasesOpenThroughOpenJson)
{
    // Test cases 13 to 15 of the GCM specification (256-bit keys, no associated data).
    struct Case {
        const char *key, *iv, *plain, *cipher, *tag;
    };
    const Case cases[] = {
        { "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "", "",
          "530f8afbc74536b9a963b4f1c4cb738b" },
        { "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000",
          "00000000000000000000000000000000", "cea7403d4d606b6e074ec5d3baf39d18", "d0d1c8a799996bf0265b98b5d48ab919" },
        { "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
          "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255",
          "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662898015ad",
          "b094dac5d93471bdec1a502270e3cc6c" },
    };
    for (const Case& c : cases) {
        // The vectors list nonce, ciphertext and tag separately, and joining them in this order
        // gives the layout of a box. The plaintexts are arbitrary bytes, which works because
        // openJSON authenticates and decrypts but does not parse.
        const SecureBytes key(hex(c.key));
        EXPECT_EQ(CloudSealing::openJSON(hex(c.iv) + hex(c.cipher) + hex(c.tag), key), hex(c.plain)) << c.tag;
    }
    // The empty plaintext's box of case 13 is exactly nonce and tag, and opens to zero bytes; as a
    // payload it is no JSON.
    const QByteArray empty = hex(cases[0].iv) + hex(cases[0].tag);
    EXPECT_EQ(empty.size(), 28);
    // The tag is correct here, so the failure must come from the decoding step. Reporting it as an
    // authentication failure would wrongly suggest a bad key or a damaged box.
    EXPECT_EQ(failureOf([&] { CloudSealing::open<CloudTodoListPayload>(empty, SecureBytes(hex(cases[0].key))); }), Kind::decodingFailed);
}

TEST(CloudSealing, BadBoxesAndKeysFailWithTheirKindAndGiveNothing)
{
    const SecureBytes key = keyOf(32, 3);
    const QByteArray json = R"({"name":"Einkaufsliste Nr. 123"})";
    // The sizes are worked out by hand: 32 bytes of JSON plus 12 for the nonce and 16 for the tag
    // give 60. GCM adds no padding, so the ciphertext is as long as the text. The checks are fatal
    // because the counts below rest on them.
    ASSERT_EQ(json.size(), 32);
    const QByteArray box = CloudSealing::sealJSON(json, key);
    ASSERT_EQ(box.size(), 60);
    ASSERT_EQ(CloudSealing::openJSON(box, key), json);

    // Every single-bit change anywhere in the box: nonce, ciphertext or tag.
    int refused = 0;
    for (qsizetype byte = 0; byte < box.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray changed = box;
            // The shift and the XOR work on int, so the result is cast back to one byte. XOR with
            // a single set bit flips exactly that bit: 0x41 with bit 1 becomes 0x43.
            changed[byte] = char(changed[byte] ^ (1 << bit));
            refused += failureOf([&] { CloudSealing::openJSON(changed, key); }) == Kind::authenticationFailure;
        }
    }
    // 60 bytes with 8 bits each make 480 altered boxes. Summing the refusals keeps the output to
    // one line, and a box that opened or failed with another kind would leave the sum short.
    EXPECT_EQ(refused, 60 * 8);

    // Too short for nonce and tag: told before the key is even looked at.
    for (qsizetype length = 0; length < 28; ++length) {
        // Lengths 0 to 27 cannot hold a 12-byte nonce and a 16-byte tag. They are reported as a
        // size problem, separate from a box of plausible length whose tag does not match.
        EXPECT_EQ(failureOf([&] { CloudSealing::openJSON(box.left(length), key); }), Kind::incorrectParameterSize) << length;
        // The key is wrong as well, with 31 bytes, and the box length still decides the error.
        // Checking the key first would turn these into invalidKeySize.
        EXPECT_EQ(failureOf([&] { CloudSealing::openJSON(box.left(length), keyOf(31, 4)); }), Kind::incorrectParameterSize) << length;
    }

    struct Case {
        const char* what;
        std::function<void()> run;
        Kind kind;
    };
    // The rows sit close to the borders between kinds. 28 random bytes pass the length check and
    // fail at the tag. The first 16 bytes of the key form a valid AES-128 key, so that too is an
    // authentication failure and not a bad key size. The last three boxes open properly, and their
    // content then fails as a payload.
    const Case cases[] = {
        { "28 random bytes", [&] { CloudSealing::openJSON(keyOf(28, 5).toByteArray(), key); }, Kind::authenticationFailure },
        { "another key", [&] { CloudSealing::openJSON(box, keyOf(32, 6)); }, Kind::authenticationFailure },
        { "the key's first 16 bytes", [&] { CloudSealing::openJSON(box, SecureBytes(key.view().first(16))); }, Kind::authenticationFailure },
        { "31-byte key, open", [&] { CloudSealing::openJSON(box, keyOf(31, 7)); }, Kind::invalidKeySize },
        { "31-byte key, seal", [&] { CloudSealing::sealJSON(json, keyOf(31, 7)); }, Kind::invalidKeySize },
        { "empty key", [&] { CloudSealing::seal(fullTodoList(), SecureBytes()); }, Kind::invalidKeySize },
        { "box of \"\" as a payload", [&] { CloudSealing::open<CloudTodoListPayload>(CloudSealing::sealJSON("", key), key); },
          Kind::decodingFailed },
        { "box of \"{}\" as a payload", [&] { CloudSealing::open<CloudTodoListPayload>(CloudSealing::sealJSON("{}", key), key); },
          Kind::decodingFailed },
        { "box of an array as a payload", [&] { CloudSealing::open<CloudTodoListPayload>(CloudSealing::sealJSON("[]", key), key); },
          Kind::decodingFailed },
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureOf(c.run), c.kind) << c.what;

    // The decoding failure names the key, never a value.
    try {
        // The name is valid and the position is a number written as text. The message may contain
        // the path and the reason but neither "geheim" nor "4", so that logging such an error does
        // not spill decrypted content.
        CloudSealing::open<CloudTodoListPayload>(CloudSealing::sealJSON(R"({"name":"geheim","position":"4"})", key), key);
        // Reached when no exception was thrown; without it the test would pass silently if the
        // decoding succeeded.
        ADD_FAILURE() << "decoded";
    } catch (const CloudSealingError& error) {
        EXPECT_EQ(error.detail(), u"position: not a number");
        EXPECT_STREQ(error.what(), "CloudSealingError.decodingFailed: position: not a number");
    }
}

TEST(CloudSealing, SealingIsFreshEachTimeAndRefusesNumbersThatAreNotFinite)
{
    const SecureBytes key = keyOf(32, 8);
    const CloudDocumentPayload document = fullDocument();
    const QByteArray json = CloudSealing::encode(document);
    const QByteArray first = CloudSealing::seal(document, key), second = CloudSealing::seal(document, key);
    // A box is longer than its JSON by the nonce and the tag, 12 + 16 = 28 bytes, whatever the
    // content. Its size therefore reveals the exact length of the text.
    EXPECT_EQ(first.size(), json.size() + 28);
    EXPECT_EQ(second.size(), first.size());
    // The first 12 bytes are the nonce. Reusing one under the same key would break GCM: two
    // ciphertexts combined by XOR would give the XOR of their plaintexts, and forging tags would
    // become possible. Sealing the same document twice must therefore give unrelated boxes.
    EXPECT_NE(first.left(12), second.left(12));
    EXPECT_NE(first, second);
    EXPECT_EQ(CloudSealing::encode(CloudSealing::open<CloudDocumentPayload>(first, key)), json);
    EXPECT_EQ(CloudSealing::openJSON(second, key), json);
    // An empty text is allowed and leaves just the 28 bytes around it, which is also the shortest
    // box that opening accepts.
    EXPECT_EQ(CloudSealing::sealJSON("", key).size(), 28);
    EXPECT_EQ(CloudSealing::openJSON(CloudSealing::sealJSON("", key), key), QByteArray());

    // The shared writer would print these as null and the box would open as another record.
    struct Case {
        // Changes one number in a copy of the document; the path beside it is where the error must
        // point.
        std::function<void(CloudDocumentPayload&)> change;
        const char* path;
    };
    // JSON has no notation for NaN or infinity. The rows place one in a required date, in an
    // optional amount and in an optional date of the nested recurrence, so the check has to follow
    // the payload into its inner objects.
    const Case cases[] = {
        { [](CloudDocumentPayload& d) { d.deadline->date = Date(std::numeric_limits<double>::quiet_NaN()); }, "deadline.date" },
        { [](CloudDocumentPayload& d) { d.deadline->recurrence->amount = std::numeric_limits<double>::infinity(); },
          "deadline.recurrence.amount" },
        { [](CloudDocumentPayload& d) { d.deadline->recurrence->endDate = Date(-std::numeric_limits<double>::infinity()); },
          "deadline.recurrence.endDate" },
    };
    for (const Case& c : cases) {
        // A fresh copy per row keeps one broken number from hiding the next, since the error names
        // a single path.
        CloudDocumentPayload broken = document;
        c.change(broken);
        try {
            CloudSealing::seal(broken, key);
            ADD_FAILURE() << c.path << " sealed";
        } catch (const CloudSealingError& error) {
            EXPECT_EQ(error.kind(), Kind::encodingFailed);
            // The detail has the same form as a decoding error, path first and then the reason, as
            // in "deadline.date: not a finite number". The value itself is not mentioned.
            EXPECT_EQ(error.detail(), QString::fromLatin1(c.path) + QStringLiteral(": not a finite number"));
        }
    }
    CloudDraftPayload draft = fullDraft();
    // Checklist results are embedded records inside a list, so the path carries an index here,
    // checklist[0].
    draft.checklist[0].checkedAt = Date(std::numeric_limits<double>::quiet_NaN());
    try {
        // No key is involved in this call, which shows that the refusal belongs to the encoding
        // step. Sealing goes through the same check and so never produces a box for such a value.
        CloudSealing::encode(draft);
        ADD_FAILURE() << "encoded";
    } catch (const CloudSealingError& error) {
        EXPECT_EQ(error.kind(), Kind::encodingFailed);
        EXPECT_EQ(error.detail(), u"checklist[0].checkedAt: not a finite number");
    }
    CloudTodoPayload todo = fullTodo();
    todo.doneAt = Date(std::numeric_limits<double>::infinity());
    // An optional time that holds infinity is present, so it is refused and not treated as unset.
    // Dropping the key instead would lose the completion time without a sign.
    EXPECT_EQ(failureOf([&] { CloudSealing::seal(todo, key); }), Kind::encodingFailed);
}
