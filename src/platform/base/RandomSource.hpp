// Pseudo-random integers in a half-open range, the same sequence for the same seed on
// every platform (xoshiro128**). Made without a seed it takes the millisecond tick
// count. The random character generator and the chest own one each.
#pragma once

#include <cstdint>

namespace lirabelle {

class LocalClock;

class RandomSource {
public:
    RandomSource();                         // seeded from the steady millisecond count
    explicit RandomSource(const LocalClock& clock);  // seeded from clock.milliseconds()
    explicit RandomSource(uint32_t seed);

    void seed(uint32_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // A float in [0, 1).
    float unit();
    uint32_t next();

private:
    uint32_t s_[4];
};

}  // namespace lirabelle
