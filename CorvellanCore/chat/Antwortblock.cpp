#include "chat/Antwortblock.h"

#include "foundation/Text.h"

#include <algorithm>

namespace {

const QString fence = QStringLiteral("```");

bool isFence(QStringView trimmed) { return Unicode::startsWithCharacters(trimmed, fence); }

bool isSeparatorRow(const QStringList& cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const QString& cell) {
        return !cell.isEmpty()
            && std::all_of(cell.begin(), cell.end(), [](QChar c) { return c == u'-' || c == u':' || c == u' '; });
    });
}

// Joins the pending lines into one text block (when anything but white space is left) and
// empties them.
void textAbschliessen(QStringList& pending, QList<Antwortblock>& blocks)
{
    const QString text = Unicode::trimmed(pending.join(QLatin1Char('\n')));
    if (!text.isEmpty())
        blocks.append({ Antwortblock::Text { text } });
    pending.clear();
}

} // namespace

bool Antwortblock::istTabellenzeile(QStringView line)
{
    // A pipe that is a whole character at either end leaves the characters between them whole
    // too, so three or more code units are three or more characters: no count is needed.
    const QString trimmed = Unicode::trimmedWhitespace(line);
    return trimmed.size() >= 3 && Unicode::startsWithCharacters(trimmed, u"|") && Unicode::endsWithCharacters(trimmed, u"|");
}

QStringList Antwortblock::spalten(QStringView line)
{
    const QString trimmed = Unicode::trimmedWhitespace(line);
    const QStringView inner = QStringView(trimmed).mid(1, std::max<qsizetype>(0, trimmed.size() - 2));
    QStringList cells;
    for (const QStringView piece : inner.split(u'|'))
        cells.append(Unicode::trimmedWhitespace(piece));
    return cells;
}

QList<Antwortblock> Antwortblock::zerlege(const QString& answer)
{
    const QStringList lines = Unicode::lines(answer);
    QList<Antwortblock> blocks;
    QStringList pending;
    qsizetype i = 0;
    while (i < lines.size()) {
        const QString trimmed = Unicode::trimmedWhitespace(lines[i]);
        if (isFence(trimmed)) {
            textAbschliessen(pending, blocks);
            const QString tag = Unicode::trimmedWhitespace(QStringView(trimmed).mid(fence.size()));
            QStringList code;
            ++i;
            while (i < lines.size() && !isFence(Unicode::trimmedWhitespace(lines[i])))
                code.append(lines[i++]);
            ++i;   // the closing fence, with whatever follows its backticks
            blocks.append({ Code { tag.isEmpty() ? std::nullopt : std::optional<QString>(tag), code.join(QLatin1Char('\n')) } });
            continue;
        }
        if (istTabellenzeile(trimmed) && i + 1 < lines.size() && istTabellenzeile(lines[i + 1])) {
            textAbschliessen(pending, blocks);
            QList<QStringList> rows;
            while (i < lines.size() && istTabellenzeile(lines[i])) {
                QStringList cells = spalten(lines[i++]);
                if (!isSeparatorRow(cells))
                    rows.append(std::move(cells));
            }
            // One row is text: its cells joined by two spaces, untrimmed ("|||" gives two
            // spaces). A row of one empty cell ("| |") joins to nothing and adds no block, as an
            // empty text would show an empty bubble.
            if (rows.size() == 1) {
                QString joined = rows.front().join(QStringLiteral("  "));
                if (!joined.isEmpty())
                    blocks.append({ Text { std::move(joined) } });
            } else if (rows.size() >= 2) {
                blocks.append({ Tabelle { rows.front(), rows.mid(1) } });
            }
            continue;
        }
        pending.append(lines[i++]);
    }
    textAbschliessen(pending, blocks);
    return blocks;
}

QString Antwortblock::id() const
{
    if (const Text* t = text())
        return QStringLiteral("t") + Unicode::graphemePrefix(t->text, 40);
    if (const Tabelle* g = tabelle())
        return QStringLiteral("g") + g->kopf.join(QString()) + QString::number(g->zeilen.size());
    const Code* c = code();
    return QStringLiteral("c") + c->sprache.value_or(QString()) + QString::number(Unicode::graphemeCount(c->inhalt));
}
