/*
 * Keeps the program's translations in step with its code. scan() runs lupdate twice over the
 * source folders and gives the keys in use along with lookups that would fail; update() merges
 * such keys into a TsFile, and check() compares a file with them and lists the gaps. readTs() and
 * writeTs() carry a TsFile from and to disk in one fixed order and layout, so rewriting unchanged
 * content gives the same bytes. The desktop entry takes part on both sides: its English texts
 * become keys, and the finished translations are written back into it. Failures are returned as
 * texts or Problem entries, not thrown.
 */
#include "translations/tool/Catalogue.h"

#include "content/AppLanguage.h"
#include "foundation/MessageFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace Catalogue {
namespace {

// A translation element without a type attribute is finished in the Linguist format, so finished
// is also the answer for an empty or unknown type.
Message::State stateOf(QStringView type)
{
    if (type == u"unfinished")
        return Message::State::unfinished;
    if (type == u"vanished")
        return Message::State::vanished;
    if (type == u"obsolete")
        return Message::State::obsolete;
    return Message::State::finished;
}

// The reverse of stateOf(). The null pointer for finished tells toTs() to write no type attribute.
const char* typeOf(Message::State state)
{
    switch (state) {
    case Message::State::finished: return nullptr;
    case Message::State::unfinished: return "unfinished";
    case Message::State::vanished: return "vanished";
    case Message::State::obsolete: return "obsolete";
    }
    return nullptr;
}

// The text of an element that may hold <byte value="…"/> for control characters, as lupdate
// writes them.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    // Copied into a QString because xml.name() is a view into the reader and changes with the next
    // readNext(). The loop needs the name to recognise its own end tag; the end tag of an inner
    // <byte> has another name and is passed over.
    const QString element = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte") {
            // The value is hexadecimal after an "x" and decimal without it, so "x9" and "9" both
            // give a tab. A value that is no number adds nothing to the text.
            QString value = xml.attributes().value(QStringLiteral("value")).toString();
            bool ok = false;
            const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok, 10);
            if (ok)
                text += QChar(char16_t(code));
        } else if (xml.isStartElement() && xml.name() == u"numerusform") {
            // The catalogue has no plural forms: the first form stands for the translation.
            const QString form = readText(xml);
            if (text.isEmpty())
                text = form;
        } else if (xml.isEndElement() && xml.name() == element)
            break;
    }
    return text;
}

// Escapes a text for XML. The quotes need no escape in element content, but the same function also
// fills attributes, and the layout has to match that of Qt's own tools.
QString protect(const QString& text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&apos;"); break;
        default:
            // XML 1.0 does not allow most control characters even as references, so they become
            // <byte> elements that readText() turns back. A tab, code 9, is written as <byte
            // value="x9"/>. A line break stays as it is.
            if (c.unicode() < 0x20 && c != QLatin1Char('\n'))
                out += QStringLiteral("<byte value=\"x%1\"/>").arg(c.unicode(), 0, 16);
            else
                out += c;
        }
    }
    return out;
}

// Orders by the UTF-16 code units of the English text, independent of the locale, so a file comes
// out the same on every machine. The sort is stable: entries with the same source keep their
// order.
void sortMessages(QList<Message>& messages)
{
    std::stable_sort(messages.begin(), messages.end(), [](const Message& a, const Message& b) { return a.source < b.source; });
}

// Runs a program to its end; the failure, empty when it ran well. Its standard error goes to
// `messages` (lupdate's warnings).
QString run(const QString& program, const QStringList& arguments, QString* messages = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    // Up to 30 seconds for the start and five minutes for the run. On either failure `messages` is
    // left untouched, while a program that ends with an error code has still filled it.
    if (!process.waitForStarted(30000))
        return QStringLiteral("%1 could not be started: %2").arg(program, process.errorString());
    if (!process.waitForFinished(300000)) {
        process.kill();
        // Waits for the killed process to end before the QProcess is destroyed.
        process.waitForFinished();
        return QStringLiteral("%1 did not finish").arg(program);
    }
    const QString standardError = QString::fromUtf8(process.readAllStandardError());
    if (messages)
        *messages = standardError;
    // A crash is tested apart from the exit code, because the exit code means nothing after a
    // crash.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, standardError.trimmed());
    return QString();
}

// Where lupdate saw a lookup and dropped it: its C++ reader gives a tr()-like call a context
// from the class or named namespace around it, and has none outside of both.
QList<Problem> droppedLookups(const QString& warnings, const QDir& sourceRoot)
{
    QList<Problem> problems;
    // The multiline option lets ^ and $ match at each line of the collected output, so every
    // warning is taken on its own with its path and line number. The wording is that of lupdate:
    // if it changes, nothing matches and no problem is reported.
    static const QRegularExpression line(QStringLiteral("^(.+):(\\d+): (tr\\(\\) cannot be called without context|Cannot invoke tr\\(\\) like this)$"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(warnings); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The source is a null string because the warning does not name the key. report() then
        // prints the place and the reason without a quoted text.
        problems.append({ QStringLiteral("%1:%2").arg(sourceRoot.relativeFilePath(match.captured(1)), match.captured(2)), QString(),
                          QStringLiteral("a lookup lupdate cannot read (outside any class or named namespace): write it "
                                         "qualified, MessageFormat::localized(…), localizedFormat(…) or catalogueKey(…)") });
    }
    return problems;
}

// Keys whose literal holds an escape \uXXXX followed by another hex digit: lupdate reads such an
// escape greedily and records another text than the compiler makes of it.
QList<Problem> greedyEscapes(const QList<std::pair<QString, int>>& locations, const QDir& sourceRoot)
{
    QList<Problem> problems;
    static const QRegularExpression escape(QStringLiteral("\\\\[uU][0-9A-Fa-f]{4}[0-9A-Fa-f]"));
    // Holds the lines of each file already read, since one file usually has many keys. A file that
    // cannot be opened is kept with no lines, so it is not tried again and yields no problems.
    QHash<QString, QStringList> files;
    for (const auto& [path, number] : locations) {
        auto it = files.find(path);
        if (it == files.end()) {
            QFile file(path);
            QStringList lines;
            if (file.open(QIODevice::ReadOnly))
                lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            it = files.insert(path, lines);
        }
        // The call's line and the lines that go on with its literal.
        for (int i = number - 1; i >= 0 && i < it->size(); ++i) {
            // `number` counts from 1 and the list from 0, so the first line looked at is number -
            // 1, and a problem is reported with i + 1.
            const QString& text = it->at(i);
            if (i > number - 1 && !text.trimmed().startsWith(QLatin1Char('"')))
                break;
            if (escape.match(text).hasMatch()) {
                problems.append({ QStringLiteral("%1:%2").arg(sourceRoot.relativeFilePath(path)).arg(i + 1), QString(),
                                  QStringLiteral("a key with an escape \\uXXXX before a hex digit, which lupdate reads "
                                                 "otherwise than the compiler: write the character itself") });
                // One problem is enough for a location, even when its literal holds more such
                // escapes.
                break;
            }
        }
    }
    return problems;
}

// Qt's own placeholders ("%1" … "%99", filled by QString::arg) outside the printf-style ones.
QList<int> qtArguments(const QString& text, const QList<MessageFormat::Placeholder>& printfStyle)
{
    QList<int> numbers;
    // The lookahead refuses a further digit or a "$". So "%1$@" is not taken for "%1", and "%100"
    // does not match at all, neither as "%10" nor as "%1".
    static const QRegularExpression pattern(QStringLiteral("%(\\d{1,2})(?!\\d|\\$)"));
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype at = match.capturedStart();
        // In "%%1" the match starts at the second per-cent sign. The sign before it makes this an
        // escaped per-cent followed by a plain 1, so it is skipped.
        if (at > 0 && text[at - 1] == QLatin1Char('%'))
            continue;
        // A match that lies within a printf-style placeholder, such as a field width, belongs to
        // that placeholder and is already compared there.
        const bool insidePrintf = std::any_of(printfStyle.begin(), printfStyle.end(), [at](const MessageFormat::Placeholder& p) {
            return at >= p.offset && at < p.offset + p.length;
        });
        if (!insidePrintf)
            numbers.append(match.captured(1).toInt());
    }
    // Sorted and without duplicates, so the caller compares which numbers occur and not their
    // order or how often they occur. QString::arg fills every occurrence of a number, so a
    // translation may repeat one.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// The mnemonic marks of a menu or button text: '&' before a letter or digit ("&&" is a plain '&').
int mnemonics(const QString& text)
{
    int count = 0;
    // The loop stops one character early because a mark needs a character after it; an "&" at the
    // very end does not count.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            // Steps over the second "&" as well, or it would be taken for a mark of its own. "Save
            // && &Quit" thus counts 1: the pair is skipped and the "&" before Q is counted.
            ++i;
            continue;
        }
        if (text[i + 1].isLetterOrNumber())
            ++count;
    }
    return count;
}

// All matches in sorted order, duplicates included. Two texts compare equal when they hold the
// same pieces equally often, so a translation may reorder its links and tokens.
QStringList matches(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(0));
    std::sort(found.begin(), found.end());
    return found;
}

QString describe(const MessageFormat::Placeholder& p)
{
    return p.positional ? QStringLiteral("%%1$%2").arg(p.argument + 1).arg(p.specifier) : QStringLiteral("%") + p.specifier;
}

// Compares the arguments that the two texts take from the formatter, and then Qt's numbered ones.
// Returns the first difference as a text, or an empty string when they agree. Argument numbers
// count from 0 here and from 1 in the messages.
QString placeholderProblem(const QString& source, const QString& translation)
{
    const QList<MessageFormat::Placeholder> want = MessageFormat::placeholders(source);
    const QList<MessageFormat::Placeholder> have = MessageFormat::placeholders(translation);

    // A translation may mix the two styles when the English text already does; otherwise mixing is
    // the first thing reported, because the argument numbers compared below would be misleading.
    const bool sourceMixes = std::any_of(want.begin(), want.end(), [](const auto& p) { return p.positional; })
        && std::any_of(want.begin(), want.end(), [](const auto& p) { return !p.positional; });
    const bool translationMixes = std::any_of(have.begin(), have.end(), [](const auto& p) { return p.positional; })
        && std::any_of(have.begin(), have.end(), [](const auto& p) { return !p.positional; });
    if (translationMixes && !sourceMixes)
        return QStringLiteral("mixes placeholders with and without a position; write each with its position (%1$@, %2$d) to change their order");

    // Each argument with the specifier it is written with.
    QMap<qsizetype, QString> wanted;
    // An argument that the English text uses twice takes one place in the map, so wanted.size() is
    // the number of distinct arguments and not of placeholders.
    for (const auto& p : want)
        wanted.insert(p.argument, p.specifier);
    QMap<qsizetype, QString> given;
    for (const auto& p : have) {
        // Looked up before the insert below, which would overwrite the earlier specifier and hide
        // that one argument is written in two ways.
        if (const auto it = given.constFind(p.argument); it != given.cend() && *it != p.specifier)
            return QStringLiteral("writes argument %1 as %2 and as %3").arg(p.argument + 1).arg(*it, p.specifier);
        given.insert(p.argument, p.specifier);
        if (!wanted.contains(p.argument))
            return QStringLiteral("has the placeholder %1, which takes argument %2; the English text has %3 argument(s)")
                .arg(describe(p)).arg(p.argument + 1).arg(wanted.size());
        // The specifiers are compared as texts, so "%d" in place of "%lld" is a problem: the
        // formatter would read the argument with another size. Both specifiers go in through one
        // arg() call, which fills its places at once and does not search the inserted text for
        // further ones.
        if (wanted.value(p.argument) != p.specifier)
            return QStringLiteral("writes argument %1 as %2 where the English text has %%3")
                .arg(p.argument + 1).arg(describe(p), wanted.value(p.argument));
    }
    // The loop above has looked at what the translation has; this one finds what it lacks. For "%d
    // characters" translated without a placeholder, argument 0 is missing and is reported as
    // argument 1.
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (!given.contains(it.key()))
            return QStringLiteral("leaves out argument %1 (%%2 in the English text)").arg(it.key() + 1).arg(it.value());
    }
    // Without positions the arguments are taken in order, so each appears as often as in English.
    if (!have.isEmpty() && !have.first().positional && have.size() != want.size())
        return QStringLiteral("has %1 placeholders where the English text has %2").arg(have.size()).arg(want.size());

    // Qt's numbers are compared last. The printf-style placeholders are passed along so that their
    // parts are not counted a second time.
    const QList<int> qtWanted = qtArguments(source, want);
    const QList<int> qtGiven = qtArguments(translation, have);
    if (qtWanted != qtGiven) {
        auto list = [](const QList<int>& numbers) {
            QStringList names;
            for (int n : numbers)
                names << QStringLiteral("%") + QString::number(n);
            return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
        };
        return QStringLiteral("has the placeholders %1 where the English text has %2").arg(list(qtGiven), list(qtWanted));
    }
    return QString();
}

// True when at least one character belongs to one of the scripts. A single one is enough, since
// product names and abbreviations in Latin letters are normal in such translations.
bool hasScriptLetter(const QString& text, std::initializer_list<QChar::Script> scripts)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Characters outside the basic plane, among them rarer Han characters, take two UTF-16
        // units. The pair is joined first, because a lone half has no script of its own. The
        // second half is visited again on the next round and fits none of the scripts.
        const char32_t code = text.at(i).isHighSurrogate() && i + 1 < text.size()
            ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
            : text.at(i).unicode();
        const QChar::Script script = QChar::script(code);
        if (std::find(scripts.begin(), scripts.end(), script) != scripts.end())
            return true;
    }
    return false;
}

bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Takes the text by value and returns it without its placeholders. check() needs this before
// asking for letters, because the "d" of "%1$d" would count as one.
QString withoutPlaceholders(QString text)
{
    const QList<MessageFormat::Placeholder> found = MessageFormat::placeholders(text);
    // Removes from the back to the front, so the offsets of the placeholders still to be removed
    // stay right.
    for (auto it = found.crbegin(); it != found.crend(); ++it)
        text.remove(it->offset, it->length);
    return text;
}

// The scripts a translation into a language other than a Latin-script one is written in.
std::optional<std::initializer_list<QChar::Script>> nativeScripts(const QString& language)
{
    // These lists are static because a copied initializer_list still points to the elements of the
    // first one. A local list would leave the caller with a dangling pointer.
    static const std::initializer_list<QChar::Script> chinese { QChar::Script_Han };
    static const std::initializer_list<QChar::Script> japanese { QChar::Script_Han, QChar::Script_Hiragana, QChar::Script_Katakana };
    static const std::initializer_list<QChar::Script> korean { QChar::Script_Hangul, QChar::Script_Han };
    static const std::initializer_list<QChar::Script> thai { QChar::Script_Thai };
    static const std::initializer_list<QChar::Script> hindi { QChar::Script_Devanagari };
    static const std::initializer_list<QChar::Script> arabic { QChar::Script_Arabic };
    if (language == u"zh") return chinese;
    if (language == u"ja") return japanese;
    if (language == u"ko") return korean;
    if (language == u"th") return thai;
    if (language == u"hi") return hindi;
    if (language == u"ar") return arabic;
    // No value means that check() leaves out the script test, since a Latin-script translation
    // cannot be told from English by its letters.
    return std::nullopt;
}

} // namespace

// Reads a Linguist file into memory, or gives nullopt and, if `error` is not null, the reason.
// Entries keep the order of the file, and duplicates are kept too, so that check() can report
// them. A file that breaks off in the middle gives nullopt and not the entries read so far.
std::optional<TsFile> readTs(const QString& path, QString* error)
{
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, device.errorString());
        return std::nullopt;
    }
    QXmlStreamReader xml(&device);
    TsFile file;
    bool sawRoot = false;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"TS") {
            sawRoot = true;
            file.language = xml.attributes().value(QStringLiteral("language")).toString();
            const QString source = xml.attributes().value(QStringLiteral("sourcelanguage")).toString();
            // Without the attribute the file keeps the default source language of TsFile.
            if (!source.isEmpty())
                file.sourceLanguage = source;
        } else if (xml.name() == u"context") {
            context.clear();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message message;
            message.context = context;
            bool hasTranslation = false;
            // The inner loop consumes everything up to </message>. The outer loop therefore does
            // not see the elements inside an entry and can treat each <name> as that of a context.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == u"message")
                    break;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"source") {
                    message.source = readText(xml);
                } else if (xml.name() == u"translation") {
                    hasTranslation = true;
                    message.state = stateOf(xml.attributes().value(QStringLiteral("type")));
                    message.translation = readText(xml);
                } else if (xml.name() == u"location") {
                    // Just the file name is kept; a line number in the location is dropped. scan()
                    // has to read its raw file again for the lines.
                    const QString name = xml.attributes().value(QStringLiteral("filename")).toString();
                    if (!name.isEmpty())
                        message.files.append(name);
                }
            }
            // stateOf() is not called for an entry that has no translation element, so the state
            // is set here.
            if (!hasTranslation)
                message.state = Message::State::unfinished;
            file.messages.append(message);
        }
    }
    // A well-formed XML file of another kind passes the reader without an error, so the root
    // element is asked for as well.
    if (xml.hasError() || !sawRoot) {
        if (error)
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber())
                         .arg(xml.hasError() ? xml.errorString() : QStringLiteral("not a Qt Linguist file"));
        return std::nullopt;
    }
    return file;
}

// Writes everything into the one context of the catalogue, whatever context the messages name.
// Sorting happens on a copy, so the caller's list keeps its order.
QByteArray toTs(const TsFile& file)
{
    QList<Message> messages = file.messages;
    sortMessages(messages);
    QString out;
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n");
    out += QStringLiteral("<TS version=\"2.1\" language=\"%1\" sourcelanguage=\"%2\">\n").arg(protect(file.language), protect(file.sourceLanguage));
    out += QStringLiteral("<context>\n    <name>%1</name>\n").arg(QLatin1String(contextName));
    for (const Message& message : messages) {
        out += QStringLiteral("    <message>\n");
        QStringList files = message.files;
        // Sorted and without duplicates, so the order in which lupdate visits the files does not
        // change the result. Locations carry no line numbers, so code that merely moves within a
        // file leaves the catalogue unchanged.
        files.sort();
        files.removeDuplicates();
        for (const QString& name : files)
            out += QStringLiteral("        <location filename=\"%1\"/>\n").arg(protect(name));
        out += QStringLiteral("        <source>%1</source>\n").arg(protect(message.source));
        const char* type = typeOf(message.state);
        out += type ? QStringLiteral("        <translation type=\"%1\">").arg(QLatin1String(type)) : QStringLiteral("        <translation>");
        out += protect(message.translation) + QStringLiteral("</translation>\n");
        out += QStringLiteral("    </message>\n");
    }
    out += QStringLiteral("</context>\n</TS>\n");
    return out.toUtf8();
}

// QSaveFile writes to a temporary file and replaces the target in commit(). When an earlier step
// fails, the commit is not reached and the old file stays whole.
bool writeTs(const TsFile& file, const QString& path, QString* error)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(toTs(file)) < 0 || !out.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, out.errorString());
        return false;
    }
    return true;
}

// Lookups in a folder that is not listed here do not get into the scan's keys. A new source folder
// with texts must be added, or its keys are neither checked nor written to the files.
QStringList scannedFolders()
{
    return { QStringLiteral("CorvellanCore"), QStringLiteral("content"), QStringLiteral("Quillmark"), QStringLiteral("platform"),
             QStringLiteral("runtime") };
}

// Finds the keys in the code and the lookups that cannot work. When lupdate cannot be run or its
// output cannot be read, `error` is set and the rest must not be used. Problems in the code do not
// set `error`; they come along with the keys.
Scan scan(const QString& lupdate, const QString& sourceRoot, const QString& translationsDir)
{
    Scan result;
    // Holds the two files lupdate writes and is deleted on return. Locations in them are relative
    // to this folder and have to be resolved while its path is known.
    QTemporaryDir work;
    if (!work.isValid()) {
        result.error = QStringLiteral("no temporary folder: %1").arg(work.errorString());
        return result;
    }
    QStringList folders;
    // Folders that do not exist are left out, so a smaller tree can be scanned too. Having none of
    // them is an error, since an empty list of keys would look like a program without texts.
    for (const QString& folder : scannedFolders())
        if (QFileInfo(QDir(sourceRoot).filePath(folder)).isDir())
            folders << QDir(sourceRoot).filePath(folder);
    if (folders.isEmpty()) {
        result.error = QStringLiteral("%1 holds none of the folders %2").arg(sourceRoot, scannedFolders().join(QStringLiteral(", ")));
        return result;
    }
    // Absolute locations carry the line numbers that the search for greedy escapes needs further
    // down.
    const QStringList common { QStringLiteral("-silent"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                               QStringLiteral("-locations"), QStringLiteral("absolute"), QStringLiteral("-source-language"),
                               QStringLiteral("en") };
    // The catalogue's lookups: MessageFormat::localized and localizedFormat take the key first,
    // as tr() does, and so does MessageFormat::catalogueKey, the mark of keys kept in tables.
    const QString keysFile = work.filePath(QStringLiteral("keys.ts"));
    QString warnings;
    QString failure = run(lupdate, common + QStringList { QStringLiteral("-tr-function-alias"),
                                                          QStringLiteral("tr+=localized,tr+=localizedFormat,tr+=catalogueKey") }
                                       + folders + QStringList { QStringLiteral("-ts"), keysFile },
                          &warnings);
    // Without the aliases lupdate sees the contexts the code names itself (translate(), tr(),
    // QT_TRANSLATE_NOOP): every one but the catalogue's is looked up in vain.
    const QString contextsFile = work.filePath(QStringLiteral("contexts.ts"));
    if (failure.isEmpty())
        failure = run(lupdate, common + folders + QStringList { QStringLiteral("-ts"), contextsFile });
    if (!failure.isEmpty()) {
        result.error = failure;
        return result;
    }
    QString error;
    const std::optional<TsFile> keys = readTs(keysFile, &error);
    // The second file is read only after the first succeeded, so `error` still holds the reason of
    // the first failure.
    const std::optional<TsFile> contexts = keys ? readTs(contextsFile, &error) : std::nullopt;
    if (!keys || !contexts) {
        result.error = error;
        return result;
    }
    const QDir from(work.path());
    const QDir to(translationsDir);
    // Keyed by the English text alone. lupdate records a text under the class or namespace around
    // each call, and such entries become one key here with the files of all of them. The same
    // English text therefore has one translation per language.
    QMap<QString, Message> folded;
    for (const Message& message : keys->messages) {
        Message& key = folded[message.source];
        key.context = QLatin1String(contextName);
        key.source = message.source;
        // Turns a path relative to the temporary folder into an absolute one and then into one
        // relative to the translations folder, which is the form the catalogue's files hold.
        for (const QString& name : message.files)
            key.files.append(to.relativeFilePath(QDir::cleanPath(from.absoluteFilePath(name))));
    }
    // An entry that cannot be opened adds no keys and is no error here; checkDesktopEntry()
    // reports it. A text that the code uses as well gains the entry as one more file.
    if (QFile entry(desktopEntryPath(sourceRoot)); entry.open(QIODevice::ReadOnly)) {
        for (const Message& message : desktopEntryKeys(entry.readAll(), to.relativeFilePath(entry.fileName()))) {
            Message& key = folded[message.source];
            key.context = message.context;
            key.source = message.source;
            key.files += message.files;
        }
    }
    for (Message& key : folded) {
        key.files.sort();
        key.files.removeDuplicates();
        result.keys.append(key);
    }
    sortMessages(result.keys);

    const QDir root(sourceRoot);
    // The warnings are those of the first run. In the second one, without the aliases, lupdate
    // does not take the catalogue's functions for lookups.
    result.problems = droppedLookups(warnings, root);
    // The lines of the keys, which the catalogue's files do not keep.
    QList<std::pair<QString, int>> lines;
    {
        QFile file(keysFile);
        file.open(QIODevice::ReadOnly);
        // Works on the raw text of the first run's file, because readTs() keeps no line numbers.
        // Each match gives the absolute path and the line at which a call begins.
        static const QRegularExpression location(QStringLiteral("<location filename=\"([^\"]*)\" line=\"(\\d+)\"/>"));
        for (auto it = location.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            lines.append({ QDir::cleanPath(from.absoluteFilePath(match.captured(1))), match.captured(2).toInt() });
        }
    }
    result.problems += greedyEscapes(lines, root);
    // In the second run the aliases are absent, so what remains are contexts written in the code
    // itself. The same texts are among the keys of the first run and are reported here in
    // addition.
    for (const Message& message : contexts->messages) {
        if (message.context == QLatin1String(contextName))
            continue;
        QStringList files;
        // Shown relative to the source root, unlike the locations of the keys, because these paths
        // are read by a person and not stored.
        for (const QString& name : message.files)
            files.append(root.relativeFilePath(QDir::cleanPath(from.absoluteFilePath(name))));
        result.problems.append({ files.join(QStringLiteral(", ")), message.source,
                                 QStringLiteral("is looked up in the context \"%1\", which the catalogue does not have: use "
                                                "MessageFormat::localized")
                                     .arg(message.context) });
    }
    return result;
}

// Brings the entries of a file in line with the keys and returns how many were added. Existing
// translations are not changed; only states, files and order are. An entry that comes back from
// vanished is not counted as added.
int update(TsFile& file, const QList<Message>& keys)
{
    // Positions and not pointers, because appending to the list may move its entries. New entries
    // go to the end and leave the stored positions right; the removals come after the last use.
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < file.messages.size(); ++i)
        index.insert(file.messages[i].source, i);
    QSet<QString> used;
    int added = 0;
    for (const Message& key : keys) {
        used.insert(key.source);
        if (const auto it = index.constFind(key.source); it != index.cend()) {
            Message& message = file.messages[*it];
            message.context = QLatin1String(contextName);
            message.files = key.files;
            // A vanished entry was a finished translation before its key was dropped, so it counts
            // as finished again. For an obsolete one that is not known, so it has to be looked at
            // again and becomes unfinished.
            if (message.state == Message::State::vanished)
                message.state = Message::State::finished;
            else if (message.state == Message::State::obsolete)
                message.state = Message::State::unfinished;
            continue;
        }
        // Copies the key for its source and files, and then clears whatever translation it
        // carries, so that a new entry always starts empty and unfinished.
        Message message = key;
        message.context = QLatin1String(contextName);
        message.translation.clear();
        message.state = Message::State::unfinished;
        file.messages.append(message);
        ++added;
    }
    // A key the code dropped keeps its translation (as vanished) for when it comes back or a
    // similar one needs translating; one that was never translated holds nothing worth keeping.
    file.messages.erase(std::remove_if(file.messages.begin(), file.messages.end(),
                                       [&used](const Message& m) {
                                           // This has to run before the loop below, which sets the
                                           // remaining unused entries to vanished. Afterwards the
                                           // states could no longer tell a finished translation
                                           // from an unfinished one.
                                           return !used.contains(m.source)
                                               && (m.translation.isEmpty() || m.state == Message::State::obsolete
                                                   || m.state == Message::State::unfinished);
                                       }),
                        file.messages.end());
    for (Message& message : file.messages) {
        if (used.contains(message.source))
            continue;
        // No code uses the entry now, so its old locations would point to places where the text is
        // no longer found.
        message.files.clear();
        message.state = Message::State::vanished;
    }
    // A key that was in the file twice keeps its first entry.
    QSet<QString> seen;
    file.messages.erase(std::remove_if(file.messages.begin(), file.messages.end(),
                                       [&seen](const Message& m) {
                                           if (seen.contains(m.source))
                                               return true;
                                           seen.insert(m.source);
                                           return false;
                                       }),
                        file.messages.end());
    sortMessages(file.messages);
    return added;
}

// An entry fits when its text is exactly the English one and its language is the given one or the
// star.
bool Identical::allows(const QString& language, const QString& source) const
{
    return std::any_of(entries.begin(), entries.end(), [&](const std::pair<QString, QString>& entry) {
        return (entry.first == u"*" || entry.first == language) && entry.second == source;
    });
}

// Reads lines of a language, a tab and the English text. A file that cannot be opened gives an
// empty list, so that every text left in English is reported.
Identical readIdentical(const QString& path)
{
    Identical identical;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return identical;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // The line is not trimmed, because leading or trailing spaces can be part of the text.
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // The first tab separates the two parts, and it may not stand at the start, as a language
        // is needed before it. Line breaks and tabs within the text are written as escapes, in the
        // form check() proposes in its message.
        if (tab > 0)
            identical.entries.append({ line.left(tab), unescaped(line.mid(tab + 1)) });
    }
    return identical;
}

// Compares one translation with its English text and returns the first problem, or an empty
// string. The meaning is not looked at, just the parts that the program and Qt read. The order
// decides which problem shows when there are several; the rest appear once the first is mended.
QString translationProblem(const QString& source, const QString& translation)
{
    if (QString problem = placeholderProblem(source, translation); !problem.isEmpty())
        return problem;
    // Compares the counts, not the letters, since a translation may put its mark on another
    // letter. "Tags & Details" counts 0 because a space follows the "&", so a translation that
    // writes "und" is right.
    if (mnemonics(source) != mnemonics(translation))
        return mnemonics(source) ? QStringLiteral("needs one mnemonic mark (&) before a letter, as the English text has")
                                 : QStringLiteral("has a mnemonic mark (& before a letter) that the English text does not have; write && for an ampersand");
    static const QRegularExpression linkTarget(QStringLiteral("\\]\\([^)]*\\)"));
    if (matches(source, linkTarget) != matches(translation, linkTarget))
        return QStringLiteral("changes the Markdown link targets; keep \"](%1)\" as they are").arg(matches(source, linkTarget).join(QStringLiteral(", ")));
    static const QRegularExpression token(QStringLiteral("\\{\\{[^{}]*\\}\\}"));
    if (matches(source, token) != matches(translation, token))
        return QStringLiteral("changes the {{…}} tokens; they stay as in English");
    if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n')))
        return QStringLiteral("has %1 line break(s) where the English text has %2").arg(translation.count(QLatin1Char('\n'))).arg(source.count(QLatin1Char('\n')));
    // Texts with outer white space are put together with others on screen, so the same white space
    // must come back. "is only sent to " ends with a space, and a translation without it would run
    // into the next word.
    auto lead = [](const QString& s) { qsizetype i = 0; while (i < s.size() && s[i].isSpace()) ++i; return s.left(i); };
    auto trail = [](const QString& s) { qsizetype i = s.size(); while (i > 0 && s[i - 1].isSpace()) --i; return s.mid(i); };
    if (lead(source) != lead(translation) || trail(source) != trail(translation))
        return QStringLiteral("begins or ends with other white space than the English text");
    return QString();
}

// Walks the keys and reports at most one problem for each, in their order. Entries that no key
// uses are not compared, so vanished ones do no harm. `name` is the bare file name and decides the
// language.
QList<Problem> check(const TsFile& file, const QString& name, const QList<Message>& keys, const Identical& identical)
{
    QList<Problem> problems;
    const QString fileName = QStringLiteral("translations/") + name;
    // The part after the first underscore: "quillmark_ja.ts" gives "ja". It is used for all tests
    // below, even when the file itself names another language.
    const QString language = QFileInfo(name).completeBaseName().section(QLatin1Char('_'), 1);
    if (file.language != language)
        problems.append({ fileName, QString(), QStringLiteral("the file names the language \"%1\"; its file name says \"%2\"").arg(file.language, language) });
    // Points into file.messages, which stays unchanged during the call. Of two entries with the
    // same source the later one is compared, and the repetition is reported by itself.
    QHash<QString, const Message*> bySource;
    for (const Message& message : file.messages) {
        if (bySource.contains(message.source))
            problems.append({ fileName, message.source, QStringLiteral("is in the file twice") });
        bySource.insert(message.source, &message);
    }
    const auto native = nativeScripts(language);
    for (const Message& key : keys) {
        const Message* message = bySource.value(key.source);
        QStringList files;
        // Locations are relative to the translations folder, so "../Quillmark/a.cpp" is shown as
        // "Quillmark/a.cpp", the path from the source root.
        for (const QString& name : key.files)
            files.append(name.startsWith(QLatin1String("../")) ? name.mid(3) : name);
        const QString where = files.isEmpty() ? QString() : QStringLiteral(" (used in %1)").arg(files.join(QStringLiteral(", ")));
        if (!message || message->state == Message::State::vanished || message->state == Message::State::obsolete) {
            problems.append({ fileName, key.source, QStringLiteral("is missing") + where });
            continue;
        }
        // Tested before the state, so an entry that is both empty and unfinished is reported as
        // having no translation.
        if (message->translation.isEmpty()) {
            problems.append({ fileName, key.source, QStringLiteral("has no translation") + where });
            continue;
        }
        if (message->state == Message::State::unfinished) {
            problems.append({ fileName, key.source, QStringLiteral("is marked unfinished") + where });
            continue;
        }
        // An equal text passes just when identical.txt allows it. It then also skips the script
        // test at the end, which a product name in Latin letters would fail in Japanese.
        const bool same = message->translation == key.source;
        if (same && !identical.allows(language, key.source)) {
            problems.append({ fileName, key.source,
                              QStringLiteral("is left in English%1; translate it, or add \"%2<tab>%3\" to identical.txt when English is right")
                                  .arg(where, language, escaped(key.source)) });
            continue;
        }
        if (const QString problem = translationProblem(key.source, message->translation); !problem.isEmpty()) {
            problems.append({ fileName, key.source, QStringLiteral("translation %1").arg(problem) });
            continue;
        }
        // Finds English that was reworded and so differs from the key. "Log file" for "Log" in
        // Japanese has letters but none of the language's scripts. "%1$d / %2$d" has no letters
        // left without its placeholders and passes.
        if (native && !same && hasLetter(withoutPlaceholders(message->translation)) && !hasScriptLetter(message->translation, *native))
            problems.append({ fileName, key.source, QStringLiteral("translation has no letter of the language's script: is it English?") });
    }
    return problems;
}

// Prints a heading whenever the file changes from one problem to the next, so the problems of a
// file should stand together in the list. An empty list gives an empty text, without the advice at
// the end.
QString report(const QList<Problem>& problems)
{
    QString out;
    QString file;
    for (const Problem& problem : problems) {
        if (problem.file != file) {
            file = problem.file;
            out += file + QStringLiteral(":\n");
        }
        // A null source marks a problem of the file as a whole and is printed without quotes. Keys
        // are escaped, so one with a line break still takes a single line.
        out += problem.source.isNull() ? QStringLiteral("  %1\n").arg(problem.what)
                                       : QStringLiteral("  \u00ab%1\u00bb %2\n").arg(escaped(problem.source), problem.what);
    }
    if (!problems.isEmpty())
        out += QStringLiteral(
            "To mend: run scripts/update-translations (it adds every key the code uses to every language's file, marked\n"
            "unfinished, and keeps keys the code dropped as vanished); then, in each file named above, write the translation\n"
            "of each key named (Qt Linguist, or a text editor: the text goes into <translation>, and type=\"unfinished\" is\n"
            "removed). \"build/translations/quillmark-catalogue todo <code>\" lists what is unfinished in a language.\n"
            "Every language in translations/languages.txt is held to every key.\n");
    return out;
}

QString fileName(const QString& language)
{
    return QStringLiteral("quillmark_%1.ts").arg(language);
}

// The languages in the order of the file. Lines that are not two small letters after trimming,
// such as comments, are passed over. A file that cannot be opened gives an empty list and no
// error.
QStringList completeLanguages(const QString& translationsDir)
{
    QStringList languages;
    QFile file(QDir(translationsDir).filePath(QStringLiteral("languages.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return languages;
    static const QRegularExpression code(QStringLiteral("^[a-z]{2}$"));
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (code.match(line).hasMatch())
            languages.append(line);
    }
    return languages;
}

// English is left out because it is the language of the keys and needs no file.
QStringList allLanguages()
{
    QStringList languages;
    for (const AppLanguage language : AppLanguage::allCases())
        if (language != AppLanguage::en)
            languages.append(language.rawValue());
    return languages;
}

// Puts a text on one line for identical.txt, the reports and the desktop entry. The backslash is
// doubled, so that a backslash followed by an "n" in the text can be told from an escaped line
// break.
QString escaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

QString unescaped(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            // Takes the character after the backslash along, so a doubled backslash becomes one
            // and cannot start another escape. A character other than "n" or "t" stands for
            // itself, and a lone backslash at the end of the text is kept.
            const QChar next = text[++i];
            out += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString desktopEntryPath(const QString& sourceRoot)
{
    return QDir(sourceRoot).filePath(QStringLiteral("data/com.veltane.quillmark.desktop"));
}

namespace {

// The keys of the entry that the launcher shows as text; Name is the product's and stays.
const QStringList& desktopTextKeys()
{
    static const QStringList keys { QStringLiteral("GenericName"), QStringLiteral("Comment") };
    return keys;
}

// One line of a desktop entry taken apart. Every line gives one of these, even a blank one, so
// that localizedDesktopEntry() can match them by index with the raw lines.
struct DesktopLine {
    QString group;   // the group the line is in ("Desktop Entry"), empty before the first
    QString key;     // the key without its locale, empty for comments, blank lines and headers
    QString locale;  // the locale of a key "Comment[de]", empty without
    QString value;   // the raw value, escapes as written
};

QList<DesktopLine> desktopLines(const QList<QByteArray>& lines)
{
    // Splits "Comment[de]=Text" into key, locale and value; the brackets are optional. A comment
    // line does not match, because "#" is not among the characters of a key.
    static const QRegularExpression keyLine(QStringLiteral("^([A-Za-z0-9-]+)(?:\\[([^\\]]+)\\])?\\s*=\\s*(.*)$"));
    QList<DesktopLine> result;
    QString group;
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw);
        DesktopLine parsed;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
        } else if (const QRegularExpressionMatch match = keyLine.match(line); match.hasMatch()) {
            parsed.key = match.captured(1);
            parsed.locale = match.captured(2);
            parsed.value = match.captured(3);
        }
        // Set for every line, a header included, which already belongs to the group it opens.
        parsed.group = group;
        result.append(parsed);
    }
    return result;
}

} // namespace

// Gives the English texts of the entry as keys in the order of its lines. Lines with a locale are
// translations and not keys. The escapes are undone, so that the key is the text itself and
// matches the source in the language files.
QList<Message> desktopEntryKeys(const QByteArray& entry, const QString& fileName)
{
    QList<Message> keys;
    for (const DesktopLine& line : desktopLines(entry.split('\n'))) {
        if (line.group != u"Desktop Entry" || !line.locale.isEmpty() || !desktopTextKeys().contains(line.key) || line.value.isEmpty())
            continue;
        Message key;
        key.context = QLatin1String(contextName);
        key.source = unescaped(line.value);
        key.files = { fileName };
        keys.append(key);
    }
    return keys;
}

// Returns the entry with the translated lines made anew; the other lines pass through byte for
// byte. Old translated lines are dropped first, including those of languages no longer given, so a
// second pass over the result changes nothing. The new lines follow their English line in the
// order of `languages`.
QByteArray localizedDesktopEntry(const QByteArray& entry, const QList<TsFile>& languages)
{
    const QList<QByteArray> lines = entry.split('\n');
    const QList<DesktopLine> parsed = desktopLines(lines);
    QList<QByteArray> out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const DesktopLine& line = parsed[i];
        const bool text = line.group == u"Desktop Entry" && desktopTextKeys().contains(line.key);
        if (text && !line.locale.isEmpty())
            continue;   // written again below from the catalogue
        out.append(lines[i]);
        if (!text)
            continue;
        const QString source = unescaped(line.value);
        for (const TsFile& language : languages) {
            const auto message = std::find_if(language.messages.begin(), language.messages.end(), [&](const Message& m) {
                // An unfinished or empty translation gives no line, and the desktop then shows the
                // English text. That is better than a half-done one, and an empty value would hide
                // the English.
                return m.source == source && m.state == Message::State::finished && !m.translation.isEmpty();
            });
            if (message != language.messages.end())
                out.append((line.key + QLatin1Char('[') + language.language + QStringLiteral("]=") + escaped(message->translation)).toUtf8());
        }
    }
    // split() and join() use the same separator, so a line break at the end of the entry survives
    // as an empty last piece.
    return out.join('\n');
}

// Sorted by code, so the translated lines in the desktop entry do not depend on the order in
// languages.txt. A file that cannot be read is left out and, when `problems` is given, reported
// there.
QList<TsFile> completeFiles(const QString& translationsDir, QList<Problem>* problems)
{
    QList<TsFile> files;
    QStringList languages = completeLanguages(translationsDir);
    languages.sort();
    for (const QString& language : languages) {
        QString error;
        if (auto file = readTs(QDir(translationsDir).filePath(fileName(language)), &error))
            files.append(*file);
        else if (problems)
            problems->append({ QStringLiteral("translations/") + fileName(language), QString(), QStringLiteral("the file cannot be read: %1").arg(error) });
    }
    return files;
}

// Makes the entry anew from the catalogue and compares the bytes, so a missing, stale, additional
// or misplaced translation line is found alike. Nothing is written. Language files that cannot be
// read are reported in the same list.
QList<Problem> checkDesktopEntry(const QString& sourceRoot, const QString& translationsDir)
{
    QList<Problem> problems;
    const QString path = desktopEntryPath(sourceRoot);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { { QDir(sourceRoot).relativeFilePath(path), QString(), QStringLiteral("cannot be read: %1").arg(file.errorString()) } };
    const QByteArray entry = file.readAll();
    if (localizedDesktopEntry(entry, completeFiles(translationsDir, &problems)) != entry)
        problems.append({ QDir(sourceRoot).relativeFilePath(path), QString(),
                          QStringLiteral("does not carry the catalogue's translations of GenericName and Comment: run "
                                         "scripts/update-translations, which writes them") });
    return problems;
}

} // namespace Catalogue
