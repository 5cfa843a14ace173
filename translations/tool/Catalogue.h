#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The string catalogue's sources: what lupdate finds in the code, the Qt Linguist files of
// translations/ (one per language, one context), and the check that holds them together.
namespace Catalogue {

// The one context of the catalogue; MessageFormat::localized looks every key up in it.
inline constexpr char contextName[] = "Localizable";

struct Message {
    enum class State {
        finished,
        unfinished,   // not yet translated, or its translation not yet confirmed
        vanished,     // translated once; the code no longer uses the key
        obsolete,     // never finished; the code no longer uses the key
    };
    QString context;
    QString source;
    QString translation;
    State state = State::unfinished;
    QStringList files;   // where the code uses the key, relative to the translations folder
};

struct TsFile {
    QString language;                        // "de"
    QString sourceLanguage = QStringLiteral("en");
    QList<Message> messages;                 // in the catalogue's order (by source text)
};

// Reads a Qt Linguist file (any context layout; numerus forms are not used by the catalogue
// and read as their first form). Nothing, with the reason, when it is not one.
std::optional<TsFile> readTs(const QString& path, QString* error = nullptr);
// The file in lupdate's own layout, every message in the catalogue's context, sorted by source
// text, locations by file only (line numbers would change every file on every edit).
QByteArray toTs(const TsFile& file);
bool writeTs(const TsFile& file, const QString& path, QString* error = nullptr);

struct Problem {
    QString file;     // the .ts file relative to the translations folder, or "<source file>:<line>"
    QString source;   // the key (null for a problem of the file)
    QString what;
};

// What lupdate finds in the code.
struct Scan {
    QList<Message> keys;       // one per key, all contexts folded, sorted by source
    QList<Problem> problems;   // lookups lupdate dropped or misread, texts in a context of their own
    QString error;             // lupdate could not run
};

// The folders of the source tree whose code holds interface texts.
QStringList scannedFolders();
// Runs lupdate over those folders of `sourceRoot`; `translationsDir` is where the file names of
// the keys' locations are relative to.
Scan scan(const QString& lupdate, const QString& sourceRoot, const QString& translationsDir);

// Brings a language's file in step with the keys: new keys come in unfinished, keys the code
// no longer uses are kept as vanished (their translation is not lost), used ones get their
// current locations. Returns the number of keys added.
int update(TsFile& file, const QList<Message>& keys);

// Texts that stay as they are in English in a language (names, units, formats):
// translations/identical.txt, lines "<code or *><tab><English text>".
struct Identical {
    QList<std::pair<QString, QString>> entries;
    bool allows(const QString& language, const QString& source) const;
};
Identical readIdentical(const QString& path);

// What is wrong with a translation of a key, empty when nothing is: placeholders ("%@", "%d",
// "%1$@", Qt's "%1") of other number, kind or argument, forms mixed, mnemonics, Markdown link
// targets, "{{…}}" tokens, line breaks and surrounding white space that differ.
QString translationProblem(const QString& source, const QString& translation);

// Every problem of one language's file against the keys of the code.
QList<Problem> check(const TsFile& file, const QString& fileName, const QList<Message>& keys, const Identical& identical);

// The problems as a report for a person: each with its file and key, then how to mend them.
QString report(const QList<Problem>& problems);

// Where the languages' files are and which of them are complete (translations/languages.txt).
QString fileName(const QString& language);                // "quillmark_de.ts"
QStringList completeLanguages(const QString& translationsDir);
QStringList allLanguages();                               // the content languages beside English

// The desktop entry (data/com.veltane.quillmark.desktop) holds texts the launcher shows:
// GenericName and Comment are keys of the catalogue like the code's, and the entry carries
// their translations as GenericName[<code>]= and Comment[<code>]= lines, written from the
// catalogue's files so the two never drift apart.
QString desktopEntryPath(const QString& sourceRoot);
// The entry's keys (GenericName and Comment of its [Desktop Entry] group), located in `fileName`.
QList<Message> desktopEntryKeys(const QByteArray& entry, const QString& fileName);
// The entry with its translated lines replaced by the finished translations of `languages`,
// each after its English line, in the order of the languages; other groups stay as they are.
QByteArray localizedDesktopEntry(const QByteArray& entry, const QList<TsFile>& languages);
// The complete languages' files of `translationsDir`, by language code; what cannot be read
// goes to `problems`.
QList<TsFile> completeFiles(const QString& translationsDir, QList<Problem>* problems);
// A problem when the entry of `sourceRoot` does not carry the translations of the complete
// languages, with how to mend it.
QList<Problem> checkDesktopEntry(const QString& sourceRoot, const QString& translationsDir);

// The escape form of the tool's line-based listing: backslash, tab and line break as \\, \t, \n.
QString escaped(const QString& text);
QString unescaped(const QString& text);

} // namespace Catalogue
