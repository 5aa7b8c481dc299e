#pragma once
// The one seedable source of randomness: xoshiro256** seeded through SplitMix64, with our own
// bounded integers, floats and Fisher-Yates shuffle, so that a seed replays the same sequence on
// every platform and standard library (the std distributions differ between libraries).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    // Seeded from the system's entropy; call Seed for a replayable sequence.
    Random();
    explicit Random(uint64_t seed) { Seed(seed); }

    // Restarts the sequence: the four state words are the next four SplitMix64 outputs of seed.
    void Seed(uint64_t seed);
    // The next raw 64-bit output of xoshiro256**.
    uint64_t NextU64();
    // A uniform integer in [minInclusive, maxExclusive), without modulo bias; minInclusive when
    // maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // A float in [min, max], both ends included (min + (max - min) * Value()); order-insensitive.
    float Range(float min, float max);
    // A float in [0, 1], both ends included: one of 2^24 evenly spaced values.
    float Value();

    // Fisher-Yates: for i in 0 .. n-2, swap item i with item Range(i, n).
    template <class T>
    void Shuffle(std::vector<T>& items) {
        const int n = static_cast<int>(items.size());
        for (int i = 0; i + 1 < n; ++i) {
            int j = Range(i, n);
            if (j != i) {
                std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
            }
        }
    }

    // Scripted mode, for tests that need one exact draw: while it is on, Value() and both Range
    // forms return the queued values in order (Range(int) takes the value's integer part) and
    // leave the generator alone; NextU64() still draws. A call with the queue empty, or a value
    // outside what the call may return, is a miss: the call draws as usual instead, and the test
    // reads Misses(). Script() turns the mode on with these values; EndScript() turns it off.
    void Script(std::vector<double> values);
    void EndScript();
    bool Scripted() const { return scripted_; }
    // Queued values not yet taken.
    size_t ScriptLeft() const { return script_.size(); }
    // Calls made in scripted mode that found no fitting value; cleared by Script().
    int Misses() const { return misses_; }

    // The process-wide source that all game randomness goes through; tests reseed it.
    static Random& Shared();

private:
    // The next queued value when it lies in [low, high]; false (a miss) otherwise.
    bool TakeScripted(double low, double high, double& out);
    int DrawRange(int minInclusive, int maxExclusive);
    float DrawValue();

    uint64_t s_[4] = {};
    bool scripted_ = false;
    std::deque<double> script_;
    int misses_ = 0;
};

}  // namespace engine
