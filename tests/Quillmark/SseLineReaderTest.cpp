#include "Quillmark/SseLineReader.h"

#include <QByteArrayList>

#include <gtest/gtest.h>

namespace {

// Feeds the stream in pieces cut at the given positions and collects the lines.
QByteArrayList readInPieces(const QByteArray& stream, const QList<qsizetype>& cuts, SseLineReader::Status* last = nullptr,
                            qsizetype limit = SseLineReader::defaultMaximumLineBytes)
{
    SseLineReader reader(limit);
    QByteArrayList lines;
    auto collect = [&](QByteArrayView line) {
        lines.append(line.toByteArray());
        return true;
    };
    qsizetype from = 0;
    SseLineReader::Status status = SseLineReader::Status::more;
    QList<qsizetype> ends = cuts;
    ends.append(stream.size());
    for (qsizetype end : ends) {
        status = reader.feed(QByteArrayView(stream).sliced(from, end - from), collect);
        from = end;
        if (status != SseLineReader::Status::more)
            break;
    }
    if (status == SseLineReader::Status::more)
        status = reader.finish(collect);
    if (last)
        *last = status;
    return lines;
}

TEST(SseLineReader, SameLinesWhereverTheStreamIsCut)
{
    struct Case {
        const char* name;
        QByteArray stream;
        QByteArrayList lines;
    };
    const QList<Case> cases {
        { "LF", "data: a\n\ndata: b\n", { "data: a", "", "data: b" } },
        { "CRLF", "data: a\r\n\r\ndata: b\r\n", { "data: a", "", "data: b" } },
        { "lone CR", "data: a\r\rdata: b\r", { "data: a", "", "data: b" } },
        { "mixed", "a\r\nb\rc\nd", { "a", "b", "c", "d" } },
        { "CR then LF is one break, LF then CR two", "a\r\n\rb\n\rc", { "a", "", "b", "", "c" } },
        { "split UTF-8", "data: {\"c\":\"\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80\"}\n", { "data: {\"c\":\"\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80\"}" } },
        { "no final break", "data: [DONE]", { "data: [DONE]" } },
        { "empty stream", "", {} },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readInPieces(c.stream, {}), c.lines) << c.name << " (whole)";
        QList<qsizetype> everyByte;
        for (qsizetype i = 1; i < c.stream.size(); ++i)
            everyByte.append(i);
        EXPECT_EQ(readInPieces(c.stream, everyByte), c.lines) << c.name << " (1-byte pieces)";
        for (qsizetype cut = 1; cut < c.stream.size(); ++cut)
            EXPECT_EQ(readInPieces(c.stream, { cut }), c.lines) << c.name << " cut at " << cut;
    }
}

TEST(SseLineReader, LineOverTheLimitEndsReading)
{
    SseLineReader::Status status;
    EXPECT_EQ(readInPieces("0123456789abcdef\nnext\n", {}, &status, 16), (QByteArrayList { "0123456789abcdef", "next" }));
    EXPECT_EQ(status, SseLineReader::Status::more);

    // One byte too many: in one piece, across pieces, and in an unterminated tail.
    EXPECT_EQ(readInPieces("ok\n0123456789abcdefg\nnext\n", {}, &status, 16), QByteArrayList { "ok" });
    EXPECT_EQ(status, SseLineReader::Status::lineTooLong);
    EXPECT_EQ(readInPieces("ok\n0123456789abcdefg\nnext\n", { 5, 10, 15 }, &status, 16), QByteArrayList { "ok" });
    EXPECT_EQ(status, SseLineReader::Status::lineTooLong);
    EXPECT_EQ(readInPieces("ok\n0123456789abcdefg", { 4, 12 }, &status, 16), QByteArrayList { "ok" });
    EXPECT_EQ(status, SseLineReader::Status::lineTooLong);
}

TEST(SseLineReader, HandlerStopsReading)
{
    SseLineReader reader;
    QByteArrayList lines;
    const auto untilDone = [&](QByteArrayView line) {
        lines.append(line.toByteArray());
        return line != "data: [DONE]";
    };
    EXPECT_EQ(reader.feed("data: 1\ndata: [DONE]\ndata: 2\n", untilDone), SseLineReader::Status::stopped);
    EXPECT_EQ(reader.feed("data: 3\n", untilDone), SseLineReader::Status::stopped);
    EXPECT_EQ(lines, (QByteArrayList { "data: 1", "data: [DONE]" }));
}

} // namespace
