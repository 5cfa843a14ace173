#pragma once

#include "runtime/Kernels.h"
#include "runtime/ModelConfig.h"
#include "runtime/SafeTensors.h"

#include <QString>

#include <memory>
#include <vector>

namespace qrt {

// All weight files of one model folder, memory-mapped: the shards that
// "model.safetensors.index.json" names, or every "*.safetensors" file when there is no index.
// Tensors are looked up by name across the shards; matrices are handed out as MatrixRef views
// into the mapping (nothing is copied), only small vectors (norms, biases) are converted to floats.
class WeightStore {
public:
    // Throws RuntimeError for a missing shard, a damaged file or a folder without weights.
    explicit WeightStore(const QString& folder);

    const TensorView* find(const QString& name) const;
    // Throws RuntimeError naming the tensor when it is absent.
    const TensorView& require(const QString& name) const;

    // The linear layer (or embedding) `module`: "<module>.weight", quantized when
    // "<module>.scales" and "<module>.biases" exist. Throws when the shape is not [rows, cols].
    MatrixRef matrix(const QString& module, int64_t rows, int64_t cols, const QuantizationConfig& quantization) const;
    bool hasMatrix(const QString& module) const { return find(module + QStringLiteral(".weight")) != nullptr; }
    // A 1-D tensor of `size` elements as floats; throws when absent or of another size.
    std::vector<float> vector(const QString& name, int64_t size) const;
    // Any floating-point tensor as floats, in its own element order; throws when absent.
    std::vector<float> floats(const QString& name) const;

    int64_t totalBytes() const;
    void adviseWillNeed() const;

private:
    std::vector<std::unique_ptr<SafeTensorsFile>> m_files;
};

} // namespace qrt
