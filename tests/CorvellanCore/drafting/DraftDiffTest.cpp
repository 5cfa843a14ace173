// Line differences beside GNU diff --minimal: where the shortest script is unique both give the
// same sequence, and on random pairs and on two real licence texts both need the same number of
// edits while ours rebuilds both texts.
#include "DraftTesting.h"

#include "drafting/DraftDiff.h"
#include "foundation/Text.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <random>

using DraftDiff::Kind;
using DraftDiff::Line;

namespace {

// "=a", "-b", "+x": one entry per line of a difference.
QStringList marks(const QList<Line>& lines)
{
    // Lines are normalised here because GnuDiff feeds diff with NFC text; an unchanged line keeps
    // the earlier form and might otherwise differ from diff's output in its code points alone.
    QStringList out;
    for (const Line& line : lines)
        out << QString(line.kind == Kind::same ? u'=' : line.kind == Kind::added ? u'+' : u'-') + Unicode::nfc(line.text);
    return out;
}

// The ids alone show which lines of a full difference were kept, which is how the condensed form
// is checked.
QList<qint64> ids(const QList<Line>& lines)
{
    QList<qint64> out;
    for (const Line& line : lines)
        out << line.id;
    return out;
}

// Counts removed and added lines, so a replaced line counts as two. The mark is the first
// character, and a line whose own text begins with an equals sign is still counted correctly.
qsizetype edits(const QStringList& marked)
{
    return std::count_if(marked.begin(), marked.end(), [](const QString& m) { return !m.startsWith(u'='); });
}

// GNU diff's shortest script over the same lines: each line of a text, in NFC, with a line feed.
class GnuDiff {
public:
    QStringList operator()(const QString& before, const QString& after)
    {
        // Both files are overwritten on every call, so one object can serve many pairs but not two
        // calls at the same time.
        const QString a = m_dir.filePath(QStringLiteral("a")), b = m_dir.filePath(QStringLiteral("b"));
        TestEnvironment::writeFile(a, fed(before));
        TestEnvironment::writeFile(b, fed(after));
        // %L prints a line with its line feed, so the output has one marked line per entry, as
        // marks produces. In the last format option the first equals sign belongs to the option
        // and the second is the mark.
        const auto result = TestEnvironment::run(QStringLiteral("diff"), { QStringLiteral("--minimal"), QStringLiteral("--old-line-format=-%L"),
                                                                           QStringLiteral("--new-line-format=+%L"),
                                                                           QStringLiteral("--unchanged-line-format==%L"), a, b });
        // diff exits with 0 for equal files and 1 for different ones; a higher code means that it
        // could not do the comparison.
        EXPECT_TRUE(result.exitCode == 0 || result.exitCode == 1) << result.standardError.constData();
        QStringList out = QString::fromUtf8(result.standardOutput).split(u'\n');
        // The output ends in a line feed, so splitting leaves an empty string at the end that is
        // no line of the difference.
        out.removeLast();   // after the last line feed
        return out;
    }

private:
    // Every line gets a line feed, including the last, so diff never meets an unfinished line. A
    // text that ends in a line feed thus has one more, empty line, as it has for DraftDiff. The
    // normalising is needed because diff compares bytes and would see two spellings of é as a
    // change.
    static QByteArray fed(const QString& text)
    {
        QByteArray bytes;
        for (const QString& line : text.split(u'\n'))
            bytes += Unicode::nfc(line).toUtf8() + '\n';
        return bytes;
    }
    QTemporaryDir m_dir;
};

// The texts a difference describes: the earlier one from its unchanged and removed lines, the
// later one from its unchanged and added lines (in NFC, as unchanged lines carry the earlier form).
std::pair<QString, QString> rebuilt(const QList<Line>& lines)
{
    QStringList before, after;
    for (const Line& line : lines) {
        // The two conditions overlap for unchanged lines, which go into both texts, while removed
        // and added lines go into one each. Joining in list order works because the lines of
        // either text keep their order in the difference.
        if (line.kind != Kind::added)
            before << line.text;
        if (line.kind != Kind::removed)
            after << Unicode::nfc(line.text);
    }
    return { before.join(u'\n'), after.join(u'\n') };
}

// Without a final line feed, so the text has exactly count lines and line n is at index n - 1. The
// expected ids below are worked out from that.
QString numbered(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(u'\n');
}

} // namespace

TEST(DraftDiff, SmallCasesGiveTheMarkedLinesInReadingOrder)
{
    const QString e = QStringLiteral("caf\u00E9"), eDecomposed = QStringLiteral("cafe\u0301");
    struct Case {
        const char* what;
        QString before;
        QString after;
        QStringList expected;
        bool uniqueScript;   // GNU diff must give the same sequence
    };
    // An empty text counts as having no lines, so only added or removed lines come out; diff is
    // fed one empty line instead and would mark that as well, hence false in those rows. Two empty
    // texts still give one added line. In a replacement the removed line comes before the added
    // one. A final line feed shows up as one more, empty line.
    const Case cases[] = {
        { "equal texts", QStringLiteral("a\nb"), QStringLiteral("a\nb"), { "=a", "=b" }, true },
        { "one line replaced", QStringLiteral("a\nb\nc"), QStringLiteral("a\nx\nc"), { "=a", "-b", "+x", "=c" }, true },
        { "final line feed added", QStringLiteral("a\nb"), QStringLiteral("a\nb\n"), { "=a", "=b", "+" }, true },
        { "carriage return kept", QStringLiteral("line\r"), QStringLiteral("line"), { "-line\r", "+line" }, true },
        { "empty earlier text", QString(), QStringLiteral("x\ny"), { "+x", "+y" }, false },
        { "empty later text", QStringLiteral("x\ny"), QString(), { "-x", "-y" }, false },
        { "two empty texts", QString(), QString(), { "+" }, false },
        { "canonically equal lines", e + QStringLiteral("\nb"), eDecomposed + QStringLiteral("\nc"),
          { QStringLiteral("=") + e, QStringLiteral("-b"), QStringLiteral("+c") }, true },
        { "lines appended and removed around", QStringLiteral("x\na\nb"), QStringLiteral("a\nb\ny"), { "-x", "=a", "=b", "+y" }, true },
    };
    GnuDiff gnu;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<Line> lines = DraftDiff::lines(c.before, c.after);
        EXPECT_EQ(marks(lines), c.expected);
        QList<qint64> counting(lines.size());
        // The ids have to run from 0 without gaps across all kinds, so that an id is also the
        // index into the full difference.
        std::iota(counting.begin(), counting.end(), 0);
        EXPECT_EQ(ids(lines), counting);
        if (c.uniqueScript) {
            EXPECT_EQ(gnu(c.before, c.after), c.expected);
        }
        // hasChanges looks at the texts as a whole: two empty texts have no changes although their
        // difference holds an added line.
        EXPECT_EQ(DraftDiff::hasChanges(c.before, c.after), !Unicode::canonicallyEqual(c.before, c.after));
    }
    // Unchanged lines carry the earlier version's text.
    EXPECT_EQ(DraftDiff::lines(eDecomposed, e)[0], (Line { 0, Kind::same, eDecomposed }));
    // A different composition of the same letter is no change, while the final line feed in the
    // next check is one.
    EXPECT_FALSE(DraftDiff::hasChanges(eDecomposed + QStringLiteral("\n"), e + QStringLiteral("\n")));
    EXPECT_TRUE(DraftDiff::hasChanges(QStringLiteral("a"), QStringLiteral("a\n")));
    // Equal texts condense to nothing, two empty texts to their one added line.
    EXPECT_TRUE(DraftDiff::condensed(QStringLiteral("a\nb"), QStringLiteral("a\nb"), 2).isEmpty());
    EXPECT_EQ(DraftDiff::condensed(QString(), QString(), 0), (QList<Line> { Line { 0, Kind::added, QString() } }));
}

TEST(DraftDiff, CondensedKeepsTheContextAroundEachChange)
{
    const QString ten = numbered(10);
    QString replaced = ten;
    replaced.replace(QStringLiteral("line 5"), QStringLiteral("five"));
    const QString changedFirst = QString(ten).replace(QStringLiteral("line 1\n"), QStringLiteral("one\n"));
    QString twoChanges = numbered(20);
    twoChanges.replace(QStringLiteral("line 3\n"), QStringLiteral("three\n")).replace(QStringLiteral("line 12\n"), QStringLiteral("twelve\n"));
    QString closeChanges = numbered(20);
    closeChanges.replace(QStringLiteral("line 3\n"), QStringLiteral("three\n")).replace(QStringLiteral("line 6\n"), QStringLiteral("six\n"));
    struct Case {
        const char* what;
        QString before;
        QString after;
        int context;
        QList<qint64> expected;
    };
    // With context 1, the change at ids 4 and 5 keeps 3 to 6. INT_MAX has to be clamped to the 11
    // lines rather than overflow when added to an id. A change at the very start has no context
    // before it, so context 3 gives ids 0 to 4.
    const Case cases[] = {
        { "context 1", ten, replaced, 1, { 3, 4, 5, 6 } },
        { "context 0", ten, replaced, 0, { 4, 5 } },
        { "negative context counts as 0", ten, replaced, -3, { 4, 5 } },
        { "context larger than the text", ten, replaced, INT_MAX, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } },
        { "change in the first line", ten, changedFirst, 3, { 0, 1, 2, 3, 4 } },
        // Changes at ids 2-3 and 12-13: windows [0, 5] and [10, 15] stay apart.
        { "two runs", numbered(20), twoChanges, 2, { 0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15 } },
        // Changes at ids 2-3 and 6-7: the windows overlap and every line comes once.
        { "one run", numbered(20), closeChanges, 2, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<Line> full = DraftDiff::lines(c.before, c.after);
        const QList<Line> condensed = DraftDiff::condensed(c.before, c.after, c.context);
        EXPECT_EQ(ids(condensed), c.expected);
        // Condensed lines keep the ids of the full difference, so a jump in the ids shows where
        // lines were left out.
        for (const Line& line : condensed)
            EXPECT_EQ(line, full[line.id]);
    }
}

TEST(DraftDiff, RandomPairsNeedAsFewEditsAsGnuDiff)
{
    QM_REQUIRE_PROGRAM("diff");
    // A fixed seed, with the raw generator output reduced by a remainder, gives the same pairs on
    // each run and with each standard library, so a reported pair number can be looked at again.
    std::mt19937 rng(20250131);
    // Seven entries but six different lines, because the last two are the same é in NFC. So few
    // lines repeat often, which gives many matches to choose from. The empty line and the one with
    // a carriage return must be compared like the rest.
    const QStringList alphabet { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(), QStringLiteral("d\r"),
                                 QStringLiteral("e\u0301"), QStringLiteral("\u00E9") };
    const auto randomLines = [&](int count) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << alphabet[int(rng() % alphabet.size())];
        return lines;
    };
    GnuDiff gnu;
    int differing = 0;
    for (int pair = 0; pair < 2000; ++pair) {
        QStringList before = randomLines(1 + int(rng() % 40));
        QStringList after;
        // Every fourth pair is unrelated, which gives long scripts; the others differ by one to
        // six random changes, as successive drafts would.
        if (pair % 4 == 0) {
            after = randomLines(1 + int(rng() % 40));
        } else {
            after = before;
            const int changes = 1 + int(rng() % 6);
            for (int c = 0; c < changes; ++c) {
                // The position may be one past the last line. That is valid for inserting, while
                // removing and replacing have to skip it; the guards also cover a list that has
                // become empty.
                const int at = int(rng() % (after.size() + 1));
                switch (rng() % 3) {
                case 0: after.insert(at, alphabet[int(rng() % alphabet.size())]); break;
                case 1:
                    if (at < after.size())
                        after.removeAt(at);
                    break;
                default:
                    if (at < after.size())
                        after[at] = alphabet[int(rng() % alphabet.size())];
                    break;
                }
            }
        }
        // An empty text has rules of its own (every line of the other added or removed).
        for (QStringList* lines : { &before, &after })
            if (lines->join(u'\n').isEmpty())
                *lines = QStringList { QStringLiteral("a") };
        const QString a = before.join(u'\n'), b = after.join(u'\n');
        const QList<Line> ours = DraftDiff::lines(a, b);
        const QStringList theirs = gnu(a, b);
        // The first mismatch ends the test and prints both texts. Only the counts are compared,
        // since two shortest scripts may pick different lines.
        ASSERT_EQ(edits(marks(ours)), edits(theirs)) << pair << ": " << a.toStdString() << " / " << b.toStdString();
        // An equal count alone would not show that the difference is right, so both texts are
        // rebuilt from it too.
        const auto [rebuiltBefore, rebuiltAfter] = rebuilt(ours);
        ASSERT_EQ(rebuiltBefore, a) << pair;
        ASSERT_EQ(rebuiltAfter, Unicode::nfc(b)) << pair;
        // The comparison adds 1 when the sequences differ; the sum is recorded for information and
        // decides nothing.
        differing += marks(ours) != theirs;
    }
    // Several scripts are often equally short; the counts above are what must agree.
    RecordProperty("sequences differing from diff", differing);

    // Python's difflib is not minimal here (7 edits); diff and we need 5.
    const QString abc = QStringLiteral("a\nb\nc\na\nb\nb\na"), cba = QStringLiteral("c\nb\na\nb\na\nc");
    // The texts have 7 and 6 lines and share at most 4 in order, so the shortest script has 7 + 6
    // - 2 * 4 = 5 edits.
    EXPECT_EQ(edits(marks(DraftDiff::lines(abc, cba))), 5);
    EXPECT_EQ(edits(gnu(abc, cba)), 5);
}

TEST(DraftDiff, LicenceTextsNeedAsFewEditsAsGnuDiff)
{
    QM_REQUIRE_PROGRAM("diff");
    const QByteArray gpl = TestEnvironment::readFile(QStringLiteral("/usr/share/common-licenses/GPL-3"));
    const QByteArray lgpl = TestEnvironment::readFile(QStringLiteral("/usr/share/common-licenses/LGPL-3"));
    if (gpl.isEmpty() || lgpl.isEmpty())
        GTEST_SKIP() << "base-files' common licences are not installed";
    const QString a = QString::fromUtf8(gpl), b = QString::fromUtf8(lgpl);
    GnuDiff gnu;
    // Both directions are run, so the much longer text is once the earlier and once the later one.
    for (const auto& [before, after] : { std::pair { a, b }, std::pair { b, a } }) {
        const QList<Line> ours = DraftDiff::lines(before, after);
        EXPECT_EQ(edits(marks(ours)), edits(gnu(before, after)));
        const auto [rebuiltBefore, rebuiltAfter] = rebuilt(ours);
        EXPECT_EQ(rebuiltBefore, before);
        // Compared with the text itself and not with its NFC form, which relies on the licence
        // texts already being normalised.
        EXPECT_EQ(rebuiltAfter, after);
    }
}

TEST(DraftDiff, AnyTextGivesAValidDifference)
{
    // Large texts with long edit distances over few distinct lines settle for a short script:
    // still one that turns the one text into the other.
    std::mt19937 rng(7);
    QStringList many, other;
    // Two unrelated texts of 60,000 lines with three different letters match almost everywhere, so
    // the search for a script has a great many paths to consider.
    for (int i = 0; i < 60000; ++i) {
        many << QString(QChar(u'a' + int(rng() % 3)));
        other << QString(QChar(u'a' + int(rng() % 3)));
    }
    QList<std::pair<QString, QString>> pairs { { many.join(u'\n'), other.join(u'\n') } };
    const QList<QString> nasty = nastyTexts();
    // Each text is paired with its neighbour followed by itself, and the remainder lets the last
    // one take the first. The earlier text thus appears again at the end of the later one.
    for (qsizetype i = 0; i < nasty.size(); ++i)
        pairs.append({ nasty[i], nasty[(i + 1) % nasty.size()] + QStringLiteral("\n") + nasty[i] });
    // A carriage return does not end a line, so this is one very long unchanged line and an added
    // empty one.
    pairs.append({ QString(10 * 1024 * 1024, u'\r'), QString(10 * 1024 * 1024, u'\r') + QStringLiteral("\n") });
    // The opposite extreme: apart from the empty line after the final line feed, the two texts
    // have no line in common, so 600,000 lines are removed or added.
    pairs.append({ QStringLiteral("x\n").repeated(300000), QStringLiteral("y\n").repeated(300000) });
    for (const auto& [before, after] : pairs) {
        // The number of edits is not compared with diff here, as the script may be longer than the
        // shortest; it only has to rebuild the texts.
        const QList<Line> ours = DraftDiff::lines(before, after);
        const auto [rebuiltBefore, rebuiltAfter] = rebuilt(ours);
        if (!before.isEmpty()) {
            EXPECT_EQ(rebuiltBefore, before);
            EXPECT_EQ(rebuiltAfter, Unicode::nfc(after));
        }
        EXPECT_EQ(DraftDiff::hasChanges(before, after), !Unicode::canonicallyEqual(before, after));
    }
}

TEST(DraftDiff, KindsHaveTheirRawTexts)
{
    for (Kind kind : { Kind::same, Kind::added, Kind::removed })
        EXPECT_EQ(DraftDiff::kindFromRawValue(DraftDiff::rawValue(kind)), kind);
    EXPECT_EQ(DraftDiff::rawValue(Kind::removed), u"removed");
    // Raw texts are matched with regard to case, and an unknown or empty one gives no value
    // instead of a default kind.
    EXPECT_FALSE(DraftDiff::kindFromRawValue(u"Same").has_value());
    EXPECT_FALSE(DraftDiff::kindFromRawValue(u"").has_value());
}
