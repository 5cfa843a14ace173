// The local model runtime on synthetic 4-bit models of the exact shapes of Gemma 3 1B and
// Qwen 2.5 7B (random weights): decode and prompt tokens per second from wall time, with the
// memory-bandwidth bound beside them (the read bandwidth of the same threads, measured here,
// divided by the weight bytes read per token).
// The prompt's matrix-matrix products on the Gemma 3 1B MLP shapes alone, in GFLOP/s.
// Also the vision-language models on synthetic models of the shapes of Qwen3-VL 4B and 8B:
// seconds to encode one A4 page image at the default resolution (150 dpi, 1240 × 1754 pixels,
// kept at its size by the image processor's limits), and decode tokens per second.
// And the vision towers of Gemma 4 E4B and 12B (with their projectors; the text stack is a
// one-layer stand-in of the right width, not measured): seconds to encode the same page through
// the Gemma 4 image processor at a budget of 280 and of 1120 soft tokens.
// With QM_LLAMA_BENCH=<llama-bench> and QM_LLAMA_GGUF=<a GGUF of the Gemma 3 1B shape> (and
// QM_LLAMA_GGUF_QWEN7B for the 7B shape), llama.cpp's figures of the same run stand beside ours.
// The model folders are written once to $TMPDIR/quillmark-bench-models and reused.
#include "LlamaPeer.h"
#include "runtime/Gemma4VisionTower.h"
#include "runtime/ImagePreprocessing.h"
#include "runtime/Kernels.h"
#include "runtime/ModelConfig.h"
#include "runtime/SyntheticModel.h"
#include "runtime/TextDecoder.h"
#include "runtime/ThreadPool.h"
#include "runtime/VisionLanguageModel.h"
#include "runtime/WeightStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <benchmark/benchmark.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

QJsonObject gemma3_1b()
{
    return QJsonObject { { "model_type", "gemma3_text" }, { "hidden_size", 1152 }, { "intermediate_size", 6912 }, { "num_hidden_layers", 26 },
                         { "num_attention_heads", 4 }, { "num_key_value_heads", 1 }, { "head_dim", 256 }, { "vocab_size", 262144 },
                         { "rms_norm_eps", 1e-6 }, { "rope_theta", 1000000.0 }, { "rope_local_base_freq", 10000.0 }, { "sliding_window", 512 },
                         { "sliding_window_pattern", 6 }, { "query_pre_attn_scalar", 256 }, { "max_position_embeddings", 32768 } };
}

QJsonObject qwen25_7b()
{
    return QJsonObject { { "model_type", "qwen2" }, { "hidden_size", 3584 }, { "intermediate_size", 18944 }, { "num_hidden_layers", 28 },
                         { "num_attention_heads", 28 }, { "num_key_value_heads", 4 }, { "vocab_size", 152064 }, { "rms_norm_eps", 1e-6 },
                         { "rope_theta", 1000000.0 }, { "tie_word_embeddings", false }, { "max_position_embeddings", 32768 } };
}

struct Loaded {
    std::shared_ptr<qrt::WeightStore> store;
    std::unique_ptr<qrt::TextDecoder> model;
};

Loaded& model(const char* name)
{
    static std::map<std::string, Loaded> models;
    auto it = models.find(name);
    if (it != models.end())
        return it->second;
    const QString folder = QDir::temp().filePath(QStringLiteral("quillmark-bench-models/") + QLatin1String(name));
    const QJsonObject config = std::string(name) == "gemma-3-1b" ? gemma3_1b() : qwen25_7b();
    if (!QFileInfo::exists(folder + "/config.json")) {
        qrt::SyntheticModelOptions options;
        options.shards = 4;
        qrt::writeSyntheticTextModel(folder, config, options);
    }
    Loaded l;
    l.store = std::make_shared<qrt::WeightStore>(folder);
    l.model = std::make_unique<qrt::TextDecoder>(l.store, qrt::TextModelConfig::fromJson(qrt::readJsonObjectFile(folder + "/config.json")), qrt::ThreadPool::shared());
    // Read every page once so the first measurement does not pay for the disk.
    std::vector<int32_t> warm(8, 1);
    auto cache = l.model->makeCache(qrt::KVCacheType::F16, 512);
    std::vector<float> logits(static_cast<size_t>(l.model->vocabSize()));
    l.model->forward(warm.data(), int64_t(warm.size()), *cache, logits.data());
    return models.emplace(name, std::move(l)).first->second;
}

QJsonObject qwen3vl(bool eight)
{
    const QJsonObject text { { "model_type", "qwen3_vl_text" }, { "hidden_size", eight ? 4096 : 2560 }, { "intermediate_size", eight ? 12288 : 9728 },
                             { "num_hidden_layers", 36 }, { "num_attention_heads", 32 }, { "num_key_value_heads", 8 }, { "head_dim", 128 },
                             { "vocab_size", 151936 }, { "rms_norm_eps", 1e-6 }, { "rope_theta", 5000000.0 }, { "hidden_act", "silu" },
                             { "tie_word_embeddings", !eight }, { "max_position_embeddings", 262144 },
                             { "rope_scaling", QJsonObject { { "mrope_interleaved", true }, { "mrope_section", QJsonArray { 24, 20, 20 } },
                                                             { "rope_type", "default" } } } };
    const QJsonObject vision { { "model_type", "qwen3_vl" }, { "depth", eight ? 27 : 24 }, { "hidden_size", eight ? 1152 : 1024 },
                               { "intermediate_size", eight ? 4304 : 4096 }, { "num_heads", 16 }, { "in_channels", 3 }, { "patch_size", 16 },
                               { "spatial_merge_size", 2 }, { "temporal_patch_size", 2 }, { "out_hidden_size", eight ? 4096 : 2560 },
                               { "num_position_embeddings", 2304 }, { "hidden_act", "gelu_pytorch_tanh" },
                               { "deepstack_visual_indexes", eight ? QJsonArray { 8, 16, 24 } : QJsonArray { 5, 11, 17 } } };
    return QJsonObject { { "model_type", "qwen3_vl" }, { "image_token_id", 151655 }, { "video_token_id", 151656 },
                         { "vision_start_token_id", 151652 }, { "tie_word_embeddings", !eight }, { "text_config", text }, { "vision_config", vision } };
}

QJsonObject preprocessor()
{
    return QJsonObject { { "patch_size", 16 }, { "merge_size", 2 }, { "temporal_patch_size", 2 },
                         { "size", QJsonObject { { "shortest_edge", 65536 }, { "longest_edge", 16777216 } } },
                         { "image_mean", QJsonArray { 0.5, 0.5, 0.5 } }, { "image_std", QJsonArray { 0.5, 0.5, 0.5 } } };
}

struct VisionLoaded {
    std::shared_ptr<qrt::WeightStore> store;
    std::unique_ptr<qrt::Qwen3VLModel> model;
};

VisionLoaded& visionModel(const char* name)
{
    static std::map<std::string, VisionLoaded> models;
    auto it = models.find(name);
    if (it != models.end())
        return it->second;
    const QString folder = QDir::temp().filePath(QStringLiteral("quillmark-bench-models/") + QLatin1String(name));
    const QJsonObject config = qwen3vl(std::string(name) == "qwen3-vl-8b");
    if (!QFileInfo::exists(folder + "/config.json")) {
        qrt::SyntheticModelOptions options;
        options.shards = 4;
        qrt::writeSyntheticQwen3VLModel(folder, config, preprocessor(), options);
    }
    VisionLoaded l;
    l.store = std::make_shared<qrt::WeightStore>(folder);
    l.model = std::make_unique<qrt::Qwen3VLModel>(l.store, qrt::readJsonObjectFile(folder + "/config.json"), qrt::ThreadPool::shared());
    return models.emplace(name, std::move(l)).first->second;
}

// Read bandwidth of as many threads as the pool has, measured as the bw.c program beside the
// llama.cpp figures measures it: the threads, started once and released together for each pass,
// each sum their contiguous slice of a 2 GiB buffer (far larger than the caches) with 256-bit loads
// into four accumulators; a pass lasts until the last thread is done; best and median of ten
// passes. A decoding step reads its weights once, so the best pass over the weight bytes per token
// is the most tokens per second the memory allows at this thread count. Threads of their own, not
// the pool's: a pool worker that wakes late hands its slice to another thread and halves a pass.
struct Bandwidth {
    double best = 0, median = 0;
};

#if defined(__x86_64__)
__attribute__((target("avx2"))) uint64_t sumSlice(const uint8_t* p, size_t bytes)
{
    const __m256i* v = reinterpret_cast<const __m256i*>(p);
    __m256i a0 = _mm256_setzero_si256(), a1 = a0, a2 = a0, a3 = a0;
    for (size_t i = 0; i + 4 <= bytes / 32; i += 4) {
        a0 = _mm256_add_epi64(a0, _mm256_load_si256(v + i));
        a1 = _mm256_add_epi64(a1, _mm256_load_si256(v + i + 1));
        a2 = _mm256_add_epi64(a2, _mm256_load_si256(v + i + 2));
        a3 = _mm256_add_epi64(a3, _mm256_load_si256(v + i + 3));
    }
    const __m256i s = _mm256_add_epi64(_mm256_add_epi64(a0, a1), _mm256_add_epi64(a2, a3));
    uint64_t lanes[4];
    std::memcpy(lanes, &s, 32);
    return lanes[0] + lanes[1] + lanes[2] + lanes[3];
}
#else
uint64_t sumSlice(const uint8_t* p, size_t bytes)
{
    const uint64_t* v = reinterpret_cast<const uint64_t*>(p);
    uint64_t a = 0, b = 0, c = 0, d = 0;
    for (size_t i = 0; i + 4 <= bytes / 8; i += 4) {
        a += v[i];
        b += v[i + 1];
        c += v[i + 2];
        d += v[i + 3];
    }
    return a + b + c + d;
}
#endif

Bandwidth readBandwidth()
{
    static Bandwidth measured;
    if (measured.best > 0)
        return measured;
    constexpr size_t bytes = size_t(2) << 30;
    constexpr int passes = 10;
    const int threads = qrt::ThreadPool::shared().threadCount();
    uint8_t* buffer = static_cast<uint8_t*>(std::aligned_alloc(64, bytes));
    // Contiguous slices of whole 128-byte steps (four loads).
    const size_t steps = bytes / 128;
    auto slice = [&](int i) { return std::pair<size_t, size_t>(steps * size_t(i) / size_t(threads) * 128, steps * size_t(i + 1) / size_t(threads) * 128); };
    std::atomic<int> released { -1 }, done { 0 };
    std::atomic<uint64_t> sink { 0 };
    // Every thread writes its own slice first, so its pages are present before the first pass.
    auto fill = [&](int i) {
        const auto [b0, b1] = slice(i);
        for (size_t k = b0; k < b1; k += 8) {
            const uint64_t value = k;
            std::memcpy(buffer + k, &value, 8);
        }
    };
    auto worker = [&](int i) {
        fill(i);
        done.fetch_add(1);
        for (int pass = 0; pass < passes; ++pass) {
            while (released.load(std::memory_order_acquire) < pass)
                std::this_thread::yield();
            const auto [b0, b1] = slice(i);
            sink.fetch_add(sumSlice(buffer + b0, b1 - b0), std::memory_order_relaxed);
            done.fetch_add(1, std::memory_order_acq_rel);
        }
    };
    // The calling thread reads the first slice itself, so there are as many threads as processors.
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i)
        pool.emplace_back(worker, i);
    fill(0);
    while (done.load() < threads - 1)
        std::this_thread::yield();
    std::vector<double> rates;
    const auto [b0, b1] = slice(0);
    for (int pass = 0; pass < passes; ++pass) {
        const int target = (threads - 1) * (pass + 2);
        const auto t0 = std::chrono::steady_clock::now();
        released.store(pass, std::memory_order_release);
        sink.fetch_add(sumSlice(buffer + b0, b1 - b0), std::memory_order_relaxed);
        while (done.load(std::memory_order_acquire) < target)
            ;
        rates.push_back(double(bytes) / std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    for (std::thread& t : pool)
        t.join();
    benchmark::DoNotOptimize(sink.load());
    std::free(buffer);
    std::sort(rates.begin(), rates.end());
    measured.best = rates.back();
    measured.median = (rates[passes / 2 - 1] + rates[passes / 2]) / 2;
    return measured;
}

// Decoding 32 tokens after a 64-token prompt; with the peer configured for `shape`, llama-bench
// generating 32 tokens at a depth of 64 beside it.
void decodeWith(benchmark::State& state, qrt::LanguageModel& m, const QString& shape = QString())
{
    std::vector<float> logits(static_cast<size_t>(m.vocabSize()));
    std::vector<int32_t> prompt(64);
    for (size_t i = 0; i < prompt.size(); ++i)
        prompt[i] = int32_t(100 + i * 7);
    // The rate is the decoding steps' own wall time (the prompt before them is not counted).
    int64_t tokens = 0;
    double decodeSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto cache = m.makeCache(qrt::KVCacheType::F16, 512);
        m.forward(prompt.data(), int64_t(prompt.size()), *cache, logits.data());
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 32; ++i) {
            const int32_t next = int32_t(qrt::Kernels::argmax(logits.data(), int64_t(logits.size())));
            m.forward(&next, 1, *cache, logits.data());
        }
        decodeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        tokens += 32;
    }
    const double bytes = double(m.weightBytesPerToken());
    const Bandwidth bandwidth = readBandwidth();
    const double bound = bandwidth.best / bytes;
    const double rate = double(tokens) / decodeSeconds;
    state.counters["tok/s"] = rate;
    state.counters["bound_tok/s"] = bound;
    state.counters["share_of_bound"] = rate / bound;
    state.counters["weights_MB/token"] = bytes / 1e6;
    state.counters["read_GB/s"] = bandwidth.best / 1e9;
    state.counters["read_median_GB/s"] = bandwidth.median / 1e9;
    state.counters["threads"] = qrt::ThreadPool::shared().threadCount();
    double load[1] = { 0 };
    getloadavg(load, 1);
    state.counters["load_avg"] = load[0];
    if (!shape.isEmpty()) {
        if (const auto peer = LlamaPeer::tokensPerSecond(shape, qrt::ThreadPool::shared().threadCount(), 0, 32, 3, 64)) {
            state.counters["llama_tok/s"] = *peer;
            state.counters["ours_over_llama"] = rate / *peer;
            state.counters["llama_share_of_bound"] = *peer / bound;
        }
    }
    state.SetLabel(qrt::Kernels::targetName());
}

void decode(benchmark::State& state, const char* name)
{
    decodeWith(state, *model(name).model, QString::fromLatin1(name));
}

void visionDecode(benchmark::State& state, const char* name)
{
    decodeWith(state, *visionModel(name).model);
}

// An A4 page at 150 dpi: grey paper with dark lines of "text".
qrt::ImagePreprocessing::Rgb8 a4Rgb()
{
    qrt::ImagePreprocessing::Rgb8 page;
    page.width = 1240;
    page.height = 1754;
    page.data.assign(size_t(page.width) * size_t(page.height) * 3, 235);
    for (int y = 120; y < page.height - 120; y += 28)
        for (int x = 100; x < page.width - 100; ++x)
            for (int dy = 0; dy < 10; ++dy)
                for (int c = 0; c < 3; ++c)
                    page.data[(size_t(y + dy) * size_t(page.width) + size_t(x)) * 3 + size_t(c)] = uint8_t((x * 7 + y) % 97);
    return page;
}

qrt::PixelInput a4Page()
{
    const auto patches = qrt::DynamicResolutionProcessor::fromJson(preprocessor()).process(a4Rgb());
    qrt::PixelInput pixels;
    pixels.values = patches.values;
    pixels.shape = { patches.count(), patches.rowSize };
    pixels.grids = { patches.grid };
    return pixels;
}

void encodePage(benchmark::State& state, const char* name)
{
    VisionLoaded& l = visionModel(name);
    const qrt::PixelInput page = a4Page();
    int64_t tokens = 0;
    for (auto _ : state) {
        const auto features = l.model->visionTower().encode(page);
        tokens = features.tokens;
        benchmark::DoNotOptimize(features.merged.data());
    }
    state.counters["patches"] = double(page.shape[0]);
    state.counters["image_tokens"] = double(tokens);
    state.SetLabel(qrt::Kernels::targetName());
}

// The vision tower of Gemma 4 E4B (twelve is false) or 12B with its projector, beside a
// one-layer text stack of the model's width.
QJsonObject gemma4Vision(bool twelve)
{
    const QJsonObject text { { "model_type", "gemma4_text" }, { "hidden_size", twelve ? 3840 : 2560 }, { "intermediate_size", 256 },
                             { "num_hidden_layers", 1 }, { "num_attention_heads", 1 }, { "num_key_value_heads", 1 }, { "head_dim", 64 },
                             { "global_head_dim", 64 }, { "vocab_size", 512 }, { "hidden_size_per_layer_input", 0 },
                             { "layer_types", QJsonArray { "full_attention" } } };
    const QJsonObject vision { { "model_type", "gemma4_vision" }, { "hidden_size", twelve ? 1152 : 768 }, { "intermediate_size", twelve ? 4304 : 3072 },
                               { "num_hidden_layers", twelve ? 27 : 16 }, { "num_attention_heads", twelve ? 16 : 12 },
                               { "num_key_value_heads", twelve ? 16 : 12 }, { "head_dim", twelve ? 72 : 64 }, { "patch_size", 16 },
                               { "pooling_kernel_size", 3 }, { "position_embedding_size", 10240 }, { "rms_norm_eps", 1e-6 },
                               { "standardize", twelve }, { "hidden_activation", "gelu_pytorch_tanh" },
                               { "rope_parameters", QJsonObject { { "rope_theta", 100.0 } } } };
    return QJsonObject { { "model_type", "gemma4" }, { "image_token_id", 258880 }, { "boi_token_id", 255999 }, { "eoi_token_id", 258882 },
                         { "text_config", text }, { "vision_config", vision } };
}

struct Gemma4TowerLoaded {
    std::shared_ptr<qrt::WeightStore> store;
    std::unique_ptr<qrt::Gemma4VisionTower> tower;
};

Gemma4TowerLoaded& gemma4Tower(const char* name)
{
    static std::map<std::string, Gemma4TowerLoaded> towers;
    auto it = towers.find(name);
    if (it != towers.end())
        return it->second;
    const QString folder = QDir::temp().filePath(QStringLiteral("quillmark-bench-models/") + QLatin1String(name));
    const QJsonObject config = gemma4Vision(std::string(name) == "gemma-4-12b-vision");
    if (!QFileInfo::exists(folder + "/config.json"))
        qrt::writeSyntheticGemma4VisionModel(folder, config, QJsonObject { { "patch_size", 16 }, { "pooling_kernel_size", 3 } }, qrt::SyntheticModelOptions {});
    Gemma4TowerLoaded l;
    l.store = std::make_shared<qrt::WeightStore>(folder);
    const QJsonObject written = qrt::readJsonObjectFile(folder + "/config.json");
    l.tower = std::make_unique<qrt::Gemma4VisionTower>(l.store, qrt::Gemma4VisionConfig::fromJson(written.value("vision_config").toObject()),
                                                  written.value("text_config").toObject().value("hidden_size").toInt(),
                                                  qrt::QuantizationConfig::fromJson(written), qrt::ThreadPool::shared());
    return towers.emplace(name, std::move(l)).first->second;
}

// The A4 page through the Gemma 4 image processor at a budget of `softTokens`.
qrt::PixelInput a4PageForGemma4(int softTokens)
{
    qrt::AspectPreservingProcessor processor;
    processor.patchSize = 16;
    processor.poolingKernelSize = 3;
    processor.maxSoftTokens = softTokens;
    const auto patches = processor.process(a4Rgb());
    qrt::PixelInput pixels;
    pixels.values = patches.values;
    pixels.shape = { patches.count(), 3 * 16 * 16 };
    pixels.grids = { patches.grid };
    return pixels;
}

void encodePageGemma4(benchmark::State& state, const char* name)
{
    Gemma4TowerLoaded& l = gemma4Tower(name);
    const qrt::PixelInput page = a4PageForGemma4(int(state.range(0)));
    int64_t tokens = 0;
    for (auto _ : state) {
        const auto features = l.tower->encode(page);
        tokens = features.tokens;
        benchmark::DoNotOptimize(features.embedded.data());
    }
    state.counters["patches"] = double(page.shape[0]);
    state.counters["image_tokens"] = double(tokens);
    state.SetLabel(qrt::Kernels::targetName());
}

void prompt(benchmark::State& state, const char* name)
{
    Loaded& l = model(name);
    std::vector<float> logits(static_cast<size_t>(l.model->vocabSize()));
    const int64_t n = state.range(0);
    std::vector<int32_t> tokens(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i)
        tokens[size_t(i)] = int32_t(1000 + i * 13 % 5000);
    int64_t processed = 0;
    const auto started = std::chrono::steady_clock::now();
    double paused = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto t0 = std::chrono::steady_clock::now();
        auto cache = l.model->makeCache(qrt::KVCacheType::F16, 512);
        paused += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.ResumeTiming();
        l.model->forward(tokens.data(), n, *cache, logits.data());
        processed += n;
    }
    state.counters["tok/s"] = benchmark::Counter(double(processed), benchmark::Counter::kIsRate);
    state.counters["threads"] = qrt::ThreadPool::shared().threadCount();
    double load[1] = { 0 };
    getloadavg(load, 1);
    state.counters["load_avg"] = load[0];
    // The peer's rate for the same prompt length and threads, measured right after ours.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() - paused;
    if (const auto peer = LlamaPeer::tokensPerSecond(QString::fromLatin1(name), qrt::ThreadPool::shared().threadCount(), int(n), 0)) {
        state.counters["llama_tok/s"] = *peer;
        state.counters["ours_over_llama"] = double(processed) / seconds / *peer;
    }
    state.SetLabel(qrt::Kernels::targetName());
}

// One matrix-vector product with the output layer (the largest matrix), in GB/s of weights.
void outputLayer(benchmark::State& state, const char* name)
{
    Loaded& l = model(name);
    const qrt::TextModelConfig& c = l.model->config();
    const QString head = c.tieWordEmbeddings ? QStringLiteral("model.embed_tokens") : QStringLiteral("lm_head");
    const qrt::MatrixRef m = l.store->matrix(head, c.vocabSize, c.hiddenSize, c.quantization);
    std::vector<float> x(static_cast<size_t>(c.hiddenSize), 0.01f), y(static_cast<size_t>(c.vocabSize));
    const int64_t rows = state.range(0);
    for (auto _ : state) {
        std::vector<float> in(static_cast<size_t>(rows * c.hiddenSize), 0.01f), out(static_cast<size_t>(rows * c.vocabSize));
        qrt::Kernels::multiply(m, in.data(), rows, out.data(), qrt::ThreadPool::shared());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["weights_GB/s"] = benchmark::Counter(double(m.byteSize()) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["GFLOP/s"] = benchmark::Counter(2.0 * double(m.rows * m.cols) * double(rows) * double(state.iterations()) / 1e9, benchmark::Counter::kIsRate);
    state.SetLabel(qrt::Kernels::targetName());
}


// One prompt step's matrix-matrix product on the 4-bit Gemma 3 1B MLP shapes (gate and up
// together, 2 x 6912 x 1152, and down, 1152 x 6912) for a 512-token chunk, in GFLOP/s: the
// part of a prompt step that the matrix-matrix kernels decide (integer dot products on x86 with
// AVX2, dequantized float panels elsewhere); and for one token, the matrix-vector kernels on
// weights that stay in the cache. Built in memory.
void promptProduct(benchmark::State& state, bool down)
{
    const int64_t T = state.range(0), hidden = 1152, inter = 6912;
    const int64_t rows = down ? hidden : inter, cols = down ? inter : hidden;
    const int count = down ? 1 : 2;
    std::vector<float> w(static_cast<size_t>(rows * cols));
    for (size_t i = 0; i < w.size(); ++i)
        w[i] = float(int64_t(i * 2654435761u % 2001) - 1000) * 5e-5f;
    const qrt::QuantizedTensor q = qrt::quantizeAffine(w.data(), rows, cols, 4, 64);
    qrt::MatrixRef m;
    m.kind = qrt::MatrixRef::Kind::Quantized;
    m.rows = rows;
    m.cols = cols;
    m.data = reinterpret_cast<const uint8_t*>(q.packed.constData());
    m.scales = q.scales.constData();
    m.biases = q.biases.constData();
    m.scaleType = qrt::DType::BF16;
    m.bits = 4;
    m.groupSize = 64;
    std::vector<float> x(static_cast<size_t>(T * cols), 0.01f), y(static_cast<size_t>(count * T * rows));
    const qrt::Product products[2] = { { &m, y.data() }, { &m, y.data() + T * rows } };
    for (auto _ : state) {
        qrt::Kernels::multiply(products, count, x.data(), T, qrt::ThreadPool::shared());
        benchmark::DoNotOptimize(y.data());
    }
    const double flops = 2.0 * double(count * rows * cols) * double(T);
    state.counters["GFLOP/s"] = benchmark::Counter(flops * double(state.iterations()) / 1e9, benchmark::Counter::kIsRate);
    state.counters["GFLOP/s/thread"] = benchmark::Counter(flops * double(state.iterations()) / 1e9 / qrt::ThreadPool::shared().threadCount(),
                                                          benchmark::Counter::kIsRate);
    state.counters["threads"] = qrt::ThreadPool::shared().threadCount();
    // One matrix of 4.5 MB, read once per product: from the cache, the kernels' own ceiling.
    state.counters["weights_GB/s"] = benchmark::Counter(double(count * m.byteSize()) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(qrt::Kernels::targetName());
}

} // namespace

BENCHMARK_CAPTURE(outputLayer, gemma_3_1b, "gemma-3-1b")->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(promptProduct, gemma_3_1b_gate_up, false)->Arg(512)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK_CAPTURE(promptProduct, gemma_3_1b_down, true)->Arg(512)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK_CAPTURE(decode, gemma_3_1b, "gemma-3-1b")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(prompt, gemma_3_1b, "gemma-3-1b")->Arg(512)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_CAPTURE(decode, qwen_2_5_7b, "qwen-2.5-7b")->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_CAPTURE(prompt, qwen_2_5_7b, "qwen-2.5-7b")->Arg(512)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(encodePage, qwen3_vl_4b, "qwen3-vl-4b")->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(visionDecode, qwen3_vl_4b, "qwen3-vl-4b")->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_CAPTURE(encodePage, qwen3_vl_8b, "qwen3-vl-8b")->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(visionDecode, qwen3_vl_8b, "qwen3-vl-8b")->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_CAPTURE(encodePageGemma4, gemma_4_e4b, "gemma-4-e4b-vision")->Arg(280)->Arg(1120)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(encodePageGemma4, gemma_4_12b, "gemma-4-12b-vision")->Arg(280)->Arg(1120)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
