#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <utility>

// Splits a byte stream that arrives in arbitrary pieces into whole lines, as server-sent events
// and line-oriented error bodies are read: a line ends at LF, CRLF or a lone CR (a CRLF split
// between two pieces is still one line break). Each line is handed over without its line break
// once it is complete, so a UTF-8 sequence split between pieces is decoded whole. A line longer
// than the limit makes feed() report lineTooLong, since a stream that never breaks its lines is
// no event stream and would otherwise grow without bound.
class SseLineReader {
public:
    static constexpr qsizetype defaultMaximumLineBytes = 4 * 1024 * 1024;

    enum class Status { more, stopped, lineTooLong };
    // Returns false to stop reading.
    using LineHandler = std::function<bool(QByteArrayView line)>;

    explicit SseLineReader(qsizetype maximumLineBytes = defaultMaximumLineBytes) : m_maximum(maximumLineBytes) {}

    // Hands every line completed by these bytes to the handler, in order. After stopped or
    // lineTooLong the reader takes nothing more.
    Status feed(QByteArrayView bytes, const LineHandler& handler);
    // The end of the stream: a last line without a line break is handed over.
    Status finish(const LineHandler& handler);

    // Bytes of an incomplete line waiting for more.
    qsizetype pendingBytes() const { return m_partial.size(); }

private:
    Status deliver(QByteArrayView line, const LineHandler& handler);

    qsizetype m_maximum;
    QByteArray m_partial;
    bool m_skipLineFeed = false; // the last piece ended in CR: a leading LF belongs to it
    bool m_done = false;
};
