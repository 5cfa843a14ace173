#include "extraction/OfficeTextExtractor.h"

#include "extraction/PlainText.h"
#include "foundation/MessageFormat.h"
#include "foundation/Paths.h"
#include "foundation/Text.h"
#include "foundation/KBStoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QUuid>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

// ---------------------------------------------------------------------------------------------
// Errors
// ---------------------------------------------------------------------------------------------

OfficeExtractionError::OfficeExtractionError(Kind kind, QString message)
    : m_kind(kind), m_message(std::move(message))
{
    m_what = errorDescription().toUtf8();
}

OfficeExtractionError OfficeExtractionError::noPreview()
{
    return OfficeExtractionError(Kind::noPreview, QString());
}

OfficeExtractionError OfficeExtractionError::fileSystem(const QString& message)
{
    return OfficeExtractionError(Kind::fileSystem, message);
}

QString OfficeExtractionError::errorDescription() const
{
    switch (m_kind) {
    case Kind::noPreview:
        return MessageFormat::localized("This iWork document contains no preview \u2013 please export it as PDF and add that.");
    case Kind::fileSystem:
        return m_message;
    }
    return QString();
}

namespace {

// ---------------------------------------------------------------------------------------------
// Event-driven walk of one XML part. Element and attribute names are matched as qualified names
// exactly as written ("w:t", "r:id"): namespace processing is off, so an undeclared prefix is no
// error. Malformed XML ends the walk; what was collected up to the error is kept.
// ---------------------------------------------------------------------------------------------

template <typename Collector>
void parseXml(const QByteArray& xml, Collector& collector, qint64 maxTextLength)
{
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            collector.start(reader.qualifiedName(), reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            collector.end(reader.qualifiedName());
            break;
        case QXmlStreamReader::Characters:
            collector.characters(reader.text());
            break;
        default:
            break;
        }
        if (collector.collectedLength() > maxTextLength)
            throw KBStoreError::noReadableText();
    }
}

// A decimal integer with an optional sign and nothing else around it; nothing when the text is
// empty, holds anything else or does not fit.
std::optional<qint64> strictInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

struct TextCollector {
    QString text;
    qint64 collectedLength() const { return text.size(); }
};

// Word-processing text ("word/document.xml").
struct DocxCollector : TextCollector {
    bool inTextElement = false;
    int tabStopsDepth = 0;

    void start(QStringView name, const QXmlStreamAttributes&)
    {
        if (name == u"w:t") {
            inTextElement = true;
        } else if (name == u"w:tabs") {
            ++tabStopsDepth;
        } else if (name == u"w:tab") {
            // Inside a paragraph's list of tab stops, "w:tab" defines a stop, it is no tab.
            if (tabStopsDepth == 0)
                text += QLatin1Char('\t');
        } else if (name == u"w:br" || name == u"w:cr") {
            text += QLatin1Char('\n');
        }
    }
    void end(QStringView name)
    {
        if (name == u"w:t")
            inTextElement = false;
        else if (name == u"w:tabs")
            tabStopsDepth = std::max(0, tabStopsDepth - 1);
        else if (name == u"w:p")
            text += QLatin1Char('\n');
    }
    void characters(QStringView chars)
    {
        if (inTextElement)
            text += chars;
    }
};

// Presentation slide text ("ppt/slides/slideN.xml").
struct SlideCollector : TextCollector {
    bool inText = false;

    void start(QStringView name, const QXmlStreamAttributes&)
    {
        if (name == u"a:t")
            inText = true;
    }
    void end(QStringView name)
    {
        if (name == u"a:t")
            inText = false;
        else if (name == u"a:p")
            text += QLatin1Char('\n');
    }
    void characters(QStringView chars)
    {
        if (inText)
            text += chars;
    }
};

// OpenDocument text ("content.xml" of odt, ods, odp).
struct OdtCollector : TextCollector {
    qint64 paragraphDepth = 0;
    qint64 maxTextLength = 0;

    void start(QStringView name, const QXmlStreamAttributes& attributes)
    {
        if (name == u"text:p" || name == u"text:h") {
            ++paragraphDepth;
        } else if (name == u"text:tab") {
            text += QLatin1Char('\t');
        } else if (name == u"text:line-break") {
            text += QLatin1Char('\n');
        } else if (name == u"text:s") {
            qint64 count = strictInteger(attributes.value(QLatin1String("text:c"))).value_or(1);
            if (count < 1)
                count = 1;
            // A count beyond the text budget cannot be honoured; the walk fails on it right after.
            count = std::min(count, maxTextLength + 1 - text.size());
            text += QString(qsizetype(std::max<qint64>(count, 1)), QLatin1Char(' '));
        }
    }
    void end(QStringView name)
    {
        if (name == u"text:p" || name == u"text:h") {
            --paragraphDepth;
            text += QLatin1Char('\n');
        }
    }
    void characters(QStringView chars)
    {
        if (paragraphDepth > 0)
            text += chars;
    }
};

// The shared-string table of a workbook ("xl/sharedStrings.xml").
struct SharedStringsCollector {
    QStringList strings;
    QString current;
    bool inText = false;
    qint64 length = 0;

    qint64 collectedLength() const { return length + current.size(); }
    void start(QStringView name, const QXmlStreamAttributes&)
    {
        if (name == u"si")
            current.clear();
        else if (name == u"t")
            inText = true;
    }
    void end(QStringView name)
    {
        if (name == u"t") {
            inText = false;
        } else if (name == u"si") {
            length += current.size();
            strings.append(current);
        }
    }
    void characters(QStringView chars)
    {
        if (inText)
            current += chars;
    }
};

// Relationship identifier -> target ("xl/_rels/workbook.xml.rels").
struct RelsCollector {
    QHash<QString, QString> targets;
    qint64 collectedLength() const { return 0; }
    void start(QStringView name, const QXmlStreamAttributes& attributes)
    {
        if (name != u"Relationship")
            return;
        if (attributes.hasAttribute(QLatin1String("Id")) && attributes.hasAttribute(QLatin1String("Target")))
            targets.insert(attributes.value(QLatin1String("Id")).toString(), attributes.value(QLatin1String("Target")).toString());
    }
    void end(QStringView) { }
    void characters(QStringView) { }
};

// The sheets of a workbook in document order ("xl/workbook.xml").
struct WorkbookCollector {
    struct Sheet {
        QString name;
        QString relId;
    };
    QList<Sheet> sheets;
    qint64 collectedLength() const { return 0; }
    void start(QStringView name, const QXmlStreamAttributes& attributes)
    {
        if (name != u"sheet" || !attributes.hasAttribute(QLatin1String("name")))
            return;
        QString relId;
        if (attributes.hasAttribute(QLatin1String("r:id")))
            relId = attributes.value(QLatin1String("r:id")).toString();
        else if (attributes.hasAttribute(QLatin1String("relId")))
            relId = attributes.value(QLatin1String("relId")).toString();
        else
            return;
        sheets.append({ attributes.value(QLatin1String("name")).toString(), relId });
    }
    void end(QStringView) { }
    void characters(QStringView) { }
};

// The cells of one worksheet with their values, shared strings resolved.
struct SheetCollector {
    struct Cell {
        QString reference;
        QString value;
    };
    explicit SheetCollector(const QStringList& strings) : sharedStrings(strings) { }

    QList<Cell> cells;
    const QStringList& sharedStrings;
    QString cellReference;
    QString cellType;
    bool inValue = false;
    bool inInlineText = false;
    QString value;
    qint64 length = 0;

    qint64 collectedLength() const { return length + value.size(); }
    void start(QStringView name, const QXmlStreamAttributes& attributes)
    {
        if (name == u"c") {
            cellReference = attributes.value(QLatin1String("r")).toString();
            cellType = attributes.value(QLatin1String("t")).toString();
            value.clear();
        } else if (name == u"v") {
            inValue = true;
        } else if (name == u"t") {
            inInlineText = true;
        }
    }
    void end(QStringView name)
    {
        if (name == u"v") {
            inValue = false;
        } else if (name == u"t") {
            inInlineText = false;
        } else if (name == u"c") {
            QString resolved = value;
            if (cellType == u"s" && !value.isEmpty()) {
                const std::optional<qint64> index = strictInteger(value);
                if (index && *index >= 0 && *index < sharedStrings.size())
                    resolved = sharedStrings.at(qsizetype(*index));
            }
            resolved = Unicode::trimmed(resolved);
            if (!resolved.isEmpty() && !cellReference.isEmpty()) {
                length += cellReference.size() + resolved.size();
                cells.append({ cellReference, resolved });
            }
            value.clear();
        }
    }
    void characters(QStringView chars)
    {
        if (inValue || inInlineText)
            value += chars;
    }
};

// Appends to a text that must stay within the budget of the package's limits.
class BoundedText {
public:
    explicit BoundedText(qint64 limit) : m_limit(limit) { }
    void add(QStringView part)
    {
        if (m_length + part.size() > m_limit)
            throw KBStoreError::noReadableText();
        m_length += part.size();
        m_parts.append(part.toString());
    }
    QString joined(QStringView separator) const { return m_parts.join(separator); }
    bool isEmpty() const { return m_parts.isEmpty(); }

private:
    qint64 m_limit;
    qint64 m_length = 0;
    QStringList m_parts;
};

QString presentationText(OfficePackage& package)
{
    struct Slide {
        QString name;
        qint64 number;
    };
    QList<Slide> slides;
    for (const QString& name : package.filesIn(QStringLiteral("ppt/slides"))) {
        if (!name.startsWith(QLatin1String("slide")) || !name.endsWith(QLatin1String(".xml")))
            continue;
        const QStringView middle = QStringView(name).mid(5, name.size() - 9);
        slides.append({ name, middle.isEmpty() ? 0 : strictInteger(middle).value_or(0) });
    }
    std::stable_sort(slides.begin(), slides.end(), [](const Slide& a, const Slide& b) { return a.number < b.number; });

    const qint64 maxText = package.limits().maxTextLength;
    BoundedText text(maxText);
    for (const Slide& slide : slides) {
        const std::optional<QByteArray> xml = package.read(QStringLiteral("ppt/slides/") + slide.name);
        if (!xml)
            continue;
        SlideCollector collector;
        parseXml(*xml, collector, maxText);
        const QString slideText = Unicode::trimmed(collector.text);
        if (!slideText.isEmpty())
            text.add(slideText);
    }
    return text.joined(u"\n\n");
}

QString spreadsheetText(OfficePackage& package)
{
    const qint64 maxText = package.limits().maxTextLength;

    SharedStringsCollector shared;
    if (const std::optional<QByteArray> xml = package.read(QStringLiteral("xl/sharedStrings.xml")))
        parseXml(*xml, shared, maxText);

    struct SheetPart {
        QString name;
        QString path;
    };
    QList<SheetPart> sheets;
    if (const std::optional<QByteArray> workbookXml = package.read(QStringLiteral("xl/workbook.xml"))) {
        if (const std::optional<QByteArray> relsXml = package.read(QStringLiteral("xl/_rels/workbook.xml.rels"))) {
            RelsCollector rels;
            parseXml(*relsXml, rels, maxText);
            WorkbookCollector workbook;
            parseXml(*workbookXml, workbook, maxText);
            for (const WorkbookCollector::Sheet& sheet : workbook.sheets) {
                const auto target = rels.targets.constFind(sheet.relId);
                if (target == rels.targets.constEnd())
                    continue;
                const QString path = target->startsWith(QLatin1Char('/')) ? target->mid(1) : QStringLiteral("xl/") + *target;
                sheets.append({ sheet.name, path });
            }
        }
    }
    if (sheets.isEmpty()) {
        QStringList files;
        for (const QString& name : package.filesIn(QStringLiteral("xl/worksheets")))
            if (name.endsWith(QLatin1String(".xml")))
                files.append(name);
        std::sort(files.begin(), files.end());
        for (qsizetype i = 0; i < files.size(); ++i)
            sheets.append({ QStringLiteral("Sheet ") + QString::number(i + 1), QStringLiteral("xl/worksheets/") + files.at(i) });
    }

    BoundedText lines(maxText);
    for (const SheetPart& sheet : sheets) {
        const std::optional<QByteArray> xml = package.read(sheet.path);
        if (!xml)
            continue;
        SheetCollector collector(shared.strings);
        parseXml(*xml, collector, maxText);
        for (const SheetCollector::Cell& cell : collector.cells)
            lines.add(QString(sheet.name + QLatin1Char('!') + cell.reference + QLatin1String(": ") + cell.value));
        if (!collector.cells.isEmpty())
            lines.add(u"");
    }
    return lines.joined(u"\n");
}

template <typename Collector>
QString mainPartText(OfficePackage& package, const QString& part)
{
    const std::optional<QByteArray> xml = package.read(part);
    if (!xml)
        throw KBStoreError::noReadableText();
    Collector collector;
    if constexpr (std::is_same_v<Collector, OdtCollector>)
        collector.maxTextLength = package.limits().maxTextLength;
    parseXml(*xml, collector, package.limits().maxTextLength);
    return collector.text;
}

std::optional<QByteArray> readWholeFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// A new file "iwork-<UUID>.pdf" in the temporary folder holding `bytes`.
QString writePreviewCopy(const QByteArray& bytes)
{
    const QString path = QDir(Paths::temporaryFolder()).filePath(
        QStringLiteral("iwork-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw OfficeExtractionError::fileSystem(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString message = file.errorString();
        file.close();
        QFile::remove(path);
        throw OfficeExtractionError::fileSystem(message);
    }
    file.close();
    return path;
}

} // namespace

namespace OfficeTextExtractor {

const QStringList& previewCandidates()
{
    static const QStringList candidates {
        QStringLiteral("QuickLook/Preview.pdf"), QStringLiteral("preview.pdf"), QStringLiteral("QuickLook/preview.pdf"),
    };
    return candidates;
}

QString extractText(const QByteArray& bytes, const QString& extension, OfficePackage::Limits limits)
{
    OfficePackage package(bytes, limits);
    if (!package.isOpen())
        throw KBStoreError::noReadableText();

    QString text;
    if (extension == u"xlsx")
        text = spreadsheetText(package);
    else if (extension == u"pptx")
        text = presentationText(package);
    else if (extension == u"docx")
        text = mainPartText<DocxCollector>(package, QStringLiteral("word/document.xml"));
    else
        text = mainPartText<OdtCollector>(package, QStringLiteral("content.xml"));

    text = Unicode::trimmed(PlainText::collapsingBlankLines(text));
    if (text.isEmpty())
        throw KBStoreError::noReadableText();
    return text;
}

QString extractText(const QString& filePath)
{
    const std::optional<QByteArray> bytes = readWholeFile(filePath);
    if (!bytes)
        throw KBStoreError::noReadableText();
    return extractText(*bytes, Unicode::lowercased(QFileInfo(filePath).suffix()));
}

QByteArray embeddedPreviewPDFData(const QByteArray& zipped)
{
    OfficePackage package(zipped, OfficePackage::Limits());
    if (!package.isOpen())
        throw KBStoreError::noReadableText();
    for (const QString& candidate : previewCandidates()) {
        if (std::optional<QByteArray> pdf = package.read(candidate))
            return std::move(*pdf);
    }
    throw OfficeExtractionError::noPreview();
}

QString embeddedPreviewPDF(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        const std::optional<QByteArray> bytes = readWholeFile(path);
        if (!bytes)
            throw KBStoreError::noReadableText();
        return writePreviewCopy(embeddedPreviewPDFData(*bytes));
    }

    const QDir folder(path);
    for (const QString& candidate : previewCandidates()) {
        const QString source = folder.filePath(candidate);
        if (!QFileInfo::exists(source))
            continue;
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            throw OfficeExtractionError::fileSystem(file.errorString());
        const QByteArray pdf = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw OfficeExtractionError::fileSystem(file.errorString());
        return writePreviewCopy(pdf);
    }
    throw OfficeExtractionError::noPreview();
}

} // namespace OfficeTextExtractor
