#include "support/EngineFixture.h"

#include <random>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/ui/UiDriver.h"
#include "engine/web/Network.h"

namespace testing_support {

void EngineFixture::SetUp() {
    std::random_device rd;
    dataFolder = std::filesystem::temp_directory_path() /
                 ("tessera-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dataFolder);
    auto lines = lines_;
    engine::Log::SetSink(
        [lines](engine::LogLevel, const std::string& line) { lines->push_back(line); });
    engine::Log::SetEnabled(true);
    engine::Files::SetDataFolder(dataFolder);
    engine::Random::Shared().EndScript();
    engine::Random::Shared().Seed(kSeed);
    engine::Device::ResetForTests();
    engine::Network::SetOffline(false);
    // No test reaches the outside world: a request to a real server would make a test wait on
    // the network (seconds a lookup where there is none) and depend on what it answers.
    engine::Network::SetCannedAnswers(engine::Network::CannedAnswers{});
    engine::Network::SetReachabilitySource(nullptr);
    engine::Application::ClearOpenedUrls();
    engine::Application::SetOpenUrlHandler(nullptr);
    SetNow(engine::DateTime(2027, 1, 1, 9, 0, 0, engine::DateTimeKind::Utc));
    engine::DeviceClock::SetLocalOffsetMinutes(0);
    MakeEngine();
}

void EngineFixture::SetNow(engine::DateTime utc) {
    startTicks_ = utc.Ticks() - (engine_ ? static_cast<int64_t>(engine_->clock.realtime * 1e7) : 0);
    int64_t* start = &startTicks_;
    engine::DeviceClock::SetSource([start] {
        double real = engine::Engine::HasCurrent() ? engine::Engine::Current().clock.realtime : 0;
        return *start + static_cast<int64_t>(real * 1e7);
    });
}

void EngineFixture::MakeEngine() {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
}

void EngineFixture::Restart() { MakeEngine(); }

void EngineFixture::TearDown() {
    engine_.reset();
    engine::Network::SetCannedAnswers(std::nullopt);
    engine::DeviceClock::Reset();
    engine::Files::Reset();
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

namespace testing_support {

bool EngineFixture::Click(const std::string& path) {
    if (!engine::ui::Click(path)) return false;
    Step(2);
    return true;
}

void EngineFixture::Tap(engine::Vec2 p) {
    engine::InputInjector::PointerDown(p);
    engine::InputInjector::PointerUp(p);
    Step(2);
}

}  // namespace testing_support
