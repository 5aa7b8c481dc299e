#pragma once
// Queues the draws of the shared random source for one test: Value() and both Range forms take
// these values in order. Leaving the scope fails the test when a draw found no fitting value or
// some values were never drawn, then ends the script.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

namespace testing_support {

class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<double> values) {
        engine::Random::Shared().Script(std::move(values));
    }
    ~ScriptedRandom() {
        auto& r = engine::Random::Shared();
        EXPECT_EQ(r.Misses(), 0) << "a draw found no scripted value that fits";
        EXPECT_EQ(r.ScriptLeft(), 0u) << "scripted values were left undrawn";
        r.EndScript();
    }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;
};

}  // namespace testing_support
