#pragma once

#include <QImage>
#include <QJsonObject>
#include <QSize>

#include <array>
#include <cstdint>
#include <vector>

namespace qrt {

// Image preparation shared by the vision models: resizing exactly as the Python imaging library
// does it (separable filters whose support widens with the reduction, 8-bit fixed-point weights,
// the horizontal pass first, rounded to 8 bits in between), so that a model sees the pixels its
// own processor would give it; and the normalisation to floats.
namespace ImagePreprocessing {

enum class Filter { Bilinear, Bicubic };

// An RGB image, 8 bits per channel, rows of width * 3 bytes without padding.
struct Rgb8 {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> data;
};

// Converts any QImage to RGB; an alpha channel is dropped (as the imaging library's RGB conversion does).
Rgb8 fromQImage(const QImage& image);
Rgb8 resize(const Rgb8& image, int width, int height, Filter filter);

// Channel-first floats [3][height][width]: (p / 255 - mean[c]) / std[c].
std::vector<float> normalize(const Rgb8& image, const std::array<float, 3>& mean, const std::array<float, 3>& std);

} // namespace ImagePreprocessing

// The dynamic-resolution image processor of the Qwen vision models, configured by the
// repository's "preprocessor_config.json": the image is resized to a size whose sides are
// multiples of patch size times merge size, with its pixel count between the limits and its
// aspect kept as well as that allows; normalised; and cut into patches of
// [channels][temporal patch][patch][patch] values in the order the vision tower reads them
// (2 × 2 merge blocks of neighbouring patches next to each other).
class DynamicResolutionProcessor {
public:
    static DynamicResolutionProcessor fromJson(const QJsonObject& preprocessorConfig);

    int patchSize = 16;
    int mergeSize = 2;
    int temporalPatchSize = 2;
    int64_t minPixels = 56 * 56;
    int64_t maxPixels = 28 * 28 * 1280;
    std::array<float, 3> mean { 0.5f, 0.5f, 0.5f };
    std::array<float, 3> std { 0.5f, 0.5f, 0.5f };

    // The size a picture is resized to; for a video of `frames` frames the pixel limits count
    // the frames too (rounded to whole temporal patches). Throws RuntimeError for an aspect
    // beyond 200:1.
    QSize targetSize(int width, int height, int frames = 0) const;

    struct Patches {
        std::vector<float> values;          // [count][channels * temporal * patch * patch]
        std::array<int, 3> grid { 1, 0, 0 }; // temporal, height, width in patches
        int64_t count() const { return int64_t(grid[0]) * grid[1] * grid[2]; }
        int rowSize = 0;
    };
    // One still image (repeated over the temporal patch), or a list of video frames of one size
    // (the last one repeated to fill the temporal patch).
    Patches patches(const std::vector<ImagePreprocessing::Rgb8>& frames) const;
    // Resizes (bicubic) and cuts one image.
    Patches process(const ImagePreprocessing::Rgb8& image) const;
};

// The image processor of Gemma 4 ("preprocessor_config.json"): the image is resized (bicubic)
// to the largest size of its aspect whose sides are multiples of patch size times pooling size
// and whose patches fit the budget of soft tokens × pooling²; pixels are rescaled to [0, 1]
// (normalised only when the settings ask for it) and cut into patches of [y][x][channel]
// values, row by row over the picture. Each pooling square of patches becomes one soft token.
class AspectPreservingProcessor {
public:
    static AspectPreservingProcessor fromJson(const QJsonObject& preprocessorConfig);

    int patchSize = 16;
    int maxSoftTokens = 280;
    int poolingKernelSize = 3;
    double rescaleFactor = 1.0 / 255.0;
    bool normalize = false;
    std::array<float, 3> mean { 0.0f, 0.0f, 0.0f };
    std::array<float, 3> std { 1.0f, 1.0f, 1.0f };

    // Throws RuntimeError for an empty image or one too narrow for a single pooling square.
    QSize targetSize(int width, int height) const;

    struct Patches {
        std::vector<float> values;           // [count][patch * patch * 3]
        std::array<int, 3> grid { 1, 0, 0 };  // 1, rows, columns of patches
        int64_t count() const { return int64_t(grid[1]) * grid[2]; }
        int64_t softTokens() const;
        int poolingKernelSize = 3;
    };
    Patches process(const ImagePreprocessing::Rgb8& image) const;
};

} // namespace qrt
