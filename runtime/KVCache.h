#pragma once

#include <cstdint>
#include <vector>

namespace qrt {

// Element type of the key-value cache: F32 keeps the model's activations exactly, F16 halves the
// memory and the bytes read per attention step.
enum class KVCacheType { F32, F16 };

// The key-value cache of one sequence: per layer, the keys and values of every position seen,
// stored per key-value head in blocks of positions. A layer with a sliding window keeps only
// a ring of the most recent positions (the window plus one prompt chunk, so a chunk's first
// query still finds its whole window), so long prompts do not grow it.
class KVCache {
public:
    struct LayerSpec {
        int kvHeads = 0;
        int headDim = 0;
        int window = 0; // 0: keeps every position
    };
    static constexpr int64_t BlockPositions = 256;

    KVCache(const std::vector<LayerSpec>& layers, KVCacheType type, int64_t maxChunk);

    KVCacheType type() const { return m_type; }
    int layerCount() const { return int(m_layers.size()); }
    // Positions stored so far (the next token's position).
    int64_t length() const { return m_length; }
    // The most tokens one forward step may add (the ring's spare room).
    int64_t maxChunk() const { return m_maxChunk; }
    void advance(int64_t n) { m_length += n; }
    // Forgets everything (the memory stays allocated for the next sequence).
    void reset() { m_length = 0; }
    // The oldest position a query at `position` may attend to in this layer.
    int64_t firstVisible(int layer, int64_t position) const;

    // Stores the keys and values ([kvHeads][headDim] each) of `position`.
    void store(int layer, int64_t position, const float* keys, const float* values);
    // Makes room for `position` in the layer, so that store() there allocates nothing and cannot
    // fail (as on a worker thread of the pool, where an exception would end the process).
    void reserve(int layer, int64_t position) { blockFor(m_layers[std::size_t(layer)], position); }
    // The key or value of one head at one position: floats (F32) or halves (F16).
    const void* key(int layer, int head, int64_t position) const { return slot(layer, head, position, false); }
    const void* value(int layer, int head, int64_t position) const { return slot(layer, head, position, true); }

    int64_t bytes() const;

private:
    struct Layer {
        LayerSpec spec;
        int64_t capacity = 0; // ring size in positions; 0 for unbounded
        std::vector<std::vector<uint8_t>> blocks; // each: keys then values, [kvHeads][BlockPositions][headDim]
    };
    const void* slot(int layer, int head, int64_t position, bool value) const;
    std::vector<uint8_t>& blockFor(Layer& l, int64_t position);

    std::vector<Layer> m_layers;
    KVCacheType m_type;
    int64_t m_maxChunk;
    int64_t m_length = 0;
    int64_t m_elementSize;
};

} // namespace qrt
