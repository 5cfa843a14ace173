#include "Quillmark/SseLineReader.h"

SseLineReader::Status SseLineReader::deliver(QByteArrayView line, const LineHandler& handler)
{
    if (!handler(line)) {
        m_done = true;
        return Status::stopped;
    }
    return Status::more;
}

SseLineReader::Status SseLineReader::feed(QByteArrayView bytes, const LineHandler& handler)
{
    if (m_done)
        return Status::stopped;
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    if (m_skipLineFeed && size > 0) {
        m_skipLineFeed = false;
        if (data[0] == '\n')
            pos = 1;
    }
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        if (end == size) {
            // No line break in the rest: keep it for the next piece.
            if (m_partial.size() + (size - pos) > m_maximum) {
                m_done = true;
                return Status::lineTooLong;
            }
            m_partial.append(data + pos, size - pos);
            return Status::more;
        }
        Status status;
        if (m_partial.isEmpty()) {
            if (end - pos > m_maximum) {
                m_done = true;
                return Status::lineTooLong;
            }
            status = deliver(QByteArrayView(data + pos, end - pos), handler);
        } else {
            if (m_partial.size() + (end - pos) > m_maximum) {
                m_done = true;
                return Status::lineTooLong;
            }
            m_partial.append(data + pos, end - pos);
            status = deliver(m_partial, handler);
            m_partial.clear();
        }
        if (status != Status::more)
            return status;
        if (data[end] == '\r') {
            if (end + 1 < size) {
                if (data[end + 1] == '\n')
                    ++end;
            } else {
                m_skipLineFeed = true;
            }
        }
        pos = end + 1;
    }
    return Status::more;
}

SseLineReader::Status SseLineReader::finish(const LineHandler& handler)
{
    if (m_done)
        return Status::stopped;
    m_done = true;
    if (m_partial.isEmpty())
        return Status::more;
    const QByteArray last = std::exchange(m_partial, QByteArray());
    return handler(last) ? Status::more : Status::stopped;
}
