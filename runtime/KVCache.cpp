/*
 * Keeps each layer's keys and values in byte blocks of 256 positions, added on demand. Writing and
 * reserving go through blockFor(), which may allocate; slot() only computes an address, so its
 * position must have been stored or reserved before. In layers with a window, positions wrap
 * modulo the capacity and new ones overwrite the oldest.
 */
#include "runtime/KVCache.h"

#include "runtime/Kernels.h"

#include <algorithm>
#include <cstring>

namespace qrt {

KVCache::KVCache(const std::vector<LayerSpec>& layers, KVCacheType type, int64_t maxChunk)
    : m_type(type), m_maxChunk(std::max<int64_t>(1, maxChunk)), m_elementSize(type == KVCacheType::F32 ? 4 : 2)
{
    for (const LayerSpec& spec : layers) {
        Layer l;
        l.spec = spec;
        if (spec.window > 0) {
            const int64_t need = spec.window + m_maxChunk;
            // Rounded up to whole blocks: a window of 1000 with chunks of 512 needs 1512 positions
            // and gets 1536, six blocks.
            l.capacity = (need + BlockPositions - 1) / BlockPositions * BlockPositions;
        }
        m_layers.push_back(std::move(l));
    }
}

int64_t KVCache::firstVisible(int layer, int64_t position) const
{
    const int window = m_layers[size_t(layer)].spec.window;
    // The window includes the query itself: with a window of 4, position 10 sees from 7 on.
    return window > 0 ? std::max<int64_t>(0, position - window + 1) : 0;
}

std::vector<uint8_t>& KVCache::blockFor(Layer& l, int64_t position)
{
    const int64_t slotIndex = l.capacity > 0 ? position % l.capacity : position;
    const size_t block = size_t(slotIndex / BlockPositions);
    // Skipped blocks are created too, and growing the list can invalidate references to the
    // layer's other blocks.
    while (l.blocks.size() <= block)
        l.blocks.emplace_back(size_t(2 * l.spec.kvHeads * BlockPositions * l.spec.headDim * m_elementSize));
    return l.blocks[block];
}

void KVCache::store(int layer, int64_t position, const float* keys, const float* values)
{
    Layer& l = m_layers[size_t(layer)];
    std::vector<uint8_t>& block = blockFor(l, position);
    const int64_t slotIndex = (l.capacity > 0 ? position % l.capacity : position) % BlockPositions;
    const int64_t hd = l.spec.headDim;
    const int64_t half = int64_t(l.spec.kvHeads) * BlockPositions * hd;
    for (int h = 0; h < l.spec.kvHeads; ++h) {
        // One head's positions lie side by side: with headDim 64, head 1 at slot 3 starts at
        // element (256 + 3) * 64 = 16576, its values half a block later.
        const int64_t offset = (int64_t(h) * BlockPositions + slotIndex) * hd;
        if (m_type == KVCacheType::F32) {
            auto* base = reinterpret_cast<float*>(block.data());
            std::memcpy(base + offset, keys + h * hd, size_t(hd) * 4);
            std::memcpy(base + half + offset, values + h * hd, size_t(hd) * 4);
        } else {
            auto* base = reinterpret_cast<uint16_t*>(block.data());
            Kernels::toF16(keys + h * hd, base + offset, hd);
            Kernels::toF16(values + h * hd, base + half + offset, hd);
        }
    }
}

const void* KVCache::slot(int layer, int head, int64_t position, bool value) const
{
    const Layer& l = m_layers[size_t(layer)];
    const int64_t slotIndex = l.capacity > 0 ? position % l.capacity : position;
    const std::vector<uint8_t>& block = l.blocks[size_t(slotIndex / BlockPositions)];
    const int64_t hd = l.spec.headDim;
    const int64_t half = int64_t(l.spec.kvHeads) * BlockPositions * hd;
    const int64_t offset = (value ? half : 0) + (int64_t(head) * BlockPositions + slotIndex % BlockPositions) * hd;
    return block.data() + offset * m_elementSize;
}

int64_t KVCache::bytes() const
{
    // Counts allocated blocks, filled or not, so reset() does not lower it.
    int64_t total = 0;
    for (const Layer& l : m_layers)
        for (const auto& b : l.blocks)
            total += int64_t(b.size());
    return total;
}

} // namespace qrt
