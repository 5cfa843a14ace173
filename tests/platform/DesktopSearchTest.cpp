// The desktop search index and its provider against their peers: SQLite's FTS5 file read back by
// byte scans, the provider on a private bus called by gdbus (its answers read by GLib's own
// GVariant parser through python3-gi), its introspection compared with gnome-shell-common's
// interface description, and the installed program started by dbus-run-session through its
// D-Bus service file.
#include "foundation/Paths.h"
#include "foundation/Stichwortform.h"
#include "foundation/UserDefaults.h"
#include "platform/DesktopSearchIndex.h"
#include "platform/DesktopSearchProvider.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using Item = DesktopSearchIndex::Item;

// Shorthand for test items: the title doubles as the display name and the creation date is one
// fixed value, so two items built from equal arguments have equal fields. The defaults give a PDF
// without keywords and without a source path.
Item item(const QString& id, const QString& domain, const QString& title, const QString& description, const QString& body,
          const QStringList& keywords = {}, const QString& type = QStringLiteral("application/pdf"), const QString& path = {})
{
    Item i;
    i.id = id;
    i.domain = domain;
    i.contentType = type;
    i.title = title;
    i.displayName = title;
    i.contentDescription = description;
    i.textContent = body;
    i.keywords = keywords;
    i.contentCreationDate = Date(700000000.0);
    i.sourcePath = path;
    return i;
}

// Four items in two domains whose words overlap on purpose. "household" is in doc:inv and doc:qa,
// "paid" in doc:inv's description and doc:cafe's body, "travel" in doc:cafe and doc:tokyo. Many
// expected results below rest on these overlaps, so a changed word here can change them. Only
// doc:inv takes the caller's path; doc:cafe names a file that is not there, and the other two have
// no path.
QList<Item> fixtureItems(const QString& existingFile)
{
    return {
        item(QStringLiteral("doc:inv"), QStringLiteral("P1"), QStringLiteral("Invoice 2024"), QStringLiteral("Household\npaid"),
             QStringLiteral("Total amount due within 14 days."), { QStringLiteral("Household"), QStringLiteral("Tax") },
             QStringLiteral("application/pdf"), existingFile),
        item(QStringLiteral("doc:cafe"), QStringLiteral("P2"), QStringLiteral("Café receipt"), QStringLiteral("Travel"),
             QStringLiteral("Two lattes NEAR the station, paid in cash."), { QStringLiteral("Travel") },
             QStringLiteral("image/jpeg"), QStringLiteral("/nonexistent/receipt.jpg")),
        item(QStringLiteral("doc:tokyo"), QStringLiteral("P2"), QStringLiteral("東京都庁の案内"), QStringLiteral("Travel"),
             QStringLiteral("東京都庁は新宿にあります。"), { QStringLiteral("Travel") }, QStringLiteral("text/plain")),
        item(QStringLiteral("doc:qa"), QStringLiteral("P1"), QStringLiteral("Heating question"),
             QStringLiteral("Question & answer · Household"), QStringLiteral("When is the heating serviced? In October."),
             { QStringLiteral("Household") }, QStringLiteral("text/plain")),
    };
}

// Lets a search result be compared as a set where the order of the hits is not what is tested.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Gives each test its own index file in a temporary folder, filled with the four fixture items.
// The members are initialised in the order they are declared, so dir has to stand before path, and
// path before index.
class DesktopSearchIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        existing = dir.filePath(QStringLiteral("Invoice 2024.pdf"));
        ASSERT_TRUE(TestEnvironment::writeFile(existing, "%PDF-1.4\n"));
        index.replace(fixtureItems(existing));
    }
    QTemporaryDir dir;
    QString existing;
    QString path = dir.filePath(QStringLiteral("SearchIndex.sqlite"));
    DesktopSearchIndex index { path };
};

// Terms are joined by AND across all columns of one item: "household" with "paid" finds doc:inv
// alone, because doc:qa has no "paid" and doc:cafe no "household". A term of one or two unspaced
// characters is shorter than a trigram and still has to be found, also when it is combined with an
// ordinary word. No terms, or only blank ones, find nothing rather than everything.
TEST_F(DesktopSearchIndexTest, TermsArePrefixMatchedWithoutDiacriticsAndAnded)
{
    const struct {
        QStringList terms;
        QStringList expected;
    } cases[] = {
        { { QStringLiteral("invoice") }, { QStringLiteral("doc:inv") } },
        { { QStringLiteral("Inv") }, { QStringLiteral("doc:inv") } },
        { { QStringLiteral("cafe") }, { QStringLiteral("doc:cafe") } },          // diacritics removed
        { { QStringLiteral("CAFÉ") }, { QStringLiteral("doc:cafe") } },
        { { QStringLiteral("household") }, { QStringLiteral("doc:inv"), QStringLiteral("doc:qa") } },
        { { QStringLiteral("household"), QStringLiteral("paid") }, { QStringLiteral("doc:inv") } },
        { { QStringLiteral("paid") }, { QStringLiteral("doc:cafe"), QStringLiteral("doc:inv") } },
        { { QStringLiteral("tax") }, { QStringLiteral("doc:inv") } },             // a keyword
        { { QStringLiteral("october") }, { QStringLiteral("doc:qa") } },          // the text
        { { QStringLiteral("household"), QStringLiteral("zebra") }, {} },
        { { QStringLiteral("東京都") }, { QStringLiteral("doc:tokyo") } },        // trigram
        { { QStringLiteral("新宿にあり") }, { QStringLiteral("doc:tokyo") } },    // inside a run of characters
        { { QStringLiteral("新宿") }, { QStringLiteral("doc:tokyo") } },          // two characters
        { { QStringLiteral("案") }, { QStringLiteral("doc:tokyo") } },
        { { QStringLiteral("大阪") }, {} },
        { { QStringLiteral("travel"), QStringLiteral("東京") }, { QStringLiteral("doc:tokyo") } },
        { { QStringLiteral("travel"), QStringLiteral("東京都庁") }, { QStringLiteral("doc:tokyo") } },
        { {}, {} },
        { { QString(), QStringLiteral("  ") }, {} },
    };
    // The joined terms are printed with a failure, since the line number alone would not tell
    // which row of the table failed.
    for (const auto& c : cases)
        EXPECT_EQ(sorted(index.search(c.terms)), sorted(c.expected)) << c.terms.join(u'|').toStdString();
}

// A term without any letter or digit finds nothing on its own but does not spoil the others: "-"
// alone is empty, while "invoice" with "-" still finds doc:inv. "NOT" is a word like any other,
// and as no item contains it, "invoice" with "NOT" is empty. "invoice OR cafe" is one term and
// would need that very wording in an item.
TEST_F(DesktopSearchIndexTest, QueryCharactersAreTextNotSyntax)
{
    // Each of these would be FTS5 syntax unquoted: a column filter, NEAR, NOT, a bare star, an
    // unbalanced quote or bracket. As text they fail nothing and find what contains them.
    const struct {
        QStringList terms;
        QStringList expected;
    } cases[] = {
        { { QStringLiteral("NEAR(") }, { QStringLiteral("doc:cafe") } },
        { { QStringLiteral("near") }, { QStringLiteral("doc:cafe") } },
        { { QStringLiteral("\"") }, {} },
        { { QStringLiteral("la\"ttes") }, {} },
        { { QStringLiteral("-") }, {} },
        { { QStringLiteral("*") }, {} },
        { { QStringLiteral("title:invoice") }, {} },
        { { QStringLiteral("invoice"), QStringLiteral("NOT") }, {} },
        { { QStringLiteral("invoice"), QStringLiteral("-") }, { QStringLiteral("doc:inv") } },
        { { QStringLiteral("(invoice") }, { QStringLiteral("doc:inv") } },
        { { QStringLiteral("invoice OR cafe") }, {} },
        { { QStringLiteral("'; DROP TABLE items; --") }, {} },
        { { QStringLiteral("\"新宿\"") }, {} },
        { { QStringLiteral("%") }, {} },
        // U+0000 separates terms, as a space would.
        { { QStringLiteral("invoice") + QChar(u'\0') }, { QStringLiteral("doc:inv") } },
        { { QString(QChar(u'\0')) }, {} },
        { { QStringLiteral("lattes") + QChar(u'\0') + QStringLiteral("station") }, { QStringLiteral("doc:cafe") } },
        { { QStringLiteral("lattes") + QChar(u'\0') + QStringLiteral("invoice") }, {} },
        { { QStringLiteral("東京都") + QChar(u'\0') + QStringLiteral("新宿") }, { QStringLiteral("doc:tokyo") } },
        { { QStringLiteral("新") + QChar(u'\0') }, { QStringLiteral("doc:tokyo") } },
        { { QStringLiteral("\"") + QChar(u'\0') + QStringLiteral("\"") }, {} },
    };
    for (const auto& c : cases) {
        // Declared outside the macro so that it can still be compared afterwards. If the search
        // throws, that failure is recorded, found stays empty and the remaining rows are still
        // tried.
        QStringList found;
        EXPECT_NO_THROW(found = index.search(c.terms)) << c.terms.join(u'|').toStdString();
        EXPECT_EQ(sorted(found), sorted(c.expected)) << c.terms.join(u'|').toStdString();
    }
    // All four items are still there after the searches, including the one whose text reads as an
    // SQL statement.
    EXPECT_EQ(index.count(), 4);
}

TEST_F(DesktopSearchIndexTest, UnspacedScriptsAreFoundWhereverTheyStandInALongText)
{
    // The writer looks for them by units at U+0E00 and above, in blocks of 256 units.
    for (char32_t c = 0; c < 0x0E00; ++c)
        ASSERT_FALSE(Stichwortform::isUnspacedScript(c)) << unsigned(c);
    // Three units, the length of one trigram.
    const QString kanji = QStringLiteral("\u6f22\u5b57\u6587");                  // 漢字文
    // These characters lie outside the Basic Multilingual Plane, so each takes a surrogate pair
    // and the run is six UTF-16 units long. Both halves of a pair are above U+0E00.
    const QString extensionB = QString::fromUcs4(U"\U00020000\U00020001\U00020002");
    const QString thai = QStringLiteral("\u0e20\u0e32\u0e29\u0e32");            // ภาษา
    // The positions are chosen around the block edges. From 253 the three units end exactly at
    // unit 255; from 254 they cross into the second block; at 255 the edge splits the first
    // surrogate pair; 256 starts the second block; from 511 the Thai run crosses into the third.
    // 5000 lies far inside a long text, and 0 has nothing before it.
    const struct {
        qsizetype position;
        QString run;
    } cases[] = { { 0, kanji }, { 253, kanji }, { 254, kanji }, { 255, extensionB }, { 256, kanji }, { 511, thai }, { 5000, kanji } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // The run follows the letters without a space, so except at position 0 it does not begin a
        // word, and a match on word beginnings alone would miss it.
        const QString body = QStringLiteral("x").repeated(c.position) + c.run + QStringLiteral(" tail");
        // The id is the same in every round, so each body takes the place of the one before and a
        // hit can only come from the current position.
        index.replace({ item(QStringLiteral("doc:long"), QStringLiteral("P3"), QStringLiteral("Long"), {}, body) });
        EXPECT_EQ(index.search({ c.run }), QStringList { QStringLiteral("doc:long") });
    }
}

// The steps build on each other: each count and search below assumes what the earlier replacements
// and removals left in the index.
TEST_F(DesktopSearchIndexTest, ItemsAreReplacedByIdAndRemovedByIdDomainOrAll)
{
    // Keeps the id doc:inv, the domain, the description and the body; only the title, the display
    // name and the keywords differ from the stored item.
    Item changed = fixtureItems(existing)[0];
    changed.title = QStringLiteral("Reminder letter");
    changed.displayName = changed.title;
    changed.keywords = { QStringLiteral("Household") };
    index.replace({ changed });
    // Still four: an item with a known id takes the old one's place instead of being added as a
    // fifth.
    EXPECT_EQ(index.count(), 4);
    // The old title must be gone from the full-text data too. The item's source path still ends in
    // "Invoice 2024.pdf", so this also shows that the path is not searched.
    EXPECT_TRUE(index.search({ QStringLiteral("invoice") }).isEmpty());
    // "Tax" stood only in the old keyword list, which checks that keywords are replaced as a whole
    // and not merged.
    EXPECT_TRUE(index.search({ QStringLiteral("tax") }).isEmpty());
    EXPECT_EQ(index.search({ QStringLiteral("reminder") }), QStringList { QStringLiteral("doc:inv") });
    const auto stored = index.item(QStringLiteral("doc:inv"));
    ASSERT_TRUE(stored);
    Item expected = changed;
    // An item read back comes without its body text: the text serves the search but is not handed
    // out again. All other fields have to return as they were written.
    expected.textContent.clear();
    EXPECT_EQ(*stored, expected);

    // An id that is not in the index is passed over, and the known one beside it is still removed.
    index.remove({ QStringLiteral("doc:qa"), QStringLiteral("doc:none") });
    EXPECT_EQ(sorted(index.search({ QStringLiteral("household") })), QStringList { QStringLiteral("doc:inv") });
    index.removeDomain(QStringLiteral("P2"));
    EXPECT_TRUE(index.search({ QStringLiteral("東京") }).isEmpty());
    EXPECT_TRUE(index.search({ QStringLiteral("cafe") }).isEmpty());
    // Of the four items doc:qa went by its id, and doc:cafe and doc:tokyo with domain P2, which
    // leaves doc:inv.
    EXPECT_EQ(index.count(), 1);
    // Removing a domain without items changes nothing and is no error.
    index.removeDomain(QStringLiteral("P-unknown"));
    EXPECT_EQ(index.count(), 1);
    index.removeAll();
    EXPECT_EQ(index.count(), 0);
    // The items in the order asked, unknown ones left out.
    index.replace(fixtureItems(existing));
    // Collected without sorting, because here the order itself is the result.
    QStringList order;
    for (const Item& i : index.items({ QStringLiteral("doc:qa"), QStringLiteral("doc:x"), QStringLiteral("doc:inv") }))
        order << i.id;
    EXPECT_EQ(order, (QStringList { QStringLiteral("doc:qa"), QStringLiteral("doc:inv") }));
}

TEST_F(DesktopSearchIndexTest, RemovedTextDoesNotStayInTheFile)
{
    // The mask drops the file type bits and leaves the permissions: the owner may read and write,
    // everyone else nothing. The index holds the text of the documents, so this matters even while
    // nothing has been removed.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Marker texts of their own, in every column, in plain and unspaced scripts.
    const QString plain = QStringLiteral("Quetzalcoatlmarker");
    // Six characters of an unspaced script, so the text also leaves trigrams in the index, which
    // have to vanish as well.
    const QString unspaced = QStringLiteral("鳳凰印記文字");
    // Forty items with a body of 50 repetitions each. One repetition is 18 + 1 + 6 + 1 = 26
    // characters, so a body has 1300, and the marker data fills many database pages instead of
    // fitting into one.
    QList<Item> marked;
    for (int i = 0; i < 40; ++i)
        marked << item(QStringLiteral("doc:m%1").arg(i), QStringLiteral("PV"), plain + QString::number(i), plain,
                       (plain + QLatin1Char(' ') + unspaced + QLatin1Char(' ')).repeated(50), { plain });
    index.replace(marked);
    // Proves that the marker can be seen in the raw bytes at all. Without this, the checks for its
    // absence further down would also pass if the text were stored in some other form.
    ASSERT_TRUE(TestEnvironment::readFile(path).contains(plain.toUtf8()));
    // Likewise shows that the unspaced text was indexed before its trigrams are expected to be
    // gone.
    ASSERT_FALSE(index.search({ unspaced.left(3) }).isEmpty());

    index.removeDomain(QStringLiteral("PV"));
    // Read while the index object is still open, so the removal must have reached the file by the
    // time removeDomain returns, not only when the index is closed.
    QByteArray bytes = TestEnvironment::readFile(path);
    EXPECT_FALSE(bytes.contains(plain.toUtf8()));
    // The index folds case, so its tokens would not be caught by the search for the capitalised
    // marker above. This looks for their beginning, "quetzalcoatl".
    EXPECT_FALSE(bytes.contains(plain.left(12).toLower().toUtf8())); // the tokens of the index
    EXPECT_FALSE(bytes.contains(unspaced.left(3).toUtf8()));         // its trigrams
    EXPECT_TRUE(bytes.contains(QByteArrayLiteral("Invoice 2024")));  // what stays is kept

    // The marker items are written once more so that removeAll has the same amount of text to
    // erase, this time together with the fixture items.
    index.replace(marked);
    index.removeAll();
    bytes = TestEnvironment::readFile(path);
    EXPECT_FALSE(bytes.contains(plain.toUtf8()));
    EXPECT_FALSE(bytes.contains(QByteArrayLiteral("Invoice 2024")));
    // SQLite's rollback journal holds the former contents of changed pages, so one left behind
    // would keep the removed text beside the cleaned database.
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
}

TEST(DesktopSearchIndexFile, AReadOnlyIndexWithoutAFileAnswersEmptyAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SearchIndex.sqlite"));
    // Opened before there is a file. The absence is an ordinary state for a reader, as a search
    // may come before the application has ever written an index.
    DesktopSearchIndex reader(path, DesktopSearchIndex::Access::readOnly);
    EXPECT_TRUE(reader.search({ QStringLiteral("invoice") }).isEmpty());
    EXPECT_TRUE(reader.items({ QStringLiteral("doc:inv") }).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
    // Once the application wrote it, the same reader finds its items.
    DesktopSearchIndex writer(path);
    writer.replace({ item(QStringLiteral("doc:a"), QStringLiteral("P"), QStringLiteral("Lease contract"), {}, {}) });
    EXPECT_EQ(reader.search({ QStringLiteral("lease") }), QStringList { QStringLiteral("doc:a") });
    // No folder can be created below /proc, so a writer cannot get its file. That has to surface
    // as DesktopSearchIndexError even when there is nothing to write.
    EXPECT_THROW(DesktopSearchIndex(QStringLiteral("/proc/no/such/folder/SearchIndex.sqlite")).replace({}), DesktopSearchIndexError);
}

// The type decides, not the truth value: the strings "0" and "false" and the number 0 all leave
// indexing on, as does a setting without a value. Only a real boolean false turns it off.
TEST(DesktopSearchSwitch, OnlyAStoredFalseFlagSwitchesIndexingOff)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    const struct {
        QVariant stored;
        bool enabled;
    } cases[] = {
        { QVariant(), true },
        { QVariant(true), true },
        { QVariant(false), false },
        { QVariant(QStringLiteral("0")), true },
        { QVariant(QStringLiteral("false")), true },
        { QVariant(0), true },
    };
    for (const auto& c : cases) {
        defaults.setValue(QStringLiteral("spotlightEnabled"), c.stored);
        EXPECT_EQ(DesktopSearchIndex::indexingEnabled(defaults), c.enabled) << c.stored.toString().toStdString();
    }
}

// ---- The provider on the bus ------------------------------------------------------------------

// GLib's own reading of gdbus's printed answer, as JSON.
QJsonValue parseGVariant(const QByteArray& text, const QString& type)
{
    // The expected type goes in as an argument and the printed answer through standard input. An
    // answer that does not fit the type makes the parser raise, so the type is checked along with
    // the value. A D-Bus reply is a tuple of its out arguments, which becomes a JSON array; that
    // is why callers take element 0 first.
    const auto parsed = TestEnvironment::runPython(QStringLiteral(R"PY(
import sys, json
from gi.repository import GLib
value = GLib.Variant.parse(GLib.VariantType(sys.argv[1]), sys.stdin.read().strip(), None, None)
print(json.dumps(value.unpack()))
)PY"), { type }, text);
    // A failure comes back as a JSON string. Callers expect an array, so an isArray check fails
    // and can print this text as the reason.
    if (!parsed.ok())
        return QJsonValue(QString::fromUtf8("parse failed: " + parsed.standardError));
    // Wrapped in an object because a JSON document in Qt has to be an object or an array, while
    // the printed value may be of any kind.
    return QJsonDocument::fromJson("{\"v\":" + parsed.standardOutput + "}").object().value(QStringLiteral("v"));
}

// The provider runs inside the test process on a private bus, and gdbus calls it from a child
// process as a desktop shell would. The launcher only records what would have been opened or
// started. Members are destroyed in reverse order of declaration, so the provider goes before the
// bus, the defaults and the folder it was set up with.
class DesktopSearchProviderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QM_REQUIRE_PROGRAM("gdbus");
        QM_REQUIRE_PYTHON_MODULE("gi");
        ASSERT_TRUE(bus.isRunning());
        existing = dir.filePath(QStringLiteral("Invoice 2024.pdf"));
        ASSERT_TRUE(TestEnvironment::writeFile(existing, "%PDF-1.4\n"));
        {
            // The writer lives in its own block, so the index is written and closed before the
            // provider is created for the same file.
            DesktopSearchIndex writer(indexPath);
            writer.replace(fixtureItems(existing));
        }
        DesktopSearchProvider::Launcher launcher;
        // Nothing is really opened or started: the URLs are collected and the starts counted, and
        // both report success to the provider.
        launcher.openUrl = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        launcher.startApplication = [this] {
            ++started;
            return true;
        };
        provider = std::make_unique<DesktopSearchProvider>(indexPath, defaults, launcher);
        QString error;
        ASSERT_TRUE(provider->registerOn(bus.connect(QStringLiteral("provider")), &error)) << error.toStdString();
        // gdbus finds the session bus through this variable, so its --session option leads to the
        // private bus and not to that of the user running the tests.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    }

    // The provider that has to answer lives in this very process, so bus messages must go on being
    // handled while waiting for gdbus. A plain blocking wait would keep the call from being
    // answered.
    TestEnvironment::ProcessResult call(const QString& method, const QStringList& arguments)
    {
        return TestEnvironment::runServing(QStringLiteral("gdbus"),
                          QStringList { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                                        DesktopSearchProvider::serviceName, QStringLiteral("--object-path"),
                                        DesktopSearchProvider::objectPath, QStringLiteral("--method"), method }
                              + arguments,
                          env);
    }
    // For calls whose reply matters: it expects gdbus to succeed and parses what it printed as the
    // given GVariant type. A failed call does not stop the test here, so the caller's own checks
    // run on the unusable answer.
    QJsonValue answer(const QString& method, const QStringList& arguments, const QString& type)
    {
        const auto result = call(method, arguments);
        EXPECT_TRUE(result.ok()) << result.standardError.toStdString();
        return parseGVariant(result.standardOutput, type);
    }

    QTemporaryDir dir;
    QString existing;
    QString indexPath = dir.filePath(QStringLiteral("SearchIndex.sqlite"));
    UserDefaults defaults { dir.filePath(QStringLiteral("defaults.json")) };
    PrivateBus bus;
    std::unique_ptr<DesktopSearchProvider> provider;
    QProcessEnvironment env;
    QList<QUrl> opened;
    int started = 0;
};

// Ends with a dot, so a method name can be appended directly.
const QString gnome = QStringLiteral("org.gnome.Shell.SearchProvider2.");

TEST_F(DesktopSearchProviderTest, IntrospectionMatchesGnomeShellsInterfaceDescription)
{
    const QString reference = QStringLiteral("/usr/share/dbus-1/interfaces/org.gnome.ShellSearchProvider2.xml");
    if (!QFileInfo::exists(reference))
        GTEST_SKIP() << "gnome-shell-common is not installed";
    const auto result = TestEnvironment::runServing(QStringLiteral("gdbus"),
                                   { QStringLiteral("introspect"), QStringLiteral("--session"), QStringLiteral("--dest"),
                                     DesktopSearchProvider::serviceName, QStringLiteral("--object-path"),
                                     DesktopSearchProvider::objectPath, QStringLiteral("--xml") },
                                   env);
    ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
    // Each interface becomes a map from method name to its list of argument names, types and
    // directions. The order of the methods therefore does not matter, but that of the arguments
    // does. A missing direction counts as "in". "same" also requires the reference to be
    // non-empty, as two missing interfaces would otherwise compare equal.
    const auto compared = TestEnvironment::runPython(QStringLiteral(R"PY(
import sys, xml.etree.ElementTree as ET
def methods(root, name):
    found = [i for i in root.iter('interface') if i.get('name') == name]
    if not found:
        return None
    return {m.get('name'): [(a.get('name'), a.get('type'), a.get('direction', 'in')) for a in m.iter('arg')]
            for m in found[0].iter('method')}
ours = ET.fromstring(sys.stdin.read())
reference = ET.parse(sys.argv[1]).getroot()
a = methods(ours, 'org.gnome.Shell.SearchProvider2')
b = methods(reference, 'org.gnome.Shell.SearchProvider2')
krunner = methods(ours, 'org.kde.krunner1')
print('same' if a == b and b else 'differ: %r %r' % (a, b))
print(sorted(krunner.items()) if krunner else 'no krunner')
)PY"), { reference }, result.standardOutput);
    ASSERT_TRUE(compared.ok()) << compared.standardError.toStdString();
    const QList<QByteArray> lines = compared.standardOutput.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "same");
    // The KRunner interface is held against a literal text, with its methods sorted by name. A
    // match is three strings, an integer, a double and a map of properties.
    EXPECT_EQ(lines[1], "[('Actions', [('matches', 'a(sss)', 'out')]), ('Match', [('query', 's', 'in'), ('matches', "
                        "'a(sssida{sv})', 'out')]), ('Run', [('matchId', 's', 'in'), ('actionId', 's', 'in')])]");
}

TEST_F(DesktopSearchProviderTest, GnomeShellsCallsFindDescribeAndActivateDocuments)
{
    // Array arguments are written as GVariant text, here an array of one string.
    const QJsonValue initial = answer(gnome + QStringLiteral("GetInitialResultSet"), { QStringLiteral("['household']") }, QStringLiteral("(as)"));
    ASSERT_TRUE(initial.isArray()) << initial.toString().toStdString();
    QStringList ids;
    for (const QJsonValue& v : initial.toArray()[0].toArray())
        ids << v.toString();
    EXPECT_EQ(sorted(ids), (QStringList { QStringLiteral("doc:inv"), QStringLiteral("doc:qa") }));

    // "heat" matches the beginning of "Heating" in doc:qa. doc:inv has "household" but no such
    // word, so it drops out of the earlier results.
    const QJsonValue narrower = answer(gnome + QStringLiteral("GetSubsearchResultSet"),
                                       { QStringLiteral("['doc:inv', 'doc:qa']"), QStringLiteral("['household', 'heat']") },
                                       QStringLiteral("(as)"));
    EXPECT_EQ(narrower.toArray()[0].toArray(), QJsonArray { QStringLiteral("doc:qa") });
    // A sub-search never adds results that the earlier one did not have.
    const QJsonValue restricted = answer(gnome + QStringLiteral("GetSubsearchResultSet"),
                                         { QStringLiteral("['doc:inv']"), QStringLiteral("['travel']") }, QStringLiteral("(as)"));
    // "travel" does match doc:cafe and doc:tokyo, but neither was among the earlier results, so
    // nothing is left.
    EXPECT_EQ(restricted.toArray()[0].toArray(), QJsonArray());

    const QJsonValue metas = answer(gnome + QStringLiteral("GetResultMetas"),
                                    { QStringLiteral("['doc:inv', 'doc:unknown', 'doc:tokyo']") }, QStringLiteral("(aa{sv})"));
    const QJsonArray list = metas.toArray()[0].toArray();
    // The unknown id is left out without an error or an empty entry, and the other two keep the
    // order in which they were asked for.
    ASSERT_EQ(list.size(), 2);
    const QJsonObject invoice = list[0].toObject();
    EXPECT_EQ(invoice.value(QStringLiteral("id")).toString(), u"doc:inv");
    EXPECT_EQ(invoice.value(QStringLiteral("name")).toString(), u"Invoice 2024");
    // The stored description is "Household\npaid"; the line break is turned into a middle dot so
    // that it fits on one line.
    EXPECT_EQ(invoice.value(QStringLiteral("description")).toString(), u"Household · paid");
    EXPECT_EQ(list[1].toObject().value(QStringLiteral("name")).toString(), u"東京都庁の案内");
    // GIO reads the icon as the MIME type's themed icon with its generic fallback.
    const auto icon = TestEnvironment::runPython(QStringLiteral(R"PY(
import sys
from gi.repository import Gio
icon = Gio.icon_new_for_string(sys.argv[1])
print(type(icon).__name__, ' '.join(n for n in icon.get_names() if not n.endswith('-symbolic')))
)PY"), { invoice.value(QStringLiteral("gicon")).toString() });
    ASSERT_TRUE(icon.ok()) << icon.standardError.toStdString();
    EXPECT_EQ(icon.standardOutput.trimmed(), "ThemedIcon application-pdf x-office-document");

    // Activation: the original file when it exists, else the application; an unknown id nothing.
    EXPECT_TRUE(call(gnome + QStringLiteral("ActivateResult"), { QStringLiteral("doc:inv"), QStringLiteral("['household']"),
                                                                 QStringLiteral("0") }).ok());
    // An assertion that ends the test, since the next line reads the first element.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(existing));
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(call(gnome + QStringLiteral("ActivateResult"), { QStringLiteral("doc:cafe"), QStringLiteral("[]"), QStringLiteral("0") }).ok());
    // The path stored for doc:cafe does not exist, so the application is started instead and the
    // list of opened files stays as it was.
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(call(gnome + QStringLiteral("ActivateResult"), { QStringLiteral("doc:gone"), QStringLiteral("[]"), QStringLiteral("0") }).ok());
    // An id made of quote and bracket characters is merely unknown: the call succeeds and has no
    // effect.
    EXPECT_TRUE(call(gnome + QStringLiteral("ActivateResult"), { QStringLiteral("'); x"), QStringLiteral("[]"), QStringLiteral("0") }).ok());
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(call(gnome + QStringLiteral("LaunchSearch"), { QStringLiteral("['household']"), QStringLiteral("0") }).ok());
    // LaunchSearch starts the application without opening a document, which raises the count from
    // 1 to 2.
    EXPECT_EQ(started, 2);
}

TEST_F(DesktopSearchProviderTest, KRunnerMatchesCarryTheirTypesOverTheBus)
{
    const QJsonValue matches = answer(QStringLiteral("org.kde.krunner1.Match"), { QStringLiteral("invoice 2024") },
                                      QStringLiteral("(a(sssida{sv}))"));
    ASSERT_TRUE(matches.isArray()) << matches.toString().toStdString();
    const QJsonArray list = matches.toArray()[0].toArray();
    ASSERT_EQ(list.size(), 1);
    // The fields by position: id, shown text, icon name, type of match, relevance and properties.
    const QJsonArray first = list[0].toArray();
    EXPECT_EQ(first[0].toString(), u"doc:inv");
    EXPECT_EQ(first[1].toString(), u"Invoice 2024");
    // The icon name is the MIME type with its slash replaced by a hyphen.
    EXPECT_EQ(first[2].toString(), u"application-pdf");
    EXPECT_EQ(first[3].toInt(), 100); // the whole query is its name
    EXPECT_DOUBLE_EQ(first[4].toDouble(), 1.0);
    EXPECT_EQ(first[5].toObject().value(QStringLiteral("subtext")).toString(), u"Household · paid");
    EXPECT_EQ(first[5].toObject().value(QStringLiteral("actions")).toArray(), QJsonArray());

    // The blanks around the word must not count as part of the query; it finds the same two items
    // as "paid" does in the index test.
    const QJsonArray several = answer(QStringLiteral("org.kde.krunner1.Match"), { QStringLiteral("  paid ") },
                                      QStringLiteral("(a(sssida{sv}))")).toArray()[0].toArray();
    ASSERT_EQ(several.size(), 2);
    // "paid" stands only in a description and in a body, not in a name, so the match gets 30
    // instead of the 100 given above for a full name.
    EXPECT_EQ(several[0].toArray()[3].toInt(), 30);
    // The relevance falls from one match to the next, which passes the order of the results on to
    // KRunner.
    EXPECT_GT(several[0].toArray()[4].toDouble(), several[1].toArray()[4].toDouble());

    EXPECT_EQ(answer(QStringLiteral("org.kde.krunner1.Actions"), {}, QStringLiteral("(a(sss))")).toArray()[0].toArray(), QJsonArray());
    EXPECT_TRUE(call(QStringLiteral("org.kde.krunner1.Run"), { QStringLiteral("doc:inv"), QString() }).ok());
    EXPECT_EQ(opened, QList<QUrl> { QUrl::fromLocalFile(existing) });
    // An action id that the provider does not know is accepted on the bus but does nothing, so the
    // one opened file from the call before remains the only one.
    EXPECT_TRUE(call(QStringLiteral("org.kde.krunner1.Run"), { QStringLiteral("doc:inv"), QStringLiteral("other") }).ok());
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(DesktopSearchProviderTest, HostileTermsAndASwitchedOffIndexFindNothing)
{
    // Terms without a word in them are left out; the others are text.
    const struct {
        QString terms;
        QJsonArray expected;
    } cases[] = {
        { QStringLiteral("['\"', '-', '*']"), {} },
        { QStringLiteral("['\"', 'NEAR(', '-', '*']"), { QStringLiteral("doc:cafe") } },
        { QStringLiteral("['invoice\" OR \"cafe']"), {} },
        { QStringLiteral("['title:invoice']"), {} },
        { QStringLiteral("['']"), {} },
    };
    for (const auto& c : cases) {
        const QJsonValue found = answer(gnome + QStringLiteral("GetInitialResultSet"), { c.terms }, QStringLiteral("(as)"));
        EXPECT_EQ(found.toArray()[0].toArray(), c.expected) << c.terms.toStdString();
    }
    // KRunner sends one string instead of a list, so here the provider splits the query into words
    // itself. Both "near" and "station" are in doc:cafe.
    const QJsonArray near = answer(QStringLiteral("org.kde.krunner1.Match"), { QStringLiteral("NEAR( station") },
                                   QStringLiteral("(a(sssida{sv}))")).toArray()[0].toArray();
    ASSERT_EQ(near.size(), 1);
    EXPECT_EQ(near[0].toArray()[0].toString(), u"doc:cafe");

    // The application's switch, read at every call.
    UserDefaults(dir.filePath(QStringLiteral("defaults.json"))).setBool(QStringLiteral("spotlightEnabled"), false);
    // The flag was written through a second UserDefaults object on the same file, as another
    // process would do it. The provider's own object was created before that and must still see
    // the change.
    EXPECT_EQ(answer(gnome + QStringLiteral("GetInitialResultSet"), { QStringLiteral("['household']") }, QStringLiteral("(as)"))
                  .toArray()[0].toArray(),
              QJsonArray());
    // Ids known from before the switch no longer give anything away either: no name and no
    // description.
    EXPECT_EQ(answer(gnome + QStringLiteral("GetResultMetas"), { QStringLiteral("['doc:inv']") }, QStringLiteral("(aa{sv})"))
                  .toArray()[0].toArray(),
              QJsonArray());
    // doc:inv has an existing file and would open if indexing were on. The call still succeeds, so
    // the shell sees no error.
    EXPECT_TRUE(call(gnome + QStringLiteral("ActivateResult"), { QStringLiteral("doc:inv"), QStringLiteral("[]"), QStringLiteral("0") }).ok());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(DesktopSearchProviderTest, ItReportsIdleAfterItsTimeWithoutCalls)
{
    // Left empty, as nothing is activated in this test.
    DesktopSearchProvider::Launcher none;
    // The last argument is the time without calls in milliseconds after which idle is emitted.
    DesktopSearchProvider quick(indexPath, defaults, none, 200);
    bool idle = false;
    QObject::connect(&quick, &DesktopSearchProvider::idle, [&] { idle = true; });
    // Ends at 150 ms, within the idle time of 200 ms, so no idle signal may have come by then.
    QDeadlineTimer deadline(150);
    while (!deadline.hasExpired()) {
        quick.initialResultSet({ QStringLiteral("invoice") }); // each call starts the wait anew
        // The test has no running event loop, so timers and signals only get their turn through
        // these calls, each limited to 20 ms to keep the deadline in view.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_FALSE(idle);
    // Three seconds are only the upper limit for a slow machine; the loop ends as soon as idle is
    // reported.
    QDeadlineTimer wait(3000);
    while (!idle && !wait.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(idle);
}

// ---- The program, started by the bus -----------------------------------------------------------

QString busConfig(const QString& serviceDir)
{
    // A bus that knows only the one service folder given, so a provider that answers can only have
    // been started through a file in it, not through one installed on the system. The policy lets
    // anyone own names and send messages. The path is escaped because it is put into XML, where a
    // character such as "&" would make the file invalid.
    return QStringLiteral(
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
               "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
               "<servicedir>%1</servicedir>"
               "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
               "<allow own=\"*\"/></policy></busconfig>\n")
        .arg(serviceDir.toHtmlEscaped());
}

TEST(DesktopSearchProgram, TheBuiltAndTheInstalledServiceFilesStartTheProvider)
{
    QM_REQUIRE_PROGRAM("dbus-run-session");
    QM_REQUIRE_PROGRAM("gdbus");
    QM_REQUIRE_PROGRAM("cmake");
    // The index where the program looks for it: Quillmark's data folder.
    const QString indexFile = Paths::applicationSupportRoot() + QStringLiteral("/Quillmark/") + DesktopSearchIndex::fileName;
    {
        // Closed at the end of the block, before the program reads the file. The items need no
        // real source file, since nothing is activated here. The started program must resolve the
        // same data folder as this process, or it would find no index.
        DesktopSearchIndex writer(indexFile);
        writer.replace(fixtureItems(QString()));
    }
    QTemporaryDir work;
    const QString prefix = work.filePath(QStringLiteral("prefix"));
    // Installs only the search provider's component into a temporary prefix, so the files are
    // checked as a package would deliver them and nothing reaches the system.
    const auto installed = TestEnvironment::run(QStringLiteral("cmake"),
                                                { QStringLiteral("--install"), TestEnvironment::binaryDir(), QStringLiteral("--prefix"),
                                                  prefix, QStringLiteral("--component"), QStringLiteral("searchprovider") });
    ASSERT_TRUE(installed.ok()) << installed.standardOutput.toStdString() << installed.standardError.toStdString();
    const QString ini = prefix + QStringLiteral("/share/gnome-shell/search-providers/com.veltane.quillmark.search-provider.ini");
    // configparser folds keys to lower case by default; optionxform = str keeps them as written,
    // so a key in the wrong case is noticed.
    const auto read = TestEnvironment::runPython(QStringLiteral(R"PY(
import sys, configparser
c = configparser.ConfigParser(); c.optionxform = str
c.read(sys.argv[1])
s = c['Shell Search Provider']
print(s['DesktopId'], s['BusName'], s['ObjectPath'], s['Version'])
)PY"), { ini });
    ASSERT_TRUE(read.ok()) << read.standardError.toStdString();
    EXPECT_EQ(read.standardOutput.trimmed(),
              "com.veltane.quillmark.desktop com.veltane.quillmark.SearchProvider /com/veltane/quillmark/SearchProvider 2");
    const QString runner = prefix + QStringLiteral("/share/krunner/dbusplugins/com.veltane.quillmark.krunner.desktop");
    ASSERT_TRUE(QFileInfo::exists(runner));
    // An extra check where the validator is installed; its absence does not fail or skip the test.
    if (TestEnvironment::hasProgram(QStringLiteral("desktop-file-validate"))) {
        const auto valid = TestEnvironment::run(QStringLiteral("desktop-file-validate"), { runner });
        EXPECT_TRUE(valid.ok()) << valid.standardOutput.toStdString();
    }
    const QString installedService = prefix + QStringLiteral("/share/dbus-1/services/com.veltane.quillmark.SearchProvider.service");
    // The service file must name the program below the prefix chosen at install time; with any
    // other path the bus would start a different program or none.
    EXPECT_TRUE(TestEnvironment::readFile(installedService).contains((prefix + QStringLiteral("/libexec/quillmark-search-provider")).toUtf8()));

    // First the service file in the build tree, then the installed one. Both rounds read the same
    // index and must give the same answer.
    for (const QString& serviceDir : { TestEnvironment::binaryDir() + QStringLiteral("/dbus-services"),
                                       prefix + QStringLiteral("/share/dbus-1/services") }) {
        // The same file is overwritten in the second round with the other service folder.
        const QString config = work.filePath(QStringLiteral("bus.conf"));
        ASSERT_TRUE(TestEnvironment::writeFile(config, busConfig(serviceDir).toUtf8()));
        // dbus-run-session starts a fresh bus, runs gdbus on it and ends the bus afterwards.
        // Nobody owns the service name at first, so the call itself makes the bus start the
        // program. Nothing in this process has to answer, which is why the plain run is enough
        // here instead of runServing.
        const auto result = TestEnvironment::run(
            QStringLiteral("dbus-run-session"),
            { QStringLiteral("--config-file=") + config, QStringLiteral("--"), QStringLiteral("gdbus"), QStringLiteral("call"),
              QStringLiteral("--session"), QStringLiteral("--dest"), DesktopSearchProvider::serviceName, QStringLiteral("--object-path"),
              DesktopSearchProvider::objectPath, QStringLiteral("--method"), gnome + QStringLiteral("GetInitialResultSet"),
              QStringLiteral("['household']") },
            {}, 30000);
        ASSERT_TRUE(result.ok()) << serviceDir.toStdString() << ": " << result.standardError.toStdString();
        const QJsonValue ids = parseGVariant(result.standardOutput, QStringLiteral("(as)"));
        QStringList found;
        for (const QJsonValue& v : ids.toArray()[0].toArray())
            found << v.toString();
        EXPECT_EQ(sorted(found), (QStringList { QStringLiteral("doc:inv"), QStringLiteral("doc:qa") })) << serviceDir.toStdString();
    }
}

} // namespace
