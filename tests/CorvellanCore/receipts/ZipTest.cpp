#include "receipts/Zip.h"

#include "BelegTesting.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <sys/mman.h>

namespace {

// Address space that reads as zeros and costs no memory until touched: blobs of gigabytes whose
// bytes a refusing writer never reads.
class Leerraum {
public:
    explicit Leerraum(qint64 bytes) : m_size(bytes)
    {
        m_data = mmap(nullptr, size_t(bytes), PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    }
    ~Leerraum()
    {
        if (m_data != MAP_FAILED)
            munmap(m_data, size_t(m_size));
    }
    bool ok() const { return m_data != MAP_FAILED; }
    QByteArray bytes() const { return QByteArray::fromRawData(static_cast<const char*>(m_data), qsizetype(m_size)); }

private:
    void* m_data = MAP_FAILED;
    qint64 m_size = 0;
};

} // namespace

TEST(Zip, TwoEntriesGiveTheExactBytesOfTheFormat)
{
    const Umgebung umgebung;
    // "a.txt" holding "hi" and an empty "ü/b", both stamped 2024-03-05 10:15:59 local time, which
    // the two-second field holds as 10:15:58.
    const auto archive = Zip::archiv({ { "a.txt", "hi" }, { QStringLiteral("ü/b"), QByteArray() } }, lokal(2024, 3, 5, 10, 15, 59));
    ASSERT_TRUE(archive);
    const QByteArray expected = QByteArray::fromHex(
        // local header 1 at 0: signature, version 20, flags 0x0800, stored, time 0x51FD, date 0x5865,
        // CRC of "hi", sizes 2 and 2, name length 5, no extra field; name, data
        "504b0304" "1400" "0008" "0000" "fd51" "6558" "ac2a93d8" "02000000" "02000000" "0500" "0000"
        "612e747874" "6869"
        // local header 2 at 30 + 5 + 2 = 37: CRC 0, sizes 0, name of 4 UTF-8 bytes; no data
        "504b0304" "1400" "0008" "0000" "fd51" "6558" "00000000" "00000000" "00000000" "0400" "0000"
        "c3bc2f62"
        // central directory at 71: made by 20 (MS-DOS), needed 20, ... offset 0, then offset 37 (0x25)
        "504b0102" "1400" "1400" "0008" "0000" "fd51" "6558" "ac2a93d8" "02000000" "02000000" "0500"
        "0000" "0000" "0000" "0000" "00000000" "00000000" "612e747874"
        "504b0102" "1400" "1400" "0008" "0000" "fd51" "6558" "00000000" "00000000" "00000000" "0400"
        "0000" "0000" "0000" "0000" "00000000" "25000000" "c3bc2f62"
        // end record: two entries, directory of 101 bytes at offset 71
        "504b0506" "0000" "0000" "0200" "0200" "65000000" "47000000" "0000");
    EXPECT_EQ(archive->toHex(), expected.toHex());

    const auto empty = Zip::archiv({}, lokal(2024, 3, 5, 10, 15, 59));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->toHex(), QByteArray("504b0506000000000000000000000000000000000000"));
}

TEST(Zip, DosTimeHoldsTheLocalWallClockInTwoSecondSteps)
{
    const Umgebung umgebung;
    struct Case { Date moment; int year, month, day, hour, minute, second; };
    const Case cases[] = {
        { lokal(2024, 3, 5, 10, 15, 59), 2024, 3, 5, 10, 15, 58 },
        { lokal(2024, 3, 5, 0, 0, 1), 2024, 3, 5, 0, 0, 0 },
        // Before 1980 the year field holds 1980, with the real month and day.
        { lokal(1979, 6, 15, 8, 30, 0), 1980, 6, 15, 8, 30, 0 },
        { lokal(2107, 12, 31, 23, 59, 59), 2107, 12, 31, 23, 59, 58 },
        // Past what the seven year bits hold: the last moment they can say, not a wrapped year.
        { lokal(2108, 1, 1, 0, 0, 0), 2107, 12, 31, 23, 59, 58 },
        { lokal(2150, 6, 1, 12, 0, 0), 2107, 12, 31, 23, 59, 58 },
    };
    for (const Case& c : cases) {
        const Zip::DosZeit z = Zip::dosZeit(c.moment);
        EXPECT_EQ(z.datum >> 9, c.year - 1980) << c.year;
        EXPECT_EQ((z.datum >> 5) & 15, c.month) << c.year;
        EXPECT_EQ(z.datum & 31, c.day) << c.year;
        EXPECT_EQ(z.zeit >> 11, c.hour) << c.year;
        EXPECT_EQ((z.zeit >> 5) & 63, c.minute) << c.year;
        EXPECT_EQ((z.zeit & 31) * 2, c.second) << c.year;
    }
    // Local means the process time zone: the same moment in New York is six hours earlier.
    const Date moment = lokal(2024, 3, 5, 10, 15, 59);
    Umgebung::zeitzone("America/New_York");
    EXPECT_EQ(Zip::dosZeit(moment).zeit >> 11, 4);
}

TEST(Zip, Crc32AgreesWithPythonsZlib)
{
    const Umgebung umgebung;
    EXPECT_EQ(Zip::crc32(QByteArray()), 0u);
    EXPECT_EQ(Zip::crc32("123456789"), 0xCBF43926u);
    QRandomGenerator random(20240305);
    QJsonArray blobs;
    QList<quint32> ours;
    for (qsizetype size : { 1, 3, 255, 1000, 65537 }) {
        QByteArray blob(size, Qt::Uninitialized);
        for (char& c : blob)
            c = char(random.bounded(256));
        blobs.append(QString::fromLatin1(blob.toHex()));
        ours.append(Zip::crc32(blob));
    }
    const auto result = TestEnvironment::runPython(QStringLiteral(
        "import json,sys,zlib\n"
        "print(json.dumps([zlib.crc32(bytes.fromhex(h)) for h in json.load(sys.stdin)]))\n"),
        {}, QJsonDocument(blobs).toJson(QJsonDocument::Compact));
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    const QJsonArray theirs = QJsonDocument::fromJson(result.standardOutput).array();
    ASSERT_EQ(theirs.size(), ours.size());
    for (qsizetype i = 0; i < ours.size(); ++i)
        EXPECT_EQ(quint32(theirs[i].toInteger()), ours[i]) << "blob " << i;
}

TEST(Zip, PythonsZipfileReadsNamesDataAndTimeStamp)
{
    const Umgebung umgebung;
    QM_REQUIRE_PROGRAM("unzip");
    QList<Zip::Eintrag> entries {
        { QStringLiteral("Rechnung März €.txt"), QByteArray("Summe: 12,50 €\r\n") },
        { QStringLiteral("leer"), QByteArray() },
        { QStringLiteral("ordner/日本語.bin"), QByteArray(70000, '\x7f') },
    };
    const auto archive = Zip::archiv(entries, lokal(2024, 3, 5, 10, 15, 59));
    ASSERT_TRUE(archive);
    const QString path = TestEnvironment::root() + QStringLiteral("/zip-peer.zip");
    ASSERT_TRUE(TestEnvironment::writeFile(path, *archive));
    const auto unzip = TestEnvironment::run(QStringLiteral("unzip"), { QStringLiteral("-t"), path });
    EXPECT_TRUE(unzip.ok()) << unzip.standardOutput.constData() << unzip.standardError.constData();
    EXPECT_TRUE(unzip.standardOutput.contains("No errors detected")) << unzip.standardOutput.constData();
    const auto result = TestEnvironment::runPython(QStringLiteral(
        "import json,sys,zipfile\n"
        "z=zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "print(json.dumps([[i.filename, z.read(i).hex(), list(i.date_time), i.compress_type, i.flag_bits] for i in z.infolist()]))\n"),
        { path });
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    const QJsonArray infos = QJsonDocument::fromJson(result.standardOutput).array();
    ASSERT_EQ(infos.size(), entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonArray info = infos[i].toArray();
        EXPECT_EQ(info[0].toString(), entries[i].name);
        EXPECT_EQ(QByteArray::fromHex(info[1].toString().toLatin1()), entries[i].daten);
        EXPECT_EQ(info[2].toArray(), (QJsonArray { 2024, 3, 5, 10, 15, 58 }));
        EXPECT_EQ(info[3].toInt(), 0) << "stored";
        EXPECT_EQ(info[4].toInt(), 0x800) << "UTF-8 names";
    }
}

TEST(Zip, RefusesWhatTheFormatsFieldsCannotHold)
{
    const Umgebung umgebung;
    const Date moment = lokal(2024, 3, 5, 10, 15, 59);
    QList<Zip::Eintrag> many(Zip::maxEintraege, { QStringLiteral("x"), QByteArray() });
    EXPECT_TRUE(Zip::archiv(many, moment));
    many.append({ QStringLiteral("x"), QByteArray() });
    EXPECT_FALSE(Zip::archiv(many, moment)) << "65,536 entries";

    EXPECT_TRUE(Zip::archiv({ { QString(0xFFFF, u'n'), QByteArray() } }, moment));
    EXPECT_FALSE(Zip::archiv({ { QString(0xFFFF, u'n') + u'n', QByteArray() } }, moment)) << "a name of 65,536 bytes";
    EXPECT_FALSE(Zip::archiv({ { QString(0x8000, u'ä'), QByteArray() } }, moment)) << "32,768 characters, 65,536 bytes";

    // Sizes and offsets: a blob of 4 GiB does not fit the size fields; two of 2.5 GiB fit them
    // but put the central directory past what its offset field holds.
    const Leerraum vier(4LL << 30);
    const Leerraum zweiEinhalb(5LL << 29);
    ASSERT_TRUE(vier.ok() && zweiEinhalb.ok());
    EXPECT_FALSE(Zip::archiv({ { QStringLiteral("big"), vier.bytes() } }, moment));
    EXPECT_FALSE(Zip::archiv({ { QStringLiteral("a"), zweiEinhalb.bytes() }, { QStringLiteral("b"), zweiEinhalb.bytes() } }, moment));
}
