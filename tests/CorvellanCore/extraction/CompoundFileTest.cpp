// The compound-file reader against Python's olefile: on files LibreOffice wrote (.doc, .xls) and on
// files of the test builder, whose damage then shows how each walk ends.
#include "CompoundFileBuilder.h"

#include "extraction/CompoundFile.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <functional>

using CompoundFileBuilder::Node;

namespace {

// "path<TAB>size<TAB>md5" for every stream, and "path/" for every storage, sorted.
QStringList ourListing(const CompoundFile& file)
{
    QStringList lines;
    // A std::function, because the lambda has to call itself for nested storages.
    std::function<void(quint32, const QString&)> walk = [&](quint32 child, const QString& prefix) {
        for (const CompoundFile::Entry& entry : file.collectSiblings(child)) {
            const QString path = prefix + entry.name;
            if (entry.isStorage) {
                lines << path + QLatin1Char('/');
                walk(entry.childId, path + QLatin1Char('/'));
            } else {
                const QByteArray data = file.contents(entry);
                lines << QStringLiteral("%1\t%2\t%3").arg(path).arg(data.size()).arg(QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex()));
            }
        }
    };
    // Starts at the root's child, so the root itself is not listed, just as olefile leaves it out.
    walk(file.entries().first().childId, QString());
    // Both listings are sorted as whole lines, so the order in which either side walks the
    // directory does not matter.
    lines.sort();
    return lines;
}

QStringList olefileListing(const QString& path)
{
    // The script prints the same line format as ourListing; a change to one needs the same change
    // to the other.
    const auto result = TestEnvironment::run(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), QStringLiteral(R"(
import hashlib, sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
lines = []
for parts in ole.listdir(streams=True, storages=True):
    path = "/".join(parts)
    if ole.get_type(parts) == olefile.STGTY_STORAGE:
        lines.append(path + "/")
    else:
        data = ole.openstream(parts).read()
        lines.append("%s\t%d\t%s" % (path, len(data), hashlib.md5(data).hexdigest()))
print("\n".join(sorted(lines)))
)"), path });
    // A failed script is recorded but does not stop the function: the listing made from its output
    // is still returned and compared.
    EXPECT_TRUE(result.ok()) << result.standardError.constData();
    // Trimming removes the newline that print adds, which would otherwise give an extra empty line
    // at the end.
    return QString::fromUtf8(result.standardOutput).trimmed().split(QLatin1Char('\n'));
}

bool olefileAvailable()
{
    return TestEnvironment::run(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), QStringLiteral("import olefile") }).ok();
}

QByteArray pattern(qsizetype size, char seed)
{
    QByteArray bytes(size, '\0');
    // i * 7 alone repeats every 256 bytes, so all 512-byte sectors would look alike. i / 251 grows
    // by 2 or 3 from one sector to the next, so a sector read in the wrong place changes the data.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7 + i / 251);
    return bytes;
}

// Relies on the reader keeping entries in directory order, so that the builder's identifier is
// also the index. The path must exist, as idOf gives -1 otherwise.
CompoundFile::Entry entryAt(const CompoundFile& file, const CompoundFileBuilder::Built& built, const QString& path)
{
    return file.entries().at(built.idOf(path));
}

} // namespace

TEST(CompoundFile, DirectoryAndStreamsMatchOlefile)
{
    // The skip has to be in the test body, because GTEST_SKIP returns only from the function it is
    // in.
    if (!olefileAvailable())
        GTEST_SKIP() << "python3-olefile is not installed";
    const QString dir = TestEnvironment::root();
    QStringList files { TestEnvironment::fixture(QStringLiteral("extraction/office/report.doc")),
                        TestEnvironment::fixture(QStringLiteral("extraction/office/ledger.xls")) };

    // Builder files: nested storages, mini and file streams, 4096-byte sectors, and a FAT long
    // enough to need the DIFAT.
    const QList<Node> tree {
        Node::stream(QStringLiteral("small"), pattern(100, 1)),
        Node::stream(QStringLiteral("edge"), pattern(4095, 2)),
        Node::stream(QStringLiteral("large"), pattern(5000, 3)),
        Node::stream(QStringLiteral("empty"), QByteArray()),
        Node::folder(QStringLiteral("Storage A"), { Node::stream(QStringLiteral("inner"), pattern(70, 4)),
                                                    Node::folder(QStringLiteral("deeper"), { Node::stream(QStringLiteral("x"), pattern(9000, 5)) }) }),
    };
    // The same tree is written with both sector sizes. The third file adds 7600 × 1024 bytes,
    // which are 15200 sectors of 512 bytes; with 128 entries to a FAT sector that takes 121 FAT
    // sectors, more than the 109 the header can list.
    const struct {
        const char* name;
        QList<Node> nodes;
        int shift;
    } built[] = {
        { "v3.cfb", tree, 9 },
        { "v4.cfb", tree, 12 },
        { "difat.cfb", tree + QList<Node> { Node::stream(QStringLiteral("huge"), pattern(7600 * 1024, 6)) }, 9 },
    };
    for (const auto& b : built) {
        const QString path = dir + QLatin1Char('/') + QLatin1String(b.name);
        ASSERT_TRUE(TestEnvironment::writeFile(path, CompoundFileBuilder::build(b.nodes, b.shift).bytes));
        files << path;
    }

    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        // The reader gets the file's bytes while olefile opens the path, so both work from the
        // same file on disk.
        const std::optional<CompoundFile> file = CompoundFile::open(TestEnvironment::readFile(path));
        ASSERT_TRUE(file);
        const QStringList ours = ourListing(*file);
        // Guards against two empty listings passing as equal. The builder's tree alone gives 8
        // lines: 6 streams and 2 storages.
        EXPECT_GT(ours.size(), 3);
        // Joined into one string, so that a failure shows the complete listings.
        EXPECT_EQ(ours.join(QLatin1Char('\n')).toStdString(), olefileListing(path).join(QLatin1Char('\n')).toStdString());
    }
}

TEST(CompoundFile, WalksEndAtLoopsAtTheirSizeAndAtTheEndOfTheFile)
{
    const QByteArray small = pattern(100, 1);
    const QByteArray large = pattern(5000, 3);
    // All three names have five letters, so they are sorted by spelling: "large" is entry 1,
    // "other" 2 and "small" 3. "other" takes mini sectors 0 to 4, so "small" starts at 5 and a
    // mistake in its start would show.
    const CompoundFileBuilder::Built built = CompoundFileBuilder::build({
        Node::stream(QStringLiteral("small"), small),
        Node::stream(QStringLiteral("large"), large),
        Node::stream(QStringLiteral("other"), pattern(300, 9)),
    });
    const qint64 largeAt = built.directoryEntryOffset(built.idOf(QStringLiteral("large")));
    const quint32 largeStart = built.startSectors.at(built.idOf(QStringLiteral("large")));
    const qint64 smallAt = built.directoryEntryOffset(built.idOf(QStringLiteral("small")));
    // The builder's rounding up, repeated: 5511 / 512 = 10 sectors, or 5120 bytes with padding.
    const quint32 largeSectors = (5000 + 511) / 512;

    {
        // First the undamaged file, so that a failure in the cases below can be put down to the
        // damage.
        const std::optional<CompoundFile> file = CompoundFile::open(built.bytes);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->contents(entryAt(*file, built, QStringLiteral("small"))), small); // from the mini stream
        EXPECT_EQ(file->contents(entryAt(*file, built, QStringLiteral("large"))), large); // from file sectors
        EXPECT_EQ(file->streamData(QStringLiteral("large"), file->entries()), large);
        EXPECT_FALSE(file->streamData(QStringLiteral("Root Entry"), file->entries())); // a storage is no stream
        // Names are compared with regard to case, although the directory sorts them by upper case.
        EXPECT_FALSE(file->streamData(QStringLiteral("LARGE"), file->entries()));
    }

    const quint32 smallStart = built.startSectors.at(built.idOf(QStringLiteral("small")));
    const struct {
        const char* what;
        std::function<void(QByteArray&)> damage;
        const char* stream;
        // When the chain ends before the declared size, the result is made of whole sectors: 512
        // bytes for each one visited, or 64 in the mini stream.
        qsizetype expectedSize;
    } cases[] = {
        // A declared size beyond the chain gives the whole chain, padding included.
        { "size beyond chain", [&](QByteArray& b) { CompoundFileBuilder::putU32(b, largeAt + 120, 9000); }, "large", largeSectors * 512 },
        // The last sector loops back to the first: the walk ends where it started, not after a
        // million sectors.
        { "file chain loop",
          [&](QByteArray& b) {
              // The size is raised as well, since the walk would otherwise end at 5000 bytes and
              // never follow the loop. 4000000 bytes would take 7813 sectors.
              CompoundFileBuilder::putU32(b, largeAt + 120, 4000000);
              CompoundFileBuilder::putU32(b, built.fatEntryOffset(largeStart + largeSectors - 1), largeStart);
          },
          "large", largeSectors * 512 },
        // The second mini sector names the first as its successor.
        { "mini chain loop",
          [&](QByteArray& b) {
              // 4000 is more than the two mini sectors hold but below 4096, so the stream is still
              // read from the mini stream. The two sectors give 128 bytes.
              CompoundFileBuilder::putU32(b, smallAt + 120, 4000);
              CompoundFileBuilder::putU32(b, built.miniFatEntryOffset(smallStart + 1), smallStart);
          },
          "small", 128 },
        // The third sector names a successor beyond the end of the file.
        { "chain past the end", [&](QByteArray& b) { CompoundFileBuilder::putU32(b, built.fatEntryOffset(largeStart + 2), 100); }, "large", 3 * 512 },
        // ... or beyond the end of the table.
        { "chain past the table", [&](QByteArray& b) { CompoundFileBuilder::putU32(b, built.fatEntryOffset(largeStart + 2), 0x00FFFFFF); }, "large", 3 * 512 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages its own copy, so the changes do not add up.
        QByteArray bytes = built.bytes;
        c.damage(bytes);
        const std::optional<CompoundFile> file = CompoundFile::open(bytes);
        ASSERT_TRUE(file);
        const QByteArray data = file->contents(entryAt(*file, built, QLatin1String(c.stream)));
        const QByteArray& original = QByteArrayView(c.stream) == "large" ? large : small;
        EXPECT_EQ(data.size(), c.expectedSize);
        // Where the expected size exceeds the original, left() gives all of it and the padding
        // behind it is not compared. For the chains cut after three sectors, the first 1536 bytes
        // are compared.
        EXPECT_TRUE(data.startsWith(original.left(c.expectedSize)));
    }
}

TEST(CompoundFile, SiblingTreeVisitsEachEntryOnce)
{
    const CompoundFileBuilder::Built built = CompoundFileBuilder::build({
        Node::stream(QStringLiteral("a"), "1"), Node::stream(QStringLiteral("b"), "2"), Node::stream(QStringLiteral("c"), "3"),
    });
    QByteArray bytes = built.bytes;
    // "b" (the middle, the root's child) names itself as its left sibling, "c" names "b" as its
    // right one.
    const int b = built.idOf(QStringLiteral("b"));
    // Offsets 68 and 72 of a record hold the left and right sibling. This write also replaces the
    // only link to "a".
    CompoundFileBuilder::putU32(bytes, built.directoryEntryOffset(b) + 68, quint32(b));
    CompoundFileBuilder::putU32(bytes, built.directoryEntryOffset(built.idOf(QStringLiteral("c"))) + 72, quint32(b));
    const std::optional<CompoundFile> file = CompoundFile::open(bytes);
    ASSERT_TRUE(file);
    QStringList names;
    for (const CompoundFile::Entry& entry : file->collectSiblings(file->entries().first().childId))
        names << entry.name;
    // "a" can no longer be reached, and "b" appears once although it is named again by itself and
    // by "c".
    EXPECT_EQ(names.join(u','), QStringLiteral("b,c"));
    EXPECT_TRUE(file->collectSiblings(CompoundFile::noStream).isEmpty());
    // An identifier beyond the last entry gives an empty list, just like the value for no entry.
    EXPECT_TRUE(file->collectSiblings(9999).isEmpty());
}

TEST(CompoundFile, UnreadableContainersGiveNothing)
{
    const CompoundFileBuilder::Built built = CompoundFileBuilder::build({ Node::stream(QStringLiteral("s"), pattern(5000, 1)) });
    // Returns a damaged copy and leaves the built file as it is, so each row differs from a
    // readable file in one place.
    auto damaged = [&](const std::function<void(QByteArray&)>& damage) {
        QByteArray bytes = built.bytes;
        damage(bytes);
        return bytes;
    };
    // The file has a single FAT sector, so the second header slot at 0x4C + 4 was free before it
    // is made to name sector 5000. An unreadable table sector makes open fail, whereas a broken
    // stream chain only shortens that stream.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        { "511 bytes", built.bytes.left(511) },
        { "a zip archive", TestEnvironment::readFile(TestEnvironment::fixture(QStringLiteral("extraction/office/report.docx"))) },
        { "wrong signature", damaged([](QByteArray& b) { b[7] = 'x'; }) },
        { "sector shift 10", damaged([](QByteArray& b) { CompoundFileBuilder::putU16(b, 0x1E, 10); }) },
        { "FAT sector beyond the end", damaged([](QByteArray& b) { CompoundFileBuilder::putU32(b, 0x4C + 4, 5000); }) },
        { "DIFAT sector beyond the end", damaged([](QByteArray& b) { CompoundFileBuilder::putU32(b, 0x44, 5000); }) },
        { "no directory", damaged([](QByteArray& b) { CompoundFileBuilder::putU32(b, 0x30, 0xFFFFFFFE); }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(CompoundFile::open(c.bytes));
    }

    // A read that does not fit completely gives 0 instead of a partial value. Of three bytes, a
    // 16-bit read at 1 takes 02 and 03 and gives 0x0302, while one at 2 has a single byte left.
    EXPECT_EQ(CompoundFile::u32(QByteArray("\x01\x02\x03", 3), 0), 0u);
    EXPECT_EQ(CompoundFile::u16(QByteArray("\x01\x02\x03", 3), 1), 0x0302);
    EXPECT_EQ(CompoundFile::u16(QByteArray("\x01\x02\x03", 3), 2), 0);
}

TEST(CompoundFile, RepeatedTableSectorsCostNoMoreThanTheFile)
{
    // Every header slot names the same FAT sector and the DIFAT chain names itself: the table is
    // read once, not 109 + 4096 × 127 times.
    const CompoundFileBuilder::Built built = CompoundFileBuilder::build({ Node::stream(QStringLiteral("s"), pattern(5000, 1)) });
    QByteArray bytes = built.bytes;
    const quint32 fatSector = CompoundFile::u32(bytes, 0x4C);
    for (int i = 0; i < 109; ++i)
        CompoundFileBuilder::putU32(bytes, 0x4C + 4 * i, fatSector);
    // The number of the sector about to be appended: the file has 13 blocks of 512 bytes including
    // the header, so its sectors are 0 to 11 and the new one is 12.
    const quint32 difat = quint32(bytes.size() / 512 - 1);
    bytes.append(QByteArray(512, '\0'));
    for (int k = 0; k < 127; ++k)
        CompoundFileBuilder::putU32(bytes, (qint64(difat) + 1) * 512 + 4 * k, fatSector);
    // The last four bytes link to the next DIFAT sector; here the sector names itself.
    CompoundFileBuilder::putU32(bytes, (qint64(difat) + 1) * 512 + 508, difat);
    CompoundFileBuilder::putU32(bytes, 0x44, difat);

    const std::optional<CompoundFile> file = CompoundFile::open(bytes);
    ASSERT_TRUE(file);
    // One FAT sector of 512 bytes holds 128 entries, so a second reading of it would show as a
    // larger table.
    EXPECT_EQ(file->fat().size(), 128u);
    EXPECT_EQ(file->streamData(QStringLiteral("s"), file->entries()), pattern(5000, 1));
}

TEST(CompoundFile, SubmitTimeFromTheMessagePropertyStream)
{
    // 2024-01-05 15:07:00 UTC as a FILETIME (100 ns steps since 1601).
    const quint64 fileTime = (1704467220ull + 11644473600ull) * 10000000ull;
    const struct {
        std::optional<quint64> value;
        std::optional<double> expected;
    } cases[] = {
        { fileTime, 1704467220.0 },
        { 116444736000000000ull, std::nullopt }, // exactly 1970: not after it
        { std::nullopt, std::nullopt },
    };
    for (const auto& c : cases) {
        // Without a value the property stream exists but has no record, which has to give no time
        // as well.
        const CompoundFileBuilder::Built built = CompoundFileBuilder::build({ CompoundFileBuilder::messageProperties(c.value) });
        const std::optional<CompoundFile> file = CompoundFile::open(built.bytes);
        ASSERT_TRUE(file);
        const std::optional<Date> time = file->submitTime(file->collectSiblings(file->entries().first().childId));
        // An assertion that ends the test here, because the comparison below dereferences the
        // expected value.
        ASSERT_EQ(time.has_value(), c.expected.has_value());
        if (time) {
            EXPECT_DOUBLE_EQ(time->timeIntervalSince1970(), *c.expected);
        }
    }
}
