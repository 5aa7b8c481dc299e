#include "support/EngineFixture.h"

#include <random>

namespace testing_support {

void EngineFixture::SetUp() {
    std::random_device rd;
    dataFolder = std::filesystem::temp_directory_path() /
                 ("tessera-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dataFolder);
    auto lines = lines_;
    engine::Log::SetSink([lines](engine::LogLevel, const std::string& line) {
        lines->push_back(line);
    });
    engine::Log::SetEnabled(true);
    MakeEngine();
}

void EngineFixture::MakeEngine() {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
}

void EngineFixture::Restart() { MakeEngine(); }

void EngineFixture::TearDown() {
    engine_.reset();
    engine::Log::SetEnabled(false);
    engine::Log::SetSink(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step(frameTime);
}

void EngineFixture::StepSeconds(double s) {
    double end = engine_->clock.unscaledTime + s - 1e-9;
    while (engine_->clock.unscaledTime < end) engine_->Step(frameTime);
}

bool EngineFixture::Logged(const std::string& fragment) const {
    for (auto& l : *lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
