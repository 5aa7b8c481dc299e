/*
 * Draws from a xoshiro256** generator whose four state words are filled by SplitMix64, from a
 * given seed or from clock and device entropy. While a script is on, Value and both Range
 * overloads try its front value first and make a real draw when it does not fit; a scripted value
 * leaves the generator state untouched. Nothing here locks, so threads must not use one instance
 * at the same time.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace engine {
namespace {

// Advances x through the reference, so the words Seed takes in turn all differ, even from seed 0;
// an all-zero state would yield zeros for ever.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t EntropySeed() {
    uint64_t seed =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device rd;
        seed ^= (static_cast<uint64_t>(rd()) << 32) ^ rd();
    } catch (...) {
        // No entropy device: the clock alone seeds.
    }
    return seed;
}

}  // namespace

Random::Random() { Seed(EntropySeed()); }

void Random::Seed(uint64_t seed) {
    for (auto& w : s_) {
        w = SplitMix64(seed);
    }
}

uint64_t Random::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

void Random::Script(std::vector<double> values) {
    scripted_ = true;
    script_.assign(values.begin(), values.end());
    misses_ = 0;
}

void Random::EndScript() {
    // The miss count is kept, so it still stands after the script ends.
    scripted_ = false;
    script_.clear();
}

bool Random::TakeScripted(double low, double high, double& out) {
    // A value that does not fit stays at the front for a later call and counts as a miss, as does
    // an empty script. The negated test also refuses NaN.
    if (script_.empty() || !(script_.front() >= low && script_.front() <= high)) {
        ++misses_;
        return false;
    }
    out = script_.front();
    script_.pop_front();
    return true;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (scripted_) {
        // The script check includes both ends: Range(0, 6) takes 5 but not 6, and 2.7 is cut to 2.
        const int high = maxExclusive <= minInclusive ? minInclusive : maxExclusive - 1;
        double v = 0;
        if (TakeScripted(minInclusive, high, v)) return static_cast<int>(v);
    }
    return DrawRange(minInclusive, maxExclusive);
}

int Random::DrawRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Lemire's multiply-and-reject on 32 bits: uniform in [0, span).
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t m = (NextU64() >> 32) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 modulo span, the surplus that would favour some results: for span 6 it is
        // 4, so a low half of 0 to 3 is drawn again.
        const uint32_t threshold = static_cast<uint32_t>(-span) % span;
        while (low < threshold) {
            m = (NextU64() >> 32) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(m >> 32));
}

float Random::Value() {
    if (scripted_) {
        double v = 0;
        if (TakeScripted(0.0, 1.0, v)) return static_cast<float>(v);
    }
    return DrawValue();
}

float Random::DrawValue() {
    // 24 random bits over 2^24 - 1: both 0 and 1 are reachable and every step is exact.
    return static_cast<float>(NextU64() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) {
    if (scripted_) {
        double v = 0;
        if (TakeScripted(std::min(min, max), std::max(min, max), v)) return static_cast<float>(v);
    }
    float v = min + (max - min) * DrawValue();
    // Rounding may step just past an end; ordering the bounds also lets min exceed max.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine
