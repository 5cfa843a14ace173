#include "extraction/PlainText.h"

namespace PlainText {

QString collapsingBlankLines(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            if (++run <= 2)
                out += c;
        } else {
            run = 0;
            out += c;
        }
    }
    return out;
}

} // namespace PlainText
