/*
 * Prepares prompts with pictures and videos and runs them through two model families, Qwen3-VL and
 * Gemma 4. A processor's prepare renders the chat template, turns pictures and frames into rows of
 * patch values with their grids, and widens each placeholder to the number of tokens the vision
 * tower is expected to fill. attachMedia encodes those patches and notes for each prompt position
 * which feature row belongs there; forward finds its place by the cache length and puts these rows
 * where token embeddings would stand. The attached prompt is state between the calls, so
 * attachMedia has to precede the forward calls of its prompt, and for Gemma also makeCache, which
 * adds room for the longest picture. A token that differs from the attached prompt turns the
 * pictures off until the next attachMedia.
 */
#include "runtime/VisionLanguageModel.h"

#include "runtime/Kernels.h"
#include "runtime/RuntimeError.h"
#include "runtime/Tokenizer.h"
#include "runtime/WeightStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qrt {

namespace {

int32_t tokenIdOf(const QJsonObject& config, const char* key, int fallback)
{
    // A missing key and a value that is not a whole number both give the fallback, so callers that
    // need the id pass -1 and test for it.
    return config.value(QLatin1String(key)).toInt(fallback);
}

// One decimal, rounded exactly (halves to even, as the processor's own formatting does),
// whatever the locale.
QString oneDecimal(double v)
{
    char buffer[64];
    // to_chars writes no terminating zero, so the length is taken from r.ptr. An exact half shows
    // the rounding: 0.25 becomes "0.2" and 0.75 becomes "0.8".
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 1);
    return QString::fromLatin1(buffer, r.ptr - buffer);
}

// The messages for the chat template: a message with pictures has a list of parts, its images,
// then its videos, then its text.
QJsonArray chatMessages(const UserInput& input)
{
    QJsonArray messages;
    for (const UserInput::Message& m : input.messages) {
        // Without pictures the content stays a plain string; templates can tell the two forms
        // apart, so a text message is not wrapped in a one-part list.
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
    // A default QSize is -1 by -1 and not valid, so it counts as no request and the picture keeps
    // its own size.
    if (resize && resize->isValid())
        rgb = ImagePreprocessing::resize(rgb, resize->width(), resize->height(), ImagePreprocessing::Filter::Bicubic);
    return rgb;
}

// The rendered template with each image marker replaced by the next text of `images` and each
// video marker (empty: none) by the next of `videos`, in order of appearance. Throws when the
// template places more or fewer pictures than there are.
QString expandPictures(const QString& text, const QString& imageMarker, const std::vector<QString>& images, const QString& videoMarker,
                       const std::vector<QString>& videos, const QString& modelName)
{
    QString expanded;
    size_t image = 0, video = 0;
    qsizetype at = 0;
    for (;;) {
        // The search runs over the template's text and never over `expanded`: the replacements
        // contain the marker themselves, often many times, and would otherwise be expanded again.
        // `at` stands just behind the last marker replaced.
        const qsizetype i = text.indexOf(imageMarker, at);
        const qsizetype v = videoMarker.isEmpty() ? -1 : text.indexOf(videoMarker, at);
        if (i < 0 && v < 0)
            break;
        // Whichever marker comes first is handled first, which keeps both counters in step with
        // the order of appearance when images and videos are mixed.
        if (i >= 0 && (v < 0 || i < v)) {
            if (image >= images.size())
                throw RuntimeError(QStringLiteral("The chat template places more images than the request holds."));
            expanded += text.mid(at, i - at) + images[image++];
            at = i + imageMarker.size();
        } else {
            if (video >= videos.size())
                throw RuntimeError(QStringLiteral("The chat template places more videos than the request holds."));
            expanded += text.mid(at, v - at) + videos[video++];
            at = v + videoMarker.size();
        }
    }
    expanded += text.mid(at);
    // Too many markers already threw inside the loop; this catches too few, for example a template
    // that drops image parts and so leaves `image` at 0.
    if (image != images.size() || video != videos.size())
        throw RuntimeError(QStringLiteral("The chat template of %1 placed %2 of %3 images and %4 of %5 videos.")
                               .arg(modelName)
                               .arg(image)
                               .arg(images.size())
                               .arg(video)
                               .arg(videos.size()));
    return expanded;
}

// Processor settings stand in a file of their own, or as one entry of "processor_config.json".
std::optional<QJsonObject> processorSettings(const QDir& dir, const char* file, const char* key)
{
    // A file of its own wins over the combined one, which is looked at only when that file does
    // not exist. An entry that is absent or not an object counts as no settings.
    const QString path = dir.filePath(QLatin1String(file));
    if (QFileInfo::exists(path))
        return readJsonObjectFile(path);
    const QString combined = dir.filePath(QStringLiteral("processor_config.json"));
    if (QFileInfo::exists(combined)) {
        const QJsonValue entry = readJsonObjectFile(combined).value(QLatin1String(key));
        if (entry.isObject())
            return entry.toObject();
    }
    return std::nullopt;
}

// Picture settings are required, so their absence throws here, while frameSettings hands an empty
// result to the processors, which then derive the video settings from the picture settings.
QJsonObject pictureSettings(const QDir& dir, const QString& modelName)
{
    const std::optional<QJsonObject> settings = processorSettings(dir, "preprocessor_config.json", "image_processor");
    if (!settings)
        throw RuntimeError(QStringLiteral("%1 has no image processor settings (preprocessor_config.json or processor_config.json).").arg(modelName));
    return *settings;
}

std::optional<QJsonObject> frameSettings(const QDir& dir)
{
    return processorSettings(dir, "video_preprocessor_config.json", "video_processor");
}

} // namespace

// Builds the decoder and the tower over the same weight store, then the rotary frequencies that
// angles uses. The checks throw here so that forward can copy feature rows and pick axes without
// testing sizes again.
Qwen3VLModel::Qwen3VLModel(std::shared_ptr<const WeightStore> store, const QJsonObject& config, ThreadPool& pool)
    : m_store(std::move(store))
{
    const TextModelConfig text = TextModelConfig::fromJson(config);
    QString lmHead;
    const QString prefix = TextDecoder::detectPrefix(*m_store, &lmHead);
    m_decoder = std::make_unique<TextDecoder>(m_store, text, pool, prefix, lmHead);
    const Qwen3VisionConfig vision = Qwen3VisionConfig::fromJson(config.value(QLatin1String("vision_config")).toObject());
    // forward copies each feature row over an embedding as hiddenSize floats, so the two widths
    // have to be equal.
    if (vision.outHiddenSize != text.hiddenSize)
        throw RuntimeError(QStringLiteral("The vision tower's output (%1) does not fit the text model's width (%2).").arg(vision.outHiddenSize).arg(text.hiddenSize));
    m_vision = std::make_unique<Qwen3VisionTower>(m_store, vision, text.quantization, Qwen3VisionTower::detectPrefix(*m_store), pool);
    m_imageToken = tokenIdOf(config, "image_token_id", 151655);
    m_videoToken = tokenIdOf(config, "video_token_id", 151656);
    m_section = text.mropeSection.empty() ? std::vector<int> { 24, 20, 20 } : text.mropeSection;
    const int64_t half = text.headDim / 2;
    // Height and width take every third frequency, so three times their section has to fit the
    // half head, with up to 2 over for the interleaving. A head of 128 has 64 frequencies, and
    // sections of 20 pass because 60 <= 66. The first section is not tested, since time takes
    // whatever the other two leave.
    if (m_section.size() != 3 || 3 * std::max({ m_section[1], m_section[2] }) > half + 2)
        throw RuntimeError(QStringLiteral("The rotary sections of config.json do not fit a head of %1.").arg(text.headDim));
    // One inverse frequency per cosine and sine pair, falling from 1 at i = 0. They stay in double
    // so that the product with the position is narrowed to float only after the cosine or sine.
    m_invFreq.resize(size_t(half));
    for (int64_t i = 0; i < half; ++i)
        m_invFreq[size_t(i)] = 1.0 / std::pow(text.ropeTheta, double(2 * i) / double(text.headDim));
}

// Writes the rotary values of one token: first all cosines, then all sines, so `out` needs room
// for twice the number of frequencies. With 64 frequencies and sections 24, 20, 20, indices 0 to
// 59 cycle through time, height and width, and 60 to 63 go to time, which makes 24 for time.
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

// Walks the prompt once with `next` as the first free position. A text token takes it on all three
// axes; a picture block spreads its tokens over its grid from there. Grids are used up in prompt
// order, and a picture token met after the last grid is treated as text.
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
            // `group` counts the blocks of the current clip already seen. A clip with the grid {3,
            // 4, 6} is met three times, with its time stamps as ordinary text between, and only
            // then does the next clip's grid apply.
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
        // The grid counts patches, but the prompt has one token per ms by ms group: {1, 4, 6} with
        // ms = 2 gives 2 rows of 3 tokens. The tokens of a block have to follow one another; their
        // ids are not looked at again inside the loops.
        const int64_t gt = grid[0], gh = grid[1] / ms, gw = grid[2] / ms;
        for (int64_t a = 0; a < gt; ++a)
            for (int64_t b = 0; b < gh; ++b)
                for (int64_t c = 0; c < gw; ++c) {
                    if (i >= N)
                        throw RuntimeError(QStringLiteral("The prompt ends inside a picture's tokens."));
                    pos[size_t(i++)] = { next + a, next + b, next + c };
                }
        // Moving on by the longest side puts the following text beyond every position of the
        // block. With 5 text tokens before a block of 2 by 3, its 6 tokens lie between 5 and 7 and
        // `next` becomes 8. If the prompt ends there, N is 11 and the delta is -3, so forward
        // places token 11 at position 8.
        next += std::max({ gt, gh, gw });
    }
    *delta = next - N;
    return pos;
}

// Replaces whatever was attached before. An input without media is attached too: its rows are all
// -1 and the features are empty, so forward treats it as text.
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
        // Video rows lie behind the image rows. With 6 image features the first video token gets
        // row 6, even when the video stands before the image in the prompt.
        if (m_tokens[i] == m_imageToken && nextImage < images.tokens)
            m_visualRow[i] = nextImage++;
        else if (m_tokens[i] == m_videoToken && nextVideo < videos.tokens)
            m_visualRow[i] = images.tokens + nextVideo++;
    }
    // The counters stop at the number of features, so a difference here means too few picture
    // tokens. Tokens beyond that number keep row -1 and with it their ordinary embedding.
    if (nextImage != images.tokens || nextVideo != videos.tokens)
        throw RuntimeError(QStringLiteral("The prompt holds %1 image and %2 video tokens for %3 and %4 features.")
                               .arg(nextImage)
                               .arg(nextVideo)
                               .arg(images.tokens)
                               .arg(videos.tokens));
    m_features.tokens = images.tokens + videos.tokens;
    // The merged features and every deepstack layer are joined in the same order, images before
    // videos, because forward uses one row number for all of them.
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

// Runs the tokens in steps of at most the cache's chunk size. Each step embeds its tokens, puts
// picture features over the placeholders, computes the rotary values from the three axes and hands
// the result to the decoder.
void Qwen3VLModel::forward(const int32_t* tokens, int64_t count, KVCache& cache, float* logits, bool allLogits)
{
    const int64_t hidden = m_decoder->config().hiddenSize, vocab = m_decoder->config().vocabSize;
    const int64_t hd = m_decoder->config().headDim;
    std::vector<int64_t> rows;
    for (int64_t start = 0; start < count; start += cache.maxChunk()) {
        const int64_t n = std::min(cache.maxChunk(), count - start);
        // The place in the prompt comes from the cache and not from `start`, so a prompt may
        // arrive over several calls and generated tokens one by one.
        const int64_t p0 = cache.length();
        m_h.resize(size_t(n * hidden));
        m_cosSin.resize(size_t(n * hd));
        m_decoder->embed(tokens + start, n, m_h.data());
        rows.assign(size_t(n), -1);
        for (int64_t t = 0; t < n; ++t) {
            const int64_t p = p0 + t;
            // The comparison guards against a cache that holds some other conversation. Once
            // m_tokens is empty, no later position falls inside the attached prompt, so the rest
            // of this step and the calls after it get plain positions as well.
            if (p < int64_t(m_tokens.size()) && m_tokens[size_t(p)] != tokens[start + t]) {
                // Another prompt than the attached one: plain positions, no pictures.
                m_tokens.clear();
                m_delta = 0;
            }
            // This default serves tokens behind the prompt: with a delta of -3, cache position 11
            // becomes 8 on all three axes.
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
        // Adds the deepstack row of a layer to the hidden states of picture tokens once that layer
        // is done; text tokens and layers beyond the deepstack stay as they are. The lambda holds
        // `rows` by reference, so `rows` must keep describing this step until forwardHidden
        // returns.
        pass.afterLayer = [&](int layer, float* h, int64_t T) {
            if (size_t(layer) >= m_features.deepstack.size())
                return;
            const std::vector<float>& extra = m_features.deepstack[size_t(layer)];
            for (int64_t t = 0; t < T; ++t)
                if (rows[size_t(t)] >= 0)
                    Kernels::add(h + t * hidden, extra.data() + rows[size_t(t)] * hidden, hidden);
        };
        const bool last = start + n == count;
        // With allLogits the buffer holds `count` rows and each step writes from its own start.
        // Otherwise it holds a single row, and steps before the last get a null pointer.
        float* out = allLogits ? logits + start * vocab : (last ? logits : nullptr);
        // The scope object has to live across forwardHidden, so it is a named local; it is told
        // whether this step contains any picture row.
        const Kernels::FloatInputScope floats(std::any_of(rows.begin(), rows.end(), [](int64_t r) { return r >= 0; }));
        m_decoder->forwardHidden(m_h.data(), n, cache, out, allLogits, pass);
    }
}

// Without video settings the clips use a copy of the picture processor. Missing picture settings
// throw, even for a model that will only see text.
Qwen3VLProcessor::Qwen3VLProcessor(std::shared_ptr<const Tokenizer> tokenizer, const QString& folder, QString modelName)
    : m_tokenizer(std::move(tokenizer)), m_modelName(std::move(modelName))
{
    const QDir dir(folder);
    m_image = DynamicResolutionProcessor::fromJson(pictureSettings(dir, m_modelName));
    const std::optional<QJsonObject> video = frameSettings(dir);
    m_video = video ? DynamicResolutionProcessor::fromJson(*video) : m_image;
}

// Prepares the pixels first, because the number of tokens per placeholder follows from the patch
// grids, then expands the rendered template and encodes it. Pictures have to be in the order in
// which the messages mention them, as markers and pictures are matched by order alone.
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
            // One token stands for a square of mergeSize by mergeSize patches: 24 patches at a
            // merge size of 2 give 6 tokens. It has to agree with the block size that
            // Qwen3VLModel::positions derives from the same grid.
            imageTokens.push_back(p.count() / (m_image.mergeSize * m_image.mergeSize));
            // The patches of all pictures are stacked as rows of one matrix, so the row count
            // grows with each picture; the grids tell where one ends and the next begins.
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
            // Patches span several frames, so a clip needs one common size. It is chosen once from
            // the first frame and the number of frames, and frames that differ are resized to it.
            const QSize size = m_video.targetSize(rgb[0].width, rgb[0].height, int(rgb.size()));
            for (auto& f : rgb)
                if (f.width != size.width() || f.height != size.height())
                    f = ImagePreprocessing::resize(f, size.width(), size.height(), ImagePreprocessing::Filter::Bicubic);
            const auto p = m_video.patches(rgb);
            pixels.values.insert(pixels.values.end(), p.values.begin(), p.values.end());
            pixels.grids.push_back(p.grid);
            pixels.shape = { int64_t(pixels.values.size()) / p.rowSize, p.rowSize };
            Clip clip;
            // Height times width of the grid without its time side, since each temporal patch
            // becomes a block of its own: {3, 4, 6} at a merge size of 2 gives 6 tokens in each
            // block.
            clip.tokensPerBlock = int64_t(p.grid[1]) * p.grid[2] / (m_video.mergeSize * m_video.mergeSize);
            std::vector<double> seconds;
            for (const VideoFrameInput& f : frames)
                seconds.push_back(f.seconds);
            const int tps = m_video.temporalPatchSize;
            // The last time is repeated until the frames fill whole temporal patches, and each
            // patch is then labelled with the mean of its first and last time. With two frames per
            // patch, the times 0, 0.5 and 1 become 0, 0.5, 1, 1 and give 0.25 and 1, written as
            // "<0.2 seconds>" and "<1.0 seconds>".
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
    std::vector<QString> images, videos;
    // For an image only the pad itself is replaced, so the text the template sets around it stays
    // in place.
    for (int64_t n : imageTokens)
        images.push_back(imagePad.repeated(n));
    for (const Clip& clip : clips) {
        QString blocks;
        for (double t : clip.times)
            blocks += QLatin1Char('<') + oneDecimal(t) + QStringLiteral(" seconds>") + start + videoPad.repeated(clip.tokensPerBlock) + end;
        videos.push_back(blocks);
    }
    // The video placeholder includes its start and end markers, which each block brings itself.
    const QString expanded = expandPictures(text, imagePad, images, start + videoPad + end, videos, m_modelName);
    out.tokens = m_tokenizer->encode(expanded, false);
    return out;
}

// The image token is required and has to lie within the vocabulary. The video token may be
// missing; it stays -1 then, and attachMedia throws only if a video is really attached.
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
    m_videoToken = tokenIdOf(config, "video_token_id", -1);
}

void Gemma4VLModel::attachMedia(const LMInput& input)
{
    m_tokens = input.tokens;
    m_featureRow.assign(m_tokens.size(), -1);
    m_blockEnd.assign(m_tokens.size(), -1);
    m_longestBlock = 0;
    m_features.clear();
    // Image features come first and video features behind them, so `images` is also the first
    // video row.
    int64_t images = 0, videos = 0;
    if (input.image) {
        Gemma4VisionTower::Features f = m_vision->encode(*input.image);
        images = f.tokens;
        m_features = std::move(f.embedded);
    }
    if (input.video) {
        if (m_videoToken < 0)
            throw RuntimeError(QStringLiteral("config.json of the Gemma 4 model names no video token (video_token_id)."));
        Gemma4VisionTower::Features f = m_vision->encode(*input.video);
        videos = f.tokens;
        m_features.insert(m_features.end(), f.embedded.begin(), f.embedded.end());
    }
    // Every run of image (video) tokens is one picture (frame); its tokens take the next rows of
    // the image (video) features.
    int64_t nextImage = 0, nextVideo = 0;
    const int64_t N = int64_t(m_tokens.size());
    for (int64_t i = 0; i < N;) {
        const int32_t token = m_tokens[size_t(i)];
        // Without a video token m_videoToken is -1, and the extra test keeps a token of that value
        // from passing as a frame.
        if (token != m_imageToken && (token != m_videoToken || m_videoToken < 0)) {
            ++i;
            continue;
        }
        int64_t j = i;
        // A run of equal tokens is taken as one picture, so two pictures need another token
        // between them. Gemma4Processor::prepare sees to that with the begin and end tokens around
        // each one.
        while (j < N && m_tokens[size_t(j)] == token)
            ++j;
        int64_t& next = token == m_imageToken ? nextImage : nextVideo;
        const int64_t first = token == m_imageToken ? 0 : images, available = token == m_imageToken ? images : videos;
        for (int64_t k = i; k < j; ++k) {
            // `next` counts on past the available rows, so the check below notices too many tokens
            // as well as too few: 6 tokens for 4 features leave two at -1 and the counter at 6.
            m_featureRow[size_t(k)] = next < available ? first + next : -1;
            ++next;
            m_blockEnd[size_t(k)] = j;
        }
        m_longestBlock = std::max(m_longestBlock, j - i);
        i = j;
    }
    if (nextImage != images || nextVideo != videos) {
        // Emptying the prompt before the throw keeps a later forward from using rows that do not
        // match the features.
        m_tokens.clear();
        throw RuntimeError(QStringLiteral("The prompt holds %1 image and %2 video tokens for %3 and %4 features.")
                               .arg(nextImage)
                               .arg(nextVideo)
                               .arg(images)
                               .arg(videos));
    }
    // Causal models may split a picture between steps, so they need no extra room in the cache and
    // no shorter steps.
    if (!m_text->config().bidirectionalPictures)
        m_longestBlock = 0;
}

int64_t Gemma4VLModel::blockEnd(int64_t p) const
{
    // For causal models the answer is -1 everywhere, which turns off the extension of steps and
    // the wider attention in one place. A negative p comes from promptStepEnd(0).
    if (!m_text->config().bidirectionalPictures || p < 0 || p >= int64_t(m_blockEnd.size()))
        return -1;
    return m_blockEnd[size_t(p)];
}

int64_t Gemma4VLModel::promptStepEnd(int64_t end) const
{
    // `end` is exclusive, so the token before it decides. With a picture at positions 10 to 19, an
    // end of 15 moves to 20, while 10 and 20 stay, since neither cuts the picture.
    return std::max(end, blockEnd(end - 1));
}

std::unique_ptr<KVCache> Gemma4VLModel::makeCache(KVCacheType type, int64_t maxChunk) const
{
    // The picture length added here is what forward takes off again. For a chunk of 512 and a
    // longest picture of 256 the cache is asked for 768; steps aim at 512 and may grow by at most
    // 255 to finish a picture.
    return m_text->makeCache(type, std::max<int64_t>(1, maxChunk) + m_longestBlock);
}

// Like the Qwen3-VL pass, this follows the attached prompt by cache position, but it hands the
// decoder pointers to replacement embeddings, and the steps vary in length so that they end at
// picture borders.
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
        // promptStepEnd works on prompt positions, hence the shift by p0 and back. A call that
        // itself stops inside an attached picture is cut at `count` and ends in the exception
        // below.
        n = std::min(promptStepEnd(p0 + n) - p0, count - start);
        embeddings.assign(size_t(n), nullptr);
        lastKey.resize(size_t(n));
        for (int64_t t = 0; t < n; ++t) {
            const int64_t p = p0 + t;
            if (p < int64_t(m_tokens.size()) && m_tokens[size_t(p)] != tokens[start + t])
                m_tokens.clear(); // another prompt than the attached one: no pictures
            // lastKey is the last position a token may look at: itself for text, the end of its
            // picture for a soft token. With a picture at 10 to 19, token 12 gets 19 and token 20
            // gets 20.
            lastKey[size_t(t)] = p;
            if (p >= int64_t(m_tokens.size()))
                continue;
            // A null entry leaves the token its own embedding. The others point straight into
            // m_features, which stays unchanged until the next attachMedia.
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
        const Kernels::FloatInputScope floats(std::any_of(embeddings.begin(), embeddings.end(), [](const float* e) { return e != nullptr; }));
        m_text->chunk(tokens + start, n, cache, allLogits ? logits + start * vocab : (last ? logits : nullptr), allLogits, replaced);
        start += n;
    }
}

Gemma4Processor::Gemma4Processor(std::shared_ptr<const Tokenizer> tokenizer, const QString& folder, QString modelName)
    : m_tokenizer(std::move(tokenizer)), m_modelName(std::move(modelName))
{
    const QDir dir(folder);
    m_image = AspectPreservingProcessor::fromJson(pictureSettings(dir, m_modelName));
    const QJsonObject config = readJsonObjectFile(dir.filePath(QStringLiteral("config.json")));
    // Turns an id of config.json into the token's text, because prepare expands the placeholders
    // in the text before it is encoded. A missing id and an id unknown to the tokenizer both
    // throw.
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
    // Only an absent or non-numeric video token is accepted in silence and leaves m_videoSoft
    // empty; a number without a token in the tokenizer still throws.
    if (config.value(QLatin1String("video_token_id")).isDouble())
        m_videoSoft = tokenText("video_token_id");
    if (const std::optional<QJsonObject> video = frameSettings(dir)) {
        m_video = AspectPreservingProcessor::fromJson(*video);
    } else {
        m_video = m_image;
        m_video.maxSoftTokens = 70;
    }
}

namespace {

// A frame's time as the model's processor writes it: whole minutes and seconds, "mm:ss".
QString minutesAndSeconds(double seconds)
{
    // Negative times count as 0 and fractions are cut off, so 75.9 seconds give "01:15". Minutes
    // do not roll over into hours: 3700 seconds give "61:40".
    const int64_t s = int64_t(std::floor(std::max(0.0, seconds)));
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

LMInput Gemma4Processor::prepare(const UserInput& input) const
{
    // expandPictures takes an empty video marker as none, so a video without a token is turned
    // away here, before any picture is processed, with a message that names the cause.
    if (!input.videos.empty() && m_videoSoft.isEmpty())
        throw RuntimeError(QStringLiteral("config.json of %1 names no video token (video_token_id).").arg(m_modelName));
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
        // A row holds the three colour values of each pixel in a square patch; a patch size of 16
        // would make 768 values per row.
        const int64_t rowSize = 3 * int64_t(m_image.patchSize) * m_image.patchSize;
        pixels.shape = { int64_t(pixels.values.size()) / rowSize, rowSize };
        out.image = std::move(pixels);
    }
    // Per video, the text of its frames: time, blank, begin-image, soft tokens, end-image.
    std::vector<QString> clips;
    if (!input.videos.empty()) {
        PixelInput pixels;
        for (const auto& frames : input.videos) {
            if (frames.empty())
                throw RuntimeError(QStringLiteral("An attached video holds no frames."));
            QStringList parts;
            for (const VideoFrameInput& f : frames) {
                const AspectPreservingProcessor::Patches p = m_video.process(pictureRgb(f.image, input.resize));
                pixels.values.insert(pixels.values.end(), p.values.begin(), p.values.end());
                // Each frame gets its own grid, as an image does, and its soft token count follows
                // from its own size, so frames of one video need not be equally large.
                pixels.grids.push_back(p.grid);
                // The time and the begin and end tokens part the runs of video tokens, so that
                // Gemma4VLModel::attachMedia finds one block per frame.
                parts << minutesAndSeconds(f.seconds) + QLatin1Char(' ') + m_begin + m_videoSoft.repeated(p.softTokens()) + m_end;
            }
            clips.push_back(parts.join(QLatin1Char(' ')));
        }
        const int64_t rowSize = 3 * int64_t(m_video.patchSize) * m_video.patchSize;
        pixels.shape = { int64_t(pixels.values.size()) / rowSize, rowSize };
        out.video = std::move(pixels);
    }
    // Each placeholder of the template, in order, becomes one picture's soft tokens or one
    // video's frames.
    std::vector<QString> images;
    // The template writes the bare image token, so the begin and end tokens are added here.
    for (int64_t n : softTokens)
        images.push_back(m_begin + m_soft.repeated(n) + m_end);
    const QString expanded = expandPictures(text, m_soft, images, m_videoSoft, clips, m_modelName);
    out.tokens = m_tokenizer->encode(expanded, false);
    return out;
}

} // namespace qrt
