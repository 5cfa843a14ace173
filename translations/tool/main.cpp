// quillmark-catalogue: keeps the string catalogue's Qt Linguist files in step with the code.
//
//   quillmark-catalogue update             scan the code with lupdate, bring every language's file up to date
//                                          and write the translations of the desktop entry
//   quillmark-catalogue check [code …]     the catalogue check (default: the complete languages)
//   quillmark-catalogue todo <code>        list the unfinished entries of a language, numbered
//   quillmark-catalogue fill <code> <file> write translations given as lines "<number><tab><text>"
//                                          (numbers from todo; \n, \t and \\ stand for themselves)
//
// Options: --root <source tree> (default: the tree this tool was built from), --lupdate <program>.
#include "translations/tool/Catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

// The stream is built on first use and shared by the commands. It buffers, so text appears once
// Qt::endl flushes it or the stream is destroyed at exit.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The macros supply the defaults that --root and --lupdate replace. Both paths are worked out from
// `root` on each call, so a --root parsed later still takes effect.
struct Options {
    QString root = QStringLiteral(QM_SOURCE_DIR);
    QString lupdate = QStringLiteral(QM_LUPDATE);
    QStringList arguments;
    QString translations() const { return QDir(root).filePath(QStringLiteral("translations")); }
    QString path(const QString& language) const { return QDir(translations()).filePath(Catalogue::fileName(language)); }
};

// A language without a file yields an empty catalogue carrying its code, which lets update() start
// a new language. A file that exists but cannot be read yields nothing, after the reason is
// printed, so callers stop before writing over it.
std::optional<Catalogue::TsFile> load(const Options& options, const QString& language)
{
    QString error;
    if (!QFileInfo::exists(options.path(language))) {
        Catalogue::TsFile file;
        file.language = language;
        return file;
    }
    auto file = Catalogue::readTs(options.path(language), &error);
    if (!file)
        err() << error << Qt::endl;
    return file;
}

// Returns 2 when scanning, reading or writing fails, otherwise 0 even if problems were reported;
// check() is the command that turns problems into a failing status. Languages are written one
// after another, so a failure leaves the earlier ones already updated.
int update(const Options& options)
{
    const Catalogue::Scan scan = Catalogue::scan(options.lupdate, options.root, options.translations());
    if (!scan.error.isEmpty()) {
        err() << scan.error << Qt::endl;
        return 2;
    }
    out() << scan.keys.size() << " keys in the code" << Qt::endl;
    for (const QString& language : Catalogue::allLanguages()) {
        auto file = load(options, language);
        if (!file)
            return 2;
        // The code from the list wins over whatever language the file itself declared.
        file->language = language;
        const int added = Catalogue::update(*file, scan.keys);
        QString error;
        if (!Catalogue::writeTs(*file, options.path(language), &error)) {
            err() << error << Qt::endl;
            return 2;
        }
        int unfinished = 0;
        for (const Catalogue::Message& message : file->messages)
            unfinished += message.state == Catalogue::Message::State::unfinished;
        out() << Catalogue::fileName(language) << ": " << added << " new, " << unfinished << " unfinished" << Qt::endl;
    }
    // The desktop entry carries the complete languages' translations of its texts.
    QList<Catalogue::Problem> problems = scan.problems;
    // This has to follow the loop above: completeFiles() reads the languages' files back from disk
    // and must see what was just written. An entry that cannot be opened is passed over without a
    // message.
    QFile entry(Catalogue::desktopEntryPath(options.root));
    if (entry.open(QIODevice::ReadOnly)) {
        const QByteArray current = entry.readAll();
        entry.close();
        const QByteArray localized = Catalogue::localizedDesktopEntry(current, Catalogue::completeFiles(options.translations(), &problems));
        // An entry that is already current is not rewritten. QSaveFile replaces the old file only
        // on commit(), so a failed write leaves the previous entry whole.
        if (localized != current) {
            QSaveFile save(entry.fileName());
            if (!save.open(QIODevice::WriteOnly) || save.write(localized) != localized.size() || !save.commit()) {
                err() << entry.fileName() << ": " << save.errorString() << Qt::endl;
                return 2;
            }
            out() << QDir(options.root).relativeFilePath(entry.fileName()) << ": translations written" << Qt::endl;
        }
    }
    err() << Catalogue::report(problems);
    return 0;
}

// Writes no file. Returns 0 when no problem was found, 1 when there are some and 2 when the scan
// could not run.
int check(const Options& options)
{
    const Catalogue::Scan scan = Catalogue::scan(options.lupdate, options.root, options.translations());
    if (!scan.error.isEmpty()) {
        err() << scan.error << Qt::endl;
        return 2;
    }
    const QStringList languages = options.arguments.isEmpty() ? Catalogue::completeLanguages(options.translations()) : options.arguments;
    const Catalogue::Identical identical = Catalogue::readIdentical(QDir(options.translations()).filePath(QStringLiteral("identical.txt")));
    QList<Catalogue::Problem> problems;
    for (const QString& language : languages) {
        QString error;
        // Calls readTs() directly, as load() would put an empty catalogue in place of a missing
        // file. A failure becomes a problem of that file and the other languages are still
        // checked.
        const auto file = Catalogue::readTs(options.path(language), &error);
        if (!file) {
            problems.append({ QStringLiteral("translations/") + Catalogue::fileName(language), QString(), QStringLiteral("the file cannot be read: %1").arg(error) });
            continue;
        }
        problems += Catalogue::check(*file, Catalogue::fileName(language), scan.keys, identical);
    }
    // These problems belong to no single language, so they count even when only certain codes were
    // asked for.
    problems += scan.problems;
    problems += Catalogue::checkDesktopEntry(options.root, options.translations());
    out() << Catalogue::report(problems);
    out() << scan.keys.size() << " keys, " << languages.size() << " languages checked, " << problems.size() << " problems" << Qt::endl;
    return problems.isEmpty() ? 0 : 1;
}

// The numbers count only unfinished messages, in file order from 1: with a finished message
// followed by two unfinished ones, the second and third are listed as 1 and 2. fill() counts the
// same way, so both must keep the same filter and order.
int todo(const Options& options)
{
    if (options.arguments.size() != 1)
        return 2;
    const auto file = load(options, options.arguments.first());
    if (!file)
        return 2;
    int number = 0;
    for (const Catalogue::Message& message : file->messages) {
        if (message.state != Catalogue::Message::State::unfinished)
            continue;
        // Escaping keeps a tab or line break inside a key from splitting the tab-separated line.
        out() << ++number << '\t' << Catalogue::escaped(message.source) << '\t' << message.files.join(QLatin1Char(' ')) << Qt::endl;
    }
    return 0;
}

int fill(const Options& options)
{
    if (options.arguments.size() != 2)
        return 2;
    auto file = load(options, options.arguments[0]);
    if (!file)
        return 2;
    QFile input(options.arguments[1]);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err() << input.fileName() << ": " << input.errorString() << Qt::endl;
        return 2;
    }
    // Collected before any state changes, so finishing entry 1 does not renumber entry 2. The
    // pointers lead into `file->messages`, which must not grow, shrink or be reordered while they
    // are in use.
    QList<Catalogue::Message*> unfinished;
    for (Catalogue::Message& message : file->messages)
        if (message.state == Catalogue::Message::State::unfinished)
            unfinished.append(&message);
    int filled = 0;
    int refused = 0;
    for (const QByteArray& raw : input.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        bool ok = false;
        // For "12<tab>Text" the tab is at 2, so the two characters before it give 12. Without a
        // tab, or with nothing before it, `ok` stays false and the line is rejected below.
        const int number = tab > 0 ? line.left(tab).toInt(&ok) : 0;
        if (!ok || number < 1 || number > unfinished.size()) {
            // Blank lines are skipped silently, including the empty piece that split() leaves
            // after a final line break.
            if (!line.trimmed().isEmpty())
                err() << "not an entry: " << line << Qt::endl;
            continue;
        }
        // Listing numbers start at 1, the list at 0; the range check above makes this index valid.
        // Only the first tab separates, so later ones stay in the text.
        Catalogue::Message* message = unfinished[number - 1];
        const QString translation = Catalogue::unescaped(line.mid(tab + 1));
        // A refused translation leaves its message unfinished and does not hold back the others.
        // If a number occurs twice, the last accepted line wins and both are counted.
        if (const QString problem = Catalogue::translationProblem(message->source, translation); !problem.isEmpty()) {
            err() << number << " \u00ab" << Catalogue::escaped(message->source) << "\u00bb: translation " << problem << Qt::endl;
            ++refused;
            continue;
        }
        message->translation = translation;
        message->state = Catalogue::Message::State::finished;
        ++filled;
    }
    QString error;
    // Written even when some entries were refused, so the accepted ones are kept.
    if (!Catalogue::writeTs(*file, options.path(options.arguments[0]), &error)) {
        err() << error << Qt::endl;
        return 2;
    }
    out() << filled << " filled, " << refused << " refused" << Qt::endl;
    return refused ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    Options options;
    QString command;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // An option takes the next argument as its value and may stand anywhere: `fill --root src
        // de list.txt` gives the command fill with the arguments de and list.txt. As the last
        // argument it has no value and is treated as an ordinary word.
        if (arguments[i] == u"--root" && i + 1 < arguments.size())
            options.root = arguments[++i];
        else if (arguments[i] == u"--lupdate" && i + 1 < arguments.size())
            options.lupdate = arguments[++i];
        else if (command.isEmpty())
            command = arguments[i];
        else
            options.arguments.append(arguments[i]);
    }
    if (command == u"update")
        return update(options);
    if (command == u"check")
        return check(options);
    if (command == u"todo")
        return todo(options);
    if (command == u"fill")
        return fill(options);
    err() << "usage: quillmark-catalogue update | check [code …] | todo <code> | fill <code> <file>"
             " [--root <source tree>] [--lupdate <program>]" << Qt::endl;
    return 2;
}
