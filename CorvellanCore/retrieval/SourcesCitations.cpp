// One numbering for the excerpts of a prompt, the answer's source list and the citations the
// model writes; reading the citations back; the no-information sentence of a cited answer.
#include "retrieval/RAGEngine.h"

#include "content/LocalizedContent.h"
#include "foundation/CoreLog.h"
#include "foundation/IcuRegex.h"
#include "foundation/Text.h"
#include "knowledge/KBSearchPriority.h"

#include <QHash>

#include <charconv>

namespace RAGEngine {

QString sourceKey(const KBRetrievedChunk& hit)
{
    return hit.docId + QLatin1Char('|') + QString::number(hit.page.value_or(-1)) + QLatin1Char('|') + hit.headingPath.value_or(QString());
}

QList<qint64> sourceNumbers(const QList<KBRetrievedChunk>& hits)
{
    QHash<QString, qint64> numbers;
    QList<qint64> result;
    result.reserve(hits.size());
    for (const KBRetrievedChunk& hit : hits) {
        const QString key = sourceKey(hit);
        auto it = numbers.constFind(key);
        if (it == numbers.constEnd())
            it = numbers.insert(key, numbers.size() + 1);
        result.append(it.value());
    }
    return result;
}

QList<RAGSource> sources(const QList<KBRetrievedChunk>& hits, bool mitProjekt)
{
    QSet<QString> taken;
    QList<RAGSource> list;
    for (const KBRetrievedChunk& hit : hits) {
        const QString key = sourceKey(hit);
        if (taken.contains(key))
            continue;
        taken.insert(key);
        RAGSource source;
        source.document = hit.filename;
        source.page = hit.page;
        source.docId = hit.docId;
        source.type = hit.sourceType == KBSourceType::qa ? QStringLiteral("qa") : QStringLiteral("document");
        if (mitProjekt) {
            source.projectName = hit.projectName;
            source.projectId = hit.projectId;
        }
        source.heading = hit.headingPath;
        list.append(std::move(source));
    }
    return list;
}

namespace {

bool isBlankLine(QStringView line)
{
    for (const QChar c : line)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

// Removes every literal occurrence of the sentence, with one full stop after it where there is one.
QString removeSentence(const QString& text, const QString& sentence)
{
    QString out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(sentence, 0, Qt::CaseSensitive); at >= 0; at = text.indexOf(sentence, from, Qt::CaseSensitive)) {
        out += QStringView(text).mid(from, at - from);
        from = at + sentence.size();
        if (from < text.size() && text[from] == u'.')
            ++from;
    }
    if (from == 0)
        return text;
    out += QStringView(text).mid(from);
    return out;
}

} // namespace

QString ohneLeerSatz(const QString& answer)
{
    if (AnswerTrace::citedNumbers(answer).isEmpty())
        return answer;
    QString text = answer;
    for (QString sentence : LocalizedContent::alleKeineAuskunftSaetze()) {
        if (sentence.endsWith(u'.'))
            sentence.chop(1);
        if (sentence.isEmpty())
            continue;
        text = removeSentence(text, sentence);
    }
    if (text == answer)
        return answer;

    // The lines left: blank ones at the start go, and a run of blank lines keeps one empty line.
    QStringList taken;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!isBlankLine(line)) {
            taken.append(line);
        } else if (!taken.isEmpty() && !taken.last().isEmpty()) {
            taken.append(QString());
        }
    }
    const QString tidied = Unicode::trimmed(taken.join(QLatin1Char('\n')));
    if (tidied.isEmpty())
        return answer;
    CoreLog::write(QStringLiteral("RAG CLEAN"), QStringLiteral("no-information sentence removed from a cited answer"));
    return tidied;
}

} // namespace RAGEngine

QString AnswerTrace::kind(qint64 seq, const QString& filename)
{
    switch (seq) {
    case -1:
        return QStringLiteral("note");
    case -2:
        return QStringLiteral("summary");
    case -3:
        return QStringLiteral("annotation");
    default:
        break;
    }
    const QString component = filename.mid(filename.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = component.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : Unicode::lowercased(QStringView(component).mid(dot + 1));
    return KBSearchPriorities::imageExtensions().contains(extension) ? QStringLiteral("image") : QStringLiteral("content");
}

QSet<qint64> AnswerTrace::citedNumbers(QStringView text)
{
    // [0-9] rather than \d: ICU's \d takes the digits of every script, and only 0 to 9 count.
    static const IcuRegex citation(uR"(\[([0-9]+(?:\s*,\s*[0-9]+)*)\])");
    QSet<qint64> numbers;
    for (const IcuRegex::Match& match : citation.allMatches(text)) {
        const QString group = match.captured(text, 1);
        for (const QString& piece : group.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // Spaces and tabs are trimmed; a piece that still holds a line break reads as no number.
            const QByteArray digits = Unicode::trimmedWhitespace(piece).toLatin1();
            qint64 value = 0;
            const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
            if (error == std::errc() && end == digits.constData() + digits.size() && !digits.isEmpty())
                numbers.insert(value);
        }
    }
    return numbers;
}
