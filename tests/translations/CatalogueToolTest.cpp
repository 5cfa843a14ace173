/*
 * Tries the catalogue functions on small texts made up in the tests: comparing a translation with
 * its English text, writing and reading Linguist files, merging keys into a file, checking a
 * language, scanning source code and rewriting a desktop entry. Expected results are written out
 * as literals, so a changed problem wording or sort order shows up here. Where another program has
 * to agree with a result it is run on it: lupdate for the scan, lconvert, lrelease and xmllint for
 * the files, GLib for the desktop entry.
 */
#include "translations/tool/Catalogue.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using Catalogue::Message;

namespace {

// Builds an entry in the catalogue's context from UTF-8 literals, finished unless a state is
// given. The files stay empty, so a test that looks at locations sets them afterwards. With an
// empty translation the result also serves as a key, since update() and check() take the source
// and the files from a key and not its translation or state.
Message message(const char* source, const char* translation, Message::State state = Message::State::finished)
{
    Message m;
    m.context = QLatin1String(Catalogue::contextName);
    m.source = QString::fromUtf8(source);
    m.translation = QString::fromUtf8(translation);
    m.state = state;
    return m;
}

// QM_LUPDATE is the path of lupdate, and lconvert is expected in the same folder, so both come
// from one Qt installation.
QString lconvert()
{
    return QFileInfo(QStringLiteral(QM_LUPDATE)).absoluteDir().filePath(QStringLiteral("lconvert"));
}

// Found like lconvert(), by putting another program name into the folder of lupdate.
QString lrelease()
{
    return QFileInfo(QStringLiteral(QM_LUPDATE)).absoluteDir().filePath(QStringLiteral("lrelease"));
}

} // namespace

// translationProblem() returns the first problem it meets, so a row can name a part of one text
// only. The tests inside it run in a fixed order: placeholders, mnemonics, link targets, tokens,
// line breaks, outer white space. A new row for a later kind of problem must therefore pass the
// earlier ones.
TEST(CatalogueTool, TranslationProblemsAreFoundAsTheFormatterAndQtReadTheTexts)
{
    struct Row {
        const char* source;
        const char* translation;
        const char* problem;   // a part of the problem's text, empty when the translation is right
    };
    // In the row with two "%d" against one, the second "%d" takes the argument with index 1 while
    // the English text has index 0 alone, so the problem speaks of argument 2.
    const Row rows[] = {
        { "Renamed %@ to %@", "%@ umbenannt in %@", "" },
        { "Moved \"%1$@\" to \"%2$@\".", "« %2$@ » reçoit « %1$@ ».", "" },
        // Another order needs positions; a sequential translation takes the arguments in turn.
        { "%@ of %@", "%2$@ の %1$@", "" },
        { "%@ of %@", "%2$@ の %@", "mixes placeholders" },
        { "Text file read (%d characters).", "Textdatei gelesen.", "leaves out argument 1" },
        { "Text file read (%d characters).", "Textdatei gelesen (%@ Zeichen).", "as %@ where the English text has %d" },
        { "Error with %1$@: %2$@", "Fehler bei %1$@: %2$@ (%3$@)", "takes argument 3" },
        { "Text truncated to %d characters.", "Text auf %d gekürzt, %d Zeichen.", "which takes argument 2" },
        { "Process %lld existing files?", "%lld vorhandene Dateien verarbeiten?", "" },
        { "Process %lld existing files?", "%d vorhandene Dateien verarbeiten?", "as %d where the English text has %lld" },
        { "(%.0f %% kept)", "(%.0f %% conservés)", "" },
        // French spacing before a per-cent sign makes a placeholder ("% d") out of plain text.
        { "%d%% done", "%d % des fichiers", "which takes argument 2" },
        { "The folder %1 cannot be created.", "Der Ordner %1 kann nicht angelegt werden.", "" },
        { "The folder %1 cannot be created.", "Der Ordner kann nicht angelegt werden.", "the placeholders none where the English text has %1" },
        { "&Help", "&Hilfe", "" },
        { "&Help", "Hilfe", "mnemonic" },
        { "Drag & drop", "Glisser-&déposer", "mnemonic" },
        { "Tags & Details", "Tags und Details", "" },
        { "As configured, no [sidecar](quillmark:sidecar) files.", "Keine [Begleitdateien](quillmark:sidecar).", "" },
        { "As configured, no [sidecar](quillmark:sidecar) files.", "Keine [Begleitdateien](quillmark:beistand).", "link targets" },
        { "Keep {{DOKUMENTTEXT}} in it.", "Behalte {{DOKUMENTTEXT}}.", "" },
        { "Keep {{DOKUMENTTEXT}} in it.", "Behalte {{DOCUMENTTEXT}}.", "tokens" },
        { "Recognized text:\n%@", "Erkannter Text:\n%@", "" },
        { "Recognized text:\n%@", "Erkannter Text: %@", "line break" },
        { "is only sent to ", "wird nur gesendet an", "white space" },
    };
    for (const Row& row : rows) {
        const QString problem = Catalogue::translationProblem(QString::fromUtf8(row.source), QString::fromUtf8(row.translation));
        // An empty literal means that the pair is right and the result must be empty. Otherwise a
        // substring is looked for, which leaves the rest of the wording free to change.
        if (*row.problem == 0)
            EXPECT_TRUE(problem.isEmpty()) << row.source << " / " << row.translation << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(QString::fromUtf8(row.problem)))
                << row.source << " / " << row.translation << ": \"" << problem.toStdString() << "\" lacks \"" << row.problem << "\"";
    }
}

// The four entries cover the cases the layout depends on: characters that XML needs escaped, a
// line break inside a text, an empty unfinished translation and a vanished entry. They are given
// out of order, so reading the file back also shows the sort by source.
TEST(CatalogueTool, WritesLinguistFilesAsQtsOwnToolsDoAndTheyCompile)
{
    QM_REQUIRE_PROGRAM("xmllint");
    Catalogue::TsFile file;
    file.language = QStringLiteral("de");
    file.messages = {
        message("Zeta & <angle> \"quoted\" 'single'", "Z & <w> „q“ ‘s’"),
        message("Line one\nline two", "Zeile eins\nZeile zwei"),
        message("Alpha", "", Message::State::unfinished),
        message("Gone", "Weg", Message::State::vanished),
    };
    // Zeta is the one entry with a location. It is first here and last after sorting, which is why
    // the path is looked for at index 3 below.
    file.messages[0].files = { QStringLiteral("../Quillmark/shell/MainWindow.cpp") };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quillmark_de.ts"));
    ASSERT_TRUE(Catalogue::writeTs(file, path));

    // lconvert reads the file and writes it back byte for byte: our layout is Qt's own.
    const QString copy = dir.filePath(QStringLiteral("copy.ts"));
    const auto converted = TestEnvironment::run(lconvert(), { QStringLiteral("-i"), path, QStringLiteral("-o"), copy });
    ASSERT_TRUE(converted.ok()) << converted.standardError.toStdString();
    // Comparing bytes also catches another indentation, attribute order or way of escaping, which
    // reading the file back would not show.
    EXPECT_EQ(TestEnvironment::readFile(copy), TestEnvironment::readFile(path));
    const auto wellFormed = TestEnvironment::run(QStringLiteral("xmllint"), { QStringLiteral("--noout"), path });
    EXPECT_TRUE(wellFormed.ok()) << wellFormed.standardError.toStdString();

    // Read back: sorted by source, states and texts as written.
    const auto read = Catalogue::readTs(path);
    // ASSERT ends the test here and at the size check, because the lines after them dereference
    // the optional and index into the list.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->language, u"de");
    ASSERT_EQ(read->messages.size(), 4);
    // Sorted by source the entries are Alpha, Gone, Line one, Zeta at the indexes 0 to 3.
    EXPECT_EQ(read->messages[0].source, u"Alpha");
    EXPECT_EQ(read->messages[0].state, Message::State::unfinished);
    EXPECT_EQ(read->messages[1].state, Message::State::vanished);
    EXPECT_EQ(read->messages[2].translation, u"Zeile eins\nZeile zwei");
    EXPECT_EQ(read->messages[3].source, QString::fromUtf8("Zeta & <angle> \"quoted\" 'single'"));
    EXPECT_EQ(read->messages[3].files, QStringList { QStringLiteral("../Quillmark/shell/MainWindow.cpp") });

    // lrelease compiles it; the finished texts are found in the catalogue's context, the
    // unfinished and vanished ones are not.
    const QString qm = dir.filePath(QStringLiteral("quillmark_de.qm"));
    // With -nounfinished lrelease leaves unfinished entries out even when they hold a text.
    const auto released = TestEnvironment::run(lrelease(), { QStringLiteral("-nounfinished"), path, QStringLiteral("-qm"), qm });
    ASSERT_TRUE(released.ok()) << released.standardError.toStdString();
    QTranslator translator;
    ASSERT_TRUE(translator.load(qm));
    EXPECT_EQ(translator.translate(Catalogue::contextName, "Line one\nline two"), u"Zeile eins\nZeile zwei");
    EXPECT_EQ(translator.translate(Catalogue::contextName, "Zeta & <angle> \"quoted\" 'single'"), QString::fromUtf8("Z & <w> „q“ ‘s’"));
    // translate() returns a null string for a text the .qm file does not hold, so an empty result
    // means not found. Gone does have the text "Weg", so its absence comes from its state and not
    // from a lack of text.
    EXPECT_TRUE(translator.translate(Catalogue::contextName, "Alpha").isEmpty());
    EXPECT_TRUE(translator.translate(Catalogue::contextName, "Gone").isEmpty());
}

// The four entries stand for the four fates of an old one: kept as it is, turned into vanished,
// removed because it holds no translation, and brought back from vanished to finished with its old
// text.
TEST(CatalogueTool, UpdateKeepsTranslationsOfDroppedKeysAndAddsNewOnesUnfinished)
{
    Catalogue::TsFile file;
    file.language = QStringLiteral("fr");
    file.messages = {
        message("Kept", "Gardé"),
        message("Dropped", "Abandonné"),
        message("Never translated", "", Message::State::unfinished),
        message("Back again", "De retour", Message::State::vanished),
    };
    // The keys come without translations and unsorted, so the texts in the result can only be
    // those of the file and the order can only come from update().
    QList<Message> keys { message("Kept", ""), message("Back again", ""), message("Brand new", "") };
    keys[0].files = { QStringLiteral("../Quillmark/a.cpp") };

    // The count covers keys that were not in the file before. "Back again" was there as vanished
    // and is not counted, which leaves "Brand new" as the one.
    EXPECT_EQ(Catalogue::update(file, keys), 1);
    // One string for each entry in file order, so a single comparison covers texts, states and
    // order, and also that "Never translated" is gone.
    QStringList summary;
    for (const Message& m : file.messages)
        summary << QStringLiteral("%1=%2:%3").arg(m.source, m.translation).arg(int(m.state));
    // The state numbers are taken from the enum, so the comparison does not depend on the order in
    // which its values are declared.
    const QString finished = QString::number(int(Message::State::finished));
    const QString unfinished = QString::number(int(Message::State::unfinished));
    const QString vanished = QString::number(int(Message::State::vanished));
    EXPECT_EQ(summary, (QStringList { "Back again=De retour:" + finished, "Brand new=:" + unfinished, "Dropped=Abandonné:" + vanished,
                                      "Kept=Gardé:" + finished }));
    // Index 3 is "Kept", which takes over the files of its key. Index 2 is "Dropped", which no key
    // uses and which therefore has no location.
    EXPECT_EQ(file.messages[3].files, keys[0].files);
    EXPECT_TRUE(file.messages[2].files.isEmpty());
}

// Each key of the list leads check() to a different outcome, from a correct translation to one in
// the wrong script. A language with its own script is needed for the last problem, which is why
// the file is Japanese.
TEST(CatalogueTool, CheckNamesEveryGapOfALanguage)
{
    QList<Message> keys { message("Document", ""), message("Quillmark", ""), message("Settings", ""), message("Image", ""),
                          message("Recognized text:\n%@", ""), message("Log", ""), message("%1$d of %2$d", "") };
    // The path starts with "../" because scan() gives locations as seen from the translations
    // folder. check() cuts that part off for its message, as the end of this test shows.
    keys[0].files = { QStringLiteral("../CorvellanCore/pipeline/FileProcessorNaming.cpp") };
    Catalogue::TsFile file;
    file.language = QStringLiteral("ja");
    file.messages = {
        message("Document", "書類"),
        message("Quillmark", "Quillmark"),                        // a name: allowed as it is
        message("Settings", "Settings"),                          // left in English
        message("Image", "", Message::State::unfinished),
        message("Recognized text:\n%@", "認識されたテキスト: %@"),  // the line break lost
        message("Log", "Log file"),                               // English in another wording
        message("%1$d of %2$d", "%1$d / %2$d"),                   // no letters at all: nothing to check
    };
    Catalogue::Identical identical;
    // The star allows the text in every language; a language code in its place would allow it in
    // that language alone.
    identical.entries = { { QStringLiteral("*"), QStringLiteral("Quillmark") } };

    const QList<Catalogue::Problem> problems = Catalogue::check(file, QStringLiteral("quillmark_ja.ts"), keys, identical);
    QStringList seen;
    for (const Catalogue::Problem& p : problems) {
        EXPECT_EQ(p.file, u"translations/quillmark_ja.ts");
        seen << p.source + QStringLiteral(": ") + p.what;
    }
    // Four of the seven keys have a problem. The problems come in the order of the keys, not of
    // the file, so they can be looked up by index.
    ASSERT_EQ(problems.size(), 4) << seen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(seen[0].startsWith(u"Settings: is left in English")) << seen[0].toStdString();
    EXPECT_TRUE(seen[1].startsWith(u"Image: has no translation")) << seen[1].toStdString();
    EXPECT_TRUE(seen[2].contains(u"line break")) << seen[2].toStdString();
    EXPECT_TRUE(seen[3].contains(u"script")) << seen[3].toStdString();

    // A key the file does not have at all is named with the file that uses it.
    file.messages.removeFirst();
    // With its entry gone "Document" becomes a problem too, and as the first key it is reported
    // before the four others.
    const auto missing = Catalogue::check(file, QStringLiteral("quillmark_ja.ts"), keys, identical);
    ASSERT_FALSE(missing.isEmpty());
    EXPECT_EQ(missing.first().source, u"Document");
    EXPECT_EQ(missing.first().what, u"is missing (used in CorvellanCore/pipeline/FileProcessorNaming.cpp)");
    EXPECT_TRUE(Catalogue::report(missing).contains(u"scripts/update-translations"));
}

// Runs the real lupdate over a small source tree with one lookup of each form, two that it reads
// wrongly or drops, and one in a context of its own.
TEST(CatalogueTool, ScanFindsEveryFormOfLookupAndNamesWhatLupdateWouldMiss)
{
    QTemporaryDir root;
    // ASSERT_TRUE inside a lambda returns from the lambda and not from the test, so the lambda has
    // to return void, and a failed write shows up again in the checks below.
    const auto write = [&](const QString& name, const char* text) {
        QDir(root.path()).mkpath(QFileInfo(name).path());
        ASSERT_TRUE(TestEnvironment::writeFile(root.filePath(name), text));
    };
    write(QStringLiteral("Quillmark/Window.cpp"), R"cpp(
#include "foundation/MessageFormat.h"
using MessageFormat::localized;
void Window::build()
{
    setTitle(localized("In a method"));
    log(MessageFormat::localizedFormat("Formatted %@ "
                                       "over two lines", name));
    bad(localized("Greedy \u201cCompose\u201d escape"));
}
namespace {
const char* const table[] = { MessageFormat::catalogueKey("In a table") };
QString helper() { return MessageFormat::localized("Qualified in a helper"); }
QString lost() { return localized("Unqualified in a helper"); }
}
)cpp");
    write(QStringLiteral("platform/Other.cpp"), R"cpp(
namespace Other {
QString text() { return QCoreApplication::translate("OwnContext", "Own context"); }
}
)cpp");
    // scan() uses this folder just as the base of the relative locations, so it can stay empty.
    QTemporaryDir translations;
    const Catalogue::Scan scan = Catalogue::scan(QStringLiteral(QM_LUPDATE), root.path(), translations.path());
    ASSERT_TRUE(scan.error.isEmpty()) << scan.error.toStdString();

    QStringList keys;
    for (const Message& key : scan.keys)
        keys << key.source;
    EXPECT_TRUE(keys.contains(u"In a method"));
    // The two adjacent literals are one text to the compiler, and the key has to be that joined
    // text for the lookup to find it.
    EXPECT_TRUE(keys.contains(u"Formatted %@ over two lines"));
    EXPECT_TRUE(keys.contains(u"In a table"));
    EXPECT_TRUE(keys.contains(u"Qualified in a helper"));
    // This text is a key and a problem at once: scan() folds it into the catalogue's keys and also
    // reports the context it is looked up in.
    EXPECT_TRUE(keys.contains(u"Own context"));
    EXPECT_FALSE(keys.contains(u"Unqualified in a helper"));
    const auto method = std::find_if(scan.keys.begin(), scan.keys.end(), [](const Message& m) { return m.source == u"In a method"; });
    ASSERT_NE(method, scan.keys.end());
    EXPECT_EQ(method->files, QStringList { QDir(translations.path()).relativeFilePath(root.filePath(QStringLiteral("Quillmark/Window.cpp"))) });

    QStringList problems;
    for (const Catalogue::Problem& p : scan.problems)
        problems << p.file + QStringLiteral(" ") + p.source + QStringLiteral(" ") + p.what;
    // One problem comes from each source: the warnings of lupdate, the search for escapes and the
    // second run that looks at contexts.
    ASSERT_EQ(problems.size(), 3) << problems.join(QLatin1Char('\n')).toStdString();
    // filter() applied twice keeps the strings that hold both parts, so place and reason must
    // belong to the same problem.
    EXPECT_TRUE(problems.filter(QStringLiteral("Quillmark/Window.cpp:9 ")).filter(QStringLiteral("escape")).size() == 1)
        << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems.filter(QStringLiteral("Quillmark/Window.cpp:14 ")).filter(QStringLiteral("qualified")).size() == 1)
        << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems.filter(QStringLiteral("platform/Other.cpp Own context")).filter(QStringLiteral("\"OwnContext\"")).size() == 1)
        << problems.join(QLatin1Char('\n')).toStdString();
}

// Covers both directions: the English texts are read out of the entry as keys, and the finished
// translations are written back into it.
TEST(CatalogueTool, DesktopEntryCarriesTheFinishedTranslationsOfItsTexts)
{
    const QByteArray entry = "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Quillmark\n"
                             "GenericName=Document Namer\n"
                             "GenericName[de]=Stale text from before\n"
                             "Comment=Names and files documents\n"
                             "Exec=quillmark %F\n"
                             "\n"
                             "[Desktop Action open]\n"
                             "Name=Open\n"
                             "Comment=Not a text of the catalogue\n";
    // The launcher's texts are keys; Name is the product's, and other groups are not read.
    QStringList keys;
    for (const Message& key : Catalogue::desktopEntryKeys(entry, QStringLiteral("../data/x.desktop"))) {
        EXPECT_EQ(key.files, QStringList { QStringLiteral("../data/x.desktop") });
        keys << key.source;
    }
    EXPECT_EQ(keys, (QStringList { QStringLiteral("Document Namer"), QStringLiteral("Names and files documents") }));

    Catalogue::TsFile de;
    de.language = QStringLiteral("de");
    // The literal holds one backslash. The desktop entry must write it as two, and GLib must give
    // back one at the end.
    de.messages = { message("Document Namer", "Dokumente benennen"), message("Names and files documents", "Benennt und legt ab \\ Ablage") };
    Catalogue::TsFile ar;
    ar.language = QStringLiteral("ar");
    ar.messages = { message("Document Namer", "مسمّي المستندات"), message("Names and files documents", "", Message::State::unfinished) };

    // Arabic is given before German, and the lines follow the order of this list. The stale German
    // line has to disappear, and the unfinished Arabic comment must not produce a line.
    const QByteArray localized = Catalogue::localizedDesktopEntry(entry, { ar, de });
    EXPECT_EQ(localized, QByteArray("[Desktop Entry]\n"
                                    "Type=Application\n"
                                    "Name=Quillmark\n"
                                    "GenericName=Document Namer\n"
                                    "GenericName[ar]=مسمّي المستندات\n"
                                    "GenericName[de]=Dokumente benennen\n"
                                    "Comment=Names and files documents\n"
                                    "Comment[de]=Benennt und legt ab \\\\ Ablage\n"
                                    "Exec=quillmark %F\n"
                                    "\n"
                                    "[Desktop Action open]\n"
                                    "Name=Open\n"
                                    "Comment=Not a text of the catalogue\n"))
        << localized.constData();
    // A second pass changes nothing, which checkDesktopEntry() relies on when it compares an entry
    // with its own rewritten form.
    EXPECT_EQ(Catalogue::localizedDesktopEntry(localized, { ar, de }), localized);
    // Without languages the entry is English only.
    EXPECT_FALSE(Catalogue::localizedDesktopEntry(entry, {}).contains("[de]"));

    // GLib, which the desktops read entries with, finds each language's text (escapes undone).
    QM_REQUIRE_PYTHON_MODULE("gi");
    // The exact bytes are compared before this point, so those checks have already run when Python
    // and GLib come into play.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.desktop"));
    ASSERT_TRUE(TestEnvironment::writeFile(path, localized));
    // KEEP_TRANSLATIONS makes GLib hold the lines of all locales; without it those that do not fit
    // the current locale are skipped on loading.
    const auto read = TestEnvironment::runPython(QStringLiteral(
        "import sys\nfrom gi.repository import GLib\nk = GLib.KeyFile()\nk.load_from_file(sys.argv[1], GLib.KeyFileFlags.KEEP_TRANSLATIONS)\n"
        "for l in ('de', 'ar', 'de_AT', 'fr'):\n"
        "    print(k.get_locale_string('Desktop Entry', 'GenericName', l) + '|' + k.get_locale_string('Desktop Entry', 'Comment', l))\n"),
        { path });
    ASSERT_TRUE(read.ok()) << read.standardError.constData();
    // Arabic falls back to English for its unfinished comment, de_AT falls back to de, and French,
    // which the entry does not have, gets English for both texts.
    EXPECT_EQ(read.standardOutput.toStdString(), QStringLiteral("Dokumente benennen|Benennt und legt ab \\ Ablage\n"
                                                                     "مسمّي المستندات|Names and files documents\n"
                                                                     "Dokumente benennen|Benennt und legt ab \\ Ablage\n"
                                                                     "Document Namer|Names and files documents\n").toStdString());
}
