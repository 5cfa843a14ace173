// After the rename: file tags, the sidecar and the announcement of the processed document.
#include "pipeline/FileProcessor.h"

#include "content/PhotoTypeDefaults.h"
#include "content/TagRulesStore.h"
#include "fields/DocumentExtractor.h"
#include "fields/SidecarWriter.h"
#include "foundation/CoreServices.h"
#include "foundation/CsvText.h"
#include "foundation/JsonValues.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "pipeline/ProcessingError.h"
#include "platform/FileTags.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSet>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace {

std::optional<QString> extraTagSetting()
{
    return UserDefaults::standard().string(SettingsKeys::extraFinderTags);
}

} // namespace

QStringList FileProcessor::zusaetzlicheTags(const std::optional<QString>& setting)
{
    QStringList tags;
    for (const QString& piece : setting.value_or(QString()).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Blanks and tabs only: a line break inside a name stays.
        qsizetype start = 0, end = piece.size();
        while (start < end && (piece[start] == u' ' || piece[start] == u'\t'))
            ++start;
        while (end > start && (piece[end - 1] == u' ' || piece[end - 1] == u'\t'))
            --end;
        if (end > start)
            tags.append(piece.mid(start, end - start));
    }
    return tags;
}

QStringList FileProcessor::tagsErgaenzen(const QStringList& existing, const QStringList& toAdd)
{
    QStringList merged = existing;
    QSet<QString> seen;
    for (const QString& name : existing)
        seen.insert(Unicode::lowercased(name));
    for (const QString& name : toAdd) {
        const QString key = Unicode::lowercased(name);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        merged.append(name);
    }
    return merged;
}

void FileProcessor::applyFinderTags(const std::optional<QString>& documentType, const QString& path)
{
    const std::optional<TagRule> rule = TagRulesStore::matchRule(documentType, TagRulesStore::load());
    QStringList wanted = rule ? rule->tags : QStringList();
    wanted += zusaetzlicheTags(extraTagSetting());
    // A name with a comma cannot be stored in the comma-separated attribute: it is neither set
    // nor reported as set (the sidecar still carries it).
    wanted = FileTags::storable(wanted);
    if (wanted.isEmpty())
        return;

    const FileTags::ReadResult current = FileTags::read(path);
    if (!current.ok()) {
        // A list that cannot be read is not overwritten: the file's own tags would be lost.
        log(LogText::localizedFormat("Finder tags could not be set: %@", FileOutcome::failure(current.error).message()),
            LogLevel::warning);
        return;
    }
    const QStringList merged = tagsErgaenzen(current.names, wanted);
    if (merged == current.names)
        return;
    const FileOutcome written = FileTags::replace(path, merged);
    if (!written.ok()) {
        log(LogText::localizedFormat("Finder tags could not be set: %@", written.message()), LogLevel::warning);
        return;
    }
    QStringList added;
    for (const QString& name : merged)
        if (!current.names.contains(name))
            added.append(name);
    log(LogText::localizedFormat("Finder tags set (%1$@): %2$@", rule ? rule->displayName : localized("for every file"),
                        added.join(QStringLiteral(", "))),
        LogLevel::success);
}

std::optional<QString> FileProcessor::writeSidecarIfEnabled(const QString& path, const std::optional<QString>& documentType,
                                                            const QString& text, const BarcodeSource& barcodeSource,
                                                            const CancellationToken& cancel)
{
    const SidecarFormat format = CoreServices::processingSettings().sidecarFormat;
    if (format == SidecarFormat::none)
        return std::nullopt;
    if (const std::optional<QString> earlier = earlierSidecar(path, format))
        return earlier;

    const QList<BarcodeHit> barcodes = barcodeSource ? barcodeSource(cancel) : QList<BarcodeHit>();

    const std::optional<QJsonObject> extraction = extractDetails(documentType, text, barcodes, std::nullopt, std::nullopt, cancel);
    SidecarWriter::Payload payload(QFileInfo(path).fileName(), documentType, sidecarTags(documentType), barcodes,
                                   extraction, QJsonObject(), text);
    return writeSidecar(payload, path, format);
}

std::optional<QJsonObject> FileProcessor::extractDetails(const std::optional<QString>& documentType, const QString& text,
                                                         const QList<BarcodeHit>& barcodes,
                                                         const std::optional<QByteArray>& imageData,
                                                         const std::optional<QString>& ocrText, const CancellationToken& cancel)
{
    const std::optional<TagRule> rule = TagRulesStore::matchRule(documentType, TagRulesStore::load());
    const QString prompt = rule ? Unicode::trimmed(rule->extractionPrompt.value_or(QString())) : QString();
    if (!rule || prompt.isEmpty())
        return std::nullopt;
    try {
        DocumentExtractor::Eingabe input;
        input.text = text;
        input.barcodes = barcodes;
        input.imageData = imageData;
        input.imageMimeType = QStringLiteral("image/jpeg");
        input.ocrText = ocrText;
        input.cancel = cancel;
        return DocumentExtractor::lies(prompt, rule->displayName, true, rule->id == PhotoTypeDefaults::id, input);
    } catch (const CancelledError&) {
        throw;
    } catch (const std::exception& error) {
        log(LogText::localizedFormat("Detail extraction failed: %@", ProcessingError::describe(error)), LogLevel::warning);
        return std::nullopt;
    }
}

namespace {

// The first cell of the second record of a CSV text (the value row of a sidecar).
std::optional<QString> firstValueCell(const QString& csv)
{
    qsizetype i = 0;
    bool quoted = false;
    // Past the header record: line breaks inside quotes belong to a cell.
    for (; i < csv.size(); ++i) {
        if (csv[i] == u'"')
            quoted = !quoted;
        else if (!quoted && csv[i] == u'\n')
            break;
    }
    if (i >= csv.size())
        return std::nullopt;
    ++i;
    QString cell;
    if (i < csv.size() && csv[i] == u'"') {
        for (++i; i < csv.size(); ++i) {
            if (csv[i] == u'"') {
                if (i + 1 < csv.size() && csv[i + 1] == u'"') {
                    cell += u'"';
                    ++i;
                    continue;
                }
                return cell;
            }
            cell += csv[i];
        }
        return std::nullopt;
    }
    for (; i < csv.size() && csv[i] != u',' && csv[i] != u'\r' && csv[i] != u'\n'; ++i)
        cell += csv[i];
    return cell;
}

// Whether the sidecar file at `sidecar` was written for a document named `documentName`.
bool isSidecarOf(const QString& sidecar, const QString& documentName, SidecarFormat format)
{
    QFile file(sidecar);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(16 * 1024 * 1024);
    if (format == SidecarFormat::json)
        return JsonValues::read(bytes).object().value(QStringLiteral("filename")).toString() == documentName;
    const QString text = QString::fromUtf8(bytes);
    if (!text.startsWith(QLatin1String("filename")))
        return false;
    const std::optional<QString> first = firstValueCell(text);
    return first == CsvText::guarded(documentName);
}

} // namespace

std::optional<QString> FileProcessor::earlierSidecar(const QString& path, SidecarFormat format) const
{
    if (!m_namedBefore || format == SidecarFormat::none)
        return std::nullopt;
    // The names the writer tries, in its order, as far as they are taken.
    const QFileInfo document(path);
    const QString name = document.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = document.path() + QLatin1Char('/') + (dot > 0 ? name.left(dot) : name);
    const QString extension = QLatin1Char('.') + rawValue(format);
    for (int n = 0;; ++n) {
        const QString candidate = n == 0 ? base + extension : base + QStringLiteral(" (%1)").arg(n) + extension;
        if (!QFileInfo::exists(candidate))
            return std::nullopt;
        if (isSidecarOf(candidate, name, format))
            return candidate;
    }
}

QStringList FileProcessor::sidecarTags(const std::optional<QString>& documentType)
{
    // The tags the type and the setting call for, from a fresh load: not the ones on the file.
    const std::optional<TagRule> rule = TagRulesStore::matchRule(documentType, TagRulesStore::load());
    return tagsErgaenzen(rule ? rule->tags : QStringList(), zusaetzlicheTags(extraTagSetting()));
}

std::optional<QString> FileProcessor::writeSidecar(const SidecarWriter::Payload& payload, const QString& path,
                                                   SidecarFormat format)
{
    try {
        const std::optional<QString> written = SidecarWriter::write(payload, path, format);
        if (written)
            log(LogText::localizedFormat("Sidecar file saved: %@", QFileInfo(*written).fileName()), LogLevel::success);
        return written;
    } catch (const CancelledError&) {
        throw;
    } catch (const std::exception& error) {
        log(LogText::localizedFormat("Sidecar file could not be saved: %@", ProcessingError::describe(error)), LogLevel::warning);
        return std::nullopt;
    }
}

void FileProcessor::notifyProcessed(const QString& original, const QString& renamed, const std::optional<QString>& sidecar)
{
    QVariantMap userInfo;
    userInfo.insert(QStringLiteral("original"), original);
    userInfo.insert(QStringLiteral("renamed"), renamed);
    if (sidecar)
        userInfo.insert(QStringLiteral("sidecar"), *sidecar);
    emit documentProcessed(userInfo);
}
