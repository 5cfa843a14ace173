// The read-rate probe of the retrieval benchmark, compiled once per instruction set.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "retrieval/ReadRate.cpp"
#include "hwy/foreach_target.h" // IWYU pragma: keep

#include "hwy/highway.h"

#include "retrieval/ReadRate.h"

HWY_BEFORE_NAMESPACE();
namespace readrate {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// S streams, each added into an accumulator of its own (an addition per load keeps up with any
// memory).
template <std::size_t S>
float Streams(const float* data, std::size_t count)
{
    const hn::ScalableTag<float> d;
    const std::size_t N = hn::Lanes(d);
    const std::size_t part = count / S / N * N;
    hn::Vec<decltype(d)> sum[S];
    for (std::size_t s = 0; s < S; ++s)
        sum[s] = hn::Zero(d);
    for (std::size_t i = 0; i < part; i += N)
        for (std::size_t s = 0; s < S; ++s)
            sum[s] = hn::Add(sum[s], hn::LoadU(d, data + s * part + i));
    for (std::size_t s = 1; s < S; ++s)
        sum[0] = hn::Add(sum[0], sum[s]);
    return hn::GetLane(hn::SumOfLanes(d, sum[0]));
}

float Read(const float* data, std::size_t count, std::size_t streams)
{
    switch (streams) {
    case 1: return Streams<1>(data, count);
    case 2: return Streams<2>(data, count);
    case 4: return Streams<4>(data, count);
    case 8: return Streams<8>(data, count);
    default: return Streams<16>(data, count);
    }
}

const char* Target() { return hwy::TargetName(HWY_TARGET); }

} // namespace HWY_NAMESPACE
} // namespace readrate
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace readrate {
HWY_EXPORT(Read);
HWY_EXPORT(Target);
} // namespace readrate

float readStreams(const float* data, std::size_t count, std::size_t streams) { return HWY_DYNAMIC_DISPATCH(readrate::Read)(data, count, streams); }

const char* readStreamsTarget() { return HWY_DYNAMIC_DISPATCH(readrate::Target)(); }
#endif
