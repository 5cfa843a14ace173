#include "runtime/VisionLanguageModel.h"

#include "runtime/RuntimeError.h"
#include "runtime/Tokenizer.h"
#include "runtime/WeightStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

int32_t tokenIdOf(const QJsonObject& config, const char* key, int fallback)
{
    return config.value(QLatin1String(key)).toInt(fallback);
}

// One decimal, rounded exactly (halves to even, as the processor's own formatting does),
// whatever the locale.
QString oneDecimal(double v)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 1);
    return QString::fromLatin1(buffer, r.ptr - buffer);
}

// The messages for the chat template: a message with pictures has a list of parts, its images,
// then its videos, then its text.
QJsonArray chatMessages(const UserInput& input)
{
    QJsonArray messages;
    for (const UserInput::Message& m : input.messages) {
        if (m.images == 0 && m.videos == 0) {
            messages.append(QJsonObject { { QStringLiteral("role"), m.role }, { QStringLiteral("content"), m.content } });
            continue;
        }
        QJsonArray parts;
        for (int i = 0; i < m.images; ++i)
            parts.append(QJsonObject { { QStringLiteral("type"), QStringLiteral("image") } });
        for (int i = 0; i < m.videos; ++i)
            parts.append(QJsonObject { { QStringLiteral("type"), QStringLiteral("video") } });
        parts.append(QJsonObject { { QStringLiteral("type"), QStringLiteral("text") }, { QStringLiteral("text"), m.content } });
        messages.append(QJsonObject { { QStringLiteral("role"), m.role }, { QStringLiteral("content"), parts } });
    }
    return messages;
}

// An attached picture as RGB, first resized to the requested size when there is one.
ImagePreprocessing::Rgb8 pictureRgb(const QImage& image, const std::optional<QSize>& resize)
{
    if (image.isNull())
        throw RuntimeError(QStringLiteral("An attached picture holds no image."));
    ImagePreprocessing::Rgb8 rgb = ImagePreprocessing::fromQImage(image);
    if (resize && resize->isValid())
        rgb = ImagePreprocessing::resize(rgb, resize->width(), resize->height(), ImagePreprocessing::Filter::Bicubic);
    return rgb;
}

} // namespace

Qwen3VLModel::Qwen3VLModel(std::shared_ptr<const WeightStore> store, const QJsonObject& config, ThreadPool& pool)
    : m_store(std::move(store))
{
    const TextModelConfig text = TextModelConfig::fromJson(config);
    QString lmHead;
    const QString prefix = TextDecoder::detectPrefix(*m_store, &lmHead);
    m_decoder = std::make_unique<TextDecoder>(m_store, text, pool, prefix, lmHead);
    const Qwen3VisionConfig vision = Qwen3VisionConfig::fromJson(config.value(QLatin1String("vision_config")).toObject());
    if (vision.outHiddenSize != text.hiddenSize)
        throw RuntimeError(QStringLiteral("The vision tower's output (%1) does not fit the text model's width (%2).").arg(vision.outHiddenSize).arg(text.hiddenSize));
    m_vision = std::make_unique<Qwen3VisionTower>(m_store, vision, text.quantization, Qwen3VisionTower::detectPrefix(*m_store), pool);
    m_imageToken = tokenIdOf(config, "image_token_id", 151655);
    m_videoToken = tokenIdOf(config, "video_token_id", 151656);
    m_section = text.mropeSection.empty() ? std::vector<int> { 24, 20, 20 } : text.mropeSection;
    const int64_t half = text.headDim / 2;
    if (m_section.size() != 3 || 3 * std::max({ m_section[1], m_section[2] }) > half + 2)
        throw RuntimeError(QStringLiteral("The rotary sections of config.json do not fit a head of %1.").arg(text.headDim));
    m_invFreq.resize(size_t(half));
    for (int64_t i = 0; i < half; ++i)
        m_invFreq[size_t(i)] = 1.0 / std::pow(text.ropeTheta, double(2 * i) / double(text.headDim));
}

void Qwen3VLModel::angles(const std::array<int64_t, 3>& position, float* out) const
{
    const int64_t half = int64_t(m_invFreq.size());
    for (int64_t i = 0; i < half; ++i) {
        // Interleaved sections: frequency i follows the height axis when i % 3 == 1 and the
        // width axis when i % 3 == 2, within three times their section; time otherwise.
        int axis = 0;
        if (i % 3 == 1 && i < 3 * m_section[1])
            axis = 1;
        else if (i % 3 == 2 && i < 3 * m_section[2])
            axis = 2;
        const double a = double(position[size_t(axis)]) * m_invFreq[size_t(i)];
        out[i] = float(std::cos(a));
        out[half + i] = float(std::sin(a));
    }
}

std::vector<std::array<int64_t, 3>> Qwen3VLModel::positions(const LMInput& input, int64_t* delta) const
{
    const int ms = m_vision->config().spatialMergeSize;
    const auto& tokens = input.tokens;
    const int64_t N = int64_t(tokens.size());
    std::vector<std::array<int64_t, 3>> pos(static_cast<size_t>(N));
    const std::vector<std::array<int, 3>> none;
    const auto& images = input.image ? input.image->grids : none;
    const auto& videos = input.video ? input.video->grids : none;
    size_t image = 0, clip = 0;
    int group = 0;
    int64_t next = 0, i = 0;
    while (i < N) {
        const int32_t t = tokens[size_t(i)];
        std::array<int, 3> grid {};
        bool block = false;
        if (t == m_imageToken && image < images.size()) {
            grid = images[image++];
            block = true;
        } else if (t == m_videoToken && clip < videos.size()) {
            // Each temporal patch of a clip is a block of its own, behind its time stamp.
            grid = { 1, videos[clip][1], videos[clip][2] };
            if (++group == videos[clip][0]) {
                group = 0;
                ++clip;
            }
            block = true;
        }
        if (!block) {
            pos[size_t(i)] = { next, next, next };
            ++next;
            ++i;
            continue;
        }
        const int64_t gt = grid[0], gh = grid[1] / ms, gw = grid[2] / ms;
        for (int64_t a = 0; a < gt; ++a)
            for (int64_t b = 0; b < gh; ++b)
                for (int64_t c = 0; c < gw; ++c) {
                    if (i >= N)
                        throw RuntimeError(QStringLiteral("The prompt ends inside a picture's tokens."));
                    pos[size_t(i++)] = { next + a, next + b, next + c };
                }
        next += std::max({ gt, gh, gw });
    }
    *delta = next - N;
    return pos;
}

void Qwen3VLModel::attachMedia(const LMInput& input)
{
    m_tokens = input.tokens;
    m_positions = positions(input, &m_delta);
    m_visualRow.assign(m_tokens.size(), -1);
    m_features = {};
    // Image features first, then video features; each token takes the next row of its kind.
    Qwen3VisionTower::Features images, videos;
    if (input.image)
        images = m_vision->encode(*input.image);
    if (input.video)
        videos = m_vision->encode(*input.video);
    int64_t nextImage = 0, nextVideo = 0;
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        if (m_tokens[i] == m_imageToken && nextImage < images.tokens)
            m_visualRow[i] = nextImage++;
        else if (m_tokens[i] == m_videoToken && nextVideo < videos.tokens)
            m_visualRow[i] = images.tokens + nextVideo++;
    }
    if (nextImage != images.tokens || nextVideo != videos.tokens)
        throw RuntimeError(QStringLiteral("The prompt holds %1 image and %2 video tokens for %3 and %4 features.")
                               .arg(nextImage)
                               .arg(nextVideo)
                               .arg(images.tokens)
                               .arg(videos.tokens));
    m_features.tokens = images.tokens + videos.tokens;
    m_features.merged = std::move(images.merged);
    m_features.merged.insert(m_features.merged.end(), videos.merged.begin(), videos.merged.end());
    const size_t layers = std::max(images.deepstack.size(), videos.deepstack.size());
    m_features.deepstack.resize(layers);
    for (size_t l = 0; l < layers; ++l) {
        if (l < images.deepstack.size())
            m_features.deepstack[l] = std::move(images.deepstack[l]);
        if (l < videos.deepstack.size())
            m_features.deepstack[l].insert(m_features.deepstack[l].end(), videos.deepstack[l].begin(), videos.deepstack[l].end());
    }
}

void Qwen3VLModel::forward(const int32_t* tokens, int64_t count, KVCache& cache, float* logits, bool allLogits)
{
    const int64_t hidden = m_decoder->config().hiddenSize, vocab = m_decoder->config().vocabSize;
    const int64_t hd = m_decoder->config().headDim;
    std::vector<int64_t> rows;
    for (int64_t start = 0; start < count; start += cache.maxChunk()) {
        const int64_t n = std::min(cache.maxChunk(), count - start);
        const int64_t p0 = cache.length();
        m_h.resize(size_t(n * hidden));
        m_cosSin.resize(size_t(n * hd));
        m_decoder->embed(tokens + start, n, m_h.data());
        rows.assign(size_t(n), -1);
        for (int64_t t = 0; t < n; ++t) {
            const int64_t p = p0 + t;
            if (p < int64_t(m_tokens.size()) && m_tokens[size_t(p)] != tokens[start + t]) {
                // Another prompt than the attached one: plain positions, no pictures.
                m_tokens.clear();
                m_delta = 0;
            }
            std::array<int64_t, 3> position { p + m_delta, p + m_delta, p + m_delta };
            if (p < int64_t(m_tokens.size())) {
                position = m_positions[size_t(p)];
                rows[size_t(t)] = m_visualRow[size_t(p)];
            }
            if (rows[size_t(t)] >= 0)
                std::copy_n(m_features.merged.data() + rows[size_t(t)] * hidden, hidden, m_h.data() + t * hidden);
            angles(position, m_cosSin.data() + t * hd);
        }
        HiddenPass pass;
        pass.cosSin = m_cosSin.data();
        pass.afterLayer = [&](int layer, float* h, int64_t T) {
            if (size_t(layer) >= m_features.deepstack.size())
                return;
            const std::vector<float>& extra = m_features.deepstack[size_t(layer)];
            for (int64_t t = 0; t < T; ++t)
                if (rows[size_t(t)] >= 0)
                    Kernels::add(h + t * hidden, extra.data() + rows[size_t(t)] * hidden, hidden);
        };
        const bool last = start + n == count;
        float* out = allLogits ? logits + start * vocab : (last ? logits : nullptr);
        m_decoder->forwardHidden(m_h.data(), n, cache, out, allLogits, pass);
    }
}

Qwen3VLProcessor::Qwen3VLProcessor(std::shared_ptr<const Tokenizer> tokenizer, const QString& folder, QString modelName)
    : m_tokenizer(std::move(tokenizer)), m_modelName(std::move(modelName))
{
    const QDir dir(folder);
    m_image = DynamicResolutionProcessor::fromJson(readJsonObjectFile(dir.filePath(QStringLiteral("preprocessor_config.json"))));
    const QString video = dir.filePath(QStringLiteral("video_preprocessor_config.json"));
    m_video = QFileInfo::exists(video) ? DynamicResolutionProcessor::fromJson(readJsonObjectFile(video)) : m_image;
}

LMInput Qwen3VLProcessor::prepare(const UserInput& input) const
{
    const QString text = renderChatTemplate(*m_tokenizer, chatMessages(input), true, m_modelName);
    auto rgbOf = [&](const QImage& image) { return pictureRgb(image, input.resize); };
    LMInput out;
    std::vector<int64_t> imageTokens;
    if (!input.images.empty()) {
        PixelInput pixels;
        for (const QImage& image : input.images) {
            const auto p = m_image.process(rgbOf(image));
            pixels.values.insert(pixels.values.end(), p.values.begin(), p.values.end());
            pixels.grids.push_back(p.grid);
            imageTokens.push_back(p.count() / (m_image.mergeSize * m_image.mergeSize));
            pixels.shape = { int64_t(pixels.values.size()) / p.rowSize, p.rowSize };
        }
        out.image = std::move(pixels);
    }
    struct Clip {
        std::vector<double> times; // per temporal patch
        int64_t tokensPerBlock = 0;
    };
    std::vector<Clip> clips;
    if (!input.videos.empty()) {
        PixelInput pixels;
        for (const auto& frames : input.videos) {
            if (frames.empty())
                throw RuntimeError(QStringLiteral("An attached video holds no frames."));
            std::vector<ImagePreprocessing::Rgb8> rgb;
            for (const VideoFrameInput& f : frames)
                rgb.push_back(rgbOf(f.image));
            const QSize size = m_video.targetSize(rgb[0].width, rgb[0].height, int(rgb.size()));
            for (auto& f : rgb)
                if (f.width != size.width() || f.height != size.height())
                    f = ImagePreprocessing::resize(f, size.width(), size.height(), ImagePreprocessing::Filter::Bicubic);
            const auto p = m_video.patches(rgb);
            pixels.values.insert(pixels.values.end(), p.values.begin(), p.values.end());
            pixels.grids.push_back(p.grid);
            pixels.shape = { int64_t(pixels.values.size()) / p.rowSize, p.rowSize };
            Clip clip;
            clip.tokensPerBlock = int64_t(p.grid[1]) * p.grid[2] / (m_video.mergeSize * m_video.mergeSize);
            std::vector<double> seconds;
            for (const VideoFrameInput& f : frames)
                seconds.push_back(f.seconds);
            const int tps = m_video.temporalPatchSize;
            while (seconds.size() % size_t(tps))
                seconds.push_back(seconds.back());
            for (size_t i = 0; i < seconds.size(); i += size_t(tps))
                clip.times.push_back((seconds[i] + seconds[i + size_t(tps) - 1]) / 2);
            clips.push_back(std::move(clip));
        }
        out.video = std::move(pixels);
    }

    // Expand the placeholders, in order of appearance.
    const QString imagePad = QStringLiteral("<|image_pad|>");
    const QString videoPad = QStringLiteral("<|video_pad|>");
    const QString start = QStringLiteral("<|vision_start|>"), end = QStringLiteral("<|vision_end|>");
    const QString videoPlaceholder = start + videoPad + end;
    QString expanded;
    size_t image = 0, video = 0;
    qsizetype at = 0;
    for (;;) {
        const qsizetype i = text.indexOf(imagePad, at);
        const qsizetype v = text.indexOf(videoPlaceholder, at);
        if (i < 0 && v < 0)
            break;
        if (i >= 0 && (v < 0 || i < v)) {
            if (image >= imageTokens.size())
                throw RuntimeError(QStringLiteral("The chat template places more images than the request holds."));
            expanded += text.mid(at, i - at) + imagePad.repeated(imageTokens[image++]);
            at = i + imagePad.size();
        } else {
            if (video >= clips.size())
                throw RuntimeError(QStringLiteral("The chat template places more videos than the request holds."));
            expanded += text.mid(at, v - at);
            const Clip& clip = clips[video++];
            for (double t : clip.times)
                expanded += QLatin1Char('<') + oneDecimal(t) + QStringLiteral(" seconds>") + start
                    + videoPad.repeated(clip.tokensPerBlock) + end;
            at = v + videoPlaceholder.size();
        }
    }
    expanded += text.mid(at);
    if (image != imageTokens.size() || video != clips.size())
        throw RuntimeError(QStringLiteral("The chat template of %1 placed %2 of %3 images and %4 of %5 videos.")
                               .arg(m_modelName)
                               .arg(image)
                               .arg(imageTokens.size())
                               .arg(video)
                               .arg(clips.size()));
    out.tokens = m_tokenizer->encode(expanded, false);
    return out;
}

Gemma4VLModel::Gemma4VLModel(std::shared_ptr<const WeightStore> store, const QJsonObject& config, ThreadPool& pool)
    : m_store(std::move(store))
{
    const Gemma4TextConfig text = Gemma4TextConfig::fromJson(config);
    m_text = std::make_unique<Gemma4TextModel>(m_store, text, pool, Gemma4TextModel::detectPrefix(*m_store));
    const Gemma4VisionConfig vision = Gemma4VisionConfig::fromJson(config.value(QLatin1String("vision_config")).toObject());
    m_vision = std::make_unique<Gemma4VisionTower>(m_store, vision, text.hiddenSize, text.quantization, pool);
    m_imageToken = tokenIdOf(config, "image_token_id", -1);
    if (m_imageToken < 0 || m_imageToken >= text.vocabSize)
        throw RuntimeError(QStringLiteral("config.json of the Gemma 4 model names no image token within its vocabulary (image_token_id)."));
}

void Gemma4VLModel::attachMedia(const LMInput& input)
{
    if (input.video)
        throw RuntimeError(QStringLiteral("Gemma 4 reads pictures here, not videos."));
    m_tokens = input.tokens;
    m_featureRow.assign(m_tokens.size(), -1);
    m_blockEnd.assign(m_tokens.size(), -1);
    m_longestBlock = 0;
    m_features.clear();
    int64_t available = 0;
    if (input.image) {
        Gemma4VisionTower::Features f = m_vision->encode(*input.image);
        available = f.tokens;
        m_features = std::move(f.embedded);
    }
    // Every run of image tokens is one picture; its tokens take the next rows of the features.
    int64_t next = 0;
    const int64_t N = int64_t(m_tokens.size());
    for (int64_t i = 0; i < N;) {
        if (m_tokens[size_t(i)] != m_imageToken) {
            ++i;
            continue;
        }
        int64_t j = i;
        while (j < N && m_tokens[size_t(j)] == m_imageToken)
            ++j;
        for (int64_t k = i; k < j; ++k) {
            m_featureRow[size_t(k)] = next < available ? next : -1;
            ++next;
            m_blockEnd[size_t(k)] = j;
        }
        m_longestBlock = std::max(m_longestBlock, j - i);
        i = j;
    }
    if (next != available) {
        const int64_t placeholders = next;
        m_tokens.clear();
        throw RuntimeError(QStringLiteral("The prompt holds %1 image tokens for %2 picture features.").arg(placeholders).arg(available));
    }
    if (!m_text->config().bidirectionalPictures)
        m_longestBlock = 0;
}

int64_t Gemma4VLModel::blockEnd(int64_t p) const
{
    if (!m_text->config().bidirectionalPictures || p < 0 || p >= int64_t(m_blockEnd.size()))
        return -1;
    return m_blockEnd[size_t(p)];
}

int64_t Gemma4VLModel::promptStepEnd(int64_t end) const
{
    return std::max(end, blockEnd(end - 1));
}

std::unique_ptr<KVCache> Gemma4VLModel::makeCache(KVCacheType type, int64_t maxChunk) const
{
    return m_text->makeCache(type, std::max<int64_t>(1, maxChunk) + m_longestBlock);
}

void Gemma4VLModel::forward(const int32_t* tokens, int64_t count, KVCache& cache, float* logits, bool allLogits)
{
    const int64_t H = m_text->config().hiddenSize, vocab = m_text->vocabSize();
    const bool bidirectional = m_text->config().bidirectionalPictures;
    const int64_t step = std::max<int64_t>(1, cache.maxChunk() - m_longestBlock);
    std::vector<const float*> embeddings;
    std::vector<int64_t> lastKey;
    for (int64_t start = 0; start < count;) {
        const int64_t p0 = cache.length();
        int64_t n = std::min(step, count - start);
        n = std::min(promptStepEnd(p0 + n) - p0, count - start);
        embeddings.assign(size_t(n), nullptr);
        lastKey.resize(size_t(n));
        for (int64_t t = 0; t < n; ++t) {
            const int64_t p = p0 + t;
            if (p < int64_t(m_tokens.size()) && m_tokens[size_t(p)] != tokens[start + t])
                m_tokens.clear(); // another prompt than the attached one: no pictures
            lastKey[size_t(t)] = p;
            if (p >= int64_t(m_tokens.size()))
                continue;
            if (m_featureRow[size_t(p)] >= 0)
                embeddings[size_t(t)] = m_features.data() + m_featureRow[size_t(p)] * H;
            const int64_t end = blockEnd(p);
            if (end > p0 + n)
                throw RuntimeError(QStringLiteral("A prompt step ends inside a picture's tokens."));
            if (end >= 0)
                lastKey[size_t(t)] = end - 1;
        }
        Gemma4Replacements replaced;
        replaced.embeddings = embeddings.data();
        replaced.lastKey = bidirectional ? lastKey.data() : nullptr;
        const bool last = start + n == count;
        m_text->chunk(tokens + start, n, cache, allLogits ? logits + start * vocab : (last ? logits : nullptr), allLogits, replaced);
        start += n;
    }
}

Gemma4Processor::Gemma4Processor(std::shared_ptr<const Tokenizer> tokenizer, const QString& folder, QString modelName)
    : m_tokenizer(std::move(tokenizer)), m_modelName(std::move(modelName))
{
    const QDir dir(folder);
    m_image = AspectPreservingProcessor::fromJson(readJsonObjectFile(dir.filePath(QStringLiteral("preprocessor_config.json"))));
    const QJsonObject config = readJsonObjectFile(dir.filePath(QStringLiteral("config.json")));
    auto tokenText = [&](const char* key) {
        const int32_t id = tokenIdOf(config, key, -1);
        const std::optional<QString> text = id >= 0 ? m_tokenizer->idToToken(id) : std::nullopt;
        if (!text)
            throw RuntimeError(QStringLiteral("The tokenizer of %1 has no token for %2 of config.json.").arg(m_modelName, QLatin1String(key)));
        return *text;
    };
    m_begin = tokenText("boi_token_id");
    m_soft = tokenText("image_token_id");
    m_end = tokenText("eoi_token_id");
}

LMInput Gemma4Processor::prepare(const UserInput& input) const
{
    if (!input.videos.empty())
        throw RuntimeError(QStringLiteral("%1 reads pictures here, not videos.").arg(m_modelName));
    const QString text = renderChatTemplate(*m_tokenizer, chatMessages(input), true, m_modelName);
    LMInput out;
    std::vector<int64_t> softTokens;
    if (!input.images.empty()) {
        PixelInput pixels;
        for (const QImage& image : input.images) {
            const AspectPreservingProcessor::Patches p = m_image.process(pictureRgb(image, input.resize));
            pixels.values.insert(pixels.values.end(), p.values.begin(), p.values.end());
            pixels.grids.push_back(p.grid);
            softTokens.push_back(p.softTokens());
        }
        const int64_t rowSize = 3 * int64_t(m_image.patchSize) * m_image.patchSize;
        pixels.shape = { int64_t(pixels.values.size()) / rowSize, rowSize };
        out.image = std::move(pixels);
    }
    // Each placeholder of the template, in order, becomes one picture's soft tokens.
    QString expanded;
    size_t image = 0;
    qsizetype at = 0;
    for (qsizetype i; (i = text.indexOf(m_soft, at)) >= 0; at = i + m_soft.size()) {
        if (image >= softTokens.size())
            throw RuntimeError(QStringLiteral("The chat template places more images than the request holds."));
        expanded += text.mid(at, i - at) + m_begin + m_soft.repeated(softTokens[image++]) + m_end;
    }
    expanded += text.mid(at);
    if (image != softTokens.size())
        throw RuntimeError(QStringLiteral("The chat template of %1 placed %2 of %3 images.").arg(m_modelName).arg(image).arg(softTokens.size()));
    out.tokens = m_tokenizer->encode(expanded, false);
    return out;
}
