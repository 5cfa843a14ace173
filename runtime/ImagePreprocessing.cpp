#include "runtime/ImagePreprocessing.h"

#include "runtime/RuntimeError.h"

#include <QJsonArray>

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace qrt {

namespace ImagePreprocessing {

namespace {

constexpr int PrecisionBits = 32 - 8 - 2;

double bicubic(double x)
{
    const double a = -0.5;
    x = std::fabs(x);
    if (x < 1.0)
        return ((a + 2.0) * x - (a + 3.0)) * x * x + 1;
    if (x < 2.0)
        return (((x - 5) * x + 8) * x - 4) * a;
    return 0.0;
}

double bilinear(double x)
{
    x = std::fabs(x);
    return x < 1.0 ? 1.0 - x : 0.0;
}

// Per output position: the first input position and the fixed-point weights of the inputs used.
struct Coefficients {
    int ksize = 0;
    std::vector<int> first, count;
    std::vector<int32_t> weights; // [out][ksize]
};

Coefficients coefficients(int inSize, int outSize, Filter filter)
{
    const double support0 = filter == Filter::Bicubic ? 2.0 : 1.0;
    const double scale = double(inSize) / double(outSize);
    const double filterScale = std::max(scale, 1.0);
    const double support = support0 * filterScale;
    Coefficients c;
    c.ksize = int(std::ceil(support)) * 2 + 1;
    c.first.resize(size_t(outSize));
    c.count.resize(size_t(outSize));
    c.weights.assign(size_t(outSize) * size_t(c.ksize), 0);
    std::vector<double> k(size_t(c.ksize));
    for (int xx = 0; xx < outSize; ++xx) {
        const double center = (xx + 0.5) * scale;
        const double ss = 1.0 / filterScale;
        int xmin = int(center - support + 0.5);
        if (xmin < 0)
            xmin = 0;
        int xmax = int(center + support + 0.5);
        if (xmax > inSize)
            xmax = inSize;
        xmax -= xmin;
        double total = 0;
        for (int x = 0; x < xmax; ++x) {
            const double arg = (x + xmin - center + 0.5) * ss;
            const double w = filter == Filter::Bicubic ? bicubic(arg) : bilinear(arg);
            k[size_t(x)] = w;
            total += w;
        }
        for (int x = 0; x < xmax; ++x) {
            const double w = total != 0.0 ? k[size_t(x)] / total : k[size_t(x)];
            const double fixed = w * double(1 << PrecisionBits);
            c.weights[size_t(xx) * size_t(c.ksize) + size_t(x)] = int32_t(w < 0 ? std::trunc(-0.5 + fixed) : std::trunc(0.5 + fixed));
        }
        c.first[size_t(xx)] = xmin;
        c.count[size_t(xx)] = xmax;
    }
    return c;
}

uint8_t clip8(int32_t v)
{
    const int32_t x = v >> PrecisionBits;
    return uint8_t(std::clamp(x, 0, 255));
}

} // namespace

Rgb8 fromQImage(const QImage& image)
{
    const QImage rgb = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    Rgb8 out;
    out.width = rgb.width();
    out.height = rgb.height();
    out.data.resize(size_t(out.width) * size_t(out.height) * 3);
    const int stride = rgb.hasAlphaChannel() ? 4 : 3;
    for (int y = 0; y < out.height; ++y) {
        const uchar* row = rgb.constScanLine(y);
        uint8_t* dst = out.data.data() + size_t(y) * size_t(out.width) * 3;
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c)
                dst[x * 3 + c] = row[x * stride + c];
    }
    return out;
}

Rgb8 resize(const Rgb8& image, int width, int height, Filter filter)
{
    if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0)
        throw RuntimeError(QStringLiteral("Cannot resize an image of %1×%2 to %3×%4.").arg(image.width).arg(image.height).arg(width).arg(height));
    Rgb8 horizontal = image;
    if (width != image.width) {
        const Coefficients c = coefficients(image.width, width, filter);
        horizontal.width = width;
        horizontal.data.assign(size_t(width) * size_t(image.height) * 3, 0);
        for (int y = 0; y < image.height; ++y) {
            const uint8_t* src = image.data.data() + size_t(y) * size_t(image.width) * 3;
            uint8_t* dst = horizontal.data.data() + size_t(y) * size_t(width) * 3;
            for (int xx = 0; xx < width; ++xx) {
                const int32_t* k = c.weights.data() + size_t(xx) * size_t(c.ksize);
                const int x0 = c.first[size_t(xx)];
                for (int ch = 0; ch < 3; ++ch) {
                    int32_t s = 1 << (PrecisionBits - 1);
                    for (int x = 0; x < c.count[size_t(xx)]; ++x)
                        s += int32_t(src[(x0 + x) * 3 + ch]) * k[x];
                    dst[xx * 3 + ch] = clip8(s);
                }
            }
        }
    }
    if (height == horizontal.height)
        return horizontal;
    const Coefficients c = coefficients(horizontal.height, height, filter);
    Rgb8 out;
    out.width = horizontal.width;
    out.height = height;
    out.data.assign(size_t(out.width) * size_t(height) * 3, 0);
    const size_t rowBytes = size_t(out.width) * 3;
    for (int yy = 0; yy < height; ++yy) {
        const int32_t* k = c.weights.data() + size_t(yy) * size_t(c.ksize);
        const int y0 = c.first[size_t(yy)];
        uint8_t* dst = out.data.data() + size_t(yy) * rowBytes;
        for (size_t i = 0; i < rowBytes; ++i) {
            int32_t s = 1 << (PrecisionBits - 1);
            for (int y = 0; y < c.count[size_t(yy)]; ++y)
                s += int32_t(horizontal.data[size_t(y0 + y) * rowBytes + i]) * k[y];
            dst[i] = clip8(s);
        }
    }
    return out;
}

std::vector<float> normalize(const Rgb8& image, const std::array<float, 3>& mean, const std::array<float, 3>& std)
{
    const size_t plane = size_t(image.width) * size_t(image.height);
    std::vector<float> out(plane * 3);
    for (size_t i = 0; i < plane; ++i)
        for (int c = 0; c < 3; ++c)
            out[size_t(c) * plane + i] = (float(image.data[i * 3 + size_t(c)]) * float(1.0 / 255.0) - mean[size_t(c)]) / std[size_t(c)];
    return out;
}

} // namespace ImagePreprocessing

namespace {

// A pixel count of the processor settings: the double is compared with the bound before it is
// converted, as a value beyond the integer's range would make the conversion undefined.
int64_t pixelCount(const QJsonValue& value, int64_t fallback)
{
    if (!value.isDouble())
        return fallback;
    const double v = value.toDouble();
    constexpr double largest = double(int64_t(1) << 40);
    if (!(v >= 0.0) || v > largest)
        throw RuntimeError(QStringLiteral("The image processor settings give an invalid pixel count (%1).").arg(v));
    return int64_t(v);
}

// Patch, merge and pooling sizes far above any model's, so that their products stay small.
constexpr int kLargestPatchSize = 4096;
constexpr int kLargestMergeSize = 64;

} // namespace

DynamicResolutionProcessor DynamicResolutionProcessor::fromJson(const QJsonObject& o)
{
    DynamicResolutionProcessor p;
    p.patchSize = o.value(QLatin1String("patch_size")).toInt(p.patchSize);
    p.mergeSize = o.value(QLatin1String("merge_size")).toInt(p.mergeSize);
    p.temporalPatchSize = o.value(QLatin1String("temporal_patch_size")).toInt(p.temporalPatchSize);
    const QJsonObject size = o.value(QLatin1String("size")).toObject();
    p.minPixels = pixelCount(o.value(QLatin1String("min_pixels")), pixelCount(size.value(QLatin1String("shortest_edge")), p.minPixels));
    p.maxPixels = pixelCount(o.value(QLatin1String("max_pixels")), pixelCount(size.value(QLatin1String("longest_edge")), p.maxPixels));
    const QJsonArray mean = o.value(QLatin1String("image_mean")).toArray();
    const QJsonArray std = o.value(QLatin1String("image_std")).toArray();
    for (int c = 0; c < 3; ++c) {
        if (mean.size() == 3)
            p.mean[size_t(c)] = float(mean[c].toDouble());
        if (std.size() == 3)
            p.std[size_t(c)] = float(std[c].toDouble());
    }
    if (p.patchSize <= 0 || p.mergeSize <= 0 || p.temporalPatchSize <= 0 || p.patchSize > kLargestPatchSize || p.mergeSize > kLargestMergeSize
        || p.temporalPatchSize > kLargestMergeSize)
        throw RuntimeError(QStringLiteral("The image processor settings are invalid (patch size %1, merge size %2).").arg(p.patchSize).arg(p.mergeSize));
    return p;
}

QSize DynamicResolutionProcessor::targetSize(int width, int height, int frames) const
{
    if (width <= 0 || height <= 0)
        throw RuntimeError(QStringLiteral("An image of %1×%2 pixels cannot be read by the model.").arg(width).arg(height));
    if (double(std::max(width, height)) / double(std::min(width, height)) > 200.0)
        throw RuntimeError(QStringLiteral("An image of %1×%2 pixels is too narrow for the model (more than 200:1).").arg(width).arg(height));
    const double factor = double(patchSize) * double(mergeSize);
    // Halves round to even, as the processor's own arithmetic does.
    const int savedRounding = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double h = std::nearbyint(height / factor) * factor;
    double w = std::nearbyint(width / factor) * factor;
    const double t = frames > 0 ? std::max(1.0, std::nearbyint(double(frames) / temporalPatchSize)) * temporalPatchSize : 1.0;
    std::fesetround(savedRounding);
    const double n = frames > 0 ? double(frames) : 1.0;
    if (t * h * w > double(maxPixels)) {
        const double beta = std::sqrt(n * double(height) * double(width) / double(maxPixels));
        h = std::max(factor, std::floor(height / beta / factor) * factor);
        w = std::max(factor, std::floor(width / beta / factor) * factor);
    } else if (t * h * w < double(minPixels)) {
        const double beta = std::sqrt(double(minPixels) / (n * double(height) * double(width)));
        h = std::ceil(height * beta / factor) * factor;
        w = std::ceil(width * beta / factor) * factor;
    }
    return QSize(int(w), int(h));
}

DynamicResolutionProcessor::Patches DynamicResolutionProcessor::patches(const std::vector<ImagePreprocessing::Rgb8>& frames) const
{
    if (frames.empty())
        throw RuntimeError(QStringLiteral("No image to cut into patches."));
    const int W = frames[0].width, H = frames[0].height;
    const int unit = patchSize * mergeSize;
    if (W % unit || H % unit)
        throw RuntimeError(QStringLiteral("An image of %1×%2 pixels does not split into %3-pixel blocks.").arg(W).arg(H).arg(unit));
    std::vector<std::vector<float>> planes;
    for (const auto& f : frames) {
        if (f.width != W || f.height != H)
            throw RuntimeError(QStringLiteral("The frames of one video differ in size."));
        planes.push_back(ImagePreprocessing::normalize(f, mean, std));
    }
    while (planes.size() % size_t(temporalPatchSize))
        planes.push_back(planes.back());
    Patches p;
    const int tps = temporalPatchSize, ps = patchSize, ms = mergeSize;
    p.grid = { int(planes.size()) / tps, H / ps, W / ps };
    p.rowSize = 3 * tps * ps * ps;
    p.values.resize(size_t(p.count()) * size_t(p.rowSize));
    const int GH = p.grid[1] / ms, GW = p.grid[2] / ms;
    const size_t plane = size_t(W) * size_t(H);
    float* out = p.values.data();
    for (int t = 0; t < p.grid[0]; ++t)
        for (int bh = 0; bh < GH; ++bh)
            for (int bw = 0; bw < GW; ++bw)
                for (int mh = 0; mh < ms; ++mh)
                    for (int mw = 0; mw < ms; ++mw) {
                        const int y0 = (bh * ms + mh) * ps, x0 = (bw * ms + mw) * ps;
                        for (int c = 0; c < 3; ++c)
                            for (int tp = 0; tp < tps; ++tp) {
                                const float* src = planes[size_t(t * tps + tp)].data() + size_t(c) * plane;
                                for (int py = 0; py < ps; ++py)
                                    for (int px = 0; px < ps; ++px)
                                        *out++ = src[size_t(y0 + py) * size_t(W) + size_t(x0 + px)];
                            }
                    }
    return p;
}

DynamicResolutionProcessor::Patches DynamicResolutionProcessor::process(const ImagePreprocessing::Rgb8& image) const
{
    const QSize size = targetSize(image.width, image.height);
    const ImagePreprocessing::Rgb8 resized = size == QSize(image.width, image.height)
        ? image
        : ImagePreprocessing::resize(image, size.width(), size.height(), ImagePreprocessing::Filter::Bicubic);
    return patches({ resized });
}

AspectPreservingProcessor AspectPreservingProcessor::fromJson(const QJsonObject& o)
{
    AspectPreservingProcessor p;
    p.patchSize = o.value(QLatin1String("patch_size")).toInt(p.patchSize);
    p.maxSoftTokens = o.value(QLatin1String("max_soft_tokens")).toInt(p.maxSoftTokens);
    p.poolingKernelSize = o.value(QLatin1String("pooling_kernel_size")).toInt(p.poolingKernelSize);
    if (!o.value(QLatin1String("do_rescale")).toBool(true))
        p.rescaleFactor = 1.0;
    else
        p.rescaleFactor = o.value(QLatin1String("rescale_factor")).toDouble(p.rescaleFactor);
    p.normalize = o.value(QLatin1String("do_normalize")).toBool(false);
    const QJsonArray mean = o.value(QLatin1String("image_mean")).toArray();
    const QJsonArray std = o.value(QLatin1String("image_std")).toArray();
    for (int c = 0; c < 3; ++c) {
        if (mean.size() == 3)
            p.mean[size_t(c)] = float(mean[c].toDouble());
        if (std.size() == 3)
            p.std[size_t(c)] = float(std[c].toDouble());
    }
    static const int supported[] = { 70, 140, 280, 560, 1120 };
    if (p.patchSize <= 0 || p.poolingKernelSize <= 0 || p.patchSize > kLargestPatchSize || p.poolingKernelSize > kLargestMergeSize
        || std::find(std::begin(supported), std::end(supported), p.maxSoftTokens) == std::end(supported))
        throw RuntimeError(QStringLiteral("The image processor settings are invalid (patch size %1, %2 soft tokens, pooling %3).")
                               .arg(p.patchSize)
                               .arg(p.maxSoftTokens)
                               .arg(p.poolingKernelSize));
    return p;
}

QSize AspectPreservingProcessor::targetSize(int width, int height) const
{
    if (width <= 0 || height <= 0)
        throw RuntimeError(QStringLiteral("An image of %1×%2 pixels cannot be read by the model.").arg(width).arg(height));
    const int64_t maxPatches = int64_t(maxSoftTokens) * poolingKernelSize * poolingKernelSize;
    const double targetPixels = double(maxPatches) * patchSize * patchSize;
    const double factor = std::sqrt(targetPixels / (double(width) * double(height)));
    const int64_t side = int64_t(poolingKernelSize) * patchSize;
    int64_t h = int64_t(std::floor(factor * height / double(side))) * side;
    int64_t w = int64_t(std::floor(factor * width / double(side))) * side;
    // A side that rounds to nothing gets one pooling square; the other its whole-number share
    // of the aspect, at most the budget in one row.
    const int64_t longest = (maxPatches / (int64_t(poolingKernelSize) * poolingKernelSize)) * side;
    if (h == 0 && w == 0)
        throw RuntimeError(QStringLiteral("An image of %1×%2 pixels cannot be read by the model.").arg(width).arg(height));
    if (h == 0) {
        h = side;
        w = std::min(int64_t(width / height) * side, longest);
    } else if (w == 0) {
        w = side;
        h = std::min(int64_t(height / width) * side, longest);
    }
    if (double(h) * double(w) > targetPixels)
        throw RuntimeError(QStringLiteral("An image of %1×%2 pixels does not fit the model's patch budget.").arg(width).arg(height));
    return QSize(int(w), int(h));
}

int64_t AspectPreservingProcessor::Patches::softTokens() const
{
    return count() / (int64_t(poolingKernelSize) * poolingKernelSize);
}

AspectPreservingProcessor::Patches AspectPreservingProcessor::process(const ImagePreprocessing::Rgb8& image) const
{
    const QSize target = targetSize(image.width, image.height);
    const ImagePreprocessing::Rgb8 resized = target == QSize(image.width, image.height)
        ? image
        : ImagePreprocessing::resize(image, target.width(), target.height(), ImagePreprocessing::Filter::Bicubic);
    Patches p;
    p.poolingKernelSize = poolingKernelSize;
    const int ps = patchSize, rows = resized.height / ps, cols = resized.width / ps;
    p.grid = { 1, rows, cols };
    p.values.resize(size_t(int64_t(rows) * cols * ps * ps * 3));
    size_t i = 0;
    for (int py = 0; py < rows; ++py)
        for (int px = 0; px < cols; ++px)
            for (int y = 0; y < ps; ++y)
                for (int x = 0; x < ps; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const uint8_t v = resized.data[size_t((int64_t(py * ps + y) * resized.width + px * ps + x) * 3 + c)];
                        float f = float(double(v) * rescaleFactor);
                        if (normalize)
                            f = (f - mean[size_t(c)]) / std[size_t(c)];
                        p.values[i++] = f;
                    }
    return p;
}

} // namespace qrt
