/*
 * Expands one 32-bit seed into four state words and steps them to produce numbers. Each
 * constructor ends in the seeding call, so the state is set before the first draw. Integer ranges
 * and unit floats both draw from the same sequence, so an added or removed draw shifts the results
 * after it.
 */
#include "platform/base/RandomSource.hpp"

#include <chrono>

#include "platform/base/LocalClock.hpp"

namespace lirabelle {

namespace {
// k must lie between 1 and 31, since a shift by 32 is undefined.
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

RandomSource::RandomSource()
    : RandomSource(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now().time_since_epoch())
                                             .count())) {}

RandomSource::RandomSource(const LocalClock& clock) : RandomSource(static_cast<uint32_t>(clock.milliseconds())) {}

RandomSource::RandomSource(uint32_t seed) { this->seed(seed); }

void RandomSource::seed(uint32_t seed) {
    // splitmix64 spreads one word over the whole state (never all zero).
    uint64_t x = seed;
    for (auto& word : s_) {
        x += 0x9E3779B97F4A7C15ull;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
    }
    // From an all-zero state the generator would return 0 for ever.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t RandomSource::next() {
    // Taken from the state before it is stepped below.
    const uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int RandomSource::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as the span between two ints can overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Unbiased: reject the few values that would favour the low end.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // For a span of 10, limit is 4294967290, so the top six values are drawn again.
    uint64_t v;
    do {
        v = next();
    } while (span <= (uint64_t{1} << 32) && v >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(v % span));
}

// The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and rounding
// can't reach 1.
float RandomSource::unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

}  // namespace lirabelle
