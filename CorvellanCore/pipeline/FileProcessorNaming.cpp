// Naming: the model's date, type and details, the file name made of them, and the rename.
#include "pipeline/FileProcessor.h"

#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"
#include "foundation/CoreJSON.h"
#include "foundation/CoreServices.h"
#include "foundation/MessageFormat.h"
#include "content/PromptDefaults.h"
#include "foundation/Text.h"
#include "pipeline/ProcessingError.h"
#include "platform/SafeFiles.h"

#include <QDate>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QThread>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace {

constexpr int maximumTextForModel = 6000;
constexpr int maximumPartLength = 200;
// The longest file name most Linux file systems store, in bytes of UTF-8.
constexpr int maximumNameBytes = 255;
// Free names tried before a rename gives up.
constexpr int maximumFreeNameAttempts = 10000;

// Characters that have no place in a file name shown to people: controls, the line and paragraph
// separators and the marks that reorder text (a name could otherwise pretend another extension).
bool isInvisibleControl(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    switch (c) {
    case 0x2028: case 0x2029: case 0x061C: case 0x200E: case 0x200F:
    case 0x202A: case 0x202B: case 0x202C: case 0x202D: case 0x202E:
    case 0x2066: case 0x2067: case 0x2068: case 0x2069:
        return true;
    default:
        return false;
    }
}

// The name for the n-th attempt: the wanted name, then "base (n).ext"; the base is shortened at a
// grapheme boundary so that the whole name fits the file system.
QString candidateName(const QString& base, const QString& extension, int n)
{
    const QString suffix = (n == 0 ? QString() : QStringLiteral(" (%1)").arg(n))
        + (extension.isEmpty() ? QString() : QStringLiteral(".") + extension);
    const qsizetype room = maximumNameBytes - suffix.toUtf8().size();
    QString fitted = Unicode::prefixFittingUtf8Bytes(base, std::max<qsizetype>(room, 1));
    return fitted + suffix;
}

bool onGuiThread() { return QThread::currentThread() == qApp->thread(); }

bool askForFolderAccess(const QString& folder)
{
    const auto request = FileProcessor::folderAccessRequest.get();
    if (!request)
        return false;
    bool granted = false;
    if (onGuiThread())
        granted = (*request)(folder);
    else
        QMetaObject::invokeMethod(qApp, [&] { granted = (*request)(folder); }, Qt::BlockingQueuedConnection);
    return granted;
}

} // namespace

LLMDocumentInfo FileProcessor::requestDocumentInfo(const QString& text, const CancellationToken& cancel)
{
    QString sent = text;
    if (Unicode::graphemeCount(text) > maximumTextForModel) {
        log(LogText::localizedFormat("Text truncated to %d characters for the LLM request.", maximumTextForModel), LogLevel::info);
        sent = Unicode::graphemePrefix(text, maximumTextForModel);
    }
    const LocalizedDefaultsTable table = LocalizedContent::table(AppLanguage::current());
    const QString promptTemplate = CoreServices::processingSettings().pdfPromptTemplate;
    QString prompt;
    if (promptTemplate.contains(PromptDefaults::documentTextPlaceholder())) {
        prompt = promptTemplate;
        prompt.replace(PromptDefaults::documentTextPlaceholder(), sent);
    } else {
        prompt = promptTemplate + QStringLiteral("\n\n") + table.documentTextFallbackLabel + QStringLiteral("\n") + sent;
    }
    const QString answer = CoreServices::chat(table.analysisSystemMessage, prompt, std::nullopt,
                                              QStringLiteral("image/jpeg"), nullptr, cancel);
    return CoreJSON::extractJSON<LLMDocumentInfo>(answer);
}

std::optional<QString> FileProcessor::normalizedDate(const std::optional<QString>& raw)
{
    if (!raw)
        return std::nullopt;
    const QString trimmed = Unicode::trimmed(*raw);
    if (trimmed.isEmpty() || trimmed.toLower() == u"null")
        return std::nullopt;
    static const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression month(QStringLiteral("^\\d{4}-\\d{2}$"));
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    // Only ASCII digits count, as in the POSIX locale the dates are parsed with.
    for (QChar c : trimmed)
        if (c.isDigit() && (c < u'0' || c > u'9'))
            return std::nullopt;
    QDate date;
    if (day.match(trimmed).hasMatch())
        date = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    else if (month.match(trimmed).hasMatch())
        date = QDate::fromString(trimmed + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    else if (year.match(trimmed).hasMatch())
        date = QDate::fromString(trimmed + QStringLiteral("-01-01"), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    return trimmed;
}

QString FileProcessor::sanitizeFilename(const QString& text, const QString& fallback, int maxLength)
{
    // Line breaks, other controls, separators and reordering marks become blanks.
    QString s;
    s.reserve(text.size());
    for (char32_t c : Unicode::codePoints(text))
        s += isInvisibleControl(c) ? QStringLiteral(" ") : Unicode::fromCodePoint(c);
    // Characters that separate folders or that other systems forbid become dashes, one each.
    for (QChar& c : s)
        if (QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'-';
    while (s.contains(QStringLiteral("  ")))
        s.replace(QStringLiteral("  "), QStringLiteral(" "));
    s = Unicode::trimmed(s);
    if (Unicode::graphemeCount(s) > maxLength)
        s = Unicode::trimmedWhitespace(Unicode::graphemePrefix(s, maxLength));
    // Trailing dots go (and the blanks they leave), so a part made only of dots and blanks is empty.
    while (s.endsWith(QLatin1Char('.'))) {
        s.chop(1);
        s = Unicode::trimmed(s);
    }
    return s.isEmpty() ? fallback : s;
}

QString FileProcessor::buildFilename(const LLMDocumentInfo& info, const QString& fileExtension)
{
    QStringList parts;
    if (const std::optional<QString> date = normalizedDate(info.date))
        parts.append(*date);
    else
        log(localized("No document date recognized – filename created without a date."), LogLevel::info);
    parts.append(sanitizeFilename(info.type.value_or(QString()), localized("Document"), maximumPartLength));
    if (info.details) {
        const QString details = sanitizeFilename(*info.details, QString(), maximumPartLength);
        if (!details.isEmpty())
            parts.append(details);
    }
    QString name = parts.join(QStringLiteral(" - "));
    if (Unicode::graphemeCount(name) > maximumPartLength)
        name = Unicode::trimmedWhitespace(Unicode::graphemePrefix(name, maximumPartLength));
    return name + QStringLiteral(".") + fileExtension;
}

QString FileProcessor::rename(const QString& path, const QString& newName)
{
    const QFileInfo current(path);
    const QString folder = current.path();
    if (newName == current.fileName()) {
        log(LogText::localizedFormat("Filename is already correct: %@", newName), LogLevel::success);
        return path;
    }
    // A name must not hide the file: leading dots and blanks go.
    QString wanted = newName;
    while (!wanted.isEmpty() && (wanted.front() == u'.' || wanted.front().isSpace()))
        wanted.remove(0, 1);
    if (wanted.isEmpty())
        wanted = localized("Document");
    const QFileInfo wantedInfo(wanted);
    const QString extension = wantedInfo.suffix();
    const QString base = wantedInfo.suffix().isEmpty() ? wanted : wanted.left(wanted.size() - extension.size() - 1);

    auto candidate = [&](int n) { return folder + QLatin1Char('/') + candidateName(base, extension, n); };
    auto move = [&] { return SafeFiles::moveToFreeName(path, candidate, maximumFreeNameAttempts); };

    FileOutcome outcome = move();
    if (!outcome.ok() && outcome.permissionDenied()) {
        log(LogText::localizedFormat("Renaming failed (%@) – requesting folder access …", outcome.message()), LogLevel::warning);
        if (askForFolderAccess(folder))
            outcome = move();
    }
    if (!outcome.ok())
        throw ProcessingError(ProcessingError::Kind::fileSystem, outcome.message());
    log(LogText::localizedFormat("File renamed to: %@", QFileInfo(outcome.path).fileName()), LogLevel::success);
    return outcome.path;
}
