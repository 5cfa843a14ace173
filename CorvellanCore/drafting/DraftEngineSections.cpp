// Sections, ask-back, templates from documents and filled placeholders.
#include "drafting/DraftEngine.h"

#include "drafting/DraftFacts.h"
#include "drafting/DraftText.h"
#include "foundation/Text.h"
#include "knowledge/KnowledgeBaseStore.h"

namespace DraftEngine {

namespace {

bool isAskbackEdge(char32_t c)
{
    return c == U'`' || c == U'*' || c == U'_' || c == U' ' || c == U'\u201E' || c == U'\u201C' || c == U'"';
}

bool isQuestionEdge(char32_t c)
{
    return c == U'`' || c == U'\u201E' || c == U'\u201C' || c == U'"';
}

// The file name without its last extension ("Offer 2024.final.pdf" gives "Offer 2024.final"); a
// leading dot of a hidden file or a dot at the end is no extension.
QString withoutLastExtension(const QString& filename)
{
    const qsizetype slash = filename.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash + 1 || dot == filename.size() - 1)
        return filename;
    return filename.left(dot);
}

// The next "{{" at or after `from`, or -1; found by its first brace (a vectorised search).
qsizetype nextDoubleBrace(QStringView text, qsizetype from)
{
    for (qsizetype at = text.indexOf(QLatin1Char('{'), from); at >= 0; at = text.indexOf(QLatin1Char('{'), at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == QLatin1Char('{'))
            return at;
    }
    return -1;
}

} // namespace

namespace Askback {

std::optional<QString> question(const QString& answer)
{
    const QString trimmed = DraftText::trimmedBy(Unicode::trimmed(answer), isAskbackEdge);
    static const QString foldedMarker = Unicode::caseFolded(marker);
    const auto found = DraftText::findIgnoringCase(trimmed, foldedMarker);
    if (!found)
        return std::nullopt;
    // At most 7 characters may precede the marker ("Note: RUECKFRAGE: …").
    if (Unicode::graphemeCount(QStringView(trimmed).left(found->first)) > 7)
        return std::nullopt;
    const QString rest = DraftText::trimmedBy(Unicode::trimmed(QStringView(trimmed).mid(found->second)), isQuestionEdge);
    if (rest.isEmpty())
        return std::nullopt;
    return rest;
}

} // namespace Askback

std::optional<QString> headingText(QStringView line)
{
    const QString trimmed = Unicode::trimmedWhitespace(line);
    if (trimmed.isEmpty())
        return std::nullopt;
    if (trimmed.startsWith(QLatin1Char('#'))) {
        qsizetype hashes = 0;
        while (hashes < trimmed.size() && trimmed[hashes] == QLatin1Char('#'))
            ++hashes;
        const QString rest = Unicode::trimmedWhitespace(QStringView(trimmed).mid(hashes));
        if (rest.isEmpty())
            return std::nullopt;
        return rest;
    }
    if (trimmed.startsWith(QLatin1String("**")) && trimmed.endsWith(QLatin1String("**")) && trimmed.size() > 4
        && Unicode::graphemeCount(trimmed) > 4) {
        const QStringView inner = QStringView(trimmed).mid(2, trimmed.size() - 4);
        // Two separate bold runs on one line are body text.
        if (inner.contains(QLatin1String("**")))
            return std::nullopt;
        return Unicode::trimmedWhitespace(inner);
    }
    return std::nullopt;
}

QList<KBDraftSection> sections(const QString& markdown, const QString& draftId, const QStringList& sourceIds, DraftOrigin origin)
{
    QList<KBDraftSection> out;
    const Date now = Date::now();
    const auto append = [&](const QString& heading, const QString& text) {
        out.append(KBDraftSection { KnowledgeBaseStore::newId(), draftId, qint64(out.size()), heading, text, sourceIds, origin,
                                    DraftSectionState::fertig, text, now });
    };

    QString heading;
    QStringList body;
    const auto close = [&] {
        const QString text = Unicode::trimmed(body.join(QLatin1Char('\n')));
        if (!text.isEmpty() || !heading.isEmpty())
            append(heading, text);
        body.clear();
    };
    for (const QString& line : DraftText::lines(markdown)) {
        if (const auto lineHeading = headingText(line)) {
            close();
            heading = *lineHeading;
        } else {
            body.append(line);
        }
    }
    close();

    // Only headings without heading text, such as a line of two asterisks, a blank and two
    // asterisks: the whole text is one section.
    if (out.isEmpty()) {
        const QString whole = Unicode::trimmed(markdown);
        if (!whole.isEmpty())
            append(QString(), whole);
    }
    return out;
}

std::optional<QString> firstSentence(const QString& text, qsizetype maxLength)
{
    const QString trimmed = Unicode::trimmed(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    qsizetype end = trimmed.size();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        if ((c == u'.' || c == u'!' || c == u'?' || c == u'\n') && DraftText::isLoneCharacter(trimmed, i)) {
            end = i + 1;
            break;
        }
    }
    QString sentence = Unicode::trimmed(QStringView(trimmed).left(end));
    if (sentence.size() > maxLength && Unicode::graphemeCount(sentence) > maxLength)
        sentence = Unicode::trimmedWhitespace(Unicode::graphemePrefix(sentence, maxLength)) + QChar(0x2026);
    if (sentence.isEmpty())
        return std::nullopt;
    return sentence;
}

QString templateStructure(const QString& document, qsizetype maxSections, qsizetype maxLeadLength)
{
    const QList<KBDraftSection> all = sections(document, QStringLiteral("vorlage"), {}, DraftOrigin::erzeugt);
    QStringList outline;
    for (qsizetype i = 0; i < all.size() && i < maxSections; ++i) {
        const QString heading = Unicode::trimmed(all[i].heading);
        if (heading.isEmpty())
            continue;
        outline.append(QStringLiteral("## ") + heading);
        if (const auto lead = firstSentence(all[i].text, maxLeadLength))
            outline.append(*lead);
    }
    return outline.join(QLatin1Char('\n'));
}

KBDocTemplate templateFromDocument(const QString& document, const QString& filename, const QString& projectId,
                                   const std::optional<QString>& name)
{
    QList<KBTemplateField> fields;
    for (const QString& placeholder : DraftFacts::placeholders(document))
        fields.append(KBTemplateField::named(placeholder));
    const Date now = Date::now();
    return KBDocTemplate { KnowledgeBaseStore::newId(), projectId, name.value_or(withoutLastExtension(filename)), QString(),
                           templateStructure(document, 20, 180), DraftTone::sachlich, false, fields, {}, 0, now, now };
}

QString filled(const QString& text, const QList<KBDraftField>& fields)
{
    QString current = text;
    for (const KBDraftField& field : fields) {
        if (!field.countsForModel())
            continue;
        const QString needle = Unicode::caseFolded(QStringLiteral("{{") + field.name + QStringLiteral("}}"));
        const QString value = Unicode::trimmed(field.value);
        // Every match begins with the two literal braces: nothing else folds to "{".
        QString out;
        qsizetype copied = 0;
        qsizetype at = nextDoubleBrace(current, 0);
        while (at >= 0) {
            if (const auto end = DraftText::foldedMatchEnd(current, at, needle)) {
                out += QStringView(current).mid(copied, at - copied);
                out += value;
                copied = *end;
                at = nextDoubleBrace(current, *end);
            } else {
                at = nextDoubleBrace(current, at + 1);
            }
        }
        if (copied > 0) {
            out += QStringView(current).mid(copied);
            current = std::move(out);
        }
    }
    return current;
}

} // namespace DraftEngine
