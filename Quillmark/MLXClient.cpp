#include "Quillmark/MLXClient.h"

#include "foundation/IcuRegex.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

// The user-perceived characters of a text.
std::vector<QStringView> characters(QStringView text)
{
    std::vector<QStringView> out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    qsizetype start = 0;
    while (finder.toNextBoundary() > 0) {
        out.push_back(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    if (start < text.size())
        out.push_back(text.mid(start));
    return out;
}

} // namespace

std::optional<MLXClient::Wiederholung> MLXClient::wiederholungErkannt(QStringView text)
{
    std::vector<QStringView> c = characters(text);
    if (c.size() > 330)
        c.erase(c.begin(), c.end() - 330);
    const int m = int(c.size());
    if (m < 36)
        return std::nullopt;
    for (int p = 12; p <= std::min(m / 3, 100); ++p) {
        bool loop = true;
        for (int j = 0; j < 2 * p && loop; ++j)
            loop = c[size_t(m - 1 - j)] == c[size_t(m - 1 - j - p)];
        if (!loop)
            continue;
        QString piece;
        for (int k = m - p; k < m; ++k)
            piece += c[size_t(k)];
        return Wiederholung { p, piece };
    }
    return std::nullopt;
}

std::set<int32_t> MLXClient::gesperrteSondertoken(const Tokenizer& tokenizer)
{
    static const char* const texts[] = {
        "<audio|>", "<|audio|>", "<image|>", "<|image|>", "<video|>", "<|video|>", "<audio_soft_token>", "<image_soft_token>",
        "<video_soft_token>", "<start_of_audio>", "<end_of_audio>", "<start_of_image>", "<end_of_image>", "<start_of_video>",
        "<end_of_video>", "<|vision_start|>", "<|vision_end|>", "<|vision_pad|>", "<|image_pad|>", "<|video_pad|>", "<|audio_pad|>",
        "<|audio_start|>", "<|audio_end|>", "<|image_start|>", "<|image_end|>", "<|box_start|>", "<|box_end|>",
    };
    const std::optional<int32_t> unknown = tokenizer.unknownTokenId();
    std::set<int32_t> blocked;
    for (const char* t : texts) {
        const QString text = QString::fromLatin1(t);
        const std::optional<int32_t> id = tokenizer.tokenToId(text);
        if (!id || (unknown && *id == *unknown))
            continue;
        if (tokenizer.decode({ *id }, false) == text)
            blocked.insert(*id);
    }
    return blocked;
}

QString MLXClient::ohneSondertoken(const QString& text)
{
    static const IcuRegex pattern(QStringLiteral("<\\|[a-z_]+\\|>|<(?:audio|image|video)\\|>|<(?:start|end)_of_(?:audio|image|video)>|<[a-z]+_soft_token>"));
    return pattern.replaceAll(text, u"");
}
