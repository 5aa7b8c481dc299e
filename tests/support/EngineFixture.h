#pragma once
// A fresh engine per test: its own temporary data folder, a fixed frame time, the shared random
// source seeded, the device clock set to a chosen instant, logging on and captured, and every
// process-wide singleton reset (by the engine itself).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    // Steps one frame (or n) of the fixed frame time.
    void Step(int frames = 1);
    // Steps frames until at least s seconds of real time have passed.
    void StepSeconds(double s);
    void Restart();  // a new engine over the same data folder (a relaunch)
    // A player's press and release: on the UI object at path (or at a screen point), on two
    // frames. False when the object is not found.
    bool Click(const std::string& path);
    void Tap(engine::Vec2 screenPoint);

    // Lines logged since the start of the test (or since ClearLog).
    const std::vector<std::string>& LogLines() const { return *lines_; }
    bool Logged(const std::string& fragment) const;
    void ClearLog() { lines_->clear(); }

    // The device clock reads this instant plus the real time the engine has stepped.
    void SetNow(engine::DateTime utc);

    std::filesystem::path dataFolder;
    float frameTime = 1.0f / 60;
    static constexpr uint64_t kSeed = 20270101;

private:
    void MakeEngine();
    std::unique_ptr<engine::Engine> engine_;
    int64_t startTicks_ = 0;
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace testing_support
