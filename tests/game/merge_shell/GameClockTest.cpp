#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/web/Network.h"
#include "game/core/time/TimeServerManager.h"
#include "game/merge/shell/GameTimer.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "support/EngineFixture.h"
#include "support/merge/MergeLogCapture.h"

namespace {

using TimeServer::TimeServerManager;

// The network clock synchronised from a fixed outside world.
class GameClockTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const engine::CannedAnswer dated{200, {{"Date", "Fri, 01 Jan 2027 10:00:00 GMT"}}, ""};
        engine::Network::SetCannedAnswers(
            engine::Network::CannedAnswers{{"https://a.example/", dated},
                                           {"https://b.example/", dated},
                                           {"https://c.example/", dated}});
        engine::PlayerPrefs::SetString(
            TimeServerManager::kUrlsSetting,
            R"(["https://a.example/","https://b.example/","https://c.example/"])");
        auto* ts =
            engine::GameObject::Create("TimeServerManager")->AddComponent<TimeServerManager>();
        for (int i = 0; i < 600 && !ts->Initialized(); ++i) Step();
        ASSERT_TRUE(ts->Initialized());
        StepSeconds(3.25);  // the anchor's fraction of a second must show
    }
    void TearDown() override {
        engine::Network::SetCannedAnswers(std::nullopt);
        EngineFixture::TearDown();
    }
    MergeGame::GameTimer* Timer(const std::string& sessionText) {
        auto* timer = MergeGame::GameTimer::instance();
        timer->_startSessionTime = std::make_shared<SoSystem::StringVariable>();
        timer->_startSessionTime->SetValue(sessionText);
        return timer;
    }
    // What the clock took as its anchor.
    static engine::DateTime Anchor(MergeGame::GameTimer* timer) {
        return timer->Now().AddTicks(-static_cast<int64_t>(engine::Time::realtimeSinceStartup() *
                                                           engine::TimeSpan::TicksPerSecond));
    }
};

TEST_F(GameClockTest, AnEmptySessionTextIsSetToTheNetworkTimeInWholeSeconds) {
    const engine::DateTime network = TimeServerManager::CurrentDateTime();
    ASSERT_EQ(network.Year(), 2027);
    MergeLogCapture log;
    auto* timer = Timer("");
    timer->StartTimer();
    const std::string written = timer->_startSessionTime->Value();
    EXPECT_EQ(written, MergeGame::MergeDateTimeText::Format(network));
    const auto parsed = MergeGame::MergeDateTimeText::Parse(written);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(Anchor(timer), *parsed);  // the fraction is lost in the text
    EXPECT_LT((network - *parsed).TotalSeconds(), 1.0);
    EXPECT_GT((network - *parsed).TotalSeconds(), 0.0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(GameClockTest, ASessionTextThatDoesNotParseAnchorsAtTheNetworkTime) {
    MergeLogCapture log;
    auto* timer = Timer("x");
    timer->StartTimer();
    const engine::DateTime network = TimeServerManager::CurrentDateTime();
    EXPECT_NEAR((Anchor(timer) - network).TotalSeconds(), 0.0, 1e-3);
    EXPECT_EQ(timer->_startSessionTime->Value(), "x");  // left for its owner
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(timer->IsStarted());
}

}  // namespace
