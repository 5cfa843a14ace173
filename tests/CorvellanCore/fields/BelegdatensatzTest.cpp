#include "fields/Belegdatensatz.h"

#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

Belegdatensatz minimal(Date erfasst = Date::fromTimeIntervalSince1970(1740821400.0))
{
    return Belegdatensatz(QStringLiteral("doc-1"), QStringLiteral("proj"), std::nullopt, QStringLiteral("a.pdf"), std::nullopt,
                          std::nullopt, std::nullopt, QStringLiteral("{}"), erfasst, std::nullopt, std::nullopt, std::nullopt);
}

} // namespace

TEST(Belegdatensatz, CompactSortedJsonForm)
{
    EXPECT_EQ(minimal().json(),
              QStringLiteral(R"({"docId":"doc-1","erfasst":"2025-03-01T09:30:00Z","felderJSON":"{}","filename":"a.pdf","projectId":"proj"})"));
    Belegdatensatz full = minimal(Date::fromTimeIntervalSince1970(1740821400.75));
    full.contentHash = QStringLiteral("abc");
    full.dokumenttyp = QStringLiteral("Rechnung");
    full.datum = QStringLiteral("2025-03-01");
    full.details = QStringLiteral("ACME / Köln");
    full.felderJSON = QStringLiteral(R"({"issuer":{"name":"A \"B\" \\ C"},"grossAmount":12.5})");
    full.modell = QStringLiteral("m");
    full.vorlage = QStringLiteral("fs:0123456789abcdef01234567");
    full.feldsatz = QStringLiteral("belege");
    const QString json = full.json();
    EXPECT_TRUE(json.contains(QStringLiteral(R"("details":"ACME \/ Köln")"))) << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral(R"("erfasst":"2025-03-01T09:30:00Z")"))) << "the fraction is cut";
    QStringList keys = QJsonDocument::fromJson(json.toUtf8()).object().keys();
    EXPECT_EQ(keys.size(), 12);
    EXPECT_LT(json.indexOf(QStringLiteral("\"felderJSON\"")), json.indexOf(QStringLiteral("\"feldsatz\"")));

    const auto read = Belegdatensatz::aus(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->felderJSON, full.felderJSON);
    EXPECT_NE(*read, full) << "the fraction of a second is lost";
    full.erfasst = Date::fromTimeIntervalSince1970(1740821400.0);
    EXPECT_EQ(*read, full);
    EXPECT_EQ(Belegdatensatz::aus(minimal().json()), minimal());
}

TEST(Belegdatensatz, ReadingTable)
{
    struct Case { std::optional<QString> json; bool ok; };
    const QString base = QStringLiteral(R"("docId":"d","projectId":"p","filename":"f","felderJSON":"{}","erfasst":"2025-03-01T09:30:00Z")");
    const QList<Case> cases {
        { std::nullopt, false },
        { QString(), false },
        { QStringLiteral("{}"), false },
        { QStringLiteral("[1]"), false },
        { QStringLiteral("not json"), false },
        { "{" + base + "}", true },
        { "{" + base + R"(,"contentHash":null,"other":[1,2])" + "}", true },
        { "{" + base + R"(,"modell":5)" + "}", false },
        { QStringLiteral(R"({"docId":"d","projectId":"p","filename":"f","erfasst":"2025-03-01T09:30:00Z"})"), false },
        { QStringLiteral(R"({"docId":"d","projectId":"p","filename":"f","felderJSON":{},"erfasst":"2025-03-01T09:30:00Z"})"), false },
        { QStringLiteral(R"({"docId":"d","projectId":"p","filename":"f","felderJSON":"{}","erfasst":"2025-03-01T09:30:00.5Z"})"), false },
        { QStringLiteral(R"({"docId":"d","projectId":"p","filename":"f","felderJSON":"{}","erfasst":"2025-03-01 09:30:00"})"), false },
        { QStringLiteral(R"({"docId":"d","projectId":"p","filename":"f","felderJSON":"{}","erfasst":"2025-03-01T10:30:00+01:00"})"), true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Belegdatensatz::aus(c.json).has_value(), c.ok) << (c.json ? c.json->toStdString() : "none");
    const auto offset = Belegdatensatz::aus(QStringLiteral(R"({"docId":"d","projectId":"p","filename":"f","felderJSON":"{}","erfasst":"2025-03-01T10:30:00+01:00"})"));
    EXPECT_EQ(offset->erfasst.timeIntervalSince1970(), 1740821400.0);
    EXPECT_FALSE(Belegdatensatz::aus("{" + base + R"(,"contentHash":null})")->contentHash);
}

TEST(Belegdatensatz, FieldsOfTheRecord)
{
    Belegdatensatz satz = minimal();
    for (const char* text : { "", "[1,2]", "not json", "42" }) {
        satz.felderJSON = QString::fromUtf8(text);
        EXPECT_TRUE(satz.felder().isEmpty()) << text;
    }
    satz.felderJSON = QStringLiteral(R"({"issuer": {"name": "A"}, "n": 1})");
    EXPECT_EQ(satz.felder().value("issuer").toObject().value("name"), QJsonValue("A"));
}

TEST(Belegdatensatz, PythonReadsOurJsonAndWeReadPythons)
{
    QM_REQUIRE_PROGRAM("python3");
    Belegdatensatz satz = minimal();
    satz.felderJSON = QStringLiteral(R"({"a":"x/y \"q\" ü"})");
    satz.details = QStringLiteral("tab\there");
    const auto result = TestEnvironment::runPython(QStringLiteral(
        "import json,sys\n"
        "r=json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
        "assert json.loads(r['felderJSON'])=={'a':'x/y \"q\" ü'}, r\n"
        "r['modell']='py'\n"
        "sys.stdout.buffer.write(json.dumps(r, sort_keys=True, separators=(',', ':'), ensure_ascii=False).replace('/', '\\\\/').encode('utf-8'))\n"),
        {}, satz.json().toUtf8());
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    satz.modell = QStringLiteral("py");
    EXPECT_EQ(QString::fromUtf8(result.standardOutput), satz.json()) << "Python writes the same bytes";
    EXPECT_EQ(Belegdatensatz::aus(QString::fromUtf8(result.standardOutput)), satz);
}
